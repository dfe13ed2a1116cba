#include "paycheck/projection/pay_proj_builders.h"

#include <cmath>

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_period.h"
#include "engine/retire_values_time_periods.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/custom_contrib_config.h"
#include "pension/retire_person/retire_person.h"
#include "paycheck/paycheck.h"
#include "plans/plan/pension_plan.h"
#include "shared/amount_texts.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {

TPayProjActs GetPayProjReportActs(const TRetirePerson& aClient, const TEmployer* aEmployer) {
  TPayProjActs acts;
  acts.TSA = aClient.DCAct();
  if (acts.TSA && GetHasTSARoth(aEmployer)) acts.TSARoth = &acts.TSA->RothAct();
  if (GetHas457(aEmployer)) acts.Four57 = GetCounted457Act(aClient);
  if (acts.Four57 && GetHas457Roth(aEmployer)) acts.Four57Roth = &acts.Four57->RothAct();
  return acts;
}

namespace {

const TPreRetireBalance* RowOf(TRetireAccount* aAccount, int aIndex) {
  if (!aAccount) return nullptr;
  const TPreRetireBalances& rows = aAccount->PreRetireValues().AnnualValues();
  return aIndex < rows.Count() ? rows.Items(aIndex) : nullptr;
}

void FillWithER(TPayProjAccumWithERAccountInfo& aInfo, const TPreRetireBalance* aRow,
                const TPayProjAccumWithERAccountInfo* aPrev) {
  if (!aRow) return;
  const Currency ee = aRow->EEContrib(), er = aRow->ERContrib();
  aInfo.SetValues(ee, er, aPrev ? aPrev->AccumEEDep() + ee : ee, aPrev ? aPrev->AccumERDep() + er : er,
                  aRow->TotalBalance());
}

void FillEEOnly(TPayProjAccumAccountInfo& aInfo, const TPreRetireBalance* aRow, const TPayProjAccumAccountInfo* aPrev) {
  if (!aRow) return;
  const Currency ee = aRow->EEContrib();
  aInfo.SetValues(ee, aPrev ? aPrev->AccumEEDep() + ee : ee, aRow->TotalBalance());
}

}  // namespace

void BuildAccumYears(TPayProjAccumYears& aYears, TRetireCalcs& aCalcs, TRetirePerson& aClient,
                     const TPayProjActs& aActs) {
  aYears.Clear();
  TSavingsActs& savings = aCalcs.SavingsActs();
  // The yearly rows are the accounts' last calculation: bring them up to date.
  for (TDCAccount* act : {aActs.TSA, aActs.Four57})
    if (act) act->RetireActBalance();
  for (int s = 0; s < savings.Count(); ++s) savings.Items(s)->RetireActBalance();
  const TDateTime today = Date();
  TPayProjAccumYear* first = aYears.Add(static_cast<int>(Trunc(aClient.CurrentAge())), today);
  if (aActs.TSA) first->TSA().SetValues(0, 0, 0, 0, aActs.TSA->ActBalance());
  if (aActs.TSARoth) first->TSARoth().SetValues(0, 0, aActs.TSARoth->ActBalance());
  if (aActs.Four57) first->Four57().SetValues(0, 0, 0, 0, aActs.Four57->ActBalance());
  if (aActs.Four57Roth) first->Four57Roth().SetValues(0, 0, aActs.Four57Roth->ActBalance());
  Currency otherBalance;
  for (int s = 0; s < savings.Count(); ++s) otherBalance += savings.Items(s)->Balance();
  first->Other().SetValues(0, 0, otherBalance);
  if (!aActs.TSA) return;

  // The age reached this calendar year.
  const int ageThisYear = YearOf(today) - YearOf(aClient.DOB());
  const TPreRetireBalances& rows = aActs.TSA->PreRetireValues().AnnualValues();
  const TPayProjAccumYear* prev = nullptr;
  for (int i = 0; i < rows.Count(); ++i) {
    TPayProjAccumYear* year = aYears.Add(ageThisYear + i, rows.Items(i)->Date());
    FillWithER(year->TSA(), rows.Items(i), prev ? &prev->TSA() : nullptr);
    FillEEOnly(year->TSARoth(), RowOf(aActs.TSARoth, i), prev ? &prev->TSARoth() : nullptr);
    FillWithER(year->Four57(), RowOf(aActs.Four57, i), prev ? &prev->Four57() : nullptr);
    FillEEOnly(year->Four57Roth(), RowOf(aActs.Four57Roth, i), prev ? &prev->Four57Roth() : nullptr);
    Currency ee, balance;
    for (int s = 0; s < savings.Count(); ++s) {
      if (const TPreRetireBalance* row = RowOf(savings.Items(s), i)) {
        ee += row->EEContrib();
        balance += row->TotalBalance();
      }
    }
    year->Other().SetValues(ee, prev ? prev->Other().AccumEEDep() + ee : ee, balance);
    prev = year;
  }
}

