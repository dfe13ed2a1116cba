// The account accumulation chart's data on hand-made accounts: the shared
// key dates, the later account's start, the stair of an account emptied
// before retirement, bars or areas by the number of dates, the months an
// account runs dry before the second retirement, and the first-retirement
// mark with its note's place. Every expected figure is worked by hand from
// the rows below.
#include "gap_core/results/account_accum_chart.h"

#include <gtest/gtest.h>

#include "model/accounts/pre_retire_values.h"
#include "model/projection/act_retire_months.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

// An account of hand-made rows (balances in dollars).
struct Account {
  TPreRetireValues Values;
  TActRetireMonths Months;
  std::string Name;
  explicit Account(std::string aName) : Name(std::move(aName)) {}
  void Itemized(TDateTime aDate, double aBalance) {
    Values.ItemizedValues().Add(aDate, Currency(aBalance));
  }
  void Yearly(TDateTime aDate, double aBalance) { Values.AnnualValues().Add(aDate, Currency(aBalance)); }
  // A row both itemized and yearly.
  void Both(TDateTime aDate, double aBalance) {
    Itemized(aDate, aBalance);
    Yearly(aDate, aBalance);
  }
  void Month(TDateTime aDate, double aBalance) { Months.AddMonth(aDate, 60, Currency(aBalance), 0, 1); }
  TAccumChartAccount Chart() const { return {Name, &Values, &Months}; }
};

struct Expected {
  TDateTime X;
  double Y;
  bool Null;
  const char* Label;
};

void ExpectPoints(const TAccumChartSeries& aSeries, const std::vector<Expected>& aExpected) {
  ASSERT_EQ(aSeries.Points.size(), aExpected.size()) << aSeries.Title;
  for (std::size_t i = 0; i < aExpected.size(); ++i) {
    const TAccumChartPoint& p = aSeries.Points[i];
    SCOPED_TRACE(aSeries.Title + " point " + std::to_string(i));
    EXPECT_EQ(Trunc(p.X), Trunc(aExpected[i].X));
    EXPECT_EQ(p.Null, aExpected[i].Null);
    if (!aExpected[i].Null) EXPECT_DOUBLE_EQ(p.Y, aExpected[i].Y);
    EXPECT_EQ(p.Label, aExpected[i].Label);
  }
}

TAccumChartInput Input(std::initializer_list<const Account*> aActs, bool aUntilSecond) {
  TAccumChartInput in;
  for (const Account* a : aActs) {
    in.Accounts.push_back(a->Chart());
    in.Colors.push_back(0x00FF00);
  }
  in.ShowBalancesUntilSecondRetire = aUntilSecond;
  in.Today = EncodeDate(2026, 3, 15);
  return in;
}

const TDateTime D1 = EncodeDate(2027, 1, 31), D2 = EncodeDate(2027, 6, 30), D3 = EncodeDate(2027, 12, 31),
                D4 = EncodeDate(2028, 3, 31), D5 = EncodeDate(2028, 6, 30), D6 = EncodeDate(2028, 9, 30),
                D7 = EncodeDate(2028, 12, 31);

TEST(AccountAccumChart, TheLaterAccountStartsAtTheItemizedDateBeforeItsFirstBalance) {
  Account funded("Funded"), later("Later");
  const double fundedRows[] = {100, 150, 200, 220, 240, 270, 300};
  const double laterRows[] = {0, 0, 0, 0, 0, 60, 120};
  const TDateTime dates[] = {D1, D2, D3, D4, D5, D6, D7};
  for (int i = 0; i < 7; ++i) {
    funded.Itemized(dates[i], fundedRows[i]);
    later.Itemized(dates[i], laterRows[i]);
  }
  funded.Yearly(D3, 200);
  funded.Yearly(D7, 300);
  later.Yearly(D3, 0);
  later.Yearly(D7, 120);

  const TAccumChartModel m = BuildAccountAccumChart(Input({&funded, &later}, true));
  // Funded adds the itemized date before its first yearly row (D1), Later
  // the itemized date before its balance turns positive (D5, its 2028-09
  // row already holds 60).
  ASSERT_EQ(m.Dates.size(), 4u);
  EXPECT_EQ(m.Dates, (std::vector<TDateTime>{D1, D3, D5, D7}));
  EXPECT_FALSE(m.Bars);
  ASSERT_EQ(m.Series.size(), 2u);
  ExpectPoints(m.Series[0], {{D1, 100, false, "01/2027"}, {D3, 200, false, "12/2027"},
                             {D5, 240, false, "06/2028"}, {D7, 300, false, "12/2028"}});
  // Later rises from D5 (its own 0 there, next to the positive D7), with
  // nothing drawn before.
  ExpectPoints(m.Series[1], {{D1, 0, true, "01/2027"}, {D3, 0, true, "12/2027"},
                             {D5, 0, false, "06/2028"}, {D7, 120, false, "12/2028"}});
}

