// Calibrates the stopwatch once, as the program does at start-up, and
// prints the measured counter rate in MHz. scripts/calibration-load.sh runs
// many at once to see how far a busy machine moves the rate.
#include <cstdio>

#include "timing/timer_unit.h"

int main() {
    std::printf("%u\n", static_cast<unsigned>(timer_unit::calibrateClock()));
    return 0;
}
