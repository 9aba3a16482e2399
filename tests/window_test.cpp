// Form1 as it starts, its controls, the size selector, the selector's
// frames, the web links and where the keyboard focus goes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QUrl>
#include <vector>

#include "support/qt/window_rules.h"
#include "support/param_names.h"
#include "support/qt/window_fixture.h"
#include "ui/help_pages.h"

namespace vullo::test {
namespace {

using WindowTest = WindowFixture;

TEST_F(WindowTest, StartsWithTenByTenAndTheGreenTileOnFiveFive) {
    EXPECT_EQ(form.windowTitle(), "Vullo");
    EXPECT_EQ(form.size(), QSize(592, 514));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.dimlabel->text(), "10 * 10");
    EXPECT_EQ(d.status(), "welkom bij de Vullo");
    EXPECT_EQ(form.model.dim, 10);
    EXPECT_EQ(form.model.cell(5, 5), cellGreen);
    EXPECT_EQ(form.model.tilesNeeded, 33);
    EXPECT_EQ(form.model.tilesPlaced, 0);
    EXPECT_EQ(form.PaintBox1->geometry(), QRect(144, 48, 301, 301));
    EXPECT_EQ(d.cellColour(5, 5), ui::BoardPicture::greenDisc);
    EXPECT_EQ(d.cellColour(4, 5), form.picture.gridBmp.pixel(cellCentre(4, 5)));
    EXPECT_FALSE(form.CheckBox1->isChecked());
    EXPECT_FALSE(form.busy || form.stopRequested || form.stepWait);
}

struct ControlCase {
    const char* name;
    QRect geometry;
    const char* text;
    const char* accessibleName;
};

TEST_F(WindowTest, ControlsSitAtTheirPlacesWithTheirTexts) {
    const std::vector<std::pair<QWidget*, ControlCase>> table = {
        {form.Image1, {"Image1", QRect(16, 8, 79, 19), nullptr, "logo"}},
        {form.Label2, {"Label2", QRect(144, 16, 179, 16), "bedek gehele bord  met tegels ", "opdracht"}},
        {form.helpBtn, {"helpBtn", QRect(464, 8, 75, 27), "help", "help"}},
        {form.Label1, {"Label1", QRect(16, 48, 66, 15), "dimensions", "dimensions"}},
        {form.dimlabel, {"dimlabel", QRect(16, 72, 73, 21), "10 * 10", "afmeting"}},
        {form.clearBtn, {"clearBtn", QRect(16, 104, 75, 33), "clear", "clear"}},
        {form.solveBtn, {"solveBtn", QRect(16, 144, 75, 33), "solve", "solve"}},
        {form.CheckBox1, {"CheckBox1", QRect(16, 200, 89, 17), "stepmode", "stepmode"}},
        {form.stopBtn, {"stopBtn", QRect(16, 232, 75, 33), "stop", "stop"}},
        {form.msgtext, {"msgtext", QRect(16, 472, 521, 25), "welkom bij de Vullo", "statusregel"}},
        {form.PaintBox1, {"PaintBox1", QRect(144, 48, 301, 301), nullptr, "bord"}},
    };
    for (const auto& [w, c] : table) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(w->geometry(), c.geometry);
        EXPECT_EQ(w->accessibleName(), c.accessibleName);
        if (!c.text) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            EXPECT_EQ(b->text(), c.text);
        }
        if (auto* l = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(l->text(), c.text);
        }
    }
    const QPixmap logo = form.Image1->pixmap();
    EXPECT_EQ(logo.deviceIndependentSize().toSize(), QSize(79, 19));
    const QImage logoPixels = logo.toImage();
    bool drawn = false;
    for (int y = 0; y < logoPixels.height() && !drawn; ++y)
        for (int x = 0; x < logoPixels.width() && !drawn; ++x) drawn = qAlpha(logoPixels.pixel(x, y)) > 0;
    EXPECT_TRUE(drawn) << "the logo is blank";
    EXPECT_FALSE(form.windowIcon().isNull());
}

TEST_F(WindowTest, OnlyTheHelpButtonTakesTheFocusByTab) {
    for (QWidget* w : std::initializer_list<QWidget*>{form.clearBtn, form.solveBtn, form.stopBtn, form.CheckBox1})
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->accessibleName().toStdString();
    EXPECT_TRUE(form.helpBtn->focusPolicy() & Qt::TabFocus);
    form.helpBtn->setFocus();
    QTest::keyClick(&form, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.helpBtn);
}

TEST_F(WindowTest, NoControlKeepsTheFocusAfterAClick) {
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{form.clearBtn, form.solveBtn, form.stopBtn,
                                                                      form.helpBtn, form.CheckBox1}) {
        form.helpBtn->setFocus();
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_NE(QApplication::focusWidget(), form.helpBtn) << b->text().toStdString();
    }
}

