// Vullo: cover an N x N board around one green square with 1 x 3 tiles.
#include <QApplication>
#include <optional>
#include <random>

#include "timing/timer_unit.h"
#include "ui/Unit1.h"
#include "ui/desktop_session.h"
#include "ui/standard_streams.h"

int main(int argc, char* argv[]) {
    vullo::ui::openClosedStandardStreams();
    // Calibrates the stopwatch (at least half a second) before any window.
    timer_unit::initialise();
    // No display: one line and exit status 1, not Qt's abort.
    std::optional<vullo::ui::DesktopSessionCheck> session(std::in_place);
    QApplication app(argc, argv);
    session.reset();
    QApplication::setApplicationName(QStringLiteral("Vullo"));
    // Ties the window to the installed desktop entry (name and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("nl.vullo.Vullo"));
    TForm1 Form1;
    std::random_device entropy;
    Form1.seedPuzzles(std::uint64_t{entropy()} << 32 | entropy());
    // The game in progress when the program last ended, if it kept one.
    Form1.keepGameIn(vullo::ui::GameFile::defaultPath());
    Form1.show();
    return QApplication::exec();
}
