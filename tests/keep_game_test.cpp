// The window keeps the game in progress in a file of a private folder: a
// new window on the same file comes back with the board, its size, the
// discs switch, the cursor and undo; a window closed during a search or a
// step pause keeps the game from before the search; a damaged file gives
// the start-up board, one line on standard error and the file kept aside;
// a folder that cannot be written lets play go on with one line; a puzzle
// left by a change of size comes back whole with Ctrl+Z, also after a
// restart between the change and the undo.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "core/board/board_text.h"
#include "core/game/game_state_text.h"
#include "core/puzzle/puzzle.h"
#include "support/hand_play_boards.h"
#include "support/param_names.h"
#include "support/qt/form_driver.h"
#include "support/qt/puzzle_play.h"
#include "support/qt/window_rules.h"
#include "ui/game_file.h"

namespace vullo::test {
namespace {

// What the process writes to standard error while it lives.
class StandardErrorCapture {
public:
    StandardErrorCapture() {
        file_.open();
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(file_.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }
    // Everything written so far; standard error is the process's again.
    QString text() {
        restore();
        file_.seek(0);
        return QString::fromLocal8Bit(file_.readAll());
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

// A window that keeps its game in the file at path, shown.
struct KeptWindow {
    TForm1 form;
    FormDriver d{form};
    explicit KeptWindow(const QString& path) {
        form.setPageOpener([](const QUrl&) { return true; });
        form.keepGameIn(path);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    std::string board() const { return boardToText(form.game().board()); }
    std::string pictureFault() const {
        FreshPicture fresh(form.picture().scale());
        return vullo::test::pictureFault(form, fresh);
    }
};

const std::string startUpBoard = boardToText(Game().board());

class KeptGameTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QByteArray fileText() const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeFile(const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
    // Inside a folder not made yet, as in a fresh home.
    QString path = dir.filePath("data/Vullo/game.txt");
};

TEST_F(KeptGameTest, WithoutASavedGameTheStartUpBoardAndNoFileUntilAChange) {
    KeptWindow w(path);
    EXPECT_EQ(w.board(), startUpBoard);
    EXPECT_EQ(w.d.status(), "welkom bij de Vullo");
    w.d.move(cellCentre(1, 1));
    w.d.move(cellCentre(2, 2));
    EXPECT_FALSE(QFile::exists(path)) << "a pointer move is no change";
    w.d.dragCells(1, 1, 3, 1);
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(KeptGameTest, ComesBackAfterACloseWithItsSizeDiscsCursorAndUndo) {
    std::string before, after;
    {
        KeptWindow w(path);
        w.d.setUpBoard(7, 4, 4);
        w.d.dragCells(1, 1, 3, 1);
        before = w.board();
        w.d.dragCells(1, 2, 1, 5);
        w.d.key(Qt::Key_M);
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right}) w.d.key(k);
        after = w.board();
        w.form.close();
    }
    KeptWindow w(path);
    EXPECT_EQ(w.board(), after);
    EXPECT_EQ(w.form.game().board().dim, 7);
    EXPECT_EQ(w.d.dimlabel->text(), "7 * 7");
    EXPECT_TRUE(w.form.game().discsOn());
    EXPECT_EQ(w.form.game().cursor(), (KeyCursor{3, 2, true}));
    EXPECT_EQ(w.d.status(), "zet 2 / 16") << "what the last step said";
    EXPECT_EQ(w.pictureFault(), "");
    EXPECT_EQ(w.d.board().size(), QSize(7 * 30 + 1, 7 * 30 + 1));
    w.d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.board(), before);
    EXPECT_EQ(w.d.status(), "zet 1 / 16");
    w.d.key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w.board(), after);
}

// A puzzle in progress comes back with its given tiles, which still stay.
TEST_F(KeptGameTest, APuzzleComesBackWithItsGivenTiles) {
    std::string after;
    std::optional<PuzzleName> name;
    CellFlags given{};
    {
        KeptWindow w(path);
        w.d.key(Qt::Key_PageUp);
        w.d.key(Qt::Key_N);
        waitWhileMaking(w.form);
        ASSERT_TRUE(w.form.game().puzzle());
        // Each hint names its deduction, then lays it: two tiles.
        for (int i = 0; i < 30 && !w.d.status().startsWith("zet 2 / "); ++i) w.d.key(Qt::Key_H);
        ASSERT_TRUE(w.d.status().startsWith("zet 2 / ")) << w.d.status().toStdString();
        after = w.board();
        name = w.form.game().puzzle();
        given = w.form.game().fixedCells();
        w.form.close();
    }
    KeptWindow w(path);
    EXPECT_EQ(w.board(), after);
    EXPECT_EQ(w.form.game().puzzle(), name);
    EXPECT_EQ(w.form.game().fixedCells(), given);
    EXPECT_EQ(w.pictureFault(), "");
    EXPECT_TRUE(w.d.status().startsWith("zet 2 / ")) << w.d.status().toStdString();
    EXPECT_TRUE(w.d.status().endsWith(QString::fromStdString(" (puzzel " + puzzleNameText(*name) + ")")));
    // Undo takes back the two hints and leaves the given tiles.
    for (int i = 0; i < 2; ++i) w.d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.form.game().fixedCells(), given);
    for (int y = 1; y <= 8; ++y) {
        for (int x = 1; x <= 8; ++x) {
            if (given[x - 1][y - 1]) {
                EXPECT_NE(w.form.game().board().cell(x, y), cellEmpty) << x << "," << y;
            }
        }
    }
}

// Closing the window while a search runs, or waits in a step pause.
class KeptGameCloseTest : public KeptGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KeptGameCloseTest, DuringASearchKeepsTheGameFromBeforeIt) {
    const bool stepMode = GetParam();
    std::string beforeSearch;
    {
        KeptWindow w(path);
        w.d.setUpBoard(11, 1, 2);
        w.d.dragCells(5, 5, 5, 7);  // a tile the search lifts first
        if (stepMode) w.d.click(w.d.CheckBox1);
        beforeSearch = w.board();
        PauseScript script(w.form, [&](int n, int) {
            if (n == 3)
                w.form.close();
            else
                w.d.pressSpace();
            return true;
        });
        std::optional<OnStatus> closeAtReport;
        if (!stepMode) closeAtReport.emplace(w.form, "searching", [&] { w.form.close(); });
        ASSERT_TRUE(solveInEventLoop(w.form));
        ASSERT_FALSE(w.form.isVisible());
        ASSERT_EQ(w.d.status(), "zoekproces afgebroken");
        ASSERT_NE(w.board(), beforeSearch);
    }
    KeptWindow w(path);
    EXPECT_EQ(w.board(), beforeSearch);
    EXPECT_EQ(w.d.status(), "zet 1 / 40") << "what the step before the search said";
    // The search's step is not there to undo; the hand-laid tile's is.
    w.d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.form.game().board().tilesOnBoard(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, KeptGameCloseTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return std::string(p.param ? "stepPause" : "running");
                         });

TEST_F(KeptGameTest, AFinishedSearchIsKeptAsAStep) {
    {
        KeptWindow w(path);
        w.d.setUpBoard(4, 1, 1);
        ASSERT_TRUE(solveInEventLoop(w.form));
        ASSERT_EQ(w.form.game().board().tilesOnBoard(), 5);
        w.form.close();
    }
    KeptWindow w(path);
    EXPECT_EQ(w.board(), "G<->\n<->^\n<->|\n<->v\n");
    w.d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.board(), "G...\n....\n....\n....\n");
}

