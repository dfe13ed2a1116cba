#pragma once
// What the tax-wise run knows of the entries it makes in the months of
// the calendar year it is in, for the roll-up built as the run goes
// (IRunMonthsDone::YearEntriesBooked): which accounts each month lists,
// and which of them were paid or booked anything but their balances in
// the scheduled pass. A year then adds up the paid accounts' entries
// alone, and the entries of accounts its last month does not list, the
// others holding in every month what its last month holds.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/accounts/retire_accounts.h"

namespace kivu {

class IRunMonthsDone;

class TTaxWiseYearEntries {
public:
  // For a run whose distribution slots hold aActs in their order: slot k's
  // bit is bit k. More than 64 slots, or an account in two, note nothing.
  void Prepare(const TRetireAccounts& aActs);
  // The year of months aFirst to aLast starts. The retirement-start period
  // (month 0) is none of the roll-up's years: a year holding it is told
  // from the month after it, its own note left out.
  void StartYear(int aFirst, int aLast);
  // A month's scheduled pass booked the slots of aBooked, in their order,
  // into a list that held no entry before it when aEmptyBefore, and paid
  // the slots of aPaid; it books balances of the required type alone
  // otherwise. Each month then lists the accounts of its slots in their
  // order while every month's pass books into an empty list and nothing
  // else adds an entry (which the roll-up sees by the lists' lengths).
  void NoteScheduledMonth(bool aEmptyBefore, std::uint64_t aBooked, std::uint64_t aPaid) {
    if (!aEmptyBefore || FMonths == kMaxMonths) {
      FHolds = false;
      return;
    }
    FBooked[static_cast<size_t>(FMonths++)] = aBooked;
    FPaying |= aPaid;
  }
  // Any other booking into a month of the year, of aAct. The fills book
  // one account month after month: once its bit is set, the year's next
  // bookings of it change nothing.
  void NoteBooked(const TRetireAccount& aAct) {
    if (&aAct == FLastPaying || !FHolds) return;
    const int run = aAct.ActIndex();
    const int k = run >= 0 && run < static_cast<int>(FSlotByRun.size()) ? FSlotByRun[static_cast<size_t>(run)] : -1;
    if (k >= 0 && FActs[static_cast<size_t>(k)] == &aAct) {
      FPaying |= std::uint64_t{1} << k;
      FLastPaying = &aAct;
    } else {
      FHolds = false;
    }
  }
  // Tells aDone of the year's entries, when the notes stand for its months.
  void Tell(IRunMonthsDone& aDone);

private:
  std::vector<const TRetireAccount*> FActs;
  // The slot of each account by its run number, -1 for none.
  std::vector<int> FSlotByRun;
  // A calendar year's months at most, and the retirement-start period.
  static constexpr int kMaxMonths = 13;
  int FFirst = -1;
  int FLast = -1;
  // The slots each month's pass booked, from the year's first month on.
  std::array<std::uint64_t, kMaxMonths> FBooked{};
  int FMonths = 0;
  // The notes before the first month told: the retirement-start period's.
  int FSkipped = 0;
  std::uint64_t FPaying = 0;
  // The account NoteBooked last set the bit of in FPaying, this year.
  const TRetireAccount* FLastPaying = nullptr;
  bool FEnabled = false;
  // The notes still stand for the year's months.
  bool FHolds = false;
};

}  // namespace kivu
