#include "model/accum/side_fund.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "model/accounts/account_fixture.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/model_exceptions.h"
#include "model/projection/act_retire_months.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

using test::D;

struct SideFundFixture : ::testing::Test, test::Household {
  TRetireSideFundAct Fund{&Mgr};
  test::TSavingsActs Sources{&Mgr};
  test::TSavingsAct* Pension = Sources.AddAccount(Client.get(), 1);
  test::TSavingsAct* Savings = Sources.AddAccount(Client.get(), 2);

  void Month(TDateTime aDate) {
    TRetireMonthPersonInfo info;
    info.Date = aDate;
    info.Year = YearOf(aDate);
    info.Month = MonthOf(aDate);
    info.LeapYear = IsLeapYear(info.Year);
    info.PersonAge = 65;
    Fund.InitMonth(info);
  }
  // Month ends from aFirst, n rows.
  void Months(TDateTime aFirst, int n) {
    for (TDateTime d = aFirst; n > 0; --n, d = NextMonthLastDay(1, d)) Month(d);
  }
  Currency BalanceOn(TDateTime aDate) const { return Fund.MonthlyValues().ItemByDate(aDate)->Balance(); }
};

TEST_F(SideFundFixture, WhatTheAccountIs) {
  EXPECT_EQ(Fund.ROR(), 0);
  EXPECT_EQ(Fund.RetireAccountType(), ratSideFund);
  EXPECT_EQ(Fund.Name(), "Side Fund");
  EXPECT_EQ(Fund.ActName(true), "Side Fund");
  EXPECT_EQ(Fund.UniqueName(), "TRetireSideFundAct");
  EXPECT_EQ(Fund.OwnerSuffix(), "");
  EXPECT_FALSE(Fund.ActHasAccum());
  EXPECT_TRUE(Fund.PayoutAsNeeded());
  EXPECT_FALSE(Fund.HasPerson());
  EXPECT_FALSE(Fund.IsTaxable());
  EXPECT_TRUE(Fund.IsTaxFree());
  EXPECT_EQ(Fund.FixedTaxShare(), 0);
  EXPECT_EQ(Fund.TaxableFraction(), 0);
  EXPECT_EQ(Fund.DistPayoutMethod(), rpmAsNeeded);
  EXPECT_TRUE(Mgr.IsValidAct(&Fund));
  double taxable = 1;
  EXPECT_EQ(Fund.RequestFunds(TRetireMonthPersonInfo{}, taxable), Currency(0));
  EXPECT_EQ(taxable, 0);
}

TEST_F(SideFundFixture, RateAndGrowthTables) {
  Fund.SetROR(5);
  EXPECT_NEAR(static_cast<double>(Fund.GrowthFactor(365, false)), 1.05, 1e-15);
  EXPECT_NEAR(static_cast<double>(Fund.GrowthFactor(366, true)), 1.05, 1e-15);
  EXPECT_NEAR(static_cast<double>(Fund.GrowthFactor(31, false)), std::pow(1.05, 31.0 / 365), 1e-15);
  EXPECT_NEAR(static_cast<double>(Fund.GrowthFactor(400, false)), std::pow(1.05, 400.0 / 365), 1e-14);
  EXPECT_EQ(Fund.GrowthFactor(0, false), 1.0L);
  Fund.SetROR(5.00005);
  EXPECT_EQ(Fund.ROR(), 5);
  EXPECT_THROW(Fund.SetROR(-100), EPensionRangeException);
  EXPECT_THROW(Fund.SetROR(std::nan("")), EPensionRangeException);
  EXPECT_EQ(Fund.ROR(), 5);
}

TEST_F(SideFundFixture, EarlyDepositsOpenTheFund) {
  Fund.AddDeposit(Pension, rartRequired, Currency(250), D(2035, 7, 15));
  Fund.AddDeposit(Pension, rartRequired, Currency(0), D(2035, 7, 15));
  Fund.AddDeposit(Pension, rartRequired, Currency(-5), D(2035, 7, 15));
  EXPECT_EQ(Fund.EarlyBalance(), Currency(250));
  EXPECT_TRUE(Fund.MonthlyValues().IsEmpty());
  EXPECT_EQ(Fund.Deposits().Count(), 1);
  Month(D(2035, 7, 31));
  EXPECT_EQ(BalanceOn(D(2035, 7, 31)), Currency(250));
}

