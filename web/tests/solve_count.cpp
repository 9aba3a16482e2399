// The tile count and result of the program's search, built as the page's
// module is (the same compiler, flags and sources) and run under node by
// the browser tests, which compare it with vullo-solve's. It is no part
// of the site.
//   node vullo_solve_count.js DIM [X Y]   prints "result=R tiles=T"
#include <cstdio>
#include <cstdlib>

#include "core/board/board.h"
#include "core/search/search_host.h"
#include "core/search/solver.h"

int main(int argc, char** argv) {
    using namespace vullo;
    if (argc != 2 && argc != 4) {
        std::fputs("usage: vullo_solve_count.js DIM [X Y]\n", stderr);
        return 2;
    }
    const int dim = std::atoi(argv[1]);
    if (!isBoardSize(dim)) {
        std::fputs("no such board\n", stderr);
        return 2;
    }
    BoardModel board = emptyBoardOfSize(static_cast<u8>(dim));
    if (argc == 4) board.setGreen(std::atoi(argv[2]), std::atoi(argv[3]));
    SilentHost host;
    const SearchOutcome outcome = search(board, host);
    std::printf("result=%d tiles=%llu\n", int{outcome.result}, static_cast<unsigned long long>(outcome.tilesLaid));
    return 0;
}
