// What the controls of the window, and of the page, say of themselves: the
// name a screen reader gives each one, and one short Dutch line of what it
// does, shown as its tooltip and read as its description. Plain C++ without
// Qt, UTF-8; a control is known by its designer name, which is the window's
// object name and the page's element id.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vullo::frontend {

struct ControlText {
    std::string_view id;
    // Empty where the control's name is what it shows (the status line's
    // message).
    std::string_view name;
    std::string_view hint;
};

inline constexpr std::array controlTexts = {
    ControlText{"Image1", "logo", "opent de website van Vullo"},
    ControlText{"helpBtn", "help", "opent de uitleg van het spel (F1)"},
    ControlText{"dimlabel", "afmeting", "bordgrootte: linker muisknop maakt het bord kleiner, rechter muisknop groter"},
    ControlText{"clearBtn", "clear", "haalt de tegels weg; daarna ook de groene tegel (C)"},
    ControlText{"solveBtn", "solve", "laat de computer het bord vullen (Enter)"},
    ControlText{"CheckBox1", "stepmode", "zoekt tegel voor tegel; spatie legt de volgende (T)"},
    ControlText{"stopBtn", "stop", "breekt het zoeken af (Esc)"},
    ControlText{"PaintBox1", "bord",
                "sleep vanaf een leeg vak om een tegel te leggen; klik op een tegel om hem weg te nemen"},
    ControlText{"msgtext", "", "statusregel: wat het spel meldt"},
};

// The texts of the control with this id; a control the table does not
// know gets empty texts.
const ControlText& controlText(std::string_view id);

// The size selector's value, as a screen reader reads it: "10 × 10".
std::string sizeValueText(int dim);

}  // namespace vullo::frontend
