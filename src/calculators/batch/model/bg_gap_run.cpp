// The participant gap run of one batch client: solvability, the funding
// loop with its adjustments, the five gap paychecks, the average incomes
// and the automatic-increase solution, on the client's gap values and the
// in-memory projection of the run (nothing is written back).
#include <cmath>

#include "calculators/batch/model/bg_auto_inc_search.h"
#include "calculators/batch/model/bg_avg_incomes.h"
#include "calculators/batch/model/bg_funding_loop.h"
#include "calculators/batch/model/bg_gap_auto_inc_rules.h"
#include "calculators/batch/model/bg_gap_paycheck_values.h"
#include "calculators/batch/model/bg_gap_values.h"
#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bg_solvability.h"
#include "calculators/batch/model/bp_batch_calc.h"
#include "calculators/batch/model/bp_client.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_percent_model.h"
#include "engine/retire_saving_values.h"
#include "model/accounts/cash_value/cash_act_contribs.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "pension/social_security_act.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "pension/retire_person/retire_person.h"
#include "paycheck/paycheck.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

// The adjustments of the funding loop on the projection and the client.
class TBGProjectionTarget : public IBGFundingTarget {
public:
  TBGProjectionTarget(const TBatchGapReportLayout& aLayout, TRetireCalcs& aCalcs, TRetirePerson& aPerson,
                      TBPClient& aClient)
      : FLayout(aLayout), FCalcs(aCalcs), FPerson(aPerson), FClient(aClient) {}

  double FieldValue(TBGOverFundedChangeField aField) const override {
    switch (aField) {
      case bgffcSocialSecurity: return FPerson.SocialSecurity().PercentOfCalcValue();
      case bgffcRetireAge: return FPerson.RetireAgeInt();
      case bgffcPercentOfIncome: return PercentModel().FirstRetired();
    }
    return 0;
  }
  void SetFieldValue(TBGOverFundedChangeField aField, double aValue) override {
    switch (aField) {
      case bgffcSocialSecurity:
        FPerson.SocialSecurity().SetPercentOfCalcValue(aValue);
        FClient.SocialSecurityPercent = aValue;
        break;
      case bgffcRetireAge: SetRetireAge(static_cast<int>(std::trunc(aValue))); break;
      case bgffcPercentOfIncome:
        PercentModel().SetFirstRetired(aValue);
        FClient.GapValues().RetireIncomePercent = aValue;
        break;
    }
  }
  double CurrentAge() const override { return FClient.Age(); }
  bool HasSocialSecurity() const override { return FPerson.SocialSecurity().Active(); }
  double LayoutSSPercent() const override { return FLayout.SocialSecurity().CalcPercent; }

private:
  TRetireIncomePercentModel& PercentModel() const { return FCalcs.RetireValues().IncomeModels().PercentModel(); }

  void SetRetireAge(int aAge) {
    const bool keepLifeExpectancy = !FLayout.FundingChangeOptions().AdjLifeExpectancyOnRetireAgeChange;
    // Read before the change: a new retirement age must not move the
    // expected end of retirement unless the layout says so.
    const double lifeExpectAge = FPerson.RetireLifeExpectAgeCalc();
    FPerson.SetRetireAgeInt(aAge);
    FClient.SetRetireAgeInt(aAge);
    if (keepLifeExpectancy) {
      FPerson.SetRetireLifeExpectMethod(lemAge);
      FPerson.SetRetireLifeExpectAgeData(lifeExpectAge);
      FClient.SetLifeExpectMethod(bplemSpecifyAge);
      FClient.SetLifeExpectAge(lifeExpectAge);
    } else if (FClient.LifeExpectMethod() == bplemSpecifyYears) {
      FPerson.SetRetireLifeExpectMethod(lemAge);
      FPerson.SetRetireLifeExpectAgeData(FClient.RetireAgeDbl() + FClient.LifeExpectYears() + 0.001);
    }
  }

  const TBatchGapReportLayout& FLayout;
  TRetireCalcs& FCalcs;
  TRetirePerson& FPerson;
  TBPClient& FClient;
};

