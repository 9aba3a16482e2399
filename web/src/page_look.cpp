#include "page_look.h"

#include <sstream>

#include "core/board.h"
#include "core/board_view.h"
#include "frontend/board_look.h"

namespace vullo::web {
namespace {

using namespace frontend;

std::string css(Rgb c) {
    return "\"rgb(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")\"";
}

std::string disc(const DiscShape& d) {
    std::ostringstream out;
    out << "{\"centre\":" << d.centre << ",\"radius\":" << d.radius << ",\"outlined\":" << (d.outlined ? "true" : "false")
        << "}";
    return out.str();
}

}  // namespace

std::string pageLookJson() {
    std::ostringstream out;
    out << "{\"cellPitch\":" << cellPitch << ",\"cellInterior\":" << cellInterior  //
        << ",\"tile\":{\"inset\":" << tileInset << ",\"length\":" << tileLength << ",\"thickness\":" << tileThickness
        << ",\"frame\":" << tileFrame << "}"
        << ",\"discs\":{\"greenTile\":" << disc(greenTileDisc) << ",\"mark\":" << disc(markDisc)
        << ",\"greenCell\":" << disc(greenCellDisc) << "}"
        << ",\"cursor\":{\"frame\":" << cursorFrameWidth << ",\"line\":" << cursorLineWidth << "}"
        << ",\"colours\":{\"face\":" << css(windowFace) << ",\"grid\":" << css(gridColour)
        << ",\"greenBackground\":" << css(greenBackground) << ",\"greenDisc\":" << css(greenDisc)
        << ",\"tileBody\":" << css(tileBody) << ",\"fixedTileBody\":" << css(fixedTileBody) << ",\"markOwnCell\":" << css(markOwnCell)
        << ",\"markCovered\":" << css(markCovered) << ",\"greenCellDiscFill\":" << css(greenCellDiscFill)
        << ",\"greenCellDiscOutline\":" << css(greenCellDiscOutline) << ",\"cursorFrame\":" << css(cursorFrame)
        << ",\"cursorLine\":" << css(cursorLine) << ",\"hintMark\":" << css(hintMark)
        << ",\"hintCross\":" << css(hintCross) << "}" << ",\"hintCrossWidth\":" << hintCrossWidth
        << ",\"bits\":{\"content\":" << int{lookContent} << ",\"disc\":" << int{lookDisc}
        << ",\"markOwn\":" << int{lookMarkOwn} << ",\"markCovered\":" << int{lookMarkCovered}
        << ",\"cursor\":" << int{lookCursor} << ",\"fixed\":" << int{lookFixed} << ",\"green\":" << int{cellGreen} << ",\"tileH\":" << int{cellHLeft}
        << ",\"tileV\":" << int{cellVTop} << ",\"hintMarked\":" << int{hintMarked}
        << ",\"hintCrossed\":" << int{hintCrossed} << "}}";
    return out.str();
}

}  // namespace vullo::web
