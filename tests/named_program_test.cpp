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

namespace vullo::test {
namespace {

struct Child {
    QProcess process;
    Child(const QString& dataHome, const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", dataHome);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(VULLO_KEEP_CHILD), args);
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
    EXPECT_EQ(err, "Vullo: 9-2-5/2: no puzzle: no board is 9 \u00d7 9\n");
}

TEST(NamedProgram, ASecondStartHandsItsNameToTheFirstWindow) {
    QTemporaryDir home;
    Child first(home.path(), {"move"});
    ASSERT_TRUE(first.waitForLine("moved"));
    Child second(home.path(), {"report", "8-2-77/2"});
    EXPECT_TRUE(second.process.waitForFinished(60000));
    EXPECT_EQ(second.process.exitCode(), 0);
    EXPECT_TRUE(first.waitForLine("opened 8-2-77/2"));
    EXPECT_TRUE(first.waitForLine("to front"));
}

}  // namespace
}  // namespace vullo::test
