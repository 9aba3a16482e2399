/*
 * Joins a fixed table of text ids and keys to the language tables to give each control its name
 * and hint. An id is looked up in controlIds, and the position found there indexes both the rows
 * and the filled hints, so these must stay in step. Names point into the language's table and
 * hints into a cache built on first use, so the ControlText values handed out own no text
 * themselves.
 */
#include "frontend/control_texts.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "frontend/key_texts.h"

namespace vullo::frontend {
namespace {

// A control's texts: its name, its hint, and the key its hint names in
// the hint's place "{1}".
struct ControlRow {
    std::string_view id;
    TextId name;
    TextId hint;
    // Without a key the hint is used as it stands and never goes through fill.
    std::optional<TableKey> key;
};

// The size comes from controlIds: a row too many does not build, and a row too few leaves an empty
// id at the end, which the check below rejects.
constexpr std::array<ControlRow, controlIds.size()> rows = {{
    {"Image1", TextId::controlImage1Name, TextId::controlImage1Hint, std::nullopt},
    {"helpBtn", TextId::controlHelpBtnName, TextId::controlHelpBtnHint, TableKey("F1", FrontAction::openHelp)},
    {"dimlabel", TextId::controlDimlabelName, TextId::controlDimlabelHint, std::nullopt},
    {"clearBtn", TextId::controlClearBtnName, TextId::controlClearBtnHint, TableKey("C", Command::of(Action::clear))},
    {"solveBtn", TextId::controlSolveBtnName, TextId::controlSolveBtnHint,
     TableKey("Enter", Command::of(Action::solve))},
    {"CheckBox1", TextId::controlCheckBox1Name, TextId::controlCheckBox1Hint,
     TableKey("T", FrontAction::toggleStepMode)},
    {"stopBtn", TextId::controlStopBtnName, TextId::controlStopBtnHint, TableKey("Escape", Command::of(Action::stop))},
    {"PaintBox1", TextId::controlPaintBox1Name, TextId::controlPaintBox1Hint, std::nullopt},
    {"msgtext", TextId::controlMsgtextName, TextId::controlMsgtextHint, std::nullopt},
}};

// Compares ids position by position, because controlText uses an index into controlIds to pick a
// row; two rows swapped would give controls each other's texts.
constexpr bool rowsInReadingOrder() {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id != controlIds[i]) return false;
    return true;
}
static_assert(rowsInReadingOrder(), "one row per control, in the order of controlIds");

// The hints with their keys filled, made once per language: a ControlText
// points into them.
const std::string& hintOf(std::size_t control, const Language& language) {
    using Hints = std::array<std::string, rows.size()>;
    // Built once, on the first call, and const from then on, so views into these strings stay
    // valid. The outer index is a language's column, which must therefore be below the number of
    // languages.
    static const std::vector<Hints> filled = [] {
        std::vector<Hints> all(languages().size());
        for (const Language* l : languages())
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const std::string_view pattern = text(*l, rows[i].hint);
                all[l->column][i] = rows[i].key ? fill(pattern, {keyLabel(*rows[i].key)}) : std::string(pattern);
            }
        return all;
    }();
    return filled[language.column][control];
}

}  // namespace

ControlText controlText(std::string_view id, const Language& language) {
    const auto row = std::find(controlIds.begin(), controlIds.end(), id);
    if (row == controlIds.end()) return {};
    const auto i = static_cast<std::size_t>(row - controlIds.begin());
    return {rows[i].id, text(language, rows[i].name), hintOf(i, language)};
}

std::array<ControlText, controlIds.size()> controlTextsIn(const Language& language) {
    std::array<ControlText, controlIds.size()> texts{};
    for (std::size_t i = 0; i < controlIds.size(); ++i) texts[i] = controlText(controlIds[i], language);
    return texts;
}

// Filled during static initialization; hintOf builds its cache on demand, so the cache is ready
// whenever this runs.
const std::array<ControlText, controlIds.size()> controlTexts = controlTextsIn(defaultLanguage());

const ControlText& controlText(std::string_view id) {
    // Static, because a reference to it is returned.
    static constexpr ControlText none{};
    const auto t =
        std::find_if(controlTexts.begin(), controlTexts.end(), [id](const ControlText& c) { return c.id == id; });
    return t == controlTexts.end() ? none : *t;
}

std::string sizeValueText(int dim) {
    const std::string n = std::to_string(dim);
    return n + " \u00d7 " + n;
}

}  // namespace vullo::frontend
