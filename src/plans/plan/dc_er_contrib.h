#pragma once
// The employer contribution models of a defined-contribution plan: the
// matching model of Roth deposits and the employer model with its tiers,
// percent, dollar and conditional contributions, profit sharing and wage-base
// settings. The yearly amounts and sentences are built on these classes by
// the employer contribution rules.
#include <cstdint>
#include <string>

#include "model/accum_date.h"
#include "model/contrib/dc_profit_sharing.h"
#include "model/model_enums.h"
#include "plans/plan_props.h"
#include "shared/owned_list.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TDCPlan;

// One contribution tier: its bound, its rate and, for layered matching, the
// employee rate up to which the layer matches (all rates as fractions).
class TContribTier {
public:
  TContribTier(double aHigh, double aPercent, double aMaxPercent)
      : FHigh(aHigh), FPercent(aPercent), FMaxPercent(aMaxPercent) {}
  KIVU_PLAN_PROP(double, High)
  KIVU_PLAN_PROP(double, Percent)
  KIVU_PLAN_PROP(double, MaxPercent)

private:
  double FHigh;
  double FPercent;
  double FMaxPercent;
};

class TContribTiers : public TOwnedList<TContribTier> {
public:
  TContribTier* Add(double aHigh, double aPercent, double aMaxPercent) { return AddNew(aHigh, aPercent, aMaxPercent); }
  void Assign(const TContribTiers& aItems);
  // Appends to aTiers a copy of every tier whose bound equals aHigh (within 0.0001).
  void AddTiersByHigh(double aHigh, TContribTiers& aTiers) const;
  // The number of runs of consecutive tiers with the same bound; 0 when empty.
  int GetHighCount() const;
  // The largest bound above 0 and below the largest bound; 0 when there is none.
  double PenultimateYOSRequired() const;
};

class TDCERBaseMatchingContrib : public TKIVUObject {
public:
  explicit TDCERBaseMatchingContrib(TDCPlan* aDCPlan) : FPlan(aDCPlan) {}
  TDCERBaseMatchingContrib(const TDCERBaseMatchingContrib&) = delete;
  TDCERBaseMatchingContrib& operator=(const TDCERBaseMatchingContrib&) = delete;
  std::string ClassName() const override { return "TDCERBaseMatchingContrib"; }

  // Copies the tiers and the match settings; the plan stays.
  void Assign(const TDCERBaseMatchingContrib& aItem);
  void ClearTiers() { FTiers.Clear(); }
  bool HasTiers() const { return !FTiers.IsEmpty(); }

  virtual bool HasERContrib() const;
  virtual bool HasMatch() const;
  virtual TERContribTypeSet ContribTypes() const;
  // Unbounded tiers (a negative bound) last, the others by bound ascending.
  virtual void SortTiers();

  // A layer matching aMatching (fraction) of the employee's rate up to aPercent
  // (fraction of pay).
  void AddPercentMatchingTier(double aPercent, double aMatching);
  // A layer of the service group bounded by aPercent (years): aMatching of the
  // employee's rate up to aMaxPercent.
  void AddYOSPercentMachingTier(double aPercent, double aMatching, double aMaxPercent);

  // The simple match of one paycheck, with the percent-matching layers when
  // CalcTiered. aYTDIncome includes this paycheck's pay; a limit of 0 or less
  // is no limit.
  Currency Contribution(double aYOS, double aIncome, double aYTDIncome, double aEEContrib,
                        double aAnnualIncomeLimit) const;
  // The percent-matching layers of one paycheck.
  Currency LayeredMatch(double aAnnualIncomeLimit, double aEEContrib, double aYTDIncome, double aIncome) const;
  // The service-grouped layers for aYOS.
  Currency ServiceLayeredMatch(double aIncome, double aEEContrib, double aYOS) const;

  TDCPlan* Plan() const { return FPlan; }
  TContribTiers& Tiers() { return FTiers; }
  const TContribTiers& Tiers() const { return FTiers; }
  KIVU_PLAN_PROP(double, MatchPercent)
  KIVU_PLAN_PROP(double, MatchMaxPercent)
  KIVU_PLAN_PROP(double, MatchMaxDollar)
  KIVU_PLAN_PROP(bool, CalcTiered)

private:
  TDCPlan* FPlan;
  TContribTiers FTiers;
  double FMatchPercent = 0;
  double FMatchMaxPercent = 0;
  double FMatchMaxDollar = 0;
  bool FCalcTiered = true;
};

class TDCERRothMatchingContrib : public TDCERBaseMatchingContrib {
public:
  using TDCERBaseMatchingContrib::TDCERBaseMatchingContrib;
  std::string ClassName() const override { return "TDCERRothMatchingContrib"; }
  void Assign(const TDCERRothMatchingContrib& aItem);
  bool HasERContrib() const override;
  bool HasMatch() const override;
  KIVU_PLAN_PROP(bool, ERMatchesWithPreTaxContrib)

private:
  bool FERMatchesWithPreTaxContrib = false;
};

class TDCPlanERSSWBContrib {
public:
  void Assign(const TDCPlanERSSWBContrib& aItem) { *this = aItem; }
  KIVU_PLAN_PROP(bool, Active)
  KIVU_PLAN_PROP(double, PercentBelow)
  KIVU_PLAN_PROP(double, PercentAbove)

private:
  bool FActive = false;
  double FPercentBelow = 0;
  double FPercentAbove = 0;
};

