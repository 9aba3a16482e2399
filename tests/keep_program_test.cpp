// The real program keeps the game in progress in its data folder, a
// private one for each test: killed with SIGKILL right after a move, it
// comes back with that move; killed at any point of a write, it comes back
// with the move being kept or the one before it, and nothing set aside; with a data folder that cannot be written it
// plays on, says so in one line, and exits with status 0.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <vector>

#include "support/param_names.h"
#include "ui/single_window.h"

namespace vullo::test {
namespace {

struct Child {
    QProcess process;
    explicit Child(const QString& dataHome, const QString& mode, const QStringList& more = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", dataHome);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(VULLO_KEEP_CHILD), QStringList{mode} + more);
    }
    ~Child() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    // Waits until the child has said `line` on standard output.
    bool waitForLine(const QString& line, int timeoutMs = 60000) {
        QByteArray out;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            process.waitForReadyRead(200);
            out += process.readAllStandardOutput();
            if (QString::fromUtf8(out).split('\n').contains(line)) return true;
            if (process.state() == QProcess::NotRunning) return false;
        }
        return false;
    }
    // Waits for the end; the lines said on standard output.
    QStringList finish() {
        EXPECT_TRUE(process.waitForFinished(60000)) << "the program did not end";
        return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    QString err() { return QString::fromLocal8Bit(process.readAllStandardError()); }
};

TEST(KeptProgram, KilledRightAfterAMoveComesBackWithIt) {
    QTemporaryDir home;
    const QString data = home.filePath("data");
    {
        Child moved(data, "move");
        ASSERT_TRUE(moved.waitForLine("moved")) << moved.err().toStdString();
        ::kill(static_cast<pid_t>(moved.process.processId()), SIGKILL);
        ASSERT_TRUE(moved.process.waitForFinished(10000));
        EXPECT_EQ(moved.process.exitStatus(), QProcess::CrashExit);
    }
    EXPECT_TRUE(QFile::exists(data + "/Vullo/game.txt"));
    Child report(data, "report");
    const QStringList lines = report.finish();
    EXPECT_EQ(report.process.exitCode(), 0) << report.err().toStdString();
    EXPECT_TRUE(
        lines.contains("board <->......./........../........../........../....G...../........../"
                       "........../........../........../........../"))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("discs on")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("status zet 1 / 33")) << lines.join('\n').toStdString();
}

// The kept files of one data folder copied into another.
void copyKept(const QString& from, const QString& to) {
    ASSERT_TRUE(QDir().mkpath(to + "/Vullo"));
    for (const QString& name : QDir(from + "/Vullo").entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from + "/Vullo/" + name, to + "/Vullo/" + name)) << name.toStdString();
}

// The fields of the lines that start with `key`, the key left out.
std::vector<QStringList> linesOf(const QStringList& lines, const QString& key) {
    std::vector<QStringList> found;
    for (const QString& line : lines) {
        QStringList fields = line.split(' ');
        if (fields.first() != key) continue;
        fields.removeFirst();
        found.push_back(fields);
    }
    return found;
}

// Every point of every write of a run: a game kept before (a snapshot
// and its journal), then a snapshot at the first move, entries appended
// for the next ones, and a snapshot when the window closes. The points are
// dealt to a few tests, which run side by side.
constexpr std::size_t pointShares = 4;
class KeptProgramKilled : public ::testing::TestWithParam<std::size_t> {};

