#pragma once
// The footnotes and the warning of one participant's contribution analysis:
// when the additional income is paid, what "Quick Max" means, the automatic
// increase of the current contributions, and the employer match the
// participant may be leaving behind.
#include <string>

namespace kivu {

struct TBatchCalcContext;
class TBPClient;
class TEmployer;
class TPaycheck;
class TRetireCalcs;

// On which paychecks of the year the employer pays the additional income.
std::string GetAddIncomeFootnote(const TEmployer& aEmployer);
// aCOLARate: the payout options' rate by which the limits are indexed.
std::string QuickMaxFootnote(const std::string& aFundName, double aCOLARate);
// The automatic increases of the current contributions; empty without one.
std::string CurrentContribFootnote(const TBatchCalcContext& aContext, TBPClient& aClient);
// The client's SubMatchingWarning (empty unless the layout asks for it and
// the match is missed). The paycheck's contributions are put back.
void BuildSubMatchingWarning(const TBatchCalcContext& aContext, TRetireCalcs& aCalcs, TPaycheck& aPaycheck,
                             TBPClient& aClient);

}  // namespace kivu