namespace {

Currency MonthlyIncome(const TRetireValuesTimePeriod& aPeriod, const TRetireAccount* aAccount, double aFactor) {
  const Currency income = aPeriod.IncomeByAccount(aAccount, {}, {rartTransfer}, rittAfterTax, true);
  return MoneyRoundCurrency(income * aFactor);
}

}  // namespace

void FillDistYear(TPayProjDistYear& aYear, const TRetireValuesTimePeriod& aPeriod, const TPayProjActs& aActs,
                  bool aHasOther) {
  const int months = aPeriod.NumberOfMonths();
  const double factor = months >= 1 && months <= 12 ? 1.0 / months : 1.0;
  const auto fill = [&](TPayProjDistActInfo& aInfo, const TRetireAccount* aAccount) {
    if (aAccount) aInfo.SetValues(MonthlyIncome(aPeriod, aAccount, factor), aPeriod.BalanceByAccount(aAccount));
  };
  fill(aYear.TSA(), aActs.TSA);
  fill(aYear.TSARoth(), aActs.TSARoth);
  fill(aYear.Four57(), aActs.Four57);
  fill(aYear.Four57Roth(), aActs.Four57Roth);
  if (aHasOther) {
    const Currency income = aPeriod.IncomeByAccountType(ratSavings, {}, {rartTransfer}, rittAfterTax, true);
    aYear.Other().SetValues(MoneyRoundCurrency(income * factor), aPeriod.BalanceByAccountType(ratSavings));
  }
}

void BuildDistYears(TPayProjDistYears& aYears, const TRetireValuesTimePeriods* aMonthly,
                    const TRetireValuesTimePeriods& aAnnual, const TPayProjActs& aActs, bool aHasOther) {
  aYears.Clear();
  const auto ageAt = [](const TRetireValuesTimePeriod& aPeriod) {
    return static_cast<int>(Trunc(aPeriod.GetAge(csClient)));
  };
  if (aMonthly && aMonthly->Count() > 0) {
    const TRetireValuesTimePeriod& first = *aMonthly->Items(0);
    FillDistYear(*aYears.Add(0, ageAt(first), first.Date(), Currency()), first, aActs, aHasOther);
  }
  Currency running;
  for (int k = 0; k < aAnnual.Count(); ++k) {
    const TRetireValuesTimePeriod& period = *aAnnual.Items(k);
    running += period.GetTotalIncome({}, {}, rittAfterTax, {});
    FillDistYear(*aYears.Add(k + 1, ageAt(period), period.Date(), running), period, aActs, aHasOther);
  }
}

void BuildDistYears(TPayProjDistYears& aYears, TRetireCalcs& aCalcs, TRetirePerson& /*aClient*/,
                    const TPayProjActs& aActs) {
  TRetireSavingValues& values = aCalcs.RetireValues();
  TRetireValuesMonthlyMonies& months = values.MonthlyValues();
  BuildDistYears(aYears, &months, values.AnnualValues(), aActs, aCalcs.SavingsActs().Count() > 0);
}

// ---- cost of waiting ----

