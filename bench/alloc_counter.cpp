#include "alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> gAllocations{0};

void* CountedAlloc(std::size_t aSize) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(aSize == 0 ? 1 : aSize)) return p;
  throw std::bad_alloc();
}
}  // namespace

namespace kivu::bench {
std::uint64_t AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }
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
