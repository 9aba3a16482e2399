#include "core/search/subtree_table.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vullo {

#if defined(__linux__)
namespace {
// Large pages keep the random probes of a big table from missing the TLB.
constexpr std::size_t largePage = std::size_t{2} << 20;
}  // namespace
#endif

SubtreeTable::SubtreeTable(std::size_t bytes, std::uint64_t useAfterTiles) : useAfterTiles_(useAfterTiles) {
    std::size_t count = bytes / sizeof(Bucket);
    if (count == 0) count = 1;
    count = std::bit_floor(count);
    mask_ = count - 1;
    // The top bits of the product pick the bucket; a one-bucket table keeps
    // a valid shift and masks the rest away.
    shift_ = 64 - static_cast<unsigned>(std::max(1, std::countr_zero(count)));

    // Fresh zero pages from the system, written only where entries land;
    // the spare room lets the buckets start on a page (or line) boundary.
    const std::size_t tableBytes = count * sizeof(Bucket);
#if defined(__linux__)
    memoryBytes_ = tableBytes + largePage;
    void* p = mmap(nullptr, memoryBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p != MAP_FAILED) {
        memory_ = p;
        mapped_ = true;
        const auto addr = reinterpret_cast<std::uintptr_t>(p);
        const std::uintptr_t aligned = (addr + largePage - 1) & ~std::uintptr_t{largePage - 1};
        buckets_ = reinterpret_cast<Bucket*>(aligned);
        madvise(buckets_, tableBytes, MADV_HUGEPAGE);
        return;
    }
#endif
    memoryBytes_ = tableBytes + alignof(Bucket);
    memory_ = std::calloc(memoryBytes_, 1);
    if (memory_ == nullptr) throw std::bad_alloc();
    const auto addr = reinterpret_cast<std::uintptr_t>(memory_);
    const std::uintptr_t aligned = (addr + alignof(Bucket) - 1) & ~std::uintptr_t{alignof(Bucket) - 1};
    buckets_ = reinterpret_cast<Bucket*>(aligned);
}

SubtreeTable::~SubtreeTable() {
#if defined(__linux__)
    if (mapped_) {
        munmap(memory_, memoryBytes_);
        return;
    }
#endif
    std::free(memory_);
}

void SubtreeTable::store(std::uint64_t key, const SubtreeCounts& counts) {
    if (counts.total >= countLimit || counts.first >= countLimit) return;
    Bucket& b = buckets_[index(key)];
    int victim = 0;
    for (int i = 0; i < bucketSlots; ++i) {
        if (b.keys[i] == key || b.keys[i] == 0) {
            b.set(i, key, counts);
            return;
        }
        if (b.total(i) < b.total(victim)) victim = i;
    }
    b.set(victim, key, counts);
}

void SubtreeTable::clear() { std::memset(static_cast<void*>(buckets_), 0, bytes()); }

}  // namespace vullo
