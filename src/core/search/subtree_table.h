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
// does not fit), which give the counts of both children. Either may be
// unknownCount where a count is passed around; the table only holds known
// ones.
struct SubtreeCounts {
    std::uint64_t total;
    std::uint64_t first;
};

inline constexpr std::uint64_t unknownCount = ~std::uint64_t{0};

class SubtreeTable {
public:
    // Most of a search's time goes to waiting for table buckets, so a small
    // table that stays in the cache beats a large one that remembers more.
    // A quarter of this still serves the hardest boards; with an eighth
    // their searches take more than ten times as long.
    static constexpr std::size_t defaultBytes = std::size_t{2} << 20;

    // A search only starts to use the table once it has laid this many
    // tiles, so that boards solved at once never touch its memory.
    static constexpr std::uint64_t defaultUseAfterTiles = std::uint64_t{1} << 14;

    // Counts from this on are not stored (far more than any board needs).
    static constexpr std::uint64_t countLimit = std::uint64_t{1} << 40;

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
        for (int i = 0; i < bucketSlots; ++i)
            if (b.keys[i] == key) {
                counts = {b.total(i), b.first(i)};
                return true;
            }
        return false;
    }

    // Keeps the new entry; when its bucket is full it takes the place of
    // the entry with the smallest total (the cheapest one to search again).
    // Counts at or above countLimit are not kept.
    void store(std::uint64_t key, const SubtreeCounts& counts);

    // Forgets every entry.
    void clear();

    std::size_t bytes() const { return (mask_ + 1) * sizeof(Bucket); }
    std::uint64_t useAfterTiles() const { return useAfterTiles_; }

private:
    static constexpr int bucketSlots = 3;
    // One cache line: three keys with their two 40-bit counts, split into
    // low and high parts.
    struct alignas(64) Bucket {
        std::uint64_t keys[bucketSlots];
        std::uint32_t totalLow[bucketSlots];
        std::uint32_t firstLow[bucketSlots];
        std::uint8_t totalHigh[bucketSlots];
        std::uint8_t firstHigh[bucketSlots];

        std::uint64_t total(int i) const { return std::uint64_t{totalHigh[i]} << 32 | totalLow[i]; }
        std::uint64_t first(int i) const { return std::uint64_t{firstHigh[i]} << 32 | firstLow[i]; }
        void set(int i, std::uint64_t key, const SubtreeCounts& c) {
            keys[i] = key;
            totalLow[i] = static_cast<std::uint32_t>(c.total);
            totalHigh[i] = static_cast<std::uint8_t>(c.total >> 32);
            firstLow[i] = static_cast<std::uint32_t>(c.first);
            firstHigh[i] = static_cast<std::uint8_t>(c.first >> 32);
        }
    };
    static_assert(sizeof(Bucket) == 64);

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
