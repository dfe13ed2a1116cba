#pragma once
// One batch participant of a biweekly employer with the run's paycheck, the
// two layouts, the run's context and a one-person projection whose 403(b)
// is the participant's, as a batch run hands them to the contribution rows.
#include <memory>

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_batch_calc.h"
#include "calculators/batch/model/bp_client.h"
#include "calculators/batch/model/bp_printing_config.h"
#include "calculators/batch/model/bp_report_layout.h"
#include "engine/register_engine_classes.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_percent_model.h"
#include "engine/retire_saving_values.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "pension/pension_plan_source.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/retire_fund_types.h"
#include "pension/social_security_act.h"
#include "pension/retire_person/retire_person.h"
#include "paycheck/paycheck_test_support.h"
#include "plans/plan/pension_plan.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu::test {

class BPContribFixture {
public:
  // Today is aToday; the participant is born on aDOB, paid aPay every two
  // weeks and defers aPreTaxPercent to the 403(b).
  explicit BPContribFixture(TDateTime aToday = EncodeDate(2025, 3, 15) + 0.5,
                            TDateTime aDOB = EncodeDate(1980, 6, 10), double aPay = 2000, double aPreTaxPercent = 6)
      : Clock(aToday) {
    UseBuiltInTaxTables();
    RegisterEngineClasses();
    GapLayout.LoadSettings(TMemIniFile(), "Main");
    Layout.LoadSettings(TMemIniFile(), "Main", rdtNormal);
    MakeBiweeklyEmployer(Employer);
    Employer.TSA().SetPreTaxContribMethod(ecmPercent);
    Employer.SetRaiseCheckNo(1);
    Paycheck.SetEmployer(&Employer);
    Paycheck.SetDOB(aDOB);
    Paycheck.SetIncome(Currency(aPay));
    Paycheck.SetTSAContribConfig(pccPercent);
    Paycheck.SetTSAPercent(aPreTaxPercent);

    Client = std::make_unique<TBPClient>(GapLayout);
    Client->FirstName = "Ann";
    Client->LastName = "Lee";
    Client->SetDOB(aDOB);
    Client->SetRetireAgeInt(65);
    Client->SetRetireMonth(moJune);
    Client->PayPerYear = 26;
    Client->RaiseCheckNo = 1;
    Client->AnnualIncome = Currency(aPay * 26);
    Client->CurrTSAPercent = aPreTaxPercent;
    Client->ERFundType = "403(b)";

    Context.PayLayout = &Layout;
    Context.GapLayout = &GapLayout;
    Context.Printing = &Printing;
  }
  ~BPContribFixture() {
    Calcs.reset();
    SetPensionPlanLookup({});
  }

  // The one-person projection with a 403(b) plan (no employer money) and
  // no Social Security, taxes or raises.
  TDCAccount& MakeProjection(double aBalance = 0) {
    SetPensionPlanLookup([](int aPlanID, TPensionPlanType) -> std::unique_ptr<TPensionPlan> {
      auto plan = std::make_unique<TDCPlan>();
      plan->SetPlanID(aPlanID);
      plan->SetPlanName("403(b)");
      plan->SetFundClass(RetireFunds().GetByType(dcft403b));
      plan->SetHasRothAct(true);
      plan->EEContrib().SetAllowElective(true);
      return plan;
    });
    Calcs = std::make_unique<TRetireCalcs>(false, &NewRetirePerson);
    auto& p = static_cast<TRetirePerson&>(Calcs->Client());
    p.SetOnGetPensionPlanType([](TRetirePerson&, int, bool& aAssigned, TPensionPlanType& aType) {
      aAssigned = true;
      aType = pptDC;
    });
    p.SetFirstName("Ann");
    p.SetDOB(Client->DOB());
    p.SetRetireAgeInt(Client->RetireAgeInt());
    p.SetRetireMonth(Client->RetireMonth() + 1);
    p.SetRetireLifeExpectMethod(lemAge);
    p.SetRetireLifeExpectAgeData(85);
    p.SetPayPerYear(26);
    p.SetPayrollIncome(Paycheck.Income());
    p.SetRaises(0);
    p.SocialSecurity().SetStartMethod(sssmNone);
    Calcs->Settings().SetTaxMethod(rtmNone);
    Calcs->Settings().SetPreRetireCOLA(0);
    Calcs->RetireValues().IncomeModels().PercentModel().SetFirstRetired(100);
    p.SetPlanID(870);
    TDCAccount& dc = *p.DCAct();
    dc.SetActBalance(Currency(aBalance));
    dc.SetAllowRothAct(false);
    return dc;
  }

  ScopedFixedClock Clock;
  TBatchGapReportLayout GapLayout{-1, "Default"};
  TBPReportLayout Layout{-2, "Default"};
  TBPPrintingConfig Printing;
  TEmployer Employer;
  TPaycheckConfig Config;
  TPaycheck Paycheck{&Config};
  std::unique_ptr<TBPClient> Client;
  std::unique_ptr<TRetireCalcs> Calcs;
  TBatchCalcContext Context;
};

}  // namespace kivu::test
