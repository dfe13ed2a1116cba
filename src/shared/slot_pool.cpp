#include "shared/slot_pool.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KIVU_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define KIVU_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define KIVU_POISON(p, n) ((void)(p), (void)(n))
#define KIVU_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace kivu {

namespace {
// Large enough that a household's rows come from a handful of chunks.
constexpr std::size_t kChunkBytes = std::size_t{256} * 1024;
// Each thread takes blocks from a pool, and hands freed ones back, this many
// at a time under the pool's lock: a sweep that makes and frees tens of
// thousands of objects took the lock for each, about as dear as the heap.
constexpr int kBatch = 64;
// The pools that get a cache in each thread; any further pool (none so far)
// takes its lock for every block.
constexpr int kMostCachedPools = 32;

struct TFreeSlot {
  TFreeSlot* Next;
};

// One thread's blocks of one pool: freed ones to reuse first (the latest
// first), then the rest of a run of fresh blocks, handed out in address
// order so that objects made in turn lie side by side.
struct TThreadSlots {
  TFreeSlot* Free = nullptr;
  int FreeCount = 0;
  char* Next = nullptr;
  char* End = nullptr;
};
}  // namespace

class TSlotPool {
public:
  TSlotPool(std::size_t aSlotSize, std::size_t aAlign);
  void* Allocate();
  void Release(void* aSlot) noexcept;
  // A thread that ends hands its blocks back.
  void TakeBack(TThreadSlots& aSlots) noexcept;

private:
  void* AllocateLocked();
  // Fills the thread's empty slots from the pool's free blocks or a fresh run.
  void Refill(TThreadSlots& aSlots);
  // Moves the aCount blocks from aFirst to aLast onto the pool's free list.
  void GiveBack(TFreeSlot* aFirst, TFreeSlot* aLast, int aCount) noexcept;

  std::mutex FLock;
  const std::size_t FSlotSize;
  const std::size_t FAlign;
  const int FId;
  TFreeSlot* FFree = nullptr;
  int FFreeCount = 0;
  char* FNext = nullptr;
  char* FEnd = nullptr;
};

namespace {
std::atomic<int> gPools{0};

// The calling thread's blocks of every cached pool; handed back when the thread ends.
struct TThreadCache {
  TSlotPool* Pools[kMostCachedPools] = {};
  TThreadSlots Slots[kMostCachedPools];
  // Set as the thread ends: an object freed after that takes the lock.
  bool Gone = false;
  ~TThreadCache() {
    Gone = true;
    for (int i = 0; i < kMostCachedPools; ++i)
      if (Pools[i]) Pools[i]->TakeBack(Slots[i]);
  }
};
thread_local TThreadCache tCache;
}  // namespace

// Never destroyed: an object freed while the program ends still finds it.
TSlotPool& NewSlotPool(std::size_t aSlotSize, std::size_t aAlign) { return *new TSlotPool(aSlotSize, aAlign); }
void* AllocateSlot(TSlotPool& aPool) { return aPool.Allocate(); }
void ReleaseSlot(TSlotPool& aPool, void* aSlot) noexcept { aPool.Release(aSlot); }

TSlotPool::TSlotPool(std::size_t aSlotSize, std::size_t aAlign)
    : FSlotSize((std::max(aSlotSize, sizeof(TFreeSlot)) + aAlign - 1) / aAlign * aAlign),
      FAlign(std::max(aAlign, alignof(TFreeSlot))),
      FId(gPools.fetch_add(1, std::memory_order_relaxed)) {}

void* TSlotPool::Allocate() {
  TThreadCache& cache = tCache;
  if (FId >= kMostCachedPools || cache.Gone) return AllocateLocked();
  TThreadSlots& slots = cache.Slots[FId];
  cache.Pools[FId] = this;
  if (!slots.Free && slots.Next == slots.End) Refill(slots);
  if (TFreeSlot* slot = slots.Free) {
    KIVU_UNPOISON(slot, FSlotSize);
    slots.Free = slot->Next;
    --slots.FreeCount;
    return slot;
  }
  void* slot = slots.Next;
  slots.Next += FSlotSize;
  KIVU_UNPOISON(slot, FSlotSize);
  return slot;
}

