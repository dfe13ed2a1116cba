#pragma once
// The TSP page's values as its person's row holds them, and their copy into
// the person's federal account and its TSP pair before the projection runs:
// the Roth switch, the rate-of-return method, the loan, the contribution
// methods and values with their future changes and increases, the balances
// and rates, and both distribution panels.
#include <functional>
#include <optional>
#include <string>

#include "gap_core/input/tsp_page_rules.h"
#include "model/model_enums.h"

namespace kivu {

class TFederalAccount;
class TRetireCalcs;
class TRetirePersonBase;
class TPensionConfig;
class TDefaultSetup;

// The stored value of a column: null as none, flags as 1 and 0, dates as
// day numbers.
using TTSPRowReader = std::function<std::optional<double>(const std::string& aColumn)>;

struct TTSPSideValues {
  double Balance = 0;
  double Percent = 0;
  double Dollar = 0;
  double AccumROR = 0;
  bool ChangeFuture = false;
  double YearsBeforeChange = 0;
  int FutureMethod = kTSPPercentOfPay;
  double FuturePercent = 0;
  double FutureDollar = 0;
  int IncMethod = 0;
  double IncPercent = 0;
  double IncPercentage = 0;
  double IncDollar = 0;
  int LimitMethod = 0;
  int NumYears = 0;
  double MaxIncDollar = 0;
  double MaxIncPercent = 0;
  bool HasMaxContrib = false;
  double MaxContribDollar = 0;
  double MaxContribPercent = 0;
  TTSPPayoutRule Payout;
};

struct TTSPPageValues {
  bool RothIncluded = false;
  int RORMethod = kTSPCustomROR;
  int ContribMethod = kTSPPercentOfPay;
  // The Roth account's own method when the row holds one (see RothMethod).
  std::optional<int> RothContribMethod;
  double PreTaxPercentOfMax = 100;
  bool HasLoanChecked = false;
  int LoanNumPayments = 0;
  double LoanPayment = 0;
  double LoanPercentRoth = 0;
  // The settings use a default payout method (for the annuity reduction).
  bool UseDefaultMethod = false;
  int DefaultMethod = 0;
  TTSPSideValues PreTax;
  TTSPSideValues Roth;
};

// What the distribution panels need besides the row.
struct TTSPPageContext {
  bool UseDefaultsOnTSP = false;
  bool UseDefaultMethod = false;
  bool UseDefaultValues = false;
  bool UseDefaultAccumROR = false;
  int DefaultMethod = 0;
  double DefaultROR = 0;
  double DefaultPercent = 0;
  int DefaultAssetAlloc = 0;
  int DefaultTimeHorz = 0;
  std::vector<int> OfferedMethods;
  int GapDefaultMethod = 0;
  bool SpousesDOBValid = false;
  bool HasSpouse = false;
  bool TaxTierApplies = false;
  TDateTime Today = 0;
  TDateTime RetireDate = 0;
  double RetireAge = 0;
  int RetireYear = 0;
};

// The context of one person of the analysis: its settings, the
// PENSION_CONFIG and "Default" settings (either may be null), the person's
// dates and today.
TTSPPageContext TSPPageContext(TRetireCalcs& aCalcs, TClientSpouse aCS, TPensionConfig* aConfig,
                               TDefaultSetup* aDefaults);

// The distribution panel's input for one side from the row.
TTSPPayoutInput TSPPayoutInput(const TTSPRowReader& aRow, const TTSPPageContext& aContext, bool aRoth);
TTSPPageValues ReadTSPPageValues(const TTSPRowReader& aRow, const TTSPPageContext& aContext);

// The contribution methods the accounts get: the page's method (a value
// outside the three read as percent of pay), and for the Roth account its
// own method when it has a valid one, else the page's.
int TSPPreTaxMethod(const TTSPPageValues& aValues);
int TSPRothMethod(const TTSPPageValues& aValues);

// Page values -> the federal account's TSP pair. Outside the detail mode
// the pre-tax account has no life-cycle fund.
void AssignTSPPageValues(const TTSPPageValues& aValues, TFederalAccount& aAccount);

// The person's federal account when its plan is a federal defined-benefit
// plan, else null.
TFederalAccount* FederalAccountOf(const TRetireCalcs& aCalcs, TClientSpouse aCS);

}  // namespace kivu
