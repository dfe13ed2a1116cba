// The seed library's generic defined-contribution plan read from the built
// container: its initialization script builds the employer's basic
// safe-harbor match (IRC 401(k)(12)(B): 100% of the first 3% of pay
// deferred, 50% of the next 2%), which the employer contribution rules of a
// paycheck then pay, and gives the plan its Roth side; its configuration
// hook applies a member's election to contribute the yearly maximum; after
// each calculation of the account's value its hook publishes the balance at
// retirement and the first year's contributions from the accumulation rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "pension/dc_account.h"
#include "pension/dc_fixture.h"
#include "pension/dc_roth_account.h"
#include "pension/pension_fixture.h"
#include "pension/pension_plan_source.h"
#include "model/accounts/retire_act_mgr.h"
#include "pension/retire_person/retire_person.h"
#include "model/accounts/pre_retire_values.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_defs.h"
#include "plans/employer/dc_plan_er_contrib_rules.h"
#include "plans/plan/pension_plan.h"
#include "script/engine/script_errors.h"
#include "script/engine/script_libraries.h"
#include "script/engine/scripter.h"
#include "bindings/builtin_plans_fixture.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

constexpr int kGenericDCPlan = 901;

class GenericDCPlanTest : public test::BuiltInPlansTest {
protected:
  std::unique_ptr<TPensionPlan> FPlan;
  TDCPlan& Plan() {
    if (!FPlan) FPlan = FFactory.CreatePension(kGenericDCPlan);
    auto* dc = dynamic_cast<TDCPlan*>(FPlan.get());
    EXPECT_NE(dc, nullptr);
    return *dc;
  }
};

TEST_F(GenericDCPlanTest, APaycheckGetsTheSafeHarborMatch) {
  TDCPlan& plan = Plan();
  const TDCPlanERContribRules rules;
  const struct {
    double Deferral;
    double Match;
  } cases[] = {
      {60, 40},  // 30 on the first 3%, 10 on the next 2% (the old 50%-up-to-6% match gave 30)
      {30, 30},  // all of the first 3%
      {20, 20},
      {45, 37.5},
      {100, 40},  // nothing beyond 5% of pay
      {0, 0},
  };
  for (const auto& c : cases) {
    TERContribArgs args;
    args.Date = EncodeDate(2026, 3, 13);
    args.NextDate = EncodeDate(2026, 3, 27);
    args.EEIncome = 1000;
    args.YTDIncome = 6000;
    args.EEContrib = c.Deferral;
    args.AnnualSalaryLimit = 360000;
    args.Age = 45;
    args.YOS = 6;
    EXPECT_DOUBLE_EQ(rules.CalcERContrib(plan, args), c.Match) << c.Deferral;
  }
  EXPECT_TRUE(rules.HasERContrib(plan));
}

TEST_F(GenericDCPlanTest, ThePlanDescribesItsTieredMatch) {
  TDCPlan& plan = Plan();
  // The same tiers built in code give the same sentence of the phrase book.
  TDCPlan same;
  same.ERContrib().SetTierMethod(etmPercentMatching);
  same.ERContrib().AddPercentMatchingTier(0.03, 1.0);
  same.ERContrib().AddPercentMatchingTier(0.05, 0.5);
  const std::string expected = same.GetERContribDescrip("None", false);
  EXPECT_FALSE(expected.empty());
  EXPECT_NE(expected, TDCPlan().GetERContribDescrip("None", false));

  // A script of the plan asks the plan for it.
  TatPascalScripter scripter;
  scripter.SetOptionExplicit(true);
  AddScriptLibraries(scripter, skPlanCalculation);
  scripter.AddObject("Plan", &plan);
  scripter.SetSourceCode(
      "function Describe: Variant;\r\nbegin\r\n  Result := Plan.GetERContribDescrip('None', False);\r\nend;\r\n"
      "function Limit: Variant;\r\nbegin\r\n"
      "  Plan.ContribLimits.UpdateLimitsForYear(2026, 1965, True, True, True, False, 0);\r\n"
      "  Result := Plan.ContribLimits.EEAnnualLimit.TotalLimit;\r\nend;");
  EXPECT_EQ(scripter.ExecuteFunction("Describe").AsString(), expected);
  EXPECT_EQ(plan.GetERContribDescrip("none", false), expected);
  // The plan's limits are the 401(k)'s: 24,500 and the age 60-63 catch-up of 11,250.
  EXPECT_EQ(scripter.ExecuteFunction("Limit").AsDouble(), 35750);
}


