#include "model/accounts/pre_retire_values.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account_fixture.h"

namespace kivu {
namespace {

using test::D;

TPreRetireBalance* Row(TPreRetireBalances& aList, TDateTime aDate, Currency aEE, Currency aBalance,
                       Currency aRMD = Currency()) {
  return aList.AddBalance(aDate, 0.01, aEE, Currency(), Currency(), Currency(), Currency(), Currency(), Currency(),
                          Currency(), aBalance, Currency(), aRMD);
}

TEST(PreRetireBalanceTest, TotalsAndAddValues) {
  TPreRetireBalance row(D(2030, 1, 31), 0.01, Currency(100), Currency(1), Currency(10), Currency(50), Currency(2),
                        Currency(20), Currency(25), Currency(3), Currency(30), Currency(4), Currency(5));
  EXPECT_EQ(row.TotalContrib(), Currency(175));
  EXPECT_EQ(row.TotalBalance(), Currency(60));
  row.SetEEContrib(Currency(999));
  EXPECT_EQ(row.TotalContrib(), Currency(175));
  EXPECT_EQ(row.Year(), 2030);
  EXPECT_EQ(row.Month(), 1);
  TPreRetireBalance other(D(2030, 2, 28), 0.02, Currency(1), Currency(), Currency(7), Currency(), Currency(),
                          Currency(), Currency(), Currency(), Currency(), Currency(), Currency());
  other.Transfers().AddTransfer(0, 5, D(2030, 2, 28), nullptr, nullptr, Currency(3));
  row.AddValues(other, false);
  EXPECT_NEAR(row.ROR(), 0.0302, 1e-12);
  EXPECT_EQ(row.EEBalance(), Currency(10));
  EXPECT_EQ(row.Transfers().Count(), 1);
  row.AddValues(other, true);
  EXPECT_EQ(row.EEBalance(), Currency(17));
  row.AssignDateValues(other);
  EXPECT_EQ(row.Date(), D(2030, 2, 28));
  EXPECT_EQ(row.Month(), 2);
  EXPECT_EQ(row.EEBalance(), Currency(7));
}

TEST(PreRetireBalancesTest, BalanceForDateInterpolatesTheGrowth) {
  TPreRetireBalances list;
  EXPECT_EQ(list.BalanceForDate(D(2030, 1, 1)), Currency());
  EXPECT_EQ(list.ItemByDate(D(2030, 1, 1)), nullptr);
  Row(list, D(2030, 1, 1), Currency(), Currency(1000));
  // The next row holds 100 of interest and 50 of contributions.
  Row(list, D(2030, 1, 31), Currency(50), Currency(1150));
  EXPECT_EQ(list.BalanceForDate(D(2029, 12, 31)), Currency());
  EXPECT_EQ(list.BalanceForDate(D(2030, 1, 16)), Currency(1050));
  EXPECT_EQ(list.BalanceForDate(D(2030, 1, 31)), Currency(1150));
  EXPECT_EQ(list.BalanceForDate(D(2030, 6, 30)), Currency(1150));
  EXPECT_EQ(list.IndexOfDate(D(2030, 1, 31) + 0.9), 1);
  EXPECT_EQ(list.IndexOfDate(D(2030, 1, 30)), -1);
  // Exactly between two rows the earlier one is nearest.
  EXPECT_EQ(list.ItemByDate(D(2030, 1, 16)), list.Items(0));
  EXPECT_EQ(list.ItemByDate(D(2030, 1, 17)), list.Items(1));
}

TEST(PreRetireBalancesTest, YearlyLookups) {
  TPreRetireBalances list;
  Row(list, D(2029, 12, 31), Currency(10), Currency(100));
  Row(list, D(2030, 6, 30), Currency(20), Currency(200));
  Row(list, D(2030, 12, 31), Currency(30), Currency(300));
  Row(list, D(2031, 1, 31), Currency(40), Currency(400));
  EXPECT_EQ(list.EOYBalance(2030), Currency(300));
  EXPECT_EQ(list.EOYBalance(2040), Currency());
  EXPECT_EQ(list.ContribsForYear(2030), Currency(50));
  EXPECT_EQ(list.EEContribForYear(2030), Currency(50));
  TPreRetireBalances other;
  Row(other, D(2030, 6, 30), Currency(1), Currency(1));
  Row(other, D(2032, 1, 31), Currency(2), Currency(2));
  list.AddAllValues(other);
  EXPECT_EQ(list.Count(), 5);
  EXPECT_EQ(list.Items(1)->TotalBalance(), Currency(201));
}

// Marked rows cleared aside come back only while nothing wrote the list or
// any of its rows since the mark: after each kind of write below (a row's
// also while the row is aside, through a pointer held elsewhere) the rows
// are left to be put back by copies.
TEST(PreRetireRowsMarkTest, RowsComeBackOnlyWhenNothingWroteThemSinceTheMark) {
  using TRows = std::vector<TPreRetireBalance*>;
  struct TWrite {
    std::string Name;
    std::function<void(TPreRetireBalances&, TRows&)> Apply;
    bool OfARow;
  };
  const TPreRetireBalance other(D(2031, 3, 31), 0.02, Currency(1), Currency(2), Currency(3), Currency(4), Currency(5),
                                Currency(6), Currency(7), Currency(8), Currency(9), Currency(10), Currency(11));
  const std::vector<TWrite> writes = {
      {"the date", [](auto&, auto& r) { r[1]->SetDate(D(2030, 3, 1)); }, true},
      {"the rate", [](auto&, auto& r) { r[0]->SetROR(0.5); }, true},
      {"a contribution", [](auto&, auto& r) { r[2]->SetEEContrib(Currency(3)); }, true},
      {"the employer's contribution", [](auto&, auto& r) { r[2]->SetERContrib(Currency(3)); }, true},
      {"a balance", [](auto&, auto& r) { r[1]->SetBalance(Currency(4)); }, true},
      {"both part balances", [](auto&, auto& r) { r[0]->SetBalances(Currency(1), Currency(2)); }, true},
      {"a distribution", [](auto&, auto& r) { r[2]->SetRMD(Currency(5)); }, true},
      {"an extra value", [](auto&, auto& r) { r[0]->SetExtraValue(Currency(6)); }, true},
      {"another row's values added", [&](auto&, auto& r) { r[1]->AddValues(other, true); }, true},
      {"another row's date values", [&](auto&, auto& r) { r[1]->AssignDateValues(other); }, true},
      {"another row's values", [&](auto&, auto& r) { r[2]->AssignValues(other); }, true},
      {"the row set anew",
       [](auto&, auto& r) {
         r[0]->Reset(D(2030, 1, 31), 0.01, Currency(10), Currency(), Currency(), Currency(), Currency(), Currency(),
                     Currency(), Currency(), Currency(1100), Currency(), Currency());
       },
       true},
      {"a transfer",
       [](auto&, auto& r) { r[1]->Transfers().AddTransfer(0, 5, D(2030, 2, 28), nullptr, nullptr, Currency(3)); },
       true},
      {"two rows exchanged", [](auto& l, auto&) { l.Exchange(0, 1); }, false},
      {"the last row dropped", [](auto& l, auto&) { l.Delete(l.Count() - 1); }, false},
      {"the last row dropped and made again with the same values",
       [](auto& l, auto&) {
         l.Delete(2);
         Row(l, D(2030, 3, 31), Currency(30), Currency(1300));
       },
       false},
      {"a row added", [](auto& l, auto&) { Row(l, D(2030, 4, 30), Currency(), Currency(1400)); }, false},
  };
  for (const bool aside : {false, true}) {
    for (const TWrite& write : writes) {
      if (aside && !write.OfARow) continue;
      SCOPED_TRACE(write.Name + (aside ? ", the row aside" : ""));
      TPreRetireBalances list;
      TRows rows = {Row(list, D(2030, 1, 31), Currency(10), Currency(1100)),
                    Row(list, D(2030, 2, 28), Currency(20), Currency(1200)),
                    Row(list, D(2030, 3, 31), Currency(30), Currency(1300))};
      TPreRetireRowsMark mark;
      mark.Note(list);
      // Untouched, the rows come back as they were, in their places, and
      // again after a second clearing.
      for (int round = 0; round < 2; ++round) {
        list.Clear();
        ASSERT_TRUE(list.TakeBackMarked(mark));
        ASSERT_EQ(list.Count(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(list.Items(i), rows[static_cast<size_t>(i)]);
        EXPECT_EQ(list.Items(2)->Balance(), Currency(1300));
      }
      if (aside) {
        list.Clear();
        write.Apply(list, rows);
      } else {
        write.Apply(list, rows);
        list.Clear();
      }
      EXPECT_FALSE(list.TakeBackMarked(mark));
      EXPECT_TRUE(list.IsEmpty());
    }
  }
}

// A mark of rows with a transfer marks nothing, and a list holding rows
// takes none back.
TEST(PreRetireRowsMarkTest, NoRowsComeBackIntoAFullListOrFromAMarkWithTransfers) {
  TPreRetireBalances list;
  Row(list, D(2030, 1, 31), Currency(10), Currency(1100));
  TPreRetireRowsMark mark;
  mark.Note(list);
  list.Clear();
  Row(list, D(2031, 1, 31), Currency(10), Currency(1100));
  EXPECT_FALSE(list.TakeBackMarked(mark));
  list.Items(0)->Transfers().AddTransfer(0, 5, D(2031, 1, 31), nullptr, nullptr, Currency(3));
  TPreRetireRowsMark withTransfer;
  withTransfer.Note(list);
  list.Clear();
  EXPECT_FALSE(list.TakeBackMarked(withTransfer));
  TPreRetireRowsMark none;
  EXPECT_FALSE(list.TakeBackMarked(none));
}

struct AnnualFixture : ::testing::Test, test::Household {
  TPreRetireValues Values{&Mgr};
};

TEST_F(AnnualFixture, PayPeriodGroupsFromTheOpeningRow) {
  Mgr.SetAccumTrackingMethod(1);
  TPreRetireBalances& items = Values.ItemizedValues();
  // The opening row and 53 pay periods.
  Row(items, D(2025, 6, 14), Currency(), Currency(1000));
  TDateTime d = D(2025, 6, 14);
  for (int i = 1; i <= 53; ++i) {
    d += 14;
    Row(items, d, Currency(100), Currency(1000 + 100 * i), i == 53 ? Currency(7) : Currency());
  }
  Values.UpdateAnnualizedList(26);
  TPreRetireBalances& years = Values.AnnualValues();
  ASSERT_EQ(years.Count(), 4);
  EXPECT_EQ(years.Items(0)->TotalBalance(), Currency(1000));
  EXPECT_EQ(years.Items(1)->EEContrib(), Currency(2600));
  EXPECT_EQ(years.Items(1)->TotalBalance(), Currency(3600));
  EXPECT_EQ(years.Items(2)->EEContrib(), Currency(2600));
  EXPECT_EQ(years.Items(3)->EEContrib(), Currency(100));
  EXPECT_EQ(years.Items(3)->Date(), d);
  EXPECT_TRUE(Values.HasRMD());
  EXPECT_TRUE(Values.HasAnnualBalance());
}

TEST_F(AnnualFixture, CalendarYearsStartAtThisYear) {
  TPreRetireBalances& items = Values.ItemizedValues();
  Row(items, D(2024, 12, 31), Currency(5), Currency(50));
  Row(items, D(2025, 6, 30), Currency(10), Currency(100));
  Row(items, D(2025, 12, 31), Currency(10), Currency(200));
  Row(items, D(2026, 6, 30), Currency(10), Currency(300));
  Values.UpdateAnnualizedList(12);
  TPreRetireBalances& years = Values.AnnualValues();
  ASSERT_EQ(years.Count(), 2);
  EXPECT_EQ(years.Items(0)->Date(), D(2025, 12, 31));
  EXPECT_EQ(years.Items(0)->EEContrib(), Currency(20));
  EXPECT_EQ(years.Items(0)->TotalBalance(), Currency(200));
  EXPECT_EQ(years.Items(1)->TotalBalance(), Currency(300));
  EXPECT_FALSE(Values.HasRMD());
  EXPECT_NEAR(years.Items(0)->ROR(), 1.01 * 1.01 - 1, 1e-12);
  EXPECT_EQ(Values.RetireBalance(), Currency(300));
}

TEST_F(AnnualFixture, FlagsAndLoanPayment) {
  EXPECT_TRUE(Values.HasTotalContrib());
  Values.SetHasERContrib(false);
  EXPECT_FALSE(Values.HasERBalance());
  EXPECT_FALSE(Values.HasTotalContrib());
  EXPECT_EQ(Values.ExtraValueCaption, "Unassigned");
  EXPECT_FALSE(Values.HasLoanPayment());
  TPreRetireBalances& items = Values.ItemizedValues();
  items.Add(D(2025, 6, 14), Currency(10));
  items.AddBalance(D(2025, 7, 31), 0, Currency(), Currency(), Currency(), Currency(), Currency(), Currency(),
                   Currency(25), Currency(), Currency(35), Currency(), Currency());
  EXPECT_TRUE(Values.HasLoanPayment());
  Values.Clear();
  EXPECT_EQ(Values.RetireBalance(), Currency());
}

}  // namespace
}  // namespace kivu