void TSlotPool::Refill(TThreadSlots& aSlots) {
  std::lock_guard<std::mutex> lock(FLock);
  if (FFree) {
    // Up to a batch of the pool's free blocks, in their order.
    TFreeSlot* first = FFree;
    TFreeSlot* last = first;
    int count = 1;
    while (count < kBatch && last->Next) {
      last = last->Next;
      ++count;
    }
    FFree = last->Next;
    FFreeCount -= count;
    last->Next = nullptr;
    aSlots.Free = first;
    aSlots.FreeCount = count;
    return;
  }
  // A run of fresh blocks from the chunk, a new chunk when it has too few.
  if (FNext == nullptr || static_cast<std::size_t>(FEnd - FNext) < FSlotSize) {
    const std::size_t bytes = std::max(kChunkBytes, FSlotSize);
    FNext = static_cast<char*>(::operator new(bytes, std::align_val_t{FAlign}));
    FEnd = FNext + bytes;
    KIVU_POISON(FNext, bytes);
  }
  const std::size_t blocks = std::min<std::size_t>(kBatch, static_cast<std::size_t>(FEnd - FNext) / FSlotSize);
  aSlots.Next = FNext;
  aSlots.End = FNext + blocks * FSlotSize;
  FNext = aSlots.End;
}

void* TSlotPool::AllocateLocked() {
  std::lock_guard<std::mutex> lock(FLock);
  if (TFreeSlot* slot = FFree) {
    KIVU_UNPOISON(slot, FSlotSize);
    FFree = slot->Next;
    --FFreeCount;
    return slot;
  }
  if (FNext == nullptr || static_cast<std::size_t>(FEnd - FNext) < FSlotSize) {
    const std::size_t bytes = std::max(kChunkBytes, FSlotSize);
    FNext = static_cast<char*>(::operator new(bytes, std::align_val_t{FAlign}));
    FEnd = FNext + bytes;
    KIVU_POISON(FNext, bytes);
  }
  void* slot = FNext;
  FNext += FSlotSize;
  KIVU_UNPOISON(slot, FSlotSize);
  return slot;
}

void TSlotPool::GiveBack(TFreeSlot* aFirst, TFreeSlot* aLast, int aCount) noexcept {
  std::lock_guard<std::mutex> lock(FLock);
  aLast->Next = FFree;
  FFree = aFirst;
  FFreeCount += aCount;
}

void TSlotPool::Release(void* aSlot) noexcept {
  if (!aSlot) return;
  auto* slot = static_cast<TFreeSlot*>(aSlot);
  TThreadCache& cache = tCache;
  if (FId >= kMostCachedPools || cache.Gone) {
    std::lock_guard<std::mutex> lock(FLock);
    slot->Next = FFree;
    FFree = slot;
    ++FFreeCount;
  } else {
    TThreadSlots& slots = cache.Slots[FId];
    cache.Pools[FId] = this;
    slot->Next = slots.Free;
    slots.Free = slot;
    ++slots.FreeCount;
    // Past two batches the older batch goes back to the pool, so a thread
    // that frees what another made keeps no more than that.
    if (slots.FreeCount > 2 * kBatch) {
      TFreeSlot* keepLast = slots.Free;
      for (int i = 1; i < kBatch; ++i) keepLast = keepLast->Next;
      TFreeSlot* first = keepLast->Next;
      TFreeSlot* last = first;
      while (last->Next) last = last->Next;
      keepLast->Next = nullptr;
      const int back = slots.FreeCount - kBatch;
      slots.FreeCount = kBatch;
      GiveBack(first, last, back);
    }
  }
  // The free-list link stays readable; the rest of the block is off limits
  // until it is handed out again, so a use after free still shows.
  KIVU_POISON(reinterpret_cast<char*>(slot) + sizeof(TFreeSlot), FSlotSize - sizeof(TFreeSlot));
}

void TSlotPool::TakeBack(TThreadSlots& aSlots) noexcept {
  // The rest of the run as free blocks, then the thread's free list.
  // Measured as a distance: a thread that never took a run holds no block,
  // and an offset from its null pointer is undefined.
  for (; static_cast<std::size_t>(aSlots.End - aSlots.Next) >= FSlotSize; aSlots.Next += FSlotSize) {
    KIVU_UNPOISON(aSlots.Next, sizeof(TFreeSlot));
    auto* slot = reinterpret_cast<TFreeSlot*>(aSlots.Next);
    slot->Next = aSlots.Free;
    aSlots.Free = slot;
    ++aSlots.FreeCount;
  }
  if (aSlots.Free) {
    TFreeSlot* last = aSlots.Free;
    while (last->Next) last = last->Next;
    GiveBack(aSlots.Free, last, aSlots.FreeCount);
  }
  aSlots = {};
}

}  // namespace kivu