std::vector<int> GetCTWShownIndexes(int aCaseCount) {
  std::vector<int> shown{0, 1, 2, 4, 6, 10};
  while (!shown.empty() && shown.back() >= aCaseCount) shown.pop_back();
  if (!shown.empty()) shown.back() = aCaseCount - 1;
  return shown;
}

std::string JoinCTWLines(const std::vector<std::string>& aLines) {
  std::string text;
  for (std::size_t i = 0; i < aLines.size(); ++i) {
    if (i > 0) {
      text += ", ";
      if (i + 1 == aLines.size()) text += "and ";
    }
    text += aLines[i];
  }
  return text;
}

namespace {

std::string PlanNameOf(const TDCAccount* aAccount) {
  return aAccount && aAccount->Plan() ? aAccount->Plan()->PlanName() : std::string();
}

std::string ContribText(TEEContribMethod aMethod, double aValue) {
  return aMethod == ecmPercent ? TrimmedPercent(aValue, 4) : TrimmedDollar(aValue);
}

}  // namespace

std::string GetCTWDescription(TPaycheck& aCurrent, TPaycheck& aSelected, const TPayProjActs& aActs) {
  std::vector<std::string> lines;
  const auto side = [&](TEEContribMethod aMethod, double aFrom, double aTo, const TDCAccount* aPlanAct,
                        const char* aKind) {
    if (!ValuesDiffer(aFrom, aTo)) return;
    lines.push_back(Format("%s to %s for the %s %s account",
                           {ContribText(aMethod, aFrom), ContribText(aMethod, aTo), PlanNameOf(aPlanAct), aKind}));
  };
  side(aCurrent.TSAContribMethod(), aCurrent.TSAContribValue(), aSelected.TSAContribValue(), aActs.TSA, "");
  if (aActs.TSARoth)
    side(aCurrent.RothTSAContribMethod(), aCurrent.RothTSAValue(), aSelected.RothTSAValue(), aActs.TSA, "Roth ");
  if (aActs.Four57)
    side(aCurrent.Four57ContribMethod(), aCurrent.Four57ContribValue(), aSelected.Four57ContribValue(),
         aActs.Four57, "");
  if (aActs.Four57Roth)
    side(aCurrent.Roth457ContribMethod(), aCurrent.Roth457Value(), aSelected.Roth457Value(), aActs.Four57,
         "Roth ");
  if (lines.empty())
    return "There are not changes to the retirement accounts and therefore no cost to wait is illustrated below.";
  return Format(
      "If the account is to earn %s until retirement, what will hypothetically occur if the decision is made to "
      "wait before changing the client's contributions from %s? Two questions may be asked: (1) What effect will "
      "waiting  have on the retirement account value at retirement?; and (2) What effect will waiting have on the "
      "income during retirement? \"Cost of Waiting\" reflects the cost of waiting before changing from their "
      "current retirement contributions to the illustrated contributions.",
      {TrimmedPercent(aActs.TSA ? aActs.TSA->AccumROR() : 0.0, 4), JoinCTWLines(lines)});
}

namespace {

// B and Y of one case: the DC balances at retirement and their average payout.
void AddCTWCase(TPayPrjoCTWYears& aYears, TRetireSavingValues& aValues, double aWait) {
  Currency balance, payout;
  const TRetireAccounts& acts = aValues.Accounts();
  const TRetireValuesTimePeriod& averages = aValues.Averages();
  for (int i = 0; i < acts.Count(); ++i) {
    TRetireAccount* act = acts.Items(i);
    Currency retireBalance;
    if (auto* roth = dynamic_cast<TDCRothAccount*>(act)) retireBalance = roth->RetireActBalance();
    else if (auto* dc = dynamic_cast<TDCAccount*>(act)) retireBalance = dc->RetireActBalance();
    else continue;
    balance += retireBalance;
    payout += averages.IncomeByAccount(act, {}, {rartTransfer}, rittAfterTax, true);
  }
  aYears.Add(aWait, balance, payout);
}

void SetBaseContrib(ICashActContrib* aAccount, TRetireActDepMethod aMethod, double aValue) {
  if (auto* dc = dynamic_cast<TDCAccount*>(aAccount)) {
    dc->SetContribMethod(aMethod);
    dc->SetContribValue(aValue);
  } else if (auto* roth = dynamic_cast<TDCRothAccount*>(aAccount)) {
    roth->SetContribMethod(aMethod);
    roth->SetContribValue(aValue);
  }
}

}  // namespace

