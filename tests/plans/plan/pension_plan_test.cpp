#include "plans/plan/pension_plan.h"

#include <gtest/gtest.h>

#include "model/contrib/account_contrib_info.h"
#include "model/contrib/retire_fund_types.h"

namespace kivu {
namespace {

TEST(PensionPlanTest, CustomPlanIDsLieBetweenTenAndAHundredMillion) {
  const struct {
    int ID;
    bool Custom;
  } cases[] = {{9999999, false}, {10000000, true}, {99999999, true}, {100000000, false}, {100000001, false}};
  for (const auto& c : cases) EXPECT_EQ(TPensionPlan::IsCustomPlan(c.ID), c.Custom) << c.ID;
}

TEST(PensionPlanTest, ConstructionDefaults) {
  TDBPlan db;
  TDCPlan dc;
  EXPECT_EQ(db.PlanName(), "(None)");
  EXPECT_EQ(db.PlanShortName(), "(None)");
  EXPECT_EQ(db.Custom().StorageSection(), "CustomPensionForm");
  EXPECT_EQ(db.PlanType(), pptDB);
  EXPECT_EQ(dc.PlanType(), pptDC);
  EXPECT_EQ(TPensionPlan().PlanType(), pptNone);
  EXPECT_GT(dc.CreateID(), db.CreateID());
  EXPECT_TRUE(dc.PreTaxAllowsLoans());
  EXPECT_TRUE(dc.RothAllowsLoans());
  EXPECT_EQ(db.ScriptTimerLog().Category(), "Pension Script Timer");
  EXPECT_EQ(db.ScriptTimerLog().CategoryColor(), 7731709u);
  EXPECT_FALSE(db.HasCustomCalcs());
}

TEST(PensionPlanTest, FederalPlansAreDefinedBenefitPlansWithTheFederalIDs) {
  TDBPlan db;
  TDCPlan dc;
  db.SetPlanID(440);
  dc.SetPlanID(440);
  EXPECT_TRUE(db.IsFederalPlan());
  EXPECT_FALSE(dc.IsFederalPlan());
  db.SetPlanID(442);
  EXPECT_FALSE(db.IsFederalPlan());
}

TEST(PensionPlanTest, CloneSharesNothingAndTakesTheShortNameAsRead) {
  TDBPlan plan;
  plan.SetPlanID(77);
  plan.SetPlanName("State Plan");
  plan.COLA().SetRate(2);
  plan.Options().AddNew()->SetName("Joint 50%");
  plan.Variables().SetVariable("Rate", ScriptValue(2));
  plan.Custom().PromptDefs().Add()->SetName("P");
  plan.Terms().Add(dbptFAS, "Average Pay", "AP");
  std::unique_ptr<TPensionPlan> clone = plan.CreateClone();
  auto* db = dynamic_cast<TDBPlan*>(clone.get());
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(db->PlanID(), 77);
  EXPECT_EQ(db->PlanShortName(), "State Plan");
  db->SetPlanName("Changed");
  EXPECT_EQ(db->PlanShortName(), "State Plan");  // stored, no longer derived
  EXPECT_NE(db->CreateID(), plan.CreateID());
  db->COLA().SetRate(3.5);
  EXPECT_DOUBLE_EQ(plan.COLA().Rate(), 2);
  EXPECT_DOUBLE_EQ(db->COLA().EffectiveRate(), 1.035);
  ASSERT_EQ(db->Options().Count(), 1);
  EXPECT_NE(db->Options().Items(0), plan.Options().Items(0));
  EXPECT_EQ(db->Options().Items(0)->Plan(), db);
  EXPECT_EQ(db->Variables().GetVariable("rate").AsInteger(), 2);
  EXPECT_EQ(db->Custom().PromptDefs().Count(), 1);
  EXPECT_EQ(db->Terms().Term(dbptFAS), "Average Pay");
  EXPECT_EQ(db->CustomPensionCalcs().Count(), 0);
}

TEST(PensionPlanTest, AssignFromAnotherClassCopiesOnlyTheBaseFields) {
  TDCPlan dc;
  dc.SetPlanID(12);
  dc.SetStateID(5);
  dc.SetQualifyingYears(3);
  TDBPlan db;
  db.COLA().SetRate(1.5);
  db.Assign(dc);
  EXPECT_EQ(db.PlanID(), 12);
  EXPECT_EQ(db.StateID(), 5);
  EXPECT_DOUBLE_EQ(db.COLA().Rate(), 1.5);

  TDCPlan other;
  other.Assign(db);
  EXPECT_EQ(other.PlanID(), 12);
  EXPECT_DOUBLE_EQ(other.QualifyingYears(), 0);
}

TEST(PensionPlanTest, DateOfEmploymentRequirements) {
  TDCPlan dc;
  EXPECT_EQ(dc.DOEStarting(), -1);
  EXPECT_EQ(dc.DOEEnding(), -1);
  EXPECT_FALSE(dc.RequiresDOE());
  EXPECT_FALSE(dc.RequiresDOEDOB());
  dc.SetDOEStarting(36526);
  EXPECT_TRUE(dc.RequiresDOE());
  dc.SetDOEStarting(-1);
  dc.ERContrib().SetTierMethod(etmYOS);
  dc.ERContrib().Tiers().Add(5, 0.03, 0);
  dc.ERContrib().Tiers().Add(10, 0.05, 0);
  EXPECT_DOUBLE_EQ(dc.MaxYOSRequired(), 5);
  EXPECT_TRUE(dc.RequiresDOE());
  dc.SetQualifyingYears(7);
  EXPECT_DOUBLE_EQ(dc.MaxYOSRequired(), 7);
  dc.SetScriptedYOSRequired(9);  // only with an active override calculation
  EXPECT_DOUBLE_EQ(dc.MaxYOSRequired(), 7);

  TDBPlan db;
  EXPECT_FALSE(db.RequiresDOE());
  db.Crediting().Add()->SetCreditingMethod(dbcmYOSAccum);
  EXPECT_FALSE(db.RequiresDOE());
  db.Crediting().Items(0)->SetCreditingMethod(dbcmDOEAccum);
  EXPECT_TRUE(db.RequiresDOE());
  db.Crediting().Items(0)->SetCreditingMethod(dbcmAge);
  db.Crediting().SetCreditingDateMethod(dbdcmRangesOnStartDate);
  EXPECT_TRUE(db.RequiresDOE());
}

TEST(PensionPlanTest, RothAccountNeedsAFundClassThatTakesRoth) {
  TDCPlan dc;
  dc.SetHasRothAct(true);
  EXPECT_FALSE(dc.HasRothAct());
  dc.SetFundClass(RetireFunds().GetByID(1));
  ASSERT_NE(dc.FundClass(), nullptr);
  EXPECT_EQ(dc.ContribLimits().FundClass(), dc.FundClass());
  EXPECT_EQ(dc.ContribPlanType(), static_cast<std::uint8_t>(dc.FundClass()->FundType()));
  EXPECT_EQ(dc.HasRothAct(), dc.FundClass()->SupportsRoth());
  for (int i = 0; i < RetireFunds().Count(); ++i)
    if (TBaseRetireFundTypeClass fund = RetireFunds().Items(i); !fund->SupportsRoth()) {
      dc.SetFundClass(fund);
      EXPECT_FALSE(dc.HasRothAct()) << fund->FundName();
    }
}

TEST(PensionPlanTest, InitializingWithoutCalculationsRunsNothing) {
  TDCPlan dc;
  EXPECT_FALSE(dc.InitializePlan());
  EXPECT_FALSE(dc.ERContrib().CustomOverride());

  TDBPlan db;
  db.PrimaryOption().SetScripted(true);
  db.PrimaryOption().SetTMSScript("begin Account.MonthsEarly := 3; end");
  EXPECT_TRUE(db.InitializePlan());
  EXPECT_TRUE(db.Scripted().MonthsEarly());
  EXPECT_FALSE(db.Scripted().HasRetireActBalance());

  TDBPlan viaPrompts;
  viaPrompts.Custom().SetGUIScript("if X then Act.MonthsEarly := 1; Act.HasRetireActBalance");
  EXPECT_TRUE(viaPrompts.InitializePlan());
  EXPECT_TRUE(viaPrompts.Scripted().HasRetireActBalance());

  TDBPlan none;
  none.PrimaryOption().SetTMSScript(".MonthsEarly := 1");  // not scripted: not searched
  EXPECT_FALSE(none.InitializePlan());
}

TEST(PensionPlanTest, OptionListAndNumbering) {
  TDBPlan db;
  db.PrimaryOption().SetName("Maximum");
  TDBPlanOption* b = db.Options().AddNew();
  b->SetName("Joint 100%");
  b->SetOptionID(7);
  TDBPlanOption* a = db.Options().AddNew();
  a->SetName("Joint 50%");
  a->SetOptionID(3);
  TNamedIDList list{{"stale", 1}};
  db.GetOptionList(list);
  EXPECT_EQ(list, (TNamedIDList{{"Maximum", 0}, {"Joint 100%", 7}, {"Joint 50%", 3}}));
  db.RenumberOptions();
  EXPECT_EQ(db.PrimaryOption().ListPosition(), 0);
  EXPECT_EQ(a->ListPosition(), 2);
  EXPECT_FALSE(db.AllowsEditingOptions());
  a->SetEditSpousePercent(true);
  EXPECT_TRUE(db.AllowsEditingOptions());
  EXPECT_TRUE(db.RequireDisplaySpousePercent());
  EXPECT_FALSE(db.HasCustomCalcs());
  b->SetScripted(true);
  EXPECT_TRUE(db.HasCustomCalcs());
  db.Clear();
  EXPECT_EQ(db.Options().Count(), 0);
}

TEST(DBPlanOptionsTest, AssignMatchesTheCountsAndCopiesOptionByOption) {
  TDBPlan source, target;
  for (int i = 0; i < 2; ++i) {
    TDBPlanOption* option = source.Options().AddNew();
    option->SetOptionID(i + 1);
    option->SetName("Option " + std::to_string(i + 1));
    option->SetOrder(i);
    option->Table().ClientAges() = {55, 60};
  }
  source.Options().SetPopupTextMethod(dbpotCustom);
  source.Options().SetCustomPopupText("Bounce-back");
  for (int i = 0; i < 4; ++i) target.Options().AddNew();
  target.Options().Assign(source.Options());
  ASSERT_EQ(target.Options().Count(), 2);
  EXPECT_EQ(target.Options().Items(1)->Name(), "Option 2");
  EXPECT_EQ(target.Options().Items(1)->Table().ClientAges(), (std::vector<int>{55, 60}));
  EXPECT_EQ(target.Options().Items(1)->Plan(), &target);
  EXPECT_EQ(target.Options().ByName("OPTION 1")->OptionID(), 1);
  EXPECT_EQ(target.Options().ByID(9), nullptr);
  EXPECT_EQ(target.Options().PopupText(), "Bounce-back");
  EXPECT_EQ(TDBPlan().Options().PopupText(), "Pop-Up");
}

TEST(PensionPlansTest, ListsAppendAndDefaultsReplace) {
  TPensionPlans plans;
  plans.AddNew<TDBPlan>()->SetStateID(5);
  plans.AddNew<TDCPlan>()->SetStateID(6);
  plans.Items(1)->SetPlanID(12);
  EXPECT_EQ(plans.ByID(12), plans.Items(1));
  EXPECT_EQ(plans.ByID(99), nullptr);
  std::vector<TPensionPlan*> found;
  plans.GetPensionPlans(0, found);
  plans.GetPensionPlans(0, found);
  EXPECT_EQ(found.size(), 4u);
  found.clear();
  plans.GetPensionPlans(6, found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], plans.Items(1));

