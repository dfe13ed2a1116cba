#include "alloc_counter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Each thread counts on a cache line of its own: with one counter for all,
// the threads of a pool benchmark sent its line from processor to processor
// at every allocation, and the counting slowed the pool it measured. A
// thread keeps its slot for the program's life, so the sum holds the counts
// of threads that have ended too; threads beyond the slots share the last.
constexpr int kSlots = 1024;
struct alignas(64) TSlot {
  std::atomic<std::uint64_t> Count{0};
};
TSlot gSlots[kSlots];
std::atomic<int> gSlotsTaken{0};
thread_local TSlot* tSlot = nullptr;

void* CountedAlloc(std::size_t aSize) {
  if (!tSlot) tSlot = &gSlots[std::min(gSlotsTaken.fetch_add(1, std::memory_order_relaxed), kSlots - 1)];
  tSlot->Count.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(aSize == 0 ? 1 : aSize)) return p;
  throw std::bad_alloc();
}
}  // namespace

namespace kivu::bench {
std::uint64_t AllocationCount() {
  const int taken = std::min(gSlotsTaken.load(std::memory_order_relaxed), kSlots);
  std::uint64_t count = 0;
  for (int i = 0; i < taken; ++i) count += gSlots[i].Count.load(std::memory_order_relaxed);
  return count;
}
}  // namespace kivu::bench

void* operator new(std::size_t aSize) { return CountedAlloc(aSize); }
void* operator new[](std::size_t aSize) { return CountedAlloc(aSize); }
void* operator new(std::size_t aSize, const std::nothrow_t&) noexcept {
  try {
    return CountedAlloc(aSize);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t aSize, const std::nothrow_t&) noexcept {
  try {
    return CountedAlloc(aSize);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* aPtr) noexcept { std::free(aPtr); }
void operator delete[](void* aPtr) noexcept { std::free(aPtr); }
void operator delete(void* aPtr, std::size_t) noexcept { std::free(aPtr); }
void operator delete[](void* aPtr, std::size_t) noexcept { std::free(aPtr); }
