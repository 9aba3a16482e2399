#include "timing/timer_unit.h"

#include <chrono>
#include <cmath>

#include "timing/cycle_counter.h"

namespace timer_unit {

std::uint16_t cpuMHz = 2400;

namespace {
constexpr std::uint32_t calibrationTicks = 500;
int initGuard = 0;
}  // namespace

std::uint64_t readCycles() { return detail::readCounter(); }

std::uint32_t tickCount() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::uint16_t calibrateClock(const CycleSource& cycles, const TickSource& ticks) {
    const std::uint32_t boundary = ticks();
    while (ticks() == boundary) {
    }
    const std::uint64_t c0 = cycles();
    const std::uint32_t t0 = ticks();
    std::uint64_t c1 = 0;
    std::uint32_t t1 = 0;
    do {
        c1 = cycles();
        t1 = ticks();
    } while (static_cast<std::uint32_t>(t1 - t0) < calibrationTicks);
    const double perMicrosecond =
        static_cast<double>(static_cast<std::int64_t>(c1 - c0)) / (static_cast<std::uint32_t>(t1 - t0) * 1000.0);
    // Low 16 bits of the rounded rate, as the 16-bit variable keeps it.
    cpuMHz = static_cast<std::uint16_t>(static_cast<std::int64_t>(std::nearbyint(perMicrosecond)));
    return cpuMHz;
}

std::uint16_t calibrateClock() { return calibrateClock(readCycles, tickCount); }

std::int64_t cyclesToMicroseconds(std::int64_t cycles) {
    const double rate = cpuMHz == 0 ? 1.0 : cpuMHz;
    return static_cast<std::int64_t>(std::nearbyint(static_cast<double>(cycles) / rate));
}

void initialise() {
    if (initGuard++ == 0) calibrateClock();
}

}  // namespace timer_unit
