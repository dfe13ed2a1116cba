#include "engine/year_payments.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/retire_account_income.h"
#include "tax_wise_test_support.h"

namespace kivu::test {
namespace {

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Every field of two tier lines, the derived rates to the bit.
void ExpectSameLine(const TTaxBracketTier& aGot, const TTaxBracketTier& aWant) {
  EXPECT_TRUE(SameBits(aGot.TaxRate(), aWant.TaxRate())) << aGot.TaxRate() << " " << aWant.TaxRate();
  EXPECT_TRUE(SameBits(aGot.TaxRateEffective(), aWant.TaxRateEffective())) << aWant.TaxRate();
  EXPECT_TRUE(SameBits(aGot.TaxRateInverse(), aWant.TaxRateInverse())) << aWant.TaxRate();
  EXPECT_EQ(aGot.IncomeTaxBracketAmount(), aWant.IncomeTaxBracketAmount());
  EXPECT_EQ(aGot.AfterTaxIncome(), aWant.AfterTaxIncome());
  EXPECT_EQ(aGot.TaxesPaid(), aWant.TaxesPaid());
}

void ExpectSameLines(const TTaxBracketTiers& aGot, const TTaxBracketTiers& aWant) {
  ASSERT_EQ(aGot.Count(), aWant.Count());
  for (int i = 0; i < aWant.Count(); ++i) ExpectSameLine(*aGot[i], *aWant[i]);
}

struct TLine {
  double Bracket;
  double Rate;
  double AfterTax;
  double Taxes;
};

struct TNotedPayment {
  int Act;
  TRetireAccountRequestType Type;
  double PreTax, Taxable, AfterTax, NonTaxable, Balance, AltBalance;
  std::vector<TLine> Lines;
};

struct YearPaymentsTest : ::testing::Test, TEngineHousehold {
  TTaxedAct First{&Calcs->ActMgr(), &Calcs->Client()};
  TTaxedAct Second{&Calcs->ActMgr(), &Calcs->Client()};
  TRetireAccount* Acts[2] = {&First, &Second};

  // Payments whose notes must come back exactly as booked: rates and
  // brackets with binary fractions, a bracket of four decimals, a payment
  // of several lines, one without any, the request types at both ends.
  const std::vector<TNotedPayment> Payments = {
      {0, rartRequired, 1000, 1000, 780, 0, 50000, 0, {{22, 22, 780, 220}}},
      {1, rartEOYRMD, 900, 600, 525.5, 300, 41000.1234, 12.5, {{12.3456, 17.5, 525.5, 74.5}}},
      {0, rartGuaranteedAdj, 2500, 2500, 2210, 0, 47500, 3.33, {{10, 10, 900, 100}, {12, 12, 1310, 190}}},
      {1, rartRestrictedNeed, 400, 0, 0, 400, 40600, 0, {}},
      {0, rartTransfer, 700, 700, 595, 0, 46800, 0, {{0, 15, 595, 105}}},
      {1, rartRequired, 300, 300, 0.0001, 0, 40300, 0, {{99.9999, 100, 0.0001, 299.9999}}},
      {0, rartRequired, 1000, 1000, 780, 0, 45800, 0, {{22.00005, 22, 780, 220}}},
  };

  static std::vector<TTaxBracketTier> LinesOf(const TNotedPayment& aPayment) {
    std::vector<TTaxBracketTier> lines;
    for (const TLine& l : aPayment.Lines)
      lines.emplace_back(l.Bracket, l.Rate, Currency(l.AfterTax), Currency(l.Taxes));
    return lines;
  }
  static TTaxBracketTiers ListOf(const std::vector<TTaxBracketTier>& aLines) {
    TTaxBracketTiers list;
    for (const TTaxBracketTier& line : aLines) list.Add(std::make_unique<TTaxBracketTier>(line));
    return list;
  }

