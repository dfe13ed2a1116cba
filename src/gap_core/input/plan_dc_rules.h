#pragma once
// The rules of the retirement plan page's defined-contribution part, free of
// the UI: which editors of the pre-tax and Roth accounts show, the
// profit-sharing class that stays stored, the effective payout method of a
// distribution section with its fallback, what each distribution section
// shows with its captions, limits and clamped values, and the end-of-year
// transfer with its target accounts. The page fills the inputs from its
// editors, the plan and the settings, and applies the answers.
#include <optional>
#include <string>
#include <vector>

#include "gap_core/input/plan_page_rules.h"
#include "shared/rtl/datetime.h"

namespace kivu {

// ---- the account editors ----

struct TDCProfitSharingClassItem {
  std::string Name;
  double Rate = 0;
};

struct TDCEditorsInput {
  bool RequiresDOEData = false;
  // The years-of-service method list's value (0 date of employment, 1 through date).
  int YOSMethod = 0;
  bool UseDefaultAccumROR = false;
  double DefaultAccumROR = 0;
  // Profit sharing by employee class, with the plan's classes.
  bool ProfitSharingByClass = false;
  std::vector<TDCProfitSharingClassItem> ProfitSharingClasses;
  bool AllowERContrib = false;
  bool HasERContrib = false;
  bool ERPercentEditable = false;
  bool ERMatchEditable = false;
  bool CanHaveEEContrib = false;
  bool AllowEEContrib = false;
  bool AllowElective = false;
  bool Mandatory = false;
  double MandatoryPercent = 0;
  bool PreTaxAllowsLoans = false;
  bool PreTaxLoanChecked = false;
  bool HasRothAct = false;
  bool RequiresPreTaxPercentOfMax = false;
  bool RothAllowsLoans = false;
  bool RothLoanChecked = false;
  // The "/debug" switch.
  bool Debug = false;
};

struct TDCEditorsLayout {
  bool YOSMethod = false;
  bool DOE = false;
  bool YOSThroughDate = false;
  bool YOSDate = false;
  bool BreaksInSvc = false;
  bool AccumROR = false;
  bool AccumRORLabel = false;
  std::string AccumRORText;
  bool ProfitSharingClass = false;
  bool ERContrib = false;
  bool ERPercent = false;
  bool ERMatching = false;
  bool MandatoryNote = false;
  std::string MandatoryNoteText;
  std::string PreTaxContribCaption;
  bool PreTaxContrib = false;
  bool PreTaxLoan = false;
  bool PreTaxLoanItems = false;
  bool RothAct = false;
  bool ShowPercentOfMax = false;
  bool RothAccumROR = false;
  bool RothAccumRORLabel = false;
  bool RothLoan = false;
  bool RothLoanItems = false;
  bool ProjectedBalances = false;
};

TDCEditorsLayout DCEditorsLayout(const TDCEditorsInput& aIn);

// The class name that must be stored: none when the stored name names one of
// the classes (case ignored) or there are none, else the lowest-rate class.
std::optional<std::string> DCProfitSharingClassToStore(const std::string& aStored,
                                                       const std::vector<TDCProfitSharingClassItem>& aClasses);

// The start-date editors' range: from today to December 31 of the
// retirement year plus 50.
TDateRange DCDistStartDateRange(TDateTime aToday, int aRetireYear);

// ---- payout methods ----

struct TDCPayoutMethodChoice {
  int Method = 0;
  // The stored value is replaced by Method.
  bool WriteBack = false;
};

// The method in force: the settings' default when asked for, else the list's
// value (0 when empty). A method outside the offered set is replaced by the
// fallback: the gap default when nothing is offered or it is offered, else
// "Use Funds as Needed" when offered, else the lowest offered method.
TDCPayoutMethodChoice DCEffectivePayoutMethod(std::optional<int> aListValue, bool aUseDefault, int aDefaultMethod,
                                              const std::vector<int>& aOffered, int aGapDefault);

// ---- the distribution sections ----

enum class TDCPayoutSection { CashBalance, PreTax, Roth };

struct TDCPayoutInput {
  TDCPayoutSection Section = TDCPayoutSection::PreTax;
  int Method = 0;
  bool UseDefaultPayoutMethod = false;
  bool UseDefaultPayoutROR = false;
  int DefaultPayoutMethod = 0;
  double DefaultPayoutROR = 0;
  // The cash-balance section's "Use Cash Balance for Retirement Income".
  bool UseCashBalance = false;
  bool HasSpouse = false;
  std::optional<int> ReduceMethod;
  std::optional<int> AssetAlloc;
  std::optional<int> TimeHorz;
  std::optional<double> Rate;
  // The rate editor's item before this update: the annuity item (0 to 50)
  // or the rate item (0 to 12). A stored rate is lowered only on a switch.
  bool RateItemWasAnnuity = false;
  std::optional<double> Percent;
  std::optional<int> StartMethod;
  // Tax-wise, with bracket-driven distributions of specific accounts.
  bool TaxBrackets = false;
  std::optional<int> TaxInclusion;
  bool TransferChecked = false;
  std::optional<int> TransferMethod;
  int TransferTargets = 0;
};

struct TDCPayoutLayout {
  bool MethodItem = false;
  bool MethodLabel = false;
  std::string MethodLabelText;
  bool RateItem = false;
  bool RateLabel = false;
  std::string RateLabelText;
  std::string RateCaption;
  bool AnnuityRate = false;
  double RateMax = 12;
  std::optional<double> ClampedRate;
  bool ReduceMethodItem = false;
  bool ReduceValueItem = false;
  std::string ReduceValueCaption;
  bool AssetAllocItem = false;
  bool TimeHorzItem = false;
  bool MarketNote = false;
  std::string MarketNoteText;
  bool PercentItem = false;
  std::string PercentCaption;
  double PercentMax = 100;
  std::optional<double> ClampedPercent;
  bool DollarItem = false;
  bool StartDateItem = false;
  bool StartValueItem = false;
  std::string StartValueCaption;
  bool TaxInclusionItem = false;
  bool TaxCountItem = false;
  bool TaxValueItem = false;
  bool TaxPriorityItem = false;
  // The end-of-year transfer group (pre-tax only).
  bool TransferGroup = false;
  bool TransferCheckEnabled = false;
  bool TransferItems = false;
  bool TransferValueItem = false;
  std::string TransferValueCaption;
  bool TransferBracketItem = false;
  bool TransferTargetEnabled = false;
};

TDCPayoutLayout DCPayoutLayout(const TDCPayoutInput& aIn);

// ---- transfer targets ----

struct TDCTransferTarget {
  std::string Name;
  std::string InternalName;
};

// The accounts a transfer may go to: every deposit-taking account except
// the one paid out.
std::vector<TDCTransferTarget> DCTransferTargets(const std::vector<TDCTransferTarget>& aAccounts,
                                                 const std::string& aOwnInternalName);

}  // namespace kivu