TEST_F(SideFundFixture, MonthlyGrowthAndDeposits) {
  Fund.SetROR(5);
  Months(D(2035, 7, 31), 1);
  Fund.AddDeposit(Pension, rartRequired, Currency(1000), D(2035, 7, 31));
  EXPECT_EQ(BalanceOn(D(2035, 7, 31)), Currency(1000));
  Month(D(2035, 8, 31));
  const TActRetireMonth& aug = *Fund.MonthlyValues().ItemByDate(D(2035, 8, 31));
  const double interest = std::round(1000 * (std::pow(1.05, 31.0 / 365) - 1) * 100) / 100;
  EXPECT_EQ(aug.Interest(), Currency(interest));
  EXPECT_EQ(aug.Balance(), Currency(1000 + interest));
  EXPECT_NEAR(aug.MonthlyRate(), std::pow(1.05, 31.0 / 365), 1e-15);
  // An empty fund earns nothing.
  TRetireSideFundAct empty(&Mgr);
  TRetireMonthPersonInfo info;
  info.Date = D(2035, 7, 31);
  empty.InitMonth(info);
  info.Date = D(2035, 8, 31);
  empty.InitMonth(info);
  EXPECT_EQ(empty.MonthlyValues().Items(1)->Balance(), Currency(0));
  EXPECT_EQ(empty.MonthlyValues().Items(1)->MonthlyRate(), 1);
}

// Mostly the fund holds nothing, and a month of it is a row of nothing; once
// it holds money again, the next month grows it as it grows any balance.
TEST_F(SideFundFixture, AnEmptiedFundKeepsRowsOfNothingUntilItHoldsMoneyAgain) {
  Fund.SetROR(5);
  Months(D(2035, 7, 31), 1);
  Fund.AddDeposit(Pension, rartRequired, Currency(1000), D(2035, 7, 31));
  Month(D(2035, 8, 31));
  Currency balance;
  TRetireUpdatedBalances updated;
  Fund.ReRequestFunds(rartUnrestrictedNeed, D(2035, 8, 31), BalanceOn(D(2035, 8, 31)), 0, balance, updated);
  ASSERT_EQ(BalanceOn(D(2035, 8, 31)), Currency());
  Months(D(2035, 9, 30), 3);
  for (const TDateTime date : {D(2035, 9, 30), D(2035, 10, 31), D(2035, 11, 30)}) {
    SCOPED_TRACE(FormatDateTime("yyyy-mm-dd", date));
    const TActRetireMonth& row = *Fund.MonthlyValues().ItemByDate(date);
    EXPECT_EQ(row.Date(), date);
    EXPECT_EQ(row.Days(), DaysInAMonth(YearOf(date), MonthOf(date)));
    EXPECT_EQ(row.Age(), 65);
    EXPECT_EQ(row.Balance(), Currency());
    EXPECT_EQ(row.Interest(), Currency());
    EXPECT_EQ(row.MonthlyRate(), 1);
  }
  Fund.AddDeposit(Pension, rartRequired, Currency(500), D(2035, 11, 30));
  Month(D(2035, 12, 31));
  const TActRetireMonth& dec = *Fund.MonthlyValues().ItemByDate(D(2035, 12, 31));
  const double interest = std::round(500 * (std::pow(1.05, 31.0 / 365) - 1) * 100) / 100;
  EXPECT_EQ(dec.Interest(), Currency(interest));
  EXPECT_EQ(dec.Balance(), Currency(500 + interest));
  EXPECT_NEAR(dec.MonthlyRate(), std::pow(1.05, 31.0 / 365), 1e-15);
}

