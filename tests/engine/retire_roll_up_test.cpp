#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/retire_roll_up.h"
#include "engine_fixture.h"
#include "period_text.h"
#include "model/tax/retire_act_tax.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu::test {
namespace {

// Months of three calendar years with taxed payments booked by hand, rolled
// up into years and totals.
class RollUpTest : public ::testing::Test, public TEngineHousehold {
protected:
  TRetireValuesMonthlyMonies Months{rmtMonthly, &Calcs->ActMgr(), nullptr};
  TRetireValuesTimePeriods Years{rmtAnnualTotal, &Calcs->ActMgr(), nullptr};
  TRetireValuesTimePeriods Avgs{rmtMonthlyAverage, &Calcs->ActMgr(), nullptr};
  TRetireValuesTimePeriod Totals{&Calcs->ActMgr()};
  TRetireValuesTimePeriod Averages{&Calcs->ActMgr()};
  TRecordingAct& A = AddIncome(Currency(), "A");
  TRecordingAct& B = AddIncome(Currency(), "B");
  TRecordingAct& C = AddIncome(Currency(), "C");
  TRecordingAct& E = AddIncome(Currency(), "E");

  // The retirement-start period and every month end from July 2027 to
  // December 2029.
  void Fill() {
    Months.Clear();
    TDateTime d = D(2027, 6, 30);
    for (int i = 0; i < 31; ++i, d = NextMonthLastDay(d)) Months.Add(d, TRetirementStatusSet{csClient}, itpBothRetired);
  }

  // A payment of aAct in month aIndex: one tier line per rate pair, and
  // each line's tax booked as the account's tax in the line's bracket (each
  // part left out when asked).
  struct TLine {
    double Bracket;
    double Rate;
  };
  enum TParts { kBoth, kTiersOnly, kTaxesOnly };
  void Pay(int aIndex, TRetireAccount& aAct, std::initializer_list<TLine> aLines, TParts aParts = kBoth) {
    TRetireValuesTimePeriod& month = *Months[aIndex];
    TTaxBracketTiers tiers;
    Currency paid;
    for (const TLine& line : aLines) {
      const Currency afterTax(100 + aIndex);
      const Currency tax(line.Rate);
      if (aParts != kTaxesOnly) tiers.AddTiers(line.Bracket, line.Rate, afterTax, tax);
      if (aParts != kTiersOnly)
        month.ActTaxes().Add(&aAct, afterTax + tax, afterTax + tax, afterTax, tax, Currency(), line.Bracket);
      paid += afterTax + tax;
    }
    month.AddAccount(&aAct, rartRequired, paid, paid, paid, Currency(), Currency(1000 + aIndex), Currency(aIndex),
                     tiers.IsEmpty() ? nullptr : &tiers);
  }

  static std::string Text(const TRetireValuesTimePeriod& aPeriod) { return PeriodText(aPeriod); }

  // What a roll-up of the finished months makes, to set the run's against.
  struct TFreshRollUp {
    TRetireValuesTimePeriods Years;
    TRetireValuesTimePeriods Avgs;
    TRetireValuesTimePeriod Totals;
    TRetireValuesTimePeriod Averages;
    explicit TFreshRollUp(RollUpTest& aTest)
        : Years{rmtAnnualTotal, &aTest.Calcs->ActMgr(), nullptr},
          Avgs{rmtMonthlyAverage, &aTest.Calcs->ActMgr(), nullptr},
          Totals{&aTest.Calcs->ActMgr()},
          Averages{&aTest.Calcs->ActMgr()} {
      RollUpPeriods(aTest.Months, &Years, &Totals, &Averages, Avgs);
    }
  };
  // The run's three years, their average months and the totals are aFresh's.
  void ExpectTheRunsRollUpIs(const TFreshRollUp& aFresh) {
    ASSERT_EQ(Years.Count(), 3);
    ASSERT_EQ(aFresh.Years.Count(), 3);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(Text(*Years.Items(k)), Text(*aFresh.Years.Items(k))) << k;
      EXPECT_EQ(Text(*Avgs.Items(k)), Text(*aFresh.Avgs.Items(k))) << k;
    }
    EXPECT_EQ(Text(Totals), Text(aFresh.Totals));
    EXPECT_EQ(Text(Averages), Text(aFresh.Averages));
  }
};

struct TRollUpCase {
  const char* Name;
  // Books month i (1 to 30) of the case.
  std::function<void(int)> Book;
};

