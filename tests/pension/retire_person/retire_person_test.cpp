// The retirement person: the plan-ID factory, the accounts as scripts see
// them, and the years-of-service rules.
#include "pension/retire_person/retire_person.h"

#include <gtest/gtest.h>

#include "pension/db_account.h"
#include "pension/dc_account.h"
#include "pension/federal_account.h"
#include "pension/social_security_act.h"
#include "pension/pension_fixture.h"
#include "shared/date_routines.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

using test::PensionHousehold;

class RetirePersonTest : public ::testing::Test {
protected:
  PensionHousehold H;
  TRetirePerson& P = *H.Client;
};

TEST_F(RetirePersonTest, PlanIDFactoryTable) {
  H.AddDBPlan(439);
  H.AddDBPlan(440);
  H.AddDBPlan(441);
  H.AddDBPlan(900);
  H.AddDCPlan(901);
  struct Case {
    int PlanID;
    const char* ClassName;
    bool HasDBAct;
  } cases[] = {
      {439, "TFederalAccount", true}, {440, "TFederalAccount", true}, {441, "TFederalAccount", true},
      {900, "TDBAccount", true},      {901, "TDCAccount", false},     {5, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.PlanID);
    P.SetPlanID(c.PlanID);
    EXPECT_EQ(P.PlanID(), c.PlanID);
    TPensionAccount* act = P.Pension();
    EXPECT_EQ(act ? act->ClassName() : std::string(), c.ClassName);
    EXPECT_EQ(P.DBAct() != nullptr, c.HasDBAct);
    if (c.HasDBAct) EXPECT_EQ(static_cast<TPensionAccount*>(P.DBAct()), act);
    EXPECT_EQ(P.DCAct() != nullptr, std::string(c.ClassName) == "TDCAccount");
    if (act) EXPECT_EQ(act->ActID(), c.PlanID);
  }
  // A plan of no type: no accounts, no adjustments, no script.
  EXPECT_EQ(P.PensionActType(), pptNone);
  EXPECT_EQ(P.RetireYOSAdjust(), 0);
  EXPECT_EQ(P.CurrYOSAdjust(), 0);
  EXPECT_FALSE(P.RunningScript());
}

TEST_F(RetirePersonTest, SamePlanIDKeepsTheEnteredValues) {
  H.AddDBPlan(900);
  P.SetPlanID(900);
  TDBAccount* db = P.DBAct();
  db->SetAddCreditingYOS(2.5);
  P.SetPlanID(900);
  EXPECT_EQ(P.DBAct(), db);
  EXPECT_DOUBLE_EQ(P.DBAct()->AddCreditingYOS(), 2.5);
  H.AddDBPlan(902);
  P.SetPlanID(902);
  EXPECT_DOUBLE_EQ(P.DBAct()->AddCreditingYOS(), 0);
}

// An account whose plan script can be marked running.
template <class TAct>
class TScriptedAct : public TAct {
public:
  using TAct::TAct;
  bool Running = false;
  bool RunningScript() const override { return Running; }
};

TEST_F(RetirePersonTest, ScriptOfAnAddedPlanSeesItsOwnAccount) {
  H.AddDBPlan(900);
  H.AddDCPlan(901);
  H.AddDBPlan(902);
  P.SetOnGetPensionAct([this](TRetirePerson& aPerson, int aPlanID, TPensionPlanType aType,
                              std::unique_ptr<TPensionAccount>& aAct) {
    if (aPlanID == 901) aAct = std::make_unique<TScriptedAct<TDCAccount>>(&H.Mgr, &aPerson);
    if (aPlanID == 902) aAct = std::make_unique<TScriptedAct<TDBAccount>>(&H.Mgr, &aPerson);
    if (aAct) aAct->SetPlan(H.Plans[aPlanID]());
    (void)aType;
  });
  P.SetPlanID(900);
  auto* dc = static_cast<TScriptedAct<TDCAccount>*>(P.AddPensionAccount(901));
  auto* db = static_cast<TScriptedAct<TDBAccount>*>(P.AddPensionAccount(902));
  ASSERT_NE(dc, nullptr);
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(P.AddPensionAccount(5), nullptr);
  EXPECT_EQ(P.Pension(), P.DefaultPensionAct());
  dc->Running = true;
  EXPECT_EQ(P.Pension(), dc);
  EXPECT_EQ(P.DBAct(), P.DefaultPensionAct());  // the running account is not a DB account
  EXPECT_EQ(P.DCAct(), dc);
  dc->Running = false;
  db->Running = true;
  EXPECT_EQ(P.DBAct(), db);
  EXPECT_EQ(P.Pension(), db);
}

TEST_F(RetirePersonTest, AssignCopiesThePlanItsValuesAndFreshAddedAccounts) {
  H.AddDBPlan(900);
  H.AddDCPlan(901);
  P.SetPlanID(900);
  P.DBAct()->SetAddCreditingYOS(1.5);
  P.AddPensionAccount(901)->SetElectivePercent(6);
  P.SocialSecurity().SetStartMethod(sssmScenario);
  TRetirePerson copy(&H.Mgr, csClient, nullptr);
  copy.SetOnGetPensionPlanType(P.OnGetPensionPlanType());
  copy.Assign(P);
  EXPECT_EQ(copy.PlanID(), 900);
  ASSERT_NE(copy.DBAct(), nullptr);
  EXPECT_NE(copy.DBAct(), P.DBAct());
  EXPECT_DOUBLE_EQ(copy.DBAct()->AddCreditingYOS(), 1.5);
  ASSERT_EQ(copy.PensionAccounts().Count(), 1);
  EXPECT_EQ(copy.PensionAccounts().Items(0)->PlanID(), 901);
  EXPECT_DOUBLE_EQ(copy.PensionAccounts().Items(0)->ElectivePercent(), 0);
  EXPECT_EQ(copy.SocialSecurity().StartMethod(), sssmScenario);
  EXPECT_DOUBLE_EQ(copy.RetireYOS(), P.RetireYOS());
}

