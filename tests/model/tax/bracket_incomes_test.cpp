#include "model/tax/bracket_incomes.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "model/tax/retire_tax_calc.h"
#include "model/tax/shortfall_brackets.h"
#include "model/tax/withdrawal_tiers.h"
#include "shared/rtl/exceptions.h"
#include "tax_test_support.h"

namespace kivu {
namespace {

using tax_test::Money;

TEST(RetireIncomeTaxTier, Reductions) {
  TRetireIncomeTaxTier tier(22, Money(1000));
  EXPECT_EQ(tier.AfterTaxIncome(), Money(780));
  tier.ReduceByAfterTaxIncome(Money(390));
  EXPECT_EQ(tier.TaxableIncome(), Money(500));
  tier.ReduceByAfterTaxIncome(Money(10000));
  EXPECT_EQ(tier.TaxableIncome(), Money(0));

  TRetireIncomeTaxTier other(22, Money(1000));
  other.ReduceByTaxableIncome(Money(999.99));  // 0.01 is below 0.02
  EXPECT_EQ(other.TaxableIncome(), Money(0));
  TRetireIncomeTaxTier kept(22, Money(1000));
  kept.ReduceByTaxableIncome(Money(999.98));  // 0.02 stays
  EXPECT_EQ(kept.TaxableIncome(), Money(0.02));
  EXPECT_DOUBLE_EQ(kept.InverseBracket(), 1 / 0.78);
}

TEST(RetireIncomeTaxTiers, AssignConsumesCoveredIncome) {
  TRetireIncomeTaxTiers tiers;
  tiers.Add(10, Money(5000));
  tiers.Add(12, Money(20000));

  TRetireIncomeTaxTiers left;
  left.Assign(tiers, Money(7000), Money(0));
  ASSERT_EQ(left.Count(), 1);
  EXPECT_DOUBLE_EQ(left.Items(0)->WithdrawalBracket(), 12);
  EXPECT_EQ(left.Items(0)->TaxableIncome(), Money(18000));

  TRetireIncomeTaxTiers withNonTaxable;
  withNonTaxable.Assign(tiers, Money(7000), Money(880));
  ASSERT_EQ(withNonTaxable.Count(), 1);
  EXPECT_EQ(withNonTaxable.Items(0)->TaxableIncome(), Money(17000));

  // Non-taxable income spread over several tiers, emptying the first.
  TRetireIncomeTaxTiers spread;
  spread.Assign(tiers, Money(0), Money(4500 + 880));
  ASSERT_EQ(spread.Count(), 1);
  EXPECT_EQ(spread.Items(0)->TaxableIncome(), Money(19000));

  // Everything covered.
  TRetireIncomeTaxTiers none;
  none.Assign(tiers, Money(30000), Money(0));
  EXPECT_EQ(none.Count(), 0);
}

TEST(RetireIncomeTaxTiers, LookupsAndRange) {
  TRetireIncomeTaxTiers tiers;
  EXPECT_EQ(tiers.IncomeByBracket(22), Money(-1));
  EXPECT_DOUBLE_EQ(tiers.InverseHighTaxTier(), -1);
  tiers.Update();
  EXPECT_DOUBLE_EQ(tiers.LowBracket(), 0);
  EXPECT_DOUBLE_EQ(tiers.InverseHighTaxTier(), 1);

  tiers.Add(24, Money(300));
  tiers.Add(12, Money(100));
  EXPECT_DOUBLE_EQ(tiers.LowestXBrackets(3), 100);
  tiers.AddBracket(12, Money(50));
  tiers.AddBracket(22, Money(200));
  ASSERT_EQ(tiers.Count(), 3);
  EXPECT_EQ(tiers.IncomeByBracket(12), Money(150));
  EXPECT_EQ(tiers.IncomeByBracket(10), Money(-1));
  tiers.Update();
  EXPECT_DOUBLE_EQ(tiers.LowBracket(), 12);
  EXPECT_DOUBLE_EQ(tiers.HiBracket(), 24);
  EXPECT_DOUBLE_EQ(tiers.InverseHighTaxTier(), 1.0 / 24);
  EXPECT_DOUBLE_EQ(tiers.Items(1)->WithdrawalBracket(), 22);  // sorted
  EXPECT_DOUBLE_EQ(tiers.HighestXBrackets(1), 24);
  EXPECT_DOUBLE_EQ(tiers.HighestXBrackets(3), 12);
  EXPECT_DOUBLE_EQ(tiers.HighestXBrackets(4), 0);
  EXPECT_DOUBLE_EQ(tiers.LowestXBrackets(2), 22);
  // Counts below one name no tier.
  EXPECT_DOUBLE_EQ(tiers.HighestXBrackets(0), 0);
  EXPECT_DOUBLE_EQ(tiers.LowestXBrackets(0), 100);

  TRetireIncomeTaxTiers more;
  more.AddTiers(tiers);
  more.AddTiers(tiers);
  EXPECT_EQ(more.IncomeByBracket(24), Money(600));
  more.Items(0)->SetTaxableIncome(Money(0.009));
  more.RemoveZeroIncomes();
  EXPECT_EQ(more.Count(), 2);
  EXPECT_THROW(more.Items(2), EListError);
}

TEST(ShortfallBracket, AfterTaxValueAndReductions) {
  TShortfallBracket bracket(24, Money(1000));
  EXPECT_EQ(bracket.AfterTaxShortfall(), Money(760));
  bracket.ReduceAfterTaxShortfall(Money(380));
  EXPECT_EQ(bracket.PreTaxShortfall(), Money(500));
  EXPECT_EQ(bracket.AfterTaxShortfall(), Money(380));
  bracket.ReducePreTaxShortfall(Money(600));
  EXPECT_EQ(bracket.PreTaxShortfall(), Money(0));
  EXPECT_EQ(bracket.AfterTaxShortfall(), Money(0));
  bracket.SetPreTaxShortfall(Money(0.009));
  EXPECT_EQ(bracket.PreTaxShortfall(), Money(0));
  EXPECT_DOUBLE_EQ(bracket.EffectiveBracket(), 0.24);
}

TEST(ShortfallBracket, TheAfterTaxShortfallFollowsEveryChangeOfThePreTaxOne) {
  // A reduction of each kind, or none, then both shortfalls as they stand.
  struct TCase {
    double Bracket;
    double Start;
    double PreTaxCut;
    double AfterTaxCut;
    double PreTax;
    double AfterTax;
  };
  const TCase cases[] = {
      {22, 1000.01, 0, 0, 1000.01, 780.01},     // 780.0078 to the cent
      {37, 0.01, 0, 0, 0.01, 0.01},             // a cent nets 0.0063, a cent again
      {12.5, 100, 99.995, 0, 0, 0},             // half a cent left is nothing
      {10, 500, 0.0049, 0, 499.9951, 450},      // 449.99559 to the cent
      {24, 1000, 0, 380, 500, 380},             // 380 nets from 500 pre-tax
      {35, 200, 0, 200, 0, 0},                  // more than the bracket holds closes it
      {22, 300, 300, 0, 0, 0},                  // closed exactly
      {0, 250.55, 0, 0.55, 250, 250},           // untaxed: the same either side
  };
  for (const TCase& c : cases) {
    TShortfallBracket bracket(c.Bracket, Money(c.Start));
    if (c.PreTaxCut > 0) bracket.ReducePreTaxShortfall(Money(c.PreTaxCut));
    if (c.AfterTaxCut > 0) bracket.ReduceAfterTaxShortfall(Money(c.AfterTaxCut));
    EXPECT_EQ(bracket.PreTaxShortfall(), Money(c.PreTax)) << c.Bracket << " " << c.Start;
    EXPECT_EQ(bracket.AfterTaxShortfall(), Money(c.AfterTax)) << c.Bracket << " " << c.Start;
  }
}

// The booking takes an untaxed amount whole where the bracket says it
// covers it, without the after-tax shortfall's rounding: it may say so only
// where that shortfall is at least the amount, and does a cent below it.
TEST(ShortfallBracket, ItCoversAnAmountOnlyWhereItsAfterTaxShortfallDoes) {
  const double brackets[] = {0, 10, 12.5, 22, 24, 32, 35, 37};
  const double starts[] = {0.01, 0.5, 1000.01, 1234.5678, 98765.4321, 2.5e8, 9.9e11};
  for (double rate : brackets)
    for (double start : starts) {
      const TShortfallBracket bracket(rate, Money(start));
      const Currency afterTax = bracket.AfterTaxShortfall();
      // Every ten-thousandth from three cents below the after-tax figure to three above.
      for (std::int64_t step = -300; step <= 300; ++step) {
        const Currency amount = Currency::FromRaw(afterTax.Raw() + step);
        if (bracket.AfterTaxShortfallCovers(amount)) EXPECT_GE(afterTax, amount) << rate << " " << start << " " << step;
      }
      EXPECT_TRUE(bracket.AfterTaxShortfallCovers(afterTax - Money(0.02))) << rate << " " << start;
    }
  // Past a trillion the rounding is left to work it out.
  EXPECT_FALSE(TShortfallBracket(10, Money(2e12)).AfterTaxShortfallCovers(Money(1)));
}

TEST(ShortfallBrackets, MergeAssignAndTotals) {
  TShortfallBrackets list;
  EXPECT_EQ(list.Add(Money(22), Money(1000)), 0);
  EXPECT_EQ(list.Add(Money(24), Money(500)), 1);
  TShortfallBrackets other;
  other.Add(Money(24), Money(500));
  other.Add(Money(32), Money(0));
  list.Add(other);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.FindBracket(24)->PreTaxShortfall(), Money(1000));
  EXPECT_EQ(list.TotalPreTaxShortfall(), Money(2000));
  EXPECT_EQ(list.PreTaxShortfall(), Money(2000));
  EXPECT_EQ(list.AfterTaxShortfall(), Money(780 + 760));
  list.RemoveZeroShortfalls();
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.FindBracket(32), nullptr);

