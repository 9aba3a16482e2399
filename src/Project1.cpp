// Vullo: cover an N x N board around one green square with 1 x 3 tiles.
#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <optional>
#include <random>
#include <string_view>

#include "core/board/quoted_text.h"
#include "core/puzzle/puzzle_name_read.h"
#include "frontend/puzzle_texts.h"
#include "frontend/text_table.h"
#include "timing/timer_unit.h"
#include "ui/Unit1.h"
#include "ui/desktop_session.h"
#include "ui/single_window.h"
#include "ui/standard_streams.h"

namespace {

// The language "--lang TAG" or "--lang=TAG" asks for: none when not
// asked; nullptr, after one line on stderr, when the tag is not offered.
std::optional<const vullo::frontend::Language*> languageAsked(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view tag;
        if (arg == "--lang") {
            tag = i + 1 < argc ? std::string_view(argv[i + 1]) : std::string_view();
        } else if (arg.substr(0, 7) == "--lang=") {
            tag = arg.substr(7);
        } else {
            continue;
        }
        if (const vullo::frontend::Language* l = vullo::frontend::findLanguage(tag)) return l;
        std::string known;
        for (const vullo::frontend::Language* l : vullo::frontend::languages())
            known += (known.empty() ? "" : "|") + std::string(l->tag);
        std::fprintf(stderr, "vullo: --lang takes %s, not %s\n", known.c_str(), vullo::quotedText(tag).c_str());
        return nullptr;
    }
    return std::nullopt;
}

// The puzzle name on the command line: the first argument that is not an
// option (nor the language --lang takes); empty when there is none.
// Its bytes as given, which a refusal echoes escaped (Qt's arguments have
// lost the bytes that are not UTF-8). Precondition: QApplication has taken
// its own arguments out of argv.
std::string_view puzzleNameAsked(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--lang") {
            ++i;
            continue;
        }
        if (!arg.starts_with('-')) return arg;
    }
    return {};
}

}  // namespace

int main(int argc, char* argv[]) {
    vullo::ui::openClosedStandardStreams();
    const std::optional<const vullo::frontend::Language*> language = languageAsked(argc, argv);
    if (language && !*language) return 2;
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
    const std::string_view puzzleNameBytes = puzzleNameAsked(argc, argv);
    const QString puzzleName = QString::fromLocal8Bit(puzzleNameBytes.data(), puzzleNameBytes.size());
    auto* single = new vullo::ui::SingleWindow(&app);
    const vullo::ui::WindowRequest request{
        puzzleName, language
                        ? QString::fromLatin1((*language)->tag.data(), static_cast<qsizetype>((*language)->tag.size()))
                        : QString()};
    switch (single->start(QFileInfo(gamePath).absolutePath(), request)) {
        case vullo::ui::SingleWindow::Start::first: break;
        case vullo::ui::SingleWindow::Start::handedOver: return 0;
        case vullo::ui::SingleWindow::Start::refused: return 1;
    }
    TForm1 Form1;
    QObject::connect(single, &vullo::ui::SingleWindow::toFront, &Form1, [&Form1] { vullo::ui::bringToFront(Form1); });
    QObject::connect(single, &vullo::ui::SingleWindow::openPuzzle, &Form1,
                     [&Form1](const QString& name) { Form1.openPuzzleNamed(name); });
    QObject::connect(single, &vullo::ui::SingleWindow::chooseLanguage, &Form1, [&Form1](const QString& tag) {
        if (const vullo::frontend::Language* l = vullo::frontend::findLanguage(tag.toStdString()))
            Form1.chooseLanguage(*l);
    });
    std::random_device entropy;
    Form1.seedPuzzles(std::uint64_t{entropy()} << 32 | entropy());
    // The game in progress when the program last ended, if it kept one.
    Form1.keepGameIn(gamePath);
    if (language) Form1.chooseLanguage(**language);
    Form1.show();
    // The puzzle named, as one step of the game kept.
    if (!puzzleName.isEmpty()) {
        const vullo::PuzzleNameRead read = vullo::readPuzzleName(puzzleName.toStdString());
        if (!read.name) {
            std::fprintf(
                stderr, "Vullo: %s: %s\n", vullo::quotedText(puzzleNameBytes).c_str(),
                vullo::frontend::puzzleStatusText(vullo::puzzleNameProblemMessage(read), vullo::frontend::Wording::keys,
                                                  *vullo::frontend::findLanguage("en"))
                    ->c_str());
        }
        Form1.openPuzzleNamed(puzzleName);
    }
    return QApplication::exec();
}
