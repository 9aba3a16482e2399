// Cycle-counter stopwatch: the processor's time-stamp counter, calibrated
// once at start-up against the millisecond tick count, converts cycle
// differences into microseconds.
#pragma once

#include <cstdint>
#include <functional>

namespace timer_unit {

// Counter increments per microsecond; 2400 until calibrateClock() runs.
extern std::uint16_t cpuMHz;

// The cycle counter: the time-stamp counter on x86, a steady clock in
// nanoseconds elsewhere.
std::uint64_t readCycles();
// Milliseconds from an arbitrary origin, wrapping at 32 bits.
std::uint32_t tickCount();

using CycleSource = std::function<std::uint64_t()>;
using TickSource = std::function<std::uint32_t()>;

// Measures the counter's rate against the tick source over at least 500
// ticks, from one tick boundary to another; stores and returns it in
// cpuMHz. Each end is a counter reading taken between two tick readings one
// step apart, so a pre-emption anywhere cannot skew the rate: it only moves
// the measurement to a later boundary. The tick source steps by one.
std::uint16_t calibrateClock(const CycleSource& cycles, const TickSource& ticks);
std::uint16_t calibrateClock();

// cycles / cpuMHz, rounded to the nearest integer with halves to even.
// A rate of 0 (never a real calibration) is read as 1.
std::int64_t cyclesToMicroseconds(std::int64_t cycles);

// Calibrates on the first call only; later calls return at once.
void initialise();

}  // namespace timer_unit
