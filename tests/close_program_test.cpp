// Closing the window in the middle of a search ends the program with exit
// status 0: the real program's main, run as a child process by a script
// (close_child.cpp) that closes it at a random moment of a search, in
// normal and in step mode. A child that does not end within a minute is
// killed and fails the test.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace vullo::test {
namespace {

struct CloseRun {
    const char* mode;
    int seed;
};

void PrintTo(const CloseRun& r, std::ostream* os) { *os << r.mode << " seed " << r.seed; }

class CloseProgram : public ::testing::TestWithParam<CloseRun> {};

TEST_P(CloseProgram, MidSearchExitsWithStatusZero) {
    // A data folder of its own, where the program keeps its game.
    QTemporaryDir data;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", data.path());
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(VULLO_CLOSE_CHILD),
                {QString::fromLatin1(GetParam().mode), QString::number(GetParam().seed)});
    ASSERT_TRUE(child.waitForStarted(10000)) << child.errorString().toStdString();
    const bool finished = child.waitForFinished(60000);
    if (!finished) {
        child.kill();
        child.waitForFinished(5000);
    }
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QString err = QString::fromUtf8(child.readAllStandardError());
    const std::string log = "stdout:\n" + out.toStdString() + "stderr:\n" + err.toStdString();
    ASSERT_TRUE(finished) << "the program did not end\n" << log;
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << log;
    EXPECT_EQ(child.exitCode(), 0) << log;
    EXPECT_TRUE(out.contains("closing during a search")) << log;
    // The search ended as stopped, and nothing came after it.
    const QStringList lines = out.trimmed().split('\n');
    EXPECT_EQ(lines.last(), "status: zoekproces afgebroken") << log;
}

INSTANTIATE_TEST_SUITE_P(Modes, CloseProgram,
                         ::testing::Values(CloseRun{"normal", 1}, CloseRun{"normal", 2}, CloseRun{"normal", 3},
                                           CloseRun{"step", 1}, CloseRun{"step", 2}, CloseRun{"step", 3}),
                         [](const ::testing::TestParamInfo<CloseRun>& p) {
                             return std::string(p.param.mode) + "_seed" + std::to_string(p.param.seed);
                         });

}  // namespace
}  // namespace vullo::test
