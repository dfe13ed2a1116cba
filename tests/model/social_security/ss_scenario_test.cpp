#include "model/social_security/ss_scenario.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shared/date_routines.h"
#include "shared/rtl/clock.h"
#include "shared/test_dates.h"

namespace kivu {
namespace {

using test::D;

double Paid(const TSSPersonScenario& aPerson, int aYear, int aMonth) {
  return aPerson.Incomes().IncomeForMonth(aYear, aMonth);
}

const TSSMonthlyIncome* MonthlyIncomeOf(const TSSPersonScenario& aPerson, int aYear, int aMonth) {
  for (const TSSMonthlyIncome& m : aPerson.Incomes())
    if (m.Year() == aYear && m.Month() == aMonth) return &m;
  return nullptr;
}

void File(TSSPersonScenario& aPerson, TSSActionType aType, TDateTime aDate, double aIncome, int aMonthsEarly = 0) {
  aPerson.Actions().Add(std::make_unique<TSSAction>(aType, aDate, aIncome, aMonthsEarly));
}

// A couple calculated on 16 December 2026 with a 2.5 % COLA: the client,
// born 10 May 1965, has a PIA of 2,000; the spouse, born 10 August 1966, has
// no benefit of his or her own unless a test gives one.
struct CoupleTest : ::testing::Test {
  ScopedFixedClock Clock{D(2026, 12, 16)};
  TSocialSecurityData Data;
  std::unique_ptr<TSSScenario> S;