// A member of the plan paid 90,000 a year in 26 paychecks, with "today" on
// 1 January 2026 so that the whole year is still to be paid in.
class GenericDCPlanMember : public GenericDCPlanTest {
protected:
  void SetUp() override {
    GenericDCPlanTest::SetUp();
    SetPensionPlanLookup([this](int aPlanID, TPensionPlanType) -> std::unique_ptr<TPensionPlan> {
      return aPlanID == kGenericDCPlan ? FFactory.CreatePension(aPlanID) : nullptr;
    });
    SetCustomPlanTypeLookup([](int aPlanID) { return aPlanID == kGenericDCPlan ? pptDC : pptNone; });
    Client->SetOnGetPensionPlanType([](TRetirePerson&, int aPlanID, bool& aAssigned, TPensionPlanType& aType) {
      aAssigned = true;
      aType = aPlanID == kGenericDCPlan ? pptDC : pptNone;
    });
    Member(1981);
  }
  void TearDown() override {
    Client.reset();
    SetPensionPlanLookup({});
    SetCustomPlanTypeLookup({});
    GenericDCPlanTest::TearDown();
  }
  void Member(int aBirthYear) {
    test::PensionHousehold::SetUp(*Client, "Ann", EncodeDate(aBirthYear, 5, 10), 62, 6);
    Client->SetDOE(EncodeDate(2010, 1, 4));
    Client->SetPayPerYear(26);
    Client->SetPayrollIncome(Currency(90000.0 / 26));  // a paycheck's pay
    Client->SetPlanID(kGenericDCPlan);
  }
  TDCAccount& Act() {
    TDCAccount* act = Client->DCAct();
    EXPECT_NE(act, nullptr);
    return *act;
  }
  // The member's answer to "Contribute the maximum each year?", as the plan
  // page's question menu gives it.
  void Answer(bool aYes) {
    TCustomQuestionAnswerValue* answer = Act().Custom().Answers().GetByQuestionName("ContributeMaximum");
    ASSERT_NE(answer, nullptr);
    answer->SetChecked(aYes);
    Act().ConfigChanged();
    for (const std::string& e : Act().ScriptErrors()) ADD_FAILURE() << e;
  }
  // The year's employee deposits before tax and to Roth.
  std::pair<double, double> Deposits(int aYear) {
    Act().RetireActBalance();
    return {Act().PreRetireValues().ItemizedValues().EEContribForYear(aYear).ToDouble(),
            Act().RothAct().PreRetireValues().ItemizedValues().EEContribForYear(aYear).ToDouble()};
  }

  ScopedFixedClock FNewYear{EncodeDate(2026, 1, 1) + 0.5};
  test::ScopedContribLimitRecord FLimits;
  TRetireActMgr Mgr;
  std::unique_ptr<TRetirePerson> Client = std::make_unique<TRetirePerson>(&Mgr, csClient, nullptr);
};

TEST_F(GenericDCPlanMember, ThePlanAsksTheQuestionAndHasARothSide) {
  ASSERT_NE(Act().DCPlan(), nullptr);
  EXPECT_TRUE(Act().DCPlan()->HasRothAct());  // set by the plan's initialization
  const TPromptConfigQuestionDef* q = Act().Plan()->Custom().Questions().GetByID(1);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->Question(), "Contribute the maximum each year?");
  EXPECT_FALSE(Act().Custom().Answers().GetByQuestionName("ContributeMaximum")->Checked());
  EXPECT_EQ(Act().ContribMethod(), radmPercentOfPay);
}