void BuildCTWYears(TPayPrjoCTWYears& aYears, TRetireCalcs& aCalcs, TRetirePerson& aClient,
                   TPaycheckIllustrationType aScenario, TPaycheck& aCurrent, TPaycheck& aSelected,
                   const TPayProjAssignScenario& aAssign) {
  aYears.Clear();
  TRetireSavingValues& values = aCalcs.RetireValues();
  const TEmployer* employer = aCurrent.Employer();
  TDCAccount* tsa = aClient.DCAct();
  TDCRothAccount* tsaRoth = tsa && GetHasTSARoth(employer) ? &tsa->RothAct() : nullptr;
  TDCAccount* four57 = GetHas457(employer) ? GetFirst457Act(aClient) : nullptr;
  TDCRothAccount* four57Roth = four57 && GetHas457Roth(employer) ? &four57->RothAct() : nullptr;
  ICashActContrib* const used[] = {tsa, tsaRoth, four57, four57Roth};

  if (aAssign) aAssign(ppsCurrent);
  values.Calculate();
  AddCTWCase(aYears, values, 0);
  if (aAssign) aAssign(ppsSelected);

  const auto restore = [&] {
    for (ICashActContrib* act : used) {
      if (!act) continue;
      if (act->IncInfo()) act->IncInfo()->SetMethod(sadimNone);
      if (act->ContribChangeEvents()) act->ContribChangeEvents()->Events().Clear();
      if (auto* account = dynamic_cast<TRetireAccount*>(act)) account->Invalidate();
    }
    AssignPaycheckToClient(aScenario, false, aClient, aSelected);
    values.Invalidate();
    values.Calculate();
  };
  try {
    AssignPaycheckToClient(aScenario, true, aClient, aSelected);
    SetBaseContrib(tsa, aCurrent.AlwaysMaxTSA() ? radmMaximum : PayProjContribMethod(aCurrent.TSAContribMethod()),
                   aCurrent.TSAContribValue());
    SetBaseContrib(tsaRoth, PayProjContribMethod(aCurrent.RothTSAContribMethod()), aCurrent.RothTSAValue());
    SetBaseContrib(four57, PayProjContribMethod(aCurrent.Four57ContribMethod()), aCurrent.Four57ContribValue());
    SetBaseContrib(four57Roth, PayProjContribMethod(aCurrent.Roth457ContribMethod()), aCurrent.Roth457Value());

    const TDateTime today = Date();
    const TDateTime retireDate = aClient.RetireDate();
    for (int i = 1; i <= 10; ++i) {
      if (IncMonth(today, 6 * i) > retireDate) break;
      const double wait = i * 0.5;
      for (ICashActContrib* act : used) {
        if (!act || !act->ContribChangeEvents()) continue;
        for (TContribChangeEvent* event : act->ContribChangeEvents()->Events()) event->SetYears(event->Tag() + wait);
      }
      const TRetireAccounts& acts = values.Accounts();
      for (int a = 0; a < acts.Count(); ++a) acts.Items(a)->Invalidate();
      values.Invalidate();
      values.Calculate();
      AddCTWCase(aYears, values, wait);
    }
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

std::string GetCTWYearsText(double aYears) {
  if (std::fabs(aYears) < 0.00001) return "Today";
  const double whole = std::floor(aYears);
  const double fraction = aYears - whole;
  const std::string wholeText = TrimmedValue(whole, 0);
  if (std::fabs(fraction - 0.5) <= 0.0099) return aYears > 1 ? wholeText + "½" : std::string("½");
  if (std::fabs(fraction - 0.25) <= 0.0099) return wholeText + "¼";
  if (std::fabs(fraction - 0.75) <= 0.0099) return wholeText + "¾";
  return TrimmedValue(aYears, 4);
}

}  // namespace kivu
