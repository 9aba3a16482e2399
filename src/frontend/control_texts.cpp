#include "frontend/control_texts.h"

#include <algorithm>

namespace vullo::frontend {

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
