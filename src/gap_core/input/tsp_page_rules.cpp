#include "gap_core/input/tsp_page_rules.h"

#include <algorithm>
#include <cmath>

#include "gap_core/input/person_page_rules.h"
#include "model/model_enums.h"
#include "shared/amount_texts.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

constexpr int kAnnuitize = 0;
constexpr int kAsNeeded = 2;
constexpr int kPercentOfAct = 5;
constexpr int kTSPAnnuity = 7;
constexpr int kDollarFlat = 8;
constexpr int kDollarCOLA = 9;
constexpr int kMarketResponsive = 10;
constexpr int kAnnuityOptions = 18;
constexpr int kSingleLifeOptions = 6;
constexpr int kFirstOtherOption = 14;
constexpr double kAnnuityRateMax = 50;
constexpr double kRateMax = 12;
constexpr int kStartDate = 1;
constexpr int kStartAge = 2;
constexpr int kStartYearsAfter = 3;
constexpr double kOldestStartAge = 99;
constexpr double kYoungestStartAgeCap = 50;
constexpr double kMostYearsAfter = 50;
constexpr double kSameWithin = 0.0001;

const TTSPSideColumns kPreTax{
    "FedTSPBalance", "FedTSPPercent", "FedTSPDollar", "DCRate", "DCPreTaxChangeContrib",
    "DCPreTaxChangeContribYears", "DCPreTaxNewContribMethod", "DCPreTaxNewContribPercent",
    "DCPreTaxNewContribDollar", "DCEEContribIncMethod_ID", "DCEEContribIncPercent", "DCEEContribIncPercentage",
    "DCEEContribIncDollar", "DCEEContribIncTermMethod_ID", "DCEEContribIncTerm", "DCEEContribIncMaxIncDollar",
    "DCEEContribIncMaxIncPercent", "DCEEContribIncHasMaxContrib", "DCEEContribIncMaxDollar",
    "DCEEContribIncMaxPercent",
    // distribution
    "DCPayoutMethod_ID", "TSPPreTaxAnnity_ID", "TSPPreTaxAnnuityOtherDOB", "DCPayoutRate",
    "DCPreTaxAnnuityReduceMethod", "DCPreTaxAnnuityReduceValue", "DCPreTaxAssetAlloc_ID", "DCPreTaxTimeHorizon_ID",
    "DCPayoutPercent", "DCPreTaxPayoutDollar", "DCDistStartMethod_ID", "DCDistStartValue", "DCTAXDISTMODEL_ID",
    "DCTaxDistTierCount", "DCTaxDistTierValue", "TAXTIERPRIORITYMETHOD_ID"};

const TTSPSideColumns kRoth{
    "FedTSPRothBalance", "FedTSPRothPercent", "FedTSPRothDollar", "DCRothPreRetireRate", "DCRothChangeContrib",
    "DCRothChangeContribYears", "DCRothNewContribMethod", "DCRothNewContribPercent", "DCRothNewContribDollar",
    "DCEERothContribIncMethod_ID", "DCEERothContribIncPercent", "DCEERothContribIncPercentage",
    "DCEERothContribIncDollar", "DCEERothContribIncTermMethod_ID", "DCEERothContribIncTerm",
    "DCEERothContribIncMaxIncDollar", "DCEERothContribIncMaxIncPercent", "DCEERothContribIncHasMaxContrib",
    "DCEERothContribIncMaxDollar", "DCEERothContribIncMaxPercent",
    // distribution
    "DCRothPayoutMethod_ID", "TSPRothAnnity_ID", "TSPRothAnnuityOtherDOB", "DCRothPayoutRate",
    "DCRothAnnuityReduceMethod", "DCRothAnnuityReduceValue", "DCRothAssetAlloc_ID", "DCRothTimeHorizon_ID",
    "DCRothPayoutPercent", "DCRothPayoutDollar", "DCRothDistStartMethod_ID", "DCRothDistStartValue",
    "DCRothTAXDISTMODEL_ID", "DCRothTaxDistTierCount", "DCRothTaxDistTierValue", "DCRothTAXTIERPRIORITYMETHOD_ID"};

std::string SideName(bool aRoth) { return aRoth ? "Roth" : "Pre-Tax"; }

// The list text of a stored ordinal; empty outside the enumeration.
template <class T>
std::string NameOf(int aOrdinal, T aLast) {
  if (aOrdinal < 0 || aOrdinal > static_cast<int>(aLast)) return {};
  return std::string(EnumText(static_cast<T>(aOrdinal)));
}
std::string MethodName(int aMethod) { return NameOf(aMethod, rpmMarketResponsive); }

}  // namespace

