// What the controls of the window, and of the page, say of themselves: the
// name a screen reader gives each one, and one short line of what it does,
// shown as its tooltip and read as its description, from the language's
// table (text_table.h), the keys a hint names from the key table. Plain
// C++ without Qt, UTF-8; a control is known by its designer name, which is
// the window's object name and the page's element id.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "frontend/text_table.h"

namespace vullo::frontend {

struct ControlText {
    std::string_view id;
    // Empty where the control's name is what it shows (the status line's
    // message).
    std::string_view name;
    std::string_view hint;
};

// The controls that have texts, in the window's reading order.
inline constexpr std::array<std::string_view, 9> controlIds = {
    "Image1", "helpBtn", "dimlabel", "clearBtn", "solveBtn", "CheckBox1", "stopBtn", "PaintBox1", "msgtext",
};

// The texts of the controls in one language.
std::array<ControlText, controlIds.size()> controlTextsIn(const Language& language);

// Every control's texts in Dutch, the default.
extern const std::array<ControlText, controlIds.size()> controlTexts;

// The texts of the control with this id; a control the table does not
// know gets empty texts.
const ControlText& controlText(std::string_view id);
ControlText controlText(std::string_view id, const Language& language);

// The size selector's value, as a screen reader reads it: "10 × 10".
std::string sizeValueText(int dim);

}  // namespace vullo::frontend
