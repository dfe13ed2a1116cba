#pragma once
// Where an account's entry sits in a period's list of account entries: the
// monthly loops ask for an account's entry many times a month, and for an
// account without one every month it first pays, so both the hit and the
// miss are answered without walking the list.
//
// Every account of a run has a run number, dense from 0, so the slot is
// mostly read from a small table by that number: one load, no probe, and
// the same instructions whatever the heap addresses. An account without a
// number, with one past the table's reach, or whose number another account
// of the list took first (numbers are unique within a run, but a list may
// hold accounts numbered by another run) is kept in an open-addressing
// table by address instead. A slot read by number is checked against the
// entry's account by the caller, which reads that entry next anyway.
//
// Numbers may change between runs while a period's entries live (a
// household edit renumbers): the table by number is then out of date, and
// Current() tells the owner to note its entries again before asking.
#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/accounts/retire_account.h"

namespace kivu {

// The run numbers of a month pass's accounts, each booked at most once a
// pass: all of them below Bound and no two alike, as they were under the
// numbering Round. Bound 0: the numbers are not so (or no account pays).
struct TApartNumbers {
  std::uint32_t Bound = 0;
  std::uint32_t Round = 0;
};

class TActSlotIndex {
public:
  // Numbers past this are kept by address, so that one stray large number
  // does not make every period's table large.
  static constexpr std::uint32_t kMaxNumbers = 1024;

  // The numbers of the accounts aActOf gives for each of aSlots, as they
  // are now: apart and within the table, or Bound 0.
  template <class Slots, class ActOf>
  static TApartNumbers ApartNumbersOf(const Slots& aSlots, ActOf aActOf) {
    std::bitset<kMaxNumbers> seen;
    TApartNumbers numbers{0, TRetireAccount::NumberingRound()};
    for (const auto& slot : aSlots) {
      const auto number = static_cast<std::uint32_t>(aActOf(slot)->ActIndex());
      if (number >= kMaxNumbers || seen.test(number)) return {0, numbers.Round};
      seen.set(number);
      numbers.Bound = std::max(numbers.Bound, number + 1);
    }
    return numbers;
  }

  // Whether an account of aNumbers is noted by number alone: the notes
  // hold under the numbering aNumbers were taken under, which is the
  // accounts' numbering still, and the table by number reaches them all.
  bool TakesByNumber(const TApartNumbers& aNumbers) const {
    return aNumbers.Bound != 0 && aNumbers.Round == FRound && Current() && aNumbers.Bound <= FNumbers;
  }
  // Notes aSlot for aAct, an account of numbers TakesByNumber holds for,
  // that has no slot noted: FindOrNote's first step without its questions.
  void NoteByNumber(const TRetireAccount* aAct, int aSlot) {
    int& noted = FByNumber[static_cast<std::size_t>(aAct->ActIndex())];
    assert(noted < 0);
    noted = aSlot;
  }
  // Whether the notes hold for the accounts' numbers as they are: false
  // after Block, or once any account was numbered anew since the last Clear.
  bool Current() const { return FRound == TRetireAccount::NumberingRound(); }

  // The slot noted for aAct, or -1. aAccountAt(slot) is the account of the
  // entry at slot.
  template <class AccountAt>
  [[gnu::always_inline]] int SlotOf(const TRetireAccount* aAct, AccountAt aAccountAt) const {
    const auto number = static_cast<std::uint32_t>(aAct->ActIndex());
    if (number < FNumbers) {
      const int slot = FByNumber[number];
      if (slot < 0) return -1;
      if (aAccountAt(slot) == aAct) return slot;
    } else if (number < kMaxNumbers) {
      // Never noted by number, so never noted at all.
      return -1;
    }
    return ByAddressSlotOf(aAct);
  }

  // The slot noted for aAct; without one, notes aSlot and answers -1. A
  // booking into a month mostly makes the account's entry, so the search
  // and the noting share one step.
  template <class AccountAt>
  [[gnu::always_inline]] int FindOrNote(const TRetireAccount* aAct, int aSlot, AccountAt aAccountAt) {
    const auto number = static_cast<std::uint32_t>(aAct->ActIndex());
    if (number < FNumbers) {
      int& noted = FByNumber[number];
      if (noted < 0) {
        noted = aSlot;
        return -1;
      }
      if (aAccountAt(noted) == aAct) return noted;
      return ByAddressFindOrNote(aAct, aSlot);
    }
    return FindOrNoteElse(aAct, aSlot, aAccountAt);
  }

  // Notes aSlot for aAct unless aAct already has a slot: the first entry of
  // an account is the one it is found by. False when it already had one.
  template <class AccountAt>
  bool Note(const TRetireAccount* aAct, int aSlot, AccountAt aAccountAt) {
    return FindOrNote(aAct, aSlot, aAccountAt) < 0;
  }

