// The window on a screen with two device pixels per logical pixel: the
// geometry stays logical, the board is drawn at full density.
#include <gtest/gtest.h>

#include "support/qt/form_driver.h"
#include "ui/board_picture.h"

namespace vullo::test {
namespace {

using ui::BoardPicture;

TEST(HiDpiWindow, BoardIsSharpAndPlayStaysInLogicalPixels) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    FormDriver d(form);
    ASSERT_EQ(form.devicePixelRatioF(), 2.0);
    EXPECT_EQ(form.picture().scale(), 2);
    EXPECT_EQ(d.PaintBox1->geometry(), QRect(144, 48, 301, 301));
    EXPECT_EQ(form.picture().workImage().size(), QSize(602, 602));

    d.dragCells(1, 1, 3, 1);
    EXPECT_EQ(d.status(), "zet 1 / 33");
    const QImage img = d.board();
    ASSERT_EQ(img.size(), QSize(602, 602));
    const QRgb face = form.picture().gridImage().pixel(10, 90);
    const QRgb black = qRgb(0, 0, 0);
    // The grid line at logical 30 (below the tile): two device pixels.
    EXPECT_EQ(img.pixel(59, 90), face);
    EXPECT_EQ(img.pixel(60, 90), black);
    EXPECT_EQ(img.pixel(61, 90), black);
    EXPECT_EQ(img.pixel(62, 90), face);
    // The tile from logical 2 to 88: device 4 to 177, nothing blurred.
    EXPECT_EQ(img.pixel(3, 30), face);
    EXPECT_EQ(img.pixel(4, 30), black);
    EXPECT_EQ(img.pixel(8, 30), BoardPicture::tileBody);
    EXPECT_EQ(img.pixel(177, 30), black);
    EXPECT_EQ(img.pixel(178, 30), face);
    // The logo comes from its double-density copy.
    EXPECT_EQ(d.Image1->pixmap().devicePixelRatio(), 2.0);
    EXPECT_EQ(d.Image1->pixmap().deviceIndependentSize().toSize(), QSize(79, 19));
}

}  // namespace
}  // namespace vullo::test
