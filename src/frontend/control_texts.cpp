/*
 * Looks up the name and hint of a control by its id, for the default language in an array filled
 * at start-up and for a given language straight from its table.
 */
#include "frontend/control_texts.h"

#include <algorithm>

namespace vullo::frontend {

ControlText controlText(std::string_view id, const Language& language) {
    if (std::find(controlIds.begin(), controlIds.end(), id) == controlIds.end()) return {};
    const std::string key = "control." + std::string(id);
    // The id is the caller's own view, so its characters must outlive the result.
    return {id, text(language, key + ".name"), text(language, key + ".hint")};
}

std::array<ControlText, controlIds.size()> controlTextsIn(const Language& language) {
    std::array<ControlText, controlIds.size()> texts{};
    for (std::size_t i = 0; i < controlIds.size(); ++i) texts[i] = controlText(controlIds[i], language);
    return texts;
}

// Filled during dynamic initialisation, so a static initialiser in another source file cannot
// count on it.
const std::array<ControlText, controlIds.size()> controlTexts = controlTextsIn(defaultLanguage());

const ControlText& controlText(std::string_view id) {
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
