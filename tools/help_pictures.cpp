// vullo-help-pictures FOLDER: writes the pictures of the help pages into
// FOLDER: boards of a game played by the commands listed here, drawn by
// boardSvg(), and, where the program is built with Qt, the reasoning
// rules' pictures (rule_scenes.h), drawn by the window's board picture as
// PNGs. The pictures are kept in data/help/; a test makes them again and
// compares, so a change of the look or the rules that would change a
// picture is seen there. After such a change:
//   build/tools/vullo-help-pictures data/help
#include <fstream>
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "board_svg.h"
#include "core/game/game.h"
#include "rule_scenes.h"
#ifdef VULLO_HELP_PNG
#include "hint_picture.h"
#endif

namespace {

using vullo::Action;
using vullo::Command;

struct Picture {
    const char* file;
    // Applied to a new game: 10 x 10, the green tile on column 5, row 5.
    std::vector<Command> commands;
    // The diagonal stripes of three colours that show why a board has no
    // covering, under tiles drawn as frames.
    bool stripes = false;
};

Command press(int x, int y) { return Command::at(Action::press, x, y); }
Command moveTo(int x, int y) { return Command::at(Action::move, x, y); }
const Command release = Command::of(Action::release);
const Command leave = Command::of(Action::leaveBoard);
const Command hint = Command::of(Action::hint);

// 10 x 10 down to 5 x 5, where only the middle cell takes the green tile.
std::vector<Command> fiveByFiveGreenInTheMiddle() {
    return {Command::size(-1), Command::size(-1), Command::size(-1), press(3, 3), release, leave};
}

std::vector<Picture> pictures() {
    std::vector<Command> covered = fiveByFiveGreenInTheMiddle();
    covered.insert(covered.end(), 8, hint);

    std::vector<Command> marks = fiveByFiveGreenInTheMiddle();
    marks.insert(marks.end(), {press(1, 1), moveTo(3, 1), release, moveTo(5, 5)});

    return {
        {"board-covered.svg", covered},
        {"board-marks.svg", marks},
        {"board-start-discs.svg", {Command::of(Action::toggleDiscs), leave}},
        {"board-start-stripes.svg",
         {press(2, 1), moveTo(4, 1), release, press(8, 2), moveTo(8, 4), release, leave},
         true},
    };
}

// Three light colours that keep the board's marks readable.
std::optional<vullo::frontend::Rgb> stripe(int x, int y) {
    static constexpr vullo::frontend::Rgb colours[] = {{255, 255, 255}, {168, 200, 255}, {255, 176, 176}};
    return colours[(x + y) % 3];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vullo-help-pictures FOLDER\n";
        return 2;
    }
    for (const Picture& picture : pictures()) {
        vullo::Game game;
        for (const Command& c : picture.commands) game.apply(c);
        vullo::BoardSvgOptions options;
        if (picture.stripes) {
            options.cellTint = stripe;
            options.hollowTiles = true;
        }
        const std::string path = std::string(argv[1]) + "/" + picture.file;
        std::ofstream out(path, std::ios::binary);
        out << vullo::boardSvg(game.view(), options);
        if (!out.flush()) {
            std::cerr << "vullo-help-pictures: cannot write " << path << "\n";
            return 1;
        }
    }
    // Each rule's board is checked even where no PNG is drawn.
    for (const vullo::RuleScene& scene : vullo::ruleScenes()) {
        const auto views = vullo::sceneViews(scene);
        if (const auto* fault = std::get_if<std::string>(&views)) {
            std::cerr << "vullo-help-pictures: " << *fault << "\n";
            return 1;
        }
#ifdef VULLO_HELP_PNG
        const std::string path = std::string(argv[1]) + "/" + scene.file;
        if (!vullo::writeHintPicture(std::get<vullo::HintViews>(views), path)) {
            std::cerr << "vullo-help-pictures: cannot write " << path << "\n";
            return 1;
        }
#endif
    }
    return 0;
}
