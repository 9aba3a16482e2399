#include "ui/frame_look.h"

#include <QPainter>

namespace vullo::ui {

FrameColours frameColours(FrameLook look) {
    const QColor grey(128, 128, 128);
    const QColor light(240, 240, 240);
    const QColor black(0, 0, 0);
    switch (look) {
        case FrameLook::raised: return {light, black};
        case FrameLook::sunken: return {black, light};
        case FrameLook::flat: break;
    }
    return {grey, grey};
}

QRect frameArea(const QRect& bounds, int f) { return bounds.adjusted(-f, -f, f, f); }

void drawFrame(QPainter& p, const QRect& bounds, const QColor& c1, const QColor& c2, int f) {
    const int x0 = bounds.left() - f;
    const int y0 = bounds.top() - f;
    const int x1 = bounds.left() + bounds.width() + f - 1;
    const int y1 = bounds.top() + bounds.height() + f - 1;
    // Ring k runs from the top-right corner left along the top, down the
    // left side (c1), then along the bottom and up the right side (c2);
    // each stroke leaves out its end pixel, which the next stroke starts on.
    for (int k = 0; k < f; ++k) {
        const int l = x0 + k, t = y0 + k, r = x1 - k, b = y1 - k;
        p.fillRect(QRect(QPoint(l + 1, t), QPoint(r, t)), c1);
        p.fillRect(QRect(QPoint(l, t), QPoint(l, b - 1)), c1);
        p.fillRect(QRect(QPoint(l, b), QPoint(r - 1, b)), c2);
        p.fillRect(QRect(QPoint(r, t + 1), QPoint(r, b)), c2);
    }
}

void drawFocusFrame(QPainter& p, const QRect& bounds) {
    const QColor c(focusFrameColour);
    drawFrame(p, frameArea(bounds, focusFrameGap), c, c, frameWidth);
}

QRect focusFrameArea(const QRect& bounds) { return frameArea(bounds, focusFrameGap + frameWidth); }

}  // namespace vullo::ui
