/*
 * Sends plain and array new and delete through one malloc/free pair that adds and subtracts the
 * same usable size, so heapNow balances.
 */
#include "heap_counter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace vullo::bench {

std::atomic<std::size_t> heapNow{0};
std::atomic<std::size_t> heapPeak{0};

}  // namespace vullo::bench

namespace {

using vullo::bench::heapNow;
using vullo::bench::heapPeak;

void* counted(std::size_t size) {
    // malloc(0) may return null, which would wrongly throw below.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    const std::size_t now = heapNow += malloc_usable_size(p);
    std::size_t peak = heapPeak.load();
    // A failed exchange reloads peak, so the loop ends once another thread has stored one at least
    // as high.
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {}
    return p;
}

void uncounted(void* p) {
    if (!p) return;
    // The size must be read while the block is still allocated.
    heapNow -= malloc_usable_size(p);
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
// The size passed is ignored, as it can be smaller than the usable size counted.
void operator delete(void* p, std::size_t) noexcept { uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { uncounted(p); }
