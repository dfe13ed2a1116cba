#include "engine/retire_account_income.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.h"
#include "model/tax/payment_tiers.h"

namespace kivu::test {
namespace {

struct TBooking {
  int Act;
  TRetireAccountRequestType Type;
  double Amount;
  double Balance;
  // One tier line: withdrawal bracket and tax rate (equal brackets with
  // different rates show the order of the lines).
  double Bracket;
  double Rate;
};

std::string Raw(Currency aValue) { return std::to_string(aValue.Raw()); }

class AccountIncomesTest : public ::testing::Test, public TEngineHousehold {
protected:
  std::vector<TRecordingAct*> Acts{&AddIncome(Currency(), "A"), &AddIncome(Currency(), "B"),
                                   &AddIncome(Currency(), "C")};

  void Book(TRetireAccountIncomes& aList, const TBooking& b) {
    TTaxBracketTiers tiers;
    tiers.Add(b.Bracket, b.Rate, Currency(b.Amount * 0.8), Currency(b.Amount * 0.2));
    aList.Add(Acts[static_cast<size_t>(b.Act)], b.Type, Currency(b.Amount), Currency(b.Amount),
              Currency(b.Amount * 0.8), Currency(), Currency(b.Balance), Currency(b.Balance / 2), &tiers);
  }

