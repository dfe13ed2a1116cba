// The totals-only calculation of generated scenarios against the month
// engine: the same lifetime incomes, first and last months and first
// payments of each action, and, once built on first use, the same months.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/social_security/ss_calcs.h"
#include "shared/rtl/clock.h"
#include "shared/test_dates.h"

namespace kivu {
namespace {

using test::D;

// Both 61, born mid-month, with a 2.5 % COLA: the claiming benchmark's couple.
void BenchCouple(TSocialSecurityData& aData) {
  aData.FIncludeSpouse = true;
  aData.FCOLAMethod = ssimCustom;
  aData.FCOLACustomValue = 2.5;
  aData.FScenarioFreq = sfMonthly;
  aData.Client().SetDOB(D(1965, 3, 15));
  aData.Client().FSSIncomeFRA = Currency(2400);
  aData.Client().FLifeExpectAge = 90;
  aData.Spouse().SetDOB(D(1965, 8, 15));
  aData.Spouse().FSSIncomeFRA = Currency(1200);
  aData.Spouse().FLifeExpectAge = 92;
}

struct TFixture {
  const char* Name;
  std::function<void(TSocialSecurityData&)> Prepare;
  int Step;  // every Step-th scenario is compared
};

void ExpectSamePerson(const TSSPersonScenario& aTotals, const TSSPersonScenario& aMonths, const std::string& aWhere) {
  EXPECT_EQ(aTotals.MonthCount(), aMonths.MonthCount()) << aWhere;
  EXPECT_EQ(aTotals.TotalIncome(), aMonths.TotalIncome()) << aWhere;
  EXPECT_EQ(aTotals.IncomeStartDate(), aMonths.IncomeStartDate()) << aWhere;
  EXPECT_EQ(aTotals.IncomeStartAge(), aMonths.IncomeStartAge()) << aWhere;
  EXPECT_EQ(aTotals.LastIncomeDate(), aMonths.LastIncomeDate()) << aWhere;
  EXPECT_EQ(aTotals.FirstYear(), aMonths.FirstYear()) << aWhere;
  EXPECT_EQ(aTotals.LastYear(), aMonths.LastYear()) << aWhere;
  ASSERT_EQ(aTotals.Actions().Count(), aMonths.Actions().Count()) << aWhere;
  for (int i = 0; i < aTotals.Actions().Count(); ++i)
    EXPECT_EQ(aTotals.Actions().Items(i)->IncomeFV(), aMonths.Actions().Items(i)->IncomeFV()) << aWhere << " " << i;
}

TEST(SSScenarioTotals, TotalsOnlyGiveTheFiguresOfTheMonthEngine) {
  ScopedFixedClock clock(D(2026, 12, 16));
  const TFixture fixtures[] = {
      {"monthly couple", BenchCouple, 41},
      {"spouse with a small PIA of her own (own and spousal in one month)",
       [](TSocialSecurityData& d) {
         BenchCouple(d);
         d.FScenarioFreq = sfQuarterly;
         d.Spouse().FSSIncomeFRA = Currency(537.35);
       },
       3},
      {"spouse without a benefit of her own, no COLA",
       [](TSocialSecurityData& d) {
         BenchCouple(d);
         d.FScenarioFreq = sfSemiannual;
         d.FCOLAMethod = ssimZero;
         d.Spouse().FBenefitMethod = ssbmNone;
       },
       1},
      {"spouse already receiving benefits",
       [](TSocialSecurityData& d) {
         BenchCouple(d);
         d.FScenarioFreq = sfAnnual;
         d.Spouse().SetDOB(D(1958, 8, 15));
         d.Spouse().FBenefitMethod = ssbmMonthlyIncome;
         d.Spouse().FCurrentBenefit = Currency(912.40);
       },
       1},
      {"single client with an ex-spouse",
       [](TSocialSecurityData& d) {
         d.FCOLAMethod = ssimCustom;
         d.FCOLACustomValue = 1.7;
         d.FScenarioFreq = sfMonthly;
         d.Client().SetDOB(D(1966, 6, 2));
         d.Client().FSSIncomeFRA = Currency(850);
         d.Client().FLifeExpectAge = 88;
         d.Client().FHasExSpouseBenes = true;
         d.Client().FExSpousePIA = Currency(2100);
       },
       1},
      {"widow with a benefit of her own",
       [](TSocialSecurityData& d) {
         d.FCOLAMethod = ssimCustom;
         d.FCOLACustomValue = 3;
         d.FScenarioFreq = sfAnnual;
         d.Client().SetDOB(D(1967, 4, 1));
         d.Client().FSSIncomeFRA = Currency(1500);
         d.Client().FLifeExpectAge = 84;
         d.Client().FHasWidowBenes = true;
         d.Client().FPredeceasedPIA = Currency(2250);
       },
       1},
  };
  for (const TFixture& f : fixtures) {
    TSocialSecurityData data;
    f.Prepare(data);
    data.CalcPersons();
    TSocialSecurityCalcs totalsRun(&data), monthsRun(&data);
    totalsRun.GenerateScenarios();
    monthsRun.GenerateScenarios();
    TSSGenScenarios& totals = totalsRun.GeneratedScenarios();
    TSSGenScenarios& months = monthsRun.GeneratedScenarios();
    ASSERT_GT(totals.Count(), 0) << f.Name;
    ASSERT_EQ(totals.Count(), months.Count()) << f.Name;
    int compared = 0;
    for (int i = 0; i < totals.Count(); i += f.Step) {
      TSSScenario& a = *totals.Items(i);
      TSSScenario& b = *months.Items(i);
      a.CalculateTotals();
      b.Calculate();
      const std::string where = std::string(f.Name) + ", scenario " + std::to_string(i);
      ASSERT_TRUE(a.MonthsPending()) << where;
      EXPECT_EQ(a.LifetimeIncome(), b.LifetimeIncome()) << where;
      EXPECT_EQ(a.IncomeStartDate(), b.IncomeStartDate()) << where;
      EXPECT_EQ(a.IncomeEndDate(), b.IncomeEndDate()) << where;
      EXPECT_EQ(a.StartYear(), b.StartYear()) << where;
      EXPECT_EQ(a.EndYear(), b.EndYear()) << where;
      ExpectSamePerson(a.Client(), b.Client(), where + " client");
      ExpectSamePerson(a.Spouse(), b.Spouse(), where + " spouse");
      // The months, built on first use.
      const TSSMonthlyIncomes& am = a.Client().Incomes();
      EXPECT_FALSE(a.MonthsPending()) << where;
      const TSSMonthlyIncomes& bm = b.Client().Incomes();
      ASSERT_EQ(am.Count(), bm.Count()) << where;
      for (int k = 0; k < am.Count(); ++k) {
        EXPECT_EQ(am.Items(k).Date(), bm.Items(k).Date()) << where << " month " << k;
        EXPECT_EQ(am.Items(k).Income(), bm.Items(k).Income()) << where << " month " << k;
      }
      EXPECT_EQ(a.Spouse().Incomes().TotalIncome(), b.Spouse().Incomes().TotalIncome()) << where;
      EXPECT_EQ(a.GetDescription(ssdtCSSeparate), b.GetDescription(ssdtCSSeparate)) << where;
      ++compared;
    }
    EXPECT_GT(compared, 0) << f.Name;
  }
}

TEST(SSScenarioTotals, TheMonthEngineKeepsTheTotalsOfTheMonthsItWalks) {
  ScopedFixedClock clock(D(2026, 12, 16));
  TSocialSecurityData data;
  BenchCouple(data);
  data.FScenarioFreq = sfAnnual;
  data.FCalcAnalysis = sscaTimeValueMoney;
  data.FRetireCOLA = 3;
  data.Client().SetRetireAge(64);
  data.Client().SetRetireMonth(6);
  data.Client().FIncome.FIncome = Currency(5000);
  data.CalcPersons();
  // The earnings test needs the month engine; one list keeps the months
  // it walks, the other only their totals.
  TSocialSecurityCalcs totalsOnly(&data), full(&data);
  totalsOnly.GenerateScenarios();
  full.GenerateScenarios();
  TSSGenScenarios &a = totalsOnly.GeneratedScenarios(), &b = full.GeneratedScenarios();
  ASSERT_EQ(a.Count(), b.Count());
  ASSERT_GT(a.Count(), 10);
  for (int i = 0; i < a.Count(); ++i) {
    TSSScenario &t = *a.Items(i), &m = *b.Items(i);
    // The scenario's own rate, then the comparison's (3 %), then one that
    // was kept for neither.
    t.SetTimeValueRate(0.01);
    m.SetTimeValueRate(0.01);
    t.CalculateTotals();
    m.Calculate();
    ASSERT_TRUE(t.MonthsPending());
    ASSERT_FALSE(m.MonthsPending());
    EXPECT_EQ(t.LifetimeIncome(), m.LifetimeIncome()) << i;
    EXPECT_EQ(t.IncomeStartDate(), m.IncomeStartDate()) << i;
    EXPECT_EQ(t.IncomeEndDate(), m.IncomeEndDate()) << i;
    EXPECT_EQ(t.StartYear(), m.StartYear()) << i;
    EXPECT_EQ(t.EndYear(), m.EndYear()) << i;
    for (TClientSpouse cs : {csClient, csSpouse}) {
      EXPECT_EQ(t.GetPerson(cs).MonthCount(), m.GetPerson(cs).MonthCount()) << i;
      EXPECT_EQ(t.GetPerson(cs).IncomeStartAge(), m.GetPerson(cs).IncomeStartAge()) << i;
    }
    EXPECT_EQ(t.TimeValueOfMoney(), m.TimeValueOfMoney()) << i;
    t.SetTimeValueRate(0.03);
    m.SetTimeValueRate(0.03);
    EXPECT_EQ(t.TimeValueOfMoney(), m.TimeValueOfMoney()) << i;
    EXPECT_TRUE(t.MonthsPending()) << "kept present values read without the months, " << i;
    t.SetTimeValueRate(0.07);
    m.SetTimeValueRate(0.07);
    EXPECT_EQ(t.TimeValueOfMoney(), m.TimeValueOfMoney()) << i;
    // The months, built when read, are those the month engine keeps.
    EXPECT_FALSE(t.MonthsPending()) << i;
    EXPECT_GT(t.Client().Incomes().Count(), 0) << i;
    EXPECT_EQ(t.Client().Incomes().Count(), m.Client().Incomes().Count()) << i;
    EXPECT_EQ(t.GetDescription(ssdtShort), m.GetDescription(ssdtShort)) << i;
  }
}

// A copy of a scenario calculated for its totals holds the months.
TEST(SSScenarioTotals, ACopyHoldsTheMonths) {
  ScopedFixedClock clock(D(2026, 12, 16));
  TSocialSecurityData data;
  BenchCouple(data);
  data.FScenarioFreq = sfAnnual;
  data.CalcPersons();
  TSocialSecurityCalcs calcs(&data);
  calcs.GenerateScenarios();
  TSSScenario& source = *calcs.GeneratedScenarios().Items(3);
  source.CalculateTotals();
  const double lifetime = source.LifetimeIncome();
  TSSScenario copy(&data, 0, 0);
  copy.Assign(source);
  EXPECT_FALSE(copy.MonthsPending());
  EXPECT_FALSE(source.MonthsPending());
  EXPECT_GT(copy.Client().Incomes().Count(), 0);
  EXPECT_EQ(copy.LifetimeIncome(), lifetime);
}

}  // namespace
}  // namespace kivu