  TRetireIncomeTaxTiers tiers;
  tiers.Add(12, Money(2000));
  tiers.Add(22, Money(100));
  TShortfallBrackets fromTiers;
  fromTiers.Assign(tiers);
  ASSERT_EQ(fromTiers.Count(), 2);
  EXPECT_EQ(fromTiers.Items(0)->AfterTaxShortfall(), Money(1760));
  EXPECT_DOUBLE_EQ(fromTiers.Items(1)->Bracket(), 22);

  TShortfallBrackets copy;
  copy.Assign(list);
  EXPECT_EQ(copy.TotalPreTaxShortfall(), Money(2000));
}

// The lists keep their items for the next fill; adding a list to itself
// still doubles each amount once, and a refilled list holds only the new
// items.
TEST(ShortfallBrackets, SelfAddDoublesAndARefillAfterClearStartsAfresh) {
  TShortfallBrackets list;
  list.Add(Money(22), Money(1000));
  list.Add(Money(24), Money(500));
  list.Add(list);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.FindBracket(22)->PreTaxShortfall(), Money(2000));
  EXPECT_EQ(list.FindBracket(24)->PreTaxShortfall(), Money(1000));
  list.Clear();
  list.Add(Money(12), Money(300));
  ASSERT_EQ(list.Count(), 1);
  EXPECT_DOUBLE_EQ(list.Items(0)->Bracket(), 12);
  EXPECT_EQ(list.Items(0)->AfterTaxShortfall(), Money(264));

  TRetireIncomeTaxTiers tiers;
  tiers.Add(12, Money(100));
  tiers.Add(22, Money(40));
  tiers.AddTiers(tiers);
  ASSERT_EQ(tiers.Count(), 2);
  EXPECT_EQ(tiers.IncomeByBracket(12), Money(200));
  EXPECT_EQ(tiers.IncomeByBracket(22), Money(80));

  TRetireTaxBracketIncomes incomes;
  incomes.AddNonTaxableIncome(Money(50));
  incomes.Clear();
  incomes.AddNonTaxableIncome(Money(70));
  ASSERT_EQ(incomes.Count(), 1);
  EXPECT_EQ(incomes.NonTaxableIncome(), Money(70));
}

