// The window under the desktop's theme: a dark theme gets the light face the
// window's fixed colours were chosen for, a light theme is left as it is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <vector>

#include "support/qt/form_driver.h"
#include "ui/window_style.h"

namespace vullo::test {
namespace {

// WCAG contrast ratio of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A theme palette built around its button face, as desktops derive theirs.
QPalette themeAround(QColor face) {
    QPalette p(face);
    p.setColor(QPalette::Window, face);
    return p;
}

class ThemeTest : public ::testing::Test {
protected:
    void TearDown() override { QApplication::setPalette(saved); }
    QPalette saved = QApplication::palette();
};

// Every text against what it is drawn on, and the board's own dark parts
// against the face: the grid lines and the black cell under the green disc.
void expectReadable(TForm1& form) {
    const QColor face = form.palette().color(QPalette::Window);
    const FormControls c(form);
    const std::vector<std::pair<QWidget*, QPalette::ColorRole>> texts = {
        {c.Label2, QPalette::WindowText},   {c.Label1, QPalette::WindowText},    {c.dimlabel, QPalette::WindowText},
        {c.msgtext, QPalette::WindowText},  {c.CheckBox1, QPalette::WindowText}, {c.helpBtn, QPalette::ButtonText},
        {c.clearBtn, QPalette::ButtonText}, {c.solveBtn, QPalette::ButtonText},  {c.stopBtn, QPalette::ButtonText},
    };
    for (const auto& [w, role] : texts) {
        const QColor ground = w->palette().color(role == QPalette::ButtonText ? QPalette::Button : QPalette::Window);
        EXPECT_GE(contrast(w->palette().color(role), ground), 2.5) << w->accessibleName().toStdString();
    }
    EXPECT_GE(contrast(QColor(ui::BoardPicture::gridColour), face), 10.0) << "grid lines";
    EXPECT_GE(contrast(QColor(ui::BoardPicture::greenBackground), face), 10.0) << "the green tile's cell";
}

TEST_F(ThemeTest, ADarkThemeGetsTheLightFaceTheWindowWasDrawnFor) {
    // Reference: the window on a light theme with exactly the light face.
    QApplication::setPalette(themeAround(QColor(ui::lightFace)));
    TForm1 reference;
    reference.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&reference));
    const QImage expected = reference.grab().toImage();

    for (const QColor dark : {QColor(53, 53, 53), QColor(35, 38, 41), QColor(0, 0, 0), QColor(127, 127, 127)}) {
        SCOPED_TRACE(dark.name().toStdString());
        QApplication::setPalette(themeAround(dark));
        TForm1 form;
        FormDriver d(form);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_EQ(form.palette().color(QPalette::Window), QColor(ui::lightFace));
        EXPECT_EQ(d.Label2->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(d.CheckBox1->palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(QColor(d.board().pixel(1, 1)), QColor(ui::lightFace)) << "the board's background";
        expectReadable(form);
        EXPECT_TRUE(form.grab().toImage() == expected) << "the window differs from the light theme's";
    }
}

TEST_F(ThemeTest, ALightThemeKeepsItsOwnFace) {
    for (const QColor light :
         {QColor(240, 240, 240), QColor(239, 240, 241), QColor(255, 250, 220), QColor(128, 128, 128)}) {
        SCOPED_TRACE(light.name().toStdString());
        QApplication::setPalette(themeAround(light));
        const QPalette theme = QApplication::palette();
        TForm1 form;
        FormDriver d(form);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_EQ(form.palette().color(QPalette::Window), light);
        for (QPalette::ColorRole role : {QPalette::Button, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                         QPalette::Highlight, QPalette::Light, QPalette::Dark})
            EXPECT_EQ(form.palette().color(role).name(), theme.color(role).name()) << role;
        EXPECT_EQ(QColor(d.board().pixel(1, 1)), light) << "the board's background";
    }
}

}  // namespace
}  // namespace vullo::test