TEST_F(RollUpTest, TotalsAreTheMonthsAddedFromTheLastOneBackWhateverTheRatesMet) {
  // Month 6 is December 2027, 7 to 18 are 2028, 19 to 30 are 2029.
  const TRollUpCase cases[] = {
      {"rates far apart every month",
       [&](int i) {
         Pay(i, A, {{0, 0}, {10, 10}});
         Pay(i, B, {{12, 12}});
       }},
      {"untaxed payments, one account stopping",
       [&](int i) {
         Pay(i, A, {});
         if (i < 20) Pay(i, B, {});
       }},
      {"brackets within the tolerance of the totals' ones",
       [&](int i) { Pay(i, A, {{i > 18 ? 10.0 : 10.0001, i > 18 ? 10.0 : 10.0001}}); }},
      {"a tier line between two apart, met in the year after both",
       // Going back, 10.0001 meets 10.0002 first; in the year, 10 first.
       [&](int i) {
         if (i > 18 || i == 18) Pay(i, A, {{10.0002, 10.0002}}, kTiersOnly);
         else if (i == 8) Pay(i, A, {{10, 10}}, kTiersOnly);
         else if (i == 10) Pay(i, A, {{10.0001, 10.0001}}, kTiersOnly);
         else Pay(i, A, {});
       }},
      {"an account tax between two apart, met in the year after both",
       [&](int i) {
         if (i > 18) Pay(i, A, {{10, 10}}, kTaxesOnly);
         else if (i == 8) Pay(i, A, {{10.0002, 10.0002}}, kTaxesOnly);
         else if (i == 9) Pay(i, A, {{10, 10}}, kTaxesOnly);
         else if (i == 10) Pay(i, A, {{10.0001, 10.0001}}, kTaxesOnly);
         else Pay(i, A, {});
       }},
      {"two account taxes new to the totals, met the other way round going back",
       [&](int i) {
         if (i == 9) Pay(i, A, {{0, 0}, {12, 12}});
         else if (i == 11) Pay(i, A, {{12, 12}, {22, 22}});
         else Pay(i, A, {{12, 12}});
       }},
      {"two account taxes new to the totals, met the other way round going back, in the first year",
       [&](int i) {
         if (i == 2) Pay(i, A, {{0, 0}, {12, 12}});
         else if (i == 4) Pay(i, A, {{12, 12}, {22, 22}});
         else Pay(i, A, {{12, 12}});
       }},
      {"account taxes met the other way round going back, with an account and unused income new to the totals",
       [&](int i) {
         if (i == 9) {
           Pay(i, A, {{0, 0}, {12, 12}});
           Pay(i, C, {});
           Months[i]->AddIgnoredIncome(&C, Currency(3.01));
         } else if (i == 11) {
           Pay(i, A, {{12, 12}, {22, 22}});
           Months[i]->AddIgnoredIncome(&A, Currency(2.02));
         } else {
           Pay(i, A, {{12, 12}});
         }
         if (i == 20) Months[i]->AddIgnoredIncome(&A, Currency(1.01));
       }},
      {"one account tax new to the totals",
       [&](int i) { Pay(i, A, {{12, 12}, {i == 9 || i == 10 ? 22.0 : 12.0, 22}}); }},
      {"a bracket met with two rates in one year",
       [&](int i) {
         if (i == 9) Pay(i, A, {{0, 0}, {10, 12}});
         else if (i == 11) Pay(i, A, {{0, 0}, {10, 10}});
         else Pay(i, A, {{0, 0}});
       }},
      {"rates met in a year in another order than going back",
       [&](int i) {
         if (i == 8) Pay(i, A, {{22, 22}}, kTiersOnly);
         else if (i == 16) Pay(i, A, {{12, 12}}, kTiersOnly);
         else Pay(i, A, {});
       }},
      {"an account paying only early in a year",
       [&](int i) {
         Pay(i, A, {{12, 12}});
         if (i >= 8 && i <= 10) Pay(i, C, {{0, 0}}, kTaxesOnly);
       }},
      {"an account paying once early in a year",
       [&](int i) {
         Pay(i, A, {{12, 12}});
         if (i == 9) Pay(i, C, {{0, 0}}, kTaxesOnly);
       }},
      {"two accounts paying once early in a year",
       [&](int i) {
         Pay(i, A, {{12, 12}});
         if (i == 9) Pay(i, C, {});
         if (i == 11) Pay(i, E, {});
       }},
      {"an account paying with tiers once early in a year",
       [&](int i) {
         Pay(i, A, {{12, 12}});
         if (i == 9) Pay(i, C, {{10, 10}, {0, 0}}, kTiersOnly);
       }},
      {"two accounts paying early in a year, met in the same order going back",
       [&](int i) {
         Pay(i, A, {{12, 12}});
         if (i == 9 || i == 10) {
           Pay(i, C, {});
           Pay(i, E, {});
         }
       }},
      {"two accounts paying early in a year, the later one met first going back",
       [&](int i) {
         Pay(i, A, {{12, 12}});
         if (i == 9) Pay(i, C, {});
         if (i == 9 || i == 10) Pay(i, E, {});
       }},
      {"an account paying with tiers in two months early in a year",
       [&](int i) {
         Pay(i, A, {{12, 12}});
         if (i == 9) Pay(i, C, {{10, 10}}, kTiersOnly);
         if (i == 11) Pay(i, C, {{0, 0}, {12, 12}}, kTiersOnly);
       }},
      {"two accounts paying once in the same month early in a year",
       [&](int i) {
         Pay(i, A, {{12, 12}});
         if (i == 9) {
           Pay(i, C, {});
           Pay(i, E, {{0, 0}, {10, 10}}, kTiersOnly);
         }
       }},
      {"two account taxes new to the totals, met in the same order going back",
       [&](int i) {
         Pay(i, A, {{12, 12}});
         if (i == 9) Pay(i, A, {{22, 22}}, kTaxesOnly);
         if (i == 10) Pay(i, A, {{22, 22}, {32, 32}}, kTaxesOnly);
       }},
  };
  for (const TRollUpCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Fill();
    for (int i = 1; i < Months.Count(); ++i) {
      Months[i]->SetNeed(csClient, Currency(50 * i));
      c.Book(i);
    }
    RollUpPeriods(Months, &Years, &Totals, &Averages, Avgs);
    ASSERT_EQ(Years.Count(), 3);
    TRetireValuesTimePeriod byMonth(&Calcs->ActMgr());
    byMonth.Assign(*Months[Months.Count() - 1]);
    for (int i = Months.Count() - 2; i >= 1; --i) byMonth.AddValues(*Months[i]);
    EXPECT_EQ(Text(Totals), Text(byMonth));
  }
}

