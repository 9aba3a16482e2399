// The real program, its main() built into this executable under another
// name, with a script that plays it like a user: a long search, now and then
// the space bar, stop, clear, the size selector or solve again, and at a
// random moment of a search the window is closed. What it does and every
// status text go to stdout; the exit status is the program's own.
//
// Usage: vullo_close_child normal|step <seed>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "support/qt/form_driver.h"
#include "support/random_picks.h"

int vulloProgramMain(int argc, char* argv[]);

namespace {

bool stepMode = false;
std::uint64_t seed = 0;

void say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

TForm1* findForm() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TForm1*>(w)) return f;
    return nullptr;
}

class Script {
public:
    explicit Script(TForm1& f) : f_(f), d_(f), picks_(seed) {
        QObject::connect(&f_, &TForm1::statusShown, [](const QString& s) { say("status: " + s); });
    }
    void start() {
        // 13 x 13 without the green tile: the longest search there is.
        d_.setUpBoard(13, 0, 0);
        if (stepMode) QTest::mouseClick(d_.CheckBox1, Qt::LeftButton);
        arm();
        say("solve");
        QTest::mouseClick(d_.solveBtn, Qt::LeftButton);
    }

private:
    int below(int n) { return picks_.below(n); }
    void arm() {
        QTimer::singleShot(below(40), &f_, [this] { tick(); });
    }

    void tick() {
        if (closed_) return;
        arm();
        if (!f_.game().searching()) {
            say("solve again");
            QTest::mouseClick(d_.solveBtn, Qt::LeftButton);
            return;
        }
        const int r = below(100);
        if (r < 15 || ++ticks_ > 60) {
            closed_ = true;
            say(QStringLiteral("closing during a search, step pause %1").arg(d_.inStepPause() ? "yes" : "no"));
            f_.close();
        } else if (r < 60) {
            QTest::keyClick(&f_, Qt::Key_Space);
        } else if (r < 65) {
            QTest::mouseClick(d_.stopBtn, Qt::LeftButton);
        } else if (r < 75) {
            QTest::mouseClick(d_.clearBtn, Qt::LeftButton);
        } else if (r < 85) {
            d_.clickDim(below(2) ? Qt::LeftButton : Qt::RightButton);
        } else {
            QTest::mouseClick(d_.solveBtn, Qt::LeftButton);
        }
    }

    TForm1& f_;
    vullo::test::FormDriver d_;
    vullo::test::RandomPicks picks_;
    bool closed_ = false;
    int ticks_ = 0;
};

// Runs as the program makes its QApplication; the script starts once the
// event loop runs and the window exists.
void startScript() {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            TForm1* f = findForm();
            if (!f) {
                say("no window");
                std::exit(3);
            }
            static Script script(*f);
            script.start();
        },
        Qt::QueuedConnection);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startScript)

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s normal|step <seed>\n", argv[0]);
        return 2;
    }
    stepMode = std::string(argv[1]) == "step";
    seed = std::strtoull(argv[2], nullptr, 10);
    // The program takes no arguments.
    char* programArgs[] = {argv[0], nullptr};
    int programArgc = 1;
    return vulloProgramMain(programArgc, programArgs);
}
