#include "model/tax/retire_tax_calc.h"

#include <gtest/gtest.h>

#include "model/tax/federal_tax_tables.h"
#include "model/tax/payment_tiers.h"
#include "shared/rtl/exceptions.h"
#include "tax_test_support.h"

namespace kivu {
namespace {

using tax_test::ExampleTable;
using tax_test::Money;

class RetireTaxCalc : public ::testing::Test {
protected:
  RetireTaxCalc() { calc.TaxTableTiers().Assign(ExampleTable()); }
  TRetireTaxCalc calc;
};

void ExpectLine(const TTaxBracketTier& aLine, double aBracket, double aRate, double aAfterTax, double aTaxes) {
  EXPECT_DOUBLE_EQ(aLine.IncomeTaxBracket(), aBracket);
  EXPECT_DOUBLE_EQ(aLine.TaxRate(), aRate);
  EXPECT_EQ(aLine.AfterTaxIncome(), Money(aAfterTax));
  EXPECT_EQ(aLine.TaxesPaid(), Money(aTaxes));
}

TEST_F(RetireTaxCalc, AfterTaxIncomeWithBreakdown) {
  TTaxBracketTiers lines;
  EXPECT_EQ(calc.GetAfterTaxIncome(Money(100000), &lines), Money(77700.50));
  ASSERT_EQ(lines.Count(), 2);
  ExpectLine(*lines.Items(0), 15, 15, 37272.50, 6577.50);
  ExpectLine(*lines.Items(1), 28, 28, 40428, 15722);

  TTaxBracketTiers zero;
  EXPECT_EQ(calc.GetAfterTaxIncome(Money(0), &zero), Money(0));
  ASSERT_EQ(zero.Count(), 1);
  ExpectLine(*zero.Items(0), 15, 15, 0, 0);

  EXPECT_EQ(calc.GetAfterTaxIncome(Money(200000)), Money(200000 - 23965.50 - 29155.50));
  // Nothing to tax with: the income itself.
  EXPECT_EQ(TRetireTaxCalc().GetAfterTaxIncome(Money(1234.56)), Money(1234.56));
}

TEST_F(RetireTaxCalc, PreTaxIncomeNeededIsTheInverse) {
  EXPECT_EQ(calc.GetPreTaxIncomeNeeded(Money(77700.50), Money(0)), Money(100000));
  EXPECT_EQ(calc.GetPreTaxIncomeNeeded(Money(0), Money(50000)), Money(50000));
  // With a salary the result includes it: the need comes on top of the
  // salary's own after-tax income.
  const Currency salaryAfterTax = calc.GetAfterTaxIncome(Money(40000));
  const Currency total = calc.GetPreTaxIncomeNeeded(Money(10000), Money(40000));
  EXPECT_EQ(total, Money(53193.75));
  EXPECT_EQ(calc.GetAfterTaxIncome(total) - salaryAfterTax, Money(10000));
  // Into the unbounded tier.
  const Currency large = calc.GetPreTaxIncomeNeeded(Money(150000), Money(0));
  EXPECT_EQ(calc.GetAfterTaxIncome(large), Money(150000));
  EXPECT_EQ(TRetireTaxCalc().GetPreTaxIncomeNeeded(Money(900), Money(0)), Money(900));
}

TEST_F(RetireTaxCalc, MarginalIncomeTaxTiersGrossesUpBracketByBracket) {
  TTaxBracketTiers lines;
  EXPECT_EQ(calc.GetMarginalIncomeTaxTiers(Money(10000), Money(40000), lines), Money(13193.75));
  ASSERT_EQ(lines.Count(), 2);
  ExpectLine(*lines.Items(0), 15, 15, 3272.50, 577.50);
  ExpectLine(*lines.Items(1), 28, 28, 6727.50, 2616.25);

  // Starting in the top tier.
  TTaxBracketTiers top;
  EXPECT_EQ(calc.GetMarginalIncomeTaxTiers(Money(6900), Money(500000), top), Money(10000));
  ASSERT_EQ(top.Count(), 1);
  ExpectLine(*top.Items(0), 31, 31, 6900, 3100);
}

TEST_F(RetireTaxCalc, MarginalIncomeTaxTiersOnAnEmptyTableIsAClearError) {
  TRetireTaxCalc empty;
  TTaxBracketTiers lines;
  try {
    empty.GetMarginalIncomeTaxTiers(Money(100), Money(0), lines);
    FAIL() << "no error on an empty table";
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "The retirement tax table has no tiers to gross up an income");
  }
  // Unconfigured, all bounds below the income: no tier to start in.
  TRetireTaxCalc unconfigured;
  unconfigured.TaxTableTiers().Add(Money(1000), 10);
  EXPECT_THROW(unconfigured.GetMarginalIncomeTaxTiers(Money(100), Money(5000), lines), EListError);
}

TEST(RetireTaxCalcRates, AFullRateCannotBeGrossedUpAndSaysSo) {
  // At 100 % nothing is left after tax; grossing up is a clear error.
  TRetireTaxCalc calc;
  calc.TaxTableTiers().Add(Money(-1), 100);
  calc.TaxTableTiers().Configure();
  TTaxBracketTiers lines;
  EXPECT_THROW(calc.GetMarginalIncomeTaxTiers(Money(100), Money(0), lines), EConvertError);
  EXPECT_THROW(calc.GetPreTaxIncomeNeeded(Money(100), Money(0)), EConvertError);
  EXPECT_EQ(calc.GetAfterTaxIncome(Money(100)), Money(0));
}

TEST_F(RetireTaxCalc, IncrementalAfterTaxIncome) {
  TTaxBracketTiers lines;
  lines.Add(99, 99, Money(1), Money(1));  // cleared first
  const Currency result = calc.CalcIncrementalAfterTaxIncome(Money(53193.75), Money(40000), lines);
  EXPECT_EQ(result, calc.GetAfterTaxIncome(Money(53193.75)) - calc.GetAfterTaxIncome(Money(40000)));
  EXPECT_EQ(result, Money(10000));
  ASSERT_EQ(lines.Count(), 2);
  ExpectLine(*lines.Items(0), 15, 15, 37272.50 - 34000, 6577.50 - 6000);
  ExpectLine(*lines.Items(1), 28, 28, 6727.50, 2616.25);

  // Both incomes in the same tier with the same after-tax income: no line.
  TTaxBracketTiers same;
  EXPECT_EQ(calc.CalcIncrementalAfterTaxIncome(Money(1000), Money(1000), same), Money(0));
  EXPECT_EQ(same.Count(), 0);
}

// The caller's two blocks, kept from one question to the next (more tiers
// reached, then fewer, then the same again), give what blocks made for each
// question give: no line of an earlier question lingers or merges.
TEST_F(RetireTaxCalc, IncrementalAfterTaxIncomeInKeptBlocksIsAsInFreshOnes) {
  const struct {
    double Total;
    double Before;
  } questions[] = {{200000, 40000}, {53193.75, 40000}, {1000, 1000}, {45000, 43000}, {0, 0}, {200000, 40000}};
  TPaymentTiers total;
  TPaymentTiers before;
  for (const auto& q : questions) {
    TTaxBracketTiers fresh;
    TTaxBracketTiers kept;
    kept.Add(99, 99, Money(1), Money(1));  // cleared first
    const Currency expected = calc.CalcIncrementalAfterTaxIncome(Money(q.Total), Money(q.Before), fresh);
    EXPECT_EQ(calc.CalcIncrementalAfterTaxIncome(Money(q.Total), Money(q.Before), kept, total, before), expected)
        << q.Total << " over " << q.Before;
    ASSERT_EQ(kept.Count(), fresh.Count()) << q.Total << " over " << q.Before;
    for (int i = 0; i < fresh.Count(); ++i) {
      const TTaxBracketTier& line = *fresh.Items(i);
      ExpectLine(*kept.Items(i), line.IncomeTaxBracket(), line.TaxRate(), line.AfterTaxIncome().ToDouble(),
                 line.TaxesPaid().ToDouble());
    }
  }
}

TEST_F(RetireTaxCalc, RoomAndBrackets) {
  EXPECT_EQ(calc.GetIncomeUnderBracket(Money(40000), 15), Money(3850));
  EXPECT_EQ(calc.GetIncomeUnderBracket(Money(40000), 31), Money(0));
  EXPECT_EQ(calc.GetIncomeUnderBracket(Money(40000), 10), Money(0));
  EXPECT_EQ(calc.GetIncomeUnderBracket(Money(40000), 28), Money(65950));
  EXPECT_EQ(calc.GetIncomeUnderBracket(Money(50000), 15), Money(0));

  Currency low, high;
  calc.GetBracketIncomeByRate(28, low, high);
  EXPECT_EQ(low, Money(43850));
  EXPECT_EQ(high, Money(105950));
  calc.GetBracketIncomeByRate(29, low, high);
  EXPECT_EQ(low, Money(0));
  EXPECT_EQ(high, Money(0));

  EXPECT_DOUBLE_EQ(calc.GetBracketByTaxableIncome(Money(43849.99)), 15);
  EXPECT_DOUBLE_EQ(calc.GetBracketByTaxableIncome(Money(43850)), 28);
  EXPECT_DOUBLE_EQ(calc.GetBracketByTaxableIncome(Money(1e7)), 31);
  try {
    TRetireTaxCalc().GetBracketByTaxableIncome(Money(1234.5));
    FAIL() << "no error on an empty table";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "Unable to find tax tier for income: $1,234.50");
  }