struct DamagedFile {
    const char* name;
    std::function<QByteArray()> bytes;  // none: a folder where the file goes
    const char* reason;
    bool pipe = false;  // a named pipe where the file goes
};

void PrintTo(const DamagedFile& d, std::ostream* os) { *os << d.name; }

// Moves are entries of the journal beside the file; one that does not
// apply ends it there: the game up to it comes back, the rest is set
// aside in one line, and the files hold the game as read.
TEST_F(KeptGameTest, AJournalEntryThatDoesNotApplyIsSetAsideWithTheRest) {
    std::string twoTiles;
    {
        KeptWindow w(path);
        w.d.dragCells(1, 1, 3, 1);
        w.d.dragCells(1, 2, 3, 2);
        twoTiles = w.board();
        w.d.dragCells(1, 3, 3, 3);
    }
    const QString journalPath = path + ".journal";
    QFile journal(journalPath);
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    QByteArray text = journal.readAll();
    journal.close();
    const qsizetype last = text.lastIndexOf("change ");
    ASSERT_GT(last, 0) << text.toStdString();
    text.insert(last, "change x\n");
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly | QIODevice::Truncate));
    journal.write(text);
    journal.close();

    StandardErrorCapture err;
    auto w = std::make_unique<KeptWindow>(path);
    const QString said = err.text();
    EXPECT_EQ(w->board(), twoTiles);
    EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(journalPath + ".bad")) << said.toStdString();
    QFile aside(journalPath + ".bad");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), text.mid(last));
    EXPECT_EQ(fileText().toStdString(), w->form.game().stateText());
    w.reset();
    KeptWindow again(path);
    EXPECT_EQ(again.board(), twoTiles);
}

