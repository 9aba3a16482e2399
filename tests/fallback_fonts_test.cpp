// The font configuration of this test binary really hides Arial and its
// metric twins: the window's Arial falls back to another, wider family.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>

namespace vullo::test {
namespace {

TEST(FallbackFonts, ArialFallsBackToAnotherFamily) {
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(13);
    const QString family = QFontInfo(arial).family();
    for (const char* hidden : {"Arial", "Liberation", "Nimbus"})
        EXPECT_FALSE(family.contains(QLatin1String(hidden))) << family.toStdString();
}

}  // namespace
}  // namespace vullo::test