// Adds the projections a step ran to the client's counters, however it ends.
class TProjectionCount {
public:
  TProjectionCount(TRetireSavingValues& aValues, TBatchCalcCounters& aCounters)
      : FValues(aValues), FCounters(aCounters), FStart(aValues.CalculateCount()) {}
  ~TProjectionCount() { FCounters.Projections += FValues.CalculateCount() - FStart; }
  TProjectionCount(const TProjectionCount&) = delete;
  TProjectionCount& operator=(const TProjectionCount&) = delete;

private:
  TRetireSavingValues& FValues;
  TBatchCalcCounters& FCounters;
  int FStart;
};

// Clears the accounts' increases when the run leaves.
class TIncreasesReset {
public:
  explicit TIncreasesReset(TICashActContribs& aAccounts) : FAccounts(aAccounts) {}
  ~TIncreasesReset() {
    for (int i = 0; i < FAccounts.Count(); ++i)
      if (TCashContribDepositInc* inc = FAccounts.Items(i)->IncInfo()) inc->Clear();
  }
  TIncreasesReset(const TIncreasesReset&) = delete;
  TIncreasesReset& operator=(const TIncreasesReset&) = delete;

private:
  TICashActContribs& FAccounts;
};

bool HasContrib(const ICashActContrib& aAccount) {
  return aAccount.ContribMethod() == radmDollar ? aAccount.ContribPerPaycheck() > Currency()
                                                : aAccount.ContribPercent() > 0;
}

TBGShortfallIncFundingOption FundingOptionFor(const TBatchGapReportLayout& aLayout, const TBPClient& aClient,
                                              const ICashActContrib& aPreTax, const ICashActContrib* aRoth) {
  if (!aRoth) return rsifoPreTaxOnly;
  const TBatchGapRothAct& roth = aLayout.RothAct();
  TBGShortfallIncFundingOption option = roth.IncFundOption;
  TBPProportionalIncOption proportional = roth.ProportionalIncOption;
  const TBGRothChangeContribTier* tier = nullptr;
  if (roth.ContribChangeBasis == bgrciIncome) tier = roth.ContribChangeIncomes.FindTier(aClient.AnnualIncome);
  else if (roth.ContribChangeBasis == bgrciAge) tier = roth.ContribChangeAges.FindTier(Currency(aClient.Age()));
  if (tier) {
    option = tier->IncFundOption();
    proportional = tier->ProportionalIncOption();
  }
  if (option == rsifoBothProportionally && !HasContrib(*aRoth)) {
    if (HasContrib(aPreTax)) return rsifoPreTaxOnly;
    switch (proportional) {
      case bppioRoth: return rsifoRothOnly;
      case bppioEven: return rsifoBothSameValue;
      case bppioPreTax: return rsifoPreTaxOnly;
    }
  }
  return option;
}

class TGapRun {
public:
  TGapRun(TBatchCalcContext& aContext, TBPClient& aClient, TPaycheck& aPaycheck, TRetireCalcs& aCalcs)
      : FContext(aContext), FLayout(aContext.GapLayout ? *aContext.GapLayout : aClient.BGConfig()),
        FClient(aClient), FPaycheck(aPaycheck), FCalcs(aCalcs), FValues(aClient.GapValues()) {}

  void Run();

private:
  TBGSolveOutcome Solve(int aYearsFromNow) {
    ++FContext.Counters.SolverCalls;
    TBGSolveOutcome outcome;
    outcome.Result.Code = FCalcs.RetireValues().CalcAddContribsForShortfall(
        FAccounts, FOption, outcome.Result.Message, outcome.AddPercent, aYearsFromNow);
    return outcome;
  }
  void ApplyCurrentIncreases();
  void Paycheck(double aAddPercent, TBGShortfallIncFundingOption aOption, TBatchGapPaycheck& aPaycheck) {
    GapPaycheckValues(FLayout, *FPerson, FPaycheck, *FDC, FRoth, aAddPercent, aOption, aPaycheck);
  }
  void RunAutoIncSolution();
  void Log(const std::string& aMessage) {
    std::vector<std::string>* log = FContext.ErrorLog ? FContext.ErrorLog : FContext.GenerationLog;
    if (log)
      log->push_back(Format("%s %s [ID: %d]: ", {FClient.FirstName, FClient.LastName, FClient.KIVU_ID}) + aMessage);
  }

  TBatchCalcContext& FContext;
  const TBatchGapReportLayout& FLayout;
  TBPClient& FClient;
  TPaycheck& FPaycheck;
  TRetireCalcs& FCalcs;
  TBatchGapValues& FValues;
  TRetirePerson* FPerson = nullptr;
  TDCAccount* FDC = nullptr;
  TDCRothAccount* FRoth = nullptr;
  TICashActContribs FAccounts;
  TBGShortfallIncFundingOption FOption = rsifoPreTaxOnly;
};

