/*
 * Turns a game into lines of text and reads such text back, refusing it with a reason and, where
 * there is one, a line number. Writing puts out the head sections, then the history, then the
 * steps that switch games. Reading runs in two passes: a table picks a reader for each section,
 * which fills a shared Parsed, and once all are in, the checks between sections compare them.
 * Sections may come in any order, so a reader must not rely on another having run. The game is
 * handed out only after every check has passed.
 */
#include "core/game/game_state_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <tuple>
#include <vector>

#include "core/board/board_text.h"
#include "core/board/decimal_text.h"
#include "core/puzzle/puzzle_check.h"

namespace vullo {

// ---- Writing ------------------------------------------------------------

namespace {

// The cell as the messages name it; the saved lines use appendCell() instead, which builds no
// temporary strings.
std::string cellText(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

// Appends a number of at most two digits (board sides and cells).
void appendSmall(std::string& out, int n) {
    // The tens digit is written only when there is one: 7 gives "7" and 13 gives "13". From 100 on
    // the first character would no longer be a digit.
    if (n >= 10) out += static_cast<char>('0' + n / 10);
    out += static_cast<char>('0' + n % 10);
}

void appendCell(std::string& out, int x, int y) {
    appendSmall(out, x);
    out += ',';
    appendSmall(out, y);
}

void appendGreen(std::string& out, const GreenSpot& g) {
    // The letter's case tells whether the green tile is down. Its cell is written either way, so a
    // lifted green tile keeps its place.
    out += g.placed ? 'G' : 'g';
    appendCell(out, g.x, g.y);
}

}  // namespace

// Writes the sizes and green tiles before and after, then the lifted tiles and the laid ones. A
// step that lays one tile on a board of 10 reads "step 10 10 G5,5 G5,5 +H3,4". readStep() is the
// counterpart, so a change to the format has to be made in both.
void appendStepLine(std::string& out, const StepChange& s) {
    out += "step ";
    appendSmall(out, dimTable[s.dimIndexBefore]);
    out += ' ';
    appendSmall(out, dimTable[s.dimIndexAfter]);
    out += ' ';
    appendGreen(out, s.greenBefore);
    out += ' ';
    appendGreen(out, s.greenAfter);
    for (const auto& [sign, tiles] : {std::pair{'-', s.liftedTiles()}, std::pair{'+', s.laidTiles()}})
        for (const Tile& t : tiles) {
            out += ' ';
            out += sign;
            out += t.kind;
            appendCell(out, t.x, t.y);
        }
    out += '\n';
}

namespace {

void appendPuzzleSide(std::string& out, const std::optional<PuzzleInPlay>& puzzle) {
    out += ' ';
    out += puzzle ? puzzleNameText(puzzle->name) : std::string("free");
}

}  // namespace

// Writes what a step's own line cannot tell about a switch: the puzzle on either side and which of
// the moved tiles are given ones. The number counts from 1 within the saved steps, not within the
// whole history.
void appendGameLine(std::string& out, std::size_t number, const StepChange& s) {
    out += "game " + std::to_string(number);
    appendPuzzleSide(out, s.puzzleBefore);
    appendPuzzleSide(out, s.puzzleAfter);
    for (const auto& [sign, tiles, puzzle] :
         {std::tuple{'-', s.liftedTiles(), &s.puzzleBefore}, std::tuple{'+', s.laidTiles(), &s.puzzleAfter}})
        for (const Tile& t : tiles) {
            // Lifted tiles are looked up in the puzzle before the step, laid ones in the puzzle
            // after it. A free side names no tiles, and the flag of a tile's first cell stands for
            // the whole tile.
            if (!*puzzle || !(*puzzle)->given[t.x - 1][t.y - 1]) continue;
            out += ' ';
            out += sign;
            out += t.kind;
            appendCell(out, t.x, t.y);
        }
    out += '\n';
}

void appendStateHead(std::string& out, const BoardModel& board, const KeyCursor& cursor, bool discsOn,
                     const std::optional<PuzzleInPlay>& puzzle, std::string_view language) {
    out += "board " + std::to_string(board.dim) + "\n" + boardToText(board);
    out += "green " + std::to_string(board.greenX) + " " + std::to_string(board.greenY) +
           (board.greenPlaced ? " on\n" : " off\n");
    out += std::string("discs ") + (discsOn ? "on\n" : "off\n");
    // Left out when empty, since the reader takes only tags of 2 to 8 letters and would refuse the
    // line.
    if (!language.empty()) out += "language " + std::string(language) + "\n";
    out += "cursor " + std::to_string(cursor.x) + " " + std::to_string(cursor.y) +
           (cursor.visible ? " shown\n" : " hidden\n");
    if (puzzle) {
        out += "puzzle " + std::to_string(puzzle->name.dim) + " " + std::to_string(puzzle->name.level) + " " +
               std::to_string(puzzle->name.seed);
        // The first generator goes unnamed, and readPuzzle() takes a missing "g" field to mean it.
        if (puzzle->name.generator != puzzleGeneratorFirst) out += " g" + std::to_string(puzzle->name.generator);
        for (int y = 1; y <= board.dim; ++y)
            for (int x = 1; x <= board.dim; ++x) {
                const u8 code = board.cell(x, y);
                // Only a tile's left or top cell is written, so a tile that covers two given cells
                // is named once.
                if ((code != cellHLeft && code != cellVTop) || !puzzle->given[x - 1][y - 1]) continue;
                out += ' ';
                out += code == cellHLeft ? kindH : kindV;
                appendCell(out, x, y);
            }
        out += '\n';
    }
}

// Picks the range [first, last) of steps to save. It prefers the latest ones but moves back far
// enough to include the step the game is at. With 10 steps, at most 4 saved and 9 done, it is 6 to
// 10; with only 2 done, first drops from 6 to 2 and the range is 2 to 6, so the latest steps are
// the ones left out.
SavedSteps savedSteps(const MoveHistory& history, std::size_t maxSteps) {
    const std::size_t all = history.steps();
    const std::size_t done = history.stepsDone();
    const std::size_t first = std::min(all - std::min(all, maxSteps), done);
    return {first, std::min(all, first + maxSteps)};
}

std::string writeGameState(const BoardModel& board, const KeyCursor& cursor, bool discsOn, const MoveHistory& history,
                           const std::optional<PuzzleInPlay>& puzzle, std::size_t maxSteps, std::string_view language) {
    std::string out = std::string(gameStateFormat) + " " + std::to_string(gameStateVersion) + "\n";
    appendStateHead(out, board, cursor, discsOn, puzzle, language);
    // The most recent steps, as many as may be kept, with the step the
    // game is at among them.
    const auto [first, last] = savedSteps(history, maxSteps);
    const std::size_t done = history.stepsDone();
    // The steps done are counted from the first saved step. savedSteps() never puts first past
    // done, so the subtraction cannot wrap.
    out += "history " + std::to_string(last - first) + " " + std::to_string(done - first) + "\n";
    // A guess of 32 characters a step to save reallocations; longer steps still fit, as the string
    // grows.
    out.reserve(out.size() + (last - first) * 32);
    // The steps among them that switch games, with their puzzles.
    std::string games;
    // The games section needs its count before its lines and comes after the history, so its lines
    // are gathered apart while the one loop goes over the steps.
    std::size_t gameCount = 0;
    for (std::size_t i = first; i < last; ++i) {
        const StepChange step = history.step(i);
        appendStepLine(out, step);
        if (!step.switchesGame) continue;
        ++gameCount;
        appendGameLine(games, i - first + 1, step);
    }
    // Without a switch the section is left out altogether; readGames() refuses a count of 0.
    if (gameCount > 0) out += "games " + std::to_string(gameCount) + "\n" + games;
    out += "end\n";
    return out;
}

bool isLanguageTag(std::string_view tag) {
    return tag.size() >= 2 && tag.size() <= 8 &&
           std::all_of(tag.begin(), tag.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// ---- Reading ------------------------------------------------------------

namespace {

using Fields = std::vector<std::string_view>;

// A fault in the text: on its line (0: the line of the section it lies
// in) and, within a board's rows, its column (0: none).
struct Fault {
    // Readers that leave the line at 0 get it filled in by readGameState(), so they need not know
    // where their section began.
    std::string problem;
    int line = 0;
    int column = 0;
};
using Problem = std::optional<Fault>;

std::string describe(const Fault& f) {
    return "line " + std::to_string(f.line) + (f.column ? ", column " + std::to_string(f.column) : "") + ": " +
           f.problem;
}

// Lines end as editors end them: "\n", "\r\n" or "\r".
constexpr std::string_view lineEnds = "\r\n";

// The text line by line, each without its line end. Precondition: the text
// ends with a line end.
class Lines {
public:
    explicit Lines(std::string_view text) : rest_(text) {}
    bool next(std::string_view& line) {
        if (rest_.empty()) return false;
        // Every read line must have an end to find: without one, end would be npos and the
        // compare() below would throw. readGameState() turns away text with an unfinished last
        // line before it makes its main Lines.
        const std::size_t end = rest_.find_first_of(lineEnds);
        line = rest_.substr(0, end);
        // "\r\n" is taken as one end, not as two with an empty line between, which would put the
        // line numbers in messages out. An empty line is still given as a line; only used-up text
        // returns false.
        rest_.remove_prefix(end + (rest_.compare(end, 2, "\r\n") == 0 ? 2 : 1));
        ++number_;
        return true;
    }
    // The number of the line next() gave last, from 1.
    int number() const { return number_; }

private:
    std::string_view rest_;
    int number_ = 0;
};

// The most fields a line of each kind can have: a step lays and lifts at
// most a board's tiles, a puzzle gives at most a board's tiles.
constexpr std::size_t stepFieldsMax = 5 + 2 * std::size_t{maxTiles};
constexpr std::size_t puzzleFieldsMax = 5 + std::size_t{maxTiles};
// "game", its step, the puzzles on either side and the given tiles of both.
constexpr std::size_t gameFieldsMax = 4 + 2 * std::size_t{maxTiles};
// Enough for the longest of the short lines, "green" and "cursor" with four fields each. A section
// with a longer line sets its own limit in the table.
constexpr std::size_t sectionFieldsMax = 4;

// The key of a line: its first field.
std::string_view keyOf(std::string_view line) { return line.substr(0, line.find(' ')); }

// The fields of a line, split at single spaces; none may be empty. A line
// of more than max fields is not split further, so a line of any length
// costs no more than max fields.
struct SplitLine {
    // Views into the line that was split, so the text being read must outlive them. They are empty
    // when problem is set.
    Fields fields;
    const char* problem = nullptr;
};
SplitLine splitFields(std::string_view line, std::size_t max) {
    SplitLine split;
    while (true) {
        const std::size_t space = line.find(' ');
        const std::string_view field = line.substr(0, space);
        // Catches two spaces in a row as well as a space at either end: after a trailing space the
        // rest of the line is empty, and so is the field taken from it.
        if (field.empty()) return {{}, "fields are one space apart, with none empty"};
        // Checked before the field is added, so exactly max fields pass and the next one is
        // refused without being stored.
        if (split.fields.size() == max) return {{}, "more fields than the line can have"};
        split.fields.push_back(field);
        if (space == std::string_view::npos) return split;
        line.remove_prefix(space + 1);
    }
}

// A decimal number in [min, max].
std::optional<int> number(std::string_view field, int min, int max) {
    // The bounds are turned into unsigned numbers, so min must not be negative: a negative one
    // would become huge and no field would fit.
    const auto value = decimalIn(field, static_cast<std::uint64_t>(min), static_cast<std::uint64_t>(max));
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

// Gives the place of a board size in dimTable, not the size itself. The isBoardSize() test comes
// first because a search that finds nothing would give an index one past the table's end.
std::optional<u8> dimIndexOf(std::string_view field) {
    const auto side = number(field, 1, maxDim);
    if (!side || !isBoardSize(*side)) return std::nullopt;
    return static_cast<u8>(std::find(dimTable.begin(), dimTable.end(), *side) - dimTable.begin());
}

// "x,y" with both in 1..maxDim.
std::optional<std::pair<u8, u8>> cellOf(std::string_view field) {
    const std::size_t comma = field.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = number(field.substr(0, comma), 1, maxDim);
    const auto y = number(field.substr(comma + 1), 1, maxDim);
    if (!x || !y) return std::nullopt;
    return std::pair{static_cast<u8>(*x), static_cast<u8>(*y)};
}

// Makes text from the file fit for a message: at most 40 bytes are shown, with "..." after a cut,
// and a byte outside printable ASCII becomes '?'. A letter of several bytes therefore shows as
// several question marks.
std::string quoted(std::string_view s) {
    std::string q = "'";
    for (const char c : s.substr(0, 40)) q += (c >= ' ' && c < 127) ? c : '?';
    return q + (s.size() > 40 ? "...'" : "'");
}

// What the sections have given so far.
struct Parsed {
    // The readers write straight into state. The other members hold what has to wait for the
    // checks between sections, with line numbers so that a fault found then can still be placed.
    GameState state;
    bool boardGiven = false;
    GreenSpot green;
    int greenLine = 0;
    int cursorLine = 0;
    int historyLine = 0;
    std::size_t stepsDone = 0;
    std::optional<PuzzleName> puzzle;
    std::vector<Tile> givenTiles;
    int puzzleLine = 0;
    // The steps that switch games, as the games section gives them.
    struct GameLine {
        std::size_t step = 0;  // from 0
        // Empty for the free game, which is a valid side and not a missing one.
        std::optional<PuzzleName> before, after;
        std::vector<std::pair<char, Tile>> given;
        int line = 0;
    };
    std::vector<GameLine> games;
    // The steps of the game in play: [gameFirst, gameEnd).
    std::size_t gameFirst = 0;
    // Without a games section both bounds stay as they are here, and checkPuzzle() cuts the end to
    // the number of steps, so the whole history counts as the game in play.
    std::size_t gameEnd = SIZE_MAX;
};

using SectionReader = Problem (*)(const Fields&, Lines&, Parsed&);

Problem readBoard(const Fields& f, Lines& lines, Parsed& p) {
    // Numbers up to 99 are let through here so that a board of 14 rows gets the message about
    // board sizes and not the one about the line's form.
    const auto side = f.size() == 2 ? number(f[1], 1, 99) : std::nullopt;
    if (!side) return Fault{"expected \"board <rows>\""};
    if (!dimIndexOf(f[1]))
        return Fault{"a board of " + std::to_string(*side) + " rows; a board is " + std::string(boardSizesText) +
                     " cells wide"};
    const int first = lines.number() + 1;
    std::string text;
    std::string_view row;
    for (int i = 0; i < *side; ++i) {
        if (!lines.next(row))
            return Fault{"the board ends after " + std::to_string(i) + " of its " + std::to_string(*side) + " rows"};
        // Each row gets a plain "\n" whatever its end was in the file, so boardFromText() sees one
        // kind of line end.
        text.append(row).push_back('\n');
    }
    ParsedBoard board = boardFromText(text);
    if (!board.board) {
        // The board's own line numbers, counted in the whole text.
        const BoardTextError& e = board.error;
        return Fault{e.problem, first + e.line - 1, e.column};
    }
    // boardFromText() finds the size from the rows alone, so it still has to be held against the
    // size the section names.
    if (board.board->dim != *side)
        return Fault{"the board's rows are " + std::to_string(board.board->dim) + " cells wide, not " +
                     std::to_string(*side)};
    p.state.board = *board.board;
    p.boardGiven = true;
    return std::nullopt;
}

Problem readGreen(const Fields& f, Lines& lines, Parsed& p) {
    const auto x = f.size() == 4 ? number(f[1], 1, maxDim) : std::nullopt;
    const auto y = f.size() == 4 ? number(f[2], 1, maxDim) : std::nullopt;
    if (!x || !y || (f[3] != "on" && f[3] != "off"))
        return Fault{"expected \"green <column> <row> on|off\", column and row from 1 to 13"};
    // The cell is kept even for "off": the board's rows cannot show where a lifted green tile was,
    // and checkGame() takes it from here.
    p.green = {f[3] == "on", static_cast<u8>(*x), static_cast<u8>(*y)};
    p.greenLine = lines.number();
    return std::nullopt;
}

Problem readLanguage(const Fields& f, Lines&, Parsed& p) {
    if (f.size() != 2 || !isLanguageTag(f[1])) return Fault{"expected \"language <tag>\", 2 to 8 small letters"};
    p.state.language = std::string(f[1]);
    return std::nullopt;
}

Problem readDiscs(const Fields& f, Lines&, Parsed& p) {
    if (f.size() != 2 || (f[1] != "on" && f[1] != "off")) return Fault{"expected \"discs on|off\""};
    p.state.discsOn = f[1] == "on";
    return std::nullopt;
}

Problem readCursor(const Fields& f, Lines& lines, Parsed& p) {
    const auto x = f.size() == 4 ? number(f[1], 1, maxDim) : std::nullopt;
    const auto y = f.size() == 4 ? number(f[2], 1, maxDim) : std::nullopt;
    if (!x || !y || (f[3] != "shown" && f[3] != "hidden"))
        return Fault{"expected \"cursor <column> <row> shown|hidden\", column and row from 1 to 13"};
    // Only the range 1 to 13 is certain so far. The board may not have been read yet, so
    // checkGame() tests whether the cursor lies on it.
    p.state.cursor = {static_cast<u8>(*x), static_cast<u8>(*y), f[3] == "shown"};
    p.cursorLine = lines.number();
    return std::nullopt;
}

// The problem of a step's line, if it has one.
std::optional<std::string> readStep(std::string_view line, StepChange& s) {
    constexpr const char* expected = "expected \"step <size> <size> <green> <green> <tiles>...\"";
    // The key is looked at before the line is split, so a line that is no step gets the message
    // about the form.
    if (keyOf(line) != "step") return expected;
    const SplitLine split = splitFields(line, stepFieldsMax);
    if (split.problem) return split.problem;
    const Fields* f = &split.fields;
    if (f->size() < 5) return expected;
    const auto before = dimIndexOf((*f)[1]);
    const auto after = dimIndexOf((*f)[2]);
    if (!before || !after) return "a step's size is not one of " + std::string(boardSizesText);
    s.dimIndexBefore = *before;
    s.dimIndexAfter = *after;
    // Fields 3 and 4 are the green tile before and after the step, in that order.
    for (int i = 0; i < 2; ++i) {
        const std::string_view g = (*f)[3 + i];
        const auto cell = g.empty() ? std::nullopt : cellOf(g.substr(1));
        if (!cell || (g[0] != 'G' && g[0] != 'g'))
            return "the green tile " + quoted(g) + " is not G<column>,<row> or g<column>,<row>";
        (i == 0 ? s.greenBefore : s.greenAfter) = {g[0] == 'G', cell->first, cell->second};
    }
    for (std::size_t i = 5; i < f->size(); ++i) {
        const std::string_view t = (*f)[i];
        const auto cell = t.size() < 2 ? std::nullopt : cellOf(t.substr(2));
        if (!cell || (t[0] != '-' && t[0] != '+') || (t[1] != kindH && t[1] != kindV))
            return "the tile " + quoted(t) + " is not -H<column>,<row>, +H..., -V... or +V...";
        const Tile tile{t[1], cell->first, cell->second};
        // lift() and lay() return false when the step cannot take another tile, so the limit holds
        // for each sign separately while splitFields() bounds the two together.
        if (!(t[0] == '-' ? s.lift(tile) : s.lay(tile))) return "a step with more tiles than a board holds";
    }
    if (s.changesNothing()) return "a step that changes nothing";
    return std::nullopt;
}

Problem readHistory(const Fields& f, Lines& lines, Parsed& p) {
    // The count is bounded before any step is read, so the loop below is never longer than the
    // history a game can keep.
    const auto count = f.size() == 3 ? number(f[1], 0, static_cast<int>(MoveHistory::maxSteps)) : std::nullopt;
    // No more steps can be done than there are, so the count read just before is the upper bound.
    // If that was bad, 0 stands in and the test below refuses the line anyway.
    const auto done = f.size() == 3 ? number(f[2], 0, count.value_or(0)) : std::nullopt;
    if (!count || !done)
        return Fault{"expected \"history <steps> <steps done>\", at most " + std::to_string(MoveHistory::maxSteps) +
                     " steps and no more done than there are"};
    p.historyLine = lines.number();
    p.stepsDone = static_cast<std::size_t>(*done);
    std::size_t tiles = 0;
    std::string_view line;
    for (int i = 0; i < *count; ++i) {
        if (!lines.next(line))
            return Fault{"the history ends after " + std::to_string(i) + " of its " + std::to_string(*count) +
                         " steps"};
        StepChange s;
        if (auto problem = readStep(line, s)) return Fault{*problem, lines.number()};
        // The sum runs over the whole history: a number of steps within the limit could still name
        // too many tiles. It is tested before the step is appended.
        tiles += std::size_t{s.liftedCount} + s.laidCount;
        if (tiles > MoveHistory::maxTileChanges)
            return Fault{"the history names more tiles than a game keeps", lines.number()};
        p.state.history.append(s);
    }
    return std::nullopt;
}

// A seed: a decimal number of 64 bits.
std::optional<std::uint64_t> seedOf(std::string_view field) { return decimalIn(field, 0, UINT64_MAX); }

Problem readPuzzle(const Fields& f, Lines& lines, Parsed& p) {
    const auto dimIndex = f.size() >= 4 ? dimIndexOf(f[1]) : std::nullopt;
    const auto level = f.size() >= 4 ? number(f[2], 1, 3) : std::nullopt;
    const auto seed = f.size() >= 4 ? seedOf(f[3]) : std::nullopt;
    if (!dimIndex || !level || !seed)
        return Fault{"expected \"puzzle <size> <level> <seed> <given tiles>...\", level 1, 2 or 3"};
    // The generator, when not the first: "g2".
    std::size_t tiles = 4;
    u8 generator = puzzleGeneratorFirst;
    // No tile can be mistaken for a generator: even the shortest, such as "H1,1", has four
    // characters, and this field must have two.
    if (f.size() > 4 && f[4].size() == 2 && f[4][0] == 'g') {
        // "g1" is refused too, as the first generator is told by leaving the field out. Comparing
        // one character works for generators up to 9; a tenth would need another form here.
        if (f[4][1] < '2' || f[4][1] > '0' + puzzleGeneratorCurrent)
            return Fault{"the puzzle's generator " + quoted(f[4]) + " is not one this game knows"};
        generator = static_cast<u8>(f[4][1] - '0');
        tiles = 5;
    }
    p.puzzle = PuzzleName{dimTable[*dimIndex], static_cast<u8>(*level), *seed, generator};
    for (std::size_t i = tiles; i < f.size(); ++i) {
        const std::string_view t = f[i];
        const auto cell = t.size() < 2 ? std::nullopt : cellOf(t.substr(1));
        if (!cell || (t[0] != kindH && t[0] != kindV))
            return Fault{"the given tile " + quoted(t) + " is not H<column>,<row> or V<column>,<row>"};
        // The limit on fields does not cover this: it leaves room for a generator, so a line
        // without one could carry a tile more than maxTiles.
        if (p.givenTiles.size() == maxTiles) return Fault{"more given tiles than a board holds"};
        p.givenTiles.push_back(Tile{t[0], cell->first, cell->second});
    }
    p.puzzleLine = lines.number();
    return std::nullopt;
}

// "free", or a puzzle's name as a player passes it on: "10-2-48213" (the
// first generator's) or "10-2-48213/2" (another generator's).
std::optional<std::optional<PuzzleName>> puzzleSideOf(std::string_view field) {
    // Two layers of optional: an empty outer one means the field is malformed, an empty inner one
    // means the free game.
    if (field == "free") return std::optional<PuzzleName>{};
    const std::size_t a = field.find('-');
    const std::size_t b = a == std::string_view::npos ? a : field.find('-', a + 1);
    if (b == std::string_view::npos) return std::nullopt;
    const std::size_t slash = field.find('/', b + 1);
    const auto dimIndex = dimIndexOf(field.substr(0, a));
    const auto level = number(field.substr(a + 1, b - a - 1), 1, 3);
    // The seed runs from behind the second dash to the slash or the end. In "10-2-48213/2" the
    // second dash is at 4 and the slash at 10, so 10 - 4 - 1 = 5 characters are taken, "48213".
    const auto seed = seedOf(field.substr(b + 1, slash == std::string_view::npos ? slash : slash - b - 1));
    const auto generator = slash == std::string_view::npos
                               ? std::optional<int>(puzzleGeneratorFirst)
                               : number(field.substr(slash + 1), puzzleGeneratorFirst + 1, puzzleGeneratorCurrent);
    if (!dimIndex || !level || !seed || !generator) return std::nullopt;
    return std::optional(PuzzleName{dimTable[*dimIndex], static_cast<u8>(*level), *seed, static_cast<u8>(*generator)});
}

Problem readGames(const Fields& f, Lines& lines, Parsed& p) {
    const auto count = f.size() == 2 ? number(f[1], 1, static_cast<int>(MoveHistory::maxSteps)) : std::nullopt;
    if (!count) return Fault{"expected \"games <steps that switch games>\", at least 1"};
    std::string_view line;
    for (int i = 0; i < *count; ++i) {
        if (!lines.next(line))
            return Fault{"the games end after " + std::to_string(i) + " of their " + std::to_string(*count) + " lines"};
        const SplitLine split = splitFields(line, gameFieldsMax);
        if (split.problem) return Fault{split.problem, lines.number()};
        const Fields* g = &split.fields;
        const auto step = g->size() >= 4 && (*g)[0] == "game"
                              ? number((*g)[1], 1, static_cast<int>(MoveHistory::maxSteps))
                              : std::nullopt;
        const auto before = step ? puzzleSideOf((*g)[2]) : std::nullopt;
        const auto after = step ? puzzleSideOf((*g)[3]) : std::nullopt;
        if (!before || !after)
            return Fault{
                "expected \"game <step> <puzzle before> <puzzle after> <given tiles>...\", each puzzle "
                "\"free\" or <size>-<level>-<seed>",
                lines.number()};
        // The text counts steps from 1, the history from 0. Whether the history has such a step
        // cannot be asked here, as its section may come later; checkGames() finds out.
        Parsed::GameLine game{static_cast<std::size_t>(*step - 1), *before, *after, {}, lines.number()};
        // Strictly rising, so the same step twice is refused as well. checkGames() relies on it to
        // go through the lines and the history side by side in one pass.
        if (!p.games.empty() && game.step <= p.games.back().step)
            return Fault{"the games' steps are not in order", lines.number()};
        for (std::size_t k = 4; k < g->size(); ++k) {
            const std::string_view t = (*g)[k];
            const auto cell = t.size() < 2 ? std::nullopt : cellOf(t.substr(2));
            if (!cell || (t[0] != '-' && t[0] != '+') || (t[1] != kindH && t[1] != kindV))
                return Fault{"the given tile " + quoted(t) + " is not -H<column>,<row>, +H..., -V... or +V...",
                             lines.number()};
            game.given.emplace_back(t[0], Tile{t[1], cell->first, cell->second});
        }
        p.games.push_back(std::move(game));
    }
    return std::nullopt;
}

struct Section {
    // The line's first field picks the section. The reader gets that line split up and takes any
    // further lines it needs from Lines itself.
    std::string_view key;
    SectionReader read;
    bool required = true;
    std::size_t fieldsMax = sectionFieldsMax;
};

// Every section of version 1, each at most once; all but the puzzle's,
// the games' and the language's are required.
constexpr Section sections[] = {
    {"board", readBoard},        {"green", readGreen},
    {"discs", readDiscs},        {"cursor", readCursor},
    {"history", readHistory},    {"puzzle", readPuzzle, false, puzzleFieldsMax},
    {"games", readGames, false}, {"language", readLanguage, false},
};
constexpr std::size_t sectionCount = std::size(sections);

std::string at(int line, const std::string& problem) { return describe(Fault{problem, line}); }

// A puzzle's given tiles lie on the board, its size is the board's, its
// green tile is down, it is the puzzle its name makes, and no step of the
// puzzle's own game moves a given tile, the green tile or the size (steps
// that switch games bound it).
std::optional<std::string> checkPuzzle(Parsed& p) {
    // No puzzle section means a free game, and state.puzzle stays empty.
    if (!p.puzzle) return std::nullopt;
    const BoardModel& board = p.state.board;
    if (p.puzzle->dim != board.dim) return at(p.puzzleLine, "the puzzle's size is not the board's");
    if (!board.greenPlaced) return at(p.puzzleLine, "a puzzle without its green tile");
    PuzzleInPlay puzzle{*p.puzzle, {}};
    for (const Tile& t : p.givenTiles) {
        bool onBoard = true;
        // Every cell of the tile must hold the very code the tile would put there, so another tile
        // lying across the same cells does not pass. inBoard() comes first, as cell() may only be
        // asked about cells of the board.
        forTileCells(
            t, [&](int x, int y, u8 code) { onBoard = onBoard && board.inBoard(x, y) && board.cell(x, y) == code; });
        if (!onBoard)
            return at(p.puzzleLine,
                      std::string("the given tile ") + t.kind + cellText(t.x, t.y) + " is not on the board");
        forTileCells(t, [&](int x, int y, u8) { puzzle.given[x - 1][y - 1] = true; });
    }
    // Comes after the loop because it needs all the given cells flagged; a tile missing from the
    // line would otherwise go unnoticed.
    if (auto problem = puzzleMismatch(board, puzzle.given, puzzle.name)) return at(p.puzzleLine, *problem);
    const GreenSpot green = greenOf(board);
    const int firstStepLine = p.historyLine + 1;
    for (std::size_t i = p.gameFirst; i < std::min(p.gameEnd, p.state.history.steps()); ++i) {
        const StepChange& s = p.state.history.step(i);
        bool movesGiven = s.dimIndexBefore != board.dimIndex || s.dimIndexAfter != board.dimIndex ||
                          !(s.greenBefore == green) || !(s.greenAfter == green);
        for (const auto& tiles : {s.liftedTiles(), s.laidTiles()})
            for (const Tile& t : tiles)
                forTileCells(t, [&](int x, int y, u8) {
                    movesGiven = movesGiven || (board.inBoard(x, y) && puzzle.given[x - 1][y - 1]);
                });
        if (movesGiven) return at(firstStepLine + static_cast<int>(i), "the step moves what the puzzle gives");
    }
    // Put into the state only now, so a puzzle that failed a check never gets there.
    p.state.puzzle = puzzle;
    return std::nullopt;
}

// Whether a step of a puzzle's game moves what the puzzle gives: the size,
// the green tile or a given tile.
bool movesGiven(const StepChange& s, const PuzzleInPlay& puzzle, u8 dimIndex, const GreenSpot& green) {
    bool moves = s.dimIndexBefore != dimIndex || s.dimIndexAfter != dimIndex || !(s.greenBefore == green) ||
                 !(s.greenAfter == green);
    for (const auto& tiles : {s.liftedTiles(), s.laidTiles()})
        for (const Tile& t : tiles)
            forTileCells(t, [&](int x, int y, u8) {
                // A step's tiles have only their first cell checked when read, and a tile that
                // starts in column 13 can reach past it. The range test keeps the lookup inside
                // the flags.
                moves = moves || (x >= 1 && y >= 1 && x <= maxDim && y <= maxDim && puzzle.given[x - 1][y - 1]);
            });
    return moves;
}

// Why the given tiles a games line names for one side of its step, with
// that side's green tile, are not exactly the ones its puzzle gives: undo
// and redo put that puzzle in play with them as its fixed cells. A puzzle
// found right is kept in `made`, so that each puzzle is made once.
std::optional<std::string> givenMismatch(const std::optional<PuzzleInPlay>& puzzle, u8 dimIndex, const GreenSpot& green,
                                         const std::vector<Tile>& given, std::vector<PuzzleInPlay>& made) {
    // A free side has nothing to compare, and a puzzle already in made has passed. Consecutive
    // switches share the puzzle between them, so this saves making it twice.
    if (!puzzle || std::find(made.begin(), made.end(), *puzzle) != made.end()) return std::nullopt;
    // The side is rebuilt from nothing but its green tile and the given tiles named, which is how
    // a puzzle looks before the player lays anything.
    BoardModel board = emptyBoardOfSize(dimTable[dimIndex]);
    if (!board.inBoard(green.x, green.y)) return "a puzzle that is not the board of its side of the step";
    board.setGreen(green.x, green.y);
    for (const Tile& t : given) {
        bool free = true;
        // As each tile is laid before the next is tested, this also refuses given tiles that
        // overlap one another or the green tile.
        forTileCells(t, [&](int x, int y, u8) { free = free && board.inBoard(x, y) && board.cell(x, y) == cellEmpty; });
        if (!free)
            return std::string("the given tile ") + t.kind + cellText(t.x, t.y) +
                   " is not on the board of its side of the step";
        board.layTile(t.kind, t.x, t.y);
    }
    if (auto problem = puzzleMismatch(board, puzzle->given, puzzle->name)) return problem;
    made.push_back(*puzzle);
    return std::nullopt;
}

// The games section against the history: each of its steps gets its
// puzzles, whose given tiles are among the tiles it lifts and lays; the
// games follow on (the puzzle after one switch is the one before the
// next, and the one in play where the game is at); and no step of an
// earlier or later puzzle's game moves what that puzzle gives. Sets the
// steps of the game in play for checkPuzzle().
std::optional<std::string> checkGames(Parsed& p) {
    if (p.games.empty()) return std::nullopt;
    const MoveHistory& read = p.state.history;
    // The steps are copied into a new history, since those that switch games have to be completed
    // on the way. The one read stays untouched until the end.
    MoveHistory history;
    std::vector<StepChange> switches;
    std::size_t next = 0;
    for (std::size_t i = 0; i < read.steps(); ++i) {
        StepChange s = read.step(i);
        // next points to the first games line not used yet. The lines rise by step, so one
        // comparison for each step is enough.
        if (next < p.games.size() && p.games[next].step == i) {
            const Parsed::GameLine& g = p.games[next++];
            s.switchesGame = true;
            const std::pair<const std::optional<PuzzleName>*, std::optional<PuzzleInPlay>*> sides[] = {
                {&g.before, &s.puzzleBefore}, {&g.after, &s.puzzleAfter}};
            for (int k = 0; k < 2; ++k) {
                const auto& name = *sides[k].first;
                if (!name) continue;
                const u8 dimIndex = k == 0 ? s.dimIndexBefore : s.dimIndexAfter;
                const GreenSpot green = k == 0 ? s.greenBefore : s.greenAfter;
                // A puzzle must have the size its side of the step has, with the green tile down
                // on that side; otherwise the name belongs to another board.
                if (name->dim != dimTable[dimIndex] || !green.placed)
                    return at(g.line, "a puzzle that is not the board of its side of the step");
                *sides[k].second = PuzzleInPlay{*name, {}};
            }
            for (const auto& [sign, t] : g.given) {
                const auto tiles = sign == '-' ? s.liftedTiles() : s.laidTiles();
                std::optional<PuzzleInPlay>& puzzle = sign == '-' ? s.puzzleBefore : s.puzzleAfter;
                // The tile must be one this step moves under the same sign, on a side that has a
                // puzzle. This also keeps puzzle from being used below when it is empty.
                if (!puzzle || std::find(tiles.begin(), tiles.end(), t) == tiles.end())
                    return at(g.line, std::string("the given tile ") + sign + t.kind + cellText(t.x, t.y) +
                                          " is not a tile of a puzzle's side of the step");
                forTileCells(t, [&](int x, int y, u8) { puzzle->given[x - 1][y - 1] = true; });
            }
            switches.push_back(s);
        }
        history.append(s);
    }
    // A line left over names a step beyond the end of the history. Past this point there is one
    // switch for each games line, in the same order, so sw and k below index both lists.
    if (next < p.games.size()) return at(p.games[next].line, "the step is not in the history");

    // The games between the switches, each with its puzzle.
    std::size_t sw = 0;
    const std::size_t steps = history.steps();
    // Each round takes one game, the steps [from, to) between two switches. With 5 steps and a
    // switch at step 2 these are 0 to 2 and 3 to 5. from may equal steps: a switch at the last
    // step is followed by a game without any steps, which needs its checks too.
    for (std::size_t from = 0; from <= steps;) {
        std::size_t to = from;
        while (to < steps && !history.step(to).switchesGame) ++to;
        const StepChange* left = sw > 0 ? &switches[sw - 1] : nullptr;
        const StepChange* right = to < steps ? &switches[sw] : nullptr;
        if (left && right && left->puzzleAfter != right->puzzleBefore)
            return at(p.games[sw].line, "the game before this step is not the one the step before left");
        // Both ends count, as stepsDone is a position between steps. In that example 2 done is the
        // end of the first game, and 3 done, with the switch made, the start of the second, so
        // exactly one game is in play.
        const bool inPlay = from <= p.stepsDone && p.stepsDone <= to;
        // right is used only when there is no switch to the left, which is the first game; there
        // is at least one switch, so it is set then.
        const std::optional<PuzzleInPlay>& puzzle = left ? left->puzzleAfter : right->puzzleBefore;
        if (inPlay) {
            p.gameFirst = from;
            p.gameEnd = to;
            const bool same = puzzle.has_value() == p.puzzle.has_value() && (!puzzle || puzzle->name == *p.puzzle);
            // Blames the switch that led into the game in play, or the first switch when that game
            // lies before it.
            if (!same) return at(p.games[left ? sw - 1 : sw].line, "the puzzle is not the one in play");
        } else if (puzzle) {
            // Games other than the one in play are checked here, against the size and green tile
            // at the switch next to them. checkPuzzle() does the same for the one in play, using
            // the board.
            const u8 dimIndex = left ? left->dimIndexAfter : right->dimIndexBefore;
            const GreenSpot green = left ? left->greenAfter : right->greenBefore;
            for (std::size_t i = from; i < to; ++i)
                if (movesGiven(history.step(i), *puzzle, dimIndex, green))
                    return at(p.historyLine + 1 + static_cast<int>(i), "the step moves what the puzzle gives");
        }
        if (to == steps) break;
        from = to + 1;
        ++sw;
    }

    // Last, as it makes each puzzle: every side's given tiles are its puzzle's.
    std::vector<PuzzleInPlay> made;
    for (std::size_t k = 0; k < switches.size(); ++k) {
        const StepChange& s = switches[k];
        for (const char sign : {'-', '+'}) {
            std::vector<Tile> given;
            for (const auto& [tileSign, t] : p.games[k].given)
                if (tileSign == sign) given.push_back(t);
            const bool before = sign == '-';
            if (auto problem =
                    givenMismatch(before ? s.puzzleBefore : s.puzzleAfter, before ? s.dimIndexBefore : s.dimIndexAfter,
                                  before ? s.greenBefore : s.greenAfter, given, made))
                return at(p.games[k].line, *problem);
        }
    }
    // Replaces the history only here, after the last use of read, which refers to the same member.
    // The later checks then see the completed steps.
    p.state.history = std::move(history);
    return std::nullopt;
}

// The checks between sections, once all are read: the green line against
// the board, the cursor on the board, and every step of the history
// fitting the board it starts from, back to the first and on to the last.
std::optional<std::string> checkGame(Parsed& p) {
    BoardModel& board = p.state.board;
    // The cells are compared only when the green tile is down. For a lifted one the rows hold no
    // place to compare with.
    if (greenOf(board).placed != p.green.placed ||
        (p.green.placed && (board.greenX != p.green.x || board.greenY != p.green.y))) {
        if (!board.greenPlaced) return at(p.greenLine, "the green tile is not on the board");
        return at(p.greenLine, "the board has its green tile at " + cellText(board.greenX, board.greenY));
    }
    // Changes something only when the green tile is off; when it is on, the test above has shown
    // the cells to be equal.
    board.greenX = p.green.x;
    board.greenY = p.green.y;
    if (!board.inBoard(p.state.cursor.x, p.state.cursor.y)) return at(p.cursorLine, "the cursor lies off the board");

    // checkGames() must come first: it sets the range of steps that checkPuzzle() goes through.
    if (auto problem = checkGames(p)) return problem;
    if (auto problem = checkPuzzle(p)) return problem;

    MoveHistory& history = p.state.history;
    history.settle(p.stepsDone, board);
    const int firstStepLine = p.historyLine + 1;
    // Undo and redo are played on a copy, so the board handed out stays at the step the game is
    // at.
    BoardModel walk = board;
    // Runs from the last step done down to 0: with 3 done it visits 2, 1 and 0. The decrement
    // inside the test keeps the unsigned index from wrapping within the loop.
    for (std::size_t i = p.stepsDone; i-- > 0;)
        if (!history.step(i).undo(walk))
            return at(firstStepLine + static_cast<int>(i), "the step does not end at the board after it");
    // The undoing left the copy at the first board, so the way forward starts from the present one
    // again.
    walk = board;
    for (std::size_t i = p.stepsDone; i < history.steps(); ++i)
        if (!history.step(i).redo(walk))
            return at(firstStepLine + static_cast<int>(i), "the step does not start at the board before it");
    return std::nullopt;
}

ReadGameState refused(std::string reason) { return {std::nullopt, std::move(reason)}; }

}  // namespace

ReadGameState readGameState(std::string_view text) {
    // A byte-order mark, as some editors write, is no part of the text.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (text.empty()) return refused("the text is empty");
    // The first line first: a text of another kind is named as such.
    const std::string_view firstLine = text.substr(0, text.find_first_of(lineEnds));
    const std::string format(gameStateFormat);
    const std::string wanted = format + " " + std::to_string(gameStateVersion);
    if (firstLine != wanted) {
        if (firstLine.starts_with(format + " "))
            return refused(at(1, "version " + quoted(firstLine.substr(format.size() + 1)) +
                                     " of the saved game is not known; this Vullo reads version " +
                                     std::to_string(gameStateVersion)));
        return refused(at(1, "not a saved Vullo game: the first line is not \"" + wanted + "\""));
    }
    if (lineEnds.find(text.back()) == std::string_view::npos) {
        Lines all(text.substr(0, text.find_last_of(lineEnds) + 1));
        for (std::string_view line; all.next(line);) {}
        const int lines = all.number();
        return refused(at(static_cast<int>(lines) + 1, "the text ends in the middle of the line"));
    }
    Lines lines(text);
    std::string_view line;
    // Steps over the first line, which has been compared already, but still counts it, so the
    // numbers match the file.
    lines.next(line);

    Parsed p;
    std::array<bool, sectionCount> seen{};
    while (true) {
        // The missing line is named, one past the last one read.
        if (!lines.next(line)) return refused(at(lines.number() + 1, "the text ends before its \"end\" line"));
        if (line == "end") break;
        // The key first: a line of another kind is not split at all.
        const std::string_view key = keyOf(line);
        // An empty key comes from a blank line or a leading space. Neither is allowed between
        // sections.
        if (key.empty()) return refused(at(lines.number(), "fields are one space apart, with none empty"));
        const auto section =
            std::find_if(std::begin(sections), std::end(sections), [&](const Section& s) { return s.key == key; });
        if (section == std::end(sections)) return refused(at(lines.number(), "unknown section " + quoted(key)));
        const SplitLine split = splitFields(line, section->fieldsMax);
        if (split.problem) return refused(at(lines.number(), split.problem));
        const Fields* fields = &split.fields;
        const std::size_t k = static_cast<std::size_t>(section - std::begin(sections));
        // Tested before the reader runs, because a second run would add to what is there:
        // readHistory() and readGames() append to what the first run left.
        if (seen[k]) return refused(at(lines.number(), "a second \"" + std::string(section->key) + "\" section"));
        seen[k] = true;
        // Kept because the reader may take more lines, after which lines.number() no longer points
        // to the section's first.
        const int sectionLine = lines.number();
        if (Problem fault = section->read(*fields, lines, p)) {
            if (fault->line == 0) fault->line = sectionLine;
            return refused(describe(*fault));
        }
    }
    // Even a blank line after "end" is refused, as next() gives it as a line like others.
    if (lines.next(line)) return refused(at(lines.number(), "text after the \"end\" line"));
    for (std::size_t k = 0; k < sectionCount; ++k)
        if (!seen[k] && sections[k].required) return refused("no \"" + std::string(sections[k].key) + "\" section");
    BoardModel& board = p.state.board;
    board.resetTileCount();
    // The number of tiles comes from the cells, as the text does not carry it. It has to be right
    // before checkGame() starts undoing and redoing steps on a copy of this board.
    board.tilesPlaced = static_cast<u8>(board.tilesOnBoard());
    if (auto problem = checkGame(p)) return refused(*problem);
    return {std::move(p.state), {}};
}

}  // namespace vullo
