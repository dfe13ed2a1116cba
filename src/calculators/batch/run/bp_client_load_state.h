#pragma once
// What loading batch clients keeps from one client to the next: the bounds
// of the stored values, the employer files met so far (each read once) and
// the one prepared select of a client's joined row, run with new parameters
// in a fresh read-only transaction per client.
#include <memory>

#include "calculators/batch/run/bp_client_bounds.h"
#include "plans/employer/employer.h"

namespace kivu {

class TDBAccess;
class TDBCursor;
class TDBTransaction;
class TdmEmployer;

class TBPClientLoadState {
public:
  TBPClientLoadState(TDBAccess& aDB, TDateTime aToday);
  ~TBPClientLoadState();
  TBPClientLoadState(const TBPClientLoadState&) = delete;
  TBPClientLoadState& operator=(const TBPClientLoadState&) = delete;

  TDBAccess& DB() const { return FDB; }
  const TBPClientBounds& Bounds() const { return FBounds; }

  // The employer file of the ID, read on first use; null when no employer
  // file has it.
  TEmployer* FindEmployer(int aEmployerID);
  const TEmployers& Employers() const { return FEmployers; }

  // The joined select, prepared on first use; the transaction it runs in is
  // started before and ended after each client.
  TDBTransaction& Transaction();
  TDBCursor& ClientCursor();

private:
  TDBAccess& FDB;
  TBPClientBounds FBounds;
  TEmployers FEmployers;
  std::unique_ptr<TdmEmployer> FEmployerDM;
  std::unique_ptr<TDBTransaction> FTransaction;
  std::unique_ptr<TDBCursor> FCursor;
};

// The select of one client's joined row, with the parameters client_Id,
// Person_Id and Paycheck_Id.
const std::string& BatchClientSelectSQL();

}  // namespace kivu
