/*
 * Keeps failed search states in a fixed array of four-entry buckets, where a key can sit only in
 * the bucket its hash selects. A zero first word marks a free slot, so zeroed memory is an empty
 * table; allocation and clear() both rely on that.
 */
#include "core/search/completion_table.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>

namespace vullo {

CompletionTable::CompletionTable(std::size_t bytes, std::uint64_t minStoredTiles) : minStoredTiles_(minStoredTiles) {
    std::size_t count = bytes / sizeof(Bucket);
    if (count == 0) count = 1;
    // A power of two lets index() mask the hash: the default 8 MiB in 128-byte buckets gives
    // 65536, so mask_ is 65535.
    count = std::bit_floor(count);
    mask_ = count - 1;
    // calloc hands large blocks out as fresh zero pages; the spare bucket
    // lets the first one start on its alignment.
    memory_ = std::calloc(count + 1, sizeof(Bucket));
    if (memory_ == nullptr) throw std::bad_alloc();
    const auto addr = reinterpret_cast<std::uintptr_t>(memory_);
    const std::uintptr_t aligned = (addr + alignof(Bucket) - 1) & ~std::uintptr_t{alignof(Bucket) - 1};
    buckets_ = reinterpret_cast<Bucket*>(aligned);
}

CompletionTable::~CompletionTable() { std::free(memory_); }

void CompletionTable::store(const StateKey& key, std::uint64_t tilesLaid) {
    if (key.word[0] == 0) return;
    stored_ = true;
    Bucket& b = buckets_[index(key)];
    Entry* victim = &b.entries[0];
    for (Entry& e : b.entries) {
        // Slots fill from the front and are emptied only all together, so a free slot proves the
        // key is not further on.
        if (e.key == key || e.key.word[0] == 0) {
            e = {key, tilesLaid};
            return;
        }
        if (e.tilesLaid < victim->tilesLaid) victim = &e;
    }
    *victim = {key, tilesLaid};
}

void CompletionTable::clear() {
    if (!stored_) return;
    std::memset(static_cast<void*>(buckets_), 0, bytes());
    stored_ = false;
}

std::size_t CompletionTable::entries() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i <= mask_; ++i)
        for (const Entry& e : buckets_[i].entries) n += e.key.word[0] != 0;
    return n;
}

}  // namespace vullo
