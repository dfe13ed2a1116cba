// A sweep's scenarios share each person's months across the other person's
// claiming months (the months before a survivor benefit too, the survivor
// benefit's own months folded after them): every scenario of a sweep, on one
// thread and on a pool, has the totals, present values, months and actions
// (amounts first paid, notes, the earnings-test recalculation and its
// withheld months) that it has when calculated alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/social_security/ss_scenario.h"
#include "platform/async/task.h"
#include "ss_working_couple.h"

namespace kivu {
namespace {

struct TStreamsCase {
  const char* Name;
  bool Couple;
  double ClientPay, SpousePay;
  int ClientLife, SpouseLife;
  // Benefits from the earnings histories (which end in 2025), or from the
  // projected PIAs with pay going on until the retirement age given, so
  // that the earnings test withholds.
  bool Projected = false;
  int RetireAge = 64;
};

// Two workers with earnings histories, their 2025 pay and life expectancies given.
struct TSweepCouple : bench::TClaimingCouple {
  explicit TSweepCouple(const TStreamsCase& aCase) : TClaimingCouple(sfQuarterly) {
    Data.FIncludeSpouse = aCase.Couple;
    Data.FCalcAnalysis = sscaTimeValueMoney;
    Data.FRetireCOLA = 3;
    Data.FRetireROR = 5;
    Data.Client().FLifeExpectAge = aCase.ClientLife;
    Data.Spouse().FLifeExpectAge = aCase.SpouseLife;
    const double pay[2] = {aCase.ClientPay, aCase.SpousePay};
    for (TClientSpouse cs : {csClient, csSpouse}) {
      TSSPerson& p = Data.GetPerson(cs);
      const double yearly = pay[cs == csSpouse ? 1 : 0];
      bench::TWorkingCouple::Worker(p, aCase.RetireAge, cs == csSpouse ? 10 : 6, Currency(std::round(yearly / 12)),
                                    yearly);
      if (aCase.Projected) p.FBenefitMethod = ssbmProjectedValue;
    }
    Data.CalcPersons();
  }
};

int AdjMonths(const TSSAction& aAction) {
  const auto* adj = dynamic_cast<const TSSPIAAdjAction*>(&aAction);
  return adj ? adj->EarnedIncomeAdjMonths() : -1;
}

void ExpectSameActions(const TSSActions& aSwept, const TSSActions& aAlone, const std::string& aWhere) {
  ASSERT_EQ(aSwept.Count(), aAlone.Count()) << aWhere;
  for (int k = 0; k < aSwept.Count(); ++k) {
    const TSSAction &a = *aSwept.Items(k), &b = *aAlone.Items(k);
    const std::string at = aWhere + " action " + std::to_string(k);
    EXPECT_EQ(a.ActionType(), b.ActionType()) << at;
    EXPECT_EQ(a.DateInt(), b.DateInt()) << at;
    EXPECT_EQ(a.Income(), b.Income()) << at;
    EXPECT_EQ(a.IncomeFV(), b.IncomeFV()) << at;
    EXPECT_EQ(a.MonthsEarly(), b.MonthsEarly()) << at;
    EXPECT_EQ(a.Years() * 12 + a.Months(), b.Years() * 12 + b.Months()) << at;
    EXPECT_TRUE(a.Notes() == b.Notes()) << at;
    EXPECT_EQ(AdjMonths(a), AdjMonths(b)) << at;
  }
}

void ExpectSamePerson(const TSSPersonScenario& aSwept, const TSSPersonScenario& aAlone, const std::string& aWhere) {
  EXPECT_EQ(aSwept.MonthCount(), aAlone.MonthCount()) << aWhere;
  EXPECT_EQ(aSwept.TotalIncome(), aAlone.TotalIncome()) << aWhere;
  EXPECT_EQ(aSwept.IncomeStartDate(), aAlone.IncomeStartDate()) << aWhere;
  EXPECT_EQ(aSwept.IncomeStartAge(), aAlone.IncomeStartAge()) << aWhere;
  EXPECT_EQ(aSwept.LastIncomeDate(), aAlone.LastIncomeDate()) << aWhere;
  EXPECT_EQ(aSwept.FirstYear(), aAlone.FirstYear()) << aWhere;
  EXPECT_EQ(aSwept.LastYear(), aAlone.LastYear()) << aWhere;
  ExpectSameActions(aSwept.Actions(), aAlone.Actions(), aWhere);
}

TEST(SSSweepStreams, EveryScenarioOfASweepIsWhatItIsCalculatedAlone) {
  const TStreamsCase cases[] = {
      // The spouse outlives the client and draws a survivor benefit.
      {"working couple", true, 62000, 38000, 90, 92},
      // The spouse's own benefit is below half the client's: spousal benefits.
      {"low-earning spouse", true, 62000, 9000, 90, 92},
      // The lower-earning client outlives the spouse.
      {"surviving client", true, 30000, 62000, 95, 84},
      {"single worker", false, 62000, 0, 90, 92},
      // Notes and recalculations of the earnings test on the persons' actions.
      {"earnings test", true, 62000, 38000, 90, 92, true, 66},
      {"earnings test, surviving client", true, 62000, 38000, 95, 84, true, 66},
  };
  async::ThreadPool pool(3);
  for (const TStreamsCase& c : cases) {
    for (async::ThreadPool* on : {static_cast<async::ThreadPool*>(nullptr), &pool}) {
      TSweepCouple couple(c);
      TSocialSecurityCalcs swept(&couple.Data);
      swept.SetThreadPool(on);
      swept.Calculate();
      // The same scenarios generated again and each calculated on its own.
      TSocialSecurityCalcs alone(&couple.Data);
      alone.GenerateScenarios();
      TSSGenScenarios& a = alone.GeneratedScenarios();
      TSSGenScenarios& s = swept.GeneratedScenarios();
      ASSERT_EQ(s.Count(), a.Count()) << c.Name;
      ASSERT_GT(s.Count(), 30) << c.Name;
      for (int i = 0; i < s.Count(); ++i) {
        TSSScenario& one = *a.Items(i);
        one.SetNow(swept.RunNow());
        one.CalculateTotals();
        TSSScenario& from = *s.Items(i);
        const std::string where =
            std::string(c.Name) + (on ? " on a pool: " : ": ") + from.GetDescription(ssdtShort);
        ASSERT_EQ(from.GetDescription(ssdtShort), one.GetDescription(ssdtShort)) << where;
        EXPECT_EQ(from.LifetimeIncome(), one.LifetimeIncome()) << where;
        EXPECT_EQ(from.TimeValueOfMoney(), one.TimeValueOfMoney()) << where;
        EXPECT_EQ(from.IncomeStartDate(), one.IncomeStartDate()) << where;
        EXPECT_EQ(from.IncomeEndDate(), one.IncomeEndDate()) << where;
        ExpectSamePerson(from.Client(), one.Client(), where + " (client)");
        ExpectSamePerson(from.Spouse(), one.Spouse(), where + " (spouse)");
        if (testing::Test::HasFailure()) return;
      }
    }
  }
}

// Each thread keeps the streams it found last for the months that recur:
// they are of one calculation only. A second sweep of the same couple after
// an edit of what every stream shares (the COLA, not part of a person's
// key), on the same threads, gives what each scenario gives calculated alone.
TEST(SSSweepStreams, ASweepAfterAnEditOfTheSharedDataIsWhatItIsCalculatedAlone) {
  async::ThreadPool pool(3);
  for (async::ThreadPool* on : {static_cast<async::ThreadPool*>(nullptr), &pool}) {
    bench::TClaimingCouple couple(sfQuarterly);
    TSocialSecurityCalcs swept(&couple.Data);
    swept.SetThreadPool(on);
    swept.Calculate();
    const double before = swept.GeneratedScenarios().HighestIncome()->LifetimeIncome();
    couple.Data.FCOLACustomValue = 4;
    couple.Data.CalcPersons();
    swept.Calculate();
    TSocialSecurityCalcs alone(&couple.Data);
    alone.GenerateScenarios();
    TSSGenScenarios& a = alone.GeneratedScenarios();
    TSSGenScenarios& s = swept.GeneratedScenarios();
    ASSERT_EQ(s.Count(), a.Count());
    EXPECT_GT(s.HighestIncome()->LifetimeIncome(), before);
    for (int i = 0; i < s.Count(); ++i) {
      TSSScenario& one = *a.Items(i);
      one.SetNow(swept.RunNow());
      one.CalculateTotals();
      TSSScenario& from = *s.Items(i);
      const std::string where = std::string(on ? "on a pool: " : "") + from.GetDescription(ssdtShort);
      ASSERT_EQ(from.GetDescription(ssdtShort), one.GetDescription(ssdtShort)) << where;
      ASSERT_EQ(from.LifetimeIncome(), one.LifetimeIncome()) << where;
      ASSERT_EQ(from.IncomeEndDate(), one.IncomeEndDate()) << where;
    }
  }
}

}  // namespace
}  // namespace kivu
