#pragma once
// The owner's index of each account of a run, looked up by the account's
// run number: the month loops ask for it for every account in every month,
// and working it out goes through the account's manager each time.
#include <vector>

#include "model/accounts/retire_account.h"
#include "model/accounts/retire_accounts.h"

namespace kivu {

// The owner's index of an account: its person's, else the client's.
int AccountOwnerIndex(const TRetireAccount& aAct);

class TActOwnerIndexes {
public:
  // Notes the owner of every account of aActs (the storage is kept).
  void Build(const TRetireAccounts& aActs) {
    FByRunIndex.assign(FByRunIndex.size(), TNote{});
    for (const TRetireAccount* act : aActs) {
      const int runIndex = act->ActIndex();
      if (runIndex < 0) continue;
      if (runIndex >= static_cast<int>(FByRunIndex.size())) FByRunIndex.resize(static_cast<size_t>(runIndex) + 1);
      FByRunIndex[static_cast<size_t>(runIndex)] = {act, AccountOwnerIndex(*act)};
    }
  }
  // From the notes, or worked out for an account that was not noted.
  int Of(const TRetireAccount& aAct) const {
    const int runIndex = aAct.ActIndex();
    if (runIndex >= 0 && runIndex < static_cast<int>(FByRunIndex.size())) {
      const TNote& note = FByRunIndex[static_cast<size_t>(runIndex)];
      if (note.Act == &aAct) return note.Owner;
    }
    return AccountOwnerIndex(aAct);
  }

private:
  struct TNote {
    const TRetireAccount* Act = nullptr;
    int Owner = 0;
  };
  std::vector<TNote> FByRunIndex;
};

}  // namespace kivu