TEST_F(RetirePersonTest, SpouseFollowsTheClientsSocialSecurityStart) {
  TRetirePerson& spouse = H.AddSpouse();
  spouse.SocialSecurity().SetStartMethod(sssmScenario);
  EXPECT_FALSE(P.UsingSSModel());
  EXPECT_FALSE(spouse.UsingSSModel());
  P.SocialSecurity().SetStartMethod(sssmScenario);
  spouse.SocialSecurity().SetStartMethod(sssmManualAge);
  EXPECT_TRUE(P.UsingSSModel());
  EXPECT_TRUE(spouse.UsingSSModel());
}

TEST_F(RetirePersonTest, YearsOfServiceRules) {
  const TDateTime retire = P.RetireDate();
  ASSERT_EQ(retire, EncodeDate(2027, 7, 31));
  const double full = CalculateYears(EncodeDate(1995, 7, 1), retire);
  EXPECT_DOUBLE_EQ(P.YOSBetween(EncodeDate(2000, 1, 1), -1), CalculateYears(EncodeDate(2000, 1, 1), retire));
  EXPECT_DOUBLE_EQ(P.YOSBetween(EncodeDate(2010, 1, 1), EncodeDate(2009, 1, 1)), 0);
  EXPECT_DOUBLE_EQ(P.RetireYOS(), full);
  // Service dated: 12.5 years credited through 30 June 2010.
  P.SetYOSMethod(rymDateYOS);
  P.SetYOSDate(EncodeDate(2010, 6, 30));
  P.SetYOSThroughDate(12.5);
  EXPECT_DOUBLE_EQ(P.YOSThrough(EncodeDate(2010, 6, 30)), 12.5);
  EXPECT_DOUBLE_EQ(P.YOSThrough(EncodeDate(2001, 1, 1)), 12.5);
  EXPECT_DOUBLE_EQ(P.YOSThrough(EncodeDate(2011, 6, 30)), 12.5 + CalculateYears(EncodeDate(2010, 7, 1),
                                                                                  EncodeDate(2011, 6, 30)));
  P.SetYOSMethod(rymDOE);
  P.SetDOE(EncodeDate(1939, 12, 31));
  EXPECT_EQ(P.DateAtYOS(10), 0);
}

TEST_F(RetirePersonTest, QualifyingAgePastTheMaximumIs99) {
  // 30 years of service come at 1 July 2025 minus a day: age 59.96.
  const double age = P.AgeAtYOS(30, 0);
  EXPECT_NEAR(age, 60, 0.05);
  EXPECT_DOUBLE_EQ(P.AgeAtYOS(30, 55), 55);
  EXPECT_DOUBLE_EQ(P.AgeAtQualifyingYOS(30, 55, 100), 99);
  EXPECT_DOUBLE_EQ(P.AgeAtCreditingYOS(30, 55, 100), 99);
  EXPECT_NEAR(P.AgeAtQualifyingYOS(30, 65, 100), age, 1e-9);
}

TEST(NewRetirePersonTest, MakesARetirementPersonWithItsSocialSecurityAccount) {
  TRetireActMgr mgr;
  std::unique_ptr<TRetirePersonBase> person = NewRetirePerson(&mgr, csSpouse, nullptr);
  auto* retire = dynamic_cast<TRetirePerson*>(person.get());
  ASSERT_NE(retire, nullptr);
  EXPECT_EQ(retire->ClientSpouse(), csSpouse);
  EXPECT_EQ(retire->PlanID(), -1);
  EXPECT_EQ(retire->DefaultPensionAct(), nullptr);
  EXPECT_EQ(retire->SocialSecurity().RetireAccountType(), ratSS);
}

TEST(RaiseDescripTest, Patterns) {
  ScopedFixedClock clock(EncodeDate(2025, 6, 15));
  struct Case {
    TPreRetireRaiseMethod Method;
    double Percent;
    TDateTime Start;
    bool Had;
    std::string Text;
  } cases[] = {
      {prrmEveryYear, 0, 0, false, "No raises until retirement."},
      {prrmEveryYear, 3.125, 0, false, "3.13%"},
      {prrmEveryOtherYear, 3, 0, false, "3%, every other year skipping this year's raise"},
      {prrmEveryOtherYear, 3, 0, true, "3%, every other year skipping next year's raise"},
      {prrmEveryThirdYear, 2.5, 0, true, "2.5%, every third year with the next raise in 2028"},
      {prrmEveryThirdYear, 2.5, 0, false, "2.5%, every third year with the next raise in 2027"},
      {prrmWaitUntilDate, 4, EncodeDate(2026, 1, 1), false,
       "4% per year, but not before " + DateToStr(EncodeDate(2026, 1, 1))},
      {prrmWaitUntilDate, 4, EncodeDate(2025, 1, 1), false, "4%"},
  };
  for (const Case& c : cases) EXPECT_EQ(GetRaiseDescrip(c.Method, c.Percent, c.Start, c.Had), c.Text);
}

}  // namespace
}  // namespace kivu
