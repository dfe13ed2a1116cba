#pragma once
// The date from which each account of a run is driven (its calculated
// retirement date), noted once the run's accounts are calculated: asking the
// account first checks whether it must calculate again, which it need not
// within the run.
#include "engine/act_run_notes.h"
#include "shared/rtl/datetime.h"

namespace kivu {

inline TDateTime AccountStartDate(TRetireAccount& aAct) { return aAct.CalcedRetireDate(); }

using TActStartDates = TActRunNotes<TRetireAccount, TDateTime, AccountStartDate>;

}  // namespace kivu