const TDateTime Y1 = EncodeDate(2027, 12, 31), Y2 = EncodeDate(2028, 12, 31), Y3 = EncodeDate(2029, 12, 31),
                Y4 = EncodeDate(2030, 12, 31);

struct EmptiedPair {
  Account Emptied{"Rolled Over"}, Other{"Savings"};
  EmptiedPair() {
    const double emptied[] = {100, 200, 0, 0}, other[] = {50, 60, 70, 80};
    const TDateTime years[] = {Y1, Y2, Y3, Y4};
    for (int i = 0; i < 4; ++i) {
      Emptied.Both(years[i], emptied[i]);
      Other.Both(years[i], other[i]);
    }
  }
};

TEST(AccountAccumChart, AnAccountEmptiedBeforeRetirementDropsStraightDown) {
  EmptiedPair p;
  const TAccumChartModel m = BuildAccountAccumChart(Input({&p.Emptied, &p.Other}, false));
  ASSERT_EQ(m.Dates, (std::vector<TDateTime>{Y1, Y2, Y3, Y4}));
  ASSERT_EQ(m.Series.size(), 2u);
  // A null point right after its last positive date: the area falls to 0 at
  // 12/2028 instead of sloping to 12/2029.
  ExpectPoints(m.Series[0], {{Y1, 100, false, "12/2027"}, {Y2, 200, false, "12/2028"}, {Y2, 0, true, ""},
                             {Y3, 0, false, "12/2029"}, {Y4, 0, true, "12/2030"}});
  // The other series repeats its own 12/2028 point, so each stack position
  // keeps one date.
  ExpectPoints(m.Series[1], {{Y1, 50, false, "12/2027"}, {Y2, 60, false, "12/2028"}, {Y2, 60, false, ""},
                             {Y3, 70, false, "12/2029"}, {Y4, 80, false, "12/2030"}});
}

TEST(AccountAccumChart, BalancesUntilTheSecondRetirementDrawNoStairs) {
  EmptiedPair p;
  const TAccumChartModel m = BuildAccountAccumChart(Input({&p.Emptied, &p.Other}, true));
  ExpectPoints(m.Series[0], {{Y1, 100, false, "12/2027"}, {Y2, 200, false, "12/2028"},
                             {Y3, 0, false, "12/2029"}, {Y4, 0, true, "12/2030"}});
  ExpectPoints(m.Series[1], {{Y1, 50, false, "12/2027"}, {Y2, 60, false, "12/2028"},
                             {Y3, 70, false, "12/2029"}, {Y4, 80, false, "12/2030"}});
}

