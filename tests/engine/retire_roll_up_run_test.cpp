#include <gtest/gtest.h>

#include <string>

#include "engine/tax_neutral_income.h"
#include "engine/tax_wise_income.h"
#include "engine_fixture.h"
#include "period_text.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "model/accum/side_fund.h"
#include "model/tax/retire_act_tax.h"
#include "shared/rtl/format.h"

namespace kivu::test {
namespace {

// The projection's own loop, run as a loop set from outside: the months
// come out the same, and the projection rolls them up only after the run.
class TLoopFromOutside : public IRetireDistributionLoop {
public:
  void Run(TRetireSavingValues& aValues) override {
    if (aValues.RetireCalcs().Settings().TaxMethod() == rtmTaxWise) aValues.TaxWiseIncome().CalcTaxWiseIncome(aValues);
    else aValues.TaxNeutralIncome().CalcTaxNeutralIncome(aValues);
  }
};

struct TRunCase {
  const char* Name;
  TRetireTaxMethod Method;
  TRetireHandleExcessIncome Excess;
  // Income above the need the side fund holds, and for how many years.
  Currency Income;
  int Years;
  // The retirement rate of return, which the side fund earns.
  double ROR = 0;
  // A pre-tax and a Roth savings account of the client holding this much
  // and a quarter of it, which the tax-wise years' fills draw on until
  // they run out: the years they pay in take their entries from the paid
  // months alone, the years they run out in add up every month.
  Currency Savings = Currency();
  // A second income of the same amount starting on this date (none: 0):
  // started the month the first one stops, the months of that year list as
  // many accounts as ever, but not the same ones.
  TDateTime Follows = 0;
};

// Every year, average month and the totals of the last run.
std::string RunResultsText(TRetireSavingValues& aValues) {
  std::string text;
  TRetireValuesTimePeriods& years = aValues.AnnualValues();
  for (int i = 0; i < years.Count(); ++i) text += "year\n" + PeriodText(*years.Items(i));
  TRetireValuesTimePeriods& avgs = aValues.MonthlyAvgs();
  for (int i = 0; i < avgs.Count(); ++i) text += "avg\n" + PeriodText(*avgs.Items(i));
  text += "totals\n" + PeriodText(aValues.GetTotals());
  text += "averages\n" + PeriodText(aValues.Averages());
  return text;
}

// Client retiring 2027-06-30, the need flat at 4,000 a month, an income
// above it for some years whose excess the side fund takes: the fund's rows
// stand for its balances, which it hands over to the months after the run.
class RollUpInRunTest : public ::testing::TestWithParam<TRunCase>, public TEngineHousehold {
protected:
  RollUpInRunTest() {
    Values().SetDistributionLoop(nullptr);
    Calcs->Settings().SetRetireCOLA(0);
    Calcs->Settings().SetPreRetireCOLA(0);
    Model().Amount = Currency(4000);
  }

