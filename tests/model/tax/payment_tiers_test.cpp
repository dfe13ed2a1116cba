#include "model/tax/payment_tiers.h"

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

std::string Shown(double aBracket, double aRate, double aEffective, double aInverse, Currency aAfterTax,
                  Currency aTaxes) {
  // Every field, the sign of a zero rate included.
  return std::to_string(aBracket) + " " + std::to_string(aRate) + " " +
         std::to_string(aEffective) + " " + std::to_string(aInverse) + " " + std::to_string(aAfterTax.Raw()) + " " +
         std::to_string(aTaxes.Raw()) + "\n";
}

std::string Shown(const TTaxBracketTiers& aTiers) {
  std::string text;
  for (const TTaxBracketTier* t : aTiers)
    text += Shown(t->IncomeTaxBracket(), t->TaxRate(), t->TaxRateEffective(), t->TaxRateInverse(), t->AfterTaxIncome(),
                  t->TaxesPaid());
  return text;
}

std::string Shown(const TPaymentTiers& aTiers) {
  std::string text;
  for (const TTaxBracketTier& t : aTiers)
    text += Shown(t.IncomeTaxBracket(), t.TaxRate(), t.TaxRateEffective(), t.TaxRateInverse(), t.AfterTaxIncome(),
                  t.TaxesPaid());
  return text;
}

// Payments taxed line by line and then above the year's income, kept by
// both kinds of tier list: each shows what the owned list shows, and the
// lines they hand on merge into a list as the owned list's lines do.
TEST(PaymentTiers, ShowWhatTheOwnedListOfTheSameLinesShows) {
  const std::vector<std::vector<TLine>> payments = {
      {},
      {{12, 12, 880, 120}},
      {{12, 12, 880, 120}, {22, 22, 78, 22}, {12, 12, 88, 12}},
      // Rates within the tolerance merge; a negative zero rate stays one,
      // after a line of the positive zero as before it.
      {{10, 10, 90, 10}, {10.00005, 10, 9, 1}, {0, 0, 5, 0}},
      {{0, -0.0, 5, 0}, {0, 0, 5, 0}},
      {{0, 0, 5, 0}},
      {{24, 24, 76, 24}, {12, 12, 88, 12}},
      // Brackets rising or falling, apart or with a pair within the
      // tolerance (which merge), or the same bracket at two rates (which
      // keep their order).
      {{10, 10, 90, 10}, {12, 12, 88, 12}, {22, 22, 78, 22}},
      {{32, 32, 68, 32}, {24, 24, 76, 24}, {12, 12, 88, 12}},
      {{10, 10, 90, 10}, {22, 22, 78, 22}, {22.00005, 22, 7.8, 2.2}},
      {{24, 24, 76, 24}, {12.00005, 12, 8.8, 1.2}, {12, 12, 88, 12}},
      {{12, 22, 78, 22}, {12, 12, 88, 12}},
  };
  const std::vector<TLine> above = {{32, 32, 68, 32}, {12, 12, 8.8, 1.2}, {24, 24, 7.6, 2.4}};
  TPaymentTiers payment;
  TTaxBracketTiers owned;
  TTaxBracketTiers mergedLines;
  TTaxBracketTiers mergedList;
  for (const std::vector<TLine>& lines : payments)
    for (bool withAbove : {false, true}) {
      payment.Clear();
      owned.Clear();
      for (const TLine& l : lines) {
        payment.Add(l.Bracket, l.Rate, Currency(l.AfterTax), Currency(l.Taxes));
        owned.Add(l.Bracket, l.Rate, Currency(l.AfterTax), Currency(l.Taxes));
      }
      if (withAbove) {
        TTaxBracketTiers tiers;
        for (const TLine& l : above) tiers.Add(l.Bracket, l.Rate, Currency(l.AfterTax), Currency(l.Taxes));
        payment.AddTiers(tiers);
        owned.AddTiers(tiers);
      }
      EXPECT_EQ(Shown(payment), Shown(owned));
      mergedLines.AddLines(payment.Lines());
      mergedList.AddTiers(owned);
      EXPECT_EQ(Shown(mergedLines), Shown(mergedList));
      // Written over a list of one line or of several, or into an empty one.
      const TTaxBracketTiers none;
      TTaxBracketTiers single;
      single.Add(35, 35, Currency(650), Currency(350));
      const TTaxBracketTiers* befores[] = {&none, &single, &owned, &mergedList};
      for (const TTaxBracketTiers* before : befores) {
        TTaxBracketTiers replaced(*before);
        replaced.ReplaceLines(payment.Lines());
        TTaxBracketTiers fresh;
        fresh.AddTiers(owned);
        EXPECT_EQ(Shown(replaced), Shown(fresh));
      }
    }
}


// Payments booked one after another into one block that keeps each one's
// lines (as the year's payments do): each payment shows what a block of
// its own shows, a payment started and emptied leaves the kept lines as
// they were, and the kept lines are the payments' lines in order. Emptied
// whole and filled again over its spare lines, the block shows the same.
TEST(PaymentTiers, APaymentAfterKeptLinesShowsWhatABlockOfItsOwnShows) {
  const std::vector<std::vector<TLine>> payments = {
      {{22, 22, 780, 220}},
      {},
      {{24, 24, 76, 24}, {12, 12, 88, 12}, {24, 24.00005, 7.6, 2.4}},
      {{12, 12, 880, 120}},
      {{0, -0.0, 5, 0}, {10, 10, 90, 10}},
  };
  const std::vector<TLine> above = {{32, 32, 68, 32}, {12, 12, 8.8, 1.2}};
  TPaymentTiers block;
  for (int round = 0; round < 2; ++round) {
    block.ClearAll();
    std::string kept;
    for (const std::vector<TLine>& lines : payments)
      for (bool withAbove : {false, true}) {
        // A payment begun and given up first: its lines never join the kept ones.
        block.Clear();
        block.Add(35, 35, Currency(65), Currency(35));
        block.Clear();
        TPaymentTiers own;
        for (const TLine& l : lines) {
          block.Add(l.Bracket, l.Rate, Currency(l.AfterTax), Currency(l.Taxes));
          own.Add(l.Bracket, l.Rate, Currency(l.AfterTax), Currency(l.Taxes));
        }
        if (withAbove) {
          TTaxBracketTiers tiers;
          for (const TLine& l : above) tiers.Add(l.Bracket, l.Rate, Currency(l.AfterTax), Currency(l.Taxes));
          block.AddTiers(tiers);
          own.AddTiers(tiers);
        }
        EXPECT_EQ(Shown(block), Shown(own));
        EXPECT_EQ(block.Count(), own.Count());
        kept += Shown(own);
        const int keptCount = block.Keep();
        EXPECT_EQ(keptCount, static_cast<int>(block.KeptLines().size()));
        EXPECT_TRUE(block.IsEmpty());
      }
    std::string shownKept;
    for (const TTaxBracketTier& t : block.KeptLines())
      shownKept += Shown(t.IncomeTaxBracket(), t.TaxRate(), t.TaxRateEffective(), t.TaxRateInverse(),
                         t.AfterTaxIncome(), t.TaxesPaid());
    EXPECT_EQ(shownKept, kept) << "round " << round;
  }
}

}  // namespace
}  // namespace kivu::test
