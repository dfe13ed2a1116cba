#pragma once
// The household the projection benchmarks run on: a couple retiring in 2030
// at 62 and 60, living to 95 and 97 (about 440 months), with about twenty
// accounts. Per person a pension, Social Security, a pre-tax and a Roth plan
// account and three savings accounts; for the household two known incomes,
// a lump sum, an annuity income and the side fund; the client also has a
// 401(k) plan account with its Roth part. Social Security is each person's
// own account, started at 67 with survivor benefits. The need is 80
// percent of each person's pay while first retired, both retired and as
// survivor. The client is a FERS member (the program's own seed plan) with
// 32 years of service and sick leave and a TSP with its Roth part, taking
// agency money; the spouse's pension is stood in for by a known income, or
// (TSpousePension::Scripted) is the generic defined-benefit plan 900 with
// its scripts: the COLA override at every COLA date and the cash-balance
// hook before every paycheck.
// The program's script libraries are registered as at start-up, so that
// the plans' scripts (the FERS plan's contribution by coverage) run as they
// do in the program.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/register_engine_classes.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_dollar_model.h"
#include "engine/retire_income_percent_model.h"
#include "engine/retire_saving_values.h"
#include "model/accounts/income_acts/annuity_income_act.h"
#include "model/accounts/income_acts/annuity_income_acts.h"
#include "model/accounts/income_acts/known_income_act.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "model/accounts/income_acts/lump_sum_acts.h"
#include "pension/db_account.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "pension/federal_account.h"
#include "pension/pension_plan_source.h"
#include "model/contrib/retire_fund_types.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/register_ss_act_kind.h"
#include "pension/social_security_act.h"
#include "pension/retire_person/retire_person.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_resources.h"
#include "plans/factory/pension_factory.h"
#include "plans/pension_manager.h"
#include "plans/plan/pension_plan.h"
#include "bindings/program_script_libraries.h"
#include "shared/rtl/clock.h"

namespace kivu::bench {

enum class TSpousePension { KnownIncome, Scripted };

struct TProjectionCouple {
  ScopedFixedClock Clock{EncodeDate(2026, 3, 15) + 0.5};
  TPensionManager Plans;
  TPensionFactory Factory;
  std::unique_ptr<TRetireCalcs> Calcs;
  std::unique_ptr<TDCAccount> DC;

  // aClientLifeAge and the spouse two years more.
  explicit TProjectionCouple(double aClientLifeAge = 95, TSpousePension aPension = TSpousePension::KnownIncome) {
    RegisterEngineClasses();
    RegisterSocialSecurityActKind();
    RegisterBuiltInPlanData();
    RegisterProgramScriptLibraries();
    Plans.SetPensionSource(psRes);
    Factory.SetPensionLoader(MakePensionLoader(Plans));
    SetPensionPlanLookup([this](int aPlanID, TPensionPlanType) { return Factory.CreatePension(aPlanID); });
    Calcs = std::make_unique<TRetireCalcs>(false, &NewRetirePerson);
    Person(Calcs->Client(), "Ann", EncodeDate(1968, 3, 10), 62, aClientLifeAge, Currency(7500));
    Person(Calcs->Spouse(), "Bob", EncodeDate(1970, 1, 20), 60, aClientLifeAge + 2, Currency(6200));
    Calcs->Client().SetSpousesDOB(Calcs->Spouse().DOB());
    Calcs->Spouse().SetSpousesDOB(Calcs->Client().DOB());
    Calcs->SetHasSpouse(true);
    Calcs->Settings().SetRetireCOLA(2.5);
    Calcs->RetireValues().SetRetireROR(5);
    // A need of 80 percent of pay in every stage: a percent left at 0 means
    // no need at all from the month both are retired.
    Need().SetFirstRetired(80);
    Need().SetBothRetired(80);
    Need().SetSurvivor(80);

    int id = 1;
    for (TClientSpouse cs : {csClient, csSpouse}) {
      const TRetireActOwner owner = cs == csClient ? raoClient : raoSpouse;
      if (cs == csSpouse && aPension == TSpousePension::KnownIncome)
        Income(id++, "Pension", owner, Currency(1800), kisOwnerRetire, 2);
      SocialSecurity(cs, Currency(cs == csClient ? 2100 : 1500));
      Savings(id++, cs, Currency(180000), Currency(900), rattPreTax);
      Savings(id++, cs, Currency(40000), Currency(300), rattRoth);
      for (int k = 0; k < 3; ++k) Savings(id++, cs, Currency(25000 + 15000 * k), Currency(100 * k), rattPreTax);
    }
    Income(id++, "Rent", raoClient, Currency(900), kisFirstRetire, 1);
    Income(id++, "Consulting", raoSpouse, Currency(1200), kisOwnerRetire, 0, 0, kieYears, 5);
    Calcs->LumpSumActs().AddAccount(id++, "Inheritance", Currency(50000), 0, 70, citClientAge);
    TRetireAnnuityIncomeAct* annuity = Calcs->AnnuityIncomeActs().AddAccount(id++);
    annuity->SetCurrBalance(Currency(120000));
    annuity->SetStartAge(65);
    PlanAccount();
    FederalAccount();
    if (aPension == TSpousePension::Scripted) ScriptedSpousePlan();
  }

  ~TProjectionCouple() {
    DC.reset();
    Calcs.reset();
    SetPensionPlanLookup({});
    UnregisterBuiltInResource(kPensionDataResource);
  }

  TRetireSavingValues& Values() const { return Calcs->RetireValues(); }
  TRetireIncomePercentModel& Need() const { return Values().IncomeModels().PercentModel(); }