const TTSPSideColumns& TSPSideColumns(bool aRoth) { return aRoth ? kRoth : kPreTax; }

std::vector<std::string> TSPFlagColumns() {
  return {tspcol::kUseRoth,      tspcol::kHasLoan,        kPreTax.ChangeFuture,
          kRoth.ChangeFuture,    kPreTax.HasMaxContrib,   kRoth.HasMaxContrib};
}

// ---- contribution items ----

int TSPGoverningMethod(const TTSPSideInput& aIn) { return aIn.ChangeFuture ? aIn.FutureMethod : aIn.ContribMethod; }

TTSPSideVisibility TSPSideVisibility(const TTSPSideInput& aIn) {
  TTSPSideVisibility v;
  v.Group = !aIn.RothSide || aIn.RothIncluded;
  if (!v.Group) return v;
  v.Percent = aIn.ContribMethod == kTSPPercentOfPay;
  v.Dollar = aIn.ContribMethod == kTSPDollarsPerDeposit;
  v.PercentOfMax = !aIn.RothSide && aIn.ContribMethod == kTSPMaximum && aIn.RothIncluded;
  const int m = TSPGoverningMethod(aIn);
  const int w = aIn.IncMethod;
  const int l = aIn.LimitMethod;
  v.YearsBeforeChange = aIn.ChangeFuture;
  v.FutureMethod = aIn.ChangeFuture;
  v.FutureDollar = aIn.ChangeFuture && m == kTSPDollarsPerDeposit;
  v.FuturePercent = aIn.ChangeFuture && m == kTSPPercentOfPay;
  v.IncMethod = m != kTSPMaximum;
  const bool on = w != 0 && m != kTSPMaximum;
  v.IncPercent = on && w == 1 && m == kTSPPercentOfPay;
  v.IncPercentage = on && w == 2;
  v.IncDollar = on && w == 1 && m == kTSPDollarsPerDeposit;
  // A stored increase method must not show the limit under the maximum.
  v.LimitMethod = on;
  v.NumYears = on && l == 0;
  v.MaxIncDollar = on && w == 1 && l == 1 && m == kTSPDollarsPerDeposit;
  v.MaxIncPercent = on && w == 1 && l == 1 && m == kTSPPercentOfPay;
  v.HasMaxContrib = on;
  v.MaxContribDollar = on && aIn.HasMaxContrib && m == kTSPDollarsPerDeposit;
  v.MaxContribPercent = on && aIn.HasMaxContrib && m == kTSPPercentOfPay;
  return v;
}

int TSPEffectiveRORMethod(std::optional<int> aStored, bool aUseDefaultAccumROR) {
  // The list shows no item for a value it does not offer; that value is
  // read as the custom rate, the one the list then takes.
  if (!aStored || *aStored != kTSPDefaultROR) return kTSPCustomROR;
  return aUseDefaultAccumROR ? kTSPDefaultROR : kTSPCustomROR;
}

TTSPMarketResponsive TSPMarketResponsive(int aTimeHorz, int aAssetAlloc) {
  static const TTSPMarketResponsive table[4][3] = {
      {{true, 6.6}, {true, 7.7}, {false, 9.9}},
      {{true, 5.9}, {true, 6.6}, {true, 6.7}},
      {{true, 5.3}, {true, 5.8}, {true, 6.0}},
      {{false, 9.9}, {true, 5.1}, {true, 5.3}},
  };
  if (aTimeHorz < 0 || aTimeHorz > 3 || aAssetAlloc < 0 || aAssetAlloc > 2) return {false, 0};
  return table[aTimeHorz][aAssetAlloc];
}

TDateTime TSPOtherDOBMin() { return PersonDOBMin(); }
TDateTime TSPOtherDOBMax() { return Date(); }

std::optional<double> TSPDefaultStartValue(int aStartMethod, TDateTime aRetireDate, double aRetireAge) {
  switch (aStartMethod) {
    case kStartDate:
      return EndOfTheMonth(IncMonth(aRetireDate, 60));
    case kStartAge:
      return aRetireAge + 5;
    case kStartYearsAfter:
      return 5;
    default:
      return std::nullopt;
  }
}

// ---- distribution panel ----