TEST_F(SideFundFixture, DepositRecords) {
  Months(D(2035, 7, 31), 3);
  Fund.AddDeposit(Pension, rartRequired, Currency(100), D(2035, 8, 31));
  Fund.AddDeposit(Pension, rartRMDRequirements, Currency(50), D(2035, 8, 31));
  Fund.AddDeposit(Pension, rartRequired, Currency(10), D(2035, 8, 31) + 0.5);
  Fund.AddDeposit(Savings, rartRequired, Currency(20), D(2035, 7, 31));
  EXPECT_EQ(Fund.Deposits().Count(), 3);
  EXPECT_EQ(Fund.Deposits().GetIndexOf(D(2035, 8, 31), Pension, rartRequired)->Deposit(), Currency(110));
  EXPECT_EQ(Fund.Deposits().DepositByDate(D(2035, 8, 31)), Currency(160));
  ASSERT_EQ(Fund.CurrYearDeposits().Count(), 2);
  // Kept in date order.
  EXPECT_EQ(Fund.CurrYearDeposits()[0]->Act(), Savings);
  EXPECT_EQ(Fund.CurrYearDeposits()[1]->DepositOnDate(), Currency(160));
  EXPECT_EQ(Fund.CurrYearDeposits().TotalDeposits(), Currency(180));
  EXPECT_TRUE(Fund.HasDeposits());
  EXPECT_FALSE(Fund.HasDepositsForDate(D(2035, 7, 30)));
  EXPECT_TRUE(Fund.HasDepositsForDate(D(2035, 7, 31)));
  EXPECT_EQ(BalanceOn(D(2035, 9, 30)), Currency(180));

  EXPECT_EQ(Fund.SumDeposits(Pension, 0, {}, {}, D(2035, 8, 31)), Currency(160));
  EXPECT_EQ(Fund.SumDeposits(Pension, 1, {}, {rartRequired}, D(2035, 1, 1)), Currency(110));
  EXPECT_EQ(Fund.SumDeposits(Pension, 2, {rartRequired}, {}, D(2035, 1, 1)), Currency(50));
  EXPECT_EQ(Fund.SumDeposits(Pension, 3, {rartRequired}, {rartRequired}, 0), Currency(0));
  EXPECT_EQ(Fund.SumDeposits(Savings, 3, {}, {}, 0), Currency(20));
  EXPECT_EQ(Fund.SumDeposits(Savings, 4, {}, {}, 0), Currency(0));
  EXPECT_EQ(Fund.SumDeposits(Pension, 1, {}, {}, D(2036, 1, 1)), Currency(0));
}

TEST(SideFundDepositsTest, ClearLowBalances) {
  TSideFundCurrYearActDeposits list;
  list.Add(EncodeDate(2035, 1, 31), nullptr, rartRequired, Currency(0.04));
  list.Add(EncodeDate(2035, 2, 28), nullptr, rartRequired, Currency(0.05));
  list.Add(EncodeDate(2035, 3, 31), nullptr, rartRequired, Currency(0));
  list.ClearLowBalances();
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0]->DepositOnDate(), Currency(0.05));

  TSideFundActAdjBalances adj;
  adj.Add(nullptr, Currency(1));
  adj.Add(nullptr, Currency(2));
  EXPECT_EQ(adj.Count(), 1);
  EXPECT_EQ(adj.ByAct(nullptr)->Balance(), Currency(3));
}

TEST_F(SideFundFixture, WithdrawalOnTheDepositDayHasNoGrowth) {
  Fund.SetROR(10);
  Month(D(2035, 7, 31));
  Fund.AddDeposit(Savings, rartRequired, Currency(900), D(2035, 7, 31));
  Month(D(2035, 8, 31));
  Fund.AddDeposit(Pension, rartRequired, Currency(100), D(2035, 8, 31));
  Currency balance;
  // Only this year's deposits held up to the day count: the August deposit
  // itself, the July one grown by 31 days.
  const long double f = Fund.GrowthFactor(31, false);
  const Currency julyGrown = Currency(std::round(static_cast<double>(900 * f) * 100) / 100);
  const Currency augBalance = BalanceOn(D(2035, 8, 31));
  EXPECT_EQ(augBalance, julyGrown + Currency(100));

  const Currency taken = Fund.WithdrawFromCurrYearDeposits(balance, Currency(40), D(2035, 8, 31));
  EXPECT_EQ(taken, Currency(40));
  EXPECT_EQ(balance, augBalance - Currency(40));
  // The July deposit (first in date order) gave the 40, at its grown value.
  EXPECT_EQ(Fund.CurrYearDeposits()[0]->DepositOnDate(),
            Currency(900) - Currency(std::round(40 / static_cast<double>(f) * 100) / 100));
  EXPECT_EQ(Fund.CurrYearDeposits()[1]->DepositOnDate(), Currency(100));
}

TEST_F(SideFundFixture, SameDayDepositIsTakenAtItsAmount) {
  Fund.SetROR(10);
  // 1,000 from an earlier year, no longer held for the year.
  Fund.AddDeposit(Savings, rartRequired, Currency(1000), D(2035, 6, 30));
  Fund.ClearCurrYearDeposits();
  Month(D(2035, 7, 31));
  Fund.AddDeposit(Pension, rartRequired, Currency(100), D(2035, 7, 31));
  ASSERT_EQ(BalanceOn(D(2035, 7, 31)), Currency(1100));
  Currency balance;
  EXPECT_EQ(Fund.WithdrawFromCurrYearDeposits(balance, Currency(30), D(2035, 7, 31)), Currency(30));
  EXPECT_EQ(Fund.CurrYearDeposits()[0]->DepositOnDate(), Currency(70));
  EXPECT_EQ(Fund.WithdrawFromCurrYearDeposits(balance, Currency(500), D(2035, 7, 31)), Currency(70));
  EXPECT_EQ(Fund.CurrYearDeposits()[0]->DepositOnDate(), Currency(0));
  EXPECT_EQ(balance, Currency(1000));
  EXPECT_EQ(Fund.MonthlyValues().Items(0)->Dist(rartRestrictedNeed), Currency(100));
  // Nothing held any more: nothing taken.
  EXPECT_EQ(Fund.WithdrawFromCurrYearDeposits(balance, Currency(10), D(2035, 7, 31)), Currency(0));
}

