// Entry point of the window tests: a headless QApplication around GoogleTest,
// with a home and XDG folders of its own, so that nothing the window, Qt or
// a program it starts writes there reaches another test (CTest runs every
// test in a process of its own) or the user's folders.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Points HOME and the XDG folders into `home`; false when they cannot be made.
bool usePrivateHome(const QTemporaryDir& home) {
    if (!home.isValid()) return false;
    qputenv("HOME", QFile::encodeName(home.path()));
    const std::pair<const char*, const char*> folders[] = {{"XDG_CONFIG_HOME", "config"},
                                                           {"XDG_DATA_HOME", "data"},
                                                           {"XDG_CACHE_HOME", "cache"},
                                                           {"XDG_STATE_HOME", "state"},
                                                           {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto& [variable, name] : folders) {
        const QString path = QDir(home.path()).filePath(QString::fromLatin1(name));
        if (!QDir().mkpath(path)) return false;
        // Qt insists on a runtime folder only its owner may enter.
        if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) return false;
        qputenv(variable, QFile::encodeName(path));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    if (!usePrivateHome(home)) {
        std::fprintf(stderr, "cannot make a private home folder\n");
        return 2;
    }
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
