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
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

namespace {

// The counter read at a tick boundary: `cycles` was read between two tick
// readings that differ by exactly one, so it lies within one pass of this
// loop of the moment the tick count stepped to `tick`. A pass that spans
// more than one step (the thread was pre-empted) says nothing about where
// the boundary was and is skipped. Returns the first clean boundary whose
// tick satisfies `wanted`.
struct BoundaryReading {
    std::uint64_t cycles;
    std::uint32_t tick;
};

template <typename Wanted>
BoundaryReading readAtBoundary(const CycleSource& cycles, const TickSource& ticks, Wanted wanted) {
    std::uint32_t before = ticks();
    for (;;) {
        const std::uint64_t c = cycles();
        const std::uint32_t after = ticks();
        if (static_cast<std::uint32_t>(after - before) == 1 && wanted(after)) return {c, after};
        before = after;
    }
}

}  // namespace

std::uint16_t calibrateClock(const CycleSource& cycles, const TickSource& ticks) {
    const BoundaryReading start = readAtBoundary(cycles, ticks, [](std::uint32_t) { return true; });
    const BoundaryReading end = readAtBoundary(cycles, ticks, [&](std::uint32_t tick) {
        return static_cast<std::uint32_t>(tick - start.tick) >= calibrationTicks;
    });
    const std::uint32_t elapsedTicks = end.tick - start.tick;
    const double perMicrosecond =
        static_cast<double>(static_cast<std::int64_t>(end.cycles - start.cycles)) / (elapsedTicks * 1000.0);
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
