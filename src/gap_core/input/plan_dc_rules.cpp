#include "gap_core/input/plan_dc_rules.h"

#include <algorithm>
#include <cmath>

#include "gap_core/input/plan_page_rules.h"
#include "gap_core/input/tsp_page_rules.h"
#include "model/model_enums.h"
#include "shared/enum_info.h"
#include "shared/amount_texts.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr int kAnnuitize = rpmAnnuitize;
constexpr int kAsNeeded = rpmAsNeeded;
constexpr int kPercentOfAct = rpmPercentOfAct;
constexpr int kDollarFlat = rpmDollarFlat;
constexpr int kDollarCOLA = rpmDollarCOLA;
constexpr int kMarketResponsive = rpmMarketResponsive;
constexpr double kAnnuityRateMax = 50;
constexpr double kRateMax = 12;
constexpr double kSameWithin = 0.0001;

template <class T>
std::string NameOf(int aOrdinal, T aLast) {
  if (aOrdinal < 0 || aOrdinal > static_cast<int>(aLast)) return {};
  return std::string(EnumText(static_cast<T>(aOrdinal)));
}

bool Offers(const std::vector<int>& aSet, int aMethod) {
  return std::find(aSet.begin(), aSet.end(), aMethod) != aSet.end();
}

std::string StartValueCaption(int aStartMethod) {
  switch (aStartMethod) {
    case sdsmOwnersAge: return "Owner's Age";
    case sdsmYearsAfterRetirement: return "Years After Retirement";
    default: return "Start Date";
  }
}

}  // namespace

// ---- the account editors ----

TDCEditorsLayout DCEditorsLayout(const TDCEditorsInput& aIn) {
  TDCEditorsLayout r;
  r.YOSMethod = aIn.RequiresDOEData;
  r.DOE = aIn.RequiresDOEData && aIn.YOSMethod == 0;
  r.YOSThroughDate = r.YOSDate = aIn.RequiresDOEData && aIn.YOSMethod == 1;
  r.BreaksInSvc = aIn.RequiresDOEData;
  r.AccumROR = !aIn.UseDefaultAccumROR;
  r.AccumRORLabel = aIn.UseDefaultAccumROR;
  r.AccumRORText = TrimmedPercent(aIn.DefaultAccumROR, 4);
  r.ProfitSharingClass = aIn.ProfitSharingByClass && !aIn.ProfitSharingClasses.empty();
  r.ERContrib = aIn.AllowERContrib && aIn.HasERContrib;
  r.ERPercent = r.ERContrib && aIn.ERPercentEditable;
  r.ERMatching = r.ERContrib && aIn.CanHaveEEContrib && aIn.ERMatchEditable;
  r.MandatoryNote = aIn.Mandatory;
  if (aIn.Mandatory)
    r.MandatoryNoteText = Format("Note: Participant makes a mandatory contribution of %s of gross pay.",
                                 {TrimmedPercent(aIn.MandatoryPercent, 4)});
  r.PreTaxContribCaption = aIn.Mandatory ? "Elective Contributions" : "Contributions";
  r.PreTaxContrib = aIn.AllowEEContrib && aIn.AllowElective;
  r.PreTaxLoan = aIn.PreTaxAllowsLoans;
  r.PreTaxLoanItems = r.PreTaxLoan && aIn.PreTaxLoanChecked;
  r.RothAct = aIn.HasRothAct;
  if (r.RothAct) {
    r.ShowPercentOfMax = aIn.RequiresPreTaxPercentOfMax;
    r.RothAccumROR = r.AccumROR;
    r.RothAccumRORLabel = r.AccumRORLabel;
    r.RothLoan = aIn.RothAllowsLoans;
    r.RothLoanItems = r.RothLoan && aIn.RothLoanChecked;
  }
  r.ProjectedBalances = aIn.Debug;
  return r;
}

std::optional<std::string> DCProfitSharingClassToStore(const std::string& aStored,
                                                       const std::vector<TDCProfitSharingClassItem>& aClasses) {
  if (aClasses.empty()) return std::nullopt;
  for (const TDCProfitSharingClassItem& c : aClasses)
    if (SameText(c.Name, aStored)) return std::nullopt;
  // The first of equal rates, as the plan lists them.
  const auto lowest = std::min_element(aClasses.begin(), aClasses.end(),
                                       [](const auto& a, const auto& b) { return a.Rate < b.Rate; });
  return lowest->Name;
}

TDateRange DCDistStartDateRange(TDateTime aToday, int aRetireYear) {
  return {std::floor(aToday), EncodeDate(std::clamp(aRetireYear + 50, 1900, 9999), 12, 31)};
}

// ---- payout methods ----

TDCPayoutMethodChoice DCEffectivePayoutMethod(std::optional<int> aListValue, bool aUseDefault, int aDefaultMethod,
                                              const std::vector<int>& aOffered, int aGapDefault) {
  TDCPayoutMethodChoice c;
  c.Method = aUseDefault ? aDefaultMethod : aListValue.value_or(0);
  if (Offers(aOffered, c.Method)) return c;
  c.WriteBack = true;
  if (aOffered.empty() || Offers(aOffered, aGapDefault)) c.Method = aGapDefault;
  else if (Offers(aOffered, kAsNeeded)) c.Method = kAsNeeded;
  else c.Method = *std::min_element(aOffered.begin(), aOffered.end());
  return c;
}

