#include "plans/plan/dc_er_contrib.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/model_exceptions.h"
#include "plans/plan/pension_plan.h"
#include "shared/enum_info.h"
#include "shared/money_routines.h"

namespace kivu {

namespace {

constexpr double kHighTolerance = 0.0001;

bool SameHigh(double a, double b) { return std::fabs(a - b) <= kHighTolerance; }

// The pay of this paycheck that lies under the annual limit; aYTDIncome
// includes the paycheck. A limit of 0 or less is no limit.
double EligiblePay(double aIncome, double aYTDIncome, double aAnnualIncomeLimit) {
  if (aAnnualIncomeLimit <= 0) return std::max(0.0, aIncome);
  return std::max(0.0, std::min(aIncome, aAnnualIncomeLimit - (aYTDIncome - aIncome)));
}

// A matched share of pay in percent, lowered to what a per-paycheck dollar cap
// allows; a paycheck without pay allows nothing under a cap.
double CappedShare(double aShare, double aMaxDollar, double aPaycheckIncome) {
  if (aMaxDollar <= 0) return aShare;
  const double capped = aPaycheckIncome > 0 ? aMaxDollar / aPaycheckIncome * 100 : 0;
  return std::min(aShare, capped);
}

void SortContribTiers(TContribTiers& aTiers, bool aTiesByMaxPercent) {
  aTiers.Sort([aTiesByMaxPercent](const TContribTier& a, const TContribTier& b) {
    const bool aOpen = a.High() < 0;
    const bool bOpen = b.High() < 0;
    if (aOpen != bOpen) return bOpen;
    if (!aOpen && a.High() != b.High()) return a.High() < b.High();
    return aTiesByMaxPercent && a.MaxPercent() < b.MaxPercent();
  });
}

// The index range of the service group that applies at aYOS: the first group
// whose bound reaches aYOS, else the last group (which has no upper bound).
std::pair<int, int> ServiceGroupAt(const TContribTiers& aTiers, double aYOS) {
  const int count = aTiers.Count();
  int first = count - 1;
  for (int i = 0; i < count; ++i)
    if (aTiers[i]->High() >= aYOS) {
      first = i;
      break;
    }
  if (first < 0) return {0, 0};
  const double bound = aTiers[first]->High();
  while (first > 0 && SameHigh(aTiers[first - 1]->High(), bound)) --first;
  int last = first;
  while (last + 1 < count && SameHigh(aTiers[last + 1]->High(), bound)) ++last;
  return {first, last + 1};
}

}  // namespace

// ---- tiers

void TContribTiers::Assign(const TContribTiers& aItems) {
  if (&aItems == this) return;
  Clear();
  for (const TContribTier* t : aItems) Add(t->High(), t->Percent(), t->MaxPercent());
}

void TContribTiers::AddTiersByHigh(double aHigh, TContribTiers& aTiers) const {
  for (const TContribTier* t : *this)
    if (SameHigh(t->High(), aHigh)) aTiers.Add(t->High(), t->Percent(), t->MaxPercent());
}

int TContribTiers::GetHighCount() const {
  if (IsEmpty()) return 0;
  int result = 1;
  for (int i = 1; i < Count(); ++i)
    if (!SameHigh(Items(i - 1)->High(), Items(i)->High())) ++result;
  return result;
}

double TContribTiers::PenultimateYOSRequired() const {
  double largest = -std::numeric_limits<double>::infinity();
  for (const TContribTier* t : *this) largest = std::max(largest, t->High());
  double result = 0;
  for (const TContribTier* t : *this)
    if (t->High() > 0 && t->High() < largest) result = std::max(result, t->High());
  return result;
}

// ---- matching base

void TDCERBaseMatchingContrib::Assign(const TDCERBaseMatchingContrib& aItem) {
  if (&aItem == this) return;
  FTiers.Assign(aItem.FTiers);
  FMatchPercent = aItem.FMatchPercent;
  FMatchMaxPercent = aItem.FMatchMaxPercent;
  FMatchMaxDollar = aItem.FMatchMaxDollar;
  FCalcTiered = aItem.FCalcTiered;
}

bool TDCERBaseMatchingContrib::HasERContrib() const {
  return FMatchPercent > 0 || (FPlan && FPlan->ERRothContrib().ERMatchesWithPreTaxContrib()) ||
         (FCalcTiered && HasTiers());
}

bool TDCERBaseMatchingContrib::HasMatch() const {
  return (FMatchPercent > 0 && FMatchMaxPercent > 0) || (FCalcTiered && HasTiers());
}

TERContribTypeSet TDCERBaseMatchingContrib::ContribTypes() const {
  TERContribTypeSet result;
  if (FMatchPercent > 0 && FMatchMaxPercent > 0) result.Include(ectERMatching);
  return result;
}

void TDCERBaseMatchingContrib::SortTiers() { SortContribTiers(FTiers, false); }

void TDCERBaseMatchingContrib::AddPercentMatchingTier(double aPercent, double aMatching) {
  FTiers.Add(aPercent, aMatching, 0);
  SortContribTiers(FTiers, false);
}

void TDCERBaseMatchingContrib::AddYOSPercentMachingTier(double aPercent, double aMatching, double aMaxPercent) {
  FTiers.Add(aPercent, aMatching, aMaxPercent);
  SortContribTiers(FTiers, true);
}

Currency TDCERBaseMatchingContrib::Contribution(double /*aYOS*/, double aIncome, double aYTDIncome, double aEEContrib,
                                                double aAnnualIncomeLimit) const {
  const double eligible = EligiblePay(aIncome, aYTDIncome, aAnnualIncomeLimit);
  if (eligible <= 0) return Currency();
  double match = 0;
  if (aEEContrib > 0 && FMatchPercent > 0) {
    match = aEEContrib * FMatchPercent / 100;
    if (FMatchMaxPercent > 0) match = std::min(aIncome * FMatchMaxPercent / 100 * FMatchPercent / 100, match);
    match = MoneyRound(match);
    if (FMatchMaxDollar > 0) match = std::min(FMatchMaxDollar, match);
    if (aIncome > eligible) match = match * eligible / aIncome;
  }
  Currency result(match);
  if (FCalcTiered) result += LayeredMatch(aAnnualIncomeLimit, aEEContrib, aYTDIncome, aIncome);
  return result;
}

Currency TDCERBaseMatchingContrib::LayeredMatch(double aAnnualIncomeLimit, double aEEContrib, double aYTDIncome,
                                                double aIncome) const {
  const double eligible = EligiblePay(aIncome, aYTDIncome, aAnnualIncomeLimit);
  if (eligible <= 0 || aEEContrib <= 0 || aIncome <= 0) return Currency();
  const double rate = aEEContrib / aIncome;
  double bound = 0;
  double sum = 0;
  for (const TContribTier* t : FTiers) {
    const double part = std::min(t->High(), rate) - bound;
    if (part <= 0) break;
    sum += MoneyRound(part * aIncome * t->Percent());
    bound = t->High();
    if (bound >= rate) break;
  }
  if (eligible < aIncome) sum = sum * eligible / aIncome;
  return Currency(sum);
}

Currency TDCERBaseMatchingContrib::ServiceLayeredMatch(double aIncome, double aEEContrib, double aYOS) const {
  if (aEEContrib <= 0 || aIncome <= 0 || FTiers.IsEmpty()) return Currency();
  const double rate = RoundToDecimals(aEEContrib / aIncome, 4);
  const auto [first, end] = ServiceGroupAt(FTiers, aYOS);
  Currency sum;
  double bound = 0;
  for (int i = first; i < end; ++i) {
    const TContribTier* t = FTiers[i];
    sum += Currency((std::min(t->MaxPercent(), rate) - bound) * t->Percent() * aIncome);
    if (rate <= t->MaxPercent()) break;
    bound = t->MaxPercent();
  }
  return sum;
}

// ---- Roth matching

void TDCERRothMatchingContrib::Assign(const TDCERRothMatchingContrib& aItem) {
  if (&aItem == this) return;
  TDCERBaseMatchingContrib::Assign(aItem);
  FERMatchesWithPreTaxContrib = aItem.FERMatchesWithPreTaxContrib;
}

bool TDCERRothMatchingContrib::HasERContrib() const {
  const TBaseRetireFundTypeClass fund = Plan() ? Plan()->FundClass() : nullptr;
  return fund && fund->SupportsRoth() && TDCERBaseMatchingContrib::HasERContrib();
}

bool TDCERRothMatchingContrib::HasMatch() const {
  return FERMatchesWithPreTaxContrib || TDCERBaseMatchingContrib::HasMatch();
}

// ---- employer model

TDCERContrib::TDCERContrib(TDCPlan* aDCPlan) : TDCERBaseMatchingContrib(aDCPlan) { SetCalcTiered(false); }

bool TDCERContrib::HasERContrib() const {
  return TDCERBaseMatchingContrib::HasERContrib() || (FTierMethod != etmNone && HasTiers()) ||
         (FConditionalEEMin > 0 && FConditionalERContrib > 0) || FPercent > 0 || FCustomOverride ||
         (FHasDollarContrib && FDollarContribValue > Currency()) ||
         (FSSWB.Active() && (FSSWB.PercentBelow() > 0 || FSSWB.PercentAbove() > 0));
}

bool TDCERContrib::HasMatch() const {
  const bool matchingTiers = (FTierMethod == etmPercentMatching || FTierMethod == etmYOSPercentMatching) && HasTiers();
  return TDCERBaseMatchingContrib::HasERContrib() || matchingTiers ||
         (FConditionalEEMin > 0 && FConditionalERContrib > 0) || FCustomOverride;
}

TERContribTypeSet TDCERContrib::ContribTypes() const {
  TERContribTypeSet result = TDCERBaseMatchingContrib::ContribTypes();
  if (FPercent > 0) result.Include(ectPercentOfSalary);
  if (FProfitSharing.HasContrib()) result.Include(ectProfitSharing);
  if (FHasDollarContrib && FDollarContribValue > Currency()) result.Include(ectDollar);
  if (FConditionalEEMin > 0 && FConditionalERContrib > 0) result.Include(ectConditionalContrib);
  if ((FTierMethod == etmPercentMatching || FTierMethod == etmYOSPercentMatching) && HasTiers())
    result.Include(ectTieredMatching);
  return result;
}

void TDCERContrib::SortTiers() { SortContribTiers(Tiers(), FTierMethod == etmYOSPercentMatching); }

void TDCERContrib::AddSalaryTier(Currency aSalary, double aPercent) {
  if (FTierMethod != etmSalary) throw ERetirePlanException("Can not assign to DC salary tier");
  Tiers().Add(aSalary.ToDouble(), aPercent / 100, 0);
}

void TDCERContrib::AddAgeTier(double aAge, double aPercent) {
  if (FTierMethod != etmAge) throw ERetirePlanException("Can not assign to DC age tier");
  Tiers().Add(aAge, aPercent / 100, 0);
}

void TDCERContrib::AddYOSTier(double aYOS, double aPercent) {
  if (FTierMethod != etmYOS) throw ERetirePlanException("Can not assign to DC years of service tier");
  Tiers().Add(aYOS, aPercent / 100, 0);
}

double TDCERContrib::SalaryTiersContrib(double aSalary) const {
  double lower = 0;
  double total = 0;
  for (const TContribTier* t : Tiers()) {
    const bool open = t->High() < 0;
    const double top = open ? aSalary : std::min(t->High(), aSalary);
    total += MoneyRound((top - lower) * t->Percent());
    if (!open && aSalary <= t->High()) break;
    lower = top;
  }
  return total;
}

Currency TDCERContrib::CalcERContrib(const TAccumDate& aAccumDate, double aAnnualIncomeLimit,
                                     double aEROutsideContrib, double aEEContrib) {
  const double salary = aAccumDate.Salary.ToDouble();
  const double ytd = aAccumDate.YTDSalary.ToDouble();
  const double eligible = EligiblePay(salary, ytd, aAnnualIncomeLimit);
  FCustomCalcValue = 0;
  double result = Contribution(aAccumDate.YOS, salary, ytd, aEEContrib, aAnnualIncomeLimit).ToDouble();

  if (FSSWB.Active()) {
    const double limit = aAnnualIncomeLimit > 0 ? aAnnualIncomeLimit : std::numeric_limits<double>::infinity();
    const double prior = ytd - salary;
    if (limit > prior) {
      const double wageBase = aAccumDate.SSWB.ToDouble();
      const double top = std::min(ytd, limit);
      if (prior < wageBase) {
        const double below = std::min(top, wageBase) - prior;
        if (below > 0) result += MoneyRound(below * FSSWB.PercentBelow() / 100);
      }
      if (ytd > wageBase) {
        const double above = top - std::max(wageBase, prior);
        if (above > 0) result += MoneyRound(above * FSSWB.PercentAbove() / 100);
      }
    }
  }

  if (FPercent > 0 && eligible > 0) result += MoneyRound(eligible * FPercent / 100);

  if (FHasDollarContrib) {
    bool pays = false;
    switch (FDollarContribFreq) {
      case edcfAllChecks: pays = true; break;
      case edcfLastOfMonth: pays = aAccumDate.NextMonth != aAccumDate.Month; break;
      case edcfLastOfQuarter: pays = static_cast<int>(aAccumDate.NextQuarter) != aAccumDate.Quarter; break;
      case edcfLastOfYear: pays = aAccumDate.NextYear != aAccumDate.Year; break;
      default: break;
    }
    if (pays) result += FDollarContribValue.ToDouble();
  }

  if (aEEContrib > 0 && FConditionalEEMin > 0 && FConditionalERContrib > 0 && eligible > 0 &&
      FConditionalEEMin / 100 <= aEEContrib / eligible + 0.001)
    result += MoneyRound(eligible * FConditionalERContrib / 100);

  if (eligible > 0 && HasTiers()) {
    switch (FTierMethod) {
      case etmSalary:
        result += SalaryTiersContrib(ytd) - SalaryTiersContrib(ytd - eligible);
        break;
      case etmAge:
        for (const TContribTier* t : Tiers())
          if (t->High() < 0 || t->High() >= aAccumDate.Age) {
            result += Currency(eligible * t->Percent()).ToDouble();
            break;
          }
        break;
      case etmYOS: {
        double lower = 0;
        for (const TContribTier* t : Tiers()) {
          const bool open = t->High() < 0 || t->High() > 75;
          if (aAccumDate.YOS >= lower && (open || aAccumDate.YOS <= t->High())) {
            result += Currency(eligible * t->Percent()).ToDouble();
            break;
          }
          lower = t->High();
        }
        break;
      }
      case etmPercentMatching:
        if (aEEContrib > 0) result += LayeredMatch(aAnnualIncomeLimit, aEEContrib, ytd, salary).ToDouble();
        break;
      case etmYOSPercentMatching:
        if (aEEContrib > 0) {
          double match = ServiceLayeredMatch(salary, aEEContrib, aAccumDate.YOS).ToDouble();
          if (salary > eligible) match = match * eligible / salary;
          result += match;
        }
        break;
      default:
        throw ERetirePlanException("Unable to access contribution model: " + std::string(EnumText(FTierMethod)));
    }
  }
  result = MoneyRound(result);

  result += aEROutsideContrib;

  const double aggregate = AggregateLimit();
  if (aggregate > 0) result = std::min(result, MoneyRound(aggregate / 100 * salary));
  return Currency(result);
}

double TDCERContrib::HighestMatchedPercent(double aPaycheckIncome, double aYOS) const {
  if (!HasMatch()) return 0;
  double result = 0;
  if (HasTiers() && FTierMethod == etmPercentMatching) result = Tiers()[TierCount() - 1]->High() * 100;
  if (HasTiers() && FTierMethod == etmYOSPercentMatching) {
    const auto [first, end] = ServiceGroupAt(Tiers(), aYOS);
    if (end > first) result = Tiers()[end - 1]->MaxPercent() * 100;
  }
  if (FConditionalEEMin > 0 && FConditionalERContrib > 0) result = std::max(result, FConditionalEEMin);
  if (MatchPercent() > 0 && MatchMaxPercent() > 0)
    result = std::max(result, CappedShare(MatchMaxPercent(), MatchMaxDollar(), aPaycheckIncome));
  return result;
}

void TDCERContrib::GetMatchingMaxPercent(double aPaycheckIncome, double aYOS, double& aCombinedPercent,
                                         double& aPreTaxPercent, double& aRothPercent) const {
  aCombinedPercent = 0;
  aPreTaxPercent = 0;
  aRothPercent = 0;
  const double highest = HighestMatchedPercent(aPaycheckIncome, aYOS);
  const TDCERRothMatchingContrib* roth = Plan() ? &Plan()->ERRothContrib() : nullptr;
  if (roth && roth->ERMatchesWithPreTaxContrib()) {
    aCombinedPercent = highest;
    return;
  }
  aPreTaxPercent = highest;
  if (roth) aRothPercent = CappedShare(roth->MatchMaxPercent(), roth->MatchMaxDollar(), aPaycheckIncome);
}

double TDCERContrib::AggregateLimit() const {
  const TDCPlan* plan = Plan();
  return plan && plan->HasRothAct() && plan->ERRothContrib().ERMatchesWithPreTaxContrib() ? FAggregateLimit : 0;
}

double TDCERContrib::MaxYOSRequired() const {
  if (FTierMethod != etmYOS && FTierMethod != etmYOSPercentMatching) return 0;
  return Tiers().PenultimateYOSRequired();
}

void TDCERContrib::SetDollarContribFreq(TEmployerDollarContribFreq aValue) {
  FDollarContribFreq = aValue;
  FHasDollarContrib = aValue != edcfNone;
}

void TDCERContrib::Assign(const TDCERContrib& aItem) {
  if (&aItem == this) return;
  TDCERBaseMatchingContrib::Assign(aItem);
  FDollarContribValue = aItem.FDollarContribValue;
  FDollarContribFreq = aItem.FDollarContribFreq;
  FTierMethod = aItem.FTierMethod;
  FCustomCalcValue = aItem.FCustomCalcValue;
  FPercent = aItem.FPercent;
  FAllowCustomValues = aItem.FAllowCustomValues;
  FConditionalEEMin = aItem.FConditionalEEMin;
  FConditionalERContrib = aItem.FConditionalERContrib;
  FAggregateLimit = aItem.FAggregateLimit;
  FHasDollarContrib = aItem.FHasDollarContrib;
  FProfitSharing.Assign(aItem.FProfitSharing);
  FCustomOverride = aItem.FCustomOverride;
  FDepositTiming = aItem.FDepositTiming;
  FEditableMethods = aItem.FEditableMethods;
  FMatchHasTrueUp = aItem.FMatchHasTrueUp;
  FSSWB.Assign(aItem.FSSWB);
}

}  // namespace kivu