  TDefaultPensionPlansByState defaults;
  EXPECT_EQ(defaults.CommaText(), "");
  defaults.Add(5, 12);
  EXPECT_EQ(defaults.CommaText(), "\r\n5:12");
  defaults.Add(7, 1);
  defaults.Add(5, 13);
  EXPECT_EQ(defaults.Count(), 2);
  EXPECT_EQ(defaults.CommaText(), "\r\n5:13\r\n7:1");
  EXPECT_EQ(defaults.GetByStateID(8), nullptr);
}

TEST(PensionPlanTest, EmployeeRuleAsksTheCalculationsAndErrorsReachTheReceiver) {
  TDCPlan dc;
  ASSERT_TRUE(dc.EEContrib().OnGetCustomCalcTypeActive());
  EXPECT_FALSE(dc.EEContrib().OnGetCustomCalcTypeActive()(nullptr, cpcOverrideContrib));
  std::string received;
  dc.SetOnScriptError([&](TKIVUObject*, const std::string& aText, bool& aShow) {
    received = aText;
    aShow = false;
  });
  bool show = true;
  dc.CustomPensionCalcs().OnScriptError()(nullptr, "boom", show);
  EXPECT_EQ(received, "boom");
  EXPECT_FALSE(show);
}

TEST(AccountContribInfoTest, TheRealRecordNamesTheFundClass) {
  SetContribInfoFactory(AccountContribInfoFactory());
  int changes = 0;
  struct TCounter {
    int* Count;
    void Changed(TKIVUObject*) { ++*Count; }
  } counter{&changes};
  std::unique_ptr<IAccountContribInfo> info =
      NewAccountContribInfo(TNotifyEvent::Of<&TCounter::Changed>(&counter));
  SetContribInfoFactory({});
  info->SetFundClassID(1);
  EXPECT_EQ(info->FundClassName(), "401(k)");
  EXPECT_TRUE(info->HasFundClass());
  EXPECT_EQ(changes, 1);
  info->SetFundClassID(1);
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace kivu
