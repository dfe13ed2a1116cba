// The library's defined-benefit designs (crediting, retirement rules,
// penalties and COLA), read from the built container through the plan
// factory and run by the DB account. Every expected figure is worked out by
// hand from the design in the plan's header comment.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "pension/db_account.h"
#include "pension/db_early_retire_act.h"
#include "pension/pension_fixture.h"
#include "plans/plan/pension_plan.h"
#include "bindings/builtin_plans_fixture.h"

namespace kivu {
namespace {

class DBDesignPlansTest : public test::BuiltInPlansTest {
protected:
  // A member of aPlanID born aDOB, leaving at aRetireAge in aRetireMonth
  // with exactly aYears of service at every date, and a final average
  // salary of 60,000.00.
  TDBAccount& Member(test::PensionHousehold& h, int aPlanID, TDateTime aDOB, int aRetireAge, int aRetireMonth,
                     double aYears) {
    TRetirePerson& p = *h.Client;
    p.SetDOB(aDOB);
    p.SetRetireAgeInt(aRetireAge);
    p.SetRetireMonth(aRetireMonth);
    p.SetYOSMethod(rymDateYOS);
    p.SetYOSDate(EncodeDate(2100, 1, 1));
    p.SetYOSThroughDate(aYears);
    h.Plans[aPlanID] = [this, aPlanID] { return FFactory.CreatePension(aPlanID); };
    p.SetPlanID(aPlanID);
    auto& act = dynamic_cast<TDBAccount&>(*p.DBAct());
    act.SetFAS(Currency(60000));
    act.Calculate();
    return act;
  }
  std::unique_ptr<TDBPlan> Plan(int aPlanID) {
    std::unique_ptr<TPensionPlan> plan = FFactory.CreatePension(aPlanID);
    auto* db = dynamic_cast<TDBPlan*>(plan.get());
    if (!db) return nullptr;
    plan.release();
    return std::unique_ptr<TDBPlan>(db);
  }
  // The penalty percent for a member born 1 January 1990 with aYears of
  // service who leaves and starts the benefit on aDate (the first of a
  // month, so that the ages are whole months).
  double Penalty(int aPlanID, double aYears, TDateTime aDate, int* aMonthsEarly = nullptr) {
    test::PensionHousehold h;
    h.Client->SetDOE(EncodeDate(2015, 1, 1));
    TDBAccount& act = Member(h, aPlanID, EncodeDate(1990, 1, 1), 62, 1, aYears);
    act.SetPrePenaltyValue(Currency(24000));
    act.Calculate();
    TDBEarlyRetire& early = act.EarlyRetireNoCalc();
    early.Calculate(aDate, aDate);
    if (aMonthsEarly) *aMonthsEarly = early.MonthsEarly();
    return early.PenaltyPercent();
  }
};

constexpr int kStepRate = 9001, kBasePlus = 9002, kMultiplier = 9003, kHireDateTiers = 9004, kIntegrated = 9005,
              kAgeBased = 9006, kServicePoints = 9007, kAgeGrid = 9008, kFlatService = 9009, kQuarterly = 9010,
              kServiceDate = 9011, kHireDateMultiplier = 9012;

TEST_F(DBDesignPlansTest, TheTieredPlansCreditAsTheirDesignsSay) {
  const struct {
    int Plan;
    TDateTime DOB;
    int Age;
    double Years;
    double Percent;
  } cases[] = {
      // 10 x 2 + 10 x 2.25 + 5 x 2.5
      {kStepRate, EncodeDate(1965, 7, 15), 62, 25, 55.0},
      // the third band: base 45 + (25 - 20) x 3
      {kBasePlus, EncodeDate(1965, 7, 15), 62, 25, 60.0},
      // age 60 plus 25 years: the band up to 85 points, 25 x 2
      {kMultiplier, EncodeDate(1967, 7, 31), 60, 25, 50.0},
      // a part year counts as a whole one: 21 x 2, 20 x 1.8
      {kFlatService, EncodeDate(1965, 7, 15), 62, 20.25, 42.0},
      {kFlatService, EncodeDate(1965, 7, 15), 62, 19.5, 36.0},
      // whole quarters: 20.75 x 2
      {kQuarterly, EncodeDate(1965, 7, 15), 62, 20.8, 41.5},
      // hired 1 July 1995, leaving 31 July 2027: 4.5 years to 1999 at 2.5, 12 years
      // of 2000 to 2011 at 2, 15 years and 7 months from 2012 at 1.75
      {kServiceDate, EncodeDate(1965, 7, 15), 62, 32, 62.5208},
      // hired in 1995: 2.5 for each year
      {kHireDateMultiplier, EncodeDate(1965, 7, 15), 62, 25, 62.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Plan);
    test::PensionHousehold h;
    TDBAccount& act = Member(h, c.Plan, c.DOB, c.Age, 7, c.Years);
    EXPECT_NEAR(act.CreditingValue(), c.Percent, 1e-9);
  }
}

// The two rules chosen by date of employment: the first up to the end of
// 2009, the second from 2010.
TEST_F(DBDesignPlansTest, TheHireDatePlanPicksItsRuleByTheDateOfEmployment) {
  std::unique_ptr<TDBPlan> plan = Plan(kHireDateTiers);
  ASSERT_NE(plan, nullptr);
  ASSERT_EQ(plan->Crediting().Count(), 2);
  EXPECT_EQ(plan->Crediting().GetCreditingMethodForDOEDate(EncodeDate(2005, 3, 1)), plan->Crediting().Items(0));
  EXPECT_EQ(plan->Crediting().GetCreditingMethodForDOEDate(EncodeDate(2015, 3, 1)), plan->Crediting().Items(1));
  EXPECT_EQ(plan->Crediting().GetCreditingMethodForDOEDate(EncodeDate(2009, 12, 31)), plan->Crediting().Items(0));
  EXPECT_EQ(plan->Crediting().GetCreditingMethodForDOEDate(EncodeDate(2010, 1, 1)), plan->Crediting().Items(1));
  // Through the account: 20.6 years truncated at 2% or rounded at 1.75%.
  for (const auto& [doe, percent] : {std::pair{EncodeDate(2005, 3, 1), 40.0}, std::pair{EncodeDate(2015, 3, 1), 36.75}}) {
    test::PensionHousehold h;
    h.Client->SetDOE(doe);
    TDBAccount& act = Member(h, kHireDateTiers, EncodeDate(1965, 7, 15), 62, 7, 20.6);
    EXPECT_NEAR(act.CreditingValue(), percent, 1e-9);
  }
}

// The integration level is the average of SSA's wage bases of 2019 to 2023
// (132,900, 137,700, 142,800, 147,000 and 160,200) for a 2024 retirement;
// the cap is the IRS's 401(a)(17) limit of each year.
TEST_F(DBDesignPlansTest, TheIntegratedPlanTakesTheLevelAndTheCapFromTheProgramsTables) {
  std::unique_ptr<TDBPlan> plan = Plan(kIntegrated);
  ASSERT_NE(plan, nullptr);
  const TDBCrediting* rule = plan->Crediting().Items(0);
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->CreditingMethod(), dbcmISS);
  EXPECT_EQ(rule->SSIL().FinalAvgSSIL(2024), Currency(144120));
  EXPECT_EQ(plan->SalaryCap().Method(), scvm401A17Limit);
  EXPECT_EQ(plan->SalaryCap().GetCapForYear(2025, 0), Currency(350000));  // IRS Notice 2024-80
  EXPECT_EQ(plan->SalaryCap().GetCapForYear(2026, 0), Currency(360000));  // IRS Notice 2025-67
}

TEST_F(DBDesignPlansTest, ThePenaltyTablesReduceAsTheirDesignsSay) {
  int months = 0;
  // 0.5% a month up to 60 months early, 0.4% a month beyond.
  EXPECT_DOUBLE_EQ(Penalty(kStepRate, 10, EncodeDate(2052, 7, 1), &months), 15);  // 62.5: 30 x 0.5
  EXPECT_EQ(months, 30);
  EXPECT_DOUBLE_EQ(Penalty(kStepRate, 10, EncodeDate(2047, 7, 1), &months), 36);  // 57.5: 90 x 0.4
  EXPECT_EQ(months, 90);
  // 6% a year or part of one: 30 months early are 3 years.
  EXPECT_DOUBLE_EQ(Penalty(kBasePlus, 15, EncodeDate(2049, 7, 1), &months), 18);  // 59.5 against 62
  EXPECT_EQ(months, 30);
  // By age, in proportion between two whole ages: 60.5 lies half way from 28 to 24.
  EXPECT_DOUBLE_EQ(Penalty(kMultiplier, 10, EncodeDate(2050, 7, 1)), 26);
  EXPECT_DOUBLE_EQ(Penalty(kMultiplier, 10, EncodeDate(2050, 1, 1)), 28);
  // By whole age: 57.75 takes the row of 57.
  EXPECT_DOUBLE_EQ(Penalty(kAgeBased, 12, EncodeDate(2047, 10, 1)), 25);
  // Rounded to a whole age: 55.75 takes the row of 56.
  EXPECT_DOUBLE_EQ(Penalty(kServicePoints, 12, EncodeDate(2045, 10, 1)), 16);
  // By whole quarters: 57 and 4 months count one quarter, 20 - 1/4 x 4;
  // 57 and 2 months none.
  EXPECT_DOUBLE_EQ(Penalty(kAgeGrid, 21, EncodeDate(2047, 5, 1)), 19);
  EXPECT_DOUBLE_EQ(Penalty(kAgeGrid, 21, EncodeDate(2047, 3, 1)), 20);
  // By service: with 25 years the table of 20 years, 0.3% a month; at 52
  // the member is 3 years short of 80 points, counted in full (36 months).
  EXPECT_DOUBLE_EQ(Penalty(kFlatService, 25, EncodeDate(2042, 1, 1), &months), 10.8);
  EXPECT_EQ(months, 36);
  // With 8 years the table of 5 years, 0.6% a month for the 8 years to 60.
  EXPECT_DOUBLE_EQ(Penalty(kFlatService, 8, EncodeDate(2042, 1, 1), &months), 57.6);
  EXPECT_EQ(months, 96);
  // Cumulative from the age of 65: 120 months early, 60 x 0.5 + 60 x 0.4.
  EXPECT_DOUBLE_EQ(Penalty(kIntegrated, 12, EncodeDate(2045, 1, 1), &months), 54);
  EXPECT_EQ(months, 120);
}

TEST_F(DBDesignPlansTest, TheCOLARulesGrowTheBenefitAsTheirDesignsSay) {
  const auto grow = [this](int aPlanID, int aYears) {
    test::PensionHousehold h;
    TDBAccount& act = Member(h, aPlanID, EncodeDate(1965, 7, 15), 65, 7, 30);
    std::vector<double> values;
    Currency value(1000);
    const int month = act.COLAMonth();
    for (int year = 2031; year < 2031 + aYears; ++year) {
      value = act.ApplyCOLA(year, month, EncodeDate(year, month, 28), 100, 66 + year - 2031, value, Currency(1000));
      values.push_back(value.ToDouble());
    }
    return values;
  };
  EXPECT_EQ(grow(kStepRate, 2), (std::vector<double>{1020, 1040}));       // flat 2% of the first benefit
  EXPECT_EQ(grow(kBasePlus, 2), (std::vector<double>{1020, 1040.40}));    // compounded 2%
  // 3%, 2%, 1% of the schedule, then the schedule again
  EXPECT_EQ(grow(kMultiplier, 5), (std::vector<double>{1030, 1050.60, 1061.11, 1092.94, 1114.80}));
}

TEST_F(DBDesignPlansTest, TheRequirementAndCOLASentencesDescribeEachPlan) {
  const struct {
    int Plan;
    const char* COLA;
  } cases[] = {
      {kStepRate, "COLA is 2% non-compounding."},
      {kBasePlus, "COLA is 2%, compounded annually."},
      {kMultiplier, ""},
      {kHireDateTiers, ""},
      {kIntegrated,
       "COLA matches inflation, but will not to exceed 3% per year and will not increase more than 50% in retirement."},
      {kAgeBased, "N/A"},
      {kServicePoints, "COLA is tied to inflation but does not compound."},
      {kAgeGrid, ""},
      {kFlatService, "COLA is 1.5% non-compounding."},
      {kQuarterly, "COLA matches inflation, but will not increase more than 40% in retirement."},
      {kServiceDate, ""},
      {kHireDateMultiplier, "COLA is 2%, compounded annually."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Plan);
    std::unique_ptr<TDBPlan> plan = Plan(c.Plan);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->COLA().Descrip(), c.COLA);
    const TDBPlanEarlyRetire& rules = plan->EarlyRetire();
    for (int i = 0; i < rules.NormalRequirements().Count(); ++i) {
      const std::string sentence = rules.NormalRequirements().Items(i)->Descrip();
      EXPECT_FALSE(sentence.empty());
      EXPECT_NE(sentence.find("YOS"), std::string::npos) << sentence;
    }
    for (int i = 0; i < rules.EarlyRequirements().Count(); ++i)
      EXPECT_NE(rules.EarlyRequirements().Items(i)->Descrip().find("YOS"), std::string::npos);
  }
  std::unique_ptr<TDBPlan> stepRate = Plan(kStepRate);
  EXPECT_EQ(stepRate->EarlyRetire().NormalRequirements().Descrip(), "65 years old and 5 YOS; or age plus YOS at least 85");
  std::unique_ptr<TDBPlan> basePlus = Plan(kBasePlus);
  EXPECT_EQ(basePlus->EarlyRetire().NormalRequirements().Descrip(), "62 years old and 10 YOS; or any age with 30 YOS");
  EXPECT_EQ(basePlus->EarlyRetire().EarlyRequirements().Descrip(),
            "55 years old and 10 YOS, and within 5 years of normal retirement age");
  EXPECT_FALSE(Plan(kHireDateTiers)->EarlyRetire().Allowed());
}