TEST(RetireTaxBracketIncomes, KindsTotalsAndSalaries) {
  TRetireTaxCalc calc;
  calc.TaxTableTiers().Assign(tax_test::ExampleTable());

  TRetireTaxBracketIncomes incomes;
  incomes.SetSalary(csClient, Money(40000), calc);
  incomes.SetSalary(csClient, Money(100000), calc);  // replaces the first
  incomes.SetSalary(csSpouse, Money(10000), calc);
  incomes.AddNonTaxableIncome(Money(500));
  incomes.AddNonTaxableIncome(Money(250));
  incomes.AddCapitalGainsIncome(15, Money(2000), Money(300), Money(1700));
  incomes.AddTaxBracket(28, Money(43850), Money(105950), Money(1000), Money(280), Money(720));
  incomes.AddTaxBracket(28, Money(43850), Money(105950), Money(1000), Money(280), Money(720));
  ASSERT_EQ(incomes.Count(), 5);

  const TRetireTaxBracketIncome* client = incomes.GetItemByType(tbicSalaryClient);
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->TaxableIncome(), Money(100000));
  EXPECT_EQ(client->AfterTaxIncome(), Money(77700.50));
  EXPECT_EQ(client->TaxesPaid(), Money(22299.50));
  EXPECT_EQ(incomes.GetSalary(csClient), Money(100000));
  EXPECT_EQ(incomes.GetSalary(csSpouse), Money(10000));
  EXPECT_EQ(incomes.GetItemByType(tbicBracketIncome)->BracketLo(), Money(43850));

  EXPECT_EQ(incomes.NonTaxableIncome(), Money(750));
  EXPECT_EQ(incomes.CapGainsAfterTaxIncome(), Money(1700));
  EXPECT_EQ(incomes.GrossCapGainsIncome(), Money(2000));
  EXPECT_EQ(incomes.TotalSaray(), Money(110000));
  EXPECT_EQ(incomes.GrossTaxBracketIncome(), Money(112000));
  EXPECT_EQ(incomes.GrossIncome1(), Money(110000 + 750 + 2000 + 2000));
  EXPECT_EQ(incomes.TotalTaxation(), Money(22299.50 + 1500 + 300 + 560));
  EXPECT_EQ(incomes.AfterTaxIncome(), Money(1700 + 1440));
  EXPECT_EQ(incomes.NetIncome(), Money(750 + 1700 + 1440));

  TRetireTaxBracketIncomes empty;
  EXPECT_EQ(empty.GetSalary(csClient), Money(0));
  EXPECT_EQ(empty.GetItemByType(tbicCapGains), nullptr);
  EXPECT_THROW(empty.Items(0), EListError);
}

