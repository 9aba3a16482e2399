// The real program, its main() built into this executable under another
// name, with a script that plays it by keys once the window exists and
// says on standard output what it did; the game is kept where the real
// program keeps it (XDG_DATA_HOME from the environment).
//
// Usage: vullo_keep_child move|play|report [PROGRAM-ARGUMENTS...]
//   move    lays a tile and switches the discs on, says "moved", and then
//           waits for ever (for a kill), saying "to front" whenever a
//           later start asks the window to come to the front, and before
//           it "language TAG" and "opened NAME" when that start was given
//           a language or a puzzle's name
//   play    lays two tiles, says "played" and closes the window
//   report  says "board <rows, / between them>", "discs on|off" and
//           "status <text>", and closes the window
// The exit status is the program's own.
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/board/board_text.h"
#include "support/qt/form_driver.h"
#include "ui/single_window.h"

int vulloProgramMain(int argc, char* argv[]);

namespace {

std::string mode;

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

TForm1* findForm() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TForm1*>(w)) return f;
    return nullptr;
}

void run() {
    TForm1* form = findForm();
    if (!form) {
        say("no window");
        std::exit(3);
    }
    vullo::test::FormDriver d(*form);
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
    // The program takes the arguments after the mode.
    std::vector<char*> programArgs{argv[0]};
    programArgs.insert(programArgs.end(), argv + 2, argv + argc);
    programArgs.push_back(nullptr);
    return vulloProgramMain(argc - 1, programArgs.data());
}
