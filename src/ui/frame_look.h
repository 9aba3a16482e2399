// The frames the window draws on its own surface, outside a control's
// bounds: the size selector's, flat, raised or sunken, two pixels wide, and
// the focus frame around the control that has the keyboard focus.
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

// The focus frame: blue as the board's keyboard cursor, two pixels wide,
// outside the size selector's frame (a gap of two pixels from the bounds).
inline constexpr QRgb focusFrameColour = qRgb(0, 0, 255);
inline constexpr int focusFrameGap = 2;
void drawFocusFrame(QPainter& p, const QRect& bounds);
// The area the focus frame covers around `bounds`.
QRect focusFrameArea(const QRect& bounds);

}  // namespace vullo::ui
