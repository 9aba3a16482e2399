// Random choices from a seed, the same on every machine.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace vullo::test {

class RandomPicks {
public:
    explicit RandomPicks(std::uint64_t seed) : engine_(seed) {}

    // 0 to n - 1.
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    // Precondition: the list is not empty.
    template <class T>
    const T& oneOf(const std::vector<T>& list) {
        return list[static_cast<std::size_t>(below(static_cast<int>(list.size())))];
    }
    std::mt19937_64& engine() { return engine_; }

private:
    std::mt19937_64 engine_;
};

}  // namespace vullo::test