// A balance handed over to month aIndex after the run, as the projection
// hands over the rows of an account that reports its own balance: told to
// aRun, which answers whether its years follow.
bool HandOver(TRetireValuesMonthlyMonies& aMonths, int aIndex, TRetireAccount& aAct, Currency aBalance,
              TRollUpInRun& aRun) {
  TRetireAccountIncomes& entries = aMonths[aIndex]->Accounts();
  const TRetireAccountIncome* entry = entries.ByAccount(&aAct);
  const bool followed =
      entry ? entry->Balance() == aBalance || aRun.BalanceChanged(aIndex, &aAct, aBalance) : aRun.EntryAdded(aIndex);
  entries.UpdateBalance(&aAct, aBalance);
  return followed;
}

struct THandOverCase {
  const char* Name;
  int Month;
  // Whether the years built before the hand-over can follow it.
  bool Followed;
};

TEST_F(RollUpTest, YearsBuiltAsTheRunGoesFollowTheBalancesHandedOverOrAreBuiltAgain) {
  // Month 6 is December 2027, 7 to 18 are 2028, 19 to 30 are 2029. A pays
  // every month; B pays in 2028 up to November only, so that its 2028
  // entry is made from January's; E pays from 2029 on.
  const THandOverCase cases[] = {
      {"A in a year's last month", 18, true},
      {"A in the first month of the last year", 19, true},
      {"A in the retirement-start period", 0, true},
      {"B in the month its year's entry is made from", 7, false},
      {"B, new in a year's last month", 18, false},
      {"E, new in a month of a year built", 12, false},
  };
  for (const THandOverCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Fill();
    for (int i = 1; i < Months.Count(); ++i) {
      Months[i]->SetNeed(csClient, Currency(50 * i));
      Pay(i, A, {{12, 12}});
      if (i >= 7 && i < 18) Pay(i, B, {{22, 22}});
      if (i >= 19) Pay(i, E, {});
    }
    // As the projection starts a run: its years made anew.
    Years.Clear();
    Avgs.Clear();
    TRollUpInRun run;
    run.Begin(Months, Years, Avgs);
    // The run tells the end of each of its years.
    for (int end : {6, 18, 30}) run.MonthsDone(end);
    TRetireAccount& act = std::string(c.Name).starts_with("A") ? static_cast<TRetireAccount&>(A)
                          : std::string(c.Name).starts_with("B") ? static_cast<TRetireAccount&>(B)
                                                                  : static_cast<TRetireAccount&>(E);
    bool followed = HandOver(Months, c.Month, act, Currency(777), run);
    EXPECT_EQ(followed, c.Followed);
    if (followed) followed = run.Finish(&Totals, &Averages);
    if (!followed) {
      Years.Clear();
      Avgs.Clear();
      RollUpPeriods(Months, &Years, &Totals, &Averages, Avgs);
    }
    const TFreshRollUp fresh(*this);
    ExpectTheRunsRollUpIs(fresh);
    if (HasFatalFailure()) return;
  }
}

// A year the run tells its sums or its paying places for, one of whose
// months brings what those leave out.
struct TGiveWayCase {
  const char* Name;
  // The run's sums of the year's flows (else its listed and paying places).
  bool Sums;
  // The sums' accounts in another order than the months list them.
  bool SumsOutOfOrder;
  // Books the odd month 10 (in 2028, the year of months 7 to 18) beyond
  // what every month books.
  std::function<void()> Odd;
};

// Every month of 2028 (months 7 to 18) listing A and B.
constexpr std::array<std::uint64_t, 12> kBothListed{0b11, 0b11, 0b11, 0b11, 0b11, 0b11,
                                                    0b11, 0b11, 0b11, 0b11, 0b11, 0b11};

