// The frame drawn on the window around the size selector: flat, raised or
// sunken, two pixels wide, outside the control's bounds.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace vullo::ui {

enum class FrameLook { flat, raised, sunken };

struct FrameColours {
    QColor topLeft;
    QColor bottomRight;
};

FrameColours frameColours(FrameLook look);

inline constexpr int frameWidth = 2;

// Draws a frame f pixels wide around `bounds`: top and left edges in c1,
// bottom and right edges in c2; the corners where they meet go to c1 at the
// top-left and c2 at the bottom-right.
void drawFrame(QPainter& p, const QRect& bounds, const QColor& c1, const QColor& c2, int f);

// The area drawFrame covers around `bounds`.
QRect frameArea(const QRect& bounds, int f);

}  // namespace vullo::ui