TEST_F(SideFundFixture, YearEndRemovalWithoutGrowth) {
  Months(D(2035, 10, 31), 3);
  Fund.AddDeposit(Pension, rartRequired, Currency(300), D(2035, 10, 31));
  Fund.AddDeposit(Savings, rartRequired, Currency(200), D(2035, 11, 30));
  Fund.AddDeposit(Pension, rartRequired, Currency(50), D(2035, 12, 31));
  Currency balance;
  TRetireUpdatedBalances updated;
  ASSERT_EQ(Fund.ReRequestFunds(rartRestrictedNeed, D(2035, 11, 30), Currency(400), 1, balance, updated),
            Currency(400));
  EXPECT_EQ(balance, Currency(100));
  ASSERT_EQ(updated.Count(), 1);
  EXPECT_EQ(updated.Items(0).Balance, Currency(150));
  TSideFundActAdjBalances adj;
  Fund.RemoveCurrYearDeposits(adj);
  // Each held amount capped at what is left: 150 (Pension), then 0 and 0.
  EXPECT_EQ(adj.ByAct(Pension)->Balance(), Currency(150));
  EXPECT_EQ(adj.ByAct(Savings)->Balance(), Currency(0));
  EXPECT_EQ(BalanceOn(D(2035, 12, 31)), Currency(0));
}

TEST_F(SideFundFixture, YearEndRemovalWithGrowth) {
  Fund.SetROR(6);
  Month(D(2035, 11, 30));
  Fund.AddDeposit(Pension, rartRequired, Currency(1000), D(2035, 11, 30));
  Month(D(2035, 12, 31));
  TSideFundActAdjBalances adj;
  const Currency dec = BalanceOn(D(2035, 12, 31));
  Fund.RemoveCurrYearDeposits(adj);
  EXPECT_EQ(adj.ByAct(Pension)->Balance(), dec);
  EXPECT_GT(dec, Currency(1000));
  EXPECT_EQ(BalanceOn(D(2035, 12, 31)), Currency(0));
}

TEST_F(SideFundFixture, ReRequestLimits) {
  Currency balance = Currency(7);
  TRetireUpdatedBalances updated;
  // The tax-wise passes pass over the fund on a date it holds nothing on.
  EXPECT_TRUE(Fund.HoldsNothingOn(D(2035, 7, 31)));
  EXPECT_EQ(Fund.ReRequestFunds(rartRestrictedNeed, D(2035, 7, 31), Currency(10), 1, balance, updated), Currency(0));
  EXPECT_EQ(balance, Currency(0));
  Months(D(2035, 7, 31), 2);
  EXPECT_TRUE(Fund.HoldsNothingOn(D(2035, 7, 31)));
  EXPECT_EQ(Fund.ReRequestFunds(rartRestrictedNeed, D(2035, 7, 31), Currency(10), 1, balance, updated), Currency(0));
  Fund.AddDeposit(Pension, rartRequired, Currency(100), D(2035, 7, 31));
  EXPECT_FALSE(Fund.HoldsNothingOn(D(2035, 8, 31)));
  EXPECT_EQ(Fund.ReRequestFunds(rartUnrestrictedNeed, D(2035, 8, 31), Currency(500), 1, balance, updated),
            Currency(100));
  EXPECT_EQ(balance, Currency(0));
  EXPECT_TRUE(Fund.HoldsNothingOn(D(2035, 8, 31)));
  EXPECT_TRUE(Fund.HoldsNothingOn(D(2035, 9, 30)));  // no row
  EXPECT_EQ(updated.Count(), 0);
}

// The interest on aBalance at aRate to the nearest cent, ties to the even
// cent: the product in doubles, its cents rounded exactly.
Currency InterestAt(double aRate, Currency aBalance) {
  const double interest = static_cast<double>((static_cast<long double>(aRate) - 1) * aBalance.ToExtended());
  const long double cents = std::nearbyint(static_cast<long double>(interest) * 100);
  return Currency::FromRaw(static_cast<std::int64_t>(cents) * 100);
}

