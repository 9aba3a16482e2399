// A bounded memory of board states that cannot be completed, for the
// completion search (core/search/complete.h). A state's key spells out everything
// that decides whether it can be completed (see CompletionRun), so an
// entry stays valid for any later board; what is stored with it is the
// number of tiles the search lays below that state before it gives up.
// The whole key is stored and compared: a lookup never answers for another
// state. An entry that does not fit pushes out the cheapest one in its
// bucket.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vullo {

struct StateKey {
    std::uint64_t word[3];
    friend bool operator==(const StateKey&, const StateKey&) = default;
};

class CompletionTable {
public:
    static constexpr std::size_t defaultBytes = std::size_t{8} << 20;
    // A failed state that cost fewer tiles than this is searched again
    // rather than stored.
    static constexpr std::uint64_t defaultMinStoredTiles = 8;

    // Allocates once; bytes is rounded down to a power-of-two number of
    // buckets, at least one. The pages stay untouched until entries land.
    explicit CompletionTable(std::size_t bytes = defaultBytes, std::uint64_t minStoredTiles = defaultMinStoredTiles);
    ~CompletionTable();
    CompletionTable(const CompletionTable&) = delete;
    CompletionTable& operator=(const CompletionTable&) = delete;

    // A key whose first word is 0 is never stored (it marks an empty slot).
    bool find(const StateKey& key, std::uint64_t& tilesLaid) const {
        const Bucket& b = buckets_[index(key)];
        for (const Entry& e : b.entries)
            if (e.key == key) {
                tilesLaid = e.tilesLaid;
                return true;
            }
        return false;
    }
    void store(const StateKey& key, std::uint64_t tilesLaid);
    // Forgets every entry; costs nothing when nothing was stored since the
    // last clear.
    void clear();

    std::size_t bytes() const { return (mask_ + 1) * sizeof(Bucket); }
    std::uint64_t minStoredTiles() const { return minStoredTiles_; }
    // Entries in use; walks the whole table, for benchmarks.
    std::size_t entries() const;

private:
    struct Entry {
        StateKey key;
        std::uint64_t tilesLaid;
    };
    // Two cache lines.
    struct alignas(128) Bucket {
        Entry entries[4];
    };
    std::size_t index(const StateKey& k) const {
        const std::uint64_t mixed =
            k.word[0] ^ (k.word[1] * 0xC2B2AE3D27D4EB4Full) ^ (k.word[2] * 0x165667B19E3779F9ull);
        return static_cast<std::size_t>((mixed * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
    }

    void* memory_ = nullptr;
    Bucket* buckets_ = nullptr;
    std::size_t mask_ = 0;
    std::uint64_t minStoredTiles_ = defaultMinStoredTiles;
    bool stored_ = false;
};

}  // namespace vullo