TEST(AccountAccumChart, OneDateGivesBarsUnlessItLiesPastTheMonthEnd) {
  struct Case {
    const char* Name;
    TDateTime Row;
    std::vector<TDateTime> Dates;
    bool Bars;
  };
  // Today is 3/15/2026: the current month ends 3/31/2026.
  const TDateTime monthEnd = EncodeDate(2026, 3, 31);
  const Case cases[] = {
      {"before the month end", EncodeDate(2026, 2, 28), {EncodeDate(2026, 2, 28)}, true},
      {"on the month end", monthEnd, {monthEnd}, true},
      {"after the month end", EncodeDate(2026, 12, 31), {monthEnd, EncodeDate(2026, 12, 31)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Account a("One");
    a.Both(c.Row, 5000);
    const TAccumChartModel m = BuildAccountAccumChart(Input({&a}, true));
    EXPECT_EQ(m.Dates, c.Dates);
    EXPECT_EQ(m.Bars, c.Bars);
    ASSERT_EQ(m.Series.size(), 1u);
    ASSERT_EQ(m.Series[0].Points.size(), c.Dates.size());
    EXPECT_DOUBLE_EQ(m.Series[0].Points.back().Y, 5000);
    // The month end in front has no row of its own: the balance there is
    // what the rows give before the first, nothing.
    if (c.Dates.size() == 2) EXPECT_DOUBLE_EQ(m.Series[0].Points.front().Y, 0);
  }
}

TEST(AccountAccumChart, TheMonthAnAccountRunsDryBeforeTheSecondRetirementIsAKeyDate) {
  const TDateTime m0 = EncodeDate(2031, 5, 31), m1 = EncodeDate(2031, 6, 30), m2 = EncodeDate(2031, 7, 31),
                  m3 = EncodeDate(2031, 8, 31), m4 = EncodeDate(2031, 9, 30);
  Account a("Savings");
  a.Both(EncodeDate(2030, 12, 31), 900);
  a.Month(m0, 500);
  a.Month(m1, 400);
  a.Month(m2, 300);
  a.Month(m3, 0);
  a.Month(m4, 0);
  struct Case {
    const char* Name;
    TDateTime BothRetired;
    bool Show;
    std::vector<TDateTime> Added;
  };
  const Case cases[] = {
      // The last month with money and the first without.
      {"dry before the second retirement", EncodeDate(2035, 1, 1), true, {m2, m3}},
      // The walk stops at the month of the second retirement.
      {"second retirement first", m2, true, {}},
      {"balances stop at retirement", EncodeDate(2035, 1, 1), false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TChartDateValues dates;
    AddAccumKeyDates(a.Chart(), c.BothRetired, c.Show, dates);
    std::vector<TDateTime> expected{EncodeDate(2030, 12, 31)};
    expected.insert(expected.end(), c.Added.begin(), c.Added.end());
    ASSERT_EQ(dates.Count(), static_cast<int>(expected.size()));
    for (int i = 0; i < dates.Count(); ++i) EXPECT_EQ(dates.Items(i), expected[static_cast<std::size_t>(i)]);
  }
  // With the balances continued, a date past the last itemized row reads
  // the month's balance.
  TChartDateValues dates;
  dates.Add(EncodeDate(2030, 12, 31));
  dates.Add(m2);
  TAccountAccumInfo info;
  info.AssignActWithBalances(a.Chart(), 0xFF, dates, true);
  ASSERT_EQ(info.Balances.Count(), 2);
  EXPECT_DOUBLE_EQ(info.Balances.Items(0).Balance, 900);
  EXPECT_DOUBLE_EQ(info.Balances.Items(1).Balance, 300);
  info.AssignActWithBalances(a.Chart(), 0xFF, dates, false);
  EXPECT_DOUBLE_EQ(info.Balances.Items(1).Balance, 0);
}

TEST(AccountAccumChart, DateListsKeepOneEntryPerDayInOrder) {
  TChartDateValues dates;
  EXPECT_EQ(dates.Add(Y2), 0);
  EXPECT_EQ(dates.Add(Y1 + 0.75), 1);
  EXPECT_EQ(dates.Add(Y2 + 0.5), 0) << "the same day";
  dates.Sort();
  EXPECT_EQ(dates.IndexOf(Y1), 0);
  EXPECT_EQ(dates.IndexOf(Y3), -1);
  TAccountAccumBalances balances;
  balances.Add(Y3, 3);
  balances.Add(Y1, 1);
  EXPECT_EQ(balances.Items(0).Date, Y1) << "a date before the last sorts the list";
}

TEST(AccountAccumChart, TheFirstRetirementMark) {
  const TDateTime early = EncodeDate(2030, 5, 1), late = EncodeDate(2032, 1, 1);
  struct Case {
    const char* Name;
    bool Spouse;
    TDateTime Client, SpouseDate;
    bool Active;
    TDateTime Value;
    const char* Text;
  };
  const Case cases[] = {
      {"a single client", false, early, late, false, 0, ""},
      {"a couple retiring together", true, early, early, false, 0, ""},
      {"the spouse first", true, late, early, true, early, "Spouse's Retirement"},
      {"the client first", true, early, late, true, early, "Client's Retirement"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const TFirstRetireMark m = FirstRetirementMark(c.Spouse, c.Client, c.SpouseDate);
    EXPECT_EQ(m.Active, c.Active);
    if (!c.Active) continue;
    EXPECT_EQ(m.Value, c.Value);
    EXPECT_EQ(m.Text, c.Text);
  }
  // Centred on the line, but never closer than 20 pixels to the right edge.
  EXPECT_DOUBLE_EQ(FirstRetireNoteLeft(300, 100, 400), 250);
  EXPECT_DOUBLE_EQ(FirstRetireNoteLeft(390, 100, 400), 280);
  // Half the axis' pixel span less half the note's height.
  EXPECT_DOUBLE_EQ(FirstRetireNoteTop(400, 40, 30), 165);
}

}  // namespace
}  // namespace kivu
