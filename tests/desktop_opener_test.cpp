// The desktop's opener run as a watched process: how each way it can end
// is told, that it gets the address as it is, that it outlives the window,
// and the window's status line when the opener on PATH (xdg-open) exits
// with status 4 a moment after it started.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <optional>

#include "support/param_names.h"
#include "support/qt/form_driver.h"
#include "ui/Unit1.h"
#include "ui/desktop_opener.h"
#include "ui/help_pages.h"

namespace vullo::test {
namespace {

// Generous: a loaded machine, perhaps a sanitizer build.
constexpr int patienceMs = 30000;

// Owns the temporary folder the scripts lie in. The folder goes when this object does, so it has
// to outlive every opener still running a script from it.
class OpenerScripts {
public:
    // An executable shell script `name` in a folder of its own.
    QString write(const QString& name, const QString& body) {
        const QString path = dir_.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return {};
        f.write(("#!/bin/sh\n" + body + "\n").toUtf8());
        // Closing flushes the text to disk before anything starts the script.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    // Gives a path without creating anything, so it also serves for a program that does not exist
    // and for files the scripts leave behind.
    QString file(const QString& name) const { return dir_.filePath(name); }
    QString folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// What the opener said of one open(), waiting for it as long as it takes.
std::optional<bool> settledOf(ui::DesktopOpener& opener, const QUrl& address) {
    // The spy has to exist before open(), and wait() counts only signals that arrive while it
    // runs. A timeout gives nullopt, which keeps "no answer" apart from the answer false.
    QSignalSpy settled(&opener, &ui::DesktopOpener::settled);
    opener.open(address);
    if (!settled.wait(patienceMs)) return std::nullopt;
    return settled.first().first().toBool();
}

// The count is static, so it still covers processes whose DesktopOpener object is already gone.
bool allOpenersEnded() {
    return QTest::qWaitFor([] { return ui::DesktopOpener::stillRunning() == 0; }, patienceMs);
}

// One way for the opener to end, with the answer expected from settled. The watch time is the
// default unless a case shortens it.
struct EndCase {
    const char* name;
    const char* script;  // empty: no such program
    bool opened;
    int watchMs = ui::DesktopOpener::defaultWatchMs;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class OpenerEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(OpenerEnd, IsToldOnce) {
    const EndCase& c = GetParam();
    OpenerScripts scripts;
    const QString program = *c.script ? scripts.write("opener", c.script) : scripts.file("missing");
    ui::DesktopOpener opener(nullptr, program, c.watchMs);
    QSignalSpy settled(&opener, &ui::DesktopOpener::settled);
    // The scripts of these cases ignore their argument, so no page is opened.
    opener.open(QUrl("https://vullo.nl/"));
    ASSERT_TRUE(settled.wait(patienceMs));
    EXPECT_EQ(settled.first().first().toBool(), c.opened);
    // Waits for the process itself to end, then handles pending events, so that a second signal
    // would be counted. In the case with a 300 ms watch, settled says true at about 0.3 s, and the
    // exit with 4 at 2 s must add nothing.
    ASSERT_TRUE(allOpenersEnded());
    QCoreApplication::processEvents();
    EXPECT_EQ(settled.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, OpenerEnd,
                         ::testing::Values(EndCase{"exitsWithZero", "exit 0", true},
                                           EndCase{"exitsWithFourAtOnce", "exit 4", false},
                                           EndCase{"exitsWithFourAMomentLater", "sleep 0.3; exit 4", false},
                                           EndCase{"exitsWithOne", "exit 1", false},
                                           EndCase{"killedBySignal", "kill -KILL $$", false},
                                           EndCase{"isNoProgram", "", false},
                                           // Still running when the watch ends: a browser keeps it.
                                           EndCase{"runsOnPastTheWatchThenFails", "sleep 2; exit 4", true, 300}),
                         NamedParam());

TEST(DesktopOpener, GetsTheAddressAsOneArgument) {
    OpenerScripts scripts;
    // The script writes its argument count and first argument to a file beside itself. The leading
    // 1 in the expected text shows that the address was not split, and its space stays encoded as
    // %20.
    const QString program = scripts.write("opener", "printf '%s|%s' \"$#\" \"$1\" > \"$0.args\"");
    ui::DesktopOpener opener(nullptr, program);
    const QUrl page = QUrl::fromLocalFile("/tmp/a folder/help.html");
    ASSERT_EQ(settledOf(opener, page), true);
    QFile args(program + ".args");
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()), "1|file:///tmp/a%20folder/help.html");
}

TEST(DesktopOpener, AnOpenerOutlivesTheWindowThatStartedIt) {
    OpenerScripts scripts;
    const QString program = scripts.write("opener", "sleep 0.5; touch \"$0.done\"");
    {
        ui::DesktopOpener opener(nullptr, program);
        opener.open(QUrl("https://vullo.nl/"));
        // Exactly 1 also requires that no opener of an earlier test is still running.
        ASSERT_EQ(ui::DesktopOpener::stillRunning(), 1);
    }
    // The script sleeps 0.5 s before it makes the file, by which time the opener object has
    // normally been destroyed at the end of the block.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(program + ".done"); }, patienceMs));
    EXPECT_TRUE(allOpenersEnded());
}

// The window with its own opener: the desktop's xdg-open, found on PATH.
class WindowOpenerTest : public ::testing::Test {
protected:
    // The form is a member, so it is built before PATH changes here; the scripts are found only if
    // xdg-open is looked up later than that. The old PATH stays behind the new folder because the
    // scripts need sleep and touch.
    void SetUp() override {
        path_ = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(scripts.folder()) + ":" + path_);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // Runs before the members are destroyed, so the script folder still exists until the last
    // opener has ended.
    void TearDown() override {
        EXPECT_TRUE(allOpenersEnded());
        qputenv("PATH", path_);
    }
    bool statusBecomes(const QString& text) {
        return QTest::qWaitFor([&] { return d.status() == text; }, patienceMs);
    }

    // Declaration order matters: d refers to form, and members are destroyed in reverse, the
    // scripts last.
    OpenerScripts scripts;
    TForm1 form;
    FormDriver d{form};

private:
    QByteArray path_;
};

TEST_F(WindowOpenerTest, AnOpenerThatExitsWithFourAfterItStartedIsReported) {
    scripts.write("xdg-open", "sleep 0.2; exit 4");
    const struct {
        const char* name;
        std::function<void()> ask;
    } ways[] = {
        {"help button", [this] { QTest::mouseClick(d.helpBtn, Qt::LeftButton); }},
        {"logo", [this] { QTest::mouseClick(d.Image1, Qt::LeftButton); }},
        {"F1", [this] { d.key(Qt::Key_F1); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        d.dragCells(1, 1, 3, 1);
        // 33 tiles of three cells and the green cell make 100, a 10 x 10 board.
        ASSERT_EQ(d.status(), "zet 1 / 33");
        way.ask();
        // The script sleeps 0.2 s before failing, so the move count must still be showing right
        // after the click or key.
        EXPECT_EQ(d.status(), "zet 1 / 33") << "the opener has only started";
        EXPECT_TRUE(statusBecomes("kan pagina niet openen"));
        // Undoes the move, since the next pass expects to be at move 1 again.
        d.dragCells(1, 1, 1, 1);
    }
}

TEST_F(WindowOpenerTest, AnOpenerThatSucceedsSaysNothing) {
    scripts.write("xdg-open", "touch \"$0.done\"");
    QTest::mouseClick(d.helpBtn, Qt::LeftButton);
    // The file shows that the script really ran. Only after the process has ended and its events
    // are handled does an unchanged welcome text prove that success is silent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(scripts.file("xdg-open.done")); }, patienceMs));
    ASSERT_TRUE(allOpenersEnded());
    QCoreApplication::processEvents();
    EXPECT_EQ(d.status(), "welkom bij de Vullo");
}

}  // namespace
}  // namespace vullo::test