TEST_P(KeptProgramKilled, AtAnyPointOfAWriteComesBackAtMostOneMoveBehind) {
    QTemporaryDir home;
    const QString base = home.filePath("base");
    Child(base, "play").finish();
    copyKept(base, home.filePath("whole"));
    Child whole(home.filePath("whole"), "steps");
    const QStringList run = whole.finish();
    ASSERT_EQ(whole.process.exitCode(), 0) << whole.err().toStdString();
    // The board and discs after each move, by the move's number.
    std::map<QString, QString> states;
    for (const QStringList& f : linesOf(run, "state")) states[f[0]] = f[1] + " " + f[2];
    const std::vector<QStringList> points = linesOf(run, "point");
    ASSERT_EQ(states.size(), 5u) << run.join('\n').toStdString();
    ASSERT_GE(points.size(), 20u) << run.join('\n').toStdString();
    for (std::size_t n = 1 + GetParam(); n <= points.size(); n += pointShares) {
        const QString data = home.filePath(QStringLiteral("killed%1").arg(n));
        copyKept(base, data);
        Child killed(data, "steps", {QString::number(n)});
        killed.finish();
        ASSERT_EQ(killed.process.exitStatus(), QProcess::CrashExit) << "point " << n;
        const QString move = points[n - 1][1];
        const QString where = QStringLiteral("point %1, move %2, %3").arg(n).arg(move, points[n - 1].mid(2).join(' '));
        Child report(data, "report");
        const QStringList lines = report.finish();
        const QString err = report.err();
        const auto board = linesOf(lines, "board");
        const auto discs = linesOf(lines, "discs");
        ASSERT_TRUE(board.size() == 1 && discs.size() == 1) << where.toStdString() << ": " << err.toStdString();
        const QString back = board[0][0] + " " + discs[0][0];
        const QString now = move == "close" ? states["4"] : states[move];
        const QString before = move == "close" ? now : states[QString::number(move.toInt() - 1)];
        EXPECT_TRUE(back == now || back == before)
            << where.toStdString() << ": " << back.toStdString() << ", not " << now.toStdString();
        EXPECT_EQ(err, "") << where.toStdString();
        EXPECT_EQ(QDir(data + "/Vullo").entryList({"*.bad*"}), QStringList()) << where.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, KeptProgramKilled, ::testing::Range(std::size_t{0}, pointShares));

// One window per data folder: a second start on the same folder brings the
// first window to the front and ends with status 0, leaving the first one's
// game alone; a start on another folder has a window of its own.
TEST(KeptProgram, ASecondStartOnTheSameDataBringsTheFirstToTheFrontAndEnds) {
    QTemporaryDir home;
    const QString data = home.filePath("data");
    Child first(data, "move");
    ASSERT_TRUE(first.waitForLine("moved")) << first.err().toStdString();
    for (int i = 0; i < 2; ++i) {
        Child second(data, "report");
        const QStringList lines = second.finish();
        EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
        const QString err = second.err();
        EXPECT_EQ(second.process.exitCode(), 0) << err.toStdString();
        EXPECT_TRUE(lines.isEmpty()) << "no window of its own: " << lines.join('\n').toStdString();
        EXPECT_TRUE(err.startsWith("Vullo: a window already runs on ") && err.count('\n') == 1) << err.toStdString();
    }
    EXPECT_TRUE(first.waitForLine("to front")) << first.err().toStdString();

    Child elsewhere(home.filePath("other"), "report");
    const QStringList own = elsewhere.finish();
    EXPECT_EQ(elsewhere.process.exitCode(), 0) << elsewhere.err().toStdString();
    EXPECT_TRUE(own.contains("status welkom bij de Vullo")) << own.join('\n').toStdString();
    EXPECT_EQ(first.process.state(), QProcess::Running);

    // Killed, the first window leaves its socket behind; the next start
    // takes over, with the first one's game.
    ::kill(static_cast<pid_t>(first.process.processId()), SIGKILL);
    ASSERT_TRUE(first.process.waitForFinished(10000));
    Child next(data, "report");
    const QStringList lines = next.finish();
    EXPECT_EQ(next.process.exitCode(), 0) << next.err().toStdString();
    EXPECT_TRUE(lines.contains("discs on")) << lines.join('\n').toStdString();
}

// A window that holds the folder but does not answer (stopped) is not
// taken over: the next start says so in one line and ends without a
// window; once the first goes on, it has its folder still.
TEST(KeptProgram, AStoppedWindowIsNotTakenOver) {
    QTemporaryDir home;
    const QString data = home.filePath("data");
    Child first(data, "move");
    ASSERT_TRUE(first.waitForLine("moved")) << first.err().toStdString();
    const auto pid = static_cast<pid_t>(first.process.processId());
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    Child second(data, "report");
    const QStringList lines = second.finish();
    const QString err = second.err();
    ::kill(pid, SIGCONT);
    EXPECT_EQ(second.process.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(lines.isEmpty()) << "no window of its own: " << lines.join('\n').toStdString();
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    EXPECT_TRUE(err.contains("does not answer")) << err.toStdString();
    EXPECT_EQ(first.process.state(), QProcess::Running);
    Child third(data, "report");
    EXPECT_TRUE(third.finish().isEmpty());
    EXPECT_EQ(third.process.exitCode(), 0) << third.err().toStdString();
    EXPECT_TRUE(first.waitForLine("to front")) << "the first window answers again";
}

// A save cut short leaves its temporary file; the next start that takes
// the folder removes those, and nothing else.
TEST(KeptProgram, TheTemporaryFilesOfSavesCutShortAreRemovedAtTheNextStart) {
    QTemporaryDir home;
    const QDir folder(home.filePath("data/Vullo"));
    ASSERT_TRUE(folder.mkpath("."));
    const QStringList left = {"game.txt.a1B2c3", "record.txt.XyZ789"};
    const QStringList others = {"game.txt.bad", "game.txt.bad.1", "record.txt.bad.9", "game.txt.a1B2c",
                                "notes.txt.a1B2c3"};
    for (const QString& name : left + others) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    }
    Child start(home.filePath("data"), "report");
    start.finish();
    EXPECT_EQ(start.process.exitCode(), 0) << start.err().toStdString();
    for (const QString& name : left) EXPECT_FALSE(folder.exists(name)) << name.toStdString();
    for (const QString& name : others) EXPECT_TRUE(folder.exists(name)) << name.toStdString();
}

// The socket's name is the data folder's, however the folder is written,
// and before and after the folder is made.
TEST(KeptProgram, TheSocketIsNamedAfterTheDataFolder) {
    QTemporaryDir home;
    using ui::SingleWindow;
    const QString folder = home.filePath("data/Vullo");
    const QString name = SingleWindow::socketName(folder);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::link(home.filePath("data"), home.filePath("link")));
    EXPECT_EQ(SingleWindow::socketName(folder), name);
    EXPECT_EQ(SingleWindow::socketName(home.filePath("data/./x/../Vullo/")), name);
    EXPECT_EQ(SingleWindow::socketName(home.filePath("link/Vullo")), name);
    EXPECT_NE(SingleWindow::socketName(home.filePath("data/Vullo2")), name);
    EXPECT_NE(SingleWindow::socketName(home.filePath("other/Vullo")), name);
}