TEST(RetireTaxBracketIncomes, ItemsAreFoundByKindAndRateWhateverWasAskedBefore) {
  // Rates within the tolerance share the first item of their kind, asked
  // in any order; other kinds of the same rate and the list emptied do not.
  TRetireTaxBracketIncomes incomes;
  incomes.AddTaxBracket(28, Money(0), Money(10), Money(100), Money(28), Money(72));
  incomes.AddTaxBracket(28.00008, Money(0), Money(10), Money(100), Money(28), Money(72));
  incomes.AddTaxBracket(28.00016, Money(0), Money(10), Money(100), Money(28), Money(72));
  incomes.AddTaxBracket(28.00008, Money(0), Money(10), Money(100), Money(28), Money(72));
  incomes.AddCapitalGainsIncome(28, Money(10), Money(2.8), Money(7.2));
  incomes.AddTaxBracket(28, Money(0), Money(10), Money(100), Money(28), Money(72));
  ASSERT_EQ(incomes.Count(), 3);
  EXPECT_EQ(incomes[0]->TaxableIncome(), Money(400));
  EXPECT_EQ(incomes[1]->TaxableIncome(), Money(100));
  EXPECT_EQ(incomes[2]->BracketType(), tbicCapGains);
  incomes.Clear();
  incomes.AddTaxBracket(28.00008, Money(0), Money(10), Money(50), Money(14), Money(36));
  ASSERT_EQ(incomes.Count(), 1);
  EXPECT_EQ(incomes[0]->TaxableIncome(), Money(50));
  EXPECT_DOUBLE_EQ(incomes[0]->TaxRate(), 28.00008);
  // Refilled after the list was emptied, each kind's first ask appends
  // its own item and later asks within the tolerance find it again.
  incomes.AddCapitalGainsIncome(28, Money(10), Money(2.8), Money(7.2));
  incomes.AddTaxBracket(28, Money(0), Money(10), Money(20), Money(5.6), Money(14.4));
  incomes.AddCapitalGainsIncome(28.00008, Money(30), Money(8.4), Money(21.6));
  incomes.AddNonTaxableIncome(Money(5));
  incomes.AddNonTaxableIncome(Money(6));
  ASSERT_EQ(incomes.Count(), 3);
  EXPECT_EQ(incomes[0]->TaxableIncome(), Money(70));
  EXPECT_EQ(incomes[1]->BracketType(), tbicCapGains);
  EXPECT_EQ(incomes[1]->TaxableIncome(), Money(40));
  EXPECT_EQ(incomes[2]->AfterTaxIncome(), Money(11));
  incomes.Clear();
  incomes.AddCapitalGainsIncome(15, Money(10), Money(1.5), Money(8.5));
  ASSERT_EQ(incomes.Count(), 1);
  EXPECT_EQ(incomes.GrossCapGainsIncome(), Money(10));
  EXPECT_EQ(incomes.GrossTaxBracketIncome(), Money(0));
}

}  // namespace
}  // namespace kivu
