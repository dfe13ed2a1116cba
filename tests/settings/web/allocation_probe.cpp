#include "settings/web/allocation_probe.h"

#include <cstdlib>
#include <new>

namespace kivu::testing {

namespace {

std::atomic<bool> gWatching{false};
std::atomic<std::size_t> gLargest{0};

void Note(std::size_t aSize) {
  if (!gWatching.load(std::memory_order_relaxed)) return;
  std::size_t seen = gLargest.load(std::memory_order_relaxed);
  while (aSize > seen && !gLargest.compare_exchange_weak(seen, aSize, std::memory_order_relaxed)) {
  }
}

}  // namespace

TAllocationProbe::TAllocationProbe() {
  gLargest = 0;
  gWatching = true;
}

TAllocationProbe::~TAllocationProbe() { gWatching = false; }

std::size_t TAllocationProbe::Largest() const { return gLargest.load(); }

}  // namespace kivu::testing

void* operator new(std::size_t aSize) {
  kivu::testing::Note(aSize);
  if (void* p = std::malloc(aSize ? aSize : 1)) return p;
  throw std::bad_alloc();
}

void operator delete(void* aPointer) noexcept { std::free(aPointer); }
void operator delete(void* aPointer, std::size_t) noexcept { std::free(aPointer); }