  TYearPayments Noted() {
    TYearPayments notes;
    for (const TNotedPayment& p : Payments) {
      const std::vector<TTaxBracketTier> lines = LinesOf(p);
      notes.Add(Acts[p.Act], p.Type, Currency(p.PreTax), Currency(p.Taxable), Currency(p.AfterTax),
                Currency(p.NonTaxable), Currency(p.Balance), Currency(p.AltBalance), lines);
    }
    return notes;
  }
};

TEST_F(YearPaymentsTest, TheNotesBookAsEachPaymentBookedThenWould) {
  TRetireAccountIncomes direct;
  for (const TNotedPayment& p : Payments) {
    const TTaxBracketTiers lines = ListOf(LinesOf(p));
    direct.Add(Acts[p.Act], p.Type, Currency(p.PreTax), Currency(p.Taxable), Currency(p.AfterTax),
               Currency(p.NonTaxable), Currency(p.Balance), Currency(p.AltBalance),
               p.Lines.empty() ? nullptr : &lines);
  }
  const TYearPayments notes = Noted();
  EXPECT_EQ(notes.Count(), static_cast<int>(Payments.size()));
  TRetireAccountIncomes replayed;
  notes.BookInto(replayed);

  ASSERT_EQ(replayed.Count(), direct.Count());
  for (int i = 0; i < direct.Count(); ++i) {
    const TRetireAccountIncome& want = *direct[i];
    const TRetireAccountIncome& got = *replayed[i];
    ASSERT_EQ(got.Account(), want.Account());
    EXPECT_EQ(got.Balance(), want.Balance());
    EXPECT_EQ(got.AltBalance(), want.AltBalance());
    for (const TRetireAccountRequestType type :
         {rartRequired, rartRMDRequirements, rartRestrictedNeed, rartUnrestrictedNeed, rartTransfer, rartEOYRMD,
          rartFinalDist, rartGuaranteedAdj}) {
      const auto wantFlow = want.CashFlow(type);
      const auto gotFlow = got.CashFlow(type);
      ASSERT_EQ(gotFlow.has_value(), wantFlow.has_value()) << type;
      if (!wantFlow) continue;
      EXPECT_EQ(gotFlow->PreTaxIncome(), wantFlow->PreTaxIncome()) << type;
      EXPECT_EQ(gotFlow->TaxableIncome(), wantFlow->TaxableIncome()) << type;
      EXPECT_EQ(gotFlow->TaxableAfterTaxIncome(), wantFlow->TaxableAfterTaxIncome()) << type;
      EXPECT_EQ(gotFlow->NonTaxableIncome(), wantFlow->NonTaxableIncome()) << type;
    }
    ExpectSameLines(got.TaxTiers(), want.TaxTiers());
  }
}

TEST_F(YearPaymentsTest, TheNotedTiersMergeAsThePaymentsTiers) {
  TTaxBracketTiers direct;
  for (const TNotedPayment& p : Payments)
    if (!p.Lines.empty()) direct.AddTiers(ListOf(LinesOf(p)));
  TTaxBracketTiers noted;
  Noted().AddTiersTo(noted);
  ExpectSameLines(noted, direct);
}

// The tax-wise booking taxes each payment into the notes' own block of
// lines and notes the payment with the lines it made: the notes then book
// and merge as copies of the lines would, a payment begun and not noted
// leaves nothing behind, and notes emptied and noted again over their
// spare lines do the same.
TEST_F(YearPaymentsTest, PaymentsTaxedInPlaceNoteWhatCopiesNote) {
  const TYearPayments copies = Noted();
  TRetireAccountIncomes wantList;
  copies.BookInto(wantList);
  TTaxBracketTiers wantTiers;
  copies.AddTiersTo(wantTiers);
  TYearPayments notes;
  for (int round = 0; round < 2; ++round) {
    notes.Clear();
    for (const TNotedPayment& p : Payments) {
      notes.NextTiers().Add(35, 35, Currency(65), Currency(35));
      TPaymentTiers& tiers = notes.NextTiers();
      ASSERT_TRUE(tiers.IsEmpty());
      for (const TLine& l : p.Lines) tiers.Add(l.Bracket, l.Rate, Currency(l.AfterTax), Currency(l.Taxes));
      notes.AddWithTiersMade(Acts[p.Act], p.Type, Currency(p.PreTax), Currency(p.Taxable), Currency(p.AfterTax),
                             Currency(p.NonTaxable), Currency(p.Balance), Currency(p.AltBalance));
    }
    notes.NextTiers().Add(35, 35, Currency(65), Currency(35));
    ASSERT_EQ(notes.Count(), copies.Count());
    TRetireAccountIncomes gotList;
    notes.BookInto(gotList);
    ASSERT_EQ(gotList.Count(), wantList.Count());
    for (int i = 0; i < wantList.Count(); ++i) {
      EXPECT_EQ(gotList[i]->Account(), wantList[i]->Account());
      EXPECT_EQ(gotList[i]->Balance(), wantList[i]->Balance());
      EXPECT_EQ(gotList[i]->CashFlowCount(), wantList[i]->CashFlowCount());
      ExpectSameLines(gotList[i]->TaxTiers(), wantList[i]->TaxTiers());
    }
    TTaxBracketTiers gotTiers;
    notes.AddTiersTo(gotTiers);
    ExpectSameLines(gotTiers, wantTiers);
  }
}

TEST_F(YearPaymentsTest, AnAccountsPreTaxTotalCountsItsPaymentsAlone) {
  const TYearPayments notes = Noted();
  Currency first, second;
  for (const TNotedPayment& p : Payments) (p.Act == 0 ? first : second) += Currency(p.PreTax);
  EXPECT_EQ(notes.PreTaxPaidBy(&First), first);
  EXPECT_EQ(notes.PreTaxPaidBy(&Second), second);
  TYearPayments none;
  EXPECT_EQ(none.PreTaxPaidBy(&First), Currency());
}

// Notes emptied and noted again with fewer payments than they held show
// the new payments alone, as notes made anew for them do: the notes kept
// from before are only written over.
TEST_F(YearPaymentsTest, NotesNotedAgainWithFewerPaymentsShowThoseAlone) {
  constexpr size_t kFewer = 3;
  TYearPayments notes = Noted();
  notes.Clear();
  TYearPayments fresh;
  Currency first;
  for (size_t i = 0; i < kFewer; ++i) {
    const TNotedPayment& p = Payments[i];
    const std::vector<TTaxBracketTier> lines = LinesOf(p);
    for (TYearPayments* into : {&notes, &fresh})
      into->Add(Acts[p.Act], p.Type, Currency(p.PreTax), Currency(p.Taxable), Currency(p.AfterTax),
                Currency(p.NonTaxable), Currency(p.Balance), Currency(p.AltBalance), lines);
    if (p.Act == 0) first += Currency(p.PreTax);
  }
  EXPECT_EQ(notes.Count(), static_cast<int>(kFewer));
  EXPECT_EQ(notes.PreTaxPaidBy(&First), first);
  TRetireAccountIncomes got, want;
  notes.BookInto(got);
  fresh.BookInto(want);
  ASSERT_EQ(got.Count(), want.Count());
  for (int i = 0; i < want.Count(); ++i) {
    EXPECT_EQ(got[i]->Account(), want[i]->Account());
    EXPECT_EQ(got[i]->Balance(), want[i]->Balance());
    EXPECT_EQ(got[i]->CashFlowCount(), want[i]->CashFlowCount());
    ExpectSameLines(got[i]->TaxTiers(), want[i]->TaxTiers());
  }
  TTaxBracketTiers gotTiers, wantTiers;
  notes.AddTiersTo(gotTiers);
  fresh.AddTiersTo(wantTiers);
  ExpectSameLines(gotTiers, wantTiers);
}

TEST(TaxBracketTierParts, ALineMadeFromItsPartsIsTheLine) {
  for (const double rate : {0.0, -0.0, 10.0, 12.3456, 17.5, 22.0, 37.0, 99.9999, 100.0})
    for (const double bracket : {0.0, 12.3456, 22.00005, 35.0}) {
      const TTaxBracketTier line(bracket, rate, Currency(123.4567), Currency(8.9));
      ExpectSameLine(TTaxBracketTier::FromParts(line.IncomeTaxBracketAmount(), line.TaxRate(), line.AfterTaxIncome(),
                                                line.TaxesPaid()),
                     line);
    }
}

}  // namespace
}  // namespace kivu::test
