#pragma once
// TRetireAccount::KnownCleanInRun for the files that ask it on every
// account-month: inlined there, where a call cost as much as the question.
// Kept out of retire_account.h, which does not know the account manager.
#include "model/accounts/retire_account.h"
#include "model/accounts/retire_act_mgr.h"

namespace kivu {

inline bool TRetireAccount::KnownCleanInRun() const {
  if (!FRunNotes.CleanInRun) return false;
  // The manager read here, not by a call to ActMgr.
  const auto* mgr = static_cast<const TRetireActMgr*>(FActMgr.Get());
  return mgr && mgr->Calculating();
}

}  // namespace kivu
