// The time a puzzle has run: it runs while the game says so (its window or
// page is shown, the puzzle is in play and not yet finished) and stands
// still otherwise. The clock is read only when the timer starts, stops or
// is read, never on its own.
#pragma once

#include <cstdint>
#include <optional>

namespace vullo {

// What a puzzle has cost the player so far, as a saved game keeps it: the
// milliseconds it has run (its time when solved), the hints asked in it,
// whether the player finished it, and whether its solution was shown, which
// keeps it from ever counting as solved.
struct PuzzleProgress {
    std::int64_t ms = 0;
    int hints = 0;
    bool solved = false;
    bool shown = false;
    friend bool operator==(const PuzzleProgress&, const PuzzleProgress&) = default;
};

class PuzzleTimer {
public:
    // Back to nothing, standing still.
    void restart(double ms = 0) {
        elapsed_ = ms;
        since_.reset();
    }
    // Runs or stands still from now on; now() gives milliseconds.
    template <class Now>
    void run(bool on, Now&& now) {
        if (on && !since_) {
            since_ = now();
        } else if (!on && since_) {
            elapsed_ += now() - *since_;
            since_.reset();
        }
    }
    bool running() const { return since_.has_value(); }
    template <class Now>
    double elapsedMs(Now&& now) const {
        return elapsed_ + (since_ ? now() - *since_ : 0.0);
    }

private:
    double elapsed_ = 0;
    std::optional<double> since_;
};

}  // namespace vullo
