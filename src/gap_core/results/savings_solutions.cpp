#include "gap_core/results/savings_solutions.h"

#include <algorithm>
#include <cmath>

#include "engine/retire_calcs.h"
#include "engine/solver_restore.h"
#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/risk_profile.h"
#include "model/accum/side_fund.h"
#include "model/retire_act_offsets.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/income_need/retire_need_base.h"
#include "model/life_expectancy/life_expectancy_values.h"
#include "pension/retire_person/retire_person.h"
#include "shared/amount_texts.h"
#include "shared/duration_texts.h"
#include "shared/rtl/datetime.h"

namespace kivu {

namespace {

constexpr int kFactorCount = 10;

struct TFactorTexts {
  const char* Name;
  const char* Foot;
  const char* Title;
  const char* Suffix;
  const char* Descrip;
};

const TFactorTexts kTexts[kFactorCount] = {
    {"Cost of Waiting", "<SavingsFreq> Required<lf>for Waiting Before Starting Savings",
     "What if I wait to increase my contribution amount?", "CTW",
     "The contribution recommendation in this report assumes that you begin saving the recommended amount today. "
     "This chart shows how much more you must contribute if you don\u2019t start today. The leftmost bar "
     "illustrates the savings required beginning today."},
    {"Retirement Plan Options", "<SavingsFreq> Required<lf>for Various Options",
     "How do the various options affect additional savings?", "DBOption",
     "%PlanName% pension plan provides various options for a participant. The selected option may affect the "
     "<SavingsFreq> needed (earning %PreROR%) prior to retirement. The estimated <SavingsFreq2> required by each "
     "option is shown in the chart %Position%."},
    {"Retirement Account Pre-Retire Rate of Return",
     "<SavingsFreq> Required<lf>for Various Pre-Retire Rates of Return for the Retirement Account",
     "How does the rate of return prior to retirement on my retirement account affect my recommendations?",
     "DCAccumROR",
     "The data entered for %Person<\u2019s>% retirement plan included a %DCPreROR% rate of return prior to "
     "retirement, with an estimated balance at retirement of %DCRetireBalance%. If the pre-retire rate of return "
     "on this account is lower or higher, the <SavingsFreq> needed before retirement may be affected. The chart "
     "%Position% illustrates how the various rates of return for %Person<\u2019s>% plan affects the estimated "
     "<SavingsFreq2> needed."},
    {"Retirement Account Retirement Rate of Return",
     "<SavingsFreq> Required<lf>for Various Retirement Rates for the Retirement Account",
     "How does the rate of return during retirement on my retirement account affect my recommendations?",
     "DCPayoutROR",
     "This chart shows how the rate of return on the retirement account during retirement affects the "
     "<SavingsFreq> needed."},
    {"Retirement Ages", "<SavingsFreq> Required<lf>for Various Retirement Ages", "What if I change my retirement age?",
     "RetireAge",
     "This chart shows how changing your retirement age affects the additional savings required to reach your "
     "goal."},
    {"Income Levels", "<SavingsFreq> Required<lf>for Changes to the Income Goal in Retirement",
     "What if I change my retirement income goal?", "Need",
     "Changing your amount of desired income in retirement (as shown in the <!IncomeReportName!> report on page "
     "<!IncomeReportPage!>) may have a significant impact on the amount you need to save. The chart %position% "
     "shows the potential effects of the estimated <SavingsFreq> needed for funding the retirement shortfall with "
     "different levels of income."},
    {"Life Expectancies", "<SavingsFreq> Required<lf>for Various Life Expectancies",
     "How does my life expectancy affect my recommendations?", "LifeExpect",
     "This chart shows the effect of various life expectancies on your recommended savings amount."},
    {"Inflation", "<SavingsFreq> Required<lf>for Various Rates of Inflation",
     "How does inflation affect my recommendations?", "Inflation",
     "This chart shows the effect of various long-term inflation rates on your savings recommendation."},
    {"Additional Savings Pre-Retire Interest Rates",
     "<SavingsFreq> Required<lf>for Various Pre-Retirement Rates of Return for Additional Savings",
     "How does the rate of return prior to retirement on additional savings affect my recommendations?",
     "AddSavignsAccumROR",
     "This calculation includes the estimated <SavingsFreq> needed to fund a potential retirement shortfall. The "
     "chart %position% compares how various pre-retirement rates of return impact the <SavingsFreq2> needed."},
    {"Additional Savings Retirement Interest Rates",
     "<SavingsFreq> Required<lf>for Various Rates of Return During Retirement for Additional Savings",
     "How does the rate of return during retirement on additional savings affect my recommendations?",
     "AddSavingsPayoutROR",
     "This calculation includes the estimated <SavingsFreq> needed to fund a potential retirement shortfall. The "
     "chart %position% compares how various rates of return during retirement impact the <SavingsFreq2> needed."},
};

const TFactorTexts& Texts(TRetireSavingsSolution aFactor) {
  const int i = static_cast<int>(aFactor);
  return kTexts[(i >= 0 && i < kFactorCount) ? i : 0];
}

bool RiskRateFactor(TRetireSavingsSolution f) {
  return f == cvDCAccumROR || f == cvDCPayoutROR || f == cvAddSavingsPreRetireROR || f == cvAddSavingsRetireROR;
}

const char* const kMarked = "\r(Current)";
constexpr double kAmountFloor = 0.10;

TRetirePerson* AsPerson(TRetireCalcs& aCalcs, TClientSpouse aCS) {
  return dynamic_cast<TRetirePerson*>(&aCalcs.Persons(aCS));
}

Currency Floored(Currency aValue) { return aValue.ToDouble() < kAmountFloor ? Currency(0) : aValue; }

// Reads the bar's amounts for the present state of the projection.
// aFresh: the alternative changed the projection's inputs, so it is run
// again; a wait changes only the solver's start.
void ReadAmounts(TRetireCalcs& aCalcs, const TSolutionRequest& aRequest, double aWait, TSolutionAlternative& aAlt,
                 bool aFresh = true) {
  if (aFresh) aCalcs.Invalidate();
  auto savings = [&](TRetireTaxSavingsMethod aMethod) {
    if (aRequest.Savings) return Floored(aRequest.Savings(aRequest.CS, aMethod, aWait));
    return Floored(aCalcs.RetireValues().CalcAddMonthlySavings(aRequest.CS, aMethod, aWait, -1));
  };
  if (aRequest.WithTaxMethod) {
    aAlt.PreTax = savings(rtsmPreTaxMoney);
    aAlt.AfterTax = savings(rtsmAfterTaxMoney);
  } else {
    aAlt.Total = savings(rtsmNoTaxes);
  }
}

// The present bar's amounts from aPresent when the alternative left every
// input as it was; answers whether it could.
bool TakePresentAmounts(TRetireCalcs& aCalcs, const TSolutionRequest& aRequest, TSolutionAlternative& aAlt) {
  TSolutionPresentBars* present = aRequest.Present;
  if (!present || !(TakeProjectionInputSnapshot(aCalcs) == present->Inputs)) return false;
  for (const auto& a : present->Amounts)
    if (a.CS == aRequest.CS && a.WithTaxMethod == aRequest.WithTaxMethod) {
      aAlt.Total = a.Total;
      aAlt.PreTax = a.PreTax;
      aAlt.AfterTax = a.AfterTax;
      return true;
    }
  return false;
}

// Keeps the amounts of a bar that left every input as it was.
void KeepPresentAmounts(TRetireCalcs& aCalcs, const TSolutionRequest& aRequest, const TSolutionAlternative& aAlt) {
  TSolutionPresentBars* present = aRequest.Present;
  if (!present || !(TakeProjectionInputSnapshot(aCalcs) == present->Inputs)) return;
  present->Amounts.push_back({aRequest.CS, aRequest.WithTaxMethod, aAlt.Total, aAlt.PreTax, aAlt.AfterTax});
}

// The bar's amounts: the present ones when the alternative is the present
// state, else a run of the projection.
void ReadBar(TRetireCalcs& aCalcs, const TSolutionRequest& aRequest, TSolutionAlternative& aAlt) {
  if (TakePresentAmounts(aCalcs, aRequest, aAlt)) return;
  ReadAmounts(aCalcs, aRequest, 0, aAlt);
  KeepPresentAmounts(aCalcs, aRequest, aAlt);
}

TSolutionAlternative Alt(std::string aCaption, bool aCurrent, double aValue) {
  TSolutionAlternative a;
  a.Caption = std::move(aCaption);
  a.Current = aCurrent;
  if (aCurrent) a.Caption += kMarked;
  a.Value = aValue;
  return a;
}

// Runs aApply for each value, reads the bar, and puts everything back with
// aRestore however the run ends.
template <class TValues, class TApply, class TRestore>
std::vector<TSolutionAlternative> RunAlternatives(TRetireCalcs& aCalcs, const TSolutionRequest& aRequest,
                                                  const TValues& aValues, TApply aApply, TRestore aRestore) {
  std::vector<TSolutionAlternative> bars;
  TSolverRestore restore([&] {
    aRestore();
    aCalcs.Invalidate();
  });
  for (const auto& v : aValues) {
    TSolutionAlternative alt = aApply(v);
    ReadBar(aCalcs, aRequest, alt);
    bars.push_back(std::move(alt));
  }
  restore.Finish();
  return bars;
}

std::vector<TSolutionAlternative> WaitingBars(TRetireCalcs& aCalcs, const TSolutionRequest& aRequest) {
  std::vector<TSolutionAlternative> bars;
  // The waits share one run of the unchanged projection.
  bool projected = false;
  for (double wait : WaitingYears(aCalcs.Persons(aRequest.CS).YearsUntilRetire())) {
    TSolutionAlternative alt =
        Alt(wait == 0 ? "Start Today" : "Waiting " + GetYearsDescription(wait, aRequest.Printing), false, wait);
    alt.Clickable = false;
    if (wait == 0 && TakePresentAmounts(aCalcs, aRequest, alt)) {
      bars.push_back(std::move(alt));
      continue;
    }
    ReadAmounts(aCalcs, aRequest, wait, alt, !projected);
    projected = true;
    if (wait == 0) KeepPresentAmounts(aCalcs, aRequest, alt);
    bars.push_back(std::move(alt));
  }
  return bars;
}

std::vector<TSolutionAlternative> DBOptionBars(TRetireCalcs& aCalcs, const TSolutionRequest& aRequest) {
  TRetirePerson* person = AsPerson(aCalcs, aRequest.CS);
  TDBAccount* act = person ? person->DBAct() : nullptr;
  if (!act) return {};
  const int present = act->ActiveOptionIdx();
  const int presentVisible = act->ActiveOptionVisibleIdx();
  std::vector<int> positions;
  for (int i = 0; i < act->VisibleCount(); ++i) positions.push_back(i);
  return RunAlternatives(
      aCalcs, aRequest, positions,
      [&](int i) {
        act->SetActiveOptionVisibleIdx(i);
        std::string name = act->Options().VisibleOptions(i)->ShortName();
        if (aRequest.WithTaxMethod) {
          if (auto dash = name.find('-'); dash != std::string::npos) name[dash] = '\r';
        }
        return Alt(name, i == presentVisible, i);
      },
      [&] { act->SetActiveOptionIdx(present); });
}

bool RiskProfileActive(TRetireCalcs& aCalcs) { return aCalcs.ActMgr().RiskProfile().Active(); }

// "Decrease by 0.5%", "Increase by 1%", or the present rates' name for no
// change.
std::string RateChangeCaption(double aOffset, bool aRiskProfile) {
  if (std::fabs(aOffset) < 1e-9) return aRiskProfile ? "Current Risk Profile" : "Current Rates";
  return (aOffset < 0 ? "Decrease by " : "Increase by ") + TrimmedPercent(std::fabs(aOffset), 4);
}

bool PreRetireRateFactor(TRetireSavingsSolution f) { return f == cvDCAccumROR || f == cvAddSavingsPreRetireROR; }

// Under a risk profile the rates stay; each alternative is an offset on
// the profile's rates of the given accounts.
std::vector<TSolutionAlternative> RiskOffsetBars(TRetireCalcs& aCalcs, const TSolutionRequest& aRequest,
                                                 const std::vector<const TRetireBaseAct*>& aActs) {
  TRiskProfileConfig& risk = aCalcs.ActMgr().RiskProfile();
  TRetireActOffsets& offsets = PreRetireRateFactor(aRequest.Factor) ? risk.PreRetireOffsets() : risk.RetireOffsets();
  auto clear = [&] {
    risk.ClearOffsets();
    risk.InvalidateROR();
  };
  clear();
  std::vector<double> steps;
  for (int i = -2; i <= 2; ++i) steps.push_back(i * 0.5);
  return RunAlternatives(
      aCalcs, aRequest, steps,
      [&](double off) {
        for (const TRetireBaseAct* act : aActs) offsets.AddByAct(act, off);
        risk.InvalidateROR();
        return Alt(RateChangeCaption(off, true), false, off);
      },
      clear);
}

std::vector<TSolutionAlternative> DCRateBars(TRetireCalcs& aCalcs, const TSolutionRequest& aRequest) {
  TRetirePerson* person = AsPerson(aCalcs, aRequest.CS);
  TDCAccount* act = person ? person->DCAct() : nullptr;
  if (!act) return {};
  TDCRothAccount* roth = act->HasRothAct() && act->RothAct().Active() ? &act->RothAct() : nullptr;
  if (RiskProfileActive(aCalcs)) {
    std::vector<const TRetireBaseAct*> acts{act};
    if (roth) acts.push_back(roth);
    return RiskOffsetBars(aCalcs, aRequest, acts);
  }
  aCalcs.ActMgr().RiskProfile().ClearOffsets();
  const bool accum = aRequest.Factor == cvDCAccumROR;
  const double present = accum ? act->AccumROR() : act->PayoutROR();
  const double rothPresent = roth ? (accum ? roth->AccumROR() : roth->PayoutROR()) : 0;
  // The Roth part moves from its own rate in the advanced window, else
  // with the account's.
  const double rothStart = roth && aCalcs.Advanced() ? rothPresent : present;
  const bool ownRothRate = roth && std::fabs(rothStart - present) > 0.0001;
  auto set = [&](auto& aAct, double r) { accum ? aAct.SetAccumROR(r) : aAct.SetPayoutROR(r); };
  std::vector<double> offsets = RateOffsets(present);
  if (roth) offsets.resize(std::min(offsets.size(), RateOffsets(rothStart).size()));
  return RunAlternatives(
      aCalcs, aRequest, offsets,
      [&](double off) {
        set(*act, present + off);
        if (roth) set(*roth, rothStart + off);
        return Alt(ownRothRate ? RateChangeCaption(off, false) : TrimmedPercent(present + off, 4), false, off);
      },
      [&] {
        set(*act, present);
        if (roth) set(*roth, rothPresent);
      });
}

std::vector<TSolutionAlternative> AddSavingsRateBars(TRetireCalcs& aCalcs, const TSolutionRequest& aRequest) {
  TRetireSavingValues& values = aCalcs.RetireValues();
  if (RiskProfileActive(aCalcs)) return RiskOffsetBars(aCalcs, aRequest, {&values.SideFundAct()});
  aCalcs.ActMgr().RiskProfile().ClearOffsets();
  const bool pre = aRequest.Factor == cvAddSavingsPreRetireROR;
  const double present = pre ? values.PreRetireROR() : values.RetireROR();
  auto set = [&](double r) { pre ? values.SetPreRetireROR(r) : values.SetRetireROR(r); };
  return RunAlternatives(
      aCalcs, aRequest, RateOffsets(present),
      [&](double off) {
        set(present + off);
        return Alt(TrimmedPercent(present + off, 4), off == 0, off);
      },
      [&] { set(present); });
}

std::vector<TSolutionAlternative> RetireAgeBars(TRetireCalcs& aCalcs, const TSolutionRequest& aRequest) {
  TRetirePersonBase& p = aCalcs.Persons(aRequest.CS);
  const int presentAge = p.RetireAgeInt();
  const int month = p.RetireMonth();
  const int presentOption = p.DBActiveOptionIdx();
  const TDateTime dob = p.DOB();
  auto ageAt = [&](int aAge) {
    return TRetirePersonBase::CalcRetireAge(dob, TRetirePersonBase::CalcRetireDate(dob, aAge, month));
  };
  return RunAlternatives(
      aCalcs, aRequest, RetireAgeAlternatives(presentAge, ageAt(presentAge), p.CurrentAge()),
      [&](int aAge) {
        p.SetRetireAgeInt(aAge);
        p.SetRetireMonth(month);
        if (presentOption >= 0 && p.DBActiveOptionIdx() != presentOption) p.SetDBActiveOptionIdx(presentOption);
        const double resulting = ageAt(aAge);
        return Alt(std::to_string(aAge) + "y", static_cast<int>(resulting) == presentAge, resulting);
      },
      [&] {
        p.SetRetireAgeInt(presentAge);
        p.SetRetireMonth(month);
        if (presentOption >= 0) p.SetDBActiveOptionIdx(presentOption);
      });
}

std::vector<TSolutionAlternative> IncomeBars(TRetireCalcs& aCalcs, const TSolutionRequest& aRequest) {
  TRetireNeedBase* model = aCalcs.RetireValues().ActiveIncomeModel();
  if (!model) return {};
  const double present = model->PercentOffset();
  return RunAlternatives(
      aCalcs, aRequest, IncomeOffsets(present),
      [&](double off) {
        model->SetPercentOffset(off);
        const bool current = std::fabs(off - present) < 0.0001;
        std::string caption = TrimmedPercent(off, 2);
        if (current) caption = off == 0 ? "Current Goal" : "Current Goal [" + caption + "]";
        return Alt(caption, false, off);
      },
      [&] { model->SetPercentOffset(present); });
}

std::vector<TSolutionAlternative> LifeExpectBars(TRetireCalcs& aCalcs, const TSolutionRequest& aRequest) {
  TRetirePersonBase& p = aCalcs.Persons(aRequest.CS);
  const double present = p.RetireLifeExpectOffset();
  const double age = p.RetireLifeExpectAgeCalc();
  return RunAlternatives(
      aCalcs, aRequest, LifeExpectOffsets(present, age),
      [&](double off) {
        p.SetRetireLifeExpectOffset(off);
        return Alt(GetYearsDescription(p.RetireLifeExpectAgeCalc(), true), std::fabs(off - present) < 0.01,
                   off - present);
      },
      [&] { p.SetRetireLifeExpectOffset(present); });
}

std::vector<TSolutionAlternative> InflationBars(TRetireCalcs& aCalcs, const TSolutionRequest& aRequest) {
  TRetireCalcSettings& s = aCalcs.Settings();
  const double pre = s.PreRetireCOLA();
  const double ret = s.RetireCOLA();
  const bool one = InflationRatesEqual(pre, ret);
  return RunAlternatives(
      aCalcs, aRequest, InflationOffsets(pre, ret),
      [&](double off) {
        if (one) {
          s.SetPreRetireCOLA(pre + off);
          s.SetRetireCOLA(pre + off);
          return Alt(TrimmedPercent(pre + off, 2), std::fabs(off) < 0.0001, off);
        }
        const double a = std::max(0.0, pre + off);
        const double b = std::max(0.0, ret + off);
        s.SetPreRetireCOLA(a);
        s.SetRetireCOLA(b);
        return Alt(TrimmedPercent(a, 2) + " / " + TrimmedPercent(b, 2),
                   std::fabs(a - pre) < 0.01 && std::fabs(b - ret) < 0.01, off);
      },
      [&] {
        s.SetPreRetireCOLA(pre);
        s.SetRetireCOLA(ret);
      });
}

// The date at age aAge (years with months) from the birth date, moved to the
// end of the previous month before the 16th, else to the end of its month.
TDateTime RetireDateAtAge(TDateTime aDOB, double aAge) {
  const int months = static_cast<int>(std::lround(aAge * 12));
  TDateTime d = IncMonth(aDOB, months);
  if (DayOf(d) < 16) return EndOfTheMonth(IncMonth(d, -1));
  return EndOfTheMonth(d);
}

}  // namespace

const char* SolutionComparisonName(TRetireSavingsSolution aFactor) { return Texts(aFactor).Name; }

const char* SolutionChartFoot(TRetireSavingsSolution aFactor, bool aRiskProfileActive) {
  if (aRiskProfileActive) {
    switch (aFactor) {
      case cvDCAccumROR:
        return "<SavingsFreq> Required<lf>for Changes in the Retirement Account's<lf>Pre-Retirement Rate of Return";
      case cvDCPayoutROR:
        return "<SavingsFreq> Required<lf>for Changes in the Retirement Account's<lf>Retirement Rate of Return";
      case cvAddSavingsPreRetireROR:
        return "<SavingsFreq> Required<lf>for Changes in the Additional Savings's<lf>Pre-Retirement Rate of Return";
      case cvAddSavingsRetireROR:
        return "<SavingsFreq> Required<lf>for Changes in the Additional Savings's<lf>Retirement Rate of Return";
      default:
        break;
    }
  }
  return Texts(aFactor).Foot;
}

const char* SolutionTitle(TRetireSavingsSolution aFactor) { return Texts(aFactor).Title; }
const char* SolutionReportSuffix(TRetireSavingsSolution aFactor) { return Texts(aFactor).Suffix; }
const char* SolutionDescription(TRetireSavingsSolution aFactor) { return Texts(aFactor).Descrip; }

const std::vector<TRetireSavingsSolution>& SolutionPrintOrder() {
  static const std::vector<TRetireSavingsSolution> kOrder = {
      cvRetireAge, cvRetireIncomeNeeded, cvWaiting,     cvInflation,              cvLifeExpect,
      cvDBOption,  cvDCAccumROR,         cvDCPayoutROR, cvAddSavingsPreRetireROR, cvAddSavingsRetireROR};
  return kOrder;
}

bool IsHouseholdSolution(TRetireSavingsSolution f) {
  return f == cvWaiting || f == cvRetireIncomeNeeded || f == cvInflation || f == cvAddSavingsPreRetireROR ||
         f == cvAddSavingsRetireROR;
}

bool IsRiskExcludedSolution(TRetireSavingsSolution f) { return f == cvDBOption || RiskRateFactor(f); }

std::vector<TRetireSavingsSolution> OfferedSolutions(TSolutionValueSetFor aFor, const TSolutionPersonPlan& aPlan,
                                                     TRetireSavingsSolution aActive) {
  TRetireSavingsSolutionSet set;
  if (aFor == ssfComparison) {
    set = {cvWaiting, cvRetireAge, cvRetireIncomeNeeded, cvLifeExpect, cvInflation, cvAddSavingsPreRetireROR,
           cvAddSavingsRetireROR};
    if (aPlan.PlanType == pptDB) set.Include(cvDBOption);
    if (aPlan.PlanType == pptDC) set.Include(cvDCPayoutROR);
  } else {
    set = {cvDBOption, cvDCPayoutROR, cvRetireAge, cvRetireIncomeNeeded, cvLifeExpect, cvInflation,
           cvAddSavingsRetireROR};
    if (aActive == cvDBOption) set.Exclude(cvDBOption);
  }
  if (aPlan.PlanType == pptDB && aPlan.CustomizedPrimaryOption) set.Exclude(cvRetireAge);
  if (aPlan.PlanType == pptDC) set.Include(cvDCAccumROR);
  std::vector<TRetireSavingsSolution> out;
  for (int i = 0; i < kFactorCount; ++i) {
    const auto f = static_cast<TRetireSavingsSolution>(i);
    if (!set.Contains(f)) continue;
    if (aPlan.RiskProfileActive && IsRiskExcludedSolution(f)) continue;
    out.push_back(f);
  }
  return out;
}

std::vector<TRetireSavingsSolution> PrintedSolutions(const TSolutionPrintChoice& aChoice) {
  std::vector<TRetireSavingsSolution> out;
  for (TRetireSavingsSolution f : SolutionPrintOrder()) {
    if (std::find(aChoice.Offered.begin(), aChoice.Offered.end(), f) == aChoice.Offered.end()) continue;
    if (aChoice.CS == csSpouse && IsHouseholdSolution(f)) continue;
    if (aChoice.Checked && !aChoice.Checked(f)) continue;
    if (aChoice.RiskProfileActive && IsRiskExcludedSolution(f)) continue;
    if (f == cvDBOption && aChoice.MaxOptions > 0 && aChoice.DBVisibleOptions > aChoice.MaxOptions) continue;
    out.push_back(f);
  }
  return out;
}

TRetireSavingsSolution ActiveSolutionFor(TRetireSavingsSolution aSelected, TPensionPlanType aPlanType) {
  if (aSelected == cvDBOption && aPlanType != pptDB) return cvWaiting;
  if ((aSelected == cvDCAccumROR || aSelected == cvDCPayoutROR) && aPlanType != pptDC) return cvWaiting;
  return aSelected;
}

std::vector<double> WaitingYears(double aYearsUntilRetire) {
  const double step = aYearsUntilRetire > 10 ? 1.0 : 0.5;
  std::vector<double> out;
  for (int i = 0; i < 5; ++i)
    if (i * step < aYearsUntilRetire) out.push_back(i * step);
  return out;
}

std::vector<double> RateOffsets(double aPresentRate, double aMaxRate) {
  std::vector<double> out;
  for (int i = -2; i <= 2; ++i) {
    const double off = i * 0.5;
    if (aPresentRate + off > aMaxRate + 1e-9) break;
    out.push_back(off);
  }
  return out;
}

bool InflationRatesEqual(double aPreRetireCOLA, double aRetireCOLA) {
  return std::fabs(aPreRetireCOLA - aRetireCOLA) <= 0.01;
}

std::vector<double> InflationOffsets(double aPreRetireCOLA, double aRetireCOLA) {
  const double first = InflationRatesEqual(aPreRetireCOLA, aRetireCOLA)
                           ? std::max(-1.0, -aPreRetireCOLA)
                           : -std::min(1.0, std::min(aPreRetireCOLA, aRetireCOLA));
  std::vector<double> out;
  for (int i = 0; i < 5; ++i) out.push_back(first + i * 0.5);
  return out;
}

std::vector<int> RetireAgeAlternatives(int aRetireAgeInt, double aRetireAgeAtDate, double aCurrentAge) {
  std::vector<int> out;
  for (int d = -2; d <= 2; ++d)
    if (aRetireAgeAtDate + d > aCurrentAge) out.push_back(aRetireAgeInt + d);
  return out;
}

std::vector<double> LifeExpectOffsets(double aPresentOffset, double aLifeExpectAge) {
  std::vector<double> out;
  for (int d = -10; d <= 10; d += 5)
    if (aLifeExpectAge + d < 120) out.push_back(aPresentOffset + d);
  return out;
}

std::vector<double> IncomeOffsets(double aPresentOffset) {
  std::vector<double> out;
  for (int d = -10; d <= 10; d += 5) out.push_back(aPresentOffset + d);
  return out;
}

std::vector<TSolutionAlternative> BuildSolutionAlternatives(TRetireCalcs& aCalcs, const TSolutionRequest& aRequest) {
  if (TSolutionPresentBars* present = aRequest.Present) {
    TProjectionInputSnapshot inputs = TakeProjectionInputSnapshot(aCalcs);
    if (!present->HasInputs || !(inputs == present->Inputs)) {
      present->Inputs = std::move(inputs);
      present->HasInputs = true;
      present->Amounts.clear();
    }
  }
  switch (aRequest.Factor) {
    case cvWaiting:
      return WaitingBars(aCalcs, aRequest);
    case cvDBOption:
      return DBOptionBars(aCalcs, aRequest);
    case cvDCAccumROR:
    case cvDCPayoutROR:
      return DCRateBars(aCalcs, aRequest);
    case cvRetireAge:
      return RetireAgeBars(aCalcs, aRequest);
    case cvRetireIncomeNeeded:
      return IncomeBars(aCalcs, aRequest);
    case cvLifeExpect:
      return LifeExpectBars(aCalcs, aRequest);
    case cvInflation:
      return InflationBars(aCalcs, aRequest);
    case cvAddSavingsPreRetireROR:
    case cvAddSavingsRetireROR:
      return AddSavingsRateBars(aCalcs, aRequest);
  }
  return {};
}

bool AdoptSolutionAlternative(TRetireCalcs& aCalcs, TClientSpouse aCS, TRetireSavingsSolution aFactor,
                              const TSolutionAlternative& aAlt, int aBarIndex) {
  const double v = aAlt.Value;
  TRetirePersonBase& p = aCalcs.Persons(aCS);
  TRetirePerson* person = AsPerson(aCalcs, aCS);
  switch (aFactor) {
    case cvWaiting:
      return false;
    case cvDBOption: {
      TDBAccount* act = person ? person->DBAct() : nullptr;
      if (!act || act->ActiveOptionVisibleIdx() == aBarIndex) return false;
      act->SetActiveOptionVisibleIdx(aBarIndex);
      break;
    }
    case cvDCAccumROR:
    case cvDCPayoutROR: {
      TDCAccount* act = person ? person->DCAct() : nullptr;
      if (!act || v == 0) return false;
      if (aFactor == cvDCAccumROR)
        act->SetAccumROR(act->AccumROR() + v);
      else
        act->SetPayoutROR(act->PayoutROR() + v);
      break;
    }
    case cvRetireAge: {
      const TDateTime date = RetireDateAtAge(p.DOB(), v);
      const int age = static_cast<int>(TRetirePersonBase::CalcRetireAge(p.DOB(), date));
      const int month = MonthOf(date);
      if (age == p.RetireAgeInt() && month == p.RetireMonth()) return false;
      p.SetRetireAgeInt(age);
      p.SetRetireMonth(month);
      break;
    }
    case cvRetireIncomeNeeded: {
      TRetireNeedBase* model = aCalcs.RetireValues().ActiveIncomeModel();
      if (!model) return false;
      if (aCalcs.Advanced()) {
        if (model->PercentOffset() == v) return false;
        model->SetPercentOffset(v);
      } else {
        if (v == 0) return false;
        model->ChangeIncomeLevel(v);
      }
      break;
    }
    case cvLifeExpect: {
      if (v == 0) return false;
      const double age = p.RetireLifeExpectAgeCalc();
      switch (p.RetireLifeExpectMethod()) {
        case lemAge:
          p.SetRetireLifeExpectAgeData(age + v);
          break;
        case lemPercentile:
          p.SetRetireLifeExpectAgeData(
              TLifeExpectancyValues::GetProbabilityOfLifeExpect(p.RetireAgeInt(), age + v) * 100);
          break;
        case lemIRSTablesPlusYears:
          p.SetRetireLifeExpectAddYears(p.RetireLifeExpectAddYears() + v);
          break;
        case lemIRSTables:
          p.SetRetireLifeExpectMethod(lemIRSTablesPlusYears);
          p.SetRetireLifeExpectAddYears(v);
          break;
      }
      break;
    }
    case cvInflation: {
      if (v == 0) return false;
      TRetireCalcSettings& s = aCalcs.Settings();
      s.SetPreRetireCOLA(std::max(0.0, s.PreRetireCOLA() + v));
      s.SetRetireCOLA(std::max(0.0, s.RetireCOLA() + v));
      break;
    }
    case cvAddSavingsPreRetireROR:
    case cvAddSavingsRetireROR: {
      if (v == 0) return false;
      TRetireSavingValues& values = aCalcs.RetireValues();
      if (aFactor == cvAddSavingsPreRetireROR)
        values.SetPreRetireROR(values.PreRetireROR() + v);
      else
        values.SetRetireROR(values.RetireROR() + v);
      break;
    }
  }
  aCalcs.Invalidate();
  return true;
}

TProjectionInputSnapshot TakeProjectionInputSnapshot(TRetireCalcs& aCalcs) {
  TProjectionInputSnapshot s;
  auto& v = s.Values;
  for (int cs = 0; cs <= aCalcs.HighCS(); ++cs) {
    TRetirePersonBase& p = aCalcs.Persons(cs);
    v.insert(v.end(), {double(p.RetireAgeInt()), double(p.RetireMonth()), p.RetireLifeExpectOffset(),
                       double(p.RetireLifeExpectMethod()), p.StoredRetireLifeExpectAgeData(),
                       p.RetireLifeExpectAddYears(), double(p.DBActiveOptionIdx())});
    if (auto* person = dynamic_cast<TRetirePerson*>(&p)) {
      if (TDCAccount* dc = person->DCAct()) {
        v.insert(v.end(), {dc->AccumROR(), dc->PayoutROR()});
        if (dc->HasRothAct()) v.insert(v.end(), {dc->RothAct().AccumROR(), dc->RothAct().PayoutROR()});
      }
    }
  }
  TRetireCalcSettings& settings = aCalcs.Settings();
  TRetireSavingValues& values = aCalcs.RetireValues();
  v.insert(v.end(), {settings.PreRetireCOLA(), settings.RetireCOLA(), values.PreRetireROR(), values.RetireROR()});
  if (TRetireNeedBase* model = values.ActiveIncomeModel()) v.push_back(model->PercentOffset());
  TRiskProfileConfig& risk = aCalcs.ActMgr().RiskProfile();
  for (TRetireActOffsets* offsets : {&risk.PreRetireOffsets(), &risk.RetireOffsets()}) {
    v.push_back(offsets->Count());
    for (int i = 0; i < offsets->Count(); ++i) v.push_back(offsets->Items(i).Offset());
  }
  TSavingsActs& acts = aCalcs.SavingsActs();
  for (int i = 0; i < acts.Count(); ++i)
    v.insert(v.end(), {acts.Items(i)->PreRetireInt(), acts.Items(i)->Balance().ToDouble()});
  return s;
}

}  // namespace kivu
