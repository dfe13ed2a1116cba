#pragma once
// Where an account's entry sits in a period's list of account entries, by
// the account's address: the monthly loops ask for an account's entry many
// times a month, and for an account without one every month it first pays,
// so both the hit and the miss are answered without walking the list.
// Open addressing, at most three quarters full; emptied in one step.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kivu {

class TRetireAccount;

class TActSlotIndex {
public:
  // The slot noted for aAct, or -1.
  int SlotOf(const TRetireAccount* aAct) const {
    if (FBuckets.empty()) return -1;
    for (std::size_t b = BucketOf(aAct);; b = (b + 1) & FMask) {
      const TBucket& bucket = FBuckets[b];
      if (bucket.Stamp != FStamp) return -1;
      if (bucket.Act == aAct) return bucket.Slot;
    }
  }

  // Notes aSlot for aAct unless aAct already has a slot: the first entry of
  // an account is the one it is found by. False when it already had one.
  bool Note(const TRetireAccount* aAct, int aSlot) { return FindOrNote(aAct, aSlot) < 0; }

  // The slot noted for aAct; without one, notes aSlot and answers -1. A
  // booking into a month mostly makes the account's entry, so the search
  // and the noting share one walk of the buckets.
  int FindOrNote(const TRetireAccount* aAct, int aSlot) {
    if (!HasRoom()) Grow();
    return FindOrNoteInRoom(aAct, aSlot);
  }

  // Whether one more account can be noted without growing the buckets.
  bool HasRoom() const { return FUsed < FLimit; }

  // FindOrNote while HasRoom.
  int FindOrNoteInRoom(const TRetireAccount* aAct, int aSlot) {
    for (std::size_t b = BucketOf(aAct);; b = (b + 1) & FMask) {
      TBucket& bucket = FBuckets[b];
      if (bucket.Stamp != FStamp) {
        bucket = {aAct, aSlot, FStamp};
        ++FUsed;
        return -1;
      }
      if (bucket.Act == aAct) return bucket.Slot;
    }
  }

  // Emptied, and answering HasRoom false until the next Clear: for an owner
  // that notes its entries again before asking.
  void Block() {
    Clear();
    FUsed = FLimit;
  }

  // A bucket counts only with the current stamp, so emptying is a new
  // stamp: a period's list is emptied on every recompute and holds far
  // fewer accounts than it has buckets.
  void Clear() {
    FUsed = 0;
    if (++FStamp == 0) {
      // The stamps came round: every old bucket is made empty for good.
      for (TBucket& bucket : FBuckets) bucket = TBucket{};
      FStamp = 1;
    }
  }

private:
  struct TBucket {
    const TRetireAccount* Act = nullptr;
    int Slot = -1;
    // The Clear round the bucket was filled in; 0 for never.
    std::uint32_t Stamp = 0;
  };

  std::size_t BucketOf(const TRetireAccount* aAct) const {
    // Fibonacci hashing of the address; the top bits spread best. The shift
    // leaves as many bits as the bucket count has, so no mask is needed
    // (the buckets are never empty here: both callers see to that).
    const std::uint64_t h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(aAct)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> FShift);
  }

  void Grow() {
    std::vector<TBucket> old;
    old.swap(FBuckets);
    const std::uint32_t stamp = FStamp;
    const std::size_t size = std::max<std::size_t>(32, old.size() * 2);
    FBuckets.assign(size, TBucket{});
    FMask = size - 1;
    FShift = 64 - std::countr_zero(size);
    // At most three quarters in use: a month's index then takes half the bytes, for a few more probes.
    FLimit = size * 3 / 4;
    FUsed = 0;
    FStamp = 1;
    // Re-noted in bucket order; each account appears once, so the order
    // does not change which slot it keeps.
    for (const TBucket& bucket : old)
      if (bucket.Stamp == stamp) Note(bucket.Act, bucket.Slot);
  }

  std::vector<TBucket> FBuckets;
  std::size_t FMask = 0;
  int FShift = 64;
  // Accounts noted since the last Clear, and how many the buckets take.
  std::size_t FUsed = 0;
  std::size_t FLimit = 0;
  std::uint32_t FStamp = 1;
};

}  // namespace kivu
