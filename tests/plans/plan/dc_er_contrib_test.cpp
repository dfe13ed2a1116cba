#include "plans/plan/dc_er_contrib.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/contrib/retire_fund_types.h"
#include "model/model_exceptions.h"
#include "plans/plan/pension_plan.h"

namespace kivu {
namespace {

TAccumDate Paycheck(double aSalary, double aYTDSalary) {
  TAccumDate date;
  date.Year = date.NextYear = 2024;
  date.Month = date.NextMonth = 2;
  date.Quarter = date.NextQuarter = 1;
  date.Salary = aSalary;
  date.YTDSalary = aYTDSalary;
  date.SSWB = 168600;
  date.YOS = 4;
  date.Age = 40;
  return date;
}

void RothPlan(TDCPlan& aPlan) {
  aPlan.SetFundClass(T401kFund::Class());
  aPlan.SetHasRothAct(true);
  aPlan.ERRothContrib().SetERMatchesWithPreTaxContrib(true);
}

TEST(DCERContribTest, CalcERContribByRule) {
  const struct {
    const char* Name;
    std::function<void(TDCPlan&, TAccumDate&)> Setup;
    double Salary, YTD, EEContrib, Limit;
    double Expected;
  } cases[] = {
      {"half match up to 6%", [](TDCPlan& p, TAccumDate&) {
         p.ERContrib().SetMatchPercent(50);
         p.ERContrib().SetMatchMaxPercent(6);
       }, 2000, 2000, 200, 0, 60.00},
      {"annual limit already reached", [](TDCPlan& p, TAccumDate&) {
         p.ERContrib().SetMatchPercent(50);
         p.ERContrib().SetMatchMaxPercent(6);
       }, 2000, 102000, 200, 100000, 0.00},
      {"half the paycheck above the limit", [](TDCPlan& p, TAccumDate&) {
         p.ERContrib().SetMatchPercent(50);
         p.ERContrib().SetMatchMaxPercent(6);
       }, 2000, 101000, 200, 100000, 30.00},
      {"paycheck wholly under the limit", [](TDCPlan& p, TAccumDate&) {
         p.ERContrib().SetMatchPercent(50);
         p.ERContrib().SetMatchMaxPercent(6);
       }, 2000, 99500, 200, 100000, 60.00},
      {"layers 3%@100% and 5%@50%", [](TDCPlan& p, TAccumDate&) {
         p.ERContrib().SetTierMethod(etmPercentMatching);
         p.ERContrib().AddPercentMatchingTier(0.05, 0.5);
         p.ERContrib().AddPercentMatchingTier(0.03, 1.0);
       }, 1000, 1000, 60, 0, 40.00},
      {"conditional met within tolerance", [](TDCPlan& p, TAccumDate&) {
         p.ERContrib().SetConditionalEEMin(3);
         p.ERContrib().SetConditionalERContrib(2);
       }, 1000, 1000, 29.5, 0, 20.00},
      {"conditional missed", [](TDCPlan& p, TAccumDate&) {
         p.ERContrib().SetConditionalEEMin(3);
         p.ERContrib().SetConditionalERContrib(2);
       }, 1000, 1000, 28.5, 0, 0.00},
      {"quarterly dollar, mid quarter", [](TDCPlan& p, TAccumDate&) {
         p.ERContrib().SetDollarContribFreq(edcfLastOfQuarter);
         p.ERContrib().SetDollarContribValue(100);
       }, 1000, 1000, 0, 0, 0.00},
      {"quarterly dollar, last of quarter", [](TDCPlan& p, TAccumDate& d) {
         p.ERContrib().SetDollarContribFreq(edcfLastOfQuarter);
         p.ERContrib().SetDollarContribValue(100);
         d.NextMonth = 4;
         d.NextQuarter = 2;
       }, 1000, 1000, 0, 0, 100.00},
      {"paycheck crossing the wage base", [](TDCPlan& p, TAccumDate&) {
         p.ERContrib().SSWB().SetActive(true);
         p.ERContrib().SSWB().SetPercentBelow(5);
         p.ERContrib().SSWB().SetPercentAbove(10);
       }, 10000, 170000, 0, 0, 430.00 + 140.00},
      {"aggregate cap of a Roth plan", [](TDCPlan& p, TAccumDate&) {
         RothPlan(p);
         p.ERContrib().SetPercent(10);
         p.ERContrib().SetAggregateLimit(4);
       }, 1000, 1000, 0, 0, 40.00},
      {"aggregate limit ignored without Roth", [](TDCPlan& p, TAccumDate&) {
         p.ERContrib().SetPercent(10);
         p.ERContrib().SetAggregateLimit(4);
       }, 1000, 1000, 0, 0, 100.00},
      {"marginal salary tiers across a bound", [](TDCPlan& p, TAccumDate&) {
         p.ERContrib().SetTierMethod(etmSalary);
         p.ERContrib().AddSalaryTier(50000, 2);
         p.ERContrib().AddSalaryTier(-1, 4);
       }, 4000, 52000, 0, 0, 40.00 + 80.00},
      {"age tier", [](TDCPlan& p, TAccumDate&) {
         p.ERContrib().SetTierMethod(etmAge);
         p.ERContrib().AddAgeTier(35, 1);
         p.ERContrib().AddAgeTier(-1, 3);
       }, 1000, 1000, 0, 0, 30.00},
      {"service tier, both bounds inclusive", [](TDCPlan& p, TAccumDate&) {
         p.ERContrib().SetTierMethod(etmYOS);
         p.ERContrib().AddYOSTier(4, 2);
         p.ERContrib().AddYOSTier(99, 5);
       }, 1000, 1000, 0, 0, 20.00},
      {"service layers of the member's group", [](TDCPlan& p, TAccumDate&) {
         p.ERContrib().SetTierMethod(etmYOSPercentMatching);
         p.ERContrib().AddYOSPercentMachingTier(3, 1.0, 0.03);
         p.ERContrib().AddYOSPercentMachingTier(10, 0.5, 0.06);
         p.ERContrib().AddYOSPercentMachingTier(10, 1.0, 0.03);
       }, 1000, 1000, 50, 0, 30.00 + 10.00},
      {"service beyond every group takes the last group whole", [](TDCPlan& p, TAccumDate& d) {
         p.ERContrib().SetTierMethod(etmYOSPercentMatching);
         p.ERContrib().AddYOSPercentMachingTier(3, 0.5, 0.03);
         p.ERContrib().AddYOSPercentMachingTier(10, 1.0, 0.03);
         p.ERContrib().AddYOSPercentMachingTier(10, 0.5, 0.06);
         d.YOS = 12;
       }, 1000, 1000, 60, 0, 30.00 + 15.00},
      {"outside contribution added", [](TDCPlan& p, TAccumDate&) { p.ERContrib().SetPercent(1); },
       1000, 1000, 0, 0, 10.00 + 5.00},
  };
  for (const auto& c : cases) {
    TDCPlan plan;
    TAccumDate date = Paycheck(c.Salary, c.YTD);
    c.Setup(plan, date);
    const double outside = std::string(c.Name) == "outside contribution added" ? 5 : 0;
    EXPECT_EQ(plan.ERContrib().CalcERContrib(date, c.Limit, outside, c.EEContrib), Currency(c.Expected)) << c.Name;
  }
}

TEST(DCERContribTest, TiersWithoutAMethodCannotBeReached) {
  TDCPlan plan;
  plan.ERContrib().Tiers().Add(5, 0.02, 0);
  plan.ERContrib().SetCustomCalcValue(7);
  try {
    plan.ERContrib().CalcERContrib(Paycheck(1000, 1000), 0, 0, 0);
    FAIL() << "no error";
  } catch (const ERetirePlanException& e) {
    EXPECT_STREQ(e.what(), "Unable to access contribution model: None");
  }
  EXPECT_EQ(plan.ERContrib().CustomCalcValue(), 0);
}

TEST(DCERContribTest, TierAddersNeedTheirMethod) {
  TDCPlan plan;
  TDCERContrib& er = plan.ERContrib();
  er.SetTierMethod(etmSalary);
  EXPECT_THROW(er.AddYOSTier(5, 3), ERetirePlanException);
  EXPECT_EQ(er.TierCount(), 0);
  er.AddSalaryTier(Currency(40000), 3);
  EXPECT_DOUBLE_EQ(er.Tiers()[0]->Percent(), 0.03);
  try {
    er.AddAgeTier(50, 2);
    FAIL();
  } catch (const ERetirePlanException& e) {
    EXPECT_STREQ(e.what(), "Can not assign to DC age tier");
  }
  er.SetTierMethod(etmAge);
  try {
    er.AddSalaryTier(Currency(1), 2);
    FAIL();
  } catch (const ERetirePlanException& e) {
    EXPECT_STREQ(e.what(), "Can not assign to DC salary tier");
  }
  EXPECT_EQ(er.TierCount(), 1);
}

TEST(DCERContribTest, TierListQueriesAndSorting) {
  TContribTiers tiers;
  EXPECT_EQ(tiers.GetHighCount(), 0);
  EXPECT_EQ(tiers.PenultimateYOSRequired(), 0);
  tiers.Add(5, 1, 0.03);
  tiers.Add(5.00001, 0.5, 0.05);
  tiers.Add(10, 1, 0.04);
  tiers.Add(20, 1, 0.04);
  EXPECT_EQ(tiers.GetHighCount(), 3);
  EXPECT_DOUBLE_EQ(tiers.PenultimateYOSRequired(), 10);
  TContribTiers group;
  tiers.AddTiersByHigh(5, group);
  EXPECT_EQ(group.Count(), 2);

  TDCPlan plan;
  TDCERContrib& er = plan.ERContrib();
  er.SetTierMethod(etmYOSPercentMatching);
  er.Tiers().Add(-1, 0.5, 0.02);
  er.Tiers().Add(10, 0.5, 0.06);
  er.Tiers().Add(10, 1.0, 0.03);
  er.Tiers().Add(3, 1.0, 0.03);
  er.SortTiers();
  const double expected[][2] = {{3, 0.03}, {10, 0.03}, {10, 0.06}, {-1, 0.02}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(er.Tiers()[i]->High(), expected[i][0]) << i;
    EXPECT_DOUBLE_EQ(er.Tiers()[i]->MaxPercent(), expected[i][1]) << i;
  }
  EXPECT_DOUBLE_EQ(er.MaxYOSRequired(), 3);  // below the largest bound, 10
}

TEST(DCERContribTest, AggregateLimitReadsOnlyForRothPlansMatchingWithPreTax) {
  TDCPlan plan;
  plan.ERContrib().SetAggregateLimit(6);
  EXPECT_EQ(plan.ERContrib().AggregateLimit(), 0);
  RothPlan(plan);
  EXPECT_EQ(plan.ERContrib().AggregateLimit(), 6);
  plan.ERRothContrib().SetERMatchesWithPreTaxContrib(false);
  EXPECT_EQ(plan.ERContrib().AggregateLimit(), 0);
}

TEST(DCERContribTest, KindsOfContribution) {
  TDCPlan plan;
  TDCERContrib& er = plan.ERContrib();
  EXPECT_FALSE(er.HasERContrib());
  EXPECT_FALSE(er.HasMatch());
  EXPECT_TRUE(er.ContribTypes().Empty());
  er.SetMatchPercent(50);
  er.SetMatchMaxPercent(6);
  er.SetPercent(3);
  er.SetDollarContribFreq(edcfAllChecks);
  er.SetDollarContribValue(25);
  EXPECT_TRUE(er.HasERContrib());
  EXPECT_TRUE(er.HasMatch());
  EXPECT_EQ(er.ContribTypes(), TERContribTypeSet({ectERMatching, ectPercentOfSalary, ectDollar}));

  TDCPlan dollarOnly;
  dollarOnly.ERContrib().SetDollarContribFreq(edcfLastOfYear);
  dollarOnly.ERContrib().SetDollarContribValue(500);
  EXPECT_TRUE(dollarOnly.ERContrib().HasERContrib());
  EXPECT_FALSE(dollarOnly.ERContrib().HasMatch());

  TDCPlan roth;
  roth.ERRothContrib().SetMatchPercent(50);
  EXPECT_FALSE(roth.ERRothContrib().HasERContrib());  // no Roth fund class
  roth.SetFundClass(T401kFund::Class());
  EXPECT_TRUE(roth.ERRothContrib().HasERContrib());
}

TEST(DCERContribTest, MatchingMaxPercent) {
  TDCPlan plan;
  TDCERContrib& er = plan.ERContrib();
  double combined = -1, preTax = -1, roth = -1;
  er.GetMatchingMaxPercent(1000, 5, combined, preTax, roth);
  EXPECT_EQ(combined, 0);
  EXPECT_EQ(preTax, 0);
  EXPECT_EQ(roth, 0);

  er.SetMatchPercent(50);
  er.SetMatchMaxPercent(6);
  er.SetMatchMaxDollar(40);  // 4% of a 1,000.00 paycheck
  plan.ERRothContrib().SetMatchMaxPercent(5);
  plan.ERRothContrib().SetMatchMaxDollar(20);
  er.GetMatchingMaxPercent(1000, 5, combined, preTax, roth);
  EXPECT_DOUBLE_EQ(preTax, 4);
  EXPECT_DOUBLE_EQ(roth, 2);
  EXPECT_EQ(combined, 0);
  er.GetMatchingMaxPercent(0, 5, combined, preTax, roth);  // no pay: a dollar cap allows nothing
  EXPECT_EQ(preTax, 0);
  EXPECT_EQ(roth, 0);

  er.SetMatchMaxDollar(0);
  er.SetTierMethod(etmPercentMatching);
  er.AddPercentMatchingTier(0.08, 0.25);
  plan.ERRothContrib().SetERMatchesWithPreTaxContrib(true);
  er.GetMatchingMaxPercent(1000, 5, combined, preTax, roth);
  EXPECT_DOUBLE_EQ(combined, 8);
  EXPECT_EQ(preTax, 0);
}

TEST(DCERContribTest, AssignCopiesEverySetting) {
  TDCPlan source;
  TDCERContrib& er = source.ERContrib();
  er.SetTierMethod(etmAge);
  er.AddAgeTier(50, 2);
  er.SetMatchPercent(50);
  er.SetDollarContribFreq(edcfLastOfMonth);
  er.SetAggregateLimit(7);
  er.SSWB().SetActive(true);
  er.ProfitSharing().SetFlatPercent(4);
  TDCPlan copy;
  copy.ERContrib().Assign(er);
  EXPECT_EQ(copy.ERContrib().TierCount(), 1);
  EXPECT_EQ(copy.ERContrib().MatchPercent(), 50);
  EXPECT_TRUE(copy.ERContrib().HasDollarContrib());
  EXPECT_EQ(copy.ERContrib().StoredAggregateLimit(), 7);
  EXPECT_TRUE(copy.ERContrib().SSWB().Active());
  EXPECT_EQ(copy.ERContrib().ProfitSharing().FlatPercent(), 4);
  EXPECT_EQ(copy.ERContrib().Plan(), &copy);
  EXPECT_FALSE(copy.ERContrib().CalcTiered());
}

}  // namespace
}  // namespace kivu