// ---- the distribution sections ----

TDCPayoutLayout DCPayoutLayout(const TDCPayoutInput& aIn) {
  TDCPayoutLayout r;
  const bool cash = aIn.Section == TDCPayoutSection::CashBalance;
  const int m = aIn.Method;
  // The cash-balance section edits nothing unless the balance pays income.
  const bool editable = (!cash || aIn.UseCashBalance) && !aIn.UseDefaultPayoutROR;
  r.MethodItem = (!cash || aIn.UseCashBalance) && !aIn.UseDefaultPayoutMethod;
  r.MethodLabel = !cash && aIn.UseDefaultPayoutMethod;
  if (r.MethodLabel) r.MethodLabelText = NameOf(aIn.DefaultPayoutMethod, rpmMarketResponsive);

  r.AnnuityRate = m == kAnnuitize;
  r.RateMax = r.AnnuityRate ? kAnnuityRateMax : kRateMax;
  r.RateItem = editable;
  r.RateLabel = !cash && !editable;
  if (r.RateLabel) r.RateLabelText = TrimmedPercent(aIn.DefaultPayoutROR, 4);
  r.RateCaption = r.AnnuityRate ? "Annuity Rate" : "Rate of Return";
  if (r.AnnuityRate != aIn.RateItemWasAnnuity && aIn.Rate && *aIn.Rate > r.RateMax + kSameWithin)
    r.ClampedRate = r.RateMax;

  const int reduce = m == kAnnuitize ? aIn.ReduceMethod.value_or(0) : 0;
  r.ReduceMethodItem = editable && m == kAnnuitize && aIn.HasSpouse;
  r.ReduceValueItem = r.ReduceMethodItem && reduce != 0;
  r.ReduceValueCaption = reduce == asrmFirstDemise   ? "Reduction on First Death"
                         : reduce == asrmOwnerDemise ? "Reduction on Owner's Death"
                                                     : "None";

  r.AssetAllocItem = r.TimeHorzItem = editable && m == kMarketResponsive;
  const int alloc = aIn.AssetAlloc.value_or(0);
  const int horizon = aIn.TimeHorz.value_or(0);
  const TTSPMarketResponsive table = TSPMarketResponsive(horizon, alloc);
  r.MarketNote = r.TimeHorzItem && !table.Offered;
  if (r.MarketNote)
    r.MarketNoteText = Format(
        "The Market Responsive payout option is not aviable with a Asset Allocation of \"%s\" and a Time Horizon of "
        "\"%s\". Market Responsive distributions are turned off.",
        {NameOf(alloc, praaAggressive), NameOf(horizon, rpth40Years)});
  r.PercentItem = editable && (m == kPercentOfAct || m == kMarketResponsive);
  r.PercentCaption = m == kMarketResponsive ? "Initial Payout Percent" : "Payout Percent";
  r.PercentMax = m == kMarketResponsive && table.MaxPercent > 0 ? table.MaxPercent : 100;
  if (r.PercentItem && aIn.Percent && *aIn.Percent > r.PercentMax + kSameWithin) r.ClampedPercent = r.PercentMax;
  r.DollarItem = editable && (m == kDollarFlat || m == kDollarCOLA);

  const int start = aIn.StartMethod.value_or(0);
  r.StartDateItem = start == sdsmDate;
  r.StartValueItem = !r.StartDateItem && (start == sdsmOwnersAge || start == sdsmYearsAfterRetirement);
  r.StartValueCaption = StartValueCaption(start);

  if (aIn.TaxBrackets) {
    const int t = aIn.TaxInclusion.value_or(0);
    r.TaxInclusionItem = cash ? m == kAsNeeded : true;
    r.TaxCountItem = m == kAsNeeded && (t == rtdmHighestCount || t == rdtmLowestCount);
    r.TaxValueItem = m == kAsNeeded && (t == rtdmTiersAtAbove || t == rtdmTiersAtBelow);
    r.TaxPriorityItem = m != kAsNeeded;
  }

  if (aIn.Section == TDCPayoutSection::PreTax && aIn.TaxBrackets) {
    r.TransferGroup = true;
    r.TransferCheckEnabled = m != kAnnuitize;
    r.TransferItems = m != kAnnuitize && aIn.TransferChecked;
    const int method = aIn.TransferMethod.value_or(0);
    r.TransferValueItem = r.TransferItems && (method == 0 || method == 2);
    r.TransferValueCaption = method == 2 ? "Annual Minimum Distribution" : "Annual Transfer Value";
    r.TransferBracketItem = r.TransferItems && method == 1;
    r.TransferTargetEnabled = m != kAnnuitize && aIn.TransferTargets > 0;
  }
  return r;
}

// ---- transfer targets ----

std::vector<TDCTransferTarget> DCTransferTargets(const std::vector<TDCTransferTarget>& aAccounts,
                                                 const std::string& aOwnInternalName) {
  std::vector<TDCTransferTarget> targets;
  for (const TDCTransferTarget& a : aAccounts)
    if (!SameText(a.InternalName, aOwnInternalName)) targets.push_back(a);
  return targets;
}

}  // namespace kivu
