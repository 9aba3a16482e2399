// Start-up without a desktop session: one plain line and exit status 1
// instead of the window system's abort.
#pragma once

namespace vullo::ui {

// While alive, holds back what Qt reports as it connects to the window
// system. When the connection fails because no display (X11 or Wayland)
// can be reached, the program writes one line to standard error and ends
// with status 1. Any other failure, and every message of a start that
// succeeds, reaches the previous message handler unchanged and in order
// when this object goes away. One at a time; around the QApplication's
// construction only.
class DesktopSessionCheck {
public:
    DesktopSessionCheck();
    ~DesktopSessionCheck();
    DesktopSessionCheck(const DesktopSessionCheck&) = delete;
    DesktopSessionCheck& operator=(const DesktopSessionCheck&) = delete;
};

// The line written when no display was found.
inline constexpr const char noDesktopSessionLine[] = "Vullo needs a desktop session (no display was found)";

}  // namespace vullo::ui