TEST_F(RollUpTest, AYearTheRunToldOfGivesWayToAddingItsMonthsAtAMonthItsNotesLeaveOut) {
  const TGiveWayCase cases[] = {
      {"an entry more, the run's sums", true, false, [&] { Pay(10, C, {}); }},
      {"a rate met, the run's sums", true, false, [&] { Pay(10, A, {{12, 12}}); }},
      {"the sums' accounts in another order", true, true, [] {}},
      {"an entry more, the paying places", false, false, [&] { Pay(10, C, {}); }},
      {"an entry more with tiers, the paying places", false, false, [&] { Pay(10, C, {{12, 12}}); }},
  };
  for (const TGiveWayCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Fill();
    for (int i = 1; i < Months.Count(); ++i) {
      Months[i]->SetNeed(csClient, Currency(50 * i));
      // Untaxed in the entries (no tiers, no rates), each account its own amounts.
      Pay(i, A, {{0, 0}}, kTaxesOnly);
      Pay(i, B, {{12, 12}}, kTaxesOnly);
    }
    c.Odd();
    // The run's sums of A's and B's flows over 2028, as adding up the
    // months' entries makes them.
    std::array<TEntryYearFlows, 2> flows;
    flows[0].Account = c.SumsOutOfOrder ? &B : &A;
    flows[1].Account = c.SumsOutOfOrder ? &A : &B;
    for (int i = 7; i <= 18; ++i)
      for (TEntryYearFlows& sums : flows)
        for (int t = 0; t < kRequestTypeCount; ++t)
          if (const auto flow = Months[i]->Accounts().ByAccount(sums.Account)->CashFlow(
                  static_cast<TRetireAccountRequestType>(t)))
            sums.Add(t, {flow->PreTaxIncome(), flow->TaxableIncome(), flow->TaxableAfterTaxIncome(),
                         flow->NonTaxableIncome()});
    Years.Clear();
    Avgs.Clear();
    TRollUpInRun run;
    run.Begin(Months, Years, Avgs);
    run.MonthsDone(6);
    // The run's notes stand for the year's last month: the odd one is met
    // only on the way.
    if (c.Sums) run.YearFlowsBooked(7, 18, flows, 0b11);
    else run.YearEntriesBooked(7, 18, kBothListed, 0b11);
    run.MonthsDone(18);
    run.MonthsDone(30);
    ASSERT_TRUE(run.Finish(&Totals, &Averages));
    const TFreshRollUp fresh(*this);
    ExpectTheRunsRollUpIs(fresh);
    if (HasFatalFailure()) return;
  }
}

// A year the run tells which accounts each of its months lists (A, B, C
// and E its bits 0 to 3, in that order), the months listing other accounts
// than its last one, or the notes not what a month holds.
struct TListedCase {
  const char* Name;
  // Books month i (1 to 30).
  std::function<void(int)> Book;
  // What the run tells of month i of 2028 (7 to 18), and the paying bits.
  std::function<std::uint64_t(int)> Listed;
  std::uint64_t Paying;
};

TEST_F(RollUpTest, AYearWhoseMonthsListOtherAccountsAddsThemAsItsMonthsOrGivesWay) {
  // B's balances alone: booked as the run books an account paying nothing.
  auto balances = [&](int i, TRetireAccount& aAct) {
    Months[i]->AddAccount(&aAct, rartRequired, Currency(), Currency(), Currency(), Currency(), Currency(2000 + i),
                          Currency());
  };
  const TListedCase cases[] = {
      {"an account stopping in May, its entry after the last month's",
       [&](int i) {
         Pay(i, A, {{12, 12}});
         balances(i, B);
         if (i < 12) Pay(i, C, {{22, 22}, {24, 24}});
       },
       [](int i) -> std::uint64_t { return i < 12 ? 0b111 : 0b011; }, 0b101},
      {"two accounts stopping, one of them paying nothing",
       [&](int i) {
         if (i < 10) balances(i, B);
         Pay(i, A, {});
         if (i < 14) Pay(i, C, {{12, 12}});
       },
       [](int i) -> std::uint64_t { return (i < 10 ? 0b010 : 0) | 0b001 | (i < 14 ? 0b100 : 0); }, 0b101},
      {"an account starting in June",
       [&](int i) {
         Pay(i, A, {{12, 12}});
         if (i >= 12) Pay(i, C, {{22, 22}});
         balances(i, E);
       },
       [](int i) -> std::uint64_t { return i >= 12 ? 0b1101 : 0b1001; }, 0b0101},
      {"an account of one month, its tiers near another's",
       [&](int i) {
         Pay(i, A, {{12, 12}});
         if (i == 10) Pay(i, C, {{12.00005, 12.00005}, {30, 30}});
         if (i == 11) Pay(i, C, {{12, 12}});
         balances(i, B);
       },
       [](int i) -> std::uint64_t { return i == 10 || i == 11 ? 0b111 : 0b011; }, 0b101},
      {"a month listing its accounts in another order",
       [&](int i) {
         if (i == 10) {
           Pay(i, C, {{22, 22}});
           Pay(i, A, {{12, 12}});
         } else {
           Pay(i, A, {{12, 12}});
           if (i < 12) Pay(i, C, {{22, 22}});
         }
       },
       [](int i) -> std::uint64_t { return i < 12 ? 0b101 : 0b001; }, 0b101},
      {"a month listing another account than told",
       [&](int i) {
         Pay(i, A, {{12, 12}});
         if (i < 12) Pay(i, i == 9 ? E : C, {{22, 22}});
       },
       [](int i) -> std::uint64_t { return i < 12 ? 0b101 : 0b001; }, 0b1101},
      {"a month listing an account more than told",
       [&](int i) {
         Pay(i, A, {{12, 12}});
         if (i < 12) Pay(i, C, {{22, 22}});
         if (i == 8) Pay(i, E, {});
       },
       [](int i) -> std::uint64_t { return i < 12 ? 0b101 : 0b001; }, 0b1101},
  };
  for (const TListedCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Fill();
    for (int i = 1; i < Months.Count(); ++i) {
      Months[i]->SetNeed(csClient, Currency(50 * i));
      c.Book(i);
    }
    std::array<std::uint64_t, 12> listed{};
    for (int i = 7; i <= 18; ++i) listed[static_cast<size_t>(i - 7)] = c.Listed(i);
    Years.Clear();
    Avgs.Clear();
    TRollUpInRun run;
    run.Begin(Months, Years, Avgs);
    run.MonthsDone(6);
    run.YearEntriesBooked(7, 18, listed, c.Paying);
    run.MonthsDone(18);
    run.MonthsDone(30);
    ASSERT_TRUE(run.Finish(&Totals, &Averages));
    const TFreshRollUp fresh(*this);
    ExpectTheRunsRollUpIs(fresh);
    if (HasFatalFailure()) return;
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(Years.Items(k)->Accounts().NearRatesMerged(), fresh.Years.Items(k)->Accounts().NearRatesMerged())
          << k;
    // An account the last month does not list is found by its entry.
    for (TRetireAccount* act : {&A, &B, &C, &E})
      EXPECT_EQ(Years.Items(1)->Accounts().IndexOfAct(act), fresh.Years.Items(1)->Accounts().IndexOfAct(act))
          << act->Name();
  }
}

