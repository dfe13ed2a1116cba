#pragma once
// A value noted for each account of a run, looked up by the account's run
// number: the month loops ask such values for every account several times a
// month, and working them out again goes through the account each time.
#include <vector>

#include "model/accounts/retire_account.h"
#include "model/accounts/retire_accounts.h"

namespace kivu {

template <typename AccountT, typename ValueT, ValueT (*WorkOut)(AccountT&)>
class TActRunNotes {
public:
  // Notes the value of every account of aActs (the storage is kept).
  void Build(const TRetireAccounts& aActs) {
    FByRunIndex.assign(FByRunIndex.size(), TNote{});
    for (AccountT* act : aActs) {
      const int runIndex = act->ActIndex();
      if (runIndex < 0) continue;
      if (runIndex >= static_cast<int>(FByRunIndex.size())) FByRunIndex.resize(static_cast<size_t>(runIndex) + 1);
      FByRunIndex[static_cast<size_t>(runIndex)] = {act, WorkOut(*act)};
    }
  }
  // From the notes, or worked out for an account that was not noted.
  ValueT Of(AccountT& aAct) const {
    const int runIndex = aAct.ActIndex();
    if (runIndex >= 0 && runIndex < static_cast<int>(FByRunIndex.size())) {
      const TNote& note = FByRunIndex[static_cast<size_t>(runIndex)];
      if (note.Act == &aAct) return note.Noted;
    }
    return WorkOut(aAct);
  }

private:
  struct TNote {
    const TRetireAccount* Act = nullptr;
    ValueT Noted{};
  };
  std::vector<TNote> FByRunIndex;
};

}  // namespace kivu
