// The pre-tax TSP account's calculation of both accounts: a paycheck by
// paycheck simulation from today to the owner's retirement date.
#include <algorithm>

#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/custom_contrib_config.h"
#include "model/income/annual_incomes.h"
#include "model/income/catchup_income_limit.h"
#include "model/income/person_income_history.h"
#include "model/person/retire_person_base.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "pension/tsp_accounts/tsp_fund_growth.h"
#include "pension/tsp_accounts/tsp_simulation_memo.h"
#include "pension/tsp_accounts/year_pay_dates.h"
#include "model/tsp/tsp_accumulators.h"
#include "shared/datetime_list.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"

namespace kivu {

namespace {

Currency Cents(double aValue) { return Currency(MoneyRound(aValue)); }

// Clears a flag on leaving, also when the calculation raises.
struct TFlagScope {
  explicit TFlagScope(bool& aFlag) : Flag(aFlag) { Flag = true; }
  ~TFlagScope() { Flag = false; }
  bool& Flag;
};

}  // namespace

void TTSPAccount::Calculate() {
  // A projection run resets every account of its persons first, so within
  // a run a clean pair was simulated in this run, from the same inputs: the
  // federal account asks for the simulation and the run asks again.
  const TRetireActMgr* mgr = ActMgr();
  if (mgr && mgr->Calculating() && !Dirty() && !(FRothAct && FRothAct->Dirty())) return;
  TTSPBaseAccount::Calculate();
  TRetirePersonBase* owner = Person();
  SetRetireBalance(Currency());
  if (FRothAct) FRothAct->SetRetireBalance(Currency());
  if (owner) Simulate();
  FAccumulators->Clear();
  UpdateValues();
  if (FRothAct) FRothAct->UpdateValues();
}

void TTSPAccount::UpdateYearLimits(int aYear, bool aResetYTD) {
  TRetirePersonBase& owner = *Person();
  const int birthYear = owner.BirthYear();
  // Catch-up from the calendar year of the 50th birthday; the higher catch-up
  // in the years of the 60th to 63rd birthdays.
  const bool catchup = aYear >= birthYear + 50;
  const bool age60 = IsAge60To63CatchUpAge(aYear - birthYear);
  const bool rmd = aYear >= owner.RMDYear();
  const double cola = owner.PreRetireCOLA();
  Limits().UpdateLimitsForYear(aYear, birthYear, aResetYTD, catchup, age60, rmd, cola);
  // The year's catch-up is judged on the wages of the year before.
  FPreTaxContribConfig.FIncomeAllowsCatchUp = CatchUpMayBePreTax(owner.IncomeHistory().Annual(), aYear);
  if (RothActive()) FRothAct->Limits().UpdateLimitsForYear(aYear, birthYear, aResetYTD, catchup, age60, rmd, cola);
}

void TTSPAccount::Simulate() {
  TRetirePersonBase& owner = *Person();
  // The simulation runs from today, read once (reading the clock takes a
  // lock, and every paycheck's deposit counts its increases from it).
  const TDateTime today = Date();
  owner.IncomeHistory().CheckForUpdate();
  const bool roth = RothActive();
  if (FRothAct) {
    FRothAct->PreRetireValues().Clear();
  }
  PreRetireValues().Clear();

  const TDateTime incDate = EncodeDate(YearOf(today), 1, 1) + owner.RaiseDayOfTheYear();
  DepositIncrease().SetIncDate(incDate);
  CustomContribChanges().Events().SetIncDate(incDate);
  if (FRothAct) {
    FRothAct->DepositIncrease().SetIncDate(incDate);
    FRothAct->CustomContribChanges().Events().SetIncDate(incDate);
  }
  FPreTaxContribConfig.FRolloverCatchupContrib = roth;
  FPreTaxContribConfig.FTargetActUniqueName = UniqueName();

  if (roth) {
    TFlagScope calcing(FRothAct->FCalcingFromPreTax);
    FRothAct->Calculate();
  }

  // The walk reads nothing a projection run changes: the last one stands
  // while every value it read is as it was.
  if (!FSimMemo) FSimMemo = std::make_unique<TTSPSimulationMemo>();
  const int periods = std::max(1, owner.PayPerYear());
  if (FSimMemo->TakeKept(*this, today, periods)) return;
  WalkPaychecks(today, roth);
  PreRetireValues().UpdateAnnualizedList(periods);
  if (FRothAct) FRothAct->PreRetireValues().UpdateAnnualizedList(periods);
  FSimMemo->Keep(*this);
}

void TTSPAccount::WalkPaychecks(TDateTime aToday, bool aRoth) {
  TRetirePersonBase& owner = *Person();
  FAccumulators->Clear();
  const TRetireCalcSettings* s = Settings();
  auto rateOf = [&](const TTSPBaseAccount& aAct) {
    if (const std::optional<double> funds = TSPCustomFundRate(s, aAct, FundRates())) return *funds;
    return s && s->UseDefaultAccumROR() && RORMethod() == 1 ? s->DefaultAccumROR() : aAct.AccumROR();
  };
  // In the detail mode a lifecycle fund (or a mix of them) grows each
  // period by the mix of the period's quarter; the account's own rate,
  // which the page hides then, is not read.
  auto grow = [&](TFedActAccum& aAccum, const TTSPBaseAccount& aAct) {
    aAccum.SetPreRetireROR(rateOf(aAct));
    if (TSPGrowsByDatedMix(s, FLifeCycleFund, aAct, FundRates()))
      aAccum.SetDailyFactorOfDate([this, &aAct](TDateTime aDate) { return FundMixDailyFactor(aAct, aDate); });
  };
  if (aRoth && RothTakesPart()) {
    auto accum = std::make_unique<TFedRothActAccum>(FRothAct);
    accum->SetBalance(prbtAccum, FRothAct->CurrBalance());
    grow(*accum, *FRothAct);
    FAccumulators->Add(std::move(accum));
  }
  {
    auto accum = std::make_unique<TFedPreTaxActAccum>(this);
    accum->SetBalance(prbtAccum, CurrBalance());
    grow(*accum, *this);
    FAccumulators->Add(std::move(accum));
  }
  FAccumulators->SetHasERContrib(FHasERContrib);
  const bool rothAccum = FAccumulators->Count() > 1;

  const int periods = std::max(1, owner.PayPerYear());
  TDateTimeList schedule;
  schedule.CreateGenericYearSchedule(periods, IsLeapYear(YearOf(aToday)));
  TYearPayDates payDates(schedule);
  FAccumulators->ClearLoanPayments();
  if (FHasLoan && FLoanNumPayments > 0 && FLoanPayment > Currency())
    FAccumulators->InitLoanPayments(rothAccum ? FLoanPercentRoth : 0, FLoanPayment);

  const TDateTime retire = owner.RetireDate();
  TDateTime date = aToday - 1;
  FAccumulators->Initialize(date);
  FAccumulators->InitDesiredContribs({});
  FAccumulators->InitContribs({});
  Currency pay = owner.PayrollIncome();  // the pay of one paycheck
  UpdateYearLimits(YearOf(aToday), true);

  int payNo = 0, paysDone = 0;
  bool lastPeriod = false;
  TDateTime prevDate = date;
  auto step = [&] {
    ++paysDone;
    prevDate = date;
    int num = 0;
    TDateTime next = payDates.Next(date, num);
    if (next < 0 || next > retire) {
      next = retire;
      lastPeriod = true;
    }
    if (YearOf(next) != YearOf(date)) UpdateYearLimits(YearOf(next), true);
    payNo = num;
    date = next;
  };

  if (retire > date) {
    step();
    paysDone = 0;
    while (true) {
      if (payNo == owner.RaiseCheckNo() && owner.AllowRaiseForYear(YearOf(date)))
        pay = Cents(pay.ToDouble() * owner.RaiseFactor());
      TTSPActContribs desired{};
      desired[tspattPreTax] = DesiredContrib(payNo, pay, date, aToday);
      desired[tspattRoth] = aRoth ? FRothAct->DesiredContrib(payNo, pay, date, aToday) : Currency();
      TTSPActContribs actual{};
      if (!lastPeriod) {
        actual[tspattPreTax] = Limits().GetEEActualContrib(FPreTaxContribConfig, desired[tspattPreTax]);
        // One elective deferral limit covers pre-tax and Roth deposits
        // together: the Roth deposit is checked against the same year.
        if (aRoth)
          actual[tspattRoth] = Limits().GetEEActualContrib(
              FRothContribConfig, desired[tspattRoth] + FPreTaxContribConfig.FExcessContrib);
        if (FPreTaxContribConfig.FExcessContrib > Currency()) FPreTaxContribConfig.FExcessContrib = Currency();
      }
      // The Roth money of a Roth account without its own accumulator has
      // nowhere to go: the pre-tax pot never takes it.
      FAccumulators->InitDesiredContribs(desired);
      FAccumulators->InitContribs(actual);
      if (FAccumulators->HasLoan() && paysDone >= FLoanNumPayments) FAccumulators->ClearLoanPayments();
      if (FHasERContrib) {
        if (!lastPeriod) {
          const Currency ee = FAccumulators->EEContrib();
          const Currency er = Limits().GetERActualContrib(AgencyContrib(pay, ee), Currency(), Currency());
          const Currency fixed = ee == Currency() && er > Currency() && FAccumulators->Count() > 0 ? er : Currency();
          FAccumulators->UpdateERContrib(true, fixed, er, ee);
        } else {
          FAccumulators->UpdateERContrib(false, Currency(), Currency(), Currency());
        }
      }
      FAccumulators->ProcessNextDate(IsLeapYear(YearOf(date)), static_cast<int>(date - prevDate), date);
      if (date >= retire) break;
      step();
    }
  }

  if (FRothAct) FRothAct->SetRetireBalance(MoneyRoundCurrency(FAccumulators->BalanceByTaxType(tspattRoth)));
  SetRetireBalance(MoneyRoundCurrency(FAccumulators->BalanceByTaxType(tspattPreTax)));
  if (FRothAct && !rothAccum) FRothAct->SetRetireBalance(MoneyRoundCurrency(FRothAct->CurrBalance()));
}

}  // namespace kivu
