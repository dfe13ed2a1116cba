// The defined-benefit account's benefit: final average salary, the crediting
// percent of a rule, the pre-penalty value, the integrated formula, the
// script-only values, script errors and coded notations.
#include "pension/db_account.h"

#include <gtest/gtest.h>

#include <sstream>

#include "model/accounts/act_notations.h"
#include "model/accounts/retire_act_msgs.h"
#include "shared/money_routines.h"
#include "pension/pension_fixture.h"
#include "model/model_exceptions.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

using test::PensionHousehold;

class DBAccountTest : public ::testing::Test {
protected:
  PensionHousehold H;
  TRetirePerson& P = *H.Client;

  // Service of exactly aYOS years at every date the calculation asks about.
  void FixService(double aYOS) {
    P.SetYOSMethod(rymDateYOS);
    P.SetYOSDate(EncodeDate(2100, 1, 1));
    P.SetYOSThroughDate(aYOS);
  }
  using THooks = std::vector<std::pair<TCustomPensionCalcTypes, std::string>>;
  // The account of a new plan with one crediting rule and scripted hooks.
  TDBAccount& Account(int aPlanID, TDBPlanCreditingMethod aMethod, std::function<void(TDBCrediting&)> aRule = {},
                      THooks aHooks = {}) {
    H.Plans[aPlanID] = [=] {
      std::unique_ptr<TPensionPlan> plan = PensionHousehold::DBPlan(aPlanID, aMethod, aRule);
      for (const auto& [type, script] : aHooks) plan->CustomPensionCalcs().AddCalc(type, true, script, nullptr);
      return plan;
    };
    P.SetPlanID(aPlanID);
    return *P.DBAct();
  }
  static ScriptValue Global(TDBAccount& aAct, const std::string& aName) {
    const TGlobalScriptVar* v = aAct.DBPlan()->CustomPensionCalcs().GlobalVars().GetByName(aName);
    return v ? v->Value() : ScriptValue();
  }
};

TEST_F(DBAccountTest, CreditingPercentTable) {
  struct Case {
    const char* Name;
    TDBPlanCreditingMethod Method;
    std::function<void(TDBCrediting&)> Rule;
    double YOS;
    int RetireAge;
    int RetireMonth;
    double Crediting;
    double FinalYear;
    bool MaxUsed;
  } cases[] = {
      {"cumulative beyond the last tier", dbcmYOSAccum,
       [](TDBCrediting& r) {
         r.AddYOSCrediting(10, 2);
         r.AddYOSCrediting(20, 2.5);
       },
       25, 62, 7, 45, 0, false},
      {"cumulative inside a tier", dbcmYOSAccum,
       [](TDBCrediting& r) {
         r.AddYOSCrediting(10, 2);
         r.AddYOSCrediting(20, 2.5);
       },
       15, 62, 7, 32.5, 2.5, false},
      // trunc(20.5 * 12) = 246 months at the 20-year tier's 2 %.
      {"flat rate, monthly prorate", dbcmYOSFlat,
       [](TDBCrediting& r) {
         r.AddYOSCrediting(20, 2);
         r.AddYOSCrediting(40, 2.5);
         r.SetProrateMethod(dbprmMonthlyProrate);
       },
       20.5, 62, 7, 246 * 2.0 / 12, 2, false},
      // Age 60.625 (28 February 2026): two quarters from 1.5 % at 60 to 2 % at 61.
      {"age, quarterly prorate", dbcmAge,
       [](TDBCrediting& r) {
         r.AddAgeCrediting(60, 1.5);
         r.AddAgeCrediting(61, 2);
         r.SetProrateMethod(dbprmQuarterlyProrate);
       },
       20, 60, 2, 20 * 1.75, 1.75, false},
      {"capped at MaxPercent", dbcmYOSFlat,
       [](TDBCrediting& r) {
         r.AddYOSCrediting(40, 2.5);
         r.SetMaxPercent(60);
       },
       25, 62, 7, 60, 2.5, true},
  };
  int planID = 900;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    P.SetRetireAgeInt(c.RetireAge);
    P.SetRetireMonth(c.RetireMonth);
    FixService(c.YOS);
    TDBAccount& act = Account(planID++, c.Method, c.Rule);
    EXPECT_NEAR(act.CreditingValue(), c.Crediting, 1e-9) << P.RetireAgeDbl();
    EXPECT_NEAR(act.FinalYearCrediting(), c.FinalYear, 1e-9);
    EXPECT_EQ(act.MaxPercentCreditingUsed(), c.MaxUsed);
  }
}

