#include "engine/tax_wise_year_entries.h"

#include "engine/projection_seams.h"

namespace kivu {

void TTaxWiseYearEntries::Prepare(const TRetireAccounts& aActs) {
  FActs.assign(aActs.begin(), aActs.end());
  FSlotByRun.clear();
  FEnabled = aActs.Count() <= 64;
  for (size_t k = 0; k < FActs.size(); ++k) {
    const int run = FActs[k]->ActIndex();
    if (run < 0) {
      FEnabled = false;
      continue;
    }
    if (run >= static_cast<int>(FSlotByRun.size())) FSlotByRun.resize(static_cast<size_t>(run) + 1, -1);
    int& slot = FSlotByRun[static_cast<size_t>(run)];
    if (slot >= 0) FEnabled = false;
    slot = static_cast<int>(k);
  }
  FHolds = false;
}

void TTaxWiseYearEntries::StartYear(int aFirst, int aLast) {
  FSkipped = aFirst == 0 ? 1 : 0;
  FFirst = aFirst + FSkipped;
  FLast = aLast;
  FMonths = 0;
  FPaying = 0;
  FLastPaying = nullptr;
  FHolds = FEnabled && aFirst >= 0;
}

void TTaxWiseYearEntries::Tell(IRunMonthsDone& aDone) {
  // Every month of the year noted once, in its order.
  const int told = FMonths - FSkipped;
  if (FHolds && told > 0 && told == FLast - FFirst + 1) {
    const std::span<const std::uint64_t> booked(FBooked.data() + FSkipped, static_cast<size_t>(told));
    aDone.YearEntriesBooked(FFirst, FLast, booked, FPaying);
  }
  FHolds = false;
}

}  // namespace kivu
