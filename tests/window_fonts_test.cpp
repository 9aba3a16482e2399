// With Arial's metric twin, Liberation Sans, the window's fonts are exactly
// the ones it was designed with: no text needed a smaller size.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "ui/Unit1.h"
#include "ui/event_label.h"

namespace vullo::test {
namespace {

struct FontCase {
    const char* name;
    int pixelSize;
    bool bold;
};

TEST(WindowFonts, WithLiberationEveryControlKeepsItsDesignedFont) {
    TForm1 form;
    if (!QFontInfo(form.Label2->font()).family().startsWith(QLatin1String("Liberation Sans")))
        GTEST_SKIP() << "Liberation Sans is not installed";
    const std::vector<std::pair<QWidget*, FontCase>> table = {
        {form.Label2, {"Label2", 13, false}},   {form.helpBtn, {"helpBtn", 16, true}},
        {form.Label1, {"Label1", 12, false}},   {form.dimlabel, {"dimlabel", 13, true}},
        {form.clearBtn, {"clearBtn", 19, false}}, {form.solveBtn, {"solveBtn", 19, true}},
        {form.CheckBox1, {"CheckBox1", 15, false}}, {form.stopBtn, {"stopBtn", 16, true}},
        {form.msgtext, {"msgtext", 16, false}},
    };
    for (const auto& [w, c] : table) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(w->font().family(), "Arial");
        EXPECT_EQ(w->font().pixelSize(), c.pixelSize);
        EXPECT_EQ(w->font().bold(), c.bold);
    }
}

}  // namespace
}  // namespace vullo::test