  // Everything a booked list shows, as text.
  static std::string Shown(const TRetireAccountIncomes& aList) {
    std::string text;
    for (int i = 0; i < aList.Count(); ++i) {
      const TRetireAccountIncome& e = *aList[i];
      text += (e.Account() ? e.Account()->Name() : std::string("-")) + " " + Raw(e.Balance()) + "/" +
              Raw(e.AltBalance());
      for (int t = 0; t < kRequestTypeCount; ++t)
        if (const std::optional<TRetireActTaxInfo> flow = e.CashFlow(static_cast<TRetireAccountRequestType>(t)))
          text += " [" + std::to_string(t) + ": " + Raw(flow->PreTaxIncome()) + " " +
                  Raw(flow->TaxableAfterTaxIncome()) + "]";
      for (const TTaxBracketTier* tier : e.TaxTiers())
        text += " <" + std::to_string(tier->IncomeTaxBracket()) + "@" + std::to_string(tier->TaxRate()) + " " +
                Raw(tier->AfterTaxIncome()) + " " + Raw(tier->TaxesPaid()) + ">";
      text += "\n";
    }
    for (const TDoubleList* rates : {&aList.WithdrawalRates(), &aList.TaxRates()}) {
      for (int i = 0; i < rates->Count(); ++i) text += std::to_string((*rates)[i]) + " ";
      text += "\n";
    }
    return text;
  }
};

TEST_F(AccountIncomesTest, YearsTakenInInOrderShowWhatBookingEveryPaymentWouldHave) {
  const std::vector<std::vector<TBooking>> years = {
      {{1, rartRequired, 100, 900, 12, 12}, {0, rartRequired, 50, 400, 22, 22}, {1, rartRestrictedNeed, 30, 870, 12, 15}},
      {{2, rartRequired, 70, 300, 10, 10}, {1, rartRequired, 100, 770, 12, 15}, {0, rartRMDRequirements, 5, 395, 22, 24}},
      {},
      {{0, rartRequired, 50, 345, 12, 12}, {2, rartRestrictedNeed, 20, 280, 10, 10}},
  };
  TRetireAccountIncomes everyPayment;
  TRetireAccountIncomes byYears;
  TRetireAccountIncomes year;
  for (const std::vector<TBooking>& bookings : years) {
    year.Clear();
    for (const TBooking& b : bookings) {
      Book(everyPayment, b);
      Book(year, b);
    }
    byYears.AddLaterBookings(year);
    EXPECT_EQ(Shown(byYears), Shown(everyPayment));
  }
  EXPECT_EQ(byYears.Count(), 3);
}

TEST_F(AccountIncomesTest, TotalsAreTheEntriesFlowsAfterEveryKindOfChange) {
  // The totals each filter gives, summed here entry by entry.
  const auto expectTotals = [](const TRetireAccountIncomes& aList) {
    const std::vector<std::pair<TRetireAccountRequestTypeSet, TRetireAccountRequestTypeSet>> filters = {
        {{}, {}}, {{rartRequired}, {}}, {{}, {rartRequired, rartTransfer}}, {{rartRestrictedNeed, rartRMDRequirements}, {}}};
    for (const auto& [include, exclude] : filters)
      for (TRetireIncomeTaxType kind : {rittPreTax, rittAfterTax}) {
        Currency sum;
        for (int i = 0; i < aList.Count(); ++i) sum += aList[i]->GetTotalIncome(include, exclude, kind);
        EXPECT_EQ(aList.GetTotalIncome(include, exclude, kind, {}), sum);
      }
    Currency a, b;
    aList.AfterTaxIncomes({rartRequired}, {}, a, b);
    EXPECT_EQ(a, aList.GetTotalIncome({}, {rartRequired}, rittAfterTax, {}));
    EXPECT_EQ(b, aList.GetTotalIncome({}, {}, rittAfterTax, {}));
  };
  TRetireAccountIncomes month;
  for (const TBooking& b : std::vector<TBooking>{{1, rartRequired, 100.37, 900, 12, 12},
                                                 {0, rartRestrictedNeed, 50.11, 400, 22, 22},
                                                 {1, rartRMDRequirements, 30.05, 870, 12, 15}})
    Book(month, b);
  month.AddActValues(Acts[0], rartRequired, Currency(7), Currency(7), Currency(6), Currency(1), Currency(), Currency());
  month[0]->AddActValues(rartTransfer, Currency(3), Currency(3), Currency(2), Currency(1), Currency(), Currency());
  expectTotals(month);
  TRetireAccountIncomes year;
  year.Assign(month);
  year.AddActValues(month);
  year.AddLaterBookings(month);
  expectTotals(year);
  for (int i = 0; i < year.Count(); ++i) year[i]->AverageValues(1.0 / 3);
  expectTotals(year);
  year.RemoveAccount(Acts[1]);
  expectTotals(year);
  year.Clear();
  expectTotals(year);
  EXPECT_EQ(year.GetTotalIncome({}, {}, rittPreTax, {}), Currency());
}

TEST_F(AccountIncomesTest, EntriesAreFoundByAccountAfterEveryEmptyingAndGrowth) {
  std::vector<TRecordingAct*> acts;
  for (int i = 0; i < 40; ++i) acts.push_back(&AddIncome(Currency(), "X" + std::to_string(i)));
  TRetireAccountIncomes list;
  // Rounds of other accounts and ever more of them: the entries of a round
  // before are gone, whether or not the index grew since.
  for (int round = 0; round < 6; ++round) {
    list.Clear();
    const int first = round * 5 % 20;
    const int count = 3 + round * 7;
    for (int i = 0; i < count; ++i) list.UpdateBalance(acts[static_cast<size_t>((first + i) % 40)], Currency(i + 1));
    for (int i = 0; i < 40; ++i) {
      const int offset = (i - first + 40) % 40;
      const TRetireAccountIncome* entry = list.ByAccount(acts[static_cast<size_t>(i)]);
      if (offset >= count) {
        EXPECT_EQ(entry, nullptr) << round << " " << i;
        continue;
      }
      ASSERT_NE(entry, nullptr) << round << " " << i;
      EXPECT_EQ(entry->Balance(), Currency(offset + 1));
      EXPECT_EQ(list.IndexOfAct(acts[static_cast<size_t>(i)]), offset);
    }
  }
}

// The inline bookings make the kept entries new while there are any and
// new ones past them: rounds of more and fewer accounts, each emptied first,
// show each account's own entry in booking order, on the entries kept
// from the rounds before wherever there are as many.
TEST_F(AccountIncomesTest, BookingsTakeTheKeptEntriesFirstWhateverTheRoundsBefore) {
  std::vector<TRecordingAct*> acts;
  for (int i = 0; i < 24; ++i) acts.push_back(&AddIncome(Currency(), "K" + std::to_string(i)));
  TRetireAccountIncomes list;
  std::vector<const TRetireAccountIncome*> kept;
  for (const int count : {3, 12, 5, 20, 1, 24, 24}) {
    SCOPED_TRACE(count);
    list.Clear();
    for (int i = 0; i < count; ++i) {
      TRecordingAct* act = acts[static_cast<size_t>((i * 5 + count) % 24)];
      if (i % 2 == 0)
        list.AddBalances(act, rartRequired, Currency(i + 1), Currency());
      else
        list.AddUntaxed(act, rartRequired, Currency(i), Currency(i), Currency(i + 1), Currency());
    }
    ASSERT_EQ(list.Count(), count);
    for (int i = 0; i < count; ++i) {
      const TRetireAccountIncome* entry = list[i];
      EXPECT_EQ(entry->Account(), acts[static_cast<size_t>((i * 5 + count) % 24)]) << i;
      EXPECT_EQ(entry->Balance(), Currency(i + 1)) << i;
      EXPECT_EQ(entry->CashFlowCount(), 1) << i;
      if (static_cast<size_t>(i) < kept.size())
        EXPECT_EQ(entry, kept[static_cast<size_t>(i)]) << i;
      else
        kept.push_back(entry);
    }
  }
}

TEST_F(AccountIncomesTest, PaymentsAndBalancesBookAsAddBooksTheSameAmounts) {
  // Payments without tiers, with one line, with two, and of nothing, into
  // new entries and into entries already holding others; booked again
  // after emptying, into the entries and tier lines kept from before; and
  // bookings without an account (Act -1).
  struct TPayment {
    int Act;
    TRetireAccountRequestType Type;
    double Amount;
    std::vector<std::pair<double, double>> Lines;
  };
  const std::vector<std::vector<TPayment>> rounds = {
      {{0, rartRequired, 100, {{12, 12}}}, {1, rartRequired, 0, {}}, {2, rartRequired, 40, {}},
       {0, rartRestrictedNeed, 60, {{22, 22}, {12, 12}}}, {1, rartRestrictedNeed, 30, {{12, 12}}}},
      {{0, rartRequired, 0, {}}, {1, rartRequired, 80, {{22, 22}, {24, 24}}}, {2, rartRequired, 50, {{10, 10}}},
       {2, rartRestrictedNeed, 0, {}}, {0, rartRestrictedNeed, 20, {{12, 12}}}},
      {{2, rartRequired, 10, {{12, 12}}}, {0, rartRequired, 70, {}}, {1, rartRequired, 5, {{12, 12}}}},
      {{-1, rartRequired, 0, {}}, {1, rartRequired, 0, {}}, {-1, rartRestrictedNeed, 25, {{12, 12}}},
       {-1, rartRestrictedNeed, 0, {}}, {0, rartRequired, 0, {}}, {2, rartRequired, 0, {}}},
  };
  TRetireAccountIncomes byAdd;
  TRetireAccountIncomes byPayment;
  for (const std::vector<TPayment>& payments : rounds) {
    byAdd.Clear();
    byPayment.Clear();
    for (const TPayment& p : payments) {
      TRecordingAct* act = p.Act < 0 ? nullptr : Acts[static_cast<size_t>(p.Act)];
      const Currency amount(p.Amount);
      const Currency balance(1000 - p.Amount);
      TTaxBracketTiers owned;
      TPaymentTiers lines;
      for (const auto& [bracket, rate] : p.Lines) {
        owned.Add(bracket, rate, Currency(p.Amount * 0.8), Currency(p.Amount * 0.2));
        lines.Add(bracket, rate, Currency(p.Amount * 0.8), Currency(p.Amount * 0.2));
      }
      byAdd.Add(act, p.Type, amount, amount, Currency(p.Amount * 0.8), Currency(p.Amount * 0.1), balance,
                Currency(7), p.Lines.empty() ? nullptr : &owned);
      if (p.Amount == 0)
        byPayment.AddBalances(act, p.Type, balance, Currency(7));
      else
        byPayment.AddPayment(act, p.Type, amount, amount, Currency(p.Amount * 0.8), Currency(p.Amount * 0.1), balance,
                             Currency(7), lines.Lines());
    }
    EXPECT_EQ(Shown(byPayment), Shown(byAdd));
    for (TRetireIncomeTaxType kind : {rittPreTax, rittAfterTax})
      EXPECT_EQ(byPayment.GetTotalIncome({}, {rartRestrictedNeed}, kind, {}),
                byAdd.GetTotalIncome({}, {rartRestrictedNeed}, kind, {}));
  }
}

TEST_F(AccountIncomesTest, RateListsHoldEveryRateBookedSinceTheyWereLastEmptied) {
  // Payments' tier lines as the tax-wise loop books them, repeating the
  // rates before them or not, with the lists emptied in between: by the
  // list, or one of them through its writable form. Each list must hold
  // every rate booked since it was last emptied, in the order first met.
  enum TStep { Book, ClearAll, ClearBrackets, ClearWithdrawals };
  struct TCase {
    TStep Step;
    double Bracket = 0;
    double Rate = 0;
  };
  const std::vector<TCase> steps = {
      {Book, 12, 12},       {Book, 12, 12},      {Book, 22, 22},    {Book, 22, 22}, {Book, 12, 12},
      {ClearBrackets},      {Book, 12, 12},      {Book, 12, 15},    {Book, 12, 15}, {ClearWithdrawals},
      {Book, 12, 15},       {Book, 22, 22},      {ClearAll},        {Book, 22, 22}, {Book, 22, 22},
      {ClearBrackets},      {ClearWithdrawals},  {Book, 22, 22},
      // Kept entries of one line each made new with both lists empty, then
      // with one of them emptied.
      {ClearAll},           {Book, 12, 12},      {Book, 12, 15},    {ClearAll},     {Book, 22, 22},
      {ClearWithdrawals},   {Book, 22, 22},      {Book, 12, 12},
  };
  TRetireAccountIncomes list;
  std::vector<double> brackets;
  std::vector<double> withdrawals;
  const auto include = [](std::vector<double>& aList, double aValue) {
    if (std::find(aList.begin(), aList.end(), aValue) == aList.end()) aList.push_back(aValue);
  };
  const auto held = [](const TDoubleList& aList) {
    std::vector<double> values;
    for (int i = 0; i < aList.Count(); ++i) values.push_back(aList[i]);
    return values;
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    const TCase& c = steps[i];
    switch (c.Step) {
      case Book: {
        TPaymentTiers lines;
        lines.Add(c.Bracket, c.Rate, Currency(80), Currency(20));
        list.AddPayment(Acts[i % Acts.size()], rartRequired, Currency(100), Currency(100), Currency(80), Currency(),
                        Currency(500), Currency(), lines.Lines());
        include(brackets, lines.Lines().front().IncomeTaxBracket());
        include(withdrawals, lines.Lines().front().TaxRate());
        break;
      }
      case ClearAll:
        list.Clear();
        brackets.clear();
        withdrawals.clear();
        break;
      case ClearBrackets:
        list.TaxRates().Clear();
        brackets.clear();
        break;
      case ClearWithdrawals:
        list.WithdrawalRates().Clear();
        withdrawals.clear();
        break;
    }
    const TRetireAccountIncomes& shown = list;
    EXPECT_EQ(held(shown.TaxRates()), brackets) << "after step " << i;
    EXPECT_EQ(held(shown.WithdrawalRates()), withdrawals) << "after step " << i;
  }
}

TEST_F(AccountIncomesTest, UntaxedPaymentsBookAsAddBooksTheSameAmounts) {
  // Rounds into the same lists, emptied between them: payments into new
  // entries, into entries kept with the tiers of a taxed booking before,
  // into an account's entry again, without an account (Act -1), and past
  // the entries and the index room the rounds before left (twenty
  // accounts, each booked twice).
  std::vector<TRecordingAct*> acts(Acts.begin(), Acts.end());
  for (int i = 3; i < 20; ++i) acts.push_back(&AddIncome(Currency(), "U" + std::to_string(i)));
  struct TPaid {
    int Act;
    TRetireAccountRequestType Type;
    double Amount;
    double AfterTax;
    // Booked with a tier line through Add into both lists.
    bool Taxed;
  };
  std::vector<std::vector<TPaid>> rounds = {
      {{0, rartRequired, 100, 100, true}, {1, rartRequired, 0, 0, true}, {2, rartRequired, 40, 30, false}},
      {{1, rartRequired, 50, 50, false}, {0, rartRequired, 0, 0, false}, {2, rartRestrictedNeed, 20, 0, false},
       {1, rartRestrictedNeed, 10, 10, false}, {-1, rartRequired, 5, 5, false}, {-1, rartRequired, 0, 0, false}},
      {},
  };
  for (int i = 0; i < 20; ++i) rounds.back().push_back({i, rartRequired, 10.0 * i, 5.0 * i, i % 7 == 3});
  for (int i = 19; i >= 0; --i) rounds.back().push_back({i, rartRestrictedNeed, 1.0 * i, 1.0 * i, false});
  TRetireAccountIncomes byAdd;
  TRetireAccountIncomes byUntaxed;
  for (const std::vector<TPaid>& payments : rounds) {
    byAdd.Clear();
    byUntaxed.Clear();
    for (const TPaid& p : payments) {
      TRecordingAct* act = p.Act < 0 ? nullptr : acts[static_cast<size_t>(p.Act)];
      const Currency amount(p.Amount);
      const Currency afterTax(p.AfterTax);
      const Currency balance(1000 - p.Amount);
      if (p.Taxed) {
        TTaxBracketTiers tiers;
        tiers.Add(12, 12, Currency(p.Amount * 0.8), Currency(p.Amount * 0.2));
        for (TRetireAccountIncomes* list : {&byAdd, &byUntaxed})
          list->Add(act, p.Type, amount, amount, afterTax, Currency(), balance, Currency(3), &tiers);
        continue;
      }
      byAdd.Add(act, p.Type, amount, Currency(), afterTax, Currency(), balance, Currency(7));
      byUntaxed.AddUntaxed(act, p.Type, amount, afterTax, balance, Currency(7));
    }
    EXPECT_EQ(Shown(byUntaxed), Shown(byAdd));
    for (TRetireIncomeTaxType kind : {rittPreTax, rittAfterTax})
      EXPECT_EQ(byUntaxed.GetTotalIncome({}, {rartRestrictedNeed}, kind, {}),
                byAdd.GetTotalIncome({}, {rartRestrictedNeed}, kind, {}));
    for (TRecordingAct* act : acts) EXPECT_EQ(byUntaxed.IndexOfAct(act), byAdd.IndexOfAct(act)) << act->Name();
  }
}

TEST_F(AccountIncomesTest, AFlowOfNothingShowsNoSumsAnEntryKeptFromBefore) {
  // Sums booked, emptied, then a balances-only booking into the kept entry:
  // the old sums must not come back in it, nor in what copies or adds it.
  TRetireAccountIncomes month;
  month.AddPayment(Acts[0], rartRequired, Currency(500), Currency(500), Currency(400), Currency(), Currency(900),
                   Currency(), {});
  month.Clear();
  month.AddBalances(Acts[0], rartRequired, Currency(800), Currency());
  const auto flowOf = [](const TRetireAccountIncomes& aList, TRetireAccountRequestType aType) {
    const std::optional<TRetireActTaxInfo> flow = aList[0]->CashFlow(aType);
    return flow ? Raw(flow->PreTaxIncome()) + " " + Raw(flow->TaxableAfterTaxIncome()) : std::string("none");
  };
  EXPECT_EQ(flowOf(month, rartRequired), "0 0");
  EXPECT_EQ(flowOf(month, rartTransfer), "none");
  TRetireAccountIncomes year;
  year.AddPayment(Acts[0], rartRequired, Currency(70), Currency(70), Currency(60), Currency(), Currency(1),
                  Currency(), {});
  year.Clear();
  year.Assign(month);
  year.AddActValues(month);
  EXPECT_EQ(flowOf(year, rartRequired), "0 0");
  EXPECT_EQ(year.GetTotalIncome({}, {}, rittPreTax, {}), Currency());
  // Sums after nothing start from zero.
  year[0]->AddActValues(rartRequired, Currency(30), Currency(30), Currency(25), Currency(), Currency(2), Currency());
  year.AddActValues(month);
  EXPECT_EQ(flowOf(year, rartRequired), Raw(Currency(30)) + " " + Raw(Currency(25)));
  EXPECT_EQ(year.GetTotalIncome({}, {}, rittPreTax, {}), Currency(30));
  year[0]->AverageValues(0.5);
  EXPECT_EQ(flowOf(year, rartRequired), Raw(Currency(15)) + " " + Raw(Currency(12.5)));
}

TEST_F(AccountIncomesTest, AMonthsTierLineGoesIntoTheSumsLineTheGeneralMergeFinds) {
  // Lines as (bracket, rate); a line merges into the first line within the
  // tolerance of both its rates, or is appended in bracket order.
  using TLines = std::vector<std::pair<double, double>>;
  struct TCase {
    const char* Name;
    TLines Sum;
    TLines Month;
  };
  const std::vector<TCase> cases = {
      {"exact first", {{12, 12}, {22, 22}}, {{12, 12}}},
      {"exact third", {{10, 10}, {12, 12}, {22, 22}}, {{22, 22}}},
      {"near line before the exact one", {{22.0001, 22}, {22, 22}}, {{22, 22}}},
      {"same bracket, other rate first", {{22, 10}, {22, 22}}, {{22, 22}}},
      {"only a near line", {{12, 12}, {22.0001, 22}}, {{22, 22}}},
      {"rates not held", {{12, 12}, {22, 22}}, {{15, 15}}},
      // A line of rates not held goes where the lines' bracket order puts
      // it: first, last, after the lines of its own bracket, or, in a sum
      // not in bracket order, where sorting the whole list puts it.
      {"rates not held, lowest bracket", {{12, 12}, {22, 22}}, {{10, 10}}},
      {"rates not held, highest bracket", {{12, 12}, {22, 22}}, {{24, 24}}},
      {"rates not held, bracket held", {{12, 12}, {22, 10}, {22, 12}, {24, 24}}, {{22, 30}}},
      {"rates not held, sum out of order", {{22, 22}, {12, 12}, {24, 24}}, {{15, 15}}},
      {"rates not held, sum of one line", {{22, 22}}, {{12, 12}}},
      {"rate near, bracket far", {{12, 22}, {22, 22.00005}}, {{22, 22}}},
      {"sum without lines", {}, {{12, 12}}},
      {"month of two lines", {{12, 12}, {22, 22}}, {{12, 12}, {22, 22}}},
  };
  const auto tiersOf = [](const TLines& aLines, double aAmount) {
    TTaxBracketTiers tiers;
    for (const auto& [bracket, rate] : aLines) tiers.AppendNew(bracket, rate, Currency(aAmount), Currency(aAmount / 4));
    return tiers;
  };
  const auto linesShown = [](const TTaxBracketTiers& aTiers) {
    std::string text;
    for (const TTaxBracketTier* tier : aTiers)
      text += "<" + std::to_string(tier->IncomeTaxBracket()) + "@" + std::to_string(tier->TaxRate()) + " " +
              Raw(tier->AfterTaxIncome()) + " " + Raw(tier->TaxesPaid()) + ">";
    return text;
  };
  for (const TCase& c : cases) {
    // The month's entry lines up with the sum's, or comes after another
    // account's the sum lacks.
    for (const bool lined : {true, false}) {
      SCOPED_TRACE(std::string(c.Name) + (lined ? ", lined up" : ", after another account"));
      TTaxBracketTiers expected = tiersOf(c.Sum, 100);
      const bool exact = expected.AddTiers(tiersOf(c.Month, 8));
      TRetireAccountIncomes sum;
      TRetireAccountIncome& entry = *sum.Add(Acts[0]);
      for (const auto& [bracket, rate] : c.Sum) entry.TaxTiers().AppendNew(bracket, rate, Currency(100), Currency(25));
      TRetireAccountIncomes month;
      if (!lined) month.Add(Acts[1]);
      const TTaxBracketTiers monthTiers = tiersOf(c.Month, 8);
      month.Add(Acts[0], rartRequired, Currency(10), Currency(10), Currency(8), Currency(), Currency(1), Currency(),
                &monthTiers);
      sum.AddActValues(month);
      EXPECT_EQ(linesShown(sum.ByAccount(Acts[0])->TaxTiers()), linesShown(expected));
      EXPECT_EQ(sum.NearRatesMerged(), !exact);
    }
  }
}

TEST_F(AccountIncomesTest, ListsOutOfLineAddIntoEachAccountsEntryAsBookingBothWould) {
  Acts.push_back(&AddIncome(Currency(), "D"));
  // The accounts each list books, in its order: the added list lines up
  // with the sum, holds accounts it lacks, lacks some it holds or holds
  // them in another order, at the front, in the middle or at the end.
  struct TCase {
    const char* Name;
    std::vector<int> Sum;
    std::vector<int> Added;
  };
  const std::vector<TCase> cases = {
      {"lined up", {0, 1, 2}, {0, 1, 2}},
      {"new in the middle", {0, 2}, {0, 1, 2}},
      {"new at the front", {1, 2}, {0, 1, 2}},
      {"new at the end", {0, 1}, {0, 1, 2, 3}},
      {"missing in the middle", {0, 1, 2, 3}, {0, 2, 3}},
      {"missing at the front", {0, 1, 2}, {1, 2}},
      {"reversed", {3, 2, 1, 0}, {0, 1, 2, 3}},
      {"new and missing", {0, 1, 3}, {2, 0, 3}},
      {"into an empty sum", {}, {2, 0, 1}},
      {"nothing added", {0, 1}, {}},
  };
  const auto booking = [](int aAct, int aRound) {
    // One balance and one tier line an account, so that either way ends
    // with the same ones.
    return TBooking{aAct, aRound % 2 ? rartRequired : rartRestrictedNeed, 10.0 * (aAct + 1) + aRound,
                    100.0 * (aAct + 1), 10.0 + aAct, 10.0 + aAct};
  };
  const auto entriesShown = [](const TRetireAccountIncomes& aList) {
    // The rate lines, last, are left to the rate tests.
    std::string text = Shown(aList);
    for (int drop = 0; drop < 2; ++drop) text.erase(text.rfind('\n', text.size() - 2) + 1);
    return text;
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TRetireAccountIncomes everyBooking;
    TRetireAccountIncomes sum;
    TRetireAccountIncomes added;
    for (const int act : c.Sum) {
      Book(everyBooking, booking(act, 0));
      Book(sum, booking(act, 0));
    }
    for (const int act : c.Added) Book(added, booking(act, 1));
    // Added twice: the second time into the entries the first one made.
    for (int round = 0; round < 2; ++round) {
      for (const int act : c.Added) Book(everyBooking, booking(act, 1));
      sum.AddActValues(added);
      EXPECT_EQ(entriesShown(sum), entriesShown(everyBooking));
      for (const TRetireAccount* act : Acts)
        EXPECT_EQ(sum.ByAccount(act) ? sum.ByAccount(act)->Account() : act, act);
    }
    EXPECT_FALSE(sum.NearRatesMerged());
  }
}

TEST_F(AccountIncomesTest, ACopyFindsAndTakesEveryChangeAsTheListItCopies) {
  // A copy's index is filled only when first needed: whatever comes first
  // after the copy, the copy finds each account where the list it copied
  // does and takes the change as that list does. The lists hold more
  // accounts than a first index takes, one account twice (the first entry
  // is the one it is found by) and an entry without an account.
  std::vector<TRecordingAct*> acts;
  for (int i = 0; i < 30; ++i) acts.push_back(&AddIncome(Currency(), "Y" + std::to_string(i)));
  TRecordingAct* absent = &AddIncome(Currency(), "Z");
  const auto fill = [&](TRetireAccountIncomes& aList) {
    for (int i = 0; i < 30; ++i)
      aList.AddUntaxed(acts[static_cast<size_t>((i * 7) % 30)], rartRequired, Currency(i + 1), Currency(i),
                       Currency(100 + i), Currency(i));
    aList.Add(nullptr);
    aList.Add(acts[7])->SetBalance(Currency(5));
  };
  using TEdit = void (*)(TRetireAccountIncomes&, const std::vector<TRecordingAct*>&, TRecordingAct*);
  struct TCase {
    const char* Name;
    TEdit Edit;
  };
  const std::vector<TCase> cases = {
      {"nothing", [](TRetireAccountIncomes&, const std::vector<TRecordingAct*>&, TRecordingAct*) {}},
      {"a payment into an entry",
       [](TRetireAccountIncomes& aList, const std::vector<TRecordingAct*>& aActs, TRecordingAct*) {
         TPaymentTiers lines;
         lines.Add(12, 12, Currency(8), Currency(2));
         aList.AddPayment(aActs[3], rartRestrictedNeed, Currency(10), Currency(10), Currency(8), Currency(),
                          Currency(1), Currency(), lines.Lines());
       }},
      {"balances of an account without an entry",
       [](TRetireAccountIncomes& aList, const std::vector<TRecordingAct*>&, TRecordingAct* aAbsent) {
         aList.AddBalances(aAbsent, rartRequired, Currency(9), Currency(4));
       }},
      {"an untaxed payment into the repeated account",
       [](TRetireAccountIncomes& aList, const std::vector<TRecordingAct*>& aActs, TRecordingAct*) {
         aList.AddUntaxed(aActs[7], rartRequired, Currency(3), Currency(3), Currency(2), Currency(1));
       }},
      {"a booking by Add without an account",
       [](TRetireAccountIncomes& aList, const std::vector<TRecordingAct*>&, TRecordingAct*) {
         aList.Add(nullptr, rartRequired, Currency(4), Currency(4), Currency(3), Currency(), Currency(2), Currency());
       }},
      {"a new entry and a balance",
       [](TRetireAccountIncomes& aList, const std::vector<TRecordingAct*>& aActs, TRecordingAct* aAbsent) {
         aList.Add(aAbsent);
         aList.UpdateBalance(aActs[11], Currency(77));
       }},
      {"another list's entries out of order",
       [](TRetireAccountIncomes& aList, const std::vector<TRecordingAct*>& aActs, TRecordingAct* aAbsent) {
         TRetireAccountIncomes other;
         for (int i : {5, 4, 29})
           other.AddUntaxed(aActs[static_cast<size_t>(i)], rartRequired, Currency(i), Currency(i), Currency(1),
                            Currency());
         other.AddBalances(aAbsent, rartRequired, Currency(6), Currency());
         aList.AddActValues(other);
       }},
      {"an account taken out",
       [](TRetireAccountIncomes& aList, const std::vector<TRecordingAct*>& aActs, TRecordingAct*) {
         aList.RemoveAccount(aActs[14]);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TRetireAccountIncomes source;
    fill(source);
    TRetireAccountIncomes copy;
    // A copy made over a list of its own entries and index.
    copy.AddUntaxed(acts[0], rartRequired, Currency(1), Currency(1), Currency(1), Currency(1));
    copy.Assign(source);
    ASSERT_EQ(Shown(copy), Shown(source));
    c.Edit(source, acts, absent);
    c.Edit(copy, acts, absent);
    EXPECT_EQ(Shown(copy), Shown(source));
    EXPECT_EQ(copy.HasRepeats(), source.HasRepeats());
    for (TRecordingAct* act : acts) EXPECT_EQ(copy.IndexOfAct(act), source.IndexOfAct(act)) << act->Name();
    EXPECT_EQ(copy.IndexOfAct(absent), source.IndexOfAct(absent));
    EXPECT_EQ(copy.IndexOfAct(nullptr), source.IndexOfAct(nullptr));
    EXPECT_EQ(copy.GetTotalIncome({}, {}, rittPreTax, {}), source.GetTotalIncome({}, {}, rittPreTax, {}));
  }
}


TEST_F(AccountIncomesTest, FreshBookingsBookAsTheGeneralOnesAndGiveWayWhereTheListDoesNotTakeThem) {
  // A month's scheduled pass books each of its accounts once: where the
  // list takes fresh bookings, each is booked as AddBalances, AddUntaxed or
  // AddPayment books it (the next kept entry, or a new one past them, found
  // again by its account; a taxed payment's lines and rates as the general
  // booking takes them, over kept entries of one line or two), and a list
  // that holds an entry, has its index blocked or not reaching the
  // numbers, or numbers taken apart before a renumbering, does not take them.
  std::vector<TRecordingAct*> acts;
  for (int i = 0; i < 12; ++i) acts.push_back(&AddIncome(Currency(), "F" + std::to_string(i)));
  for (size_t i = 0; i < acts.size(); ++i) acts[i]->SetActIndex(static_cast<int>(i));
  const auto actOf = [](TRecordingAct* aAct) { return aAct; };
  const TApartNumbers apart = TActSlotIndex::ApartNumbersOf(acts, actOf);
  ASSERT_EQ(apart.Bound, 12u);
  const auto shown = [&](const TRetireAccountIncomes& aList) {
    std::string text = Shown(aList);
    for (TRecordingAct* act : acts) text += std::to_string(aList.IndexOfAct(act)) + " ";
    return text + (aList.HasRepeats() ? "repeats" : "");
  };
  // A pass over aCount accounts in an order of the round's own, every third
  // paying, then a re-request of the first (booked the general way).
  const auto pass = [&](TRetireAccountIncomes& aList, int aRound, int aCount, bool aFresh) {
    for (int k = 0; k < aCount; ++k) {
      TRecordingAct* act = acts[static_cast<size_t>((k * 5 + aRound) % 12)];
      const Currency balance(100 * aRound + k);
      if (k % 4 == 1) {
        TPaymentTiers lines;
        lines.Add(12 + (aRound + k) % 2 * 10, 12, Currency(k), Currency(1));
        if (k % 8 == 5) lines.Add(32, 32, Currency(2), Currency(1));
        if (aFresh)
          aList.AddFreshPayment(act, rartRequired, Currency(k + 1), Currency(k + 1), Currency(k), Currency(), balance,
                                Currency(), lines.Lines());
        else
          aList.AddPayment(act, rartRequired, Currency(k + 1), Currency(k + 1), Currency(k), Currency(), balance,
                           Currency(), lines.Lines());
        continue;
      }
      if (k % 3 == 2 && aFresh)
        aList.AddFreshUntaxed(act, rartRequired, Currency(k), Currency(k - 1), balance, Currency());
      else if (k % 3 == 2)
        aList.AddUntaxed(act, rartRequired, Currency(k), Currency(k - 1), balance, Currency());
      else if (aFresh)
        aList.AddFreshBalances(act, rartRequired, balance, Currency(k));
      else
        aList.AddBalances(act, rartRequired, balance, Currency(k));
    }
    aList.AddUntaxed(acts[static_cast<size_t>(aRound % 12)], rartRestrictedNeed, Currency(7), Currency(7),
                     Currency(1), Currency());
  };
  TRetireAccountIncomes fresh;
  TRetireAccountIncomes general;
  int freshRounds = 0;
  // More accounts than the list kept, fewer, and as many.
  for (const int count : {4, 9, 3, 12, 12, 6}) {
    SCOPED_TRACE(count);
    fresh.Clear();
    general.Clear();
    const bool takes = fresh.TakesFreshBookings(apart);
    freshRounds += takes;
    pass(fresh, count, count, takes);
    pass(general, count, count, false);
    EXPECT_EQ(shown(fresh), shown(general));
    for (TRetireIncomeTaxType kind : {rittPreTax, rittAfterTax})
      EXPECT_EQ(fresh.GetTotalIncome({}, {}, kind, {}), general.GetTotalIncome({}, {}, kind, {}));
  }
  // A new list's index reaches no number until it books one.
  EXPECT_EQ(freshRounds, 5);

  fresh.Clear();
  EXPECT_TRUE(fresh.TakesFreshBookings(apart));
  fresh.AddBalances(acts[0], rartRequired, Currency(1), Currency());
  EXPECT_FALSE(fresh.TakesFreshBookings(apart)) << "a list holding an entry";
  const TRetireAccountIncomes empty;
  fresh.Assign(empty);
  EXPECT_EQ(fresh.Count(), 0);
  EXPECT_FALSE(fresh.TakesFreshBookings(apart)) << "a copy's blocked index";
  fresh.Clear();
  EXPECT_TRUE(fresh.TakesFreshBookings(apart));
  EXPECT_FALSE(fresh.TakesFreshBookings({})) << "no numbers apart";
  acts[11]->SetActIndex(40);
  const TApartNumbers wide = TActSlotIndex::ApartNumbersOf(acts, actOf);
  EXPECT_EQ(wide.Bound, 41u);
  fresh.Clear();
  EXPECT_FALSE(fresh.TakesFreshBookings(wide)) << "an index not reaching the numbers";
  fresh.Clear();
  EXPECT_FALSE(fresh.TakesFreshBookings(apart)) << "numbers taken before a renumbering";
  acts[11]->SetActIndex(3);
  EXPECT_EQ(TActSlotIndex::ApartNumbersOf(acts, actOf).Bound, 0u) << "two accounts of one number";
  acts[11]->SetActIndex(5000);
  EXPECT_EQ(TActSlotIndex::ApartNumbersOf(acts, actOf).Bound, 0u) << "a number past the table";
  for (TRecordingAct* act : acts) act->SetActIndex(-1);
}

TEST_F(AccountIncomesTest, EntriesAreFoundByRunNumberAsByAddressWhateverTheNumbers) {
  // The accounts' run numbers pick where an entry is noted, never which
  // entry a booking goes to: every numbering books and finds as accounts
  // without numbers do. Numbers may repeat (accounts of two runs in one
  // list), lie past the table's reach, be missing, or change while the
  // entries live (a household edit renumbers between two runs).
  std::vector<TRecordingAct*> acts;
  for (int i = 0; i < 12; ++i) acts.push_back(&AddIncome(Currency(), "N" + std::to_string(i)));
  const auto numberAll = [&](const std::vector<int>& aNumbers) {
    for (size_t i = 0; i < acts.size(); ++i) acts[i]->SetActIndex(aNumbers[i % aNumbers.size()]);
  };
  // A month's bookings of every kind, in an order of its own each round,
  // one account twice by a new entry and one without an account.
  const auto book = [&](TRetireAccountIncomes& aList, int aRound) {
    for (size_t k = 0; k < acts.size(); ++k) {
      TRecordingAct* act = acts[(k * 5 + static_cast<size_t>(aRound)) % acts.size()];
      const Currency amount(static_cast<double>(k + 1));
      switch ((k + static_cast<size_t>(aRound)) % 4) {
        case 0:
          aList.AddBalances(act, rartRequired, amount, Currency(1));
          break;
        case 1:
          aList.AddUntaxed(act, rartRequired, amount, amount, Currency(2), Currency());
          break;
        case 2: {
          TPaymentTiers lines;
          lines.Add(12, 12, amount, Currency(1));
          aList.AddPayment(act, rartRestrictedNeed, amount, amount, amount, Currency(), Currency(3), Currency(),
                           lines.Lines());
          break;
        }
        default:
          aList.UpdateBalance(act, amount);
      }
      aList.AddBalances(act, rartRestrictedNeed, Currency(4), Currency());
    }
    aList.Add(acts[3]);
    aList.Add(nullptr);
    aList.AddUntaxed(acts[3], rartRequired, Currency(5), Currency(5), Currency(), Currency());
  };
  // What a list of the same bookings shows, and where it finds each account
  // (the inline look-up finding the entry the call finds, in every case).
  const auto shown = [&](const TRetireAccountIncomes& aList) {
    std::string text = Shown(aList);
    for (TRecordingAct* act : acts) {
      text += std::to_string(aList.IndexOfAct(act)) + " ";
      if (aList.ByAccountInline(act) != aList.ByAccount(act)) text += "(inline look-up differs) ";
    }
    return text + (aList.HasRepeats() ? "repeats" : "");
  };
  numberAll({-1});
  // And what a copy of it shows (a copy lists no rates of its own).
  std::vector<std::string> expected;
  std::vector<std::string> expectedCopy;
  TRetireAccountIncomes unnumbered;
  TRetireAccountIncomes unnumberedCopy;
  for (int round = 0; round < 3; ++round) {
    unnumbered.Clear();
    book(unnumbered, round);
    book(unnumbered, round + 1);
    expected.push_back(shown(unnumbered));
    unnumberedCopy.Assign(unnumbered);
    expectedCopy.push_back(shown(unnumberedCopy));
  }
  const struct {
    const char* Name;
    std::vector<int> Numbers;
    // Numbers given after the first month's bookings of each round, or none.
    std::vector<int> Renumbered;
  } cases[] = {
      {"one run's numbers", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}},
      {"numbers of two runs", {0, 1, 2, 3}, {}},
      {"numbers past the table and none", {5000, 2, -1, 1023, 1024, 7}, {}},
      {"numbers about the table's reach", {1026, 1019, 1021, 1500}, {}},
      // The table grows and is emptied by whole blocks: numbers in a first,
      // second and later block, each at a block's edge.
      {"numbers over several blocks of the table", {0, 31, 32, 63, 64, 95, 96, 5}, {}},
      {"renumbered while the entries live", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
       {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
      {"numbered while the entries live", {-1}, {3, 0, 2, 1}},
      {"numbers taken away while the entries live", {4, 5, 6}, {-1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TRetireAccountIncomes numbered;
    TRetireAccountIncomes copy;
    for (int round = 0; round < 3; ++round) {
      numberAll(c.Numbers);
      numbered.Clear();
      book(numbered, round);
      if (!c.Renumbered.empty()) numberAll(c.Renumbered);
      book(numbered, round + 1);
      EXPECT_EQ(shown(numbered), expected[static_cast<size_t>(round)]) << round;
      // A copy notes the entries by the numbers as they are when first asked.
      copy.Assign(numbered);
      EXPECT_EQ(shown(copy), expectedCopy[static_cast<size_t>(round)]) << round;
    }
  }
  numberAll({-1});
}

}  // namespace
}  // namespace kivu::test
