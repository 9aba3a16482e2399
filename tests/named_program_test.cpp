// `vullo PUZZLE-NAME`: the real program's main (keep_child.cpp) opens the
// puzzle named at its start, says in one line why when the name opens
// none, and hands the name to the window already running on the same data.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include "core/board/board_text.h"
#include "core/game/game.h"
#include "core/puzzle/puzzle.h"
#include "ui/single_window.h"

namespace vullo::test {
namespace {

struct Child {
    QProcess process;
    Child(const QString& dataHome, const QStringList& args, const QString& program = QStringLiteral(VULLO_KEEP_CHILD)) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", dataHome);
        process.setProcessEnvironment(env);
        process.start(program, args);
    }
    ~Child() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    QStringList out;
    bool waitForLine(const QString& line, int timeoutMs = 60000) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            process.waitForReadyRead(200);
            out += QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
            if (out.contains(line)) return true;
            if (process.state() == QProcess::NotRunning && process.bytesAvailable() == 0) return false;
        }
        return false;
    }
    QStringList finish() {
        EXPECT_TRUE(process.waitForFinished(60000)) << "the program did not end";
        return out + QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
};

// Puts a board on one line, "G...\n...." as "G.../....", to match a single line of output.
QString rows(const BoardModel& board) { return QString::fromStdString(boardToText(board)).replace('\n', '/'); }

TEST(NamedProgram, ANameOnTheCommandLineOpensItsPuzzle) {
    QTemporaryDir home;
    Child child(home.path(), {"report", "8-2-77/2"});
    const QStringList lines = child.finish();
    EXPECT_TRUE(lines.contains("board " + rows(makePuzzle({8, 2, 77, puzzleGeneratorGraded}).board)))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("status puzzel 8-2-77/2")) << lines.join('\n').toStdString();
    EXPECT_EQ(child.process.exitCode(), 0);
}

TEST(NamedProgram, ANameOfNoPuzzleIsOneLineAndTheGameStays) {
    QTemporaryDir home;
    Child child(home.path(), {"report", "9-2-5/2"});
    const QStringList lines = child.finish();
    EXPECT_TRUE(lines.contains("status geen puzzel: geen bord van 9 \u00d7 9")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("board " + rows(Game().board())));
    const QString err = QString::fromLocal8Bit(child.process.readAllStandardError());
    EXPECT_EQ(err, "Vullo: '9-2-5/2': no puzzle: no board is 9 \u00d7 9\n");
}

// A name as bytes, which only a shell passes on: a terminal's escape, a
// line break and a byte that is not UTF-8 come back escaped, in one line.
TEST(NamedProgram, ANameOfNoPuzzleIsEchoedEscaped) {
    QTemporaryDir home;
    Child child(home.path(),
                {"-c", "exec \"$0\" report \"$(printf '9-\\033[2J\\n-\\377')\"", QStringLiteral(VULLO_KEEP_CHILD)},
                QStringLiteral("/bin/sh"));
    child.finish();
    const QByteArray err = child.process.readAllStandardError();
    EXPECT_EQ(err.toStdString(),
              "Vullo: '9-\\x1b[2J\\n-\\xff': not a puzzle name (such as 10-2-48213/2 or 2026-12-16)\n");
}

TEST(NamedProgram, ASecondStartHandsItsNameToTheFirstWindow) {
    QTemporaryDir home;
    Child first(home.path(), {"move"});
    // The first window must be up before the second start, or there is nobody to take the name.
    ASSERT_TRUE(first.waitForLine("moved"));
    Child second(home.path(), {"report", "8-2-77/2"});
    EXPECT_TRUE(second.process.waitForFinished(60000));
    EXPECT_EQ(second.process.exitCode(), 0);
    EXPECT_TRUE(first.waitForLine("opened 8-2-77/2"));
    EXPECT_TRUE(first.waitForLine("to front"));
}

// What a later start asks for reaches the running window whole, up to the
// bound on a name's length; past it the start says so in one line and
// ends, and the window hears nothing.
struct HandedRequest {
    const char* name;
    QStringList args;
    QStringList heard;  // by the first window, before "to front"; empty when refused
};

class NamedProgramRequest : public ::testing::TestWithParam<HandedRequest> {};

TEST_P(NamedProgramRequest, ReachesTheFirstWindowOrIsRefusedInOneLine) {
    const HandedRequest& r = GetParam();
    QTemporaryDir home;
    Child first(home.path(), {"move"});
    ASSERT_TRUE(first.waitForLine("moved"));
    Child second(home.path(), QStringList{"report"} + r.args);
    EXPECT_TRUE(second.process.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(second.process.readAllStandardError());
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    EXPECT_FALSE(err.contains(QChar(0x1b))) << "what the command line gave is echoed escaped";
    if (r.heard.isEmpty()) {
        EXPECT_EQ(second.process.exitCode(), 1);
        EXPECT_TRUE(err.contains("longer than")) << err.toStdString();
        EXPECT_FALSE(first.waitForLine("to front", 1000)) << first.out.join('\n').toStdString();
        return;
    }
    EXPECT_EQ(second.process.exitCode(), 0) << err.toStdString();
    ASSERT_TRUE(first.waitForLine("to front")) << first.out.join('\n').toStdString();
    const QStringList heard = first.out.mid(first.out.indexOf("moved") + 1);
    EXPECT_EQ(heard, r.heard + QStringList{"to front"});
}

const QString longName = QString(4000, QChar('7'));
const QString tooLongName = QString(ui::SingleWindow::longestName + 1, QChar('7'));

INSTANTIATE_TEST_SUITE_P(
    Requests, NamedProgramRequest,
    ::testing::Values(HandedRequest{"aLanguage", {"--lang", "en"}, {"language en"}},
                      HandedRequest{"aLanguageAndAName", {"--lang=en", "8-2-77/2"}, {"language en", "opened 8-2-77/2"}},
                      HandedRequest{"aLongName", {longName}, {"opened " + longName}},
                      HandedRequest{"aNameWithAnEscape", {"8-2-77/2\x1b[2J"}, {"opened 8-2-77/2\x1b[2J"}},
                      HandedRequest{"aNameTooLong", {tooLongName}, {}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace vullo::test
