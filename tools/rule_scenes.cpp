#include "rule_scenes.h"

#include <algorithm>
#include <utility>

#include "core/board/board_text.h"
#include "core/game/hint_tutor.h"

namespace vullo {

const std::vector<RuleScene>& ruleScenes() {
    // A: (3, 1), between a tile and the green tile, has one way left:
    // across from (1, 1); every other empty cell has two or more.
    // B: a tile across from (4, 3) takes the last way of (6, 4), below its
    // right end.
    // C: no cell is forced and no tile closes anything off at once; but
    // after a tile across from (3, 5), A lays a tile down from (2, 5), and
    // (3, 7) has no way left.
    // D: A, B and C find nothing on this board (found by a random search);
    // after a tile down from (2, 6), they lay 26 tiles and leave (8, 4)
    // without a way.
    static const std::vector<RuleScene> scenes = {
        {"rule-a.png", Rule::oneWay, "...^.\n...|.\n..Gv.\n.....\n.....\n"},
        {"rule-b.png", Rule::region, "....<->\n.......\n.......\n..<->..\n.......\n...<->.\nG......\n"},
        {"rule-c.png", Rule::lookAhead, ".......\n.......\n.......\n.<->...\n.......\n.......\n...G...\n"},
        {"rule-d.png", Rule::twoAhead,
         "..........\n..........\n..........\n..........\n..........\n..........\n...G......\n^.........\n"
         "|.........\nv.........\n"},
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

HintViews hintViews(const BoardModel& board, const CellFlags& given) {
    // As Game::hint shows it, through the game's own tutor: the first H
    // names the deduction, further ones follow a look-ahead's chain, and
    // the last lays the tile or crosses out the tile ruled out.
    HintTutor tutor;
    BoardModel givenOnly = board;
    for (int y = 1; y <= board.dim; ++y)
        for (int x = 1; x <= board.dim; ++x)
            if (!given[x - 1][y - 1] && (board.cell(x, y) == cellHLeft || board.cell(x, y) == cellVTop))
                givenOnly.liftTile(board.cell(x, y) == cellHLeft ? kindH : kindV, x, y);
    tutor.findCovering(givenOnly);
    BoardModel now = board;
    const auto viewNow = [&] {
        BoardView view = viewOf(now, given);
        tutor.draw(now, view);
        return view;
    };
    HintViews views;
    HintTutor::Step step = tutor.next(now, given);
    views.named = viewNow();
    for (step = tutor.next(now, given); step.inChain; step = tutor.next(now, given)) views.chain.push_back(viewNow());
    if (step.kind == HintTutor::Step::Kind::lay) now.layTile(step.tile.kind, step.tile.x, step.tile.y);
    views.applied = viewNow();
    return views;
}

std::variant<HintViews, std::string> sceneViews(const RuleScene& scene) {
    const ParsedBoard parsed = boardFromText(scene.board);
    if (!parsed.board) return std::string(scene.file) + ": not a board: " + describe(parsed.error);
    const BoardModel& board = *parsed.board;
    // The rules a hint reasons with, A to D.
    Reasoning rules(board);
    const auto d = rules.next(Rule::twoAhead);
    if (!d || d->rule != scene.rule)
        return std::string(scene.file) + ": the first deduction is not one of rule " + ruleLetter(scene.rule);
    CellFlags given{};
    for (int y = 1; y <= board.dim; ++y)
        for (int x = 1; x <= board.dim; ++x) {
            const u8 code = board.cell(x, y);
            given[x - 1][y - 1] = code != cellEmpty && code != cellGreen;
        }
    return hintViews(board, given);
}

}  // namespace vullo