TEST_F(GenericDCPlanMember, AYesContributesTheYearlyMaximumSplitSixtyFortyAndANoRestoresThePercent) {
  // Without an election of the member's, the plan's default: 6% of pay before tax.
  const auto [percentPreTax, percentRoth] = Deposits(2026);
  EXPECT_NEAR(percentPreTax, 5400, 0.5);
  EXPECT_EQ(percentRoth, 0);
  const struct {
    int BirthYear;
    double Total;
  } cases[] = {{1981, 24500}, {1971, 32500}};
  for (const auto& c : cases) {
    Member(c.BirthYear);
    Answer(true);
    EXPECT_EQ(Act().ContribMethod(), radmMaximum);
    EXPECT_EQ(Act().RothAct().ContribMethod(), radmMaximum);
    EXPECT_DOUBLE_EQ(Act().PreTaxPercentOfMax(), 60);
    const auto [preTax, roth] = Deposits(2026);
    EXPECT_NEAR(preTax + roth, c.Total, 0.5) << c.BirthYear;
    EXPECT_NEAR(preTax, 0.6 * c.Total, 0.5) << c.BirthYear;
    EXPECT_NEAR(roth, 0.4 * c.Total, 0.5) << c.BirthYear;
    Answer(false);
  }
  Member(1981);
  EXPECT_EQ(Act().ContribMethod(), radmPercentOfPay);
  EXPECT_EQ(Act().RothAct().ContribMethod(), radmPercentOfPay);
  const auto [preTax, roth] = Deposits(2026);
  EXPECT_DOUBLE_EQ(preTax, percentPreTax);
  EXPECT_EQ(roth, 0);
}

// The plan's 6% is the member's default election: what the member elects on
// the plan tab takes its place and is never added to it. Paid 90,000 a
// year in 24 checks of 3,750: $500 a check defers 24 x 500 = $12,000.00;
// the safe-harbor match of each check is 100% of the first 3% of pay
// (112.50) and half of the next 2% (37.50), 150.00, so $3,600.00 a year.
// Electing 10% defers 10% of 90,000 = $9,000.00 (not 16%, $14,400.00) with
// the same match; electing nothing again brings back the default 6%, $5,400.
TEST_F(GenericDCPlanMember, AnElectionOnThePlanTabReplacesThePlansSixPercent) {
  Client->SetPayPerYear(24);
  Client->SetPayrollIncome(Currency(3750));
  const auto employer = [this] {
    const TPreRetireBalances& rows = Act().PreRetireValues().ItemizedValues();
    return (rows.ContribsForYear(2026) - rows.EEContribForYear(2026)).ToDouble();
  };
  Act().SetContribMethod(radmDollar);
  Act().SetElectiveDollar(Currency(500));
  auto [preTax, roth] = Deposits(2026);
  EXPECT_DOUBLE_EQ(preTax, 12000);
  EXPECT_EQ(roth, 0);
  EXPECT_DOUBLE_EQ(employer(), 3600);

  Act().SetContribMethod(radmPercentOfPay);
  Act().SetElectiveDollar(Currency());
  Act().SetElectivePercent(10);
  std::tie(preTax, roth) = Deposits(2026);
  EXPECT_DOUBLE_EQ(preTax, 9000);
  EXPECT_DOUBLE_EQ(employer(), 3600);

  Act().SetElectivePercent(0);
  std::tie(preTax, roth) = Deposits(2026);
  EXPECT_DOUBLE_EQ(preTax, 5400);
  for (const std::string& e : Act().ScriptErrors()) ADD_FAILURE() << e;
}