// Builds of the same months whose account taxes come in other orders and
// brackets from one build to the next (the entries A, B and C listed in
// that order in every month, paid each build).
struct TTaxOrderBuild {
  const char* Name;
  // The accounts whose taxes month i books, in their order, and at what
  // bracket each.
  std::function<std::vector<std::pair<int, double>>(int)> Taxes;
};

TEST_F(RollUpTest, YearsBuiltBuildAfterBuildSumTheirMonthsAccountTaxesWhateverOrderTheBuildBeforeListedThemIn) {
  TRetireAccount* const acts[] = {&A, &B, &C};
  const TTaxOrderBuild builds[] = {
      {"A, B, C", [](int) { return std::vector<std::pair<int, double>>{{0, 12}, {1, 22}, {2, 0}}; }},
      {"C, B, A, A's bracket moving in the year",
       [](int i) { return std::vector<std::pair<int, double>>{{2, 0}, {1, 22}, {0, i % 12 < 6 ? 12.0 : 22.0}}; }},
      {"each month in an order of its own, some months an item more or less",
       [](int i) {
         std::vector<std::pair<int, double>> taxes{{i % 3, 12}, {(i + 1) % 3, 22}};
         if (i % 4 == 0) taxes.push_back({(i + 2) % 3, 24});
         if (i % 5 == 0) taxes.insert(taxes.begin(), {0, 32});
         return taxes;
       }},
      {"A, B, C again", [](int) { return std::vector<std::pair<int, double>>{{0, 12}, {1, 22}, {2, 0}}; }},
  };
  // Every month of 2028 and 2029 lists A, B and C, all of them paying.
  std::array<std::uint64_t, 12> listed;
  listed.fill(0b111);
  // One run kept from build to build, as a household's roll-up is.
  TRollUpInRun run;
  for (const TTaxOrderBuild& build : builds) {
    SCOPED_TRACE(build.Name);
    Fill();
    for (int i = 1; i < Months.Count(); ++i) {
      Months[i]->SetNeed(csClient, Currency(50 * i));
      for (TRetireAccount* act : acts) Pay(i, *act, {{12, 12}}, kTiersOnly);
      for (const auto& [act, bracket] : build.Taxes(i)) {
        const Currency amount(10 * i + act);
        Months[i]->ActTaxes().Add(acts[act], amount, amount, amount, Currency(bracket), Currency(), bracket);
      }
    }
    Years.Clear();
    Avgs.Clear();
    run.Begin(Months, Years, Avgs);
    run.MonthsDone(6);
    run.YearEntriesBooked(7, 18, listed, 0b111);
    run.MonthsDone(18);
    run.YearEntriesBooked(19, 30, listed, 0b111);
    run.MonthsDone(30);
    ASSERT_TRUE(run.Finish(&Totals, &Averages));
    const TFreshRollUp fresh(*this);
    ExpectTheRunsRollUpIs(fresh);
    if (HasFatalFailure()) return;
  }
}

// Every figure and the order of a record's account taxes, and whether a
// sum merged near brackets.
std::string ActTaxText(const TRetireIncomeNeed& aRecord) {
  const TRetireActTaxes& taxes = aRecord.ActTaxes();
  std::string text = Format("near %d\n", {static_cast<int>(taxes.NearBracketsMerged())});
  for (const TRetireActTaxPaid* tax : taxes)
    text += Format("%s %.6f %m %m %m %m %m\n", {tax->Act() ? tax->Act()->Name() : std::string("-"),
                                                 tax->TaxBracket(), tax->PreTax(), tax->Taxable(),
                                                 tax->TaxableAfterTax(), tax->TaxesPaid(), tax->NonTaxable()});
  return text;
}

