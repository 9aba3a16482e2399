// Vullo: cover an N x N board around one green square with 1 x 3 tiles.
#include <QApplication>
#include <QFileInfo>
#include <optional>
#include <random>

#include "timing/timer_unit.h"
#include "ui/Unit1.h"
#include "ui/desktop_session.h"
#include "ui/single_window.h"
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
    // One window per saved game: a second start brings the first to the front.
    const QString gamePath = vullo::ui::GameFile::defaultPath();
    auto* single = new vullo::ui::SingleWindow(&app);
    if (single->anotherRuns(vullo::ui::SingleWindow::socketName(QFileInfo(gamePath).absolutePath()))) return 0;
    TForm1 Form1;
    QObject::connect(single, &vullo::ui::SingleWindow::toFront, &Form1, [&Form1] { vullo::ui::bringToFront(Form1); });
    std::random_device entropy;
    Form1.seedPuzzles(std::uint64_t{entropy()} << 32 | entropy());
    // The game in progress when the program last ended, if it kept one.
    Form1.keepGameIn(gamePath);
    Form1.show();
    return QApplication::exec();
}
