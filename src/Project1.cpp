// Vullo: cover an N x N board around one green square with 1 x 3 tiles.
#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <optional>
#include <random>

#include "core/puzzle_name_read.h"
#include "frontend/puzzle_texts.h"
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
    // vullo PUZZLE-NAME: that puzzle, in the window already running if any.
    const QStringList args = QApplication::arguments();
    const QString puzzleName = args.size() > 1 ? args[1] : QString();
    auto* single = new vullo::ui::SingleWindow(&app);
    if (single->anotherRuns(vullo::ui::SingleWindow::socketName(QFileInfo(gamePath).absolutePath()), puzzleName))
        return 0;
    TForm1 Form1;
    QObject::connect(single, &vullo::ui::SingleWindow::toFront, &Form1, [&Form1] { vullo::ui::bringToFront(Form1); });
    QObject::connect(single, &vullo::ui::SingleWindow::openPuzzle, &Form1,
                     [&Form1](const QString& name) { Form1.openPuzzleNamed(name); });
    std::random_device entropy;
    Form1.seedPuzzles(std::uint64_t{entropy()} << 32 | entropy());
    // The game in progress when the program last ended, if it kept one.
    Form1.keepGameIn(gamePath);
    Form1.show();
    // The puzzle named, as one step of the game kept.
    if (!puzzleName.isEmpty()) {
        const vullo::PuzzleNameRead read = vullo::readPuzzleName(puzzleName.toStdString());
        if (!read.name) {
            std::fprintf(stderr, "Vullo: %s: %s\n", puzzleName.toLocal8Bit().constData(),
                         vullo::frontend::puzzleStatusText(vullo::puzzleNameProblemMessage(read),
                                                           vullo::frontend::Wording::keys,
                                                           vullo::frontend::Language::english)
                             ->c_str());
        }
        Form1.openPuzzleNamed(puzzleName);
    }
    return QApplication::exec();
}
