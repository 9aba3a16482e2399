// With Arial's metric twin, Liberation Sans, the window's fonts are exactly
// the ones it was designed with: no text needed a smaller size.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "support/qt/form_controls.h"
#include "ui/Unit1.h"
#include "ui/event_label.h"

namespace vullo::test {
namespace {

// The name serves only to label failures; size and weight are what the control's font must have.
struct FontCase {
    const char* name;
    int pixelSize;
    bool bold;
};

TEST(WindowFonts, WithLiberationEveryControlKeepsItsDesignedFont) {
    TForm1 form;
    const FormControls c(form);
    // QFontInfo tells which family is really used for drawing, while font() gives the one asked
    // for. That is why the family check below still expects "Arial" when Liberation Sans stands in
    // for it.
    if (!QFontInfo(c.Label2->font()).family().startsWith(QLatin1String("Liberation Sans")))
        GTEST_SKIP() << "Liberation Sans is not installed";
    const std::vector<std::pair<QWidget*, FontCase>> table = {
        {c.Label2, {"Label2", 13, false}},       {c.helpBtn, {"helpBtn", 16, true}},
        {c.Label1, {"Label1", 12, false}},       {c.dimlabel, {"dimlabel", 13, true}},
        {c.clearBtn, {"clearBtn", 19, false}},   {c.solveBtn, {"solveBtn", 19, true}},
        {c.CheckBox1, {"CheckBox1", 15, false}}, {c.stopBtn, {"stopBtn", 16, true}},
        {c.msgtext, {"msgtext", 16, false}},
    };
    for (const auto& [w, want] : table) {
        SCOPED_TRACE(want.name);
        EXPECT_EQ(w->font().family(), "Arial");
        // Exact equality matters here: a font shrunk by even one pixel to fit its text fails,
        // although it would still be readable.
        EXPECT_EQ(w->font().pixelSize(), want.pixelSize);
        EXPECT_EQ(w->font().bold(), want.bold);
    }
}

}  // namespace
}  // namespace vullo::test
