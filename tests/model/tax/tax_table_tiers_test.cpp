#include "model/tax/tax_table_tiers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/tax/tax_rounding.h"
#include "shared/rtl/exceptions.h"
#include "tax_test_support.h"

namespace kivu {
namespace {

using tax_test::ExampleTable;
using tax_test::Money;

TEST(TaxTableTiers, ConfigureDerivesBoundsBaseTaxAndBracketValues) {
  const TTaxTableTiers tiers = ExampleTable();
  ASSERT_EQ(tiers.Count(), 3);
  EXPECT_EQ(tiers.Items(0)->Low(), Money(0));
  EXPECT_EQ(tiers.Items(1)->Low(), Money(43850));
  EXPECT_EQ(tiers.Items(2)->Low(), Money(105950));
  EXPECT_EQ(tiers.Items(0)->BaseTax(), Money(0));
  EXPECT_EQ(tiers.Items(1)->BaseTax(), Money(6577.50));
  EXPECT_EQ(tiers.Items(2)->BaseTax(), Money(23965.50));
  EXPECT_EQ(tiers.Items(0)->BracketTax(), Money(6577.50));
  EXPECT_EQ(tiers.Items(1)->BracketTax(), Money(17388));
  EXPECT_EQ(tiers.Items(0)->BracketIncome(), Money(37272.50));
  EXPECT_EQ(tiers.Items(1)->PreTaxIncome(), Money(62100));
  // After-tax bounds chain from tier to tier.
  EXPECT_EQ(tiers.Items(0)->AfterTaxHigh(), Money(37272.50));
  EXPECT_EQ(tiers.Items(1)->AfterTaxLow(), Money(37272.50));
  EXPECT_EQ(tiers.Items(1)->AfterTaxHigh(), Money(81984.50));
  // The top tier is unbounded and has no full-tier values.
  const TTaxTableTier& top = *tiers.Items(2);
  EXPECT_EQ(top.High(), Money(-1));
  EXPECT_EQ(top.BracketTax(), Money(-1));
  EXPECT_EQ(top.BracketIncome(), Money(-1));
  EXPECT_EQ(top.PreTaxIncome(), Money(-1));
  EXPECT_DOUBLE_EQ(top.EffectivePercent(), 0.31);
  EXPECT_DOUBLE_EQ(top.TakeHomePercent(), 0.69);
  EXPECT_DOUBLE_EQ(top.InverseTakeHome(), 1 / 0.69);
}

TEST(TaxTableTiers, ConfigureSortsUnboundedLastAndKeepsOneUnboundedTier) {
  TTaxTableTiers tiers;
  tiers.Add(Currency(-1), 31);
  tiers.Add(Currency(105950), 28);
  tiers.Add(Currency(43850), 15);
  tiers.Configure();
  ASSERT_EQ(tiers.Count(), 3);
  EXPECT_DOUBLE_EQ(tiers.Items(0)->Percent(), 15);
  EXPECT_DOUBLE_EQ(tiers.Items(2)->Percent(), 31);
  EXPECT_EQ(tiers.Items(2)->High(), Money(-1));

  // A list with only bounded tiers: the last becomes the unbounded one.
  TTaxTableTiers bounded;
  bounded.Add(Currency(10000), 10);
  bounded.Add(Currency(20000), 20);
  bounded.Configure();
  EXPECT_EQ(bounded.Items(1)->High(), Money(-1));
  EXPECT_EQ(bounded.TaxDue(Money(50000)), Money(1000 + 8000));

  // Two unbounded tiers: only the top one survives, so the walk stays sound.
  TTaxTableTiers twoTops;
  twoTops.Add(Currency(20000), 10);
  twoTops.Add(Currency(-5), 25);
  twoTops.Add(Currency(-1), 30);
  twoTops.Configure();
  ASSERT_EQ(twoTops.Count(), 2);
  EXPECT_EQ(twoTops.Items(0)->High(), Money(20000));
  EXPECT_EQ(twoTops.Items(1)->High(), Money(-1));
  EXPECT_EQ(twoTops.Items(1)->Low(), Money(20000));
}

TEST(TaxTableTiers, TaxDue) {
  const TTaxTableTiers tiers = ExampleTable();
  EXPECT_EQ(tiers.TaxDue(Money(100000)), Money(22299.50));
  EXPECT_EQ(tiers.TaxDue(Money(0)), Money(0));
  EXPECT_EQ(tiers.TaxDue(Money(43850)), Money(6577.50));
  EXPECT_EQ(tiers.TaxDue(Money(200000)), Money(23965.50 + 94050 * 0.31));
  EXPECT_EQ(TTaxTableTiers().TaxDue(Money(5000)), Money(0));
  // Each tier's share is rounded to the cent, halves to even: 0.05 × 15 % is
  // 0.0075 and goes to 0.01; 0.03 × 15 % = 0.0045 goes to 0.00.
  EXPECT_EQ(tiers.TaxDue(Money(0.05)), Money(0.01));
  EXPECT_EQ(tiers.TaxDue(Money(0.03)), Money(0));
}

TEST(TaxTableTiers, TaxDueWithTierCOLALeavesTheListAlone) {
  const TTaxTableTiers tiers = ExampleTable();
  EXPECT_EQ(tiers.TaxDue(Money(100000), 0), tiers.TaxDue(Money(100000)));
  // Bounds 48,235 and 116,545 for this computation only.
  EXPECT_EQ(tiers.TaxDue(Money(100000), 0.1), Money(48235 * 0.15 + (100000 - 48235) * 0.28));
  EXPECT_EQ(tiers.Items(0)->High(), Money(43850));
  EXPECT_EQ(tiers.Items(1)->High(), Money(105950));
}

TEST(TaxTableTiers, ZeroBoundTierIsAnEmptyTierNotTheTopOne) {
  // A 0 % tier with bound 0 must not end the walk: the income above it is
  // taxed by the tiers that follow.
  TTaxTableTiers tiers;
  tiers.Add(Currency(0), 0);
  tiers.Add(Currency(10000), 10);
  tiers.Add(Currency(-1), 20);
  tiers.Configure();
  EXPECT_EQ(tiers.TaxDue(Money(15000)), Money(1000 + 1000));
}

TEST(TaxTableTiers, InflateBracketsRoundsBoundsToWholeDollarsTiesToEven) {
  TTaxTableTiers tiers = ExampleTable();
  tiers.InflateBrackets(1.1);
  EXPECT_EQ(tiers.Items(0)->High(), Money(48235));
  EXPECT_EQ(tiers.Items(1)->High(), Money(116545));
  EXPECT_EQ(tiers.Items(2)->High(), Money(-1));
  EXPECT_EQ(tiers.Items(1)->BaseTax(), Money(48235 * 0.15));

  TTaxTableTiers halves;
  halves.Add(Currency(1001), 10);
  halves.Add(Currency(1003), 20);
  halves.Add(Currency(-1), 30);
  halves.InflateBrackets(1.5);  // 1,501.5 and 1,504.5
  EXPECT_EQ(halves.Items(0)->High(), Money(1502));
  EXPECT_EQ(halves.Items(1)->High(), Money(1504));
}

TEST(TaxTableTiers, AddDeductionMakesOrWidensTheZeroTier) {
  TTaxTableTiers tiers = ExampleTable();
  tiers.AddDeduction(Money(25000));
  ASSERT_EQ(tiers.Count(), 4);
  EXPECT_DOUBLE_EQ(tiers.Items(0)->Percent(), 0);
  EXPECT_EQ(tiers.Items(0)->High(), Money(25000));
  EXPECT_EQ(tiers.Items(1)->High(), Money(68850));
  EXPECT_EQ(tiers.Items(2)->High(), Money(130950));
  EXPECT_EQ(tiers.Items(3)->High(), Money(-1));
  EXPECT_EQ(tiers.TaxDue(Money(125000)), Money(22299.50));

  tiers.AddDeduction(Money(1000));
  ASSERT_EQ(tiers.Count(), 4);
  EXPECT_EQ(tiers.Items(0)->High(), Money(26000));
  EXPECT_EQ(tiers.Items(1)->High(), Money(69850));
  EXPECT_EQ(tiers.Items(2)->High(), Money(131950));
  EXPECT_EQ(tiers.Items(3)->High(), Money(-1));

  TTaxTableTiers empty;
  empty.AddDeduction(Money(1000));
  EXPECT_EQ(empty.Count(), 0);
}

TEST(TaxTableTiers, CombineTablesSumsTheRatesOfEachRange) {
  TTaxTableTiers federal;
  federal.Add(Currency(20000), 10);
  federal.Add(Currency(-1), 12);
  federal.Configure();

  TTaxTableTiers flat;
  flat.Add(Currency(-1), 5);
  TTaxTableTiers combined(federal);
  combined.CombineTables(flat);
  combined.Configure();
  ASSERT_EQ(combined.Count(), 2);
  EXPECT_EQ(combined.Items(0)->High(), Money(20000));
  EXPECT_DOUBLE_EQ(combined.Items(0)->Percent(), 15);
  EXPECT_EQ(combined.Items(1)->High(), Money(-1));
  EXPECT_DOUBLE_EQ(combined.Items(1)->Percent(), 17);

  // Equal bounds give duplicate tiers that merge.
  TTaxTableTiers state;
  state.Add(Currency(20000), 0);
  state.Add(Currency(-1), 5);
  TTaxTableTiers merged(federal);
  merged.CombineTables(state);
  merged.Configure();
  ASSERT_EQ(merged.Count(), 2);
  EXPECT_DOUBLE_EQ(merged.Items(0)->Percent(), 10);
  EXPECT_EQ(merged.Items(0)->High(), Money(20000));
  EXPECT_DOUBLE_EQ(merged.Items(1)->Percent(), 17);

  // Interleaved bounds.
  TTaxTableTiers steps;
  steps.Add(Currency(10000), 2);
  steps.Add(Currency(30000), 4);
  steps.Add(Currency(-1), 6);
  TTaxTableTiers interleaved(federal);
  interleaved.CombineTables(steps);
  interleaved.Configure();
  ASSERT_EQ(interleaved.Count(), 4);
  EXPECT_EQ(interleaved.Items(0)->High(), Money(10000));
  EXPECT_DOUBLE_EQ(interleaved.Items(0)->Percent(), 12);
  EXPECT_EQ(interleaved.Items(1)->High(), Money(20000));
  EXPECT_DOUBLE_EQ(interleaved.Items(1)->Percent(), 14);
  EXPECT_EQ(interleaved.Items(2)->High(), Money(30000));
  EXPECT_DOUBLE_EQ(interleaved.Items(2)->Percent(), 16);
  EXPECT_DOUBLE_EQ(interleaved.Items(3)->Percent(), 18);
}

TEST(TaxTableTiers, CombineTablesWithEmptyLists) {
  TTaxTableTiers federal = ExampleTable();
  federal.CombineTables(TTaxTableTiers());
  EXPECT_EQ(federal.Count(), 3);
  EXPECT_EQ(federal.Items(0)->High(), Money(43850));

  TTaxTableTiers state;
  state.Add(Currency(-1), 5);
  TTaxTableTiers none;
  none.CombineTables(state);
  ASSERT_EQ(none.Count(), 1);
  EXPECT_DOUBLE_EQ(none.Items(0)->Percent(), 5);
}

TEST(TaxTableTiers, AdjRatesScalesCapsMergesAndChainsBaseTax) {
  TTaxTableTiers tiers = ExampleTable();
  tiers.AdjRates(1.5, 45);  // 22.5, 42, 46.5 capped at 45
  ASSERT_EQ(tiers.Count(), 3);
  EXPECT_DOUBLE_EQ(tiers.Items(0)->Percent(), 22.5);
  EXPECT_DOUBLE_EQ(tiers.Items(1)->Percent(), 42);
  EXPECT_DOUBLE_EQ(tiers.Items(2)->Percent(), 45);
  EXPECT_DOUBLE_EQ(tiers.Items(2)->EffectivePercent(), 0.45);
  EXPECT_EQ(tiers.Items(1)->BaseTax(), Money(43850 * 0.225));
  EXPECT_EQ(tiers.Items(2)->BaseTax(), Money(43850 * 0.225 + 62100 * 0.42));

  // Capping two tiers to the same rate merges them.
  TTaxTableTiers capped = ExampleTable();
  capped.AdjRates(2, 50);  // 30, 50, 50
  ASSERT_EQ(capped.Count(), 2);
  EXPECT_DOUBLE_EQ(capped.Items(1)->Percent(), 50);
  EXPECT_EQ(capped.Items(1)->High(), Money(-1));
}

TEST(TaxTableTiers, Lookups) {
  const TTaxTableTiers tiers = ExampleTable();
  EXPECT_EQ(tiers.TierByIncome(Money(50000)), tiers.Items(1));
  EXPECT_EQ(tiers.TierByIncome(Money(200000)), nullptr);  // the unbounded tier never matches
  EXPECT_EQ(tiers.IndexByIncome(Money(43850)), 0);
  EXPECT_EQ(tiers.IndexByIncome(Money(43850.01)), 1);
  EXPECT_EQ(tiers.IndexByIncome(Money(1e7)), 2);
  EXPECT_EQ(TTaxTableTiers().IndexByIncome(Money(5)), -1);
  EXPECT_EQ(tiers.TierByPercent(28.00005), tiers.Items(1));
  EXPECT_EQ(tiers.GetTierByPercent(29), nullptr);
}

TEST(TaxTableTiers, EmptyListIsAClearErrorNotACrash) {
  TTaxTableTiers tiers;
  EXPECT_THROW(tiers.First(), EListError);
  EXPECT_THROW(tiers.Last(), EListError);
  EXPECT_THROW(tiers.Items(0), EListError);
  EXPECT_THROW(tiers.Delete(0), EListError);
  EXPECT_THROW(tiers.Insert(1, Money(5), 5), EListError);
  try {
    tiers.Last();
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "The tax bracket table has no tiers");
  }
  tiers.Configure();
  tiers.Sort();
  EXPECT_EQ(tiers.Count(), 0);
}

TEST(TaxTableTiers, AssignCopiesEveryField) {
  const TTaxTableTiers source = ExampleTable();
  TTaxTableTiers copy;
  copy.Add(Currency(1), 1);
  copy.Assign(source);
  ASSERT_EQ(copy.Count(), 3);
  EXPECT_EQ(copy.Items(1)->BaseTax(), Money(6577.50));
  EXPECT_EQ(copy.Items(1)->AfterTaxHigh(), Money(81984.50));
  EXPECT_DOUBLE_EQ(copy.Items(1)->InverseTakeHome(), 1 / 0.72);
  EXPECT_NE(copy.Items(0), source.Items(0));
  // A list with tiers of its own ends with copies of the source tiers only.
  TTaxTableTiers sameLength;
  for (int i = 0; i < 3; ++i) sameLength.Add(Currency(5 + i), 40 + i);
  sameLength.Configure();
  sameLength.Assign(source);
  ASSERT_EQ(sameLength.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    const TTaxTableTier& a = *sameLength.Items(i);
    const TTaxTableTier& b = *source.Items(i);
    EXPECT_EQ(a.Low(), b.Low());
    EXPECT_EQ(a.High(), b.High());
    EXPECT_EQ(a.Percent(), b.Percent());
    EXPECT_EQ(a.EffectivePercent(), b.EffectivePercent());
    EXPECT_EQ(a.TakeHomePercent(), b.TakeHomePercent());
    EXPECT_EQ(a.InverseTakeHome(), b.InverseTakeHome());
    EXPECT_EQ(a.BaseTax(), b.BaseTax());
    EXPECT_EQ(a.AfterTaxLow(), b.AfterTaxLow());
    EXPECT_EQ(a.AfterTaxHigh(), b.AfterTaxHigh());
    EXPECT_EQ(a.BracketTax(), b.BracketTax());
    EXPECT_EQ(a.BracketIncome(), b.BracketIncome());
    EXPECT_EQ(a.PreTaxIncome(), b.PreTaxIncome());
    EXPECT_NE(&a, &b);
  }
}

TEST(AfterTaxIncomeTiers, SumsPercentagesAndData) {
  TAfterTaxIncomeTiers tiers;
  EXPECT_EQ(tiers.TopTiersIncome(5), 0);
  EXPECT_THROW(tiers.First(), EListError);
  EXPECT_THROW(tiers.Last(), EListError);

  tiers.Add(10, Money(900), Money(100));
  tiers.Add(12, Money(1760), Money(240));
  tiers.Add(22, Money(2340), Money(660));
  tiers.UpdateCalcFields();
  EXPECT_DOUBLE_EQ(tiers.TotalAfterTaxIncome(), 5000);
  EXPECT_DOUBLE_EQ(tiers.TopTiersIncome(5), 5000);
  EXPECT_DOUBLE_EQ(tiers.TopTiersIncome(2), 4100);
  EXPECT_DOUBLE_EQ(tiers.TopTiersIncome(0), 0);
  EXPECT_DOUBLE_EQ(tiers.TopTiersTaxes(1), 660);
  EXPECT_DOUBLE_EQ(tiers.First()->PercentOfIncome(), 18);
  EXPECT_DOUBLE_EQ(tiers.Last()->PercentOfTaxation(), 66);
  EXPECT_NEAR(tiers.TopTiersIncomePercent(3), 100, 1e-9);
  EXPECT_NEAR(tiers.TopTiersTaxPercent(2), 90, 1e-9);

  const std::string data = tiers.Data();
  EXPECT_EQ(data.rfind("Tax Bracket,    After Tax Income,   Taxes Paid,      % of Income,   % of Taxes\r\n", 0), 0u);
  EXPECT_NE(data.find("        10.00% "), std::string::npos);
  EXPECT_NE(data.find("$2,340"), std::string::npos);

  TAfterTaxIncomeTiers nothing;
  nothing.Add(10, Money(0), Money(0));
  nothing.UpdateCalcFields();
  EXPECT_EQ(nothing.First()->PercentOfIncome(), 0);
  EXPECT_EQ(nothing.First()->PercentOfTaxation(), 0);
}

TEST(TaxRounding, WholeCentsRoundsAsThroughADouble) {
  // Whole cents (the shortcut) and finer amounts alike, both signs.
  const std::int64_t raws[] = {0,       100,      -100,      12345600,        -98765400, 1,  -1, 50,
                               150,     250,      12345678,  -12345650,       99999999,  4503599627370400};
  for (const std::int64_t raw : raws) {
    const Currency value = Currency::FromRaw(raw);
    EXPECT_EQ(tax_detail::WholeCents(value), tax_detail::RoundToCents(value.ToDouble())) << raw;
  }
}

TEST(TaxRounding, RoundToCentsRoundsTheExactProductTiesToEven) {
  // The cents of aValue × 100 worked out exactly (a long double holds the
  // product of a double and 100), ties to even, then placed as cents.
  const auto exact = [](double aValue) {
    const long double cents = std::rint(static_cast<long double>(aValue) * 100.0L);
    if (cents < 1e12L && cents > -1e12L)
      return Currency::FromRaw(static_cast<std::int64_t>(cents) * (Currency::kScale / 100));
    return Currency(MoneyRound(aValue));
  };
  std::vector<double> values = {0.0,    -0.0,   0.005,  -0.005, 0.015,  0.025,  0.125, -0.125, 1.005, 2.675,
                                0.3,    -0.7,   1234.565, 9999999999.995, 9999999999.994, -9999999999.995,
                                1e10,   1e10 + 0.5, -1e10, 2e10, -3e10};
  // Products just off halfway, where the double product itself lands on
  // the halfway value or beside it.
  for (const double half : {0.005, 0.015, 1.005, 2.675, 12.345, 1000.125, 123456.785}) {
    double v = half;
    for (int k = 0; k < 4; ++k) v = std::nextafter(v, 0.0);
    for (int k = 0; k < 9; ++k, v = std::nextafter(v, 1e20)) {
      values.push_back(v);
      values.push_back(-v);
    }
  }
  // A spread of amounts, as payments and taxes give them.
  std::uint64_t seed = 12345;
  for (int k = 0; k < 20000; ++k) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    const double fraction = static_cast<double>(seed >> 11) / 9007199254740992.0;
    values.push_back((fraction - 0.5) * std::pow(10.0, k % 13));
    values.push_back(static_cast<double>(seed % 100000) / 1000 * 0.78);
  }
  for (const double v : values) EXPECT_EQ(tax_detail::RoundToCents(v), exact(v)) << std::hexfloat << v;
}

}  // namespace
}  // namespace kivu
