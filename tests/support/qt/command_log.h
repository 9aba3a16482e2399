// The inputs a window hands its session (commands and front-end actions), recorded as they are given
// (TForm1::commandGiven): what the window made of the user's input, for
// tables of wiring that leave the rules to the game's own tests.
#pragma once

#include <QObject>
#include <utility>
#include <vector>

#include "support/command_text.h"
#include "ui/Unit1.h"

namespace vullo::test {

class CommandLog {
public:
    explicit CommandLog(TForm1& form) {
        connection_ =
            QObject::connect(&form, &TForm1::commandGiven, [this](const KeyAction& c) { given_.push_back(c); });
    }
    ~CommandLog() { QObject::disconnect(connection_); }
    CommandLog(const CommandLog&) = delete;
    CommandLog& operator=(const CommandLog&) = delete;

    // The inputs given since the last take, which forgets them.
    std::vector<KeyAction> takeInputs() { return std::exchange(given_, {}); }
    // The same, the game's commands alone.
    std::vector<Command> take() {
        std::vector<Command> commands;
        for (const KeyAction& input : takeInputs())
            if (const Command* c = std::get_if<Command>(&input)) commands.push_back(*c);
        return commands;
    }

private:
    std::vector<KeyAction> given_;
    QMetaObject::Connection connection_;
};

}  // namespace vullo::test
