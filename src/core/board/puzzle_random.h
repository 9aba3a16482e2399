// The random numbers behind a puzzle: the same seed gives the same numbers
// on every machine and with every compiler, because both the generator
// (splitmix64) and the reduction to a range are this program's own.
#pragma once

#include <cstdint>

namespace vullo {

class PuzzleRandom {
public:
    explicit PuzzleRandom(std::uint64_t seed) : state_(seed) {}

    // The next of the 2^64 values, each as likely as any other.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    // 0 to n - 1, each as likely as any other; 0 when n is 0. Values from
    // the short last stretch of the 2^64 that would favour the low results
    // are drawn again.
    std::uint64_t below(std::uint64_t n) {
        if (n == 0) return 0;
        const std::uint64_t unfair = (std::uint64_t{0} - n) % n;  // 2^64 mod n
        for (;;) {
            const std::uint64_t r = next();
            if (r >= unfair) return r % n;
        }
    }

private:
    std::uint64_t state_;
};

}  // namespace vullo
