#include "rule_scenes.h"

#include "core/board/board_text.h"

namespace vullo {

const std::vector<RuleScene>& ruleScenes() {
    // A: (3, 1), between a tile and the green tile, has one way left:
    // across from (1, 1); every other empty cell has two or more.
    // B: a tile across from (4, 3) takes the last way of (6, 4), below its
    // right end.
    // C: no cell is forced and no tile closes anything off at once; but
    // after a tile across from (3, 5), A lays a tile down from (2, 5), and
    // (3, 7) has no way left.
    static const std::vector<RuleScene> scenes = {
        {"rule-a.png", Rule::oneWay, "...^.\n...|.\n..Gv.\n.....\n.....\n"},
        {"rule-b.png", Rule::region, "....<->\n.......\n.......\n..<->..\n.......\n...<->.\nG......\n"},
        {"rule-c.png", Rule::lookAhead, ".......\n.......\n.......\n.<->...\n.......\n.......\n...G...\n"},
    };
    return scenes;
}

namespace {

const char* ruleLetter(Rule rule) {
    switch (rule) {
        case Rule::oneWay: return "A";
        case Rule::region: return "B";
        case Rule::lookAhead: return "C";
        case Rule::twoAhead: return "D";
    }
    return "?";
}

// The board as the game's view shows it in a puzzle with these given cells.
BoardView viewOf(const BoardModel& board, const CellFlags& given) {
    BoardView view;
    view.dim = board.dim;
    for (int y = 1; y <= board.dim; ++y)
        for (int x = 1; x <= board.dim; ++x)
            view.at(x, y) = static_cast<u8>((board.cell(x, y) & lookContent) | (given[x - 1][y - 1] ? lookFixed : 0));
    return view;
}

}  // namespace

HintViews hintViews(const BoardModel& board, const CellFlags& given, const Deduction& d) {
    // As Game::hint shows it: the first H marks the cells of the deduction
    // (a tile it rules out with them); the second lays the tile, or crosses
    // out the tile ruled out, and the marks go.
    HintViews views{viewOf(board, given), viewOf(board, given)};
    if (!d.lays) forTileCells(d.tile, [&](int x, int y, u8) { views.named.hintAt(x, y) |= hintMarked; });
    for (const Cell& c : d.cells) views.named.hintAt(c.x, c.y) |= hintMarked;
    if (d.lays) {
        BoardModel laid = board;
        laid.layTile(d.tile.kind, d.tile.x, d.tile.y);
        views.applied = viewOf(laid, given);
    } else {
        forTileCells(d.tile, [&](int x, int y, u8) { views.applied.hintAt(x, y) |= hintCrossed; });
    }
    return views;
}

std::variant<HintViews, std::string> sceneViews(const RuleScene& scene) {
    const ParsedBoard parsed = boardFromText(scene.board);
    if (!parsed.board) return std::string(scene.file) + ": not a board: " + describe(parsed.error);
    const BoardModel& board = *parsed.board;
    Reasoning rules(board);
    const auto d = rules.next(Rule::lookAhead);
    if (!d || d->rule != scene.rule)
        return std::string(scene.file) + ": the first deduction is not one of rule " + ruleLetter(scene.rule);
    CellFlags given{};
    for (int y = 1; y <= board.dim; ++y)
        for (int x = 1; x <= board.dim; ++x) {
            const u8 code = board.cell(x, y);
            given[x - 1][y - 1] = code != cellEmpty && code != cellGreen;
        }
    return hintViews(board, given, *d);
}

}  // namespace vullo