  double bracket = 0;
  calc.GetMarginalTaxBracket(Money(500000), bracket, low, high);
  EXPECT_DOUBLE_EQ(bracket, 31);
  EXPECT_EQ(low, Money(105950));
  EXPECT_EQ(high, Money(-1));
  calc.GetMarginalTaxBracket(Money(50000), bracket, low, high);
  EXPECT_DOUBLE_EQ(bracket, 28);
  TRetireTaxCalc().GetMarginalTaxBracket(Money(50000), bracket, low, high);
  EXPECT_EQ(bracket, 0);
  EXPECT_EQ(low, Money(0));
  EXPECT_EQ(high, Money(0));
}

TEST_F(RetireTaxCalc, EffectiveMarginalBracketAndRoom) {
  Currency room;
  EXPECT_EQ(calc.GetEffecitveMarginalTaxBracket(Money(43850), room), Money(0.28));
  EXPECT_EQ(room, Money(62100));
  EXPECT_EQ(calc.GetEffecitveMarginalTaxBracket(Money(43849.995), room), Money(0.28));
  EXPECT_EQ(calc.GetEffecitveMarginalTaxBracket(Money(43849.99), room), Money(0.15));
  EXPECT_EQ(room, Money(0.01));
  EXPECT_EQ(calc.GetEffecitveMarginalTaxBracket(Money(200000), room), Money(0.31));
  EXPECT_EQ(room, Money(999999999));
  EXPECT_EQ(TRetireTaxCalc().GetEffecitveMarginalTaxBracket(Money(5), room), Money(0));
  EXPECT_EQ(room, Money(0));
}

