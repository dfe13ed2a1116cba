#pragma once
// What the report-text tags ("%PlanName%", "%DCPreROR%" …) read of a
// person's retirement plan: taken from the person's default pension account
// in the projection.
#include "gap_core/results/result_page_texts.h"

namespace kivu {

class TRetireCalcs;
class TRetirePersonBase;

// Plan type 0 (no values) for a person without a pension account.
TTagPlanValues PlanTagValuesOf(TRetirePersonBase& aPerson);
// Reads the projection's person at each call, so the values follow edits;
// the projection is not owned and must outlive the source.
TTagPlanValuesSource PlanTagValuesSource(const TRetireCalcs* aCalcs);

}  // namespace kivu
