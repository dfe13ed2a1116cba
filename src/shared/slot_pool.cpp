#include "shared/slot_pool.h"

#include <algorithm>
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
}  // namespace

class TSlotPool {
public:
  TSlotPool(std::size_t aSlotSize, std::size_t aAlign);
  void* Allocate();
  void Release(void* aSlot) noexcept;

private:
  struct TFreeSlot {
    TFreeSlot* Next;
  };
  std::mutex FLock;
  const std::size_t FSlotSize;
  const std::size_t FAlign;
  TFreeSlot* FFree = nullptr;
  char* FNext = nullptr;
  char* FEnd = nullptr;
};

// Never destroyed: an object freed while the program ends still finds it.
TSlotPool& NewSlotPool(std::size_t aSlotSize, std::size_t aAlign) { return *new TSlotPool(aSlotSize, aAlign); }
void* AllocateSlot(TSlotPool& aPool) { return aPool.Allocate(); }
void ReleaseSlot(TSlotPool& aPool, void* aSlot) noexcept { aPool.Release(aSlot); }

TSlotPool::TSlotPool(std::size_t aSlotSize, std::size_t aAlign)
    : FSlotSize((std::max(aSlotSize, sizeof(TFreeSlot)) + aAlign - 1) / aAlign * aAlign),
      FAlign(std::max(aAlign, alignof(TFreeSlot))) {}

void* TSlotPool::Allocate() {
  std::lock_guard<std::mutex> lock(FLock);
  if (TFreeSlot* slot = FFree) {
    KIVU_UNPOISON(slot, FSlotSize);
    FFree = slot->Next;
    return slot;
  }
  if (FNext == nullptr || static_cast<std::size_t>(FEnd - FNext) < FSlotSize) {
    const std::size_t bytes = std::max(kChunkBytes, FSlotSize);
    FNext = static_cast<char*>(::operator new(bytes, std::align_val_t{FAlign}));
    FEnd = FNext + bytes;
  }
  void* slot = FNext;
  FNext += FSlotSize;
  return slot;
}

void TSlotPool::Release(void* aSlot) noexcept {
  if (!aSlot) return;
  std::lock_guard<std::mutex> lock(FLock);
  auto* slot = static_cast<TFreeSlot*>(aSlot);
  slot->Next = FFree;
  FFree = slot;
  // The free-list link stays readable; the rest of the block is off limits
  // until it is handed out again, so a use after free still shows.
  KIVU_POISON(reinterpret_cast<char*>(slot) + sizeof(TFreeSlot), FSlotSize - sizeof(TFreeSlot));
}

}  // namespace kivu