std::string validText() {
    Game g;
    g.apply(Command::toward(Action::layFromCursor, dirRight));
    return g.stateText();
}

class KeptGameDamagedTest : public KeptGameTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(KeptGameDamagedTest, GivesTheStartUpBoardOneLineAndTheFileKeptAside) {
    const DamagedFile& damage = GetParam();
    QByteArray bytes;
    if (damage.pipe) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (damage.bytes) {
        bytes = damage.bytes();
        writeFile(bytes);
    } else {
        ASSERT_TRUE(QDir().mkpath(path));
    }
    StandardErrorCapture err;
    auto w = std::make_unique<KeptWindow>(path);
    const QString said = err.text();
    EXPECT_EQ(w->board(), startUpBoard);
    EXPECT_EQ(w->d.status(), "welkom bij de Vullo");
    EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    EXPECT_TRUE(said.endsWith('\n'));
    EXPECT_TRUE(said.contains(path)) << said.toStdString();
    EXPECT_TRUE(said.contains(damage.reason)) << said.toStdString();
    EXPECT_TRUE(said.contains(path + ".bad")) << said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
    if (damage.bytes) {
        QFile aside(path + ".bad");
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), bytes);
    }
    // The next change starts a new file, which the next window reads.
    w->d.dragCells(1, 1, 3, 1);
    const std::string played = w->board();
    w.reset();
    KeptWindow again(path);
    EXPECT_EQ(again.board(), played);
}

const DamagedFile damagedFiles[] = {
    {"empty", [] { return QByteArray(); }, "is refused: the text is empty"},
    {"notAGame", [] { return QByteArray("\x89PNG\r\n\x1a\n\0\0", 10); }, "is refused: line 1: not a saved Vullo game"},
    {"anotherVersion", [] { return QByteArray("vullo-game 7\nboard 4\n"); }, "version '7'"},
    {"cutShort", [] { return QByteArray::fromStdString(validText()).chopped(7); }, "is refused: line"},
    {"aFolder", nullptr, "cannot be read"},
    // Opening a pipe for reading would wait for a writer for ever.
    {"aNamedPipe", nullptr, "cannot be read: it is not a plain file", true},
};

INSTANTIATE_TEST_SUITE_P(Files, KeptGameDamagedTest, ::testing::ValuesIn(damagedFiles), NamedParam());