TEST(RetireTaxCalcSettings, InflationRateIsKeptAsAFactor) {
  TRetireTaxCalc calc;
  EXPECT_DOUBLE_EQ(calc.InflationRate(), 0);
  calc.SetInflationRate(2.5);
  EXPECT_NEAR(calc.InflationRate(), 2.5, 1e-12);
}

TEST(TaxBracketTiers, AddMergesLinesWithTheSameRates) {
  TTaxBracketTiers lines;
  lines.Add(22, 22, Money(780), Money(220));
  lines.Add(22.00005, 22, Money(78), Money(22));
  lines.Add(12, 22, Money(100), Money(10));
  ASSERT_EQ(lines.Count(), 2);
  EXPECT_EQ(lines.Items(0)->AfterTaxIncome(), Money(858));
  EXPECT_EQ(lines.Items(0)->PreTaxIncome(), Money(1100));
  EXPECT_DOUBLE_EQ(lines.Items(0)->TaxRateInverse(), 1 / 0.78);

  TTaxBracketTiers other;
  other.Add(10, 10, Money(90), Money(10));
  other.Add(22, 22, Money(2), Money(1));
  lines.AddTiers(other);  // one new line: sorted by withdrawal bracket
  ASSERT_EQ(lines.Count(), 3);
  EXPECT_DOUBLE_EQ(lines.Items(0)->IncomeTaxBracket(), 10);
  EXPECT_DOUBLE_EQ(lines.Items(1)->IncomeTaxBracket(), 12);
  EXPECT_EQ(lines.FindByRates(22, 22)->AfterTaxIncome(), Money(860));
  EXPECT_EQ(lines.FindByRates(24, 24), nullptr);

  EXPECT_EQ(lines.TaxesPaid(), Money(263));
  EXPECT_DOUBLE_EQ(lines.HighRate(), 22);
  EXPECT_EQ(lines.IncomeByWithdrawalRate(22), Money(860));
  EXPECT_EQ(lines.IncomeByIncomeTaxBracket(12), Money(100));
  EXPECT_EQ(lines.IncomeByIncomeTaxRate(22), Money(960));
  EXPECT_DOUBLE_EQ(lines.TaxesPaidByIncomeTaxBracket(22), 253);
  EXPECT_EQ(lines.AfterTaxIncomeByBrackets(12, 22), Money(100));
  EXPECT_EQ(lines.TaxableIncomeByBrackets(12, 22), Money(110));
  EXPECT_EQ(lines.TaxesPaidByBrackets(22, 22), Money(243));
  EXPECT_EQ(lines.TaxesPaidByBrackets(22, 12), Money(0));

  lines.AvgTaxes(1.0 / 3);
  EXPECT_EQ(lines.FindByRates(22, 22)->TaxesPaid(), Money(81));
  EXPECT_EQ(lines.FindByRates(10, 10)->TaxesPaid(), Money(3.33));
  EXPECT_EQ(lines.FindByRates(10, 10)->AfterTaxIncome(), Money(90));

  TTaxBracketTiers copy;
  copy.Assign(Money(5), lines);
  ASSERT_EQ(copy.Count(), 3);
  EXPECT_EQ(copy.FindByRates(10, 10)->AfterTaxIncome(), Money(95));
  EXPECT_EQ(TTaxBracketTiers().HighRate(), 0);
  EXPECT_THROW(copy.Items(3), EListError);
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

// Grossing up a need and taxing the result gives the need back (to the cent
// or two that rounding allows), on every built-in table with a deduction,
// with and without a salary underneath.
TEST(RetireTaxCalcRoundTrip, GrossUpInvertsAfterTaxOnTheBuiltInTables) {
  const TBaseFederalTaxTableModelClasses& registry = FederalTaxTableModelClasses();
  for (int t = 0; t < registry.Count(); ++t) {
    SCOPED_TRACE(registry.Items(t)->Descrip());
    TRetireTaxCalc calc;
    calc.TaxTableTiers().Assign(registry.Items(t)->Create()->TaxTableTiers());
    calc.TaxTableTiers().AddDeduction(Currency(14600));
    for (double need : {0.01, 999.99, 12345.67, 48000.0, 150000.0, 987654.32}) {
      for (double salary : {0.0, 30000.0, 250000.0}) {
        const Currency gross = calc.GetPreTaxIncomeNeeded(Currency(need), Currency(salary));
        const Currency net = calc.GetAfterTaxIncome(gross) - calc.GetAfterTaxIncome(Currency(salary));
        EXPECT_NEAR(net.ToDouble(), need, 0.02) << "need " << need << " salary " << salary;
        // The bracket-by-bracket gross-up agrees with the closed form.
        TTaxBracketTiers lines;
        const Currency marginal = calc.GetMarginalIncomeTaxTiers(Currency(need), Currency(salary), lines);
        EXPECT_NEAR((Currency(salary) + marginal).ToDouble(), gross.ToDouble(), 0.05);
        EXPECT_NEAR(lines.TaxesPaid().ToDouble() + need, marginal.ToDouble(), 0.05);
      }
    }
  }
}

}  // namespace
}  // namespace kivu
