// The federal plans of the built-in library, read from the built container
// through the plan factory and paid by the DB account: their forms of payment
// at OPM's survivor costs, their COLA and their terms.
#include <gtest/gtest.h>

#include "pension/db_account.h"
#include "pension/pension_fixture.h"
#include "model/accounts/retire_act_msgs.h"
#include "plans/plan/pension_plan.h"
#include "bindings/builtin_plans_fixture.h"

namespace kivu {
namespace {

constexpr int kCSRS = 439;
constexpr int kFERS = 440;
constexpr int kCSRSOffset = 441;

class FederalPlanOptionsTest : public test::BuiltInPlansTest {
protected:

  // The client (born 15 July 1965, 32 years at the retirement at 62) on
  // aPlanID with an unreduced annuity of aAnnual a year; a spouse born on
  // aSpouseDOB when given.
  TDBAccount& Account(int aPlanID, double aAnnual, TDateTime aSpouseDOB = 0) {
    if (aSpouseDOB > 0) FHousehold.AddSpouse().SetDOB(aSpouseDOB);
    FHousehold.Plans[aPlanID] = [this, aPlanID] { return FFactory.CreatePension(aPlanID); };
    TRetirePerson& p = *FHousehold.Client;
    p.SetPlanID(0);
    p.SetPlanID(aPlanID);
    TDBAccount& act = *p.DBAct();
    act.SetPrePenaltyValue(Currency(aAnnual));
    act.Calculate();
    return act;
  }

  static TDBActBaseOption& Option(TDBAccount& aAct, const std::string& aName) {
    TDBActBaseOption* o = aAct.Options().ByName(aName);
    if (!o) throw std::runtime_error("no option " + aName);
    return *o;
  }

