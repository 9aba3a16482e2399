#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "timing/timer_unit.h"

namespace vullo::test {
namespace {

// A fake machine: a millisecond tick and a cycle counter driven by one
// microsecond clock that advances a little at every reading.
struct FakeClock {
    std::uint64_t us = 0;
    std::uint64_t cyclesPerUs = 2400;
    std::uint64_t tickReads = 0;

    std::uint64_t cycles() {
        us += 3;
        return us * cyclesPerUs;
    }
    std::uint32_t ticks() {
        ++tickReads;
        us += 7;
        return static_cast<std::uint32_t>(us / 1000);
    }
};

struct RateRestorer {
    std::uint16_t saved = timer_unit::cpuMHz;
    ~RateRestorer() { timer_unit::cpuMHz = saved; }
};

TEST(Stopwatch, CalibrationMeasuresTheCounterRate) {
    const std::vector<std::uint64_t> rates = {2400, 1000, 3, 4000};
    for (std::uint64_t rate : rates) {
        RateRestorer restore;
        FakeClock clock;
        clock.us = 123'456;  // mid-tick: the measurement must wait for a boundary
        clock.cyclesPerUs = rate;
        const std::uint16_t got =
            timer_unit::calibrateClock([&] { return clock.cycles(); }, [&] { return clock.ticks(); });
        EXPECT_EQ(got, rate);
        EXPECT_EQ(timer_unit::cpuMHz, rate);
        EXPECT_GE(clock.us - 123'456, 500'000u) << "at least 500 ms measured";
    }
}

TEST(Stopwatch, CalibrationSurvivesTheTickCounterWrapping) {
    RateRestorer restore;
    FakeClock clock;
    clock.us = (std::uint64_t{1} << 32) * 1000 - 200'000;  // 200 ms before the wrap
    const std::uint16_t got = timer_unit::calibrateClock([&] { return clock.cycles(); }, [&] { return clock.ticks(); });
    EXPECT_EQ(got, 2400);
}

// The fake machine on a busy system: at chosen readings (counted over both
// sources) the thread loses the processor for a while before it reads.
struct PreemptedClock : FakeClock {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> pauses;  // reading index, microseconds
    std::uint64_t reads = 0;

    void pauseIfDue() {
        for (auto [at, us_] : pauses)
            if (reads == at) us += us_;
        ++reads;
    }
    std::uint64_t cycles() {
        pauseIfDue();
        return FakeClock::cycles();
    }
    std::uint32_t ticks() {
        pauseIfDue();
        return FakeClock::ticks();
    }
};

std::uint16_t calibrate(PreemptedClock& clock) {
    return timer_unit::calibrateClock([&] { return clock.cycles(); }, [&] { return clock.ticks(); });
}

TEST(Stopwatch, CalibrationIsNotSkewedByPreemption) {
    RateRestorer restore;
    // How many readings an undisturbed calibration makes, to aim pauses at
    // its last readings too.
    PreemptedClock quiet;
    quiet.us = 77'777;
    ASSERT_EQ(calibrate(quiet), 2400);
    const std::uint64_t total = quiet.reads;

    // Pauses from a fraction of a tick to a fifth of the measurement, at each
    // of the first and the last readings: around the start boundary, the
    // first cycle reading, the end boundary and the last readings.
    for (std::uint64_t pause : {1'500u, 30'000u, 220'000u}) {
        std::vector<std::uint64_t> at;
        for (std::uint64_t i = 0; i < 400; ++i) at.push_back(i);
        for (std::uint64_t i = 1; i <= 40; ++i) at.push_back(total - i);
        for (std::uint64_t index : at) {
            PreemptedClock clock;
            clock.us = 77'777;
            clock.pauses = {{index, pause}};
            const std::uint64_t startUs = clock.us;
            EXPECT_EQ(calibrate(clock), 2400) << pause << " us pause at reading " << index;
            EXPECT_GE(clock.us - startUs, 500'000u);
        }
    }
}

TEST(Stopwatch, CyclesToMicrosecondsRoundsHalvesToEven) {
    RateRestorer restore;
    timer_unit::cpuMHz = 2;
    const std::vector<std::pair<std::int64_t, std::int64_t>> table = {
        {0, 0},   {3, 2},   {5, 2},
        {7, 4},   {8, 4},   {-3, -2},
        {-7, -4}, {-8, -4}, {std::int64_t{1} << 40, std::int64_t{1} << 39},
    };
    for (auto [cycles, us] : table) EXPECT_EQ(timer_unit::cyclesToMicroseconds(cycles), us) << cycles;

    timer_unit::cpuMHz = 2400;
    // Three hours of cycles still come out right: nothing narrower than 64 bits.
    const std::int64_t threeHoursUs = 3LL * 3600 * 1'000'000;
    EXPECT_EQ(timer_unit::cyclesToMicroseconds(threeHoursUs * 2400), threeHoursUs);
}

TEST(Stopwatch, StartsAt2400AndTheRealCounterAdvances) {
    EXPECT_EQ(timer_unit::cpuMHz, 2400) << "no calibration has run in this process";
    const std::uint64_t a = timer_unit::readCycles();
    const std::uint64_t b = timer_unit::readCycles();
    EXPECT_GE(b, a);
}

}  // namespace
}  // namespace vullo::test