// The scripted crediting of the service-points and the grid plans, run by
// the account's crediting step.
TEST_F(DBDesignPlansTest, TheScriptedPlansCreditAsTheirScriptsSay) {
  const struct {
    int Plan;
    TDateTime DOB;
    int Age;
    double Years;
    double Percent;
  } cases[] = {
      // Hired at 35: points 37, 39, ... 85 in the 25 years; 12 years of 60
      // points or fewer at 1.5, 10 years up to 80 at 2, 3 years at 2.5.
      {kServicePoints, EncodeDate(1967, 8, 1), 60, 25, 45.5},
      // A part year at the rate of its year: 25.5 years add 0.5 x 2.5.
      {kServicePoints, EncodeDate(1967, 8, 1), 60, 25.5, 46.75},
      // Age 60 and 23 years: the cell 2.15 for each year.
      {kAgeGrid, EncodeDate(1967, 1, 1), 60, 23, 49.45},
      // Age 61 and 28 years: the cell of 25 years, 2.35 x 25, plus 1 for each of 3 more years.
      {kAgeGrid, EncodeDate(1966, 1, 1), 61, 28, 61.75},
      // Age 55 with 21 years: the plan's grid has no cell.
      {kAgeGrid, EncodeDate(1972, 1, 1), 55, 21, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Plan) + " " + std::to_string(c.Years));
    test::PensionHousehold h;
    TDBAccount& act = Member(h, c.Plan, c.DOB, c.Age, 7, c.Years);
    EXPECT_NEAR(act.CreditingValue(), c.Percent, 1e-9);
  }
}

}  // namespace
}  // namespace kivu
