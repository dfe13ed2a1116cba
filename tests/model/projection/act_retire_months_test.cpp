#include "model/projection/act_retire_months.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include "model/projection/act_retire_month_grow.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/exceptions.h"
#include "shared/test_dates.h"

namespace kivu {
namespace {

using test::D;

// Ten month ends from March 2030, balance 1,000.00 each, no growth unless set.
struct MonthsFixture : ::testing::Test {
  int Clears = 0;
  void Cleared(TKIVUObject* aSender) {
    EXPECT_EQ(aSender, &Months);
    ++Clears;
  }
  TActRetireMonths Months{nullptr, TNotifyEvent::Of<&MonthsFixture::Cleared>(this)};
  void Fill(int aCount, double aRate = 1.0) {
    TDateTime date = D(2030, 3, 31);
    for (int i = 0; i < aCount; ++i) {
      Months.AddMonth(date, 65 + i / 12.0, 1000, 0, aRate);
      date = NextMonthLastDay(1, date);
    }
  }
};

TEST_F(MonthsFixture, AddSetsDaysPositionsAndDateLookups) {
  Fill(14);
  EXPECT_EQ(Months.Items(0)->Days(), 0);
  EXPECT_EQ(Months.Items(1)->Days(), 30);  // 31 March to 30 April
  EXPECT_EQ(Months.Items(5)->Position(), 5);
  EXPECT_EQ(Months.IndexOfDate(D(2030, 8, 31)), 5);
  EXPECT_EQ(Months.IndexOfDate(D(2030, 8, 31) + 0.5), 5);  // by whole day
  EXPECT_EQ(Months.IndexOfDate(D(2031, 4, 30)), 13);       // the last row
  EXPECT_EQ(Months.IndexOfDate(D(2030, 8, 30)), -1);
  EXPECT_EQ(Months.ItemByDate(D(2030, 8, 30)), nullptr);
  EXPECT_TRUE(Months.DateInRange(D(2030, 8, 30)));
  EXPECT_FALSE(Months.DateInRange(D(2031, 5, 1)));
  EXPECT_THROW(Months.Items(14), EListError);
  Months.Clear();
  EXPECT_EQ(Clears, 1);
  EXPECT_FALSE(Months.DateInRange(D(2030, 8, 31)));
}

// Rows remember the month of the last one appended; whatever order or gaps
// the dates come in, each row must carry its own date's calendar month.
TEST_F(MonthsFixture, RowsKeepTheirOwnMonthWhateverTheDateOrder) {
  const TDateTime dates[] = {D(2030, 1, 31),     D(2030, 2, 1),      D(2030, 2, 28) + 0.75,
                             D(2030, 3, 1),      D(2030, 12, 31),    D(2031, 1, 1),
                             D(2032, 2, 29),     D(2032, 2, 1),      D(2031, 12, 31),
                             D(2099, 7, 15),     D(1900, 2, 28),     D(1900, 3, 1),
                             D(1899, 12, 30) - 0.5, D(1899, 12, 29), D(1, 1, 31),
                             D(1, 2, 1),         D(9999, 12, 31),    D(2030, 3, 31)};
  for (int pass = 0; pass < 2; ++pass) {  // the second pass reuses the rows
    Months.Clear();
    for (TDateTime date : dates) Months.AddMonth(date, 65, 1000, 0, 1);
    ASSERT_EQ(Months.Count(), static_cast<int>(std::size(dates)));
    for (int i = 0; i < Months.Count(); ++i) {
      const TActRetireMonth& row = *Months.Items(i);
      int y, m, d;
      DecodeDate(dates[i], y, m, d);
      EXPECT_EQ(row.Year(), y) << i;
      EXPECT_EQ(row.Month(), m) << i;
      EXPECT_EQ(row.LeapYear(), IsLeapYear(y)) << i;
      EXPECT_EQ(row.DateInt(), Trunc(dates[i])) << i;
    }
  }
}

// A row given its calendar month takes it only when the month holds the
// date; any other month (stale, empty, of another year) leaves the row the
// month of its own date, and rows appended after either way stay right.
TEST_F(MonthsFixture, RowsGivenAMonthTakeItOnlyWhenItHoldsTheDate) {
  const auto spanOf = [](int y, int m) {
    const int first = static_cast<int>(Trunc(EncodeDate(y, m, 1)));
    return TCalendarMonthSpan{y, m, IsLeapYear(y), first, first + DaysInAMonth(y, m)};
  };
  struct TCase {
    TDateTime Date;
    TCalendarMonthSpan Month;
  };
  const TCase cases[] = {
      {D(2030, 1, 31), spanOf(2030, 1)},         {D(2030, 2, 28) + 0.75, spanOf(2030, 2)},
      {D(2030, 3, 31), spanOf(2030, 2)},         {D(2030, 4, 30), TCalendarMonthSpan{}},
      {D(2030, 5, 1), spanOf(2030, 5)},          {D(2031, 5, 31), spanOf(2030, 5)},
      {D(2032, 2, 29), spanOf(2032, 2)},         {D(2032, 3, 31), spanOf(2032, 4)},
      {D(2032, 12, 31), spanOf(2032, 12)},       {D(2033, 1, 31), spanOf(2032, 12)},
  };
  for (int pass = 0; pass < 2; ++pass) {  // the second pass reuses the rows
    Months.Clear();
    for (const TCase& c : cases) {
      if (Months.IsEmpty())
        Months.AddMonthInCents(c.Date, c.Month, 65, Currency(1000), Currency(), 1);
      else
        Months.AddGrownMonth(c.Date, c.Month, 65, 1.001);
      // A plain row after it: the month the list keeps must be right.
      Months.AddMonth(c.Date + 1, 65, 1000, 0, 1);
    }
    ASSERT_EQ(Months.Count(), 2 * static_cast<int>(std::size(cases)));
    for (int i = 0; i < Months.Count(); ++i) {
      const TActRetireMonth& row = *Months.Items(i);
      int y, m, d;
      DecodeDate(row.Date(), y, m, d);
      EXPECT_EQ(row.Year(), y) << i;
      EXPECT_EQ(row.Month(), m) << i;
      EXPECT_EQ(row.LeapYear(), IsLeapYear(y)) << i;
    }
  }
  // The grown row is the one AddGrownMonth makes without a month.
  TActRetireMonths plain;
  plain.AddMonthInCents(D(2030, 1, 31), 65, Currency(1000), Currency(), 1);
  plain.AddGrownMonth(D(2030, 2, 28), 65, 1.0123);
  Months.Clear();
  Months.AddMonthInCents(D(2030, 1, 31), spanOf(2030, 1), 65, Currency(1000), Currency(), 1);
  Months.AddGrownMonth(D(2030, 2, 28), spanOf(2030, 2), 65, 1.0123);
  EXPECT_EQ(Months.Items(1)->Balance(), plain.Items(1)->Balance());
  EXPECT_EQ(Months.Items(1)->Interest(), plain.Items(1)->Interest());
  EXPECT_EQ(Months.Items(1)->Days(), plain.Items(1)->Days());
  EXPECT_EQ(Months.Items(1)->MonthlyRate(), plain.Items(1)->MonthlyRate());
}

// A row grown in place over a spare row is the row a fresh list makes of
// the interest rounded to the cent, whatever the spare row held before; a
// row it cannot make (no spare row, a month that does not hold the date,
// interest too large for whole cents in integers) is left to AddGrownMonth
// and the list is as it was.
TEST_F(MonthsFixture, GrowInPlaceMakesTheRowAFreshListMakesOrNothing) {
  const auto spanOf = [](int y, int m) {
    const int first = static_cast<int>(Trunc(EncodeDate(y, m, 1)));
    return TCalendarMonthSpan{y, m, IsLeapYear(y), first, first + DaysInAMonth(y, m)};
  };
  struct TCase {
    Currency Opening;
    double Factor;
    bool Grown;
  };
  const TCase cases[] = {
      {Currency(1000), 1.0123, true},          {Currency(1000), 1.0, true},
      {Currency(1234.56), 0.9871, true},       {Currency::FromRaw(10050), 1.05, true},  // a half cent
      {Currency(0), 1.004, true},              {Currency(-250.25), 1.004, true},
      {Currency(9e11), 1.5, false},             // 4.5e13 cents of interest
  };
  for (const TCase& c : cases) {
    // A longer run leaves spare rows holding every kind of value.
    Months.Clear();
    Fill(4, 1.01);
    for (int i = 0; i < Months.Count(); ++i) {
      TActRetireMonth& row = *Months.Items(i);
      row.SetDistNoBalanceAdj(rartRequired, Currency(7));
      row.DepositFunds(radtTransfer, Currency(3));
      row.SetPercentTaxable(0.5);
      row.SetFee(Currency(2));
      row.SetIncomeBase(Currency(9));
    }
    Months.Clear();
    Months.AddMonthInCents(D(2030, 3, 31), spanOf(2030, 3), 65, c.Opening, Currency(), 1);
    const bool grown = Months.GrowInPlace(D(2030, 4, 30), spanOf(2030, 4), 65.1, c.Factor);
    EXPECT_EQ(grown, c.Grown) << c.Factor;
    if (!grown) {
      EXPECT_EQ(Months.Count(), 1);
      Months.AddGrownMonth(D(2030, 4, 30), spanOf(2030, 4), 65.1, c.Factor);
    }
    TActRetireMonths fresh;
    fresh.AddMonthInCents(D(2030, 3, 31), 65, c.Opening, Currency(), 1);
    const Currency interest(MoneyRound((c.Factor - 1) * c.Opening.ToDouble()));
    fresh.AddMonth(D(2030, 4, 30), 65.1, c.Opening + interest, interest.ToDouble(), c.Factor);
    ASSERT_EQ(Months.Count(), 2);
    const TActRetireMonth& got = *Months.Items(1);
    const TActRetireMonth& want = *fresh.Items(1);
    EXPECT_EQ(got.Balance(), want.Balance()) << c.Factor;
    EXPECT_EQ(got.Interest(), want.Interest()) << c.Factor;
    EXPECT_EQ(got.Date(), want.Date());
    EXPECT_EQ(got.Days(), 30);
    EXPECT_EQ(got.Position(), 1);
    EXPECT_EQ(got.Owner(), &Months);
    EXPECT_EQ(got.Year(), 2030);
    EXPECT_EQ(got.Month(), 4);
    EXPECT_EQ(got.Age(), 65.1);
    EXPECT_EQ(got.MonthlyRate(), c.Factor);
    EXPECT_EQ(got.HasMonthlyRate(), want.HasMonthlyRate());
    EXPECT_EQ(got.TotalDist(), Currency());
    EXPECT_EQ(got.Dist(rartRequired), Currency());
    EXPECT_EQ(got.TotalDeposits(), Currency());
    EXPECT_EQ(got.Fee(), Currency());
    EXPECT_EQ(got.IncomeBase(), Currency());
    EXPECT_EQ(got.PercentTaxable(), -1);
  }
  // No spare row, or a month that does not hold the date: nothing done.
  TActRetireMonths first;
  first.AddMonthInCents(D(2030, 3, 31), spanOf(2030, 3), 65, Currency(1000), Currency(), 1);
  EXPECT_FALSE(first.GrowInPlace(D(2030, 4, 30), spanOf(2030, 4), 65, 1.01));
  EXPECT_EQ(first.Count(), 1);
  Months.Clear();
  Fill(3);
  Months.Clear();
  Months.AddMonthInCents(D(2030, 3, 31), spanOf(2030, 3), 65, Currency(1000), Currency(), 1);
  EXPECT_FALSE(Months.GrowInPlace(D(2030, 4, 30), spanOf(2030, 5), 65, 1.01));
  EXPECT_FALSE(Months.GrowInPlace(D(2030, 4, 30), TCalendarMonthSpan{}, 65, 1.01));
  EXPECT_EQ(Months.Count(), 1);
  EXPECT_TRUE(Months.GrowInPlace(D(2030, 4, 30), spanOf(2030, 4), 65, 1.01));
  // The month it took is the one a plain row after it starts from.
  Months.AddMonth(D(2030, 5, 31), 65, 1000, 0, 1);
  EXPECT_EQ(Months.Items(2)->Month(), 5);
  EXPECT_EQ(Months.Items(2)->Days(), 31);
}

// The inline appends make the row AddMonthInCents (and, for a paid month,
// SetDistNoBalanceAdj) makes, whether the row is made new in place or goes
// the general way: on an empty list, without a spare row, for a month that
// does not hold the date, or for interest AddMonthInCents rounds itself.
TEST_F(MonthsFixture, InlineAppendsMakeTheRowsTheGeneralWayMakes) {
  const auto spanOf = [](int y, int m) {
    const int first = static_cast<int>(Trunc(EncodeDate(y, m, 1)));
    return TCalendarMonthSpan{y, m, IsLeapYear(y), first, first + DaysInAMonth(y, m)};
  };
  struct TCase {
    const char* Name;
    int Opening;  // rows before the new one
    bool Spare;   // rows of a longer run wait to be made new
    TCalendarMonthSpan Span;
    Currency Interest;
    Currency Paid;
  };
  const TCase cases[] = {
      {"in place", 1, true, spanOf(2030, 4), Currency(12.34), Currency(850)},
      {"nothing paid", 1, true, spanOf(2030, 4), Currency(), Currency()},
      {"negative interest", 1, true, spanOf(2030, 4), Currency(-3.5), Currency(1)},
      {"empty list", 0, true, spanOf(2030, 4), Currency(12.34), Currency(850)},
      {"no spare row", 1, false, spanOf(2030, 4), Currency(12.34), Currency(850)},
      {"month without the date", 1, true, spanOf(2030, 5), Currency(12.34), Currency(850)},
      {"empty month", 1, true, TCalendarMonthSpan{}, Currency(12.34), Currency(850)},
      {"part of a cent", 1, true, spanOf(2030, 4), Currency::FromRaw(123456), Currency(850)},
      {"beyond 2^46 cents", 1, true, spanOf(2030, 4), Currency::FromRaw((std::int64_t{1} << 46) * 100),
       Currency(850)},
  };
  const TDateTime date = D(2030, 4, 30);
  const auto prepare = [&](TActRetireMonths& aRows, const TCase& aCase) {
    if (aCase.Spare) {
      // Spare rows holding every kind of value.
      for (int i = 0; i < 4; ++i) {
        TActRetireMonth& row = *aRows.Items(aRows.AddMonth(D(2031, 1 + i, 28), 70, 4000, 0, 1.02));
        row.SetDistNoBalanceAdj(rartRequired, Currency(7));
        row.SetDistNoBalanceAdj(rartUnrestrictedNeed, Currency(5));
        row.DepositFunds(radtTransfer, Currency(3));
        row.SetPercentTaxable(0.5);
        row.SetFee(Currency(2));
        row.SetIncomeBase(Currency(9));
      }
      aRows.Clear();
    }
    if (aCase.Opening > 0) aRows.AddMonthInCents(D(2030, 3, 31), spanOf(2030, 3), 65, Currency(1000), Currency(), 1);
  };
  const auto expectSame = [](const TActRetireMonth& aGot, const TActRetireMonth& aWant, const char* aName) {
    EXPECT_EQ(aGot.Date(), aWant.Date()) << aName;
    EXPECT_EQ(aGot.Balance(), aWant.Balance()) << aName;
    EXPECT_EQ(aGot.Interest(), aWant.Interest()) << aName;
    EXPECT_EQ(aGot.Days(), aWant.Days()) << aName;
    EXPECT_EQ(aGot.Position(), aWant.Position()) << aName;
    EXPECT_EQ(aGot.Year(), aWant.Year()) << aName;
    EXPECT_EQ(aGot.Month(), aWant.Month()) << aName;
    EXPECT_EQ(aGot.Age(), aWant.Age()) << aName;
    EXPECT_EQ(aGot.MonthlyRate(), aWant.MonthlyRate()) << aName;
    EXPECT_EQ(aGot.HasMonthlyRate(), aWant.HasMonthlyRate()) << aName;
    EXPECT_EQ(aGot.TotalDist(), aWant.TotalDist()) << aName;
    EXPECT_EQ(aGot.Dist(rartRequired), aWant.Dist(rartRequired)) << aName;
    EXPECT_EQ(aGot.Dist(rartUnrestrictedNeed), Currency()) << aName;
    EXPECT_EQ(aGot.TotalDeposits(), Currency()) << aName;
    EXPECT_EQ(aGot.Fee(), Currency()) << aName;
    EXPECT_EQ(aGot.IncomeBase(), Currency()) << aName;
    EXPECT_EQ(aGot.PercentTaxable(), aWant.PercentTaxable()) << aName;
  };
  for (const TCase& c : cases) {
    const Currency balance = Currency(1000) + c.Interest;
    TActRetireMonths appended, want;
    prepare(appended, c);
    prepare(want, c);
    const int i = appended.AppendMonthInCents(date, c.Span, 65.1, balance, c.Interest, 1.01);
    const int j = want.AddMonthInCents(date, c.Span, 65.1, balance, c.Interest, 1.01);
    ASSERT_EQ(i, j) << c.Name;
    ASSERT_EQ(appended.Count(), want.Count()) << c.Name;
    expectSame(*appended.Items(i), *want.Items(j), c.Name);
    EXPECT_EQ(appended.FirstRowDate(), want.FirstRowDate()) << c.Name;

    TActRetireMonths paid, wantPaid;
    prepare(paid, c);
    prepare(wantPaid, c);
    const TActRetireMonth& row = paid.AddPaidMonth(date, c.Span, 65.1, c.Paid);
    TActRetireMonth& wantRow = *wantPaid.Items(wantPaid.AddMonthInCents(date, c.Span, 65.1, Currency(), Currency(), 1));
    wantRow.SetDistNoBalanceAdj(rartRequired, c.Paid);
    ASSERT_EQ(paid.Count(), wantPaid.Count()) << c.Name;
    EXPECT_EQ(&row, paid.Items(paid.Count() - 1)) << c.Name;
    expectSame(row, wantRow, c.Name);
    EXPECT_EQ(row.Dist(rartRequired), c.Paid) << c.Name;

    // Told that the month holds the date, as a lane told by its record,
    // the append still goes the general way wherever it must.
    if (c.Span.Holds(static_cast<int>(date))) {
      TActRetireMonths held;
      prepare(held, c);
      const TActRetireMonth& heldRow = held.AddPaidMonth(date, c.Span, 65.1, c.Paid, true);
      ASSERT_EQ(held.Count(), wantPaid.Count()) << c.Name;
      EXPECT_EQ(&heldRow, held.Items(held.Count() - 1)) << c.Name;
      expectSame(heldRow, wantRow, c.Name);
      EXPECT_EQ(heldRow.Dist(rartRequired), c.Paid) << c.Name;
    }
  }
}

// Rows kept from a longer run wait to be made new: walking, counting and
// look-ups see only the rows of the run, and a row added from outside takes
// the next place.
TEST_F(MonthsFixture, RowsKeptFromALongerRunStayOutOfSight) {
  Fill(14);
  Months.Clear();
  Fill(3);
  EXPECT_EQ(std::distance(Months.begin(), Months.end()), 3);
  EXPECT_THROW(Months.Items(3), EListError);
  EXPECT_EQ(Months.IndexOfDate(D(2030, 8, 31)), -1);
  EXPECT_FALSE(Months.DateInRange(D(2030, 8, 31)));
  auto extra = std::make_unique<TActRetireMonth>(nullptr, D(2030, 6, 30), 66, 500, 0, 1.0);
  TActRetireMonth* row = extra.get();
  EXPECT_EQ(Months.Add(std::move(extra)), 3);
  EXPECT_EQ(Months.Items(3), row);
  EXPECT_EQ(row->Owner(), &Months);
  EXPECT_EQ(row->Days(), 30);
  EXPECT_EQ(Months.AddMonth(D(2030, 7, 31), 66, 1000, 0, 1.0), 4);
  EXPECT_EQ(Months.Items(4)->Days(), 31);
  Months.UpdateTotals();
  EXPECT_EQ(Months.BalanceEndDate(), D(2030, 7, 31));
  EXPECT_EQ(Months.InitialBalance(), Currency(1000));
}

// The row of a day is found without a search when the rows are a month
// apart; whatever the spacing, the answer is the last row on the day, as
// walking the rows in date order finds it.
TEST_F(MonthsFixture, IndexOfDateFindsTheLastRowOfTheDayWhateverTheSpacing) {
  auto walked = [this](TDateTime aDate) {
    int found = -1;
    for (int i = 0; i < Months.Count(); ++i)
      if (Months.Items(i)->DateInt() == Trunc(aDate)) found = i;
    return found;
  };
  const std::vector<std::vector<TDateTime>> runs = {
      {},  // forty years of month ends, filled below
      {D(2030, 1, 31), D(2030, 2, 15), D(2030, 2, 15) + 0.5, D(2030, 2, 28), D(2030, 12, 31), D(2031, 12, 31),
       D(2032, 1, 1), D(2032, 1, 31), D(2032, 1, 31), D(2035, 6, 30)},
      {D(2030, 3, 31)}};
  for (const std::vector<TDateTime>& dates : runs) {
    Months.Clear();
    if (dates.empty()) Fill(480);
    for (TDateTime date : dates) Months.AddMonth(date, 65, 1000, 0, 1);
    const int first = Months.Items(0)->DateInt();
    const int last = Months.Items(Months.Count() - 1)->DateInt();
    for (int day = first - 40; day <= last + 40; ++day) {
      ASSERT_EQ(Months.IndexOfDate(day), walked(day)) << day;
      ASSERT_EQ(Months.IndexOfDate(day + 0.25), walked(day)) << day;
      // A hint, right or wrong or outside the list, changes no answer.
      const int row = std::max(walked(day), 0);
      for (int hint : {row - 2, row - 1, row, row + 1, row + 2, -1, Months.Count(), Months.Count() + 5})
        ASSERT_EQ(Months.IndexOfDate(day + 0.25, hint), walked(day)) << day << " hint " << hint;
    }
  }
}

// The row a search found last answers the next search first, and is read
// inline by the tax-wise bookings (FoundRowOf) and the takes
// (IndexOfDateNear): asked in any order, over
// rows of the same day, after rows are added behind it or the list is run
// again shorter, neither may give any row but the one the search gives.
TEST_F(MonthsFixture, TheRowFoundLastAnswersOnlyForItsOwnDay) {
  auto walked = [this](TDateTime aDate) {
    int found = -1;
    for (int i = 0; i < Months.Count(); ++i)
      if (Months.Items(i)->DateInt() == Trunc(aDate)) found = i;
    return found;
  };
  const auto checkFound = [&](TDateTime aDate, const char* aWhen) {
    const TActRetireMonth* found = Months.FoundRowOf(aDate);
    if (found) {
      ASSERT_EQ(walked(aDate), found->Position()) << aWhen << " " << aDate;
      ASSERT_EQ(found->Date(), aDate) << aWhen;
    }
  };
  Fill(30);
  Months.AddMonth(Months.Items(29)->Date(), 67, 500, 0, 1);  // a second row of the last day
  const int first = Months.Items(0)->DateInt();
  const int span = Months.Items(Months.Count() - 1)->DateInt() - first + 80;
  // Every day of the span and beyond, in a scattered order (37 and the span
  // share no factor), each search followed by the inline read of dates
  // near the one found.
  ASSERT_NE(span % 37, 0);
  for (int k = 0; k < span; ++k) {
    const int day = first - 40 + (k * 37) % span;
    ASSERT_EQ(Months.IndexOfDate(day), walked(day)) << day;
    // The inline look-up before the search gives what the search gives,
    // asked first for the row found or the one after it, then for others.
    for (int i : {0, 1, 2, 14, 28, 29, 30}) {
      ASSERT_EQ(Months.IndexOfDateNear(Months.Items(i)->Date()), walked(Months.Items(i)->Date())) << i;
      ASSERT_EQ(Months.IndexOfDateNear(Months.Items(i)->Date() + 0.25), walked(Months.Items(i)->Date())) << i;
    }
    ASSERT_EQ(Months.IndexOfDateNear(day), walked(day)) << day;
    ASSERT_EQ(Months.IndexOfDateNear(day + 0.5), walked(day)) << day;
    for (int i : {0, 1, 2, 14, 28, 29, 30}) checkFound(Months.Items(i)->Date(), "scattered");
    checkFound(day, "scattered");
  }
  // The months of a year in turn, each asked twice, as the fills ask them.
  for (int i = 0; i < 29; ++i) {
    const TDateTime date = Months.Items(i)->Date();
    ASSERT_EQ(Months.IndexOfDateNear(date), i);
    ASSERT_EQ(Months.FoundRowOf(date), Months.Items(i));
    ASSERT_EQ(Months.IndexOfDate(date), i);
  }
  // The last day's two rows: the later one, whichever way it is asked.
  for (int i : {29, 30}) {
    ASSERT_EQ(Months.IndexOfDateNear(Months.Items(i)->Date()), 30);
    ASSERT_EQ(Months.IndexOfDate(Months.Items(28)->Date()), 28);
    ASSERT_EQ(Months.IndexOfDateNear(Months.Items(i)->Date()), 30);
  }
  // The row found, then a row of its own day behind it: the later row is the
  // day's row now.
  Months.Clear();
  Fill(6);
  const TDateTime fourth = Months.Items(3)->Date();
  ASSERT_EQ(Months.IndexOfDate(fourth), 3);
  Months.Clear();
  Fill(4);
  ASSERT_EQ(Months.FoundRowOf(fourth), Months.Items(3));  // the last row now, of the same date
  Months.AddMonth(fourth, 66, 700, 0, 1);
  EXPECT_EQ(Months.FoundRowOf(fourth), nullptr);
  EXPECT_EQ(Months.IndexOfDateNear(fourth), 4);
  EXPECT_EQ(Months.IndexOfDate(fourth), 4);
  // A row of the found row's day, made after the row after it: the found
  // row's next row is of another day, and the later row is the day's.
  Months.Clear();
  Fill(5);
  ASSERT_EQ(Months.IndexOfDate(Months.Items(1)->Date()), 1);
  Months.Items(2)->Assign(TActRetireMonth(nullptr, Months.Items(1)->Date(), 66, Currency(5), 0, 1));
  EXPECT_EQ(Months.IndexOfDateNear(Months.Items(1)->Date()), 2);
  EXPECT_EQ(Months.IndexOfDate(Months.Items(1)->Date()), 2);
  // Run again shorter: the row found lies past the list.
  ASSERT_EQ(Months.IndexOfDate(Months.Items(2)->Date()), 2);
  Months.Clear();
  Fill(2);
  EXPECT_EQ(Months.FoundRowOf(fourth), nullptr);
  EXPECT_EQ(Months.IndexOfDate(fourth), -1);
}

TEST_F(MonthsFixture, AddMonthRefusesADateThatCannotBe) {
  Months.AddMonth(D(1, 1, 31), 65, 1000, 0, 1);
  EXPECT_THROW(Months.AddMonth(D(1, 1, 1) - 0.5, 65, 1000, 0, 1), EConvertError);
  Months.AddMonth(D(9999, 12, 31), 65, 1000, 0, 1);
  EXPECT_THROW(Months.AddMonth(D(9999, 12, 31) + 1, 65, 1000, 0, 1), EConvertError);
}

TEST_F(MonthsFixture, RowArithmetic) {
  Fill(3);
  TActRetireMonth& row = *Months.Items(0);
  row.IncDist2(rartGuaranteedAdj, 50, false, false);
  EXPECT_EQ(row.TotalDist(), Currency());  // not a distribution of the seven
  EXPECT_EQ(row.DistsExcept({}), Currency(50));
  EXPECT_EQ(row.DistsExcept({rartGuaranteedAdj}), Currency());
  row.AssessFee(0);
  EXPECT_EQ(row.Fee(), Currency());
  row.AssessFee(1.5);
  EXPECT_EQ(row.Fee(), Currency(15));
  EXPECT_EQ(row.Balance(), Currency(985));
  row.ChangeBalance(-2000);
  EXPECT_EQ(row.Balance(), Currency());  // never negative
  row.DepositFunds(radtTransfer, 120.5);
  EXPECT_EQ(row.Balance(), Currency(120.5));
  EXPECT_EQ(row.TotalDeposits(), Currency(120.5));
  EXPECT_EQ(row.PercentTaxable(), -1);
  row.SetMonthlyRate(0);
  EXPECT_EQ(row.MonthlyRateInverse(), 1);
  EXPECT_TRUE(row.HasMonthlyRate());
}

// The total of the seven distributions is kept as each changes: it stays
// the sum of them through every way a row's distributions are written,
// copied, rolled up a year or made new for another run.
TEST_F(MonthsFixture, KeptDistributionTotalStaysTheSumOfTheSeven) {
  const auto sumOfSeven = [](const TActRetireMonth& aRow) { return aRow.DistsExcept({rartGuaranteedAdj}); };
  const auto expectKept = [&](const TActRetireMonths& aRows) {
    for (const TActRetireMonth* row : aRows) EXPECT_EQ(row->TotalDist(), sumOfSeven(*row)) << row->Position();
  };
  for (int pass = 0; pass < 2; ++pass) {  // the second pass makes the rows new
    Months.Clear();
    Fill(14, 1.004);
    TActRetireMonth& first = *Months.Items(0);
    first.IncDist2(rartRequired, 100, false, false);
    first.IncDist2(rartGuaranteedAdj, 40, false, false);
    first.SetDistNoBalanceAdj(rartRestrictedNeed, 70);
    first.SetDistNoBalanceAdj(rartRestrictedNeed, 30);  // replaces the 70
    Months.Items(2)->SetDistAndBalance(rartRequired, 250, 750);
    Months.Items(2)->SetDistAndBalance(rartRequired, 200, 800);
    Months.Items(3)->IncDist2(rartUnrestrictedNeed, 5000, true, false);  // only the balance is taken
    Months.Items(5)->IncDist2(rartEOYRMD, 60, true, true);
    Months.Items(13)->IncDist2(rartFinalDist, 25, true, false);
    expectKept(Months);
    EXPECT_EQ(first.TotalDist(), Currency(130));
    EXPECT_EQ(Months.Items(2)->TotalDist(), Currency(200));
    Months.UpdateTotals();
    Currency total;
    for (const TActRetireMonth* row : Months) total += sumOfSeven(*row);
    EXPECT_EQ(Months.TotalDist(), total);
    EXPECT_EQ(Months.SumTotalDist(), total);
    TActRetireMonths copy;
    copy.Assign(Months);
    expectKept(copy);
    TActRetireMonths annual;
    Months.AnnualizeValues(annual);
    expectKept(annual);
    EXPECT_EQ(annual.SumTotalDist(), total);
  }
}

TEST_F(MonthsFixture, IncDist2AboveTheBalanceTakesOnlyTheBalanceAndCarriesForward) {
  Fill(4, 1.01);
  Months.Items(0)->SetBalance(1000);
  Months.ChangeBalanceByIdx(0, false, Currency());
  EXPECT_EQ(Months.Items(1)->Balance(), Currency(1010));
  EXPECT_EQ(Months.Items(1)->Interest(), Currency(10));
  TActRetireMonth& second = *Months.Items(1);
  second.IncDist2(rartUnrestrictedNeed, 5000, true, false);
  EXPECT_EQ(second.Dist(rartUnrestrictedNeed), Currency(1010));
  EXPECT_EQ(second.Balance(), Currency());
  EXPECT_EQ(Months.Items(2)->Balance(), Currency());
  EXPECT_EQ(Months.Items(3)->Balance(), Currency());
  // A required distribution can be left out of the carry-forward.
  Months.Items(2)->SetDistNoBalanceAdj(rartRequired, 100);
  Months.Items(1)->SetBalance(500);
  Months.ChangeBalanceByIdx(1, true, Currency());
  EXPECT_EQ(Months.Items(2)->Balance(), Currency(505));
  Months.ChangeBalanceByIdx(1, false, Currency());
  EXPECT_EQ(Months.Items(2)->Balance(), Currency(405));
}

TEST_F(MonthsFixture, YearQueries) {
  Fill(14);  // March 2030 .. April 2031
  for (int i = 0; i < 14; ++i) {
    Months.Items(i)->SetDistNoBalanceAdj(rartRequired, 10);
    Months.Items(i)->SetDeposit(radtExcessFunds, i < 10 ? 3 : 0);
  }
  Months.Items(9)->SetBalance(777);
  EXPECT_EQ(Months.TotalDistsForYear(2030), Currency(100));
  EXPECT_EQ(Months.TotalDistsForYear(2031), Currency(40));
  EXPECT_EQ(Months.TotalDistsForYear(2029), Currency());
  EXPECT_EQ(Months.TotalDistsForYear(2032), Currency());
  EXPECT_EQ(Months.TotalDepForYear(2030), Currency(30));
  EXPECT_EQ(Months.AvgDepForYear(2030), Currency(3));
  EXPECT_EQ(Months.EOYBalance(2030), Currency(777));
  EXPECT_EQ(Months.EOYBalance(2031), Currency(1000));
  EXPECT_EQ(Months.YTDWithdrawals(2031), Currency(40));
  EXPECT_EQ(Months.YTDWithdrawals(2030), Currency());  // not the year of the last row
  EXPECT_EQ(Months.SumTotalDist(), Currency(140));
  EXPECT_EQ(Months.TotalDistThrough(2), Currency(30));
  EXPECT_EQ(Months.TotalDistThrough(99), Currency(140));
  EXPECT_EQ(Months.DepositedToAct(rmtMonthly, D(2030, 4, 30)), Currency(3));
  EXPECT_EQ(Months.DepositedToAct(rmtAnnualTotal, D(2030, 1, 1)), Currency(30));
  EXPECT_EQ(Months.DepositedToAct(rmtRetireAverage, D(2030, 1, 1)), Currency(30));
}

TEST_F(MonthsFixture, TotalsAfterUpdate) {
  Fill(5);
  Months.Items(0)->SetBalance(0);
  Months.Items(2)->SetDistNoBalanceAdj(rartTransfer, 20);
  Months.Items(3)->SetDistNoBalanceAdj(rartFinalDist, 5);
  Months.Items(4)->SetBalance(0);
  EXPECT_FALSE(Months.TotalsUpdated());
  EXPECT_TRUE(Months.HasDist());
  EXPECT_TRUE(Months.TotalsUpdated());
  EXPECT_EQ(Months.FirstDistDate(), D(2030, 5, 31));
  EXPECT_EQ(Months.DistEndDate(), D(2030, 6, 30));
  EXPECT_EQ(Months.TotalDist(), Currency(25));
  EXPECT_EQ(Months.InitialBalance(), Currency());
  EXPECT_TRUE(Months.HasBalance());
  EXPECT_EQ(Months.BalanceStartDate(), D(2030, 4, 30));
  EXPECT_EQ(Months.BalanceEndDate(), D(2030, 6, 30));
  Months.AddMonth(D(2030, 8, 31), 66, 10, 0, 1);
  EXPECT_FALSE(Months.TotalsUpdated());
}

TEST_F(MonthsFixture, EveryTotalIsWorkedOutWhenFirstAskedAndAgainAfterRowsChangeInPlace) {
  Fill(3);
  Months.Items(1)->SetDistNoBalanceAdj(rartTransfer, 20);
  // The end of the distributions, asked before anything else.
  EXPECT_EQ(Months.DistEndDate(), D(2030, 4, 30));
  EXPECT_EQ(Months.TotalDist(), Currency(20));
  // A row changed in place leaves the list unaware until told.
  Months.Items(2)->SetDistNoBalanceAdj(rartTransfer, 7);
  EXPECT_EQ(Months.TotalDist(), Currency(20));
  Months.ForgetTotals();
  EXPECT_EQ(Months.TotalDist(), Currency(27));
  EXPECT_EQ(Months.DistEndDate(), D(2030, 5, 31));
}

TEST_F(MonthsFixture, WithdrawalLimits) {
  Fill(4, 1.01);
  Months.Items(0)->SetBalance(1000);
  Months.ChangeBalanceByIdx(0, false, Currency());
  EXPECT_EQ(Months.Items(3)->Balance(), Currency(1030.30));
  // The last balance discounted back two months.
  EXPECT_EQ(Months.GetMaximumWithdrawal(1), Currency(1010));
  EXPECT_EQ(Months.EstMaxDist(1, {}), Currency(1010));
  // With a later distribution booked, less can be taken now.
  Months.Items(3)->SetDistNoBalanceAdj(rartRequired, 100);
  Months.ChangeBalanceByIdx(0, false, Currency());
  const Currency most = Months.EstMaxDist(1, {});
  EXPECT_LT(most, Currency(1010));
  EXPECT_GT(most, Currency(900));
  Months.Items(1)->IncDist2(rartUnrestrictedNeed, most, true, false);
  EXPECT_GE(Months.Items(3)->Balance(), Currency(-0.02));
  TActRetireMonths empty;
  EXPECT_EQ(empty.EstMaxDist(0, {}), Currency());
  EXPECT_EQ(empty.GetMaximumWithdrawal(0), Currency());
}

TEST_F(MonthsFixture, BalanceForDateInterpolatesBetweenRows) {
  Fill(3);
  Months.Items(1)->SetBalance(700);
  Months.Items(1)->SetDistNoBalanceAdj(rartRequired, 100);
  EXPECT_EQ(Months.BalanceForDate(D(2030, 4, 30)), Currency(700));
  // Halfway (15 of 30 days) from 1,000 towards 700 + 100.
  EXPECT_EQ(Months.BalanceForDate(D(2030, 4, 15)), Currency(900));
  EXPECT_EQ(Months.BalanceForDate(D(2030, 3, 1)), Currency());
  EXPECT_EQ(Months.BalanceForDate(D(2031, 1, 1)), Currency());
}

// The list keeps its first row's date: whatever puts a row first or
// rewrites the first row's date must leave the list's range and its
// balances as the rows themselves have them.
TEST_F(MonthsFixture, TheFirstRowsDateFollowsEveryChangeOfIt) {
  const TDateTime later = D(2031, 1, 31);
  const TDateTime lastDate = D(2030, 5, 31);
  Fill(3);
  EXPECT_EQ(Months.FirstRowDate(), D(2030, 3, 31));
  EXPECT_EQ(Months.BalanceForDate(lastDate), Currency(1000));
  // A copy of the first row rewritten leaves the list alone.
  TActRetireMonth copy(*Months.Items(0));
  copy.Assign(TActRetireMonth(nullptr, later, 66, 5, 0, 1));
  EXPECT_EQ(Months.FirstRowDate(), D(2030, 3, 31));
  // The first row rewritten to a date after the last row: no date is in range.
  Months.Items(0)->Assign(TActRetireMonth(nullptr, later, 66, 5, 0, 1));
  EXPECT_EQ(Months.FirstRowDate(), later);
  EXPECT_FALSE(Months.DateInRange(lastDate));
  EXPECT_EQ(Months.BalanceForDate(lastDate), Currency());
  // A row added first into a cleared list, over the spare rows.
  Months.Clear();
  Months.Add(std::make_unique<TActRetireMonth>(nullptr, D(2029, 12, 31), 64, 300, 0, 1));
  EXPECT_EQ(Months.FirstRowDate(), D(2029, 12, 31));
  // A list made from another takes its first date.
  TActRetireMonths other;
  other.Assign(Months);
  EXPECT_EQ(other.FirstRowDate(), D(2029, 12, 31));
  EXPECT_EQ(other.BalanceForDate(D(2029, 12, 31)), Currency(300));
}

// A row of a derived class is freed by Clear, not kept as a spare: the
// spare rows are then one fewer, and the appends after them, inline or
// not, must make new rows where the freed one was counted.
TEST_F(MonthsFixture, ARowOfADerivedClassLeavesTheSpareRowsWithClear) {
  struct TNotedMonth : TActRetireMonth {
    using TActRetireMonth::TActRetireMonth;
    Currency TotalDist() const override { return Currency(1); }
  };
  const auto spanOf = [](int y, int m) {
    const int first = static_cast<int>(Trunc(EncodeDate(y, m, 1)));
    return TCalendarMonthSpan{y, m, IsLeapYear(y), first, first + DaysInAMonth(y, m)};
  };
  Fill(2);
  Months.Clear();
  // Over the first spare row, which moves behind the other: three rows held.
  Months.Add(std::make_unique<TNotedMonth>(nullptr, D(2030, 2, 28), 64, 500, 0, 1));
  Fill(3);  // two spare rows made new, one row made
  ASSERT_EQ(Months.Count(), 4);
  Months.Clear();  // the derived row freed: three held
  Fill(3);
  // No spare row is left: the inline steps decline, the general ones make it.
  EXPECT_FALSE(Months.GrowInPlace(D(2030, 6, 30), spanOf(2030, 6), 65.3, 1.01));
  EXPECT_EQ(Months.GrowInPlaceInMonth(D(2030, 6, 30), spanOf(2030, 6), 65.3, 1.01), nullptr);
  Months.AddGrownMonth(D(2030, 6, 30), spanOf(2030, 6), 65.3, 1.01);
  Months.AppendMonthInCents(D(2030, 7, 31), spanOf(2030, 7), 65.4, Currency(7), Currency(), 1);
  ASSERT_EQ(Months.Count(), 5);
  for (int i = 0; i < Months.Count(); ++i) {
    EXPECT_EQ(typeid(*Months.Items(i)), typeid(TActRetireMonth)) << i;
    EXPECT_EQ(Months.Items(i)->Position(), i);
    EXPECT_EQ(Months.Items(i)->Owner(), &Months);
  }
  EXPECT_EQ(Months.Items(3)->Balance(), Currency(1010));
  EXPECT_EQ(Months.Items(4)->Balance(), Currency(7));
  EXPECT_EQ(Months.Items(4)->Days(), 31);
  // Cleared again, all five are spare and made new in place.
  Months.Clear();
  Fill(1);
  EXPECT_TRUE(Months.GrowInPlace(D(2030, 4, 30), spanOf(2030, 4), 65.1, 1.01));
  for (int m = 5; m <= 7; ++m)
    EXPECT_NE(Months.GrowInPlaceInMonth(D(2030, m, DaysInAMonth(2030, m)), spanOf(2030, m), 65, 1.0), nullptr) << m;
  EXPECT_EQ(Months.GrowInPlaceInMonth(D(2030, 8, 31), spanOf(2030, 8), 65, 1.0), nullptr);
  EXPECT_EQ(Months.Count(), 5);
}

TEST_F(MonthsFixture, DepositsAndClearing) {
  Fill(3, 1.0);
  Months.DepositFundsByDate(D(2030, 4, 30), false, radtExcessFunds, 50);
  EXPECT_EQ(Months.Items(1)->Balance(), Currency(1050));
  EXPECT_EQ(Months.Items(2)->Balance(), Currency(1050));
  Months.DepositFundsByDate(D(2030, 4, 29), false, radtExcessFunds, 50);  // no row: nothing
  EXPECT_EQ(Months.Items(2)->Balance(), Currency(1050));
  Months.ClearBalances(D(2030, 4, 30));
  EXPECT_EQ(Months.Items(0)->Balance(), Currency(1000));
  EXPECT_EQ(Months.Items(1)->Balance(), Currency());
  EXPECT_EQ(Months.Items(2)->Balance(), Currency());
}

TEST_F(MonthsFixture, AnnualizeAndAssign) {
  Fill(14, 1.01);  // 10 rows in 2030, 4 in 2031
  for (int i = 0; i < 14; ++i) {
    Months.Items(i)->SetDistNoBalanceAdj(rartRequired, 10);
    Months.Items(i)->SetInterest(1);
  }
  TActRetireMonths annual;
  Months.AnnualizeValues(annual);
  ASSERT_EQ(annual.Count(), 2);
  EXPECT_EQ(annual.Items(0)->Date(), D(2030, 12, 31));
  EXPECT_EQ(annual.Items(0)->Dist(rartRequired), Currency(100));
  EXPECT_EQ(annual.Items(0)->Interest(), Currency(10));
  EXPECT_EQ(annual.Items(1)->Dist(rartRequired), Currency(40));
  EXPECT_EQ(annual.Items(0)->Days(), 275);  // 31 March .. 31 December, the first row counting 0
  EXPECT_NEAR(annual.Items(1)->MonthlyRate(), 1.01 * 1.01 * 1.01 * 1.01, 1e-12);
  EXPECT_EQ(annual.Items(1)->PercentTaxable(), -1);

  Months.UpdateTotals();
  TActRetireMonths copy;
  copy.Assign(Months);
  ASSERT_EQ(copy.Count(), 14);
  EXPECT_TRUE(copy.TotalsUpdated());
  EXPECT_EQ(copy.TotalDist(), Currency(140));
  EXPECT_EQ(copy.Items(5)->Owner(), &copy);
  EXPECT_EQ(copy.Items(5)->Position(), 5);
  EXPECT_EQ(copy.Items(5)->Days(), Months.Items(5)->Days());
}

// Booking nothing where a row has no distribution leaves it as it was;
// booking nothing over a distribution clears it, on a fresh row as on one
// made new from an earlier run that held one of that type.
TEST_F(MonthsFixture, BookingNothingReadsAsNothingWhateverTheRowHeld) {
  struct TCase {
    std::vector<Currency> Booked;  // in turn, each replacing the last
    Currency Dist;
  };
  const TCase cases[] = {
      {{Currency()}, Currency()},
      {{Currency(5), Currency()}, Currency()},
      {{Currency(), Currency(5)}, Currency(5)},
      {{Currency(5), Currency(), Currency()}, Currency()},
      {{Currency(-3), Currency()}, Currency()},
  };
  for (bool reused : {false, true}) {
    for (const TCase& c : cases) {
      Months.Clear();
      if (reused) {
        Fill(3);
        for (TActRetireMonth* row : Months) {
          row->SetDistNoBalanceAdj(rartRequired, Currency(7));
          row->SetDistNoBalanceAdj(rartGuaranteedAdj, Currency(7));
        }
        Months.Clear();
      }
      Fill(3);
      TActRetireMonth& row = *Months.Items(1);
      for (Currency v : c.Booked) row.SetDistAndBalance(rartRequired, v, Currency(900));
      for (Currency v : c.Booked) row.SetDistNoBalanceAdj(rartGuaranteedAdj, v);
      EXPECT_EQ(row.Dist(rartRequired), c.Dist) << reused << " " << c.Booked.size();
      EXPECT_EQ(row.TotalDist(), c.Dist) << reused << " " << c.Booked.size();
      EXPECT_EQ(row.DistsExcept({}), c.Dist + c.Dist) << reused << " " << c.Booked.size();
      EXPECT_EQ(row.Balance(), Currency(900));
      // The year's row sums what the months hold.
      TActRetireMonths annual;
      Months.AnnualizeValues(annual);
      EXPECT_EQ(annual.Items(0)->Dist(rartRequired), c.Dist) << reused << " " << c.Booked.size();
      EXPECT_EQ(annual.Items(0)->TotalDist(), c.Dist);
    }
  }
}

// A fee charged in any month of a year shows in the year's row, summed;
// a row's income base is its own and a year's row has none. Both are kept
// apart from a row's other values, so a copy must carry them as well.
TEST_F(MonthsFixture, FeesSumIntoTheYearAndCopiesKeepFeeAndIncomeBase) {
  struct TCase {
    std::vector<int> FeeRows;  // rows charged 2.50 each (rows 0..9 are 2030, 10..13 2031)
    Currency Fee2030, Fee2031;
  };
  const TCase cases[] = {
      {{}, Currency(), Currency()},
      {{9}, Currency(2.5), Currency()},               // the year's last row
      {{0, 4}, Currency(5), Currency()},              // earlier rows only
      {{3, 9, 10, 13}, Currency(5), Currency(5)},     // both years, both ends
  };
  for (const TCase& c : cases) {
    Months.Clear();
    Fill(14, 1.01);
    for (int i : c.FeeRows) Months.Items(i)->SetFee(Currency(2.5));
    Months.Items(2)->SetIncomeBase(Currency(400));
    TActRetireMonths annual;
    Months.AnnualizeValues(annual);
    ASSERT_EQ(annual.Count(), 2);
    EXPECT_EQ(annual.Items(0)->Fee(), c.Fee2030) << c.FeeRows.size();
    EXPECT_EQ(annual.Items(1)->Fee(), c.Fee2031) << c.FeeRows.size();
    EXPECT_EQ(annual.Items(0)->IncomeBase(), Currency());
    TActRetireMonths copy;
    copy.Assign(Months);
    for (int i = 0; i < 14; ++i) {
      const bool charged = std::find(c.FeeRows.begin(), c.FeeRows.end(), i) != c.FeeRows.end();
      EXPECT_EQ(copy.Items(i)->Fee(), charged ? Currency(2.5) : Currency()) << i;
      EXPECT_EQ(copy.Items(i)->IncomeBase(), i == 2 ? Currency(400) : Currency()) << i;
    }
  }
}

// Rows reused from an earlier fill must come out as freshly made ones:
// nothing of what they held before may show through.
TEST_F(MonthsFixture, AnnualizeAndAssignOverReusedRowsMatchFreshLists) {
  auto sameRows = [](const TActRetireMonths& a, const TActRetireMonths& b) {
    ASSERT_EQ(a.Count(), b.Count());
    for (int i = 0; i < a.Count(); ++i) {
      const TActRetireMonth& x = *a.Items(i);
      const TActRetireMonth& y = *b.Items(i);
      EXPECT_EQ(x.Date(), y.Date()) << i;
      EXPECT_EQ(x.Year() * 100 + x.Month(), y.Year() * 100 + y.Month()) << i;
      EXPECT_EQ(x.Days(), y.Days()) << i;
      EXPECT_EQ(x.Position(), y.Position()) << i;
      EXPECT_EQ(x.Owner(), &a) << i;
      EXPECT_EQ(x.Balance(), y.Balance()) << i;
      EXPECT_EQ(x.Interest(), y.Interest()) << i;
      EXPECT_EQ(x.Fee(), y.Fee()) << i;
      EXPECT_EQ(x.IncomeBase(), y.IncomeBase()) << i;
      EXPECT_EQ(x.PercentTaxable(), y.PercentTaxable()) << i;
      EXPECT_EQ(x.MonthlyRate(), y.MonthlyRate()) << i;
      EXPECT_EQ(x.TotalDeposits(), y.TotalDeposits()) << i;
      EXPECT_EQ(x.DistsExcept({}), y.DistsExcept({})) << i;
    }
  };
  TActRetireMonths annual, copy;
  // First fill: every field set, so stale values would show.
  Fill(30, 1.02);
  for (TActRetireMonth* row : Months) {
    row->SetDistNoBalanceAdj(rartFinalDist, 7);
    row->SetDeposit(radtTransfer, 3);
    row->SetIncomeBase(99);
    row->SetPercentTaxable(0.5);
    row->SetFee(2);
  }
  Months.AnnualizeValues(annual);
  copy.Assign(Months);
  // Second fill, shorter and plain.
  Months.Clear();
  Fill(14, 1.01);
  Months.Items(3)->SetDistNoBalanceAdj(rartRequired, 10);
  Months.AnnualizeValues(annual);
  copy.Assign(Months);
  TActRetireMonths freshAnnual, freshCopy;
  Months.AnnualizeValues(freshAnnual);
  freshCopy.Assign(Months);
  sameRows(annual, freshAnnual);
  sameRows(copy, freshCopy);
}

// A row made new keeps its taxed share, deposits and distributions' total
// apart from the line it writes: each must read as set, and as none on a
// row made new from an earlier run that held them, and carrying a balance
// through later rows must take in what they hold and nothing stale.
TEST_F(MonthsFixture, RowsMadeNewReadOnlyWhatTheRunSets) {
  struct TCase {
    double Share;  // set on row 2; NAN for none
    Currency Deposit, Guaranteed, Required;  // booked on row 1 in that order
  };
  const TCase cases[] = {
      {NAN, Currency(), Currency(), Currency()},
      {0.0, Currency(), Currency(), Currency()},
      {-0.0, Currency(), Currency(), Currency()},
      {0.25, Currency(40), Currency(), Currency()},
      {1.0, Currency(), Currency(6), Currency()},
      {0.0, Currency(), Currency(6), Currency(50)},
      {NAN, Currency(25), Currency(), Currency(50)},
  };
  for (bool reused : {false, true}) {
    for (const TCase& c : cases) {
      Months.Clear();
      if (reused) {
        Fill(4, 1.01);
        for (TActRetireMonth* row : Months) {
          row->SetPercentTaxable(0.75);
          row->DepositFunds(radtExcessFunds, Currency(11));
          row->SetDeposit(radtTransfer, Currency(13));
          row->SetDistNoBalanceAdj(rartUnrestrictedNeed, Currency(17));
        }
        Months.Clear();
      }
      Fill(4, 1.01);
      TActRetireMonth& row1 = *Months.Items(1);
      if (c.Deposit != Currency()) row1.DepositFunds(radtTransfer, c.Deposit);
      if (c.Guaranteed != Currency()) row1.SetDistNoBalanceAdj(rartGuaranteedAdj, c.Guaranteed);
      if (c.Required != Currency()) row1.SetDistNoBalanceAdj(rartRequired, c.Required);
      if (!std::isnan(c.Share)) Months.Items(2)->SetPercentTaxable(c.Share);
      const auto label = [&] { return ::testing::Message() << reused << " share " << c.Share; };
      for (int i = 0; i < 4; ++i) {
        const TActRetireMonth& row = *Months.Items(i);
        const double share = i == 2 && !std::isnan(c.Share) ? c.Share : -1.0;
        EXPECT_EQ(row.PercentTaxable(), share) << label() << " row " << i;
        EXPECT_EQ(std::signbit(row.PercentTaxable()), std::signbit(share)) << label() << " row " << i;
        EXPECT_EQ(row.Deposit(radtExcessFunds), Currency()) << label() << " row " << i;
        EXPECT_EQ(row.TotalDeposits(), i == 1 ? c.Deposit : Currency()) << label() << " row " << i;
        EXPECT_EQ(row.TotalDist(), i == 1 ? c.Required : Currency()) << label() << " row " << i;
        EXPECT_EQ(row.DistsExcept({}), i == 1 ? c.Required + c.Guaranteed : Currency()) << label() << " row " << i;
      }
      EXPECT_EQ(Months.SumTotalDist(), c.Required) << label();
      // Row 0's balance carried on: 1,000.00 grows 1 % a month, row 1
      // giving and taking what it holds.
      Months.ChangeBalanceByIdx(0, false, Currency());
      Currency expected(1000);
      for (int i = 1; i < 4; ++i) {
        const Currency interest = Currency(MoneyRound((1.01 - 1.0) * expected.ToDouble()));
        expected += interest;
        if (i == 1) expected = expected + c.Deposit - c.Guaranteed - c.Required;
        EXPECT_EQ(Months.Items(i)->Balance(), expected) << label() << " row " << i;
      }
    }
  }
}

// A distribution taken from a row carries every later row forward and
// reports each later row's date and new balance after what the list held;
// the row gives no more than it holds, and books what it gave onto what it
// had given of the type (a take of nothing leaves a row without one as it
// is).
TEST_F(MonthsFixture, TakeDistReportsEveryLaterRowAfterWhatTheListHeld) {
  struct TCase {
    int Row;
    Currency Asked;
    bool All;  // more than the row holds: it gives its balance
    Currency Before = Currency();  // given of the type before the take
  };
  const TCase cases[] = {
      {2, Currency(100), false},
      {0, Currency(250.55), false},
      {5, Currency(100), false},  // the last row: nothing to report
      {3, Currency(5000), true},
      {2, Currency(100), false, Currency(40.25)},
      {4, Currency(), false},
      {1, Currency(), false, Currency(75)},
  };
  for (const TCase& c : cases) {
    Months.Clear();
    Fill(6, 1.005);
    Months.ChangeBalanceByIdx(0, false, Currency());
    if (c.Before > Currency()) Months.Items(c.Row)->IncDist2(rartUnrestrictedNeed, c.Before, true, false);
    TActRetireMonths fresh;
    fresh.Assign(Months);
    TRetireUpdatedBalances updated;
    updated.Add(D(2020, 1, 1), Currency(1));
    const Currency held = Months.Items(c.Row)->Balance();
    const Currency taken = Months.TakeDist(c.Row, rartUnrestrictedNeed, c.Asked, updated);
    EXPECT_EQ(taken, c.All ? held : c.Asked) << c.Row;
    EXPECT_EQ(Months.Items(c.Row)->Balance(), held - taken) << c.Row;
    // The same booking the general way: IncDist2 carries the rows forward.
    fresh.Items(c.Row)->IncDist2(rartUnrestrictedNeed, c.Asked, true, false);
    ASSERT_EQ(updated.Count(), 1 + 5 - c.Row) << c.Row;
    EXPECT_EQ(updated.Items(0).Balance, Currency(1));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Months.Items(i)->Balance(), fresh.Items(i)->Balance()) << c.Row << " " << i;
    const TActRetireMonth& giver = *Months.Items(c.Row);
    EXPECT_EQ(giver.Dist(rartUnrestrictedNeed), c.Before + taken) << c.Row;
    EXPECT_EQ(giver.Dist(rartUnrestrictedNeed), fresh.Items(c.Row)->Dist(rartUnrestrictedNeed)) << c.Row;
    EXPECT_EQ(giver.TotalDist(), fresh.Items(c.Row)->TotalDist()) << c.Row;
    for (int k = 1; k < updated.Count(); ++k) {
      const TActRetireMonth& row = *Months.Items(c.Row + k);
      EXPECT_EQ(updated.Items(k).Date, row.Date()) << c.Row << " " << k;
      EXPECT_EQ(updated.Items(k).Balance, row.Balance()) << c.Row << " " << k;
    }
  }
}

// The reported balances are kept for the next month: a shorter carry after
// a longer one reports its own rows alone, read in order through Data as
// through Items, whatever the slots held before.
TEST_F(MonthsFixture, ReportedBalancesKeptForTheNextMonthHoldOnlyTheLatestCarry) {
  Fill(8, 1.004);
  Months.ChangeBalanceByIdx(0, false, Currency());
  TRetireUpdatedBalances updated;
  EXPECT_EQ(updated.Count(), 0);
  Months.TakeDist(1, rartTransfer, Currency(10), updated);
  ASSERT_EQ(updated.Count(), 6);
  updated.Clear();
  EXPECT_EQ(updated.Count(), 0);
  updated.Add(D(2021, 6, 30), Currency(7));
  Months.TakeDist(5, rartTransfer, Currency(20), updated);
  ASSERT_EQ(updated.Count(), 3);
  const TRetireUpdatedBalance* walked = updated.Data();
  EXPECT_EQ(walked[0].Date, D(2021, 6, 30));
  EXPECT_EQ(walked[0].Balance, Currency(7));
  for (int k = 1; k < 3; ++k) {
    const TActRetireMonth& row = *Months.Items(5 + k);
    EXPECT_EQ(walked[k].Date, row.Date()) << k;
    EXPECT_EQ(walked[k].Balance, row.Balance()) << k;
    EXPECT_EQ(updated.Items(k).Balance, row.Balance()) << k;
  }
}

// A carry that needs more room than the list has keeps the balances the
// list already holds ahead of its own, one at a time or many at once.
TEST_F(MonthsFixture, ReportedBalancesOutgrowingTheirRoomKeepTheEarlierOnes) {
  Fill(40, 1.004);
  TRetireUpdatedBalances updated;
  for (int k = 0; k < 3; ++k) updated.Add(D(2021, 1 + k, 28), Currency(100 + k));
  Months.TakeDist(0, rartTransfer, Currency(10), updated);
  ASSERT_EQ(updated.Count(), 3 + 39);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(updated.Items(k).Date, D(2021, 1 + k, 28)) << k;
    EXPECT_EQ(updated.Items(k).Balance, Currency(100 + k)) << k;
  }
  for (int k = 0; k < 39; ++k) {
    EXPECT_EQ(updated.Items(3 + k).Date, Months.Items(1 + k)->Date()) << k;
    EXPECT_EQ(updated.Items(3 + k).Balance, Months.Items(1 + k)->Balance()) << k;
  }
  EXPECT_EQ(updated.Data(), &updated.Items(0));
  EXPECT_THROW(updated.Items(42), EListError);
  updated.Clear();
  EXPECT_EQ(updated.Data(), nullptr);
}