TEST_F(RollUpTest, YearsAndTotalsSumTheirMonthsAccountTaxesWhenReadAsCopyingAndAddingThemWould) {
  // Month 6 is December 2027, 7 to 18 are 2028, 19 to 30 are 2029.
  const TRollUpCase cases[] = {
      {"brackets within the tolerance merged in a year and in the totals",
       [&](int i) {
         Pay(i, A, {{i % 3 == 0 ? 10.0 : (i % 3 == 1 ? 10.00006 : 10.00012), 10}}, kTaxesOnly);
         Pay(i, B, {{12, 12}});
       }},
      {"items first met in a month before the last of their year, in another order going back",
       [&](int i) {
         if (i == 9) Pay(i, A, {{0, 0}, {12, 12}}, kTaxesOnly);
         else if (i == 11) Pay(i, A, {{12, 12}, {22, 22}}, kTaxesOnly);
         else Pay(i, A, {{12, 12}}, kTaxesOnly);
         if (i == 10 || i == 20) Pay(i, C, {{24, 24}}, kTaxesOnly);
       }},
      {"an account met only in the last month of a year and one stopping",
       [&](int i) {
         if (i == 18 || i == 30) Pay(i, E, {{32, 32}}, kTaxesOnly);
         if (i < 15) Pay(i, B, {{22, 22}, {0, 0}}, kTaxesOnly);
         Pay(i, A, {});
       }},
      {"no account taxes at all", [&](int i) { Pay(i, A, {}, kTiersOnly); }},
  };
  for (const TRollUpCase& c : cases) {
    SCOPED_TRACE(c.Name);
    for (const bool totalsFirst : {false, true}) {
      SCOPED_TRACE(totalsFirst ? "the totals read first" : "the years read first");
      Fill();
      for (int i = 1; i < Months.Count(); ++i) c.Book(i);
      RollUpPeriods(Months, &Years, &Totals, &Averages, Avgs);
      ASSERT_EQ(Years.Count(), 3);
      // What copying the months and adding them would have made.
      TRetireValuesTimePeriod byMonth(&Calcs->ActMgr());
      byMonth.Assign(*Months[Months.Count() - 1]);
      for (int i = Months.Count() - 2; i >= 1; --i) byMonth.AddValues(*Months[i]);
      TRetireValuesTimePeriod average(&Calcs->ActMgr());
      average.AssignAveraged(byMonth, Months.Count() - 1);
      const auto expectTotals = [&] {
        EXPECT_EQ(ActTaxText(Totals), ActTaxText(byMonth));
        EXPECT_EQ(ActTaxText(Averages), ActTaxText(average));
      };
      if (totalsFirst) expectTotals();
      const int firsts[] = {1, 7, 19};
      const int lasts[] = {6, 18, 30};
      for (int k = 0; k < 3; ++k) {
        TRetireValuesTimePeriod year(&Calcs->ActMgr());
        year.Assign(*Months[lasts[k]]);
        for (int i = firsts[k]; i < lasts[k]; ++i) year.AddValues(*Months[i]);
        // The average month read before its year (a copy takes the items,
        // not the near merges), and a copy of the year made from its sum.
        TRetireValuesTimePeriod yearAverage(&Calcs->ActMgr());
        yearAverage.AssignAveraged(year, lasts[k] - firsts[k] + 1);
        EXPECT_EQ(ActTaxText(*Avgs.Items(k)), ActTaxText(yearAverage)) << k;
        TRetireValuesTimePeriod copy(&Calcs->ActMgr());
        copy.Assign(*Years.Items(k));
        TRetireValuesTimePeriod yearCopy(&Calcs->ActMgr());
        yearCopy.Assign(year);
        EXPECT_EQ(ActTaxText(copy), ActTaxText(yearCopy)) << k;
        EXPECT_EQ(ActTaxText(*Years.Items(k)), ActTaxText(year)) << k;
        EXPECT_FALSE(Years.Items(k)->SumsActTaxesOnRead());
      }
      if (!totalsFirst) expectTotals();
    }
  }
  // The first case merges near brackets, in its years' sums and in the
  // totals' (the tolerance is 0.0001).
  Fill();
  for (int i = 1; i < Months.Count(); ++i) cases[0].Book(i);
  RollUpPeriods(Months, &Years, &Totals, &Averages, Avgs);
  EXPECT_TRUE(Years.Items(1)->ActTaxes().NearBracketsMerged());
  EXPECT_TRUE(Totals.ActTaxes().NearBracketsMerged());
}

