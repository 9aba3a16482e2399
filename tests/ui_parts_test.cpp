// Small parts of the window: the selector's frame, the solve time in the
// user's locale, and the report throttle the front-ends share.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "support/param_names.h"
#include "frontend/report_throttle.h"
#include "ui/frame_look.h"
#include "ui/locale_numbers.h"

namespace vullo::test {
namespace {

using namespace vullo::ui;
using frontend::ReportThrottle;

// The bounds cover x 10 to 29 and y 10 to 14. A frame of width 2 grows outwards from them, so its
// outer ring runs from 8 to 31 across and from 8 to 16 down.
TEST(DrawFrame, TwoRingsOutsideTheBoundsWithCornersSplitBetweenTheColours) {
    QImage img(40, 30, QImage::Format_RGB32);
    const QRgb white = qRgb(255, 255, 255);
    img.fill(white);
    const QColor c1(255, 0, 0), c2(0, 0, 255);
    {
        // The painter lives in its own block so that it has finished with the image before pixels
        // are read.
        QPainter p(&img);
        drawFrame(p, QRect(10, 10, 20, 5), c1, c2, 2);
    }
    // x0 = 8, y0 = 8, x1 = 31, y1 = 16
    for (int k = 0; k < 2; ++k) {
        // Ring k lies k pixels further in: k = 0 has its corners at (8, 8) and (31, 16), k = 1 at
        // (9, 9) and (30, 15).
        const int l = 8 + k, t = 8 + k, r = 31 - k, b = 16 - k;
        // Both top corners take the first colour and both bottom corners the second, so the
        // horizontal sides own the corners.
        EXPECT_EQ(img.pixel(l, t), c1.rgb()) << k;
        EXPECT_EQ(img.pixel(r, t), c1.rgb()) << k;
        EXPECT_EQ(img.pixel(l, b), c2.rgb()) << k;
        EXPECT_EQ(img.pixel(r, b), c2.rgb()) << k;
        EXPECT_EQ(img.pixel(20, t), c1.rgb()) << k;
        EXPECT_EQ(img.pixel(l, 12), c1.rgb()) << k;
        EXPECT_EQ(img.pixel(20, b), c2.rgb()) << k;
        EXPECT_EQ(img.pixel(r, 12), c2.rgb()) << k;
    }
    // The area inside the bounds must stay unpainted, as must the pixels just beyond each side,
    // checked next.
    for (int x = 10; x < 30; ++x)
        for (int y = 10; y < 15; ++y) ASSERT_EQ(img.pixel(x, y), white) << x << "," << y;
    EXPECT_EQ(img.pixel(7, 12), white);
    EXPECT_EQ(img.pixel(32, 12), white);
    EXPECT_EQ(img.pixel(20, 7), white);
    EXPECT_EQ(img.pixel(20, 17), white);
    // Two pixels on each side turn 20 by 5 into 24 by 9, starting at 10 - 2 = 8.
    EXPECT_EQ(frameArea(QRect(10, 10, 20, 5), 2), QRect(8, 8, 24, 9));
}

TEST(FrameColours, ThreeLooks) {
    EXPECT_EQ(frameColours(FrameLook::flat).topLeft, QColor(128, 128, 128));
    EXPECT_EQ(frameColours(FrameLook::flat).bottomRight, QColor(128, 128, 128));
    EXPECT_EQ(frameColours(FrameLook::raised).topLeft, QColor(240, 240, 240));
    EXPECT_EQ(frameColours(FrameLook::raised).bottomRight, QColor(0, 0, 0));
    EXPECT_EQ(frameColours(FrameLook::sunken).topLeft, QColor(0, 0, 0));
    EXPECT_EQ(frameColours(FrameLook::sunken).bottomRight, QColor(240, 240, 240));
}

// For times from zero up, name() holds only letters and digits, which googletest accepts in test
// names.
struct TimeCase {
    std::int64_t microseconds;
    const char* c;      // C locale
    const char* comma;  // Dutch and German
    std::string name() const { return "microseconds" + std::to_string(microseconds); }
};

// googletest finds this by argument type and prints the name in failures instead of the raw bytes.
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name(); }

// The solve time as the status line says it in a locale.
class MsecsTextTest : public ::testing::TestWithParam<TimeCase> {
protected:
    static QString solvedIn(const char* msecs) { return QString("oplossing gevonden (%1 msecs)").arg(msecs); }
    static QString solvedText(const QLocale& locale) {
        return statusString({Status::solved, GetParam().microseconds}, locale);
    }
};

TEST_P(MsecsTextTest, CLocale) { EXPECT_EQ(solvedText(QLocale::c()), solvedIn(GetParam().c)); }

// Only the decimal sign may follow the locale: 1234567 must read "1234,567", without the thousands
// separator both locales normally use.
TEST_P(MsecsTextTest, CommaLocales) {
    const QString expected = solvedIn(GetParam().comma);
    EXPECT_EQ(solvedText(QLocale(QLocale::Dutch, QLocale::Netherlands)), expected);
    EXPECT_EQ(solvedText(QLocale(QLocale::German, QLocale::Germany)), expected);
}

// Microseconds become milliseconds with trailing zeros dropped: 1230 gives 1.23, and 1230000 gives
// 1230 with no decimal sign.
INSTANTIATE_TEST_SUITE_P(Table, MsecsTextTest,
                         ::testing::Values(TimeCase{0, "0", "0"}, TimeCase{1, "0.001", "0,001"},
                                           TimeCase{999, "0.999", "0,999"}, TimeCase{1000, "1", "1"},
                                           TimeCase{1500, "1.5", "1,5"}, TimeCase{1230, "1.23", "1,23"},
                                           TimeCase{1234567, "1234.567", "1234,567"}, TimeCase{1230000, "1230", "1230"},
                                           TimeCase{10'000'010, "10000.01", "10000,01"},
                                           // three hours: past 2^31 microseconds
                                           TimeCase{10'800'000'000, "10800000", "10800000"},
                                           TimeCase{4'000'000'000'123, "4000000000.123", "4000000000,123"}),
                         NamedParam());

using namespace std::chrono_literals;

// Refused reports do not restart the wait: the one at 15 ms is refused, yet 16 ms passes. The next
// wait counts from there, so 31 ms, only 15 later, is refused and 32 passes.
TEST(ReportThrottle, FirstReportThenOncePerInterval) {
    ReportThrottle t(16ms);
    const ReportThrottle::Clock::time_point t0{};
    EXPECT_TRUE(t.letThrough(t0 + 5s));
    EXPECT_FALSE(t.letThrough(t0 + 5s));
    EXPECT_FALSE(t.letThrough(t0 + 5s + 15ms));
    EXPECT_TRUE(t.letThrough(t0 + 5s + 16ms));
    EXPECT_FALSE(t.letThrough(t0 + 5s + 31ms));
    EXPECT_TRUE(t.letThrough(t0 + 5s + 32ms));
    // A long gap lets the next report through at once.
    EXPECT_TRUE(t.letThrough(t0 + 9s));
}

// A default time point is the clock's epoch. A throttle that took the epoch as its last report
// would see no time gone by and refuse this one.
TEST(ReportThrottle, FirstReportPassesWhateverTheClockReads) {
    ReportThrottle t(16ms);
    EXPECT_TRUE(t.letThrough(ReportThrottle::Clock::time_point{}));
}

}  // namespace
}  // namespace vullo::test