// A take from the last row has no later row to carry into: nothing is
// reported, whether or not the list already holds balances.
TEST_F(MonthsFixture, ATakeFromTheLastRowCarriesNothing) {
  Fill(8, 1.004);
  TRetireUpdatedBalances updated;
  Months.TakeDist(7, rartTransfer, Currency(10), updated);
  EXPECT_EQ(updated.Count(), 0);
  updated.Add(D(2021, 6, 30), Currency(7));
  Months.TakeDist(7, rartTransfer, Currency(10), updated);
  ASSERT_EQ(updated.Count(), 1);
  EXPECT_EQ(updated.Data()[0].Balance, Currency(7));
}

// A take told where its caller writes the later balances writes each there
// itself, the k-th later row's at the k-th place, reporting nothing, when
// the places are as many as its later rows or more; with fewer places it
// reports every later row in the list and writes no place. Either way the
// places count for that take alone: the next one reports to the list.
TEST_F(MonthsFixture, ATakeToldWhereTheBalancesGoWritesThemThereOnlyWhenThereIsRoomForAll) {
  struct TCase {
    int Row;
    int Places;
    bool Written;
  };
  const TCase cases[] = {
      {2, 5, true},   // three later rows, room to spare
      {2, 3, true},   // exactly as many
      {2, 2, false},  // one short
      {0, 5, true},
      {0, 4, false},
      {5, 0, true},   // the last row: nothing to write either way
      {3, 0, false},
  };
  for (const TCase& c : cases) {
    Months.Clear();
    Fill(6, 1.005);
    Months.ChangeBalanceByIdx(0, false, Currency());
    TActRetireMonths fresh;
    fresh.Assign(Months);
    std::array<Currency, 6> written;
    written.fill(Currency(-3));
    std::array<Currency*, 6> places{};
    for (int k = 0; k < 6; ++k) places[static_cast<size_t>(k)] = &written[static_cast<size_t>(k)];
    TRetireUpdatedBalances updated;
    updated.WriteTo(places.data(), c.Places);
    Months.TakeDist(c.Row, rartUnrestrictedNeed, Currency(100), updated);
    TRetireUpdatedBalances reported;
    fresh.TakeDist(c.Row, rartUnrestrictedNeed, Currency(100), reported);
    const int later = 5 - c.Row;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Months.Items(i)->Balance(), fresh.Items(i)->Balance()) << c.Row << " " << i;
    ASSERT_EQ(updated.Count(), c.Written ? 0 : later) << c.Row << " " << c.Places;
    for (int k = 0; k < 6; ++k) {
      const Currency expected =
          c.Written && k < later ? Months.Items(c.Row + 1 + k)->Balance() : Currency(-3);
      EXPECT_EQ(written[static_cast<size_t>(k)], expected) << c.Row << " " << c.Places << " " << k;
    }
    for (int k = 0; k < updated.Count(); ++k) {
      EXPECT_EQ(updated.Items(k).Date, reported.Items(k).Date) << c.Row << " " << k;
      EXPECT_EQ(updated.Items(k).Balance, reported.Items(k).Balance) << c.Row << " " << k;
    }
    // Told for one take: the next reports to the list.
    updated.Clear();
    Months.TakeDist(0, rartUnrestrictedNeed, Currency(10), updated);
    EXPECT_EQ(updated.Count(), 5) << c.Row << " " << c.Places;
  }
}

}  // namespace
}  // namespace kivu