  CoupleTest() {
    Data.FIncludeSpouse = true;
    Data.FCOLAMethod = ssimCustom;
    Data.FCOLACustomValue = 2.5;
    Data.Client().SetDOB(D(1965, 5, 10));
    Data.Client().FSSIncomeFRA = Currency(2000);
    Data.Client().FLifeExpectAge = 85;
    Data.Spouse().SetDOB(D(1966, 8, 10));
    Data.Spouse().FBenefitMethod = ssbmNone;
    Data.Spouse().FLifeExpectAge = 90;
  }
  void Make() {
    Data.CalcPersons();
    S = std::make_unique<TSSScenario>(&Data, 0, 0);
  }
};

TEST_F(CoupleTest, SpousalBenefitIsHalfTheWorkersPIAGrownEachYearToTheDime) {
  Make();
  File(S->Client(), ssaFile, D(2027, 6, 1), 1400, 59);
  File(S->Spouse(), ssaSpousal, D(2033, 8, 1), 1000);
  S->Calculate();
  // Yearly 2.5 % COLAs from 2026, each rounded down to the dime:
  // 1025.0, 1050.6, 1076.8, 1103.7, 1131.2, 1159.4, 1188.3, 1218.0; the
  // amount paid is that rounded down to the whole dollar.
  EXPECT_DOUBLE_EQ(Paid(S->Spouse(), 2033, 8), 1188.00);
  EXPECT_DOUBLE_EQ(Paid(S->Spouse(), 2033, 12), 1188.00);
  EXPECT_DOUBLE_EQ(Paid(S->Spouse(), 2034, 1), 1218.00);
  EXPECT_EQ(MonthlyIncomeOf(S->Spouse(), 2033, 7), nullptr);
  // The client: 1,400 with one COLA in 2027 (1435.0).
  EXPECT_DOUBLE_EQ(Paid(S->Client(), 2027, 6), 1435.00);
  EXPECT_EQ(S->Client().Incomes().StartDate(), D(2027, 6, 9));  // second Wednesday
  EXPECT_EQ(S->IncomeStartDate(), D(2027, 6, 9));
  // Shown and printed, a start is the first day of the month filed for.
  EXPECT_EQ(S->Client().IncomeStartMonth(), D(2027, 6, 1));
  EXPECT_EQ(S->Spouse().IncomeStartMonth(), D(2033, 8, 1));
  EXPECT_EQ(S->IncomeStartMonth(), D(2027, 6, 1));
  // The spousal action remembers what it first paid.
  EXPECT_DOUBLE_EQ(S->Spouse().Actions().Items(0)->IncomeFV(), 1188.00);
}

TEST_F(CoupleTest, SpousalTopsUpTheOwnBenefit) {
  Data.Spouse().FBenefitMethod = ssbmProjectedValue;
  Data.Spouse().FSSIncomeFRA = Currency(400);
  Make();
  File(S->Client(), ssaFile, D(2027, 6, 1), 1400, 59);
  File(S->Spouse(), ssaFile, D(2033, 8, 1), 400);
  File(S->Spouse(), ssaSpousal, D(2033, 8, 1), 1000);  // own 400 + spousal 600
  S->Calculate();
  const TSSMonthlyIncome* m = MonthlyIncomeOf(S->Spouse(), 2034, 3);
  ASSERT_NE(m, nullptr);
  // 400 grown eight years: 487.0; the two together 1218.0.
  EXPECT_DOUBLE_EQ(m->Incomes().AmountOf(ssaFile), 487.0);
  EXPECT_DOUBLE_EQ(m->Incomes().AmountOf(ssaSpousal), 731.0);
  EXPECT_DOUBLE_EQ(m->Income(), 1218.0);
}

TEST_F(CoupleTest, SurvivorAndRestrictedApplicationReplaceEarlierEntries) {
  Data.Client().FLifeExpectAge = 70;  // dies in May 2035
  Data.Spouse().FBenefitMethod = ssbmProjectedValue;
  Data.Spouse().FSSIncomeFRA = Currency(900);
  Make();
  File(S->Client(), ssaFile, D(2027, 6, 1), 1400, 59);
  File(S->Spouse(), ssaRestrictedApplication, D(2033, 8, 1), 1000);
  File(S->Spouse(), ssaFile, D(2034, 8, 1), 900);
  File(S->Spouse(), ssaSurvivor, D(2035, 6, 1), 1400);
  S->Calculate();
  const TSSMonthlyIncome* restricted = MonthlyIncomeOf(S->Spouse(), 2034, 7);
  const TSSMonthlyIncome* own = MonthlyIncomeOf(S->Spouse(), 2034, 8);
  const TSSMonthlyIncome* survivor = MonthlyIncomeOf(S->Spouse(), 2035, 6);
  ASSERT_TRUE(restricted && own && survivor);
  EXPECT_EQ(restricted->Incomes().Kinds(), TSSActionTypeSet{ssaRestrictedApplication});
  EXPECT_EQ(own->Incomes().Kinds(), TSSActionTypeSet{ssaFile});
  EXPECT_EQ(survivor->Incomes().Kinds(), TSSActionTypeSet{ssaSurvivor});
  EXPECT_EQ(MonthlyIncomeOf(S->Spouse(), 2035, 5)->Incomes().Kinds(), TSSActionTypeSet{ssaFile});
  // The client's death month pays; the months after it pay 0 while the
  // spouse lives on, and the next year has no client months.
  EXPECT_GT(Paid(S->Client(), 2035, 5), 0);
  ASSERT_NE(MonthlyIncomeOf(S->Client(), 2035, 6), nullptr);
  EXPECT_EQ(Paid(S->Client(), 2035, 6), 0);
  EXPECT_EQ(MonthlyIncomeOf(S->Client(), 2036, 1), nullptr);
  // Kinds of the months, collected when the calculation ends, and rebuilt by
  // the next one.
  EXPECT_TRUE(S->Spouse().Incomes().IncomeTypes().Contains(ssaRestrictedApplication));
  S->Spouse().Actions().Clear();
  File(S->Spouse(), ssaFile, D(2034, 8, 1), 900);
  S->Invalidate();
  S->Calculate();
  EXPECT_EQ(S->Spouse().Incomes().IncomeTypes(), TSSActionTypeSet{ssaFile});
}

TEST_F(CoupleTest, OnlyTheSpouseHasMonths) {
  Data.Spouse().FBenefitMethod = ssbmProjectedValue;
  Data.Spouse().FSSIncomeFRA = Currency(900);
  Make();
  File(S->Spouse(), ssaFile, D(2033, 8, 1), 900);
  S->Calculate();
  EXPECT_EQ(S->Client().Incomes().Count(), 0);
  EXPECT_EQ(S->IncomeStartDate(), S->Spouse().Incomes().StartDate());
  EXPECT_EQ(S->IncomeStartDate(), D(2033, 8, 10));
  EXPECT_EQ(S->IncomeStartMonth(), D(2033, 8, 1));
  EXPECT_EQ(S->Client().IncomeStartMonth(), 0);  // no income, no start
  EXPECT_EQ(S->StartYear(), 2033);
}

TEST_F(CoupleTest, PresentValueDiscountsEachPersonFromTheirOwnAge) {
  // The client is 64 today and the spouse 60.
  Data.Client().SetDOB(D(1962, 12, 16));
  Data.Spouse().SetDOB(D(1966, 12, 16));
  Data.Spouse().FBenefitMethod = ssbmProjectedValue;
  Data.Spouse().FSSIncomeFRA = Currency(900);
  Make();
  File(S->Client(), ssaFile, D(2027, 1, 1), 1500);
  File(S->Spouse(), ssaFile, D(2029, 1, 1), 700);
  S->Calculate();
  S->SetTimeValueRate(0);
  EXPECT_NEAR(S->TimeValueOfMoney(), S->LifetimeIncome(), 1e-6);
  S->SetTimeValueRate(0.03);
  // By hand: every month discounted over the years from today to its payment.
  double expected = 0;
  for (const TSSPersonScenario* p : {&S->Client(), &S->Spouse()})
    for (const TSSMonthlyIncome& m : p->Incomes())
      expected += m.Income() / std::pow(1.03, CalculateAge(D(2026, 12, 16), m.Date()));
  EXPECT_NEAR(S->TimeValueOfMoney(), expected, 1e-6);
}

TEST_F(CoupleTest, ActionsInErrorGiveNoMonths) {
  Make();
  File(S->Client(), ssaFile, D(2026, 6, 1), 1400);  // a month already past
  EXPECT_TRUE(S->HasErrors());
  EXPECT_NO_THROW(S->Calculate());
  EXPECT_EQ(S->Client().Incomes().Count(), 0);
  EXPECT_EQ(S->LifetimeIncome(), 0);
  Make();
  File(S->Spouse(), ssaSpousal, D(2028, 1, 1), 500);  // the spouse is 61
  EXPECT_TRUE(S->HasErrors());
  Make();
  File(S->Client(), ssaFile, D(2051, 1, 1), 1400);  // after life expectancy
  EXPECT_TRUE(S->HasErrors());
  Make();
  File(S->Client(), ssaFile, D(2027, 6, 1), 1400);
  EXPECT_FALSE(S->HasErrors());
}

// A single client born 10 January 1964 (full retirement age 67, January 2031)
// who files at 62 in February 2026 while still earning 36,000 in 2026 and
// retires in January 2027; no COLA. The 2026 exempt amount is 24,480, so
// (36,000 - 24,480) / 2 = 5,760 is withheld.
struct EarningsTestTest : ::testing::Test {
  ScopedFixedClock Clock{D(2025, 12, 16)};
  TSocialSecurityData Data;
  std::unique_ptr<TSSScenario> S;
  EarningsTestTest() {
    Data.FCOLAMethod = ssimZero;
    TSSClient& c = Data.Client();
    c.SetDOB(D(1964, 1, 10));
    c.FSSIncomeFRA = Currency(2000);
    c.FLifeExpectAge = 85;
    c.SetRetireAge(63);
    c.SetRetireMonth(1);
    c.FIncome.FIncome = Currency(3000);
    c.FIncome.FPayPerYear = 12;
    Data.CalcPersons();
    S = std::make_unique<TSSScenario>(&Data, 0, 0);
    // 59 months early: 20 % + 23 × 5/12 % = 29.5833 %.
    File(S->Client(), ssaFile, D(2026, 2, 1), 1408.33, 59);
    S->Calculate();
  }
};

TEST_F(EarningsTestTest, WithholdsUntilTheYearsReductionIsUsedUp) {
  ASSERT_EQ(Data.Client().EarningsTestReductionForYear(2026), Currency(5760));
  // One year of a zero COLA still rounds down to the dime: 1408.30 a month,
  // paid as 1,408.
  for (int month = 2; month <= 6; ++month) {
    const TSSMonthlyIncome* m = MonthlyIncomeOf(S->Client(), 2026, month);
    ASSERT_NE(m, nullptr);
    EXPECT_DOUBLE_EQ(m->Incomes().AmountOf(ssaEarnedIncomeFRAAdj), 1408.00) << month;
    EXPECT_DOUBLE_EQ(m->Income(), 0) << month;
  }
  EXPECT_FALSE(MonthlyIncomeOf(S->Client(), 2026, 7)->Incomes().Has(ssaEarnedIncomeFRAAdj));
  EXPECT_DOUBLE_EQ(Paid(S->Client(), 2026, 7), 1408.00);
  // Five months withheld 7,040, 1,280 more than 5,760: paid back in January.
  const TSSMonthlyIncome* jan = MonthlyIncomeOf(S->Client(), 2027, 1);
  EXPECT_DOUBLE_EQ(jan->Incomes().AmountOf(ssaEarnedIncomeOverwithheld), 1280.00);
  EXPECT_DOUBLE_EQ(jan->Income(), 1408.00 + 1280.00);
  EXPECT_TRUE(S->Client().Actions().Items(0)->HasEarningsTestNote());
}

TEST_F(EarningsTestTest, FullRetirementAgeGivesTheWithheldMonthsBack) {
  const TSSAction* adj = S->Client().Actions().GetActionByType(ssaEaringIncomePIAAdj);
  ASSERT_NE(adj, nullptr);
  EXPECT_EQ(adj->Date(), D(2031, 1, 1));
  EXPECT_EQ(static_cast<const TSSPIAAdjAction*>(adj)->EarnedIncomeAdjMonths(), 5);
  // 54 months early: 20 % + 18 × 5/12 % = 27.5 % of 2,000 = 1,450.
  const TSSMonthlyIncome* fra = MonthlyIncomeOf(S->Client(), 2031, 1);
  ASSERT_NE(fra, nullptr);
  EXPECT_EQ(fra->Incomes().Kinds(), TSSActionTypeSet{ssaEaringIncomePIAAdj});
  EXPECT_DOUBLE_EQ(fra->Income(), 1450.0);
  EXPECT_DOUBLE_EQ(Paid(S->Client(), 2030, 12), 1408.00);
  // A second calculation counts the months afresh.
  S->Invalidate();
  S->Calculate();
  EXPECT_EQ(static_cast<const TSSPIAAdjAction*>(adj)->EarnedIncomeAdjMonths(), 5);
}

TEST_F(EarningsTestTest, ACalculationHandedItsMomentReadsNoClock) {
  int reads = 0;
  SetClock([&reads] {
    ++reads;
    return D(2025, 12, 16);
  });
  TSSScenario s(&Data, 0, 0, D(2025, 12, 16));
  File(s.Client(), ssaFile, D(2026, 2, 1), 1408.33, 59);
  s.Calculate();
  s.SetTimeValueRate(0.03);
  s.TimeValueOfMoney();
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(s.LifetimeIncome(), S->LifetimeIncome());
}

// The spouse of a retired worker with a PIA of 2,000 files for the own
// benefit (PIA 400) and the spousal top-up at 62 while still earning: the own
// and the spousal benefit are withheld together, and at full retirement age
// each is recalculated for the months still early.
TEST(SSScenarioEarningsTest, SpousalRecalculationUsesTheSpousalReduction) {
  ScopedFixedClock clock(D(2025, 12, 16));
  TSocialSecurityData data;
  data.FIncludeSpouse = true;
  data.FCOLAMethod = ssimZero;
  data.Client().SetDOB(D(1960, 1, 10));
  data.Client().FSSIncomeFRA = Currency(2000);
  TSSPerson& s = data.Spouse();
  s.SetDOB(D(1964, 1, 10));
  s.FSSIncomeFRA = Currency(400);
  s.FLifeExpectAge = 85;
  s.SetRetireAge(63);
  s.SetRetireMonth(1);
  s.FIncome.FIncome = Currency(3000);
  s.FIncome.FPayPerYear = 12;
  data.CalcPersons();
  TSSScenario sc(&data, 0, 0);
  File(sc.Client(), ssaFile, D(2026, 2, 1), 1900);
  // 59 months early: own 400 less 29.5833 % = 281.67; spousal 600 less 34.5833 % = 392.50.
  File(sc.Spouse(), ssaFile, D(2026, 2, 1), 281.67, 59);
  File(sc.Spouse(), ssaSpousal, D(2026, 2, 1), 281.67 + 392.50, 59);
  sc.Calculate();
  // 281.60 + 392.50 is 674 paid, withheld a month: eight whole months of
  // 5,760, and 306 too much in October, paid back in January.
  const TSSMonthlyIncome* oct = MonthlyIncomeOf(sc.Spouse(), 2026, 10);
  ASSERT_NE(oct, nullptr);
  EXPECT_DOUBLE_EQ(oct->Incomes().AmountOf(ssaEarnedIncomeFRAAdj), 674.00);
  EXPECT_DOUBLE_EQ(MonthlyIncomeOf(sc.Spouse(), 2027, 1)->Incomes().AmountOf(ssaEarnedIncomeOverwithheld), 306.00);
  const auto* spousalAdj =
      dynamic_cast<const TSSPIAAdjAction*>(sc.Spouse().Actions().GetActionByType(ssaEarnedIncomePIASpousalAdj));
  ASSERT_NE(spousalAdj, nullptr);
  EXPECT_EQ(spousalAdj->EarnedIncomeAdjMonths(), 9);
  // 50 months early at full retirement age: own 400 less 25.8333 % = 296.67
  // (296.60 after the dime); spousal 600 less 30.8333 % = 415.00. Paid together
  // as 711: the cents come off the month's last benefit.
  const TSSMonthlyIncome* fra = MonthlyIncomeOf(sc.Spouse(), 2031, 1);
  ASSERT_NE(fra, nullptr);
  EXPECT_DOUBLE_EQ(fra->Incomes().AmountOf(ssaEaringIncomePIAAdj), 296.60);
  EXPECT_DOUBLE_EQ(fra->Incomes().AmountOf(ssaEarnedIncomePIASpousalAdj), 414.40);
  EXPECT_DOUBLE_EQ(fra->Income(), 711.00);
}

TEST(SSScenarioTexts, CategoryAndWrappedTagName) {
  ScopedFixedClock clock(D(2026, 12, 16));
  TSocialSecurityData data;
  data.Client().SetDOB(D(1960, 5, 10));
  data.CalcPersons();
  TSSScenario s(&data, 0, 0);
  File(s.Client(), ssaFile, D(2027, 6, 1), 1400);
  EXPECT_EQ(s.Category(), "Traditional");
  s.Client().AddAction(std::make_unique<TSSAction>(ssaFileSuspend, D(2027, 7, 1), 0, 0));
  EXPECT_EQ(s.Category(), "File & Suspend");
  s.Client().AddAction(std::make_unique<TSSAction>(ssaRestrictedApplication, D(2027, 8, 1), 500, 0));
  EXPECT_EQ(s.Category(), "File & Suspend, Restricted");

  struct Case {
    const char* tag;
    const char* wrapped;
  };
  for (const Case& c : {Case{"Earliest Client, Latest Spouse", "Earliest Client,\rLatest Spouse"},
                        Case{"Highest Total Income", "Highest Total\rIncome"},
                        Case{"Client 62, Spouse 66 Start", "Client 62,\rSpouse 66"},
                        Case{"Scenario 12, Client 62; Spouse 66", "Scenario 12, Client 62\rSpouse 66"},
                        Case{"scenario one", "scenario one"}}) {
    s.SetTagName(c.tag);
    EXPECT_EQ(s.WrappedTagName(), c.wrapped) << c.tag;
  }
}

}  // namespace
}  // namespace kivu