  test::PensionHousehold FHousehold;
};

TEST_F(FederalPlanOptionsTest, ThePlansAreFederalWithTheirOptionsCOLAAndTerms) {
  for (int id : {kCSRS, kFERS, kCSRSOffset}) {
    SCOPED_TRACE(id);
    std::unique_ptr<TPensionPlan> loaded = FFactory.CreatePension(id);
    auto* plan = dynamic_cast<TDBPlan*>(loaded.get());
    ASSERT_NE(plan, nullptr);
    EXPECT_TRUE(plan->IsFederalPlan());
    EXPECT_EQ(plan->YOSMethod(), pymFederal);
    EXPECT_TRUE(plan->COLA().HasCOLA());
    EXPECT_EQ(plan->COLA().Method(), comInflation);
    EXPECT_EQ(plan->COLA().Month(), 1);
    EXPECT_TRUE(plan->COLA().Prorate());
    EXPECT_EQ(plan->Terms().Term(dbptFAS), "High-3 Average Salary");
    EXPECT_EQ(plan->Terms().TermAbbr(dbptFAS), "High-3");

    const TDBPlanPrimaryOption& self = plan->PrimaryOption();
    EXPECT_EQ(self.Name(), "Self Only");
    EXPECT_EQ(self.SpouseBenefitLoss(), dbsblDescribe);
    ASSERT_EQ(self.SpouseBenefitLossNotes().size(), 2u);
    EXPECT_NE(self.SpouseBenefitLossNotes()[0].find("cannot keep Federal Employees Health Benefits"),
              std::string::npos);
    EXPECT_NE(self.SpouseBenefitLossNotes()[1].find("consent"), std::string::npos);

    const char* const order[] = {"Full Survivor Annuity", "Partial Survivor Annuity", "Insurable Interest"};
    ASSERT_EQ(plan->Options().Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(plan->Options().Items(i)->Name(), order[i]);

    // The DB account lists them after the self-only annuity and grants the COLA.
    TDBAccount& act = Account(id, 24000);
    EXPECT_TRUE(act.HasCOLA());
    ASSERT_EQ(act.Options().Count(), 4);
    EXPECT_EQ(act.Options()[0]->Name(), "Self Only");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(act.Options()[i + 1]->Name(), order[i]);
  }
}

TEST_F(FederalPlanOptionsTest, CSRSFullSurvivorCostsOPMsReduction) {
  struct TCase {
    int Plan;
    double Annual;
    double Reduced;  // a year
    double Survivor;
  } cases[] = {
      {kCSRS, 30000, 27270, 16500},        // 2.5% of 3,600 + 10% of 26,400 = 2,730
      {kCSRSOffset, 30000, 27270, 16500},  // the same election
      {kCSRS, 3000, 2925, 1650},           // below 3,600: 2.5%
      {kCSRS, 3600, 3510, 1980},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Plan) + " " + std::to_string(c.Annual));
    TDBAccount& act = Account(c.Plan, c.Annual);
    EXPECT_EQ(act.PrimaryOption()->MonthlyValue(), Currency(c.Annual / 12));
    TDBActBaseOption& full = Option(act, "Full Survivor Annuity");
    EXPECT_EQ(full.MonthlyValue(), Currency(c.Reduced / 12));
    EXPECT_EQ(full.SpouseValue(), Currency(c.Survivor / 12));
    EXPECT_EQ(act.Errors().Count(), 0);
  }
  TDBAccount& act = Account(kCSRS, 30000);
  EXPECT_EQ(Option(act, "Full Survivor Annuity").MonthlyValue(), Currency(2272.50));
  EXPECT_EQ(Option(act, "Full Survivor Annuity").SpouseValue(), Currency(1375));
  EXPECT_DOUBLE_EQ(Option(act, "Full Survivor Annuity").PercentOfPrimary(), 90.9);
}

TEST_F(FederalPlanOptionsTest, CSRSPartialSurvivorCostsTheReductionOnTheChosenBase) {
  // The default base is half the annuity: 15,000 gives the survivor 8,250
  // and costs 90 + 10% of 11,400 = 1,230.
  TDBAccount& act = Account(kCSRS, 30000);
  TDBActBaseOption& partial = Option(act, "Partial Survivor Annuity");
  EXPECT_EQ(partial.MonthlyValue(), Currency(28770.0 / 12));
  EXPECT_EQ(partial.SpouseValue(), Currency(8250.0 / 12));

  // A base of 3,600 chosen by the user (the survivor's 6.6% of the annuity)
  // costs 2.5% of it.
  std::string message;
  partial.SetSpousePercent(6.6, message);
  EXPECT_EQ(message, "");
  act.Calculate();
  EXPECT_EQ(partial.AnnualValue(), Currency(29910));
  EXPECT_EQ(partial.SpouseValue(), Currency(165));  // 55% of the base
}

TEST_F(FederalPlanOptionsTest, FERSSurvivorAnnuitiesCostOPMsFixedReductions) {
  TDBAccount& act = Account(kFERS, 24000);
  EXPECT_EQ(Option(act, "Full Survivor Annuity").AnnualValue(), Currency(21600));
  EXPECT_EQ(Option(act, "Full Survivor Annuity").SpouseValue(), Currency(1000));
  EXPECT_EQ(Option(act, "Partial Survivor Annuity").AnnualValue(), Currency(22800));
  EXPECT_EQ(Option(act, "Partial Survivor Annuity").SpouseValue(), Currency(500));
}

TEST_F(FederalPlanOptionsTest, InsurableInterestFollowsTheBeneficiarysAgeOffset) {
  struct TCase {
    int Plan;
    TDateTime BeneficiaryDOB;
    double Reduced;  // a year
    double Survivor;
  } cases[] = {
      {kFERS, EncodeDate(1977, 6, 15), 19200, 9600},   // 12 years younger: 20%
      {kFERS, EncodeDate(1996, 6, 15), 14400, 7200},   // 31 years younger: 40%
      {kFERS, EncodeDate(1963, 6, 15), 21600, 10800},  // 2 years older: 10%
      {kFERS, EncodeDate(1965, 7, 15), 21600, 10800},  // the same age
      {kFERS, EncodeDate(1960, 1, 1), 21600, 10800},   // far older
      {kFERS, EncodeDate(1995, 6, 15), 14400, 7200},   // 30 years younger
      {kFERS, EncodeDate(1994, 6, 15), 15600, 7800},   // 29 years younger: 35%
      {kFERS, EncodeDate(1970, 6, 15), 20400, 10200},  // 5 years younger: 15%
      {kCSRS, EncodeDate(1977, 6, 15), 19200, 10560},  // CSRS: 55% of the reduced annuity
      {kCSRS, EncodeDate(1996, 6, 15), 14400, 7920},
      {kCSRS, EncodeDate(1963, 6, 15), 21600, 11880},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Plan) + " " + std::to_string(c.Reduced));
    TDBAccount& act = Account(c.Plan, 24000, c.BeneficiaryDOB);
    TDBActBaseOption& insurable = Option(act, "Insurable Interest");
    EXPECT_TRUE(insurable.Visible());
    EXPECT_EQ(insurable.AnnualValue(), Currency(c.Reduced));
    EXPECT_EQ(insurable.SpouseValue(), Currency(c.Survivor / 12));
    // No pair of ages falls outside the table.
    EXPECT_EQ(dynamic_cast<TDBActOption&>(insurable).OptionTableMsg(), dbotwmtNone);
  }
}

}  // namespace
}  // namespace kivu
