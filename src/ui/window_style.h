// The window's colours against the desktop's theme. The window's texts,
// grid, frames and logo have fixed colours chosen for a light button face;
// under a dark theme the window keeps a light face of its own instead of
// taking the system's.
#pragma once

#include <QColor>
#include <QPalette>

namespace vullo::ui {

// The face the fixed colours were chosen for.
inline constexpr QRgb lightFace = qRgb(240, 240, 240);

// A face with lightness below one half.
bool isDarkFace(const QColor& face);

// The window's colour: the system's button face when it is light, else the
// light face.
QColor windowFace(const QPalette& system);

// The palette of the window and, by inheritance, its controls: with a light
// system face the system's palette with the window colour set to the button
// face; with a dark one a whole light palette built around the light face,
// so that texts, check box and status line match it.
QPalette windowPalette(const QPalette& system);

}  // namespace vullo::ui
