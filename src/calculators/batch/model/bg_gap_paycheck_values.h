#pragma once
// One gap paycheck of a participant: the contribution percents the
// accounts would take with an additional percent of pay split by the
// funding option, rounded as the layout asks, and the paycheck's taxes,
// net pay and employer contribution recalculated with them.
#include "model/model_enums.h"

namespace kivu {

class ICashActContrib;
class TBatchGapPaycheck;
class TBatchGapReportLayout;
class TPaycheck;
class TRetirePersonBase;

// A percent account's percent; a dollar account's dollars per check as a
// percent of aPayPerCheck (0 without pay or contribution).
double CurrentContribPercent(const ICashActContrib& aAccount, double aPayPerCheck);

// aRoth null: the participant has no Roth account in the projection. The
// run paycheck keeps the new contributions.
void GapPaycheckValues(const TBatchGapReportLayout& aLayout, TRetirePersonBase& aPerson, TPaycheck& aPaycheck,
                       const ICashActContrib& aPreTax, const ICashActContrib* aRoth, double aAddPercent,
                       TBGShortfallIncFundingOption aFundingOption, TBatchGapPaycheck& aGapPaycheck);

}  // namespace kivu
