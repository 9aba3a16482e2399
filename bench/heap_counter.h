// The heap a bench program holds: heap_counter.cpp replaces the program's
// global operator new and delete to count the bytes each block takes
// (malloc_usable_size), the peak too. Link it into one program only.
#pragma once

#include <atomic>
#include <cstddef>

namespace vullo::bench {

// The bytes held now, and the most held at once since the bench last set
// heapPeak (to heapNow, before the work it measures).
extern std::atomic<std::size_t> heapNow;
extern std::atomic<std::size_t> heapPeak;

}  // namespace vullo::bench
