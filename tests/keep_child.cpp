// The real program, its main() built into this executable under another
// name, with a script that plays it by keys once the window exists and
// says on standard output what it did; the game is kept where the real
// program keeps it (XDG_DATA_HOME from the environment).
//
// Usage: vullo_keep_child move|play|report [PROGRAM-ARGUMENTS...]
//        vullo_keep_child steps [KILL-AT]
//   move    lays a tile and switches the discs on, says "moved", and then
//           waits for ever (for a kill), saying "to front" whenever a
//           later start asks the window to come to the front, and before
//           it "language TAG" and "opened NAME" when that start was given
//           a language or a puzzle's name
//   play    lays two tiles, says "played" and closes the window
//   report  says "board <rows, / between them>", "discs on|off" and
//           "status <text>", and closes the window
//   steps   says "state 0 <board> <discs>", then makes moves (the cursor
//           down, a tile laid, undo, the discs), saying "state <move>
//           <board> <discs>" after each, and closes the window; every
//           point of a write where a kill may come is said as "point <n>
//           <move> <name>" (move: the one being kept, or "close"), and
//           at point KILL-AT the program kills itself with SIGKILL
// The exit status is the program's own.
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <csignal>

#include "core/board/board_text.h"
#include "support/qt/form_driver.h"
#include "ui/game_file.h"
#include "ui/single_window.h"

int vulloProgramMain(int argc, char* argv[]);

namespace {

std::string mode;
int killAt = 0;
int pointsReached = 0;
std::string moveKept = "close";

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

TForm1* findForm() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TForm1*>(w)) return f;
    return nullptr;
}

std::string boardRows(const TForm1& form) {
    std::string rows = vullo::boardToText(form.game().board());
    std::replace(rows.begin(), rows.end(), '\n', '/');
    return rows;
}

void atKeepPoint(const char* point) {
    say("point " + std::to_string(++pointsReached) + " " + moveKept + " " + point);
    if (pointsReached == killAt) std::raise(SIGKILL);
}

void playSteps(TForm1& form, vullo::test::FormDriver& d) {
    const auto state = [&](int move) {
        say("state " + std::to_string(move) + " " + boardRows(form) + " " + (form.game().discsOn() ? "on" : "off"));
    };
    state(0);
    vullo::ui::setKeepPointHook(atKeepPoint);
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Down, Qt::NoModifier},
                                                              {Qt::Key_Right, Qt::ShiftModifier},
                                                              {Qt::Key_Z, Qt::ControlModifier},
                                                              {Qt::Key_M, Qt::NoModifier}};
    int move = 0;
    for (const auto& [key, modifiers] : keys) {
        moveKept = std::to_string(++move);
        d.key(key, modifiers);
        state(move);
    }
    moveKept = "close";
    form.close();
}

void run() {
    TForm1* form = findForm();
    if (!form) {
        say("no window");
        std::exit(3);
    }
    vullo::test::FormDriver d(*form);
    if (mode == "steps") {
        playSteps(*form, d);
        return;
    }
    if (mode == "report") {
        std::string rows = vullo::boardToText(form->game().board());
        std::replace(rows.begin(), rows.end(), '\n', '/');
        say("board " + rows);
        say(std::string("discs ") + (form->game().discsOn() ? "on" : "off"));
        say("status " + d.status().toStdString());
        form->close();
        return;
    }
    // The first arrow shows the cursor on (1, 1); Shift+Right lays from it.
    d.key(Qt::Key_Right);
    d.key(Qt::Key_Right, Qt::ShiftModifier);
    if (mode == "move") {
        d.key(Qt::Key_M);
        if (auto* single = QCoreApplication::instance()->findChild<vullo::ui::SingleWindow*>()) {
            QObject::connect(single, &vullo::ui::SingleWindow::toFront, [] { say("to front"); });
            QObject::connect(single, &vullo::ui::SingleWindow::chooseLanguage,
                             [](const QString& tag) { say("language " + tag.toStdString()); });
            QObject::connect(single, &vullo::ui::SingleWindow::openPuzzle,
                             [](const QString& name) { say("opened " + name.toStdString()); });
        }
        say("moved");
        return;
    }
    d.key(Qt::Key_Down);
    d.key(Qt::Key_Right, Qt::ShiftModifier);
    say("played");
    form->close();
}

void startScript() { QMetaObject::invokeMethod(QCoreApplication::instance(), run, Qt::QueuedConnection); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startScript)

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s move|play|report [PROGRAM-ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    mode = argv[1];
    if (mode == "steps") {
        killAt = argc == 3 ? std::atoi(argv[2]) : 0;
        char* stepsArgs[] = {argv[0], nullptr};
        return vulloProgramMain(1, stepsArgs);
    }
    // The program takes the arguments after the mode.
    std::vector<char*> programArgs{argv[0]};
    programArgs.insert(programArgs.end(), argv + 2, argv + argc);
    programArgs.push_back(nullptr);
    return vulloProgramMain(argc - 1, programArgs.data());
}