TEST_F(RollUpTest, ARecordSummingItsAccountTaxesOnReadSumsWhatWasCopiedAndAddedIntoItSinceItLastEmptied) {
  Fill();
  // Months 1 to 4 list near brackets and the same items in other orders.
  Pay(1, A, {{10, 10}, {22, 22}}, kTaxesOnly);
  Pay(1, B, {{12, 12}}, kTaxesOnly);
  Pay(2, B, {{12, 12}}, kTaxesOnly);
  Pay(2, A, {{10.00008, 10}}, kTaxesOnly);
  Pay(3, A, {{10.00016, 10}, {0, 0}}, kTaxesOnly);
  Pay(4, C, {{24, 24}}, kTaxesOnly);
  Pay(4, A, {{22, 22}}, kTaxesOnly);
  const TRetireValuesTimePeriod& m1 = *Months[1];
  const TRetireValuesTimePeriod& m2 = *Months[2];
  const TRetireValuesTimePeriod& m3 = *Months[3];
  const TRetireValuesTimePeriod& m4 = *Months[4];
  const TRetireValuesTimePeriod& none = *Months[5];
  TRetireValuesTimePeriod sum(&Calcs->ActMgr());
  TRetireValuesTimePeriod made(&Calcs->ActMgr());
  // Copies and sums into a record summing on read and into one making them
  // at once, in the same order.
  // A record added to itself makes its sum there, and makes its own after.
  const auto both = [&](const std::function<void(TRetireValuesTimePeriod&)>& aSteps, bool aUnread = true) {
    sum.Clear();
    made.Clear();
    sum.SumActTaxesOnRead();
    aSteps(sum);
    aSteps(made);
    EXPECT_EQ(sum.SumsActTaxesOnRead(), aUnread);
    EXPECT_EQ(ActTaxText(sum), ActTaxText(made));
    EXPECT_FALSE(sum.SumsActTaxesOnRead());
  };
  {
    SCOPED_TRACE("a copy, sums and a sum of nothing");
    both([&](TRetireValuesTimePeriod& r) {
      r.Assign(m1);
      r.AddValues(m2);
      r.AddValues(m3);
      r.AddValues(none);
      r.AddValues(m4);
    });
  }
  {
    SCOPED_TRACE("sums before a copy, which writes over them");
    both([&](TRetireValuesTimePeriod& r) {
      r.AddValues(m1);
      r.AddValues(m2);
      r.Assign(m3);
      r.AddValues(m4);
    });
  }
  {
    SCOPED_TRACE("a copy of nothing after a sum");
    both([&](TRetireValuesTimePeriod& r) {
      r.AddValues(m1);
      r.Assign(none);
    });
  }
  {
    SCOPED_TRACE("a record added to itself");
    both([&](TRetireValuesTimePeriod& r) {
      r.Assign(m2);
      r.AddValues(m3);
      r.TRetireIncomeNeed::AddValues(r);
      r.AddValues(m1);
    }, false);
  }
  // A sum on read copied into one summing on read brings the months it
  // sums, in their order; added, it is made first, as its items may merge
  // with the others' otherwise than its parts' would.
  TRetireValuesTimePeriod inner(&Calcs->ActMgr());
  const auto innerSum = [&] {
    inner.Clear();
    inner.SumActTaxesOnRead();
    inner.Assign(m2);
    inner.AddValues(m1);
  };
  TRetireValuesTimePeriod innerMade(&Calcs->ActMgr());
  innerMade.Assign(m2);
  innerMade.AddValues(m1);
  {
    SCOPED_TRACE("a sum on read added");
    sum.Clear();
    sum.SumActTaxesOnRead();
    innerSum();
    sum.Assign(m3);
    sum.AddValues(inner);
    sum.AddValues(m4);
    made.Clear();
    made.Assign(m3);
    made.AddValues(innerMade);
    made.AddValues(m4);
    EXPECT_FALSE(inner.SumsActTaxesOnRead());
    EXPECT_EQ(ActTaxText(sum), ActTaxText(made));
    EXPECT_EQ(ActTaxText(inner), ActTaxText(innerMade));
  }
  {
    SCOPED_TRACE("a sum on read copied into one summing on read, then sums");
    sum.Clear();
    sum.SumActTaxesOnRead();
    innerSum();
    sum.AddValues(m4);
    sum.Assign(inner);
    sum.AddValues(m3);
    made.Clear();
    made.Assign(innerMade);
    made.AddValues(m3);
    EXPECT_TRUE(inner.SumsActTaxesOnRead());
    EXPECT_EQ(ActTaxText(sum), ActTaxText(made));
  }
  {
    SCOPED_TRACE("a sum on read copied and added into records making their own");
    innerSum();
    made.Clear();
    made.Assign(inner);
    EXPECT_FALSE(inner.SumsActTaxesOnRead());
    TRetireValuesTimePeriod innerCopy(&Calcs->ActMgr());
    innerCopy.Assign(innerMade);
    EXPECT_EQ(ActTaxText(made), ActTaxText(innerCopy));
    innerSum();
    made.Clear();
    made.Assign(m3);
    made.AddValues(inner);
    TRetireValuesTimePeriod expected(&Calcs->ActMgr());
    expected.Assign(m3);
    expected.AddValues(innerMade);
    EXPECT_EQ(ActTaxText(made), ActTaxText(expected));
  }
  {
    SCOPED_TRACE("the sum of a list's records, from a place down to another");
    // Months 5 (none) down to 1, then copies and sums that leave it.
    sum.Clear();
    sum.SumActTaxesOnReadOf(Months, 5, 1);
    sum.Assign(m4);
    sum.AddValues(m3);
    made.Clear();
    made.Assign(none);
    for (int i = 4; i >= 1; --i) made.AddValues(*Months[i]);
    TRetireValuesTimePeriod copied(&Calcs->ActMgr());
    copied.SumActTaxesOnRead();
    copied.Assign(sum);
    TRetireValuesTimePeriod madeCopy(&Calcs->ActMgr());
    madeCopy.Assign(made);
    EXPECT_EQ(ActTaxText(sum), ActTaxText(made));
    EXPECT_EQ(ActTaxText(copied), ActTaxText(madeCopy));
    // Read once its records are gone from the list.
    sum.Clear();
    sum.SumActTaxesOnReadOf(Months, Months.Count(), 1);
    EXPECT_THROW(sum.ActTaxes(), EListError);
  }
  {
    SCOPED_TRACE("emptied and made new before read");
    for (const bool reset : {false, true}) {
      sum.Clear();
      sum.SumActTaxesOnRead();
      sum.Assign(m1);
      if (reset) sum.ResetToNew();
      else sum.Clear();
      EXPECT_FALSE(sum.SumsActTaxesOnRead());
      EXPECT_TRUE(sum.ActTaxes().IsEmpty());
      // From then on it makes its own.
      sum.AddValues(m2);
      EXPECT_FALSE(sum.SumsActTaxesOnRead());
      EXPECT_EQ(ActTaxText(sum), ActTaxText(m2));
    }
  }
}

