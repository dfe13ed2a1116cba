#include "engine/annual_taxation_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/annual_taxation_items_book.h"
#include "engine/retire_values_time_period.h"
#include "model/tax/federal_tax_tables.h"
#include "model/tax/kept_cents.h"
#include "model/tax/tax_rounding.h"
#include "tax_table_text.h"
#include "tax_wise_test_support.h"

namespace kivu::test {
namespace {

// A year taxed by the 2026 married-filing-jointly brackets (Rev. Proc.
// 2025-32): 10 % to 24,800, 12 % to 100,800, 22 % to 211,400, ...
struct TaxationItemTest : ::testing::Test, TEngineHousehold {
  TTaxedAct Act{&Calcs->ActMgr(), &Calcs->Client()};
  TAnnualTaxationItem Item{2026, 1};
  TPaymentTiers Tiers;

  TaxationItemTest() {
    Item.TaxCalc().TaxTableTiers().Assign(TFederal2026Joint().TaxTableTiers());
    Item.TaxCalc().TaxTableTiers().Configure();
  }
  Currency Book(Currency aTaxable, Currency aNonTaxable = Currency(), TShortfallBracket* aBracket = nullptr) {
    Currency net;
    Item.BookTax(Act, net, Tiers, 0, aNonTaxable, aTaxable, aBracket);
    return net;
  }
};

TEST_F(TaxationItemTest, TaxAboveTheYearsIncomeIsTheTableTax) {
  // 2,480 + 12 % × 76,000 + 22 % × 19,200 on 120,000, booked in two parts.
  const Currency net = Book(Currency(50000)) + Book(Currency(70000));
  EXPECT_EQ(Item.GetTotalTaxation(), Currency(15824));
  EXPECT_EQ(net, Currency(120000 - 15824));
  EXPECT_EQ(Item.GrossBracketIncome(), Currency(120000));
  EXPECT_DOUBLE_EQ(Item.MarginalBracket(), 22);
  EXPECT_EQ(Item.IncomeUnderBracket(22), Currency(211400 - 120000));
}

// A year's months, two of them with custom expenses: the year's need is
// the months' needs and expenses, and the expenses are kept by tax type.
TEST_F(TaxationItemTest, AYearTakesItsMonthsNeedsAndCustomExpenses) {
  TAnnualTaxationItem year{2027, 2};
  for (int m = 0; m < 12; ++m) {
    TRetireIncomeNeed month(&Calcs->ActMgr());
    month.SetNeed(csClient, Currency(1000 + m));
    if (m == 3) month.CustomExpenses().Add(7, cettTaxed, Currency(500));
    if (m == 3 || m == 8) month.CustomExpenses().Add(9, cettNotTaxed, Currency(250));
    year.AddMonth(month);
  }
  EXPECT_EQ(year.Need(), Currency(12 * 1000 + 66 + 500 + 2 * 250));
  EXPECT_EQ(year.CustomExpenses().GetExpense(cettTaxed), Currency(500));
  EXPECT_EQ(year.CustomExpenses().GetExpense(cettNotTaxed), Currency(500));
}

TEST_F(TaxationItemTest, NeedTiersCoverTheNeedAfterTaxBracketByBracket) {
  Item.SetNeed(Currency(60000));
  Item.CalcNeedTiers();
  // 22,320 net from the 10 % bracket, the rest grossed up at 12 %:
  // 37,680 / 0.88 = 42,818.18.
  ASSERT_EQ(Item.NeedTiers().Count(), 2);
  EXPECT_DOUBLE_EQ(Item.NeedTiers()[0]->WithdrawalBracket(), 10);
  EXPECT_EQ(Item.NeedTiers()[0]->TaxableIncome(), Currency(24800));
  EXPECT_DOUBLE_EQ(Item.NeedTiers()[1]->WithdrawalBracket(), 12);
  EXPECT_EQ(Item.NeedTiers()[1]->TaxableIncome(), Currency(42818.18));
  EXPECT_EQ(Item.PreTaxNeed(), Currency(67618.18));
  ASSERT_EQ(Item.ShortfallBrackets().Count(), 2);

  // Booked through the open brackets the need nets exactly.
  const Currency net = Book(Item.PreTaxNeed());
  EXPECT_EQ(Item.GetTotalTaxation(), Currency(2480 + 5138.18));
  EXPECT_EQ(net, Currency(60000));
  EXPECT_EQ(Item.ShortfallBrackets().TotalPreTaxShortfall(), Currency());
  EXPECT_EQ(Tiers.Count(), 2);
}

TEST_F(TaxationItemTest, SalariesAboveATierStartTheNeedAtTheTierOfTheirTop) {
  Item.SetSalary(csClient, Currency(80000));
  Item.SetSalary(csSpouse, Currency(30000));
  Item.SetNeed(Currency(10000));
  Item.CalcNeedTiers();
  ASSERT_EQ(Item.NeedTiers().Count(), 1);
  EXPECT_DOUBLE_EQ(Item.NeedTiers()[0]->WithdrawalBracket(), 22);
  EXPECT_NEAR(Item.NeedTiers()[0]->TaxableIncome().ToDouble(), 10000 / 0.78, 0.01);
}

TEST_F(TaxationItemTest, ABracketTakesItsOwnRateAndNonTaxableMoneyClosesBrackets) {
  Item.SetNeed(Currency(60000));
  Item.CalcNeedTiers();
  TShortfallBracket* twelve = Item.ShortfallBrackets().FindBracket(12);
  ASSERT_NE(twelve, nullptr);
  EXPECT_EQ(Book(Currency(10000), Currency(), twelve), Currency(8800));
  EXPECT_EQ(twelve->PreTaxShortfall(), Currency(32818.18));
  // 8,800 of tax-free money nets 8,800 and takes 10,000 off the 12 % need.
  EXPECT_EQ(Book(Currency(), Currency(8800)), Currency());
  EXPECT_EQ(twelve->PreTaxShortfall(), Currency(22818.18));
  EXPECT_EQ(Item.GetNetIncome(), Currency(8800 + 8800));
}

// An account drawing on its highest tiers takes from the highest open
// bracket down, passing over closed ones, whatever lies open below; with a
// single bracket left open, between closed ones, either kind of account
// takes from it alone.
TEST_F(TaxationItemTest, AnAccountDrawingOnItsHighestTiersTakesFromTheTopOpenBracketDown) {
  TTaxedAct high{&Calcs->ActMgr(), &Calcs->Client()};
  high.SetTaxTierPriority(ttdpHighestTiers);
  ASSERT_TRUE(high.UsesHighTaxTiers());
  ASSERT_FALSE(Act.UsesHighTaxTiers());
  Item.SetNeed(Currency(120000));
  Item.CalcNeedTiers();
  const TShortfallBrackets& brackets = Item.ShortfallBrackets();
  ASSERT_GE(brackets.Count(), 3);
  const int top = brackets.Count() - 1;
  const auto shortfall = [&](int aIndex) { return brackets[aIndex]->PreTaxShortfall(); };
  const auto bookHigh = [&](Currency aTaxable) {
    Tiers.Clear();
    Currency net;
    Item.BookTax(high, net, Tiers, 0, Currency(), aTaxable, nullptr);
  };
  const Currency lowest = shortfall(0);
  // More than the top bracket holds: the rest from the one below it.
  const Currency below = shortfall(top - 1);
  bookHigh(shortfall(top) + Currency(100));
  EXPECT_EQ(shortfall(top), Currency());
  EXPECT_EQ(shortfall(top - 1), below - Currency(100));
  EXPECT_EQ(shortfall(0), lowest);
  ASSERT_EQ(Tiers.Count(), 2);
  EXPECT_DOUBLE_EQ(Tiers[0].TaxRate(), brackets[top]->Bracket());
  EXPECT_DOUBLE_EQ(Tiers[1].TaxRate(), brackets[top - 1]->Bracket());
  // The top closed: the highest open one below it.
  bookHigh(Currency(200));
  EXPECT_EQ(shortfall(top - 1), below - Currency(300));
  EXPECT_EQ(shortfall(0), lowest);
  ASSERT_EQ(Tiers.Count(), 1);
  EXPECT_DOUBLE_EQ(Tiers[0].TaxRate(), brackets[top - 1]->Bracket());
  // Every bracket below it closed, lowest first, by the other account.
  Currency lower;
  for (int k = 0; k < top - 1; ++k) lower += shortfall(k);
  Tiers.Clear();
  Book(lower);
  for (int k = 0; k < top - 1; ++k) EXPECT_EQ(shortfall(k), Currency()) << k;
  const Currency open = shortfall(top - 1);
  for (TTaxedAct* act : {&high, &Act}) {
    Tiers.Clear();
    Currency net;
    Item.BookTax(*act, net, Tiers, 0, Currency(), Currency(50), nullptr);
    ASSERT_EQ(Tiers.Count(), 1);
    EXPECT_DOUBLE_EQ(Tiers[0].TaxRate(), brackets[top - 1]->Bracket());
  }
  EXPECT_EQ(shortfall(top - 1), open - Currency(100));
}

// A taxed part goes whole into the lowest open bracket that holds it, past
// closed ones, and spreads upwards from it where that bracket holds only
// part (above every bracket what none holds); an untaxed part closes the
// highest open bracket, and the ones below it where that one does not
// cover it. Booked payment by payment with and without a payer's kept
// roundings, each year's brackets end as a plain walk of the same
// payments over a copy of their shortfalls finds them.
TEST_F(TaxationItemTest, APaymentSpreadsFromTheLowestOpenBracketAsAWalkOfTheBracketsFinds) {
  TAnnualTaxationItem kept{2026, 1};
  kept.TaxCalc().TaxTableTiers().Assign(Item.TaxCalc().TaxTableTiers());
  kept.TaxCalc().TaxTableTiers().Configure();
  for (TAnnualTaxationItem* item : {&Item, &kept}) {
    item->SetNeed(Currency(120000));
    item->CalcNeedTiers();
  }
  const TShortfallBrackets& brackets = Item.ShortfallBrackets();
  const int n = brackets.Count();
  ASSERT_GE(n, 3);
  std::vector<Currency> walk;
  for (const TShortfallBracket* b : brackets) walk.push_back(b->PreTaxShortfall());
  const Currency cent(0.01);
  // The walk, over brackets of the same rates holding the walk's figures:
  // the taxed part from the lowest bracket up, each taking what it holds;
  // the untaxed part from the highest down, each taking what its after-tax
  // shortfall covers. What is left of the taxed part is taxed above them.
  const auto walkPayment = [&](Currency aTaxable, Currency aNonTaxable) {
    Currency left = aTaxable;
    for (int k = 0; k < n && left >= cent; ++k) {
      TShortfallBracket b(brackets[k]->Bracket(), walk[static_cast<size_t>(k)]);
      if (b.PreTaxShortfall() <= Currency()) continue;
      const Currency take = std::min(left, b.PreTaxShortfall());
      b.ReducePreTaxShortfall(take);
      walk[static_cast<size_t>(k)] = b.PreTaxShortfall();
      left = tax_detail::WholeCents(left - take);
    }
    Currency untaxed = aNonTaxable;
    for (int k = n - 1; k >= 0 && untaxed >= cent; --k) {
      TShortfallBracket b(brackets[k]->Bracket(), walk[static_cast<size_t>(k)]);
      if (b.PreTaxShortfall() <= Currency()) continue;
      const Currency take = std::min(untaxed, b.AfterTaxShortfall());
      if (take <= Currency()) continue;
      b.ReduceAfterTaxShortfall(take);
      walk[static_cast<size_t>(k)] = b.PreTaxShortfall();
      untaxed -= take;
    }
  };
  const Currency lowest = walk[0];
  const Currency second = walk[1];
  const Currency top = walk[n - 1];
  const struct {
    const char* Name;
    Currency Taxable;
    Currency NonTaxable;
  } payments[] = {
      {"the lowest bracket alone", lowest - Currency(100), Currency()},
      {"past its end into the next", Currency(300), Currency()},
      {"past the closed lowest into the next alone", Currency(50), Currency(20)},
      {"again the same payment", Currency(50), Currency(20)},
      {"an untaxed part beyond the top bracket", Currency(10), top},
      {"more than the next bracket holds, spread upwards", second + Currency(5000), Currency(1)},
      {"above every bracket", Currency(900000), Currency(500)},
      {"with every bracket closed", Currency(1000), Currency(700)},
  };
  TPaymentRoundings roundings;
  for (const auto& payment : payments) {
    SCOPED_TRACE(payment.Name);
    Tiers.Clear();
    const Currency plain = Book(payment.Taxable, payment.NonTaxable);
    const std::vector<TTaxBracketTier> plainLines(Tiers.begin(), Tiers.end());
    Tiers.Clear();
    Currency viaKept;
    kept.BookTaxInline(Act, viaKept, Tiers, 0, payment.NonTaxable, payment.Taxable, nullptr, &roundings);
    walkPayment(payment.Taxable, payment.NonTaxable);
    EXPECT_EQ(viaKept, plain);
    ASSERT_EQ(static_cast<size_t>(Tiers.Count()), plainLines.size());
    for (int t = 0; t < Tiers.Count(); ++t) {
      EXPECT_TRUE(Tiers[t].SameRatesAs(plainLines[static_cast<size_t>(t)])) << t;
      EXPECT_EQ(Tiers[t].TaxesPaid(), plainLines[static_cast<size_t>(t)].TaxesPaid()) << t;
    }
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(brackets[k]->PreTaxShortfall(), walk[static_cast<size_t>(k)]) << k;
      EXPECT_EQ(kept.ShortfallBrackets()[k]->PreTaxShortfall(), walk[static_cast<size_t>(k)]) << k;
    }
  }
  EXPECT_EQ(kept.GetTotalTaxation(), Item.GetTotalTaxation());
  EXPECT_EQ(kept.GetNetIncome(), Item.GetNetIncome());
}

TEST_F(TaxationItemTest, ARemainderBelowACentIsNotTaxed) {
  EXPECT_EQ(Book(Currency(0.005)), Currency());
  EXPECT_EQ(Tiers.Count(), 0);
  EXPECT_EQ(Item.GetTotalTaxation(), Currency());
}

const TRetireTaxBracketIncome* BracketIncomeAt(const TAnnualTaxationItem& aItem, double aRate) {
  for (const TRetireTaxBracketIncome* income : aItem.BracketIncomes())
    if (income->BracketType() == tbicBracketIncome && income->TaxRate() == aRate) return income;
  return nullptr;
}

TEST_F(TaxationItemTest, ATableChangedBetweenPaymentsGivesTheBracketsNewBounds) {
  // The 12 % bracket's bounds are recorded with every payment taxed in it;
  // a change of the year's table between two payments is seen by the
  // second, as by a year that had the changed table from the start.
  struct TEdit {
    const char* Name;
    void (*Apply)(TTaxTableTiers&);
  };
  const TEdit edits[] = {
      {"deduction", [](TTaxTableTiers& t) { t.AddDeduction(Currency(10000)); }},
      {"inflated", [](TTaxTableTiers& t) { t.InflateBrackets(1.1); }},
      {"replaced", [](TTaxTableTiers& t) {
         t.Clear();
         t.Add(Currency(30000), 12);
         t.Add(Currency(-1), 30);
         t.Configure();
       }},
  };
  for (const TEdit& edit : edits) {
    SCOPED_TRACE(edit.Name);
    TAnnualTaxationItem kept{2026, 1};
    TAnnualTaxationItem fresh{2026, 1};
    kept.TaxCalc().TaxTableTiers().Assign(Item.TaxCalc().TaxTableTiers());
    fresh.TaxCalc().TaxTableTiers().Assign(Item.TaxCalc().TaxTableTiers());
    edit.Apply(fresh.TaxCalc().TaxTableTiers());
    for (TAnnualTaxationItem* item : {&kept, &fresh}) {
      item->SetNeed(Currency(200000));
      item->CalcNeedTiers();
    }
    // The first payment fills the 10 % bracket and part of the 12 % one.
    Currency net;
    kept.BookTax(Act, net, Tiers, 0, Currency(), Currency(26000), nullptr);
    ASSERT_NE(BracketIncomeAt(kept, 12), nullptr);
    EXPECT_EQ(BracketIncomeAt(kept, 12)->BracketHi(), Currency(100800));
    edit.Apply(kept.TaxCalc().TaxTableTiers());
    // The same payment in the 12 % bracket of both.
    TShortfallBracket* keptTwelve = kept.ShortfallBrackets().FindBracket(12);
    TShortfallBracket* freshTwelve = fresh.ShortfallBrackets().FindBracket(12);
    ASSERT_NE(keptTwelve, nullptr);
    ASSERT_NE(freshTwelve, nullptr);
    for (TShortfallBracket* b : kept.ShortfallBrackets())
      if (b != keptTwelve) b->SetPreTaxShortfall(Currency());
    for (TShortfallBracket* b : fresh.ShortfallBrackets())
      if (b != freshTwelve) b->SetPreTaxShortfall(Currency());
    Tiers.Clear();
    kept.BookTax(Act, net, Tiers, 0, Currency(), Currency(1000), nullptr);
    Tiers.Clear();
    fresh.BookTax(Act, net, Tiers, 0, Currency(), Currency(1000), nullptr);
    const TRetireTaxBracketIncome* keptIncome = BracketIncomeAt(kept, 12);
    const TRetireTaxBracketIncome* freshIncome = BracketIncomeAt(fresh, 12);
    ASSERT_NE(freshIncome, nullptr);
    EXPECT_NE(freshIncome->BracketHi(), Currency(100800));
    EXPECT_EQ(keptIncome->BracketLo(), freshIncome->BracketLo());
    EXPECT_EQ(keptIncome->BracketHi(), freshIncome->BracketHi());
  }
}

TEST_F(TaxationItemTest, APaymentOfBothPartsNotesItsTaxFreeIncomeFirstWhicheverWayItIsTaxed) {
  // The year's incomes keep their kinds in the order they first came, and
  // the result pages list them so: a payment with a tax-free part notes
  // that part first, spread over the open brackets, into one bracket, above
  // every bracket or as capital gains alike.
  enum TWay { Spread, InBracket, Above, CapitalGains };
  struct TCase {
    const char* Name;
    TWay Way;
    TTaxBracetIncomeType Taxed;
  };
  const TCase cases[] = {{"spread", Spread, tbicBracketIncome},
                         {"in a bracket", InBracket, tbicBracketIncome},
                         {"above the brackets", Above, tbicBracketIncome},
                         {"capital gains", CapitalGains, tbicCapGains}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTaxedAct act{&Calcs->ActMgr(), &Calcs->Client()};
    if (c.Way == CapitalGains) act.SetTaxModel(aitmCapitalGains);
    TAnnualTaxationItem item{2026, 1};
    item.TaxCalc().TaxTableTiers().Assign(Item.TaxCalc().TaxTableTiers());
    item.SetNeed(c.Way == Above ? Currency() : Currency(60000));
    item.CalcNeedTiers();
    TShortfallBracket* bracket = c.Way == InBracket ? item.ShortfallBrackets().FindBracket(12) : nullptr;
    TPaymentTiers tiers;
    Currency net;
    item.BookTax(act, net, tiers, 0.15, Currency(3000), Currency(5000), bracket);
    ASSERT_EQ(item.BracketIncomes().Count(), 2);
    EXPECT_EQ(item.BracketIncomes()[0]->BracketType(), tbicNonTaxable);
    EXPECT_EQ(item.BracketIncomes()[0]->AfterTaxIncome(), Currency(3000));
    EXPECT_EQ(item.BracketIncomes()[1]->BracketType(), c.Taxed);
    EXPECT_EQ(item.BracketIncomes()[1]->TaxableIncome(), Currency(5000));
    EXPECT_EQ(tiers.Count(), 1);
  }
}

TEST_F(TaxationItemTest, EveryRunsYearTableAndItsPeriodsCopyHoldWhatAFreshCopyHolds) {
  // Run after run the year is reset and takes its run's table (the year
  // tables named by their number) with the deduction, and the year's result
  // period, made new, takes the year's table: whether the tiers set aside
  // come back whole or are copied anew, both hold a fresh copy's tiers.
  TTaxTableTiers first(std::as_const(Item).TaxCalc().TaxTableTiers());
  TTaxTableTiers inflated(first);
  inflated.InflateBrackets(1.1);
  const TTaxTableTiers empty;
  struct TStep {
    const char* Name;
    const TTaxTableTiers* Table;
    std::uint64_t Stamp;
    double Deduction;
    // The tables made again in place: the same table, another number.
    bool TablesRemade = false;
    // The year's table changed through its calculator once taken.
    bool YearChanged = false;
    // The period's tiers changed once taken.
    bool PeriodChanged = false;
  };
  // A deduction adds a tier: the steps keep to tables of as many tiers or
  // more, so that the tiers set aside are all the last copy's and may come
  // back, but where a step says otherwise.
  const TStep steps[] = {
      {"first", &first, 1, 0},
      {"the same", &first, 1, 0},
      {"a deduction", &first, 1, 5000},
      {"the same deduction", &first, 1, 5000},
      {"another deduction", &first, 1, 6000},
      {"the tables made again", &first, 2, 6000, true},
      {"the same tables", &first, 2, 6000},
      {"another year's table", &inflated, 2, 6000},
      {"the year's table changed", &inflated, 2, 6000, false, true},
      {"after the change", &inflated, 2, 6000},
      {"the period's tiers changed", &inflated, 2, 6000, false, false, true},
      {"after the period's change", &inflated, 2, 6000},
      {"the same again", &inflated, 2, 6000},
      // Fewer tiers: those set aside stay so when the empty copy is made.
      {"an empty table", &empty, 2, 0},
      {"the empty table again", &empty, 2, 0},
      {"a table after the empty one", &first, 2, 6000},
      {"the same once more", &first, 2, 6000},
  };
  TAnnualTaxationItem year{2026, 1};
  TRetireValuesTimePeriod period{&Calcs->ActMgr()};
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.Name);
    if (step.TablesRemade) first.InflateBrackets(1.05);
    year.Reset();
    year.TakeYearTable(*step.Table, step.Stamp, Currency(step.Deduction));
    TTaxTableTiers want(*step.Table);
    if (step.Deduction > 0) want.AddDeduction(Currency(step.Deduction));
    if (step.YearChanged) {
      year.TaxCalc().TaxTableTiers().InflateBrackets(1.5);
      want.InflateBrackets(1.5);
    }
    const TTaxTableTiers& taken = std::as_const(year).TaxCalc().TaxTableTiers();
    EXPECT_EQ(TableText(taken), TableText(want));
    period.ResetToNew();
    period.TakeTaxTiers(taken, year.TaxTableStamp());
    EXPECT_EQ(TableText(std::as_const(period).TaxTiers()), TableText(want));
    if (step.PeriodChanged) period.TaxTiers().InflateBrackets(2);
  }
}

TEST(TaxationItems, RebuildNumbersTheYearsAndFindsThem) {
  TAnnualTaxationItems items(nullptr);
  items.Rebuild(2027, 2030);
  ASSERT_EQ(items.Count(), 4);
  EXPECT_EQ(items[0]->YearNo(), 1);
  EXPECT_EQ(items.ItemByYear(2029)->YearNo(), 3);
  EXPECT_EQ(items.ItemByYear(2029)->LastMonthDate(), EncodeDate(2029, 12, 31));
  EXPECT_EQ(items.ItemByYear(2031), nullptr);
}

}  // namespace
}  // namespace kivu::test
