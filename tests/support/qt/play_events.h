// One thing a user does to the window, as data: recorded by the random
// player, replayed on a fresh window, printed when a check fails.
#pragma once

#include <QKeySequence>
#include <QMouseEvent>
#include <sstream>
#include <string>
#include <vector>

namespace vullo::test {

struct PlayEvent {
    enum Kind {
        move,         // pointer over the board surface (x, y), `held` buttons down
        press,        // `button` goes down on the board surface at (x, y)
        release,      // `button` comes up, the board surface still getting it
        doubleClick,  // the second press of a double click on the board surface
        formMove,     // pointer over the window's own surface at (x, y)
        dimClick,     // press and release `button` on the size selector
        clear,
        solve,  // a search, with `during` done at its report points
        stop,
        stepBox,  // click the step-mode box
        space,
        keyPress,     // `key` with `modifiers`, typed to the control with the focus
        undoRedoAll,  // undo every step there is, then redo them all
    };
    PlayEvent(Kind k = move, int px = 0, int py = 0, Qt::MouseButton b = Qt::NoButton,
              Qt::MouseButtons h = Qt::NoButton)
        : kind(k), x(px), y(py), button(b), held(h) {}

    Kind kind = move;
    int x = 0;
    int y = 0;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons held = Qt::NoButton;
    int key = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // solve only: what the user does at each report point or step pause
    // (one group per visit), and how many step pauses to go on through
    // before pressing stop.
    std::vector<std::vector<PlayEvent>> during;
    int pauses = 0;
};

inline PlayEvent keyEvent(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    PlayEvent e{PlayEvent::keyPress};
    e.key = key;
    e.modifiers = modifiers;
    return e;
}

inline const char* buttonName(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return "left";
        case Qt::RightButton: return "right";
        case Qt::MiddleButton: return "middle";
        case Qt::BackButton: return "back";
        default: return "none";
    }
}

inline std::string describe(const PlayEvent& e) {
    std::ostringstream out;
    const auto at = [&] { out << " (" << e.x << ", " << e.y << ")"; };
    switch (e.kind) {
        case PlayEvent::move:
            out << "move";
            at();
            if (e.held != Qt::NoButton) out << " holding 0x" << std::hex << e.held.toInt() << std::dec;
            break;
        case PlayEvent::press:
            out << "press " << buttonName(e.button);
            at();
            break;
        case PlayEvent::release:
            out << "release " << buttonName(e.button);
            at();
            break;
        case PlayEvent::doubleClick:
            out << "double-click press " << buttonName(e.button);
            at();
            break;
        case PlayEvent::formMove:
            out << "move over the window";
            at();
            break;
        case PlayEvent::dimClick: out << "size selector " << buttonName(e.button); break;
        case PlayEvent::clear: out << "clear"; break;
        case PlayEvent::solve:
            out << "solve, going on through " << e.pauses << " step pauses";
            for (std::size_t i = 0; i < e.during.size(); ++i) {
                out << "\n      at report/pause " << i + 1 << ":";
                if (e.during[i].empty()) out << " nothing";
                for (const PlayEvent& d : e.during[i]) out << " [" << describe(d) << "]";
            }
            break;
        case PlayEvent::stop: out << "stop"; break;
        case PlayEvent::stepBox: out << "step-mode box"; break;
        case PlayEvent::space: out << "space bar"; break;
        case PlayEvent::keyPress:
            out << "key " << QKeySequence(QKeyCombination(e.modifiers, Qt::Key(e.key))).toString().toStdString();
            break;
        case PlayEvent::undoRedoAll: out << "undo everything, then redo it all"; break;
    }
    return out.str();
}

}  // namespace vullo::test