// The average months' entries are made from their years and the totals
// when first read: read in either order, after the years, the totals or
// the months' entries were changed, emptied or reused, through a copy, or after a
// roll-up without a year list of its own, they are each year and the
// totals copied and averaged at once as the roll-up left them.
TEST_F(RollUpTest, AverageMonthsReadLaterAreTheirYearsAndTotalsAveragedAsRolledUp) {
  const auto book = [&](int aExtra) {
    Fill();
    for (int i = 1; i < Months.Count(); ++i) {
      Pay(i, A, {{10, 10}, {22, 22.0 + aExtra}});
      if (i % 3 != 0) Pay(i, B, {{12, 12}});
      if (i == 14 + aExtra) Pay(i, C, {{24, 24}});
    }
  };
  // Month 6 is December 2027, 7 to 18 are 2028, 19 to 30 are 2029.
  const int counts[] = {6, 12, 12};
  const auto averaged = [&](const TRetireValuesTimePeriod& aPeriod, int aCount) {
    TRetireValuesTimePeriod average(&Calcs->ActMgr());
    average.Assign(aPeriod);
    average.AverageValues(aCount);
    return Text(average);
  };
  struct TBetween {
    const char* Name;
    std::function<void()> Do;
  };
  const TBetween betweens[] = {
      {"nothing", [] {}},
      {"the years and the totals read first",
       [&] {
         for (int k = 0; k < 3; ++k) Text(*Years.Items(k));
         Text(Totals);
       }},
      {"the years and the totals added to",
       [&] {
         for (int k = 0; k < 3; ++k) Years.Items(k)->AddValues(*Months[1]);
         Totals.AddValues(*Months[2]);
       }},
      {"the years emptied and refilled, the totals emptied",
       [&] {
         Years.Clear();
         Years.SetCount(3);
         Totals.Clear();
       }},
      // Their entries: the account taxes are summed from the months on read.
      {"the months' entries changed", [&] { Pay(5, E, {{32, 32}}, kTiersOnly); }},
  };
  for (const TBetween& between : betweens)
    for (const bool lastFirst : {false, true})
      for (const bool throughCopies : {false, true}) {
        SCOPED_TRACE(std::string(between.Name) + (lastFirst ? ", the last read first" : "") +
                     (throughCopies ? ", through copies" : ""));
        // A roll-up before, of other months, whose averages go unread.
        book(1);
        RollUpPeriods(Months, &Years, &Totals, &Averages, Avgs);
        book(0);
        RollUpPeriods(Months, &Years, &Totals, &Averages, Avgs);
        ASSERT_EQ(Avgs.Count(), 3);
        std::vector<std::string> expected;
        for (int k = 0; k < 3; ++k) expected.push_back(averaged(*Years.Items(k), counts[k]));
        expected.push_back(averaged(Totals, Months.Count() - 1));
        between.Do();
        std::vector<const TRetireValuesTimePeriod*> averages{Avgs.Items(0), Avgs.Items(1), Avgs.Items(2), &Averages};
        std::vector<int> order{0, 1, 2, 3};
        if (lastFirst) order = {3, 2, 1, 0};
        for (const int k : order) {
          if (throughCopies) {
            TRetireValuesTimePeriod copy(&Calcs->ActMgr());
            copy.Assign(*averages[static_cast<size_t>(k)]);
            EXPECT_EQ(Text(copy), expected[static_cast<size_t>(k)]) << k;
          }
          EXPECT_EQ(Text(*averages[static_cast<size_t>(k)]), expected[static_cast<size_t>(k)]) << k;
        }
      }
  // Without a year list the roll-up's own years are gone as it ends.
  book(0);
  RollUpPeriods(Months, &Years, &Totals, &Averages, Avgs);
  std::vector<std::string> expected;
  for (int k = 0; k < 3; ++k) expected.push_back(averaged(*Years.Items(k), counts[k]));
  TRetireValuesTimePeriods avgs{rmtMonthlyAverage, &Calcs->ActMgr(), nullptr};
  RollUpPeriods(Months, nullptr, &Totals, &Averages, avgs);
  ASSERT_EQ(avgs.Count(), 3);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Text(*avgs.Items(k)), expected[static_cast<size_t>(k)]) << k;
}

}  // namespace
}  // namespace kivu::test