class TDCERContrib : public TDCERBaseMatchingContrib {
public:
  explicit TDCERContrib(TDCPlan* aDCPlan);
  std::string ClassName() const override { return "TDCERContrib"; }
  // The base fields, every setting, the profit sharing and the wage-base settings.
  void Assign(const TDCERContrib& aItem);

  bool HasERContrib() const override;
  bool HasMatch() const override;
  TERContribTypeSet ContribTypes() const override;
  // Service-grouped layers: ties by MaxPercent ascending.
  void SortTiers() override;

  // Each stores aPercent / 100 and needs the matching tier method.
  void AddSalaryTier(Currency aSalary, double aPercent);
  void AddAgeTier(double aAge, double aPercent);
  void AddYOSTier(double aYOS, double aPercent);

  // The employer money of one paycheck; aEROutsideContrib is added before the
  // aggregate cap of a Roth plan.
  Currency CalcERContrib(const TAccumDate& aAccumDate, double aAnnualIncomeLimit, double aEROutsideContrib,
                         double aEEContrib);
  // The highest matched employee rates in percent, for displays.
  void GetMatchingMaxPercent(double aPaycheckIncome, double aYOS, double& aCombinedPercent, double& aPreTaxPercent,
                             double& aRothPercent) const;
  // The employer's contribution on a year-to-date salary under marginal salary tiers.
  double SalaryTiersContrib(double aSalary) const;

  int TierCount() const { return Tiers().Count(); }
  // The tier method is by age and has a tier.
  bool RequiresAge() const { return FTierMethod == etmAge && TierCount() > 0; }
  // The years of service the service tiers need to be told apart; 0 for other methods.
  double MaxYOSRequired() const;
  bool PercentMethodEditable() const { return FEditableMethods < 2; }
  bool MatchMethodEditable() const { return FEditableMethods == 0 || FEditableMethods == 2; }

  KIVU_PLAN_PROP(Currency, DollarContribValue)
  TEmployerDollarContribFreq DollarContribFreq() const { return FDollarContribFreq; }
  // Also sets HasDollarContrib.
  void SetDollarContribFreq(TEmployerDollarContribFreq aValue);
  KIVU_PLAN_PROP(TEmployerTierMethod, TierMethod)
  KIVU_PLAN_PROP(double, CustomCalcValue)
  KIVU_PLAN_PROP(double, Percent)
  KIVU_PLAN_PROP(bool, AllowCustomValues)
  KIVU_PLAN_PROP(double, ConditionalEEMin)
  KIVU_PLAN_PROP(double, ConditionalERContrib)
  // The stored limit; the plan's Roth rules decide when it applies.
  double StoredAggregateLimit() const { return FAggregateLimit; }
  // The stored limit when the plan has a Roth account whose match is paid
  // with the pre-tax match, else 0.
  double AggregateLimit() const;
  void SetAggregateLimit(double aValue) { FAggregateLimit = aValue; }
  KIVU_PLAN_PROP(bool, HasDollarContrib)
  TDCProfitSharing& ProfitSharing() { return FProfitSharing; }
  const TDCProfitSharing& ProfitSharing() const { return FProfitSharing; }
  KIVU_PLAN_PROP(bool, CustomOverride)
  KIVU_PLAN_PROP(TDCERDepositTiming, DepositTiming)
  KIVU_PLAN_PROP(std::uint8_t, EditableMethods)
  KIVU_PLAN_PROP(bool, MatchHasTrueUp)
  TDCPlanERSSWBContrib& SSWB() { return FSSWB; }
  const TDCPlanERSSWBContrib& SSWB() const { return FSSWB; }

private:
  // The model's highest matched employee rate in percent.
  double HighestMatchedPercent(double aPaycheckIncome, double aYOS) const;

  Currency FDollarContribValue;
  TEmployerDollarContribFreq FDollarContribFreq = edcfNone;
  TEmployerTierMethod FTierMethod = etmNone;
  double FCustomCalcValue = 0;
  double FPercent = 0;
  bool FAllowCustomValues = false;
  double FConditionalEEMin = 0;
  double FConditionalERContrib = 0;
  double FAggregateLimit = 0;
  bool FHasDollarContrib = false;
  TDCProfitSharing FProfitSharing;
  bool FCustomOverride = false;
  TDCERDepositTiming FDepositTiming = dedtWithDeposit;
  std::uint8_t FEditableMethods = 0;
  bool FMatchHasTrueUp = false;
  TDCPlanERSSWBContrib FSSWB;
};

// An employee stock ownership plan beside a DC plan, for scripts.
class TDC_ESOPPlan {
public:
  void Assign(const TDC_ESOPPlan& aItem) { *this = aItem; }
  KIVU_PLAN_PROP(bool, Active)
  KIVU_PLAN_PROP(double, ContribValue)
  KIVU_PLAN_PROP(bool, HasLoan)
  KIVU_PLAN_PROP(double, NewContribValue)
  KIVU_PLAN_PROP(std::int32_t, ContribChangeYear)

private:
  bool FActive = false;
  double FContribValue = 0;
  bool FHasLoan = false;
  double FNewContribValue = 0;
  std::int32_t FContribChangeYear = 0;
};

}  // namespace kivu
