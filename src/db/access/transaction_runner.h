#pragma once
// One operation in a transaction of its own: committed when it succeeds (or
// just ended, for reads that need no commit), rolled back when it raises,
// and the error passed on.
#include "db/access/db_access.h"

namespace kivu {

template <class Work>
void RunInTransaction(TDBAccess& aDB, bool aReadOnly, Work&& aWork, bool aCommit = true) {
  auto tx = aDB.CreateTransaction(aReadOnly);
  tx->StartTransaction();
  try {
    aWork(tx.get());
  } catch (...) {
    if (tx->InTransaction()) tx->Rollback();
    throw;
  }
  if (aCommit) tx->Commit();
  else if (tx->InTransaction()) tx->Rollback();
}

}  // namespace kivu