TEST_F(DBAccountTest, MethodsWithoutAFormulaFailWithTheirName) {
  FixService(20);
  TDBAccount& act = Account(900, dbcmAgeGrid);
  try {
    act.Calculate();
    FAIL() << "no error";
  } catch (const ERetirePlanException& e) {
    EXPECT_STREQ(e.what(), "Crediting Method Undefined [9:Age Grid]");
  }
  TDBAccount& cumulative = Account(901, dbcmAgePlusYOSAccum);
  EXPECT_THROW(cumulative.Calculate(), ERetirePlanException);
}

TEST_F(DBAccountTest, NoSalaryYearsAndThePlanWithoutRule) {
  FixService(20);
  P.SetPayrollIncome(Currency(80000));
  const THooks afterFAS = {{cpcAfterFAS, "var gv_Ran;\nprocedure Calculate;\nbegin\n  gv_Ran := 1;\nend;"}};
  TDBAccount& paid = Account(899, dbcmYOSFlat, [](TDBCrediting& r) { r.AddYOSCrediting(40, 2); }, afterFAS);
  EXPECT_GT(paid.FASExact(), Currency());
  EXPECT_EQ(Global(paid, "gv_Ran").AsInteger(), 1);
  TDBAccount& act = Account(900, dbcmYOSFlat, [](TDBCrediting& r) {
    r.SetFASYears(0);
    r.AddYOSCrediting(40, 2);
  }, afterFAS);
  EXPECT_EQ(act.FASExact(), Currency());
  EXPECT_EQ(act.FASSimple(), Currency());
  EXPECT_TRUE(Global(act, "gv_Ran").IsEmptyOrNull());

  H.Plans[-200] = [] {
    auto plan = std::make_unique<TDBPlan>();
    plan->SetPlanID(-200);
    return plan;
  };
  P.SetPlanID(-200);
  EXPECT_EQ(P.DBAct()->CreditingValue(), 0);
}

TEST_F(DBAccountTest, PrePenaltyValueIsAWholeNumberOfMonthlyCents) {
  FixService(10);
  TDBAccount& act = Account(900, dbcmYOSFlat, [](TDBCrediting& r) { r.AddYOSCrediting(40, 1); });
  act.SetFAS(Currency(123456.70));
  EXPECT_DOUBLE_EQ(act.CreditingValue(), 10);
  // 12,345.67 a year is 1,028.8058 a month, paid as 1,028.81.
  EXPECT_EQ(act.PrePenaltyValue(), Currency(12345.72));
  EXPECT_EQ(act.PrimaryOption()->MonthlyValue(), Currency(1028.81));
  EXPECT_EQ(act.FASMethod(), fasmManual);
}

TEST_F(DBAccountTest, IntegratedWithSocialSecurity) {
  // The level: 40 % of a wage base, truncated to a unit of 60,000.
  const auto rule = [](TDBCrediting& r) {
    r.SSIL().SetYears(1);
    r.SSIL().SetFactor(40);
    r.SSIL().SetRoundValue(60000);
    r.SSIL().SetBelowCrediting(1.0);
    r.SSIL().SetAboveCrediting(1.5);
  };
  struct Case {
    const char* Name;
    double FAS;
    double YOS;
    int MaxFASYears;
    double Total;
    double BelowPercent;
  } cases[] = {
      {"above the level", 90000, 30, 0, 0.30 * 60000 + 0.45 * 30000, 30},
      {"below the level", 50000, 30, 0, 0.30 * 50000, 30},
      {"service limited to 35 years", 90000, 38, 35, 0.35 * 60000 + 0.525 * 30000, 35},
  };
  int planID = 900;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FixService(c.YOS);
    TDBAccount& act = Account(planID++, dbcmISS, [&](TDBCrediting& r) {
      rule(r);
      r.SSIL().SetLimitFASYears(c.MaxFASYears > 0);
      r.SSIL().SetMaxFASYears(c.MaxFASYears);
    });
    act.SetFAS(Currency(c.FAS));
    act.Calculate();
    EXPECT_EQ(act.SSILNoCalc().SSIL(), Currency(60000));
    EXPECT_DOUBLE_EQ(act.SSILNoCalc().BelowPercent(), c.BelowPercent);
    EXPECT_EQ(act.SSILNoCalc().TotalValue(), Currency(c.Total));
    EXPECT_EQ(act.PrePenaltyValue(), Currency(c.Total));
    EXPECT_NEAR(act.CreditingValue(), RoundToDecimals(c.Total / c.FAS * 100, 4), 1e-9);
  }
  EXPECT_EQ(cases[0].Total, 31500);
}