struct Unwritable {
    const char* name;
    bool readOnlyFolder;  // else a file stands where the folder goes
};

void PrintTo(const Unwritable& u, std::ostream* os) { *os << u.name; }

class KeptProgramUnwritable : public ::testing::TestWithParam<Unwritable> {};

TEST_P(KeptProgramUnwritable, PlaysOnWithOneLineAndExitsWithZero) {
    QTemporaryDir home;
    const QString data = home.filePath("data");
    if (GetParam().readOnlyFolder) {
        if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
        ASSERT_TRUE(QDir().mkpath(data));
        ASSERT_TRUE(QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner));
    } else {
        QFile file(data);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Child child(data, "play");
    const QStringList lines = child.finish();
    const QString err = child.err();
    EXPECT_EQ(child.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.process.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(lines.contains("played")) << lines.join('\n').toStdString();
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    EXPECT_TRUE(err.startsWith("Vullo: the game in progress cannot be kept in " + data + "/Vullo/game.txt"))
        << err.toStdString();
    QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(Folders, KeptProgramUnwritable,
                         ::testing::Values(Unwritable{"aFileWhereTheFolderGoes", false},
                                           Unwritable{"aReadOnlyFolder", true}),
                         NamedParam());

}  // namespace
}  // namespace vullo::test