struct SizeCase {
    int from;
    Qt::MouseButton button;
    int to;
    std::string name() const {
        const char* press = button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle";
        return "from" + std::to_string(from) + "_" + press + "_to" + std::to_string(to);
    }
};

class SizeSelectorTest : public WindowTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeSelectorTest, PressPicksTheSizeAndEmptiesTheBoard) {
    const SizeCase c = GetParam();
    d.setUpBoard(c.from, 1, 1);
    d.dragCells(2, 1, 4, 1);
    ASSERT_EQ(form.model.tilesOnBoard(), 1);
    d.clickDim(c.button);
    EXPECT_EQ(form.model.dim, c.to);
    EXPECT_EQ(form.dimlabel->text(), QString("%1 * %1").arg(c.to));
    EXPECT_EQ(form.PaintBox1->size(), QSize(c.to * 30 + 1, c.to * 30 + 1));
    EXPECT_EQ(d.status(), "plaats groene tegel");
    EXPECT_FALSE(form.model.greenPlaced);
    EXPECT_EQ(form.model.tilesOnBoard(), 0);
    EXPECT_EQ(form.model.cell(1, 1), cellEmpty);
    EXPECT_EQ(form.model.tilesPlaced, 0);
    EXPECT_EQ(form.model.tilesNeeded, (c.to * c.to - 1) / 3);
    // The grid with the green-cell discs on it.
    EXPECT_EQ(d.board(), freshPictureOf(form));
    // With no green tile the board shows no marks, and a press places it.
    d.move(cellCentre(2, 2));
    EXPECT_EQ(d.board(), freshPictureOf(form));
    d.clickCell(2, 2);
    EXPECT_EQ(form.model.cell(2, 2), cellGreen);
    EXPECT_EQ(d.status(), "OK");
}

INSTANTIATE_TEST_SUITE_P(Ends, SizeSelectorTest,
                         ::testing::Values(SizeCase{10, Qt::LeftButton, 8}, SizeCase{10, Qt::RightButton, 11},
                                           SizeCase{13, Qt::RightButton, 13}, SizeCase{4, Qt::LeftButton, 4},
                                           SizeCase{5, Qt::LeftButton, 4}, SizeCase{11, Qt::RightButton, 13},
                                           SizeCase{7, Qt::MiddleButton, 7}),
                         NamedParam());

TEST_F(WindowTest, SelectorFrameIsFlatRaisedAndSunken) {
    const QRect b = form.dimlabel->geometry();
    // The outer ring: top edge (c1) and bottom edge (c2).
    const auto edges = [&] {
        const QImage img = form.grab().toImage();
        return std::pair{QColor(img.pixel(b.left() + 20, b.top() - 2)),
                         QColor(img.pixel(b.left() + 20, b.bottom() + 2))};
    };
    const QColor grey(128, 128, 128), light(240, 240, 240), black(0, 0, 0);
    EXPECT_EQ(edges(), std::pair(grey, grey));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(form.dimlabel->mapToGlobal(QPoint(5, 5))));
    QApplication::sendEvent(form.dimlabel, &enter);
    EXPECT_EQ(edges(), std::pair(light, black));
    const QPoint p(10, 10);
    d.sendMouse(form.dimlabel, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(edges(), std::pair(black, light));
    d.sendMouse(form.dimlabel, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(edges(), std::pair(light, black));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form.dimlabel, &leave);
    EXPECT_EQ(edges(), std::pair(grey, grey));
}

TEST_F(WindowTest, HelpButtonAndLogoOpenTheirPages) {
    QTest::mouseClick(form.helpBtn, Qt::LeftButton);
    QTest::mouseClick(form.Image1, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], ui::helpPageAddress());
    EXPECT_EQ(opened[1], ui::homePageAddress());
    EXPECT_TRUE(opened[0].isValid());
    EXPECT_TRUE(opened[1].isValid());
    EXPECT_EQ(d.status(), "welkom bij de Vullo");
}

TEST_F(WindowTest, AFailingOpenerIsReportedAndChangesNothingElse) {
    openerWorks = false;
    const QImage before = d.board();
    QTest::mouseClick(form.helpBtn, Qt::LeftButton);
    EXPECT_EQ(d.status(), "kan pagina niet openen");
    QTest::mouseClick(form.Image1, Qt::LeftButton);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(d.status(), "kan pagina niet openen");
    EXPECT_EQ(d.board(), before);
    d.dragCells(1, 1, 3, 1);
    EXPECT_EQ(d.status(), "zet 1 / 33");
}

}  // namespace
}  // namespace vullo::test
