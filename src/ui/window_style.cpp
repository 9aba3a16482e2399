/*
 * The window's face and its palette both turn on the system's button face, so they go light
 * together. A lightness of exactly one half counts as light.
 */
#include "ui/window_style.h"

namespace vullo::ui {

bool isDarkFace(const QColor& face) { return face.lightnessF() < 0.5; }

QColor windowFace(const QPalette& system) {
    const QColor face = system.color(QPalette::Button);
    return isDarkFace(face) ? QColor(lightFace) : face;
}

QPalette windowPalette(const QPalette& system) {
    if (isDarkFace(system.color(QPalette::Button))) return QPalette(QColor(lightFace));
    QPalette pal = system;
    pal.setColor(QPalette::Window, system.color(QPalette::Button));
    return pal;
}

}  // namespace vullo::ui
