// The projection context over real retirement persons: the household's plan
// queries, the risk profile chosen by ID, and the copy of a whole context.
#include <gtest/gtest.h>

#include <map>

#include "engine/retire_calcs.h"
#include "pension/pension_plan_source.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/risk_profile.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan/pension_plan.h"
#include "shared/rtl/clock.h"

namespace kivu::test {
namespace {

class TOneProfile : public IRiskProfileSource {
public:
  TRiskPortfolio Portfolio{"Balanced", "Stocks and bonds", 6};
  std::string Name() const override { return "Two Step"; }
  const TRiskPortfolio* GetByYearsOut(int) const override { return &Portfolio; }
  std::string PreRetireRORDescrip(double) const override { return "6%"; }
  std::string RetireRORDescrip(double) const override { return "6%"; }
};

class RetireCalcsContext : public ::testing::Test {
protected:
  RetireCalcsContext() {
    SetPensionPlanLookup([this](int aPlanID, TPensionPlanType) -> std::unique_ptr<TPensionPlan> {
      const TPensionPlanType type = TypeOf(aPlanID);
      std::unique_ptr<TPensionPlan> plan;
      if (type == pptDB) plan = std::make_unique<TDBPlan>();
      else if (type == pptDC) plan = std::make_unique<TDCPlan>();
      if (plan) plan->SetPlanID(aPlanID);
      return plan;
    });
    SetCustomPlanTypeLookup([this](int aPlanID) { return TypeOf(aPlanID); });
    for (int cs : {0, 1}) {
      auto& person = Person(cs);
      person.SetOnGetPensionPlanType([this](TRetirePerson&, int aPlanID, bool& aAssigned, TPensionPlanType& aType) {
        aAssigned = true;
        aType = TypeOf(aPlanID);
      });
      person.SetFirstName(cs ? "Bob" : "Ann");
      person.SetDOB(EncodeDate(1964 + cs, 5, 10));
      person.SetRetireAgeInt(65);
      person.SetRetireMonth(5);
    }
  }
  ~RetireCalcsContext() override {
    SetPensionPlanLookup({});
    SetCustomPlanTypeLookup({});
  }
  TPensionPlanType TypeOf(int aPlanID) const {
    auto it = Types.find(aPlanID);
    return it == Types.end() ? pptNone : it->second;
  }
  TRetirePerson& Person(int aCS) { return dynamic_cast<TRetirePerson&>(Calcs.Persons(aCS)); }

  ScopedFixedClock Clock{EncodeDate(2026, 3, 15) + 0.5};
  // 212 stands for no plan, yet the list gives it a type like any other.
  std::map<int, TPensionPlanType> Types{{900, pptDB}, {901, pptDC}, {212, pptDC}};
  TRetireCalcs Calcs{false, &NewRetirePerson};
};

TEST_F(RetireCalcsContext, PlanQueriesAskOnlyThePersonsOfTheHousehold) {
  struct Case {
    const char* Name;
    bool HasSpouse;
    int ClientPlan, SpousePlan;
    bool SpouseHasPlan, HasDB, HasDC;
  } cases[] = {
      {"single with a DB plan", false, 900, 0, false, true, false},
      {"single; the spouse's plan does not count", false, 0, 901, false, false, false},
      {"couple, the spouse in a DC plan", true, 900, 901, true, true, true},
      {"couple, the spouse in the no-plan plan", true, 0, 212, false, false, true},
      {"couple, the spouse's plan unknown", true, 901, 5, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Calcs.SetHasSpouse(c.HasSpouse);
    Person(0).SetPlanID(c.ClientPlan);
    Person(1).SetPlanID(c.SpousePlan);
    EXPECT_EQ(Calcs.SpouseHasPlan(), c.SpouseHasPlan);
    EXPECT_EQ(Calcs.HasPensionActType(pptDB), c.HasDB);
    EXPECT_EQ(Calcs.HasPensionActType(pptDC), c.HasDC);
  }
}

TEST_F(RetireCalcsContext, TheRiskProfileIsLookedUpInTheQuestionnaire) {
  TOneProfile profile;
  TRiskQuestionnaire questionnaire{7, "Adviser's questionnaire", [&](int aID) -> const IRiskProfileSource* {
                                     return aID == 3 ? &profile : nullptr;
                                   }};
  // Without a questionnaire the ID is kept and no profile is found.
  Calcs.SetRiskProfileID(3);
  EXPECT_EQ(Calcs.RiskProfileID(), 3);
  EXPECT_EQ(Calcs.RiskProfile(), nullptr);
  Calcs.SetQuestionnaire(&questionnaire);
  Calcs.SetRiskProfileID(4);
  EXPECT_EQ(Calcs.RiskProfile(), nullptr);  // not offered
  Calcs.Calculate();
  Calcs.SetRiskProfileID(3);
  EXPECT_EQ(Calcs.RiskProfile(), &profile);
  EXPECT_TRUE(Calcs.Dirty());
  EXPECT_EQ(Calcs.GetRiskProfileName(), "Two Step");
}

TEST_F(RetireCalcsContext, AssignCopiesPersonsAccountsAndTheProfileChoice) {
  TOneProfile profile;
  TRiskQuestionnaire questionnaire{7, "Q", [&](int) -> const IRiskProfileSource* { return &profile; }};
  Calcs.SetHasSpouse(true);
  Person(1).SetPlanID(901);
  Calcs.SetQuestionnaire(&questionnaire);
  Calcs.SetRiskProfileID(3);
  Calcs.SavingsActs().AddAccount(11)->SetBalance(Currency(25000));
  Calcs.SavingsActs().AddAccount(12)->SetBalance(Currency(4000));

  TRetireCalcs copy(false, &NewRetirePerson);
  // As the window's context does, the copy's persons find their plans' types.
  for (int cs : {0, 1})
    dynamic_cast<TRetirePerson&>(copy.Persons(cs)).SetOnGetPensionPlanType(Person(cs).OnGetPensionPlanType());
  copy.SavingsActs().AddAccount(40);
  copy.SavingsActs().AddAccount(41);
  copy.SavingsActs().AddAccount(42);
  copy.Assign(Calcs);
  EXPECT_TRUE(copy.HasSpouse());
  EXPECT_EQ(copy.Spouse().FirstName(), "Bob");
  EXPECT_EQ(copy.Spouse().PlanID(), 901);
  EXPECT_EQ(copy.RiskProfileID(), 3);
  EXPECT_EQ(copy.RiskProfile(), &profile);
  EXPECT_EQ(copy.Questionnaire(), &questionnaire);
  ASSERT_EQ(copy.SavingsActs().Count(), 2);
  EXPECT_EQ(copy.SavingsActs().Items(0)->Balance(), Calcs.SavingsActs().Items(0)->Balance());
  EXPECT_EQ(copy.SavingsActs().Items(1)->Balance(), Calcs.SavingsActs().Items(1)->Balance());
  EXPECT_TRUE(copy.Dirty());
}

}  // namespace
}  // namespace kivu::test
