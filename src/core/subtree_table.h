// A bounded memory of finished, failed search subtrees: a state key maps to
// the number of tiles the search lays below that state before it backs out
// of it. Lookups never give a wrong count: the whole key is stored, and an
// entry that does not fit is simply forgotten (the search then searches).
#pragma once

#include <cstddef>
#include <cstdint>

namespace vullo {

// What is remembered of a failed subtree: the tiles laid in all of it, and
// the tiles laid below its first move (the horizontal tile, 0 when that
// does not fit), which give the counts of both children. The first-move
// counts of the two children give those of the four grandchildren, so a
// search passing through a remembered subtree needs one entry for every
// two levels it goes down. A count may be unknown (unknownCount).
struct SubtreeCounts {
    std::uint64_t total;
    std::uint64_t first;
    std::uint64_t firstOfFirst;
    std::uint64_t firstOfSecond;
};

inline constexpr std::uint64_t unknownCount = ~std::uint64_t{0};

class SubtreeTable {
public:
    static constexpr std::size_t defaultBytes = std::size_t{16} << 20;

    // A search only starts to use the table once it has laid this many
    // tiles, so that boards solved at once never touch its memory.
    static constexpr std::uint64_t defaultUseAfterTiles = std::uint64_t{1} << 14;

    // Allocates the table once. bytes is rounded down to a power of two
    // number of buckets, at least one. The memory comes from the system
    // zero-filled and is only touched where entries land.
    explicit SubtreeTable(std::size_t bytes = defaultBytes, std::uint64_t useAfterTiles = defaultUseAfterTiles);
    ~SubtreeTable();
    SubtreeTable(const SubtreeTable&) = delete;
    SubtreeTable& operator=(const SubtreeTable&) = delete;

    // key 0 is never stored (it marks an empty slot).
    bool find(std::uint64_t key, SubtreeCounts& counts) const {
        const Bucket& b = buckets_[index(key)];
        for (const Entry& e : b.entries)
            if (e.key == key) {
                counts = e.counts;
                return true;
            }
        return false;
    }

    // Keeps the new entry; when its bucket is full it takes the place of
    // the entry with the smallest count (the cheapest one to search again).
    void store(std::uint64_t key, const SubtreeCounts& counts);

    // Forgets every entry.
    void clear();

    std::size_t bytes() const { return (mask_ + 1) * sizeof(Bucket); }
    std::uint64_t useAfterTiles() const { return useAfterTiles_; }

private:
    struct Entry {
        std::uint64_t key;
        SubtreeCounts counts;
    };
    // Two cache lines.
    struct alignas(128) Bucket {
        Entry entries[3];
    };
    std::size_t index(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_) & mask_;
    }

    void* memory_ = nullptr;  // the allocation the buckets lie in
    std::size_t memoryBytes_ = 0;
    bool mapped_ = false;
    Bucket* buckets_ = nullptr;
    std::size_t mask_ = 0;
    unsigned shift_ = 0;
    std::uint64_t useAfterTiles_ = defaultUseAfterTiles;
};

}  // namespace vullo
