#include "model/tax/tax_bracket_tiers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kivu::test {
namespace {

struct TLine {
  double Bracket;
  double Rate;
  double AfterTax;
  double Taxes;
};

TTaxBracketTiers Tiers(const std::vector<TLine>& aLines) {
  TTaxBracketTiers tiers;
  // Appended as given, so that a list can start out of order or with lines
  // near each other, as a sum of lists may hold them.
  for (const TLine& l : aLines)
    tiers.Add(std::make_unique<TTaxBracketTier>(l.Bracket, l.Rate, Currency(l.AfterTax), Currency(l.Taxes)));
  return tiers;
}

std::string Shown(const TTaxBracketTiers& aTiers) {
  std::string text;
  for (const TTaxBracketTier* t : aTiers)
    text += std::to_string(t->IncomeTaxBracket()) + " " + std::to_string(t->TaxRate()) + " " +
            std::to_string(t->AfterTaxIncome().Raw()) + " " + std::to_string(t->TaxesPaid().Raw()) + "\n";
  return text;
}

// A merge of one line takes it into the line of exactly its rates wherever
// that line is, and otherwise does what the general merge does: into the
// first line near its rates, or appended in order of bracket.
TEST(TaxBracketTiers, MergeTiersMergesAsAddTiers) {
  struct TCase {
    const char* Name;
    std::vector<TLine> Into;
    std::vector<TLine> Added;
  };
  const std::vector<TCase> cases = {
      {"exact rates first", {{12, 12, 100, 10}, {22, 22, 50, 5}}, {{12, 12, 8, 1}}},
      {"exact rates second", {{12, 12, 100, 10}, {22, 22, 50, 5}}, {{22, 22, 8, 1}}},
      {"exact rates last of three", {{0, 0, 1, 0}, {12, 12, 100, 10}, {22, 22, 50, 5}}, {{22, 22, 8, 1}}},
      {"near line before the exact one", {{22.00005, 22, 50, 5}, {22, 22, 9, 1}}, {{22, 22, 8, 1}}},
      {"near line only", {{12, 12, 100, 10}, {22.00005, 22, 50, 5}}, {{22, 22, 8, 1}}},
      {"same bracket, another rate", {{22, 24, 50, 5}}, {{22, 22, 8, 1}}},
      {"no line of its rates", {{12, 12, 100, 10}, {32, 32, 50, 5}}, {{22, 22, 8, 1}}},
      {"into an empty list", {}, {{22, 22, 8, 1}}},
      {"nothing added", {{12, 12, 100, 10}}, {}},
      {"two lines added", {{12, 12, 100, 10}, {22, 22, 50, 5}}, {{22, 22, 8, 1}, {12, 12, 3, 1}}},
      {"negative zero rate", {{0, 0, 5, 0}}, {{0, -0.0, 5, 0}}},
  };
  for (const TCase& c : cases) {
    TTaxBracketTiers merged = Tiers(c.Into);
    TTaxBracketTiers added = Tiers(c.Into);
    const TTaxBracketTiers lines = Tiers(c.Added);
    const bool mergedExactly = merged.MergeTiers(lines);
    const bool addedExactly = added.AddTiers(lines);
    EXPECT_EQ(Shown(merged), Shown(added)) << c.Name;
    EXPECT_EQ(mergedExactly, addedExactly) << c.Name;
  }
}

// A list merged into itself doubles, as the general merge doubles it.
TEST(TaxBracketTiers, MergeTiersOfItselfDoubles) {
  TTaxBracketTiers tiers = Tiers({{22, 22, 50, 5}});
  EXPECT_TRUE(tiers.MergeTiers(tiers));
  ASSERT_EQ(tiers.Count(), 1);
  EXPECT_EQ(tiers.Items(0)->AfterTaxIncome(), Currency(100));
  EXPECT_EQ(tiers.Items(0)->TaxesPaid(), Currency(10));
}

// A copy over a list that already holds lines (as many as the copy, fewer
// or more, in another order or near each other) is what a copy into an
// empty list is, the deduction taken off every line's after-tax income.
TEST(TaxBracketTiers, AssignOverHeldLinesIsAFreshCopy) {
  struct TCase {
    const char* Name;
    std::vector<TLine> Held;
    std::vector<TLine> Copied;
  };
  const std::vector<TCase> cases = {
      {"as many lines", {{10, 10, 1, 1}, {12, 12, 2, 2}}, {{12, 12, 100, 10}, {22, 22, 50, 5}}},
      {"as many, held out of order", {{32, 32, 1, 1}, {12, 12, 2, 2}}, {{12, 12, 100, 10}, {22, 22, 50, 5}}},
      {"fewer held", {{12, 12, 2, 2}}, {{12, 12, 100, 10}, {22, 22, 50, 5}, {32, 32, 7, 3}}},
      {"more held", {{10, 10, 1, 1}, {12, 12, 2, 2}, {22, 22, 3, 3}}, {{24, 24, 100, 10}}},
      {"copied lines near each other", {{10, 10, 1, 1}, {12, 12, 2, 2}}, {{22, 22, 50, 5}, {22.00005, 22, 8, 1}}},
      {"copied lines out of order", {{10, 10, 1, 1}, {12, 12, 2, 2}}, {{22, 22, 50, 5}, {12, 12, 8, 1}}},
      {"nothing copied", {{10, 10, 1, 1}}, {}},
  };
  for (const Currency deduct : {Currency(), Currency(-25)}) {
    for (const TCase& c : cases) {
      const TTaxBracketTiers source = Tiers(c.Copied);
      TTaxBracketTiers fresh;
      fresh.Assign(deduct, source);
      TTaxBracketTiers over = Tiers(c.Held);
      over.Assign(deduct, source);
      EXPECT_EQ(Shown(over), Shown(fresh)) << c.Name;
      // The same again over what the first copy left.
      over.Assign(deduct, source);
      EXPECT_EQ(Shown(over), Shown(fresh)) << c.Name << ", copied twice";
    }
  }
}

// A copy averaged in one walk is the copy with its taxes then averaged,
// whatever the list held: as many lines (written over in place only when
// the copied brackets rise apart, near or repeated ones merging as the copy
// merges them), fewer, more or none, and the list averaged from itself.
TEST(TaxBracketTiers, AssignAveragedIsTheCopyWithItsTaxesAveraged) {
  struct TCase {
    const char* Name;
    std::vector<TLine> Held;
    std::vector<TLine> Copied;
  };
  const std::vector<TCase> cases = {
      {"one line over one", {{10, 10, 1, 1}}, {{22, 22, 50, 5.05}}},
      {"as many lines", {{10, 10, 1, 1}, {12, 12, 2, 2}}, {{12, 12, 100, 10.07}, {22, 22, 50, 5.05}}},
      {"as many, near each other", {{10, 10, 1, 1}, {12, 12, 2, 2}}, {{22, 22, 50, 5.05}, {22.00005, 22, 8, 1.01}}},
      {"as many, one bracket twice", {{10, 10, 1, 1}, {12, 12, 2, 2}}, {{22, 22, 50, 5.05}, {22, 24, 8, 1.01}}},
      {"as many, out of order", {{10, 10, 1, 1}, {12, 12, 2, 2}}, {{22, 22, 50, 5.05}, {12, 12, 8, 1.01}}},
      {"fewer held", {{12, 12, 2, 2}}, {{12, 12, 100, 10.07}, {22, 22, 50, 5.05}, {32, 32, 7, 3.03}}},
      {"more held", {{10, 10, 1, 1}, {12, 12, 2, 2}, {22, 22, 3, 3}}, {{24, 24, 100, 10.07}}},
      {"none held", {}, {{12, 12, 100, 10.07}, {22, 22, 50, 5.05}}},
      {"nothing copied", {{10, 10, 1, 1}}, {}},
  };
  for (const double multiplier : {1.0 / 12, 1.0 / 7, 1.0}) {
    for (const TCase& c : cases) {
      const TTaxBracketTiers source = Tiers(c.Copied);
      TTaxBracketTiers expected = Tiers(c.Held);
      expected.Assign(source);
      expected.AvgTaxes(multiplier);
      TTaxBracketTiers averaged = Tiers(c.Held);
      averaged.AssignAveraged(source, multiplier);
      EXPECT_EQ(Shown(averaged), Shown(expected)) << c.Name << " × " << multiplier;
      // Again over what the first one left, its lines now the copy's.
      averaged.AssignAveraged(source, multiplier);
      EXPECT_EQ(Shown(averaged), Shown(expected)) << c.Name << " × " << multiplier << ", twice";
    }
    TTaxBracketTiers self = Tiers({{12, 12, 100, 10.07}, {22, 22, 50, 5.05}});
    TTaxBracketTiers expected = Tiers({{12, 12, 100, 10.07}, {22, 22, 50, 5.05}});
    expected.AvgTaxes(multiplier);
    self.AssignAveraged(self, multiplier);
    EXPECT_EQ(Shown(self), Shown(expected)) << "itself × " << multiplier;
  }
}

// The brackets' quick test before the tolerance never turns a line away
// that the tolerance takes: brackets up to a few units of the last decimal
// apart, either way, with rates the same, near and apart.
TEST(TaxBracketTiers, HasRatesOfAgreesWithHasRates) {
  for (const double bracket : {0.0, 12.0, 22.0, 37.0}) {
    for (int units = -4; units <= 4; ++units) {
      for (const double rateApart : {0.0, 0.00005, 0.0001, 0.00011, -0.0001, 0.01}) {
        const double other = bracket + units / 10000.0;
        const TTaxBracketTier held(bracket, 22, Currency(1), Currency(1));
        const TTaxBracketTier line(other, 22 + rateApart, Currency(1), Currency(1));
        EXPECT_EQ(held.HasRatesOf(line), held.HasRates(line.IncomeTaxBracket(), line.TaxRate()))
            << bracket << " " << units << " " << rateApart;
      }
    }
  }
}

}  // namespace
}  // namespace kivu::test