void TGapRun::ApplyCurrentIncreases() {
  const double pay = FPerson->PayrollIncome().ToDouble();
  const TDateTime incDate = FPerson->GetRaiseDate();
  if (bg::AutoIncApplies(FLayout, FClient.PreTaxAutoInc(), CurrentContribPercent(*FDC, pay)))
    CopyAutoIncToAccount(FClient.PreTaxAutoInc(), FDC->DepositIncrease(), incDate);
  if (FRoth && bg::AutoIncApplies(FLayout, FClient.RothAutoInc(), CurrentContribPercent(*FRoth, pay)))
    CopyAutoIncToAccount(FClient.RothAutoInc(), FRoth->DepositIncrease(), incDate);
}

void TGapRun::Run() {
  TProjectionCount count(FCalcs.RetireValues(), FContext.Counters);
  // 1. A clean start.
  FValues.Paychecks().Clear();
  FValues.ErrorType = rsetNone;
  FValues.Errors().clear();
  FValues.ShowAutoInc = false;
  FPerson = dynamic_cast<TRetirePerson*>(&FCalcs.Client());
  FDC = FPerson ? FPerson->DCAct() : nullptr;
  if (FDC && FClient.RothIncludeProj && FValues.HasRothAct) FRoth = &FDC->RothAct();
  if (FDC) FAccounts.Add(FDC);
  if (FRoth) FAccounts.Add(FRoth);
  FValues.CurrentPreTaxBalance = FDC ? FDC->ActBalance() : Currency();
  FValues.CurrentRothBalance = FRoth ? FRoth->ActBalance() : Currency();

  // 3. Whether the solver can work on the client at all (2 needs the accounts).
  const TBGSolverResult solvable = CheckShortfallSolvable(SolvableInputsOf(FCalcs, FAccounts));
  if (solvable.Code != rsetNone || !FDC || !FPerson) {
    FValues.Errors().push_back(solvable.Message);
    FValues.ErrorType = solvable.Code != rsetNone ? solvable.Code : rsetDataError;
    return;
  }
  // 2. How an additional percent is shared between the accounts.
  FOption = FundingOptionFor(FLayout, FClient, *FDC, FRoth);
  TIncreasesReset resetIncreases(FAccounts);

  // 4. Today's increases on today's paycheck, then off for the funding loop.
  TBatchGapPaychecks& paychecks = FValues.Paychecks();
  ApplyCurrentIncreases();
  paychecks.Current().IncPreTax = GapPaycheckIncOf(FDC->DepositIncrease(), 0);
  if (FRoth) paychecks.Current().IncRoth = GapPaycheckIncOf(FRoth->DepositIncrease(), 0);
  ClearAccountIncreases(FAccounts);
  const double base = CurrentContribPercent(*FDC, FPerson->PayrollIncome().ToDouble());

  // 5. The funding loop.
  TBGProjectionTarget target(FLayout, FCalcs, *FPerson, FClient);
  TBGFundingSolution solveFor = bgfsUnassigned;
  const TBGFundingLoopResult loop = RunFundingLoop(
      FLayout.FundingChangeOptions(), FContext.ProcessType, base, [this] { return Solve(0); }, target, FValues,
      solveFor);
  if (loop.RoundsExceeded) Log(kFundingRoundsExceeded);
  // 6.
  FValues.DataChanges().CleanList();
  FValues.DataChanges().SolveFor = solveFor;

  // 7. Balances and incomes with today's increases.
  ApplyCurrentIncreases();
  FValues.RetirePreTaxBalance = FDC->RetireActBalance();
  FValues.RetireRothBalance = FRoth ? FRoth->RetireActBalance() : Currency();
  CalcAvgMonthlyIncomes(FLayout, FCalcs, FRoth != nullptr, FValues);

  // 8. Today's paycheck.
  Paycheck(0, FOption, paychecks.Current());

  // 9. The need at retirement.
  TRetireIncomePercentModel& percentModel = FCalcs.RetireValues().IncomeModels().PercentModel();
  FValues.RetireIncomePercent =
      percentModel.GetPercentForDate(LastDayOfMonth(IncMonth(FPerson->RetireDate(), 1)));
  FValues.RetireIncomeNeed =
      MoneyRound(FPerson->RetireMonthlyProratedIncome().ToDouble() * FValues.RetireIncomePercent / 100);
  FValues.RetireCOLA = FCalcs.Settings().RetireCOLA();
  FValues.InitialSS = FPerson->SocialSecurity().InitialValue();
  if (loop.RoundsExceeded) return;

  // 10. The proposal and waiting a year.
  if (!FValues.FullyFunded()) {
    Paycheck(loop.Last.AddPercent, FOption, paychecks.Proposed());
    TRetireSavingValues& values = FCalcs.RetireValues();
    FValues.LumpSumToday = values.GetLumpSumSavingsNeeded(rtsmNoTaxes, false, 0);
    FValues.LumpSumAtRetirement = values.GetLumpSumSavingsNeeded(rtsmNoTaxes, true, 0);
    if (loop.Last.Result.Code != rsetNone) return;
    const TBGSolveOutcome waitOneYear = Solve(1);
    Paycheck(waitOneYear.AddPercent, FOption, paychecks.WaitOneYear());
  }

  // 11. Retiring a year later.
  const int retireAge = FPerson->RetireAgeInt();
  FPerson->SetRetireAgeInt(retireAge + 1);
  const TBGSolveOutcome yearLater = Solve(0);
  FPerson->SetRetireAgeInt(retireAge);
  Paycheck(yearLater.AddPercent, FOption, paychecks.RetireYearLater());

  // 12. The automatic-increase solution.
  if (FContext.ProcessType != bptGapSummary && FLayout.IncludeAutoIncSolutions) RunAutoIncSolution();
}