  // Emptied and not Current until the next Clear: for an owner that notes
  // its entries again before asking.
  void Block() {
    Clear();
    FRound = TRetireAccount::NumberingRound() - 1;
  }

  // Emptied for the accounts' numbers as they are now. The table by number
  // takes four bytes an account; the one by address counts a bucket only
  // with the current stamp, so emptying it is a new stamp.
  void Clear() {
    // Whole blocks of a fixed size, each a few inline stores: a call of
    // memset for a table of a few dozen numbers cost more than the stores
    // (every period made new empties its table).
    int* block = FByNumber.data();
    for (int* const end = block + FByNumber.size(); block != end; block += kBlock) FillBlock(block);
    FRound = TRetireAccount::NumberingRound();
    if (FUsed == 0) return;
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

  // FindOrNote for a number past the table: the table grows to take it,
  // or the account is kept by address.
  template <class AccountAt>
  [[gnu::noinline]] int FindOrNoteElse(const TRetireAccount* aAct, int aSlot, AccountAt aAccountAt) {
    const int number = aAct->ActIndex();
    if (number < 0 || static_cast<std::uint32_t>(number) >= kMaxNumbers) return ByAddressFindOrNote(aAct, aSlot);
    // A few numbers of room, as a run's accounts are numbered one after
    // another; never past the reach, where an account is kept by address
    // for good.
    // Whole blocks, which Clear empties a block at a time.
    const std::size_t wanted = std::max<std::size_t>(number + 1, FByNumber.size() + 8);
    FByNumber.resize(std::min<std::size_t>(kMaxNumbers, (wanted + kBlock - 1) / kBlock * kBlock), -1);
    FNumbers = static_cast<std::uint32_t>(FByNumber.size());
    return FindOrNote(aAct, aSlot, aAccountAt);
  }

  [[gnu::noinline]] int ByAddressSlotOf(const TRetireAccount* aAct) const {
    if (FUsed == 0) return -1;
    for (std::size_t b = BucketOf(aAct);; b = (b + 1) & FMask) {
      const TBucket& bucket = FBuckets[b];
      if (bucket.Stamp != FStamp) return -1;
      if (bucket.Act == aAct) return bucket.Slot;
    }
  }

  [[gnu::noinline]] int ByAddressFindOrNote(const TRetireAccount* aAct, int aSlot) {
    if (FUsed >= FLimit) Grow();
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

  std::size_t BucketOf(const TRetireAccount* aAct) const {
    // Fibonacci hashing of the address; the top bits spread best. The shift
    // leaves as many bits as the bucket count has, so no mask is needed.
    const std::uint64_t h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(aAct)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> FShift);
  }

  [[gnu::noinline]] void Grow() {
    std::vector<TBucket> old;
    old.swap(FBuckets);
    const std::uint32_t stamp = FStamp;
    const std::size_t size = std::max<std::size_t>(16, old.size() * 2);
    FBuckets.assign(size, TBucket{});
    FMask = size - 1;
    FShift = 64 - std::countr_zero(size);
    // At most three quarters in use.
    FLimit = size * 3 / 4;
    FUsed = 0;
    FStamp = 1;
    // Re-noted in bucket order; each account appears once, so the order
    // does not change which slot it keeps.
    for (const TBucket& bucket : old)
      if (bucket.Stamp == stamp) ByAddressFindOrNote(bucket.Act, bucket.Slot);
  }

  // The table by number grows by whole blocks of this many numbers.
  static constexpr std::size_t kBlock = 32;
  static_assert(kMaxNumbers % kBlock == 0);

  // Empties one block of the table by number in fixed stores.
  [[gnu::always_inline]] static void FillBlock(int* aBlock) {
    static constexpr std::array<int, kBlock> kEmpty = [] {
      std::array<int, kBlock> empty{};
      empty.fill(-1);
      return empty;
    }();
    std::memcpy(aBlock, kEmpty.data(), sizeof kEmpty);
  }

  // Slot by run number, -1 for none, and how many numbers it takes (whole
  // blocks: a number in a block's room past the accounts' own is a table
  // entry like any other).
  std::vector<int> FByNumber;
  std::uint32_t FNumbers = 0;
  // The numbering the notes were made under.
  std::uint32_t FRound = 0;
  std::uint32_t FStamp = 1;
  std::vector<TBucket> FBuckets;
  std::size_t FMask = 0;
  int FShift = 64;
  // Accounts noted by address since the last Clear, and how many the buckets take.
  std::size_t FUsed = 0;
  std::size_t FLimit = 0;
};

}  // namespace kivu
