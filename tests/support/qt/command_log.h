// The commands a window hands its game, recorded as they are given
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
        connection_ = QObject::connect(&form, &TForm1::commandGiven, [this](const Command& c) { given_.push_back(c); });
    }
    ~CommandLog() { QObject::disconnect(connection_); }
    CommandLog(const CommandLog&) = delete;
    CommandLog& operator=(const CommandLog&) = delete;

    // The commands given since the last take, which forgets them.
    std::vector<Command> take() { return std::exchange(given_, {}); }

private:
    std::vector<Command> given_;
    QMetaObject::Connection connection_;
};

}  // namespace vullo::test
