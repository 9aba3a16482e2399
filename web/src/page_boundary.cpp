/*
 * Writes the numbers held in the module's enums and tables as one JSON text, and turns a command
 * number that comes back into its command. boundaryJson appends section after section to one
 * string: the fixed name and value tables go through numbers, the commands and touch buttons
 * straight through object. A command's number is its index in pageCommands, both when written and
 * when looked up.
 */
#include "page_boundary.h"

#include <algorithm>

#include "frontend/cell_picture.h"
#include "page_texts.h"

namespace vullo::web {
namespace {

struct Named {
    std::string_view name;
    int value;
};

constexpr Named answers[] = {
    {"status", answerStatus},       {"size", answerSize},
    {"searching", answerSearching}, {"stepWaiting", answerStepWaiting},
    {"help", answerHelp},           {"taken", answerTaken},
    {"state", answerState},         {"stepMode", answerStepMode},
    {"language", answerLanguage},   {"unchanged", answerUnchanged},
};

// The answer's bits of puzzles by name and the record (named_puzzles.js).
constexpr Named namedAnswers[] = {
    {"copyName", answerCopyName},           {"pasteName", answerPasteName},     {"record", answerRecord},
    {"recordChanged", answerRecordChanged}, {"dailySolved", answerDailySolved},
};

constexpr Named pointerKinds[] = {
    {"down", pointerDown},
    {"move", pointerMove},
    {"up", pointerUp},
    {"leave", pointerLeave},
    {"overWindow", pointerOverWindow},
};

// The last entry is no kind but the count of numbers per shape, so its 9 must not be taken for a
// fifth kind.
constexpr Named shapeKinds[] = {
    {"rect", static_cast<int>(frontend::Shape::Kind::rect)},
    {"line", static_cast<int>(frontend::Shape::Kind::line)},
    {"ring", static_cast<int>(frontend::Shape::Kind::ring)},
    {"disc", static_cast<int>(frontend::Shape::Kind::disc)},
    {"size", shapeNumbers},
};

// "key":{"name":value,...}
template <typename Each>
void object(std::string& out, std::string_view key, std::size_t count, Each each) {
    // Only the key, braces and commas are written here; each must append its own whole
    // "name":value pair to the same string.
    out += jsonString(key) + ":{";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) out += ',';
        each(i);
    }
    out += '}';
}

void numbers(std::string& out, std::string_view key, const Named* begin, std::size_t count) {
    object(out, key, count,
           [&](std::size_t i) { out += jsonString(begin[i].name) + ":" + std::to_string(begin[i].value); });
}

// "undo" gives 7. An unknown name would give pageCommands.size(), which pageCommand answers with
// nothing; a touch button can't hold one, since touchButton looks its name up at compile time.
int commandNumber(std::string_view name) {
    const auto it =
        std::find_if(pageCommands.begin(), pageCommands.end(), [name](const PageCommand& c) { return c.name == name; });
    return static_cast<int>(it - pageCommands.begin());
}

}  // namespace

std::optional<KeyAction> pageCommand(int number) {
    // The sign is tested before the cast, which would turn -1 into a huge index. With 19 commands,
    // 0 to 18 pass.
    if (number < 0 || number >= static_cast<int>(pageCommands.size())) return std::nullopt;
    return pageCommands[static_cast<std::size_t>(number)].command;
}

std::string boundaryJson() {
    std::string out = "{";
    numbers(out, "answer", answers, std::size(answers));
    out += ',';
    numbers(out, "named", namedAnswers, std::size(namedAnswers));
    out += ',';
    numbers(out, "pointer", pointerKinds, std::size(pointerKinds));
    out += ',';
    numbers(out, "shapes", shapeKinds, std::size(shapeKinds));
    out += ',';
    object(out, "commands", pageCommands.size(),
           [&](std::size_t i) { out += jsonString(pageCommands[i].name) + ":" + std::to_string(i); });
    out += ',';
    object(out, "touchButtons", touchButtons.size(), [&](std::size_t i) {
        const TouchButton& b = touchButtons[i];
        out += jsonString(b.id) + ":{\"command\":" + std::to_string(commandNumber(b.command)) + "}";
    });
    return out + "}";
}

}  // namespace vullo::web
