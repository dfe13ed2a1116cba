// The columns of an account's accumulation table by the kinds of values the
// account holds and the detail-balance setting: captions, counts, the heavy
// lines that open the groups, the bands and the cell texts.
#include "gap_core/results/retire_accum_columns.h"

#include <gtest/gtest.h>

#include "model/accounts/pre_retire_values.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

std::vector<std::string> Captions(const std::vector<TAccumColumn>& aColumns) {
  std::vector<std::string> c;
  for (const TAccumColumn& col : aColumns) c.push_back(col.Caption);
  return c;
}

std::vector<bool> Heavy(const std::vector<TAccumColumn>& aColumns) {
  std::vector<bool> h;
  for (const TAccumColumn& col : aColumns) h.push_back(col.Heavy);
  return h;
}

// An account with a balance only.
void BalanceOnly(TPreRetireValues& v) {
  v.SetHasEEContrib(false);
  v.SetHasERContrib(false);
  v.SetHasContrib(false);
}

TEST(RetireAccumColumns, ABalanceOnlyAccountWithoutDetailHasTheDateAndBalance) {
  TPreRetireValues v;
  BalanceOnly(v);
  const TAccumColumnCounts c = AccumColumnCounts(v, false);
  EXPECT_EQ(c.Contrib, 0);
  EXPECT_EQ(c.RMD, 0);
  EXPECT_EQ(c.Balance, 1);
  EXPECT_EQ(c.Columns, 2);
  EXPECT_EQ(Captions(AccumColumns(v, false)), (std::vector<std::string>{"Date", "Balance"}));
  const std::vector<TAccumBand> bands = AccumBands(v, false, aprvtAnnualized);
  ASSERT_EQ(bands.size(), 3u);
  EXPECT_EQ(bands[0].Caption, "");
  EXPECT_EQ(bands[1].Caption, "Annual Contributions");
  EXPECT_EQ(bands[1].ColumnCount, 0) << "the contributions band spans no column";
  EXPECT_TRUE(bands[1].LeftLine);
  EXPECT_EQ(bands[2].Caption, "Balances");
  EXPECT_EQ(bands[2].ColumnCount, 1);
}