TEST_F(SideFundFixture, ATakesCarryGrowsEachLaterRowByItsInterestToTheCent) {
  // A take from the fund carries its later rows: each grows by its rate's
  // interest on the balance before it, to the cent. Cents below 10^12 are
  // made in integers, larger interest rounds the general way; both give the
  // nearest cent.
  struct TCase {
    const char* Name;
    Currency Deposit;
    Currency Take;
    bool Beyond;  // the first carried row's interest past ten billion dollars
  };
  const TCase cases[] = {
      {"an everyday amount", Currency(1000.37), Currency(400.11), false},
      {"interest beyond ten billion dollars", Currency::FromRaw(400000000000003700), Currency(13000000000000.0), true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TRetireSideFundAct fund(&Mgr);
    fund.SetROR(5);
    TRetireMonthPersonInfo info;
    info.PersonAge = 65;
    const auto month = [&](TDateTime aDate) {
      info.Date = aDate;
      info.Year = YearOf(aDate);
      info.Month = MonthOf(aDate);
      info.LeapYear = IsLeapYear(info.Year);
      fund.InitMonth(info);
    };
    month(D(2035, 7, 31));
    fund.AddDeposit(Pension, rartRequired, c.Deposit, D(2035, 7, 31));
    month(D(2035, 8, 31));
    month(D(2035, 9, 30));
    Currency balance;
    TRetireUpdatedBalances updated;
    EXPECT_EQ(fund.ReRequestFunds(rartUnrestrictedNeed, D(2035, 7, 31), c.Take, 0, balance, updated), c.Take);
    const TActRetireMonths& rows = fund.MonthlyValues();
    ASSERT_EQ(rows.Count(), 3);
    Currency carried = c.Deposit - c.Take;
    EXPECT_EQ(rows.Items(0)->Balance(), carried);
    ASSERT_EQ(updated.Count(), 2);
    for (int i = 1; i < 3; ++i) {
      const TActRetireMonth& row = *rows.Items(i);
      ASSERT_GT(row.MonthlyRate(), 1);
      const Currency interest = InterestAt(row.MonthlyRate(), carried);
      if (i == 1) EXPECT_EQ(interest > Currency(1e10), c.Beyond);
      EXPECT_EQ(row.Interest(), interest) << i;
      carried += interest;
      EXPECT_EQ(row.Balance(), carried) << i;
      EXPECT_EQ(updated.Items(i - 1).Balance, carried) << i;
    }
  }
}

TEST_F(SideFundFixture, TransferDeposits) {
  Months(D(2035, 7, 31), 2);
  Fund.TxDeposit(Savings, D(2035, 7, 31), Currency(10));
  EXPECT_EQ(BalanceOn(D(2035, 7, 31)), Currency(0));
  Fund.TxDeposit(&Fund, D(2035, 7, 31), Currency(10));
  EXPECT_EQ(BalanceOn(D(2035, 8, 31)), Currency(10));
  EXPECT_EQ(Fund.MonthlyValues().Items(0)->Deposit(radtTransfer), Currency(10));
  try {
    Fund.TxDeposit(&Fund, D(2035, 9, 30), Currency(10));
    FAIL();
  } catch (const EKIVUException& e) {
    EXPECT_EQ(std::string(e.what()), "Month not found to complete tranfer deposit for date: 9/30/2035 [" +
                                         IntToStr(static_cast<int>(D(2035, 9, 30))) + "]");
  }
}

TEST_F(SideFundFixture, CalculateStartsAfresh) {
  Fund.SetROR(4);
  Fund.AddDeposit(Pension, rartRequired, Currency(100), D(2035, 7, 1));
  Months(D(2035, 7, 31), 2);
  Fund.Calculate();
  EXPECT_EQ(Fund.EarlyBalance(), Currency(0));
  EXPECT_FALSE(Fund.HasDeposits());
  EXPECT_TRUE(Fund.CurrYearDeposits().IsEmpty());
  EXPECT_TRUE(Fund.MonthlyValues().IsEmpty());
  EXPECT_EQ(Fund.DistStartDate(), Mgr.FirstRetireDate());
  EXPECT_EQ(Fund.ROR(), 4);

  TRetireSideFundAct copy(&Mgr);
  Fund.AddDeposit(Pension, rartRequired, Currency(5), D(2035, 7, 1));
  copy.Assign(Fund);
  EXPECT_EQ(copy.ROR(), 4);
  EXPECT_EQ(copy.EarlyBalance(), Currency(5));
  EXPECT_EQ(copy.GrowthFactor(365, false), Fund.GrowthFactor(365, false));
}

}  // namespace
}  // namespace kivu
