#pragma once
// The defined-contribution values of the retirement plan page as the
// projection takes them: the two contribution editors, the employer
// contribution, the loans, the payout choices of the pre-tax and Roth
// distribution sections with the end-of-year transfer, and their copy into
// the person's defined-contribution account and its Roth part.
#include <optional>
#include <string>
#include <vector>

#include "shared/rtl/datetime.h"

namespace kivu {

class TDCAccount;
class TDBAccount;

// The values of one contribution editor, as they are stored.
struct TContribEditorValues {
  int ContribMethod = 0;
  double Percent = 0;
  double Dollar = 0;
  bool ChangeContrib = false;
  double ChangeYears = 0;
  int NewMethod = 0;
  double NewDollar = 0;
  double NewPercent = 0;
  int IncMethod = 0;
  double IncPercent = 0;
  double IncDollar = 0;
  double IncPercentage = 0;
  int IncLimitMethod = 0;
  int IncYears = 0;
  double MaxIncDollar = 0;
  double MaxIncPercent = 0;
  bool HasMaxContrib = false;
  double MaxDollar = 0;
  double MaxPercent = 0;
  int ChangeEventType = 0;
  // The customized change events, as the events' own stored text.
  std::string ChangeEvents;
  double PercentOfMax = 100;
  bool operator==(const TContribEditorValues&) const = default;
};

// What one distribution section's editors hold (empty editors unset).
struct TDCPayoutEditors {
  std::optional<int> Method;
  std::optional<double> Rate;
  std::optional<int> ReduceMethod;
  double ReduceValue = 0;
  std::optional<int> AssetAlloc;
  std::optional<int> TimeHorz;
  std::optional<double> Percent;
  std::optional<double> Dollar;
  std::optional<int> StartMethod;
  std::optional<double> StartValue;
  std::optional<TDateTime> StartDate;
  std::optional<int> TaxModel;
  double TaxCount = 0;
  double TaxValue = 0;
  std::optional<int> TaxPriority;
};

// The calculation settings' payout defaults and the offered methods.
struct TDCPayoutDefaults {
  bool UseDefaultMethod = false;
  bool UseDefaultValues = false;
  int DefaultMethod = 0;
  double DefaultROR = 0;
  double DefaultAnnuityRate = 0;
  double DefaultPercent = 0;
  double DefaultDollar = 0;
  int DefaultAssetAlloc = 0;
  int DefaultTimeHorz = 0;
  std::vector<int> Offered;
  int GapDefaultMethod = 2;
};

// One section's payout values as the account receives them.
struct TDCPayoutValues {
  int Method = 0;
  int ReduceMethod = 0;
  double ReduceValue = 0;
  double Rate = 0;
  double Percent = 0;
  double Dollar = 0;
  int AssetAlloc = 0;
  int TimeHorz = 0;
  int StartMethod = 0;
  double StartValue = 0;
  bool TaxWise = false;
  int TaxModel = 0;
  double TaxValue = 0;
  int TaxPriority = 0;
};

// The section's values: the method as the effective-method rule gives it
// (the settings' default only when aTakeDefaultMethod), the other values the
// settings' defaults when default payout values are in force, else the
// editors'. The reduction counts only for "Annuitize".
TDCPayoutValues DCPayoutValues(const TDCPayoutEditors& aEditors, const TDCPayoutDefaults& aDefaults,
                               bool aTakeDefaultMethod, bool aTaxWise);

// The end-of-year transfer as its editors hold it.
struct TDCTransferEditors {
  // The check box item is enabled and checked.
  bool Active = false;
  std::optional<int> StartAge;
  std::optional<int> Years;
  std::optional<int> Method;
  std::optional<double> Bracket;
  std::optional<double> Dollar;
  // Not a number reads as 3.
  std::optional<double> PreTransIncrease;
  std::optional<double> TransIncrease;
  std::string Target;
};

struct TPlanPageDCValues {
  // The page is on a defined-contribution plan and filled these.
  bool Present = false;
  bool AllowEEContrib = false;
  TContribEditorValues PreTax;
  bool ProfitSharingVisible = false;
  std::string ProfitSharingClass;
  // Empty editors keep the plan's own employer values.
  std::optional<double> ERPercent;
  std::optional<double> ERMatchPercent;
  std::optional<double> ERMatchMax;
  bool PreTaxLoan = false;
  int PreTaxLoanPayments = 0;
  double PreTaxLoanPayment = 0;
  TDCPayoutValues PreTaxPayout;
  TDCTransferEditors Transfer;
  double RothBalance = 0;
  double RothAccumROR = 0;
  TContribEditorValues Roth;
  bool RothLoan = false;
  int RothLoanPayments = 0;
  double RothLoanPayment = 0;
  TDCPayoutValues RothPayout;
};

// Page values -> the defined-contribution account. Contributions only when
// the plan allows employee contributions (else none); the Roth part only
// when the plan has one. A change of contributions marks the account for
// recalculation.
void AssignDCPlanValues(const TPlanPageDCValues& aValues, TDCAccount& aAct);

// The cash-balance section's values, for the default cash account of a
// defined-benefit plan and each of its active sub-accounts.
struct TPlanPageCashValues {
  bool Present = false;
  bool UseForRetireIncome = false;
  TDCPayoutValues Payout;
};
void AssignCashBalanceValues(const TPlanPageCashValues& aValues, TDBAccount& aAct);

}  // namespace kivu