TEST_F(DBAccountTest, ScriptOnlyValuesRaiseOutsideAScript) {
  FixService(10);
  TDBAccount& act = Account(900, dbcmYOSFlat);
  struct Case {
    std::function<void()> Set;
    const char* Text;
  } cases[] = {
      {[&] { act.SetFASExact(Currency(1)); }, "Access to SetFASExact denied. Value can only be set in scripting."},
      {[&] { act.SetFASSimple(Currency(1)); }, "Access to SetFASSimple denied. Value can only be set in scripting."},
      {[&] { act.SetFinalYearCrediting(1); },
       "Access to SetFinalYearCrediting denied. Value can only be set in scripting."},
      {[&] { act.SetAnnualCrediting(1); }, "Unable to set AnnualCrediting.  Value not assignable."},
      {[&] { act.SetUseAnnualCrediting(true); }, "Unable to set UseAnnualCrediting.  Value not assignable."},
      {[&] { act.SSILNoCalc().SetSSIL(Currency(1)); }, "Access to SILL denied. Value can only be set in scripting."},
  };
  for (const Case& c : cases) {
    try {
      c.Set();
      ADD_FAILURE() << "no error for " << c.Text;
    } catch (const ERetirePlanException& e) {
      EXPECT_STREQ(e.what(), c.Text);
    }
  }
}

TEST_F(DBAccountTest, AScriptErrorIsReportedAsTextAndTheCalculationGoesOn) {
  FixService(10);
  TDBAccount& act = Account(900, dbcmYOSFlat, [](TDBCrediting& r) { r.AddYOSCrediting(40, 2); },
                            {{cpcAfterCrediting, "var Zero;\nprocedure Calculate;\nbegin\n  Zero := 1 div Zero;\nend;"}});
  std::vector<std::string> seen;
  act.SetOnScriptError([&](TPensionAccount& aAct, int aPlanID, bool& aContinue, const std::string& aMessage,
                           const std::string& aPlanName) {
    EXPECT_EQ(&aAct, &act);
    EXPECT_EQ(aPlanID, 900);
    EXPECT_EQ(aPlanName, "Plan 900");
    EXPECT_FALSE(aContinue);
    seen.push_back(aMessage);
  });
  act.SetFAS(Currency(50000));
  EXPECT_NO_THROW(act.Calculate());
  ASSERT_EQ(seen.size(), 1u);
  ASSERT_EQ(act.ScriptErrors().size(), 1u);
  EXPECT_EQ(act.ScriptErrors()[0], seen[0]);
  EXPECT_EQ(act.ScriptErrors()[0].find("[B]"), std::string::npos);
  EXPECT_EQ(act.Errors().Count(), 1);
  EXPECT_DOUBLE_EQ(act.CreditingValue(), 20);
  // 10,000 a year is paid as 833.33 a month.
  EXPECT_EQ(act.PrePenaltyValue(), Currency(9999.96));
}

TEST_F(DBAccountTest, QuestionNotationsAndLaterWarningsTakeTheirOwnCodes) {
  FixService(10);
  auto build = [] {
    auto plan = PensionHousehold::DBPlan(900, dbcmYOSFlat);
    TMemIniFile ini;
    ini.LoadFromText(
        "[ConfigQuestions]\nCount=2\n"
        "[ConfigQuestions_0]\nID=10\nName=Tier\nAnswserCount=1\nQuestionAnswerID_0=1\n"
        "QuestionAnswerNotation_0=Tier+note\nDefaultAnswerID=1\n"
        "[ConfigQuestions_1]\nID=11\nName=Sick\nAnswserCount=1\nQuestionAnswerID_0=1\n"
        "QuestionAnswerNotation_0=Sick+note\nDefaultAnswerID=1\n");
    plan->Custom().LoadFromINIFile(ini, false);
    return plan;
  };
  H.Plans[900] = build;
  P.SetPlanID(900);
  TDBAccount& act = *P.DBAct();
  // The codes from 4000 up, in order (the option notes have codes of their own).
  const auto questionCodes = [&act] {
    std::vector<int> codes;
    for (int i = 0; i < act.Notations().Count(); ++i)
      if (act.Notations().NotationID(i) >= 4000) codes.push_back(act.Notations().NotationID(i));
    return codes;
  };
  act.Calculate();
  EXPECT_EQ(questionCodes(), (std::vector<int>{4000, 4001}));
  // A survivor-table warning of the same calculation comes after them.
  act.AddCustomNotation(act.NextCustomNotationCode(), "Table warning");
  EXPECT_EQ(questionCodes(), (std::vector<int>{4000, 4001, 4002}));
  act.Calculate();
  EXPECT_EQ(questionCodes(), (std::vector<int>{4000, 4001}));
}

}  // namespace
}  // namespace kivu