  // Switches the couple to the tax-wise method (rtmTaxWise): the dollar need
  // model with the built-in default federal table, every payment taxed by
  // bracket. Needs of 9,000, aBothRetired and 7,000 a month in today's money,
  // the 2026 joint standard deduction and 15 percent on capital gains.
  TRetireIncomeDollarModel& UseTaxWise(Currency aBothRetired = Currency(9500)) {
    Calcs->Settings().SetTaxMethod(rtmTaxWise);
    auto* need = dynamic_cast<TRetireIncomeDollarModel*>(Values().ActiveIncomeModel());
    if (!need) throw std::logic_error("no dollar need model under the tax-wise method");
    need->SetFirstRetireIncome(Currency(9000));
    need->SetBothRetiredIncome(aBothRetired);
    need->SetSurvivorIncome(Currency(7000));
    need->SetFedDeduct(Currency(32200));
    need->SetCapitalGainsRate(15);
    return *need;
  }

private:
  void FederalAccount() {
    TRetirePersonBase& client = Calcs->Client();
    client.SetDOE(EncodeDate(1998, 3, 1));
    client.SetPlanID(440);
    auto* fers = dynamic_cast<TFederalAccount*>(static_cast<TRetirePerson&>(client).DBAct());
    if (!fers) throw std::logic_error("the FERS seed plan gave no federal account");
    fers->SetFAS(Currency(95000));
    fers->SickLeave().SetHoursPerWeek(4);
    fers->SickLeave().SetCurrentHoursSaved(600);
    // The client's TSP: both balances, percent-of-pay deposits and agency money.
    TTSPAccount& tsp = fers->TSPAct();
    tsp.SetCurrBalance(Currency(210000));
    tsp.SetContribPercent(5);
    tsp.SetAccumROR(6);
    tsp.SetPayoutROR(4.5);
    TTSPRothAccount& roth = tsp.RothAct();
    roth.SetIncluded(true);
    roth.SetCurrBalance(Currency(25000));
    roth.SetContribPercent(2);
    roth.SetAccumROR(6);
    roth.SetPayoutROR(4.5);
  }

  // The spouse's own plan: 26 years of service at retirement, retiring at 60
  // before the plan's normal age, so the early reduction applies.
  void ScriptedSpousePlan() {
    TRetirePersonBase& spouse = Calcs->Spouse();
    spouse.SetDOE(EncodeDate(2004, 1, 1));
    spouse.SetPlanID(900);
    auto* db = static_cast<TRetirePerson&>(spouse).DBAct();
    if (!db) throw std::logic_error("the generic plan 900 gave no defined-benefit account");
    db->Calculate();
    if (!db->ScriptErrors().empty()) throw std::logic_error("plan 900's scripts failed: " + db->ScriptErrors().front());
  }

  void PlanAccount() {
    auto plan = std::make_unique<TDCPlan>();
    plan->SetPlanID(870);
    plan->SetPlanName("City 401(k)");
    plan->SetFundClass(RetireFunds().GetByType(dcft401k));
    plan->SetHasRothAct(true);
    plan->EEContrib().SetAllowElective(true);
    DC = std::make_unique<TDCAccount>(&Calcs->ActMgr(), &Calcs->Client());
    DC->SetPlan(std::move(plan));
    DC->SetActBalance(Currency(150000));
    DC->SetElectivePercent(6);
    DC->SetAccumROR(6);
    DC->SetPayoutROR(4.5);
    DC->RothAct().SetActBalance(Currency(30000));
    DC->RothAct().SetElectivePercent(4);
    DC->RothAct().SetAccumROR(6);
    DC->RothAct().SetPayoutROR(4.5);
  }

  static void Person(TRetirePersonBase& p, const char* aName, TDateTime aDOB, int aRetireAge, double aLifeAge,
                     Currency aMonthlyPay) {
    p.SetFirstName(aName);
    p.SetDOB(aDOB);
    p.SetRetireAgeInt(aRetireAge);
    p.SetRetireMonth(MonthOf(aDOB));
    p.SetRetireLifeExpectMethod(lemAge);
    p.SetRetireLifeExpectAgeData(aLifeAge);
    p.SetPayPerYear(12);
    p.SetRaises(3);
    p.SetPayrollIncome(aMonthlyPay);
  }

  void SocialSecurity(TClientSpouse aCS, Currency aFRAValue) {
    TSocialSecurityAct& ss = static_cast<TRetirePerson&>(Calcs->Persons(aCS)).SocialSecurity();
    ss.SetStartMethod(sssmManualAge);
    ss.SetManualStartAge(67);
    ss.SetValueMethod(ssvmFRAToday);
    ss.SetManualValue(aFRAValue);
    ss.SetIncludeSurvivorBenes(true);
  }

  void Income(int aID, const char* aName, TRetireActOwner aOwner, Currency aMonthly, TKnownIncomeStarting aStart,
              double aGrowth, double aStartValue = 0, TKnownIncomeEnding aEnd = kieOwnersDeath,
              double aEndValue = 0) {
    Calcs->KnownIncomeActs().AddAccount(aID, aName, aOwner, aMonthly, 12, 0, aGrowth, true, aStart, aStartValue, aEnd,
                                        aEndValue, kiprIgnore, 0);
  }

  void Savings(int aID, TClientSpouse aCS, Currency aBalance, Currency aMonthlyDeposit, TDCRetireActTaxType aType) {
    TSavingsAct* act = Calcs->SavingsActs().AddAccount(aID);
    act->SetClientSpouseID(aCS);
    act->SetBalance(aBalance);
    act->SetDepType(radmDollar);
    act->SetDepPerYear(12);
    act->SetDepDollar(aMonthlyDeposit);
    act->SetPreRetireInt(6);
    act->SetSavingsActType(aType);
    act->SetPayoutROR(4.5);
  }
};

}  // namespace kivu::bench
