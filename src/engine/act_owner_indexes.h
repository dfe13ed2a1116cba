#pragma once
// The owner's index of each account of a run: working it out goes through
// the account's manager each time.
#include "engine/act_run_notes.h"

namespace kivu {

// The owner's index of an account: its person's, else the client's.
int AccountOwnerIndex(const TRetireAccount& aAct);

using TActOwnerIndexes = TActRunNotes<const TRetireAccount, int, AccountOwnerIndex>;

}  // namespace kivu
