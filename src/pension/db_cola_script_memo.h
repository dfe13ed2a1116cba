#pragma once
// The results of a plan's COLA script, kept from one projection run to the
// next. Every run pays the DB account again month by month, and at every
// COLA date the plan's script works out the raise from the same handful of
// figures; while the household is unedited (the account manager's edit
// count), the day is the same and the plan's "gv_" globals hold what they
// held, the same figures give the same raise, so the account takes the kept
// one instead of running the script again.
//
// Kept only where that is the whole story: no risk profile, a script whose
// only state between runs is its plan globals (no other global of its own),
// and a run that changed nothing itself (no edit, no plan global, no script
// error).
#include <cstdint>
#include <memory>
#include <vector>

#include "shared/rtl/datetime.h"

namespace kivu {

class TDBAccount;
class TCustomPensionInflationCalc;

class TDBCOLAScriptMemo {
public:
  TDBCOLAScriptMemo();
  ~TDBCOLAScriptMemo();
  TDBCOLAScriptMemo(const TDBCOLAScriptMemo&) = delete;
  TDBCOLAScriptMemo& operator=(const TDBCOLAScriptMemo&) = delete;

  // With aCalc's inputs filled: when the same inputs ran before under the
  // same household, day and plan globals, puts what that run left into
  // aCalc and answers true. Otherwise notes what the run must not change
  // and answers false; run the script, then call Keep.
  bool TakeKept(TDBAccount& aAct, TCustomPensionInflationCalc& aCalc);
  // Keeps what the script just gave, if the run changed nothing itself.
  void Keep(TDBAccount& aAct, TCustomPensionInflationCalc& aCalc);
  void Forget();
  std::size_t KeptCount() const { return FEntries.size(); }

  // The figures the script reads from the calculation and writes back.
  struct TFields {
    double Age = 0, Years = 0, InitialValue = 0, PreviousValue = 0, COLARate = 0, Value = 0;
    int CalendarYear = 0, COLAEventCount = 0;
    TDateTime Date = 0;
    bool operator==(const TFields&) const;
  };

private:
  struct TContext;
  struct TEntry {
    TFields In, Out;
  };
  bool SameContext(TDBAccount& aAct, TCustomPensionInflationCalc& aCalc) const;

  std::unique_ptr<TContext> FContext, FBefore;
  std::vector<TEntry> FEntries;
  TFields FPendingIn;
  std::size_t FNext = 0;
  bool FValid = false;
  bool FNoted = false;
};

}  // namespace kivu