void TGapRun::RunAutoIncSolution() {
  const double pay = FPerson->PayrollIncome().ToDouble();
  const double rothNow = FRoth ? CurrentContribPercent(*FRoth, pay) : 0;
  TBPAutoIncAct act = bpaiaPreTax;
  if (FRoth) {
    act = FLayout.PropAutoInc().AutoIncAct;
    if (FLayout.AutoIncOnlyPreTaxIfNoRothContrib && rothNow == 0) act = bpaiaPreTax;
  }
  TICashActContribs accounts;
  if (act == bpaiaBoth || act == bpaiaPreTax) accounts.Add(FDC);
  if (FRoth && (act == bpaiaBoth || act == bpaiaRoth)) accounts.Add(FRoth);

  const TBGAutoIncResult found = AutoIncSolution(FLayout.PropAutoInc(), accounts, FCalcs);
  if (found.Result.Code != rsetNone || found.Step < 0) return;
  FValues.ShowAutoInc = true;
  const double initial = AutoIncStepValues(FLayout.PropAutoInc(), found.Step).Initial;
  // The step's increases on the accounts, their own percents kept: the
  // paycheck adds the immediate increase itself.
  std::vector<double> percents;
  for (int i = 0; i < accounts.Count(); ++i) percents.push_back(accounts.Items(i)->ContribPercent());
  ApplyAutoIncStep(FLayout.PropAutoInc(), found.Step, accounts, percents, FPerson->GetRaiseDate());
  for (int i = 0; i < accounts.Count(); ++i) accounts.Items(i)->SetContribPercent(percents[static_cast<size_t>(i)]);

  const TBGShortfallIncFundingOption option =
      act == bpaiaPreTax ? rsifoPreTaxOnly : act == bpaiaRoth ? rsifoRothOnly : rsifoBothSameValue;
  TBatchGapPaycheck& autoInc = FValues.Paychecks().AutoInc();
  Paycheck(initial, option, autoInc);
  if (bg::IncludePreTaxAutoInc(FLayout, FContext.PayLayout, FClient, rothNow))
    autoInc.IncPreTax = GapPaycheckIncOf(FDC->DepositIncrease(), initial);
  if (FRoth && bg::IncludeRothAutoInc(FLayout, FClient, rothNow))
    autoInc.IncRoth = GapPaycheckIncOf(FRoth->DepositIncrease(), initial);
}

}  // namespace

void RunGapForClient(TBatchCalcContext& aContext, TBPClient& aClient, TPaycheck& aPaycheck, TRetireCalcs& aCalcs) {
  TGapRun(aContext, aClient, aPaycheck, aCalcs).Run();
}

}  // namespace kivu