// A script cannot free the person's accounts: the projection runs on them
// with the same figures.
TEST_F(GenericDCPlanMember, TheAccountsSurviveAScriptThatTriesToFreeThem) {
  Answer(true);
  const Currency balance = Act().RetireActBalance();
  const Currency roth = Act().RothAct().RetireBalance();
  for (const char* body : {"Person.DCAct.RothAct.Destroy;", "Person.SocialSecurity.Destroy;", "Person.DCAct.Destroy;",
                           "Person.DCAct.RothAct.Free;"}) {
    TatPascalScripter scripter;
    scripter.SetOptionExplicit(true);
    AddScriptLibraries(scripter, skPlanCalculation);
    scripter.AddObject("Person", Client.get());
    scripter.SetSourceCode(std::string("procedure Calculate;\r\nbegin\r\n  ") + body + "\r\nend;");
    EXPECT_THROW(scripter.ExecuteSubroutine("Calculate"), EScriptRuntimeError) << body;
  }
  Act().Invalidate();
  EXPECT_EQ(Act().RetireActBalance(), balance);
  EXPECT_EQ(Act().RothAct().RetireBalance(), roth);
}

// A member paid 5,000.00 a semi-monthly paycheck who defers 500.00 (10 % of
// pay) a paycheck at no growth from 1 January 2026 and retires on 31
// December 2026: 24 paychecks, each with the deferral alone (the plan's 6 %
// is only the default election, which the member's $500 replaces) and the
// match on the 10 % deferred, 100 % of the first 3 % and 50 % of the next
// 2 %: 200.00. A year: 12,000.00 deferred, 4,800.00 matched.
TEST_F(GenericDCPlanTest, TheHookPublishesTheBalanceAtRetirementAndTheYearsContributions) {
  test::PensionHousehold h(EncodeDate(2026, 1, 1) + 0.5);
  test::ScopedContribLimitRecord limits;
  h.Plans[kGenericDCPlan] = [this] { return FFactory.CreatePension(kGenericDCPlan); };
  TRetirePerson& member = *h.Client;
  test::PensionHousehold::SetUp(member, "Ann", EncodeDate(1965, 1, 10), 61, 12);
  member.SetDOE(EncodeDate(2010, 1, 4));
  member.SetPayPerYear(24);
  member.SetPayrollIncome(Currency(5000));
  member.SetPlanID(kGenericDCPlan);
  ASSERT_EQ(member.RetireDate(), EncodeDate(2026, 12, 31));
  TDCAccount* act = member.DCAct();
  ASSERT_NE(act, nullptr);
  act->SetContribMethod(radmDollar);
  act->SetElectiveDollar(Currency(500));
  act->SetAccumROR(0);
  const Currency balance = act->RetireActBalance();
  for (const std::string& e : act->ScriptErrors()) ADD_FAILURE() << e;

  const TPreRetireBalances& rows = act->PreRetireValues().ItemizedValues();
  Currency ee, er;
  int paychecks = 0;
  for (const TPreRetireBalance* row : rows) {
    if (row->EEContrib() == Currency()) continue;
    EXPECT_EQ(row->Year(), 2026);
    EXPECT_EQ(row->EEContrib(), Currency(500)) << row->Date();
    EXPECT_EQ(row->ERContrib(), Currency(200)) << row->Date();
    ee += row->EEContrib();
    er += row->ERContrib();
    ++paychecks;
  }
  EXPECT_EQ(paychecks, 24);
  EXPECT_EQ(ee, Currency(12000));
  EXPECT_EQ(er, Currency(4800));
  EXPECT_EQ(balance, Currency(16800));

  const struct {
    int ID;
    const char* Title;
  } lines[] = {{1, "Balance at retirement"}, {2, "Contributions in 2026"}};
  for (const auto& l : lines) {
    const TPensionComparison* line = act->Comparisons().ByID(l.ID);
    ASSERT_NE(line, nullptr) << l.Title;
    EXPECT_EQ(line->Title(), l.Title);
    EXPECT_EQ(line->Category(), "Accumulation");
    EXPECT_EQ(line->Value(), "16,800.00") << l.Title;
  }
}

}  // namespace
}  // namespace kivu