TEST_F(KeptGameTest, AFolderThatCannotBeWrittenLetsPlayGoOnWithOneLine) {
    // A file where the folder should be: no one, not even root, can make it.
    writeFile("not a folder");
    const QString unwritable = path + "/Vullo/game.txt";
    StandardErrorCapture err;
    {
        KeptWindow w(unwritable);
        w.d.setUpBoard(5, 3, 3);
        w.d.dragCells(1, 1, 3, 1);
        w.d.dragCells(1, 2, 3, 2);
        EXPECT_EQ(w.board(), "<->..\n<->..\n..G..\n.....\n.....\n");
        EXPECT_EQ(w.d.status(), "zet 2 / 8");
        w.form.close();
    }
    const QString said = err.text();
    EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    EXPECT_TRUE(said.startsWith("Vullo: the game in progress cannot be kept in " + unwritable)) << said.toStdString();
}

// Every file set aside is kept, the latest as game.txt.bad, the ones
// before it as .bad.1, .bad.2, ..., up to a bound: past it the oldest goes.
TEST_F(KeptGameTest, EveryRefusedFileIsKeptAsideUpToTheBoundTheOldestDropped) {
    const int starts = ui::GameFile::asideFilesKept + 2;
    StandardErrorCapture err;
    for (int i = 1; i <= starts; ++i) {
        writeFile("damaged " + QByteArray::number(i));
        Game g;
        EXPECT_FALSE(ui::GameFile(path).restoreInto(g));
    }
    const QString said = err.text();
    EXPECT_EQ(said.count('\n'), starts) << said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
    const ui::GameFile file(path);
    for (int age = 0; age < ui::GameFile::asideFilesKept; ++age) {
        QFile aside(file.asidePath(age));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << age;
        EXPECT_EQ(aside.readAll(), "damaged " + QByteArray::number(starts - age)) << age;
    }
    EXPECT_FALSE(QFileInfo::exists(file.asidePath(ui::GameFile::asideFilesKept)));
    EXPECT_EQ(file.asidePath(0), path + ".bad");
    EXPECT_EQ(file.asidePath(2), path + ".bad.2");
}

// A link in the file's place: the file it names gets the game and keeps
// its permissions, and the link stays a link.
TEST_F(KeptGameTest, ALinkIsWrittenThroughAndItsTargetKeepsItsPermissions) {
    const QString target = dir.filePath("elsewhere/kept.txt");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(validText()));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0444), 0);
    ASSERT_TRUE(QFile::link(target, path));
    {
        KeptWindow w(path);
        EXPECT_EQ(w.board().substr(0, 4), "<->.");
        w.d.dragCells(1, 10, 1, 8);
        w.form.close();
    }
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    KeptWindow again(path);
    EXPECT_EQ(again.form.game().board().cell(1, 9), cellVMiddle);
}

// A link to nothing: nothing is made where it points, and play goes on
// with one line that says why.
TEST_F(KeptGameTest, ALinkToNothingIsNotFollowed) {
    const QString nowhere = dir.filePath("nowhere/game.txt");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(nowhere).absolutePath()));
    ASSERT_TRUE(QFile::link(nowhere, path));
    StandardErrorCapture err;
    {
        KeptWindow w(path);
        w.d.dragCells(1, 1, 3, 1);
        w.d.dragCells(1, 2, 3, 2);
        w.form.close();
    }
    const QString said = err.text();
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    EXPECT_TRUE(said.contains("(it is a link to " + nowhere + ", which does not exist)")) << said.toStdString();
}

// A failed write names its cause, not "Unknown error".
TEST(KeptGameFailure, NamesTheCause) {
    EXPECT_EQ(ui::writeFailureCause(ENOSPC), "no space is left on the disk");
    EXPECT_EQ(ui::writeFailureCause(EDQUOT), "no space is left on the disk");
    EXPECT_EQ(ui::writeFailureCause(EROFS), "the disk is read-only");
    EXPECT_EQ(ui::writeFailureCause(EACCES), "no permission to write there");
    EXPECT_EQ(ui::writeFailureCause(EPERM), "no permission to write there");
    EXPECT_EQ(ui::writeFailureCause(EIO), QString::fromLocal8Bit(std::strerror(EIO)));
}

