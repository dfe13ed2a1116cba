#pragma once
// The accumulation, payout and cost-to-wait tables of one participant's
// contribution analysis: the 403(b) (and its Roth part) projected per
// contribution column and rate of return, the monthly payouts of the payout
// methods at the payout rates, and what waiting to change the contribution
// would cost at retirement.
#include <string>
#include <vector>

#include "calculators/batch/model/bp_contrib_columns.h"
#include "shared/rtl/currency.h"

namespace kivu {

struct TBatchCalcContext;
class TBPClient;
class TBPPaycheckOptions;
class TBPReportLayout;
class TCashContribDepositInc;
class TPaycheck;
class TRetireCalcs;

// The run's years of the accumulation tables (sorted) and what it writes into.
struct TBPAccumTables {
  const TBPReportLayout& Layout;
  TBPClient& Client;
  std::vector<int> AccumYears;
};

// The key of the retirement balances among the years.
inline constexpr double kRetireYearKey = 99;

// Projects the client's accounts for every column and rate and fills the
// client's AccumGroup. Nothing is built for artNone. The accounts' settings
// are put back afterwards.
void RunProjectionsForClient(TBatchCalcContext& aContext, TRetireCalcs& aCalcs, TPaycheck& aPaycheck,
                             TBPClient& aClient);

TBPAccumGroup* FindAccumGroup(TBPAccumTables& aTables, bool aRetirement, double aYears, bool& aCreated);
TBPAccumGroup* AddAccumValue(TBPAccumTables& aTables, bool aRetirement, Currency aBalance,
                             const TPaycheckContribColumn& aColumn, double aRowValue, double aGroupYears,
                             TBPActType aKind);
// aValue below 0 shows "N/A".
void AddCostToWaitValue(TBPAccumTables& aTables, bool aAsPercent, double aValue, double aYearsToWait, double aRate,
                        TBPRetireAccumGroup& aRetirement);
// The "Auto-Inc." column's yearly increase, aFactor times the layout's.
void SetAnnualIncrease(const TBPPaycheckOptions& aOptions, TCashContribDepositInc& aIncrease, double aFactor);
// "1 Year", "½ Year", "2½ Years", "1½ Year", "2.3 Years".
std::string YearsText(double aYears);

}  // namespace kivu
