// Entry point of the window tests: a headless QApplication around GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef VULLO_TEST_FONTCONFIG_FILE
    // Fonts from this configuration only, before Qt reads any.
    qputenv("FONTCONFIG_FILE", VULLO_TEST_FONTCONFIG_FILE);
#endif
#ifdef VULLO_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", VULLO_TEST_SCALE_FACTOR);
#endif
    QApplication app(argc, argv);
    // Tests close windows; only the ones that run exec() want that to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
