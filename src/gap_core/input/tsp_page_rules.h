#pragma once
// The rules of the TSP input page, free of the UI: the PersonInfo columns of
// each account side, which contribution items show for the chosen methods,
// and the distribution panel of one account: the effective payout values,
// which items show, their captions and ranges, and the corrections of stored
// values that lie outside those ranges. A correction is applied to what the
// projection receives and reported; the page writes it to the row only when
// the adviser edits or saves.
#include <optional>
#include <string>
#include <vector>

#include "shared/rtl/datetime.h"

namespace kivu {

// The contribution methods as the page stores them.
inline constexpr int kTSPPercentOfPay = 0;
inline constexpr int kTSPDollarsPerDeposit = 1;
inline constexpr int kTSPMaximum = 2;
// The rate-of-return methods.
inline constexpr int kTSPDefaultROR = 1;
inline constexpr int kTSPCustomROR = 2;

// The PersonInfo columns of one account side (pre-tax or Roth).
struct TTSPSideColumns {
  const char* Balance;
  const char* Percent;
  const char* Dollar;
  const char* AccumROR;
  const char* ChangeFuture;
  const char* YearsBeforeChange;
  const char* FutureMethod;
  const char* FuturePercent;
  const char* FutureDollar;
  const char* IncMethod;
  const char* IncPercent;
  const char* IncPercentage;
  const char* IncDollar;
  const char* LimitMethod;
  const char* NumYears;
  const char* MaxIncDollar;
  const char* MaxIncPercent;
  const char* HasMaxContrib;
  const char* MaxContribDollar;
  const char* MaxContribPercent;
  // The distribution panel.
  const char* PayoutMethod;
  const char* AnnuityOption;
  const char* OtherDOB;
  const char* PayoutRate;
  const char* ReduceMethod;
  const char* ReduceValue;
  const char* AssetAlloc;
  const char* TimeHorizon;
  const char* PayoutPercent;
  const char* PayoutDollar;
  const char* StartMethod;
  const char* StartValue;
  const char* TaxModel;
  const char* TierCount;
  const char* TierValue;
  const char* TierPriority;
};
const TTSPSideColumns& TSPSideColumns(bool aRoth);

// The person-level columns.
namespace tspcol {
inline constexpr const char* kFundModel = "FEDTSPMODEL_ID";
inline constexpr const char* kContribMethod = "TSPContribMethod_ID";
// The Roth account's own method; empty when it follows kContribMethod. Only
// a what-if made the client's data parts the two; choosing the page's
// method joins them again.
inline constexpr const char* kRothContribMethod = "TSPRothContribMethod_ID";
inline constexpr const char* kUseRoth = "FedTSPUseRothAct";
inline constexpr const char* kRORMethod = "TSPGlidePathMethod_ID";
inline constexpr const char* kPercentOfMax = "DCMaxContribPercentPerTax";
inline constexpr const char* kHasLoan = "HasTSPLoan";
inline constexpr const char* kLoanPayment = "TSPLoanPaymentValue";
inline constexpr const char* kLoanNumPayments = "TSPLoanNumPayments";
inline constexpr const char* kLoanRothPercent = "TSPLoanRothPercent";
}  // namespace tspcol

// Every flag column of the page (stored "T"/"F").
std::vector<std::string> TSPFlagColumns();

// ---- contribution items ----

struct TTSPSideInput {
  int ContribMethod = kTSPPercentOfPay;
  bool ChangeFuture = false;
  int FutureMethod = kTSPPercentOfPay;
  // "Annual Increase Method": 0 none, 1 increase in value, 2 percentage.
  int IncMethod = 0;
  // "Increase Limit Method": 0 number of years, 1 maximum increase.
  int LimitMethod = 0;
  bool HasMaxContrib = false;
  bool RothIncluded = false;
  bool RothSide = false;
};

struct TTSPSideVisibility {
  bool Group = false;
  bool Percent = false;
  bool Dollar = false;
  bool PercentOfMax = false;
  bool YearsBeforeChange = false;
  bool FutureMethod = false;
  bool FuturePercent = false;
  bool FutureDollar = false;
  bool IncMethod = false;
  bool IncPercent = false;
  bool IncPercentage = false;
  bool IncDollar = false;
  bool LimitMethod = false;
  bool NumYears = false;
  bool MaxIncDollar = false;
  bool MaxIncPercent = false;
  bool HasMaxContrib = false;
  bool MaxContribDollar = false;
  bool MaxContribPercent = false;
};

// The method that governs the increase: the future method when future
// contributions change, else the current one.
int TSPGoverningMethod(const TTSPSideInput& aIn);
// The side's items; the balance and rate items always show in simple mode,
// so the group of a shown side is always visible.
TTSPSideVisibility TSPSideVisibility(const TTSPSideInput& aIn);

// The effective rate-of-return method: 1 only when stored and the settings
// have a default accumulation rate; otherwise 2 (nothing stored, a value the
// list does not offer, or a stored 1 without a default rate).
int TSPEffectiveRORMethod(std::optional<int> aStored, bool aUseDefaultAccumROR);

// ---- distribution panel ----

// Which stored value a correction replaces.
enum TTSPPayoutField : int { tpfPayoutMethod, tpfAnnuityOption, tpfPayoutRate, tpfPayoutPercent, tpfStartValue };

struct TTSPCorrection {
  TTSPPayoutField Field;
  double Value;
  std::string Message;
};

struct TTSPPayoutInput {
  bool RothSide = false;
  // PENSION_CONFIG "use default settings on the TSP page".
  bool UseDefaultsOnTSP = false;
  bool UseDefaultMethod = false;
  // Default method and default values both chosen.
  bool UseDefaultValues = false;
  int DefaultMethod = 0;
  double DefaultROR = 0;
  double DefaultPercent = 0;
  int DefaultAssetAlloc = 0;
  int DefaultTimeHorz = 0;
  // The methods the settings offer and the gap analysis's default method.
  std::vector<int> OfferedMethods;
  int GapDefaultMethod = 0;

