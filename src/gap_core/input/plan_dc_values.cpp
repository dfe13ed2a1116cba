#include "gap_core/input/plan_dc_values.h"

#include <algorithm>
#include <cmath>

#include "gap_core/input/plan_dc_rules.h"
#include "pension/db_account.h"
#include "pension/db_cash_account.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/custom_contrib_config.h"
#include "plans/plan/dc_er_contrib.h"
#include "plans/plan/pension_plan.h"

namespace kivu {

namespace {

constexpr int kStartDate = sdsmDate;
constexpr int kDefaultTransferStartAge = 65;
constexpr double kIncreaseNotANumber = 3;

// A stored choice outside its list counts as the list's first.
int InList(int aValue, int aLast) { return aValue < 0 || aValue > aLast ? 0 : aValue; }

// The deposit-increase settings of the editor, on the increase in force.
void AssignIncrease(const TContribEditorValues& v, int aMethodInForce, TCashContribDepositInc& aInc) {
  if (aMethodInForce == radmMaximum) {
    aInc.SetMethod(sadimNone);
    return;
  }
  aInc.SetMethod(static_cast<TSavingsActDepIncMethod>(InList(v.IncMethod, sadimCustomize)));
  aInc.SetIncPercent(v.IncPercent);
  aInc.SetIncDollar(Currency(v.IncDollar));
  aInc.SetIncPercentage(v.IncPercentage);
  aInc.SetIncLimitMethod(static_cast<TSavingsActIncLimiitMethod>(InList(v.IncLimitMethod, saditMaxIncrease)));
  aInc.SetIncYears(v.IncYears);
  // The limit is a dollar amount for a dollar contribution, else a percent.
  aInc.SetMaxIncValue(aMethodInForce == radmDollar ? v.MaxIncDollar : v.MaxIncPercent);
  aInc.SetHasMaxContrib(v.HasMaxContrib);
  aInc.SetMaxContrib(aMethodInForce == radmDollar ? v.MaxDollar : v.MaxPercent);
}

// The contribution steps shared by the pre-tax account and its Roth part;
// true when the change events changed.
template <class TAct>
bool AssignContributions(const TContribEditorValues& v, bool aRequiresPercentOfMax, TAct& aAct,
                         TCustomContribConfig& aConfig, TCashContribDepositInc& aInc,
                         void (*aPercentOfMax)(TAct&, double)) {
  bool changed = false;
  TContribChangeEvents& events = aConfig.Events();
  aAct.SetContribMethod(static_cast<TRetireActDepMethod>(InList(v.ContribMethod, radmMaximum)));
  if (v.ContribMethod == radmMaximum) {
    if (aPercentOfMax) aPercentOfMax(aAct, aRequiresPercentOfMax ? v.PercentOfMax : 100);
    // The maximum follows the limits; it carries no planned increases.
    if (events.Count() > 0) {
      events.Clear();
      changed = true;
    }
    aInc.SetMethod(sadimNone);
    return changed;
  }
  aAct.SetElectiveDollar(Currency(v.Dollar));
  aAct.SetElectivePercent(v.Percent);

  TCashContribDepositInc* inc = &aInc;
  int methodInForce = v.ContribMethod;
  if (v.ChangeContrib) {
    aInc.SetMethod(sadimCustomize);
    aConfig.SetChangeEventType(ccetYears);
    if (events.Count() != 1) {
      events.Clear();
      events.Add();
      changed = true;
    }
    TContribChangeEvent& e = *events.Items(0);
    e.SetYears(v.ChangeYears);
    e.SetContribMethod(static_cast<TRetireActDepMethod>(InList(v.NewMethod, radmMaximum)));
    if (v.NewMethod == radmPercentOfPay) e.SetPercentContrib(v.NewPercent);
    else if (v.NewMethod == radmDollar) e.SetDollarContrib(Currency(v.NewDollar));
    inc = &e.IncInfo();
    methodInForce = v.NewMethod;
  } else if (events.Count() > 0 && v.IncMethod != sadimCustomize) {
    events.Clear();
    changed = true;
  }

  if (v.IncMethod == sadimCustomize) {
    aInc.SetMethod(sadimCustomize);
    aConfig.SetChangeEventType(static_cast<TContribChangesEventTypes>(InList(v.ChangeEventType, ccetYears)));
    TContribChangeEvents edited;
    edited.LoadFromString(static_cast<TRetireActDepMethod>(InList(v.ContribMethod, radmMaximum)),
                          aConfig.ChangeEventType(), v.ChangeEvents);
    edited.Sort();
    if (events.ListsDiffer(edited)) changed = true;
    events.Assign(edited);
    events.Sort();
  } else {
    AssignIncrease(v, methodInForce, *inc);
  }
  return changed;
}

template <class TAct>
void AssignPayout(const TDCPayoutValues& p, TAct& aAct) {
  aAct.SetPayoutMethod(static_cast<TRetirePayoutMethod>(InList(p.Method, rpmMarketResponsive)));
  aAct.SetAnnuityReduceMethod(static_cast<TAnnuitySurvivorReduceMethod>(
      p.Method == rpmAnnuitize ? InList(p.ReduceMethod, asrmOwnerDemise) : asrmNone));
  aAct.SetAnnuityReduceValue(aAct.AnnuityReduceMethod() != asrmNone ? p.ReduceValue : 0);
  aAct.SetPayoutROR(p.Rate);
  aAct.SetPayoutAssetAlloc(static_cast<TRetirePayoutAssetAlloc>(InList(p.AssetAlloc, praaAggressive)));
  aAct.SetPayoutTimeHorz(static_cast<TRetirePayoutTimeHorizons>(InList(p.TimeHorz, rpth40Years)));
  aAct.SetPayoutPercent(p.Percent);
  aAct.SetPayoutDollar(Currency(p.Dollar));
  aAct.SetDistStartMethod(static_cast<TSavingsDistStartMethods>(InList(p.StartMethod, sdsm59Half)));
  aAct.SetDistStartValue(p.StartValue);
  if (p.TaxWise) {
    aAct.SetTaxDistModel(static_cast<TRetireTaxTierInclusion>(InList(p.TaxModel, rtdmTiersAtBelow)));
    aAct.SetTaxDistValue(p.TaxValue);
    aAct.SetTaxTierPriority(static_cast<TDistTaxTierPriority>(InList(p.TaxPriority, ttdpHighestTiers)));
  }
}

double IncreaseOf(const std::optional<double>& aValue) {
  if (!aValue) return 0;
  return std::isnan(*aValue) ? kIncreaseNotANumber : *aValue;
}

void AssignTransfer(const TDCTransferEditors& t, TDCAccount& aAct) {
  aAct.SetHasTaxTransfer(false);
  if (!t.Active) return;
  aAct.SetHasTaxTransfer(true);
  aAct.SetTaxTransferStartAge(t.StartAge.value_or(kDefaultTransferStartAge));
  aAct.SetTaxTransferYears(t.Years.value_or(1));
  aAct.SetTaxTransferMethod(static_cast<TRetireTaxTransferMethod>(InList(t.Method.value_or(0), rttmMinAnnualDist)));
  aAct.SetTaxTransferBracket(t.Bracket.value_or(0));
  aAct.SetTaxTransferDollar(Currency(t.Dollar.value_or(0)));
  aAct.SetTaxTransferPreTransIncrease(IncreaseOf(t.PreTransIncrease));
  aAct.SetTaxTransferTransIncrease(IncreaseOf(t.TransIncrease));
  aAct.SetTaxTransferTargetInternalName(t.Target);
}

}  // namespace

TDCPayoutValues DCPayoutValues(const TDCPayoutEditors& e, const TDCPayoutDefaults& d, bool aTakeDefaultMethod,
                               bool aTaxWise) {
  TDCPayoutValues v;
  // An empty list (or a method it does not offer) is filled with the gap default.
  v.Method = DCEffectivePayoutMethod(e.Method ? e.Method : std::optional<int>(d.GapDefaultMethod), aTakeDefaultMethod && d.UseDefaultMethod, d.DefaultMethod, d.Offered,
                                     d.GapDefaultMethod)
                 .Method;
  v.ReduceMethod = v.Method == rpmAnnuitize ? e.ReduceMethod.value_or(0) : 0;
  v.ReduceValue = v.ReduceMethod != 0 ? e.ReduceValue : 0;
  if (d.UseDefaultValues) {
    v.Rate = d.DefaultMethod == rpmAnnuitize ? d.DefaultAnnuityRate : d.DefaultROR;
    v.Percent = d.DefaultPercent;
    v.Dollar = d.DefaultDollar;
    v.AssetAlloc = d.DefaultAssetAlloc;
    v.TimeHorz = d.DefaultTimeHorz;
  } else {
    v.Rate = e.Rate.value_or(0);
    // The pre-tax percent shares its column with the monthly dollars; the
    // account takes a percent of 0 to 100 only.
    v.Percent = std::clamp(e.Percent.value_or(0), 0.0, 100.0);
    v.Dollar = e.Dollar.value_or(0);
    v.AssetAlloc = e.AssetAlloc.value_or(0);
    v.TimeHorz = e.TimeHorz.value_or(0);
  }
  v.StartMethod = e.StartMethod.value_or(0);
  v.StartValue = v.StartMethod == kStartDate ? std::floor(e.StartDate.value_or(0)) : e.StartValue.value_or(0);
  v.TaxWise = aTaxWise;
  if (aTaxWise) {
    v.TaxModel = e.TaxModel.value_or(0);
    if (v.TaxModel == rtdmHighestCount || v.TaxModel == rdtmLowestCount) v.TaxValue = e.TaxCount;
    else if (v.TaxModel == rtdmTiersAtAbove || v.TaxModel == rtdmTiersAtBelow) v.TaxValue = e.TaxValue;
    v.TaxPriority = e.TaxPriority.value_or(0);
  }
  return v;
}

void AssignDCPlanValues(const TPlanPageDCValues& v, TDCAccount& aAct) {
  if (!v.Present) return;
  TDCPlan* plan = aAct.DCPlan();
  bool changed = false;
  if (v.AllowEEContrib) {
    changed = AssignContributions<TDCAccount>(
        v.PreTax, aAct.RequiresPreTaxPercentOfMax(), aAct, aAct.CustomContribChanges(), aAct.DepositIncrease(),
        [](TDCAccount& a, double p) { a.SetPreTaxPercentOfMax(p); });
  } else {
    aAct.SetElectiveDollar(Currency());
    aAct.SetElectivePercent(0);
  }
  if (changed) aAct.Changed();
  if (v.ProfitSharingVisible) aAct.SetProfitSharingClass(v.ProfitSharingClass);

  if (plan) {
    TDCERContrib& er = plan->ERContrib();
    // The client's employer values replace the plan's; an editor left empty
    // keeps the plan's own value rather than wiping it, and editors that show
    // the plan's own figures replace nothing (the plan's tiers and dollar
    // deposits stay).
    const auto differs = [](const std::optional<double>& aEntered, double aPlans) {
      return aEntered && std::abs(*aEntered - aPlans) > 0.00001;
    };
    const bool customised = differs(v.ERPercent, er.Percent()) || differs(v.ERMatchPercent, er.MatchPercent()) ||
                            differs(v.ERMatchMax, er.MatchMaxPercent());
    if (er.HasERContrib() && customised) {
      er.ClearTiers();
      er.SetDollarContribFreq(edcfNone);
      if (v.ERPercent) er.SetPercent(*v.ERPercent);
      const bool ee = aAct.CanHaveEEContrib();
      if (v.ERMatchPercent || !ee) er.SetMatchPercent(ee ? *v.ERMatchPercent : 0);
      if (v.ERMatchMax || !ee) er.SetMatchMaxPercent(ee ? *v.ERMatchMax : 0);
    }
  }
  aAct.SetHasLoan(v.PreTaxLoan && plan && plan->PreTaxAllowsLoans());
  aAct.SetLoanNumPayments(aAct.HasLoan() ? v.PreTaxLoanPayments : 0);
  aAct.SetLoanPayment(aAct.HasLoan() ? Currency(v.PreTaxLoanPayment) : Currency());
  AssignPayout(v.PreTaxPayout, aAct);
  AssignTransfer(v.Transfer, aAct);

  if (!plan || !plan->HasRothAct()) return;
  TDCRothAccount& roth = aAct.RothAct();
  roth.SetActBalance(Currency(v.RothBalance));
  const TRetireCalcSettings* settings = aAct.Settings();
  roth.SetAccumROR(settings && settings->UseDefaultAccumROR() ? settings->DefaultAccumROR() : v.RothAccumROR);
  if (v.AllowEEContrib &&
      AssignContributions<TDCRothAccount>(v.Roth, false, roth, *roth.ContribChangeEvents(), roth.DepositIncrease(),
                                          nullptr))
    roth.Changed();
  roth.SetHasLoan(v.RothLoan && plan->RothAllowsLoans());
  roth.SetLoanNumPayments(roth.HasLoan() ? v.RothLoanPayments : 0);
  roth.SetLoanPayment(roth.HasLoan() ? Currency(v.RothLoanPayment) : Currency());
  AssignPayout(v.RothPayout, roth);
}

void AssignCashBalanceValues(const TPlanPageCashValues& v, TDBAccount& aAct) {
  if (!v.Present) return;
  auto assign = [&v](TDBBaseCashAccount& aCash) {
    aCash.SetUseForRetireIncome(v.UseForRetireIncome);
    AssignPayout(v.Payout, aCash);
  };
  assign(aAct.CashAct());
  for (TDBCashAccount* cash : aAct.CashActs())
    if (cash && cash->Active()) assign(*cash);
}

}  // namespace kivu
