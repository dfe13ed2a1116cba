#pragma once
// The date from which each account of a run is driven (its calculated
// retirement date), noted by the account's run number once the run's
// accounts are calculated: the month loops compare it for every account
// several times a month, and asking the account first checks whether it
// must calculate again, which it need not within the run.
#include <vector>

#include "model/accounts/retire_account.h"
#include "model/accounts/retire_accounts.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TActStartDates {
public:
  // Notes the date of every account of aActs (the storage is kept).
  void Build(const TRetireAccounts& aActs) {
    FByRunIndex.assign(FByRunIndex.size(), TNote{});
    for (TRetireAccount* act : aActs) {
      const int runIndex = act->ActIndex();
      if (runIndex < 0) continue;
      if (runIndex >= static_cast<int>(FByRunIndex.size())) FByRunIndex.resize(static_cast<size_t>(runIndex) + 1);
      FByRunIndex[static_cast<size_t>(runIndex)] = {act, act->CalcedRetireDate()};
    }
  }
  // From the notes, or asked of an account that was not noted.
  TDateTime Of(TRetireAccount& aAct) const {
    const int runIndex = aAct.ActIndex();
    if (runIndex >= 0 && runIndex < static_cast<int>(FByRunIndex.size())) {
      const TNote& note = FByRunIndex[static_cast<size_t>(runIndex)];
      if (note.Act == &aAct) return note.Date;
    }
    return aAct.CalcedRetireDate();
  }

private:
  struct TNote {
    const TRetireAccount* Act = nullptr;
    TDateTime Date = 0;
  };
  std::vector<TNote> FByRunIndex;
};

}  // namespace kivu