// A way of changing the size in the middle of a puzzle, and whether the
// window is closed and opened again before Ctrl+Z.
struct SizeChange {
    const char* name;
    void (*change)(FormDriver& d);
    bool restart;
};

const SizeChange sizeChanges[] = {
    {"pageDown", [](FormDriver& d) { d.key(Qt::Key_PageDown); }, false},
    {"minus", [](FormDriver& d) { d.key(Qt::Key_Minus); }, false},
    {"selectorFocusedAndLeft", [](FormDriver& d) { d.key(Qt::Key_Tab), d.key(Qt::Key_Left); }, false},
    {"selectorClickedLeft", [](FormDriver& d) { d.clickDim(Qt::LeftButton); }, false},
    {"selectorClickedRight", [](FormDriver& d) { d.clickDim(Qt::RightButton); }, false},
    {"pageUpAndRestart", [](FormDriver& d) { d.key(Qt::Key_PageUp); }, true},
    {"selectorClickedRightAndRestart", [](FormDriver& d) { d.clickDim(Qt::RightButton); }, true},
};

void PrintTo(const SizeChange& c, std::ostream* os) { *os << c.name; }

class KeptGameSizeChangeTest : public KeptGameTest, public ::testing::WithParamInterface<SizeChange> {};

TEST_P(KeptGameSizeChangeTest, IsUndoneWithThePuzzleBackPixelForPixel) {
    std::optional<KeptWindow> w(std::in_place, path);
    w->d.key(Qt::Key_PageUp);
    w->d.key(Qt::Key_N);
    waitWhileMaking(w->form);
    ASSERT_TRUE(w->form.game().puzzle());
    // Two tiles by hints, each named before it is laid.
    for (int i = 0; i < 30 && !w->d.status().startsWith("zet 2 / "); ++i) w->d.key(Qt::Key_H);
    ASSERT_TRUE(w->d.status().startsWith("zet 2 / ")) << w->d.status().toStdString();
    // A hint's crossed tiles belong to the game in play and are not kept:
    // the puzzle as it comes back after a restart, without them.
    w->form.close();
    w.emplace(path);
    const std::string board = w->board();
    const QImage picture = w->d.board();
    const QString status = w->d.status();
    const auto name = w->form.game().puzzle();

    GetParam().change(w->d);
    ASSERT_FALSE(w->form.game().puzzle());
    ASSERT_NE(w->form.game().board().dim, 8);
    if (GetParam().restart) {
        w->form.close();
        w.emplace(path);
        EXPECT_EQ(w->d.status(), "plaats groene tegel");
    }
    w->d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->board(), board);
    EXPECT_EQ(w->form.game().puzzle(), name);
    EXPECT_EQ(w->d.board(), picture) << "the puzzle is drawn as it was";
    EXPECT_EQ(w->d.status(), status);
    EXPECT_EQ(w->d.dimlabel->text(), "8 * 8");
    EXPECT_EQ(w->pictureFault(), "");
    // Further back: the puzzle's own steps, the hints.
    w->d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w->form.game().board().tilesOnBoard(), static_cast<int>(tilesOn(makePuzzle(*name).board).size()) + 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, KeptGameSizeChangeTest, ::testing::ValuesIn(sizeChanges), NamedParam());

TEST_F(KeptGameTest, TwoWindowsKeepTheirOwnGamesAndTheFileTheLastWrittenWhole) {
    KeptWindow a(path);
    KeptWindow b(path);
    a.d.dragCells(1, 1, 3, 1);
    b.d.dragCells(1, 10, 1, 8);
    EXPECT_EQ(a.form.game().board().cell(1, 10), cellEmpty);
    EXPECT_EQ(b.form.game().board().cell(1, 1), cellEmpty);
    EXPECT_EQ(fileText().toStdString(), b.form.game().stateText());
    a.d.dragCells(10, 1, 10, 3);
    EXPECT_EQ(fileText().toStdString(), a.form.game().stateText());
    KeptWindow c(path);
    EXPECT_EQ(c.board(), a.board());
}

}  // namespace
}  // namespace vullo::test
