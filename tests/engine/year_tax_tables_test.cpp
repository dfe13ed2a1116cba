// The yearly tax tables of a tax-wise run: each year's table follows from
// the first year's, the cost-of-living rate and the tax factor, and kept
// tables are taken again only while all of those are the same.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/year_tax_tables.h"

namespace kivu {
namespace {

TTaxTableTiers StartTable() {
  TTaxTableTiers t;
  t.Add(Currency(30000), 0);
  t.Add(Currency(54000), 10);
  t.Add(Currency(125000), 12);
  t.Add(Currency(230000), 22);
  t.Add(kUnboundedTierHigh, 24);
  t.Configure();
  return t;
}

// The tables as the set-up used to work them out, year after year.
std::vector<TTaxTableTiers> Chain(const TTaxTableTiers& aStart, const TYearTaxTables::TRule& aRule) {
  std::vector<TTaxTableTiers> years;
  TTaxTableTiers year(aStart);
  for (int i = 0; i < aRule.Count; ++i) {
    if (aRule.FirstYearNo + i == aRule.FactorYearNo) {
      year.AdjRates(aRule.FactorPercent, aRule.MaxRate);
      year.Configure();
    }
    years.push_back(year);
    year.InflateBrackets(aRule.Inflation);
  }
  return years;
}

void ExpectTables(const TYearTaxTables& aTables, const std::vector<TTaxTableTiers>& aExpected, int aFirstYearNo,
                  const std::string& aWhat) {
  for (size_t y = 0; y < aExpected.size(); ++y) {
    const TTaxTableTiers& got = aTables.ForYearNo(aFirstYearNo + static_cast<int>(y));
    const TTaxTableTiers& want = aExpected[y];
    ASSERT_EQ(got.Count(), want.Count()) << aWhat << " year " << y;
    for (int i = 0; i < want.Count(); ++i) {
      const TTaxTableTier& g = *got.Items(i);
      const TTaxTableTier& w = *want.Items(i);
      EXPECT_TRUE(g.High() == w.High() && g.Low() == w.Low() && g.Percent() == w.Percent() &&
                  g.EffectivePercent() == w.EffectivePercent() && g.BaseTax() == w.BaseTax() &&
                  g.AfterTaxLow() == w.AfterTaxLow() && g.AfterTaxHigh() == w.AfterTaxHigh() &&
                  g.BracketTax() == w.BracketTax() && g.PreTaxIncome() == w.PreTaxIncome())
          << aWhat << " year " << y << " tier " << i;
    }
  }
}

TEST(YearTaxTables, EachYearFollowsTheFirstAndAnEditedInputIsNeverAnsweredFromTheKeptTables) {
  const TYearTaxTables::TRule base{1, 30, 1.025, 4, 1.5, 60};
  struct Case {
    const char* Name;
    std::function<void(TTaxTableTiers&, TYearTaxTables::TRule&)> Edit;
  };
  const std::vector<Case> cases = {
      {"nothing", [](TTaxTableTiers&, TYearTaxTables::TRule&) {}},
      {"first year", [](TTaxTableTiers&, TYearTaxTables::TRule& r) { r.FirstYearNo = 2; }},
      {"more years", [](TTaxTableTiers&, TYearTaxTables::TRule& r) { r.Count = 34; }},
      {"fewer years", [](TTaxTableTiers&, TYearTaxTables::TRule& r) { r.Count = 12; }},
      {"inflation", [](TTaxTableTiers&, TYearTaxTables::TRule& r) { r.Inflation = 1.03; }},
      {"factor year", [](TTaxTableTiers&, TYearTaxTables::TRule& r) { r.FactorYearNo = 9; }},
      {"no factor year", [](TTaxTableTiers&, TYearTaxTables::TRule& r) { r.FactorYearNo = 0; }},
      {"factor", [](TTaxTableTiers&, TYearTaxTables::TRule& r) { r.FactorPercent = 1.2; }},
      {"highest rate", [](TTaxTableTiers&, TYearTaxTables::TRule& r) { r.MaxRate = 30; }},
      {"a bound", [](TTaxTableTiers& t, TYearTaxTables::TRule&) {
         t.Items(1)->SetHigh(Currency(55000));
         t.Configure();
       }},
      {"a rate", [](TTaxTableTiers& t, TYearTaxTables::TRule&) {
         t.Items(2)->SetPercent(13);
         t.Configure();
       }},
      {"another tier", [](TTaxTableTiers& t, TYearTaxTables::TRule&) {
         t.Add(Currency(400000), 32);
         t.Configure();
       }},
  };
  for (const Case& c : cases) {
    TYearTaxTables tables;
    tables.Prepare(StartTable(), base);
    TTaxTableTiers start = StartTable();
    TYearTaxTables::TRule rule = base;
    c.Edit(start, rule);
    tables.Prepare(start, rule);
    ExpectTables(tables, Chain(start, rule), rule.FirstYearNo, c.Name);
  }
}

}  // namespace
}  // namespace kivu