  std::string Results() { return RunResultsText(Values()); }
};

TEST_P(RollUpInRunTest, YearsBuiltAsTheRunGoesEqualThoseBuiltAfterIt) {
  const TRunCase& c = GetParam();
  Calcs->Settings().SetTaxMethod(c.Method);
  Calcs->Settings().SetHandleExcessIncome(c.Excess);
  Values().SetRetireROR(c.ROR);
  Calcs->KnownIncomeActs().AddAccount(7, "Bonus", raoClient, c.Income, 12, 0, 0, true, kisOwnerRetire, 0, kieYears,
                                      c.Years, kiprIgnore, 0);
  if (c.Follows > 0)
    Calcs->KnownIncomeActs().AddAccount(15, "Follow-on", raoClient, c.Income, 12, 0, 0, true, kisDate, c.Follows,
                                        kieOwnersDeath, 0, kiprIgnore, 0);
  if (c.Savings > Currency()) {
    int id = 8;
    for (const auto& [type, balance] : {std::pair{rattPreTax, c.Savings}, std::pair{rattRoth, c.Savings / 4}}) {
      TSavingsAct* act = Calcs->SavingsActs().AddAccount(id++);
      act->SetClientSpouseID(csClient);
      act->SetBalance(balance);
      act->SetSavingsActType(type);
      act->SetPayoutROR(3);
    }
  }
  const std::string inRun = Results();
  // The fund held money at some year's end, which the years must show.
  const TRetireSideFundAct& fund = Values().SideFundAct();
  bool heldAtYearEnd = false;
  TRetireValuesTimePeriods& years = Values().AnnualValues();
  for (int i = 0; i < years.Count(); ++i)
    if (years.Items(i)->Accounts().BalanceByAccount(&fund) > Currency()) heldAtYearEnd = true;
  EXPECT_EQ(heldAtYearEnd, c.Excess == rheiDepositSideFund);
  ASSERT_GT(years.Count(), 20);

  TLoopFromOutside outside;
  Values().SetDistributionLoop(&outside);
  Values().Invalidate();
  const std::string afterRun = Results();
  EXPECT_EQ(Values().CalculateCount(), 2);
  EXPECT_EQ(inRun, afterRun);
}

// A household whose plan is recomputed to another length: each run makes
// as many years as its plan holds from the years the run before left,
// fewer, more or as many again, and every year, average month and total
// is what a household computed afresh to that length shows.
class RollUpOfAnotherLengthTest : public ::testing::Test {
protected:
  struct THousehold : TEngineHousehold {
    explicit THousehold(TRetireTaxMethod aMethod) {
      Values().SetDistributionLoop(nullptr);
      Calcs->Settings().SetRetireCOLA(0);
      Calcs->Settings().SetPreRetireCOLA(0);
      Calcs->Settings().SetTaxMethod(aMethod);
      Model().Amount = Currency(4000);
      Calcs->KnownIncomeActs().AddAccount(7, "Bonus", raoClient, Currency(6000), 12, 0, 0, true, kisOwnerRetire, 0,
                                          kieYears, 3, kiprIgnore, 0);
    }
    void LiveTo(double aAge) {
      Calcs->Client().SetRetireLifeExpectAgeData(aAge);
      Values().Invalidate();
    }
    std::string Results() { return RunResultsText(Values()); }
  };
};

TEST_F(RollUpOfAnotherLengthTest, EachLengthShowsTheYearsOfAFreshHousehold) {
  for (const TRetireTaxMethod method : {rtmNone, rtmTaxWise}) {
    SCOPED_TRACE(method == rtmNone ? "tax-neutral" : "tax-wise");
    THousehold recomputed(method);
    // Fewer years, more, as many again (the years set aside all taken
    // back at once) and fewer.
    const struct {
      double Age;
      bool AsManyYears;
    } runs[] = {{90, false}, {84, false}, {95, false}, {95, true}, {90, false}};
    int lastCount = 0;
    for (const auto& run : runs) {
      SCOPED_TRACE(Format("to %.0f", {run.Age}));
      recomputed.LiveTo(run.Age);
      const std::string text = recomputed.Results();
      THousehold fresh(method);
      fresh.LiveTo(run.Age);
      EXPECT_EQ(text, fresh.Results());
      const int count = recomputed.Values().AnnualValues().Count();
      EXPECT_EQ(count == lastCount, run.AsManyYears);
      lastCount = count;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RollUpInRunTest,
    ::testing::Values(TRunCase{"NeutralFundKeeps", rtmNone, rheiDepositSideFund, Currency(5000), 3},
                      TRunCase{"NeutralFundForTheYear", rtmNone, rheiSideFundForYear, Currency(5000), 3},
                      TRunCase{"TaxWiseFundKeeps", rtmTaxWise, rheiDepositSideFund, Currency(9000), 4},
                      TRunCase{"TaxWiseFundForTheYear", rtmTaxWise, rheiSideFundForYear, Currency(9000), 4},
                      TRunCase{"NeutralFundEarning", rtmNone, rheiDepositSideFund, Currency(5000), 3, 5},
                      TRunCase{"TaxWiseFundEarning", rtmTaxWise, rheiDepositSideFund, Currency(9000), 4, 5},
                      TRunCase{"TaxWiseSavingsRunOut", rtmTaxWise, rheiDepositSideFund, Currency(6000), 2, 4,
                               Currency(90000)},
                      TRunCase{"TaxWiseSavingsRunOutFundForTheYear", rtmTaxWise, rheiSideFundForYear,
                               Currency(6000), 2, 4, Currency(90000)},
                      TRunCase{"TaxWiseIncomeFollowsOn", rtmTaxWise, rheiDepositSideFund, Currency(6000), 2, 4,
                               Currency(90000), D(2029, 8, 31)},
                      TRunCase{"NeutralIncomeFollowsOn", rtmNone, rheiDepositSideFund, Currency(6000), 2, 4,
                               Currency(90000), D(2029, 8, 31)}),
    [](const ::testing::TestParamInfo<TRunCase>& aInfo) { return std::string(aInfo.param.Name); });

}  // namespace
}  // namespace kivu::test