  std::optional<int> Method;
  std::optional<int> AnnuityOption;
  std::optional<TDateTime> OtherDOB;
  std::optional<double> Rate;
  std::optional<int> ReduceMethod;
  double ReduceValue = 0;
  std::optional<int> AssetAlloc;
  std::optional<int> TimeHorz;
  std::optional<double> Percent;
  double PayoutDollar = 0;
  std::optional<int> StartMethod;
  std::optional<double> StartValue;
  std::optional<int> TaxModel;
  double TierCount = 0;
  double TierValue = 0;
  std::optional<int> TierPriority;

  bool SpousesDOBValid = false;
  bool HasSpouse = false;
  // The projection is tax-wise by account bracket.
  bool TaxTierApplies = false;
  TDateTime Today = 0;
  TDateTime RetireDate = 0;
  double RetireAge = 0;
  int RetireYear = 0;
};

struct TTSPPayoutRule {
  // Default payout values in use.
  bool Defaults = false;
  // ---- effective values (what the account receives) ----
  int Method = 0;
  int AnnuityOption = 0;
  TDateTime OtherDOB = 0;
  double Rate = 0;
  int ReduceMethod = 0;
  double ReduceValue = 0;
  int AssetAlloc = 0;
  int TimeHorz = 0;
  double Percent = 0;
  double PayoutDollar = 0;
  int StartMethod = 0;
  double StartValue = 0;
  int TaxModel = 0;
  double TierCount = 0;
  double TierValue = 0;
  int TierPriority = 0;
  // ---- what shows ----
  bool MethodList = false;
  bool MethodLabel = false;
  std::string MethodLabelText;
  // Options the annuity list offers (all 18, or the six single-life ones).
  int AnnuityOptionCount = 18;
  bool Annuity = false;
  bool OtherDOBItem = false;
  bool RateItem = false;
  // "Annuity Rate" (money 0 to 50) for Annuitize, else "Rate of Return" (0 to 12).
  bool AnnuityRate = false;
  double RateMax = 12;
  bool ReduceMethodItem = false;
  bool ReduceValueItem = false;
  std::string ReduceValueCaption;
  bool DefaultRateLabel = false;
  std::string DefaultRateText;
  bool AssetAllocItem = false;
  bool TimeHorzItem = false;
  bool MarketNote = false;
  std::string MarketNoteText;
  bool PercentItem = false;
  std::string PercentCaption;
  double PercentMax = 100;
  bool DollarItem = false;
  bool StartMethodItem = false;
  bool StartDateItem = false;
  bool StartValueItem = false;
  std::string StartValueCaption;
  double StartMin = 0;
  double StartMax = 0;
  bool TaxTierItem = false;
  bool TierCountItem = false;
  bool TierValueItem = false;
  bool TierPriorityItem = false;
  // Stored values put right for the projection, with their messages.
  std::vector<TTSPCorrection> Corrections;
};

TTSPPayoutRule TSPPayoutRule(const TTSPPayoutInput& aIn);

// The market-responsive table: whether the combination is offered, and the
// highest initial payout percent.
struct TTSPMarketResponsive {
  bool Offered;
  double MaxPercent;
};
TTSPMarketResponsive TSPMarketResponsive(int aTimeHorz, int aAssetAlloc);

// The "Other DOB" editors' limits: an other survivor may be a child, so the
// range runs from the oldest person's birth date to today.
TDateTime TSPOtherDOBMin();
TDateTime TSPOtherDOBMax();

// The default start value when the adviser chooses the pre-tax start method:
// none for methods without one.
std::optional<double> TSPDefaultStartValue(int aStartMethod, TDateTime aRetireDate, double aRetireAge);

}  // namespace kivu