TEST(RetireAccumColumns, TheLastColumnIsTotalBalanceOnlyAfterTwoDetailColumns) {
  struct Case {
    const char* Name;
    bool EEBalance;
    std::vector<std::string> Captions;
  };
  const Case cases[] = {
      {"only the balance accumulated", false, {"Date", "Balance Accum.", "Balance"}},
      {"employee balance too", true, {"Date", "Employee", "Balance Accum.", "Total Balance"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TPreRetireValues v;
    BalanceOnly(v);
    v.SetHasEEBalance(c.EEBalance);
    const std::vector<TAccumColumn> columns = AccumColumns(v, true);
    EXPECT_EQ(Captions(columns), c.Captions);
    EXPECT_EQ(AccumColumnCounts(v, true).Columns, static_cast<int>(columns.size()));
    // The date and the first balance column open their groups.
    std::vector<bool> heavy(columns.size(), false);
    heavy[0] = heavy[1] = true;
    EXPECT_EQ(Heavy(columns), heavy);
  }
  // A header of the account's own wins.
  TPreRetireValues v;
  BalanceOnly(v);
  v.BalanceHeader = "Account Value";
  EXPECT_EQ(AccumColumns(v, true).back().Caption, "Account Value");
}

TEST(RetireAccumColumns, AnEmployerBalanceWithoutEmployerContributionsStaysAligned) {
  TPreRetireValues v;  // employee contributions and contributions on
  v.SetHasERContrib(false);
  v.SetHasERBalance(true);
  const TAccumColumnCounts c = AccumColumnCounts(v, true);
  // Employee, Contributions; Employee, Employer, Contrib. Balance, Balance Accum., Total Balance.
  EXPECT_EQ(c.Contrib, 2);
  EXPECT_EQ(c.Balance, 5);
  EXPECT_EQ(c.Columns, 8);
  const std::vector<TAccumColumn> columns = AccumColumns(v, true);
  EXPECT_EQ(Captions(columns), (std::vector<std::string>{"Date", "Employee", "Contributions", "Employee", "Employer",
                                                         "Contrib. Balance", "Balance Accum.", "Total Balance"}));
  EXPECT_EQ(Heavy(columns), (std::vector<bool>{true, true, false, true, false, false, false, false}));
  int spanned = 0;
  for (const TAccumBand& b : AccumBands(v, true, aprvtItemized)) spanned += b.ColumnCount;
  EXPECT_EQ(spanned, c.Columns);
}

TEST(RetireAccumColumns, AllColumnsInOrderWithRMDsAndTheirCells) {
  // The yearly rows start at the current year: the 2026 rows count.
  const ScopedFixedClock clock(EncodeDate(2026, 6, 15));
  TPreRetireValues v;
  v.ERContribHeader = "Match";
  v.ContribHeader = "";
  v.BalanceGroupHeader = "  Values \t";
  v.ContribGroupItemizedHeader = "Per Paycheck";
  // Rows: loan payment 25 (read from the second itemized row), employee 100,
  // employer 50, RMD 0 then 1234.40.
  TPreRetireBalances& rows = v.ItemizedValues();
  rows.AddBalance(EncodeDate(2026, 1, 31), 5, Currency(100), Currency(), Currency(1000), Currency(50), Currency(),
                  Currency(500), Currency(25), Currency(), Currency(2000), Currency(), Currency());
  rows.AddBalance(EncodeDate(2026, 12, 31), 5, Currency(100), Currency(), Currency(1100), Currency(50), Currency(),
                  Currency(550), Currency(25), Currency(), Currency(2100), Currency(), Currency(1234.4));
  v.UpdateAnnualizedList(12);
  ASSERT_TRUE(v.HasLoanPayment());
  ASSERT_TRUE(v.HasRMD());
  const std::vector<TAccumColumn> columns = AccumColumns(v, true);
  EXPECT_EQ(Captions(columns),
            (std::vector<std::string>{"Date", "Loan Pmt.", "Employee", "Match", "Contributions", "Total", "RMD",
                                      "Employee", "Employer", "Contrib. Balance", "Balance Accum.", "Total Balance"}));
  EXPECT_EQ(Heavy(columns), (std::vector<bool>{true, true, false, false, false, false, true, true, false, false,
                                               false, false}));
  const TAccumColumnCounts c = AccumColumnCounts(v, true);
  EXPECT_EQ(c.Contrib, 5);
  EXPECT_EQ(c.RMD, 1);
  EXPECT_EQ(c.Balance, 5);
  EXPECT_EQ(c.Columns, 12);

  const std::vector<TAccumBand> itemized = AccumBands(v, true, aprvtItemized);
  ASSERT_EQ(itemized.size(), 4u);
  EXPECT_EQ(itemized[1].Caption, "Per Paycheck");
  EXPECT_EQ(itemized[2].Caption, "Distributions");
  EXPECT_FALSE(itemized[2].LeftLine);
  EXPECT_TRUE(itemized[2].RightLine);
  EXPECT_EQ(itemized[3].Caption, "Values") << "trimmed of blanks and control characters";
  EXPECT_EQ(AccumBands(v, true, aprvtAnnualized)[1].Caption, "Annual Contributions");
  EXPECT_EQ(AccumRows(v, aprvtItemized).Count(), 2);
  EXPECT_EQ(AccumRows(v, aprvtAnnualized).Count(), 1);

  const TPreRetireBalance& first = *rows.Items(0);
  const TPreRetireBalance& second = *rows.Items(1);
  EXPECT_EQ(AccumCellText(TAccumColumnKind::Date, first), "1/31/2026");
  EXPECT_EQ(AccumCellText(TAccumColumnKind::LoanPayment, first), "$25");
  EXPECT_EQ(AccumCellText(TAccumColumnKind::Contrib, first), "$100") << "the contributions column shows the employee's";
  EXPECT_EQ(AccumCellText(TAccumColumnKind::TotalContrib, first), "$175");
  EXPECT_EQ(AccumCellText(TAccumColumnKind::RMD, first), "") << "no RMD prints empty";
  EXPECT_EQ(AccumCellText(TAccumColumnKind::RMD, second), "$1,234");
  EXPECT_EQ(AccumCellText(TAccumColumnKind::ContribBalance, second), "$1,100");
  EXPECT_EQ(AccumCellText(TAccumColumnKind::BalanceAccum, second), "$2,100");
  EXPECT_EQ(AccumCellText(TAccumColumnKind::Balance, second), "$3,750");
}

}  // namespace
}  // namespace kivu