TTSPPayoutRule TSPPayoutRule(const TTSPPayoutInput& aIn) {
  TTSPPayoutRule r;
  const std::string side = SideName(aIn.RothSide);
  auto correct = [&](TTSPPayoutField aField, double aValue, const std::string& aMessage) {
    r.Corrections.push_back({aField, aValue, side + " distributions: " + aMessage});
  };
  const bool defaultMethod = aIn.UseDefaultsOnTSP && aIn.UseDefaultMethod;
  r.Defaults = aIn.UseDefaultsOnTSP && aIn.UseDefaultValues;

  // The method: the settings' default, or the list's when it offers it.
  r.MethodList = !defaultMethod;
  r.MethodLabel = defaultMethod;
  if (defaultMethod) {
    r.Method = aIn.DefaultMethod;
    r.MethodLabelText = MethodName(aIn.DefaultMethod);
  } else {
    const bool offered =
        aIn.Method && std::find(aIn.OfferedMethods.begin(), aIn.OfferedMethods.end(), *aIn.Method) !=
                          aIn.OfferedMethods.end();
    if (offered) {
      r.Method = *aIn.Method;
    } else {
      r.Method = aIn.GapDefaultMethod;
      // An empty list takes the default quietly; a method the settings no
      // longer offer is reported.
      if (aIn.Method)
        correct(tpfPayoutMethod, r.Method,
                Format("the distribution method \"%s\" is not offered; \"%s\" is used.",
                       {MethodName(*aIn.Method), MethodName(r.Method)}));
    }
  }
  const int m = r.Method;

  // The annuity options: the joint ones only with a valid spouse birth date.
  r.AnnuityOptionCount = aIn.SpousesDOBValid ? kAnnuityOptions : kSingleLifeOptions;
  if (aIn.AnnuityOption && *aIn.AnnuityOption >= 0 && *aIn.AnnuityOption < r.AnnuityOptionCount) {
    r.AnnuityOption = *aIn.AnnuityOption;
  } else {
    r.AnnuityOption = 0;
    if (aIn.AnnuityOption && *aIn.AnnuityOption != 0)
      correct(tpfAnnuityOption, 0,
              aIn.SpousesDOBValid || *aIn.AnnuityOption < 0 || *aIn.AnnuityOption >= kAnnuityOptions
                  ? std::string("the stored TSP annuity option is unknown; \"") + std::string(EnumText(tao1A)) +
                        "\" is used."
                  : std::string("a joint TSP annuity needs the spouse's date of birth; \"") +
                        std::string(EnumText(tao1A)) + "\" is used.");
  }
  r.Annuity = m == kTSPAnnuity;
  r.OtherDOBItem = r.Annuity && r.AnnuityOption >= kFirstOtherOption;
  r.OtherDOB = aIn.OtherDOB.value_or(0);

  // The rate.
  r.RateItem = m != kTSPAnnuity && !r.Defaults;
  r.AnnuityRate = m == kAnnuitize;
  r.RateMax = r.AnnuityRate ? kAnnuityRateMax : kRateMax;
  r.Rate = r.Defaults ? aIn.DefaultROR : aIn.Rate.value_or(0);
  if (r.RateItem && r.Rate > r.RateMax + kSameWithin) {
    correct(tpfPayoutRate, r.RateMax,
            Format("the stored %s of %s is above the highest, %s; %s is used.",
                   {r.AnnuityRate ? "annuity rate" : "rate of return", TrimmedValue(r.Rate),
                    TrimmedValue(r.RateMax), TrimmedValue(r.RateMax)}));
    r.Rate = r.RateMax;
  }
  r.ReduceMethod = aIn.ReduceMethod.value_or(0);
  r.ReduceValue = aIn.ReduceValue;
  r.ReduceMethodItem = r.RateItem && m == kAnnuitize && aIn.HasSpouse;
  r.ReduceValueItem = r.ReduceMethodItem && r.ReduceMethod != 0;
  r.ReduceValueCaption = r.ReduceMethod == 1   ? "Reduction on First Death"
                         : r.ReduceMethod == 2 ? "Reduction on Owner's Death"
                                               : "None";
  r.DefaultRateLabel = !r.RateItem && r.Defaults && m != kAnnuitize && m != kTSPAnnuity;
  r.DefaultRateText = TrimmedValue(aIn.DefaultROR) + "%";

  // Market responsive, percent and dollars.
  // A stored choice outside its list reads as the list's first.
  auto inList = [](int aValue, int aLast) { return aValue >= 0 && aValue <= aLast ? aValue : 0; };
  r.AssetAlloc = inList(r.Defaults ? aIn.DefaultAssetAlloc : aIn.AssetAlloc.value_or(0), praaAggressive);
  r.TimeHorz = inList(r.Defaults ? aIn.DefaultTimeHorz : aIn.TimeHorz.value_or(0), rpth40Years);
  r.Percent = r.Defaults ? aIn.DefaultPercent : aIn.Percent.value_or(0);
  r.PayoutDollar = aIn.PayoutDollar;
  if (!r.Defaults) {
    r.AssetAllocItem = r.TimeHorzItem = m == kMarketResponsive;
    const TTSPMarketResponsive table = TSPMarketResponsive(r.TimeHorz, r.AssetAlloc);
    r.MarketNote = r.TimeHorzItem && !table.Offered;
    if (r.MarketNote)
      r.MarketNoteText = Format(
          "The Market Responsive payout option is not aviable with a Asset Allocation of \"%s\" and a Time Horizon "
          "of \"%s\". Market Responsive distributions are turned off.",
          {NameOf(r.AssetAlloc, praaAggressive), NameOf(r.TimeHorz, rpth40Years)});
    r.PercentItem = m == kPercentOfAct || m == kMarketResponsive;
    r.PercentCaption = m == kMarketResponsive ? "Initial Payout Percent" : "Payout Percent";
    r.PercentMax = m == kMarketResponsive ? table.MaxPercent : 100;
    if (r.PercentItem && r.Percent > r.PercentMax + kSameWithin) {
      correct(tpfPayoutPercent, r.PercentMax,
              Format("the stored %s of %s%% is above the highest, %s%%; %s%% is used.",
                     {r.PercentCaption, TrimmedValue(r.Percent), TrimmedValue(r.PercentMax),
                      TrimmedValue(r.PercentMax)}));
      r.Percent = r.PercentMax;
    }
    r.DollarItem = m == kDollarFlat || m == kDollarCOLA;
  }

  // When payments start.
  r.StartMethodItem = m != kAnnuitize && m != kTSPAnnuity;
  r.StartMethod = r.StartMethodItem ? aIn.StartMethod.value_or(0) : 0;
  r.StartValue = aIn.StartValue.value_or(0);
  const int k = r.StartMethod;
  r.StartDateItem = r.StartMethodItem && k == kStartDate;
  r.StartValueItem = r.StartMethodItem && (k == kStartAge || k == kStartYearsAfter);
  r.StartValueCaption = k == kStartAge ? "Owner's Age" : k == kStartYearsAfter ? "Years After Retirement" : "";
  if (r.StartDateItem || r.StartValueItem) {
    double reset = 0;
    std::string what;
    if (k == kStartDate) {
      r.StartMin = std::floor(aIn.Today);
      r.StartMax = EncodeDate(aIn.RetireYear + 50, 12, 31);
      // Today's date for a person already retired: the retirement date
      // would lie outside the range itself.
      reset = std::max(std::floor(aIn.RetireDate), r.StartMin);
      what = "start date";
    } else if (k == kStartAge) {
      r.StartMin = std::min(aIn.RetireAge, kYoungestStartAgeCap);
      r.StartMax = kOldestStartAge;
      reset = aIn.RetireAge;
      what = "start age";
    } else {
      r.StartMin = 0;
      r.StartMax = kMostYearsAfter;
      reset = 0;
      what = "number of years after retirement";
    }
    const bool outside = r.StartValue < r.StartMin - kSameWithin || r.StartValue > r.StartMax + kSameWithin;
    if (outside) {
      if (aIn.StartValue) {
        const auto text = [k](double aValue) {
          return k == kStartDate ? DateToStr(aValue) : TrimmedValue(aValue, 2);
        };
        correct(tpfStartValue, reset,
                Format("the stored %s %s lies outside %s to %s; %s is used.",
                       {what, text(r.StartValue), text(r.StartMin), text(r.StartMax), text(reset)}));
      }
      r.StartValue = reset;
    }
  }

  // Tax tiers.
  const bool t = aIn.TaxTierApplies;
  r.TaxModel = aIn.TaxModel.value_or(0);
  r.TierCount = aIn.TierCount;
  r.TierValue = aIn.TierValue;
  r.TierPriority = aIn.TierPriority.value_or(0);
  r.TaxTierItem = t;
  r.TierCountItem = t && m == kAsNeeded && (r.TaxModel == 2 || r.TaxModel == 4);
  r.TierValueItem = t && m == kAsNeeded && (r.TaxModel == 3 || r.TaxModel == 5);
  r.TierPriorityItem = t && m != kAsNeeded;
  return r;
}

}  // namespace kivu
