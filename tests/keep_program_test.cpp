// The real program keeps the game in progress in its data folder, a
// private one for each test: killed with SIGKILL right after a move, it
// comes back with that move; with a data folder that cannot be written it
// plays on, says so in one line, and exits with status 0.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/param_names.h"

namespace vullo::test {
namespace {

struct Child {
    QProcess process;
    explicit Child(const QString& dataHome, const QString& mode) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", dataHome);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(VULLO_KEEP_CHILD), {mode});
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
    EXPECT_TRUE(lines.contains("board <->......./........../........../........../....G...../........../"
                               "........../........../........../........../"))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("discs on")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("status zet 1 / 33")) << lines.join('\n').toStdString();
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
