// Extra requests, the required distribution of each year, the 10-year rule
// of an inherited account and the cost basis.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/accounts/act_transfers.h"
#include "model/accounts/cash_value/cash_act_fixture.h"
#include "model/accounts/retire_account_may_pay.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/model_exceptions.h"
#include "shared/money_routines.h"

namespace kivu::test {
namespace {

struct CashRequestTest : ::testing::Test, CashHousehold {
  TRetireUpdatedBalances Updated;
  Currency Balance;
};

// 2 % in August 2035, then 1 % a month.
TRateForPeriodFunc TwoThenOnePercent() {
  return [](TDateTime, TDateTime aEnd, TDateTime) { return aEnd <= D(2035, 8, 31) ? 1.02 : 1.01; };
}

TEST_F(CashRequestTest, InterestLeavesThePrincipalAsNeededPaysTheNeed) {
  auto interest = NewAct(rpmInterest, 0);
  auto asNeeded = NewAct(rpmAsNeeded, 0);
  interest->SetDistRateFunc(TwoThenOnePercent());
  asNeeded->SetDistRateFunc(TwoThenOnePercent());
  EXPECT_FALSE(asNeeded->MonthlyValues().UsesFixedDistROR());
  Harness.Run(D(2035, 7, 1), D(2035, 10, 1));
  EXPECT_EQ(Harness.TotalForYear(*interest, 2035), Currency());

  EXPECT_EQ(interest->ReRequestFunds(rartRestrictedNeed, D(2035, 8, 31), Currency(10000), 1, Balance, Updated),
            Currency(2000));
  EXPECT_EQ(Balance, Currency(100000));
  ASSERT_EQ(Updated.Count(), 2);
  EXPECT_EQ(Updated.Items(0).Date, D(2035, 9, 30));
  EXPECT_EQ(Updated.Items(0).Balance, Currency(101000));
  EXPECT_EQ(Updated.Items(1).Balance, Currency(102010));
  EXPECT_EQ(Row(*interest, 2035, 10)->Balance(), Currency(102010));

  Updated.Clear();
  EXPECT_EQ(asNeeded->ReRequestFunds(rartRestrictedNeed, D(2035, 8, 31), Currency(10000), 1, Balance, Updated),
            Currency(10000));
  EXPECT_EQ(Balance, Currency(92000));
  EXPECT_EQ(Updated.Items(1).Balance, Currency(93849.20));
  // An unrestricted need takes no more than the month holds.
  EXPECT_EQ(asNeeded->ReRequestFunds(rartUnrestrictedNeed, D(2035, 10, 31), Currency(500000), 1, Balance, Updated),
            Currency(93849.20));
  EXPECT_EQ(Balance, Currency());
}

// A request takes no more than the later rows let its row give, the last
// balance discounted back row by row (GetMaximumWithdrawal, asked here
// before the request): whether the later rows leave room to spare, the
// row's own balance or the cap binds, the rates grow or shrink the
// balances, the row is the last or the balance is too large for a
// double to carry to the ten-thousandth.
TEST_F(CashRequestTest, ARequestTakesNoMoreThanTheLaterRowsLetItsRowGive) {
  const TRateForPeriodFunc falling = [](TDateTime, TDateTime, TDateTime) { return 0.995; };
  const TRateForPeriodFunc flat = [](TDateTime, TDateTime, TDateTime) { return 1.0; };
  struct TCase {
    const char* Name;
    TRateForPeriodFunc Rate;
    Currency Opening;
    // Taken from the last row first, so that the later rows hold less.
    Currency Drained;
    bool AtLastRow;
    Currency Asked;
  };
  const TCase cases[] = {
      {"growing, room to spare", TwoThenOnePercent(), Currency(100000), Currency(), false, Currency(10000)},
      {"growing, the row's balance binds", TwoThenOnePercent(), Currency(100000), Currency(), false, Currency(500000)},
      {"growing, the cap binds", TwoThenOnePercent(), Currency(100000), Currency(99000), false, Currency(10000)},
      {"growing, the cap a cent short", TwoThenOnePercent(), Currency(100000), Currency(95000), false, Currency()},
      {"flat, the cap binds", flat, Currency(100000), Currency(99000), false, Currency(10000)},
      {"falling, room to spare", falling, Currency(100000), Currency(), false, Currency(10000)},
      {"falling, the cap binds", falling, Currency(100000), Currency(98000), false, Currency(10000)},
      {"the last row", TwoThenOnePercent(), Currency(100000), Currency(), true, Currency(10000)},
      {"the last row, a huge balance", flat, Currency(200000000000.0), Currency(), true, Currency(150000000000.0)},
      {"a huge balance, the cap binds", flat, Currency(200000000000.0), Currency(199999990000.0), false,
       Currency(150000000000.0)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto act = NewAct(rpmAsNeeded, 0, c.Opening);
    act->SetDistRateFunc(c.Rate);
    TMonthHarness harness(H.Mgr);
    harness.Add(*act);
    harness.Run(D(2035, 7, 1), D(2035, 12, 1));
    TActRetireMonths& rows = act->MonthlyValues();
    ASSERT_GE(rows.Count(), 5);
    if (c.Drained > Currency()) {
      act->ReRequestFunds(rartUnrestrictedNeed, rows.Last().Date(), c.Drained, 1, Balance, Updated);
      Updated.Clear();
    }
    const int g = c.AtLastRow ? rows.Count() - 1 : 1;
    const TDateTime date = rows.Items(g)->Date();
    // The cap a cent short: asked for exactly what the later rows let the
    // row give, and a cent more.
    for (const Currency asked : c.Asked > Currency()
                                    ? std::vector<Currency>{c.Asked}
                                    : std::vector<Currency>{rows.GetMaximumWithdrawal(g),
                                                            rows.GetMaximumWithdrawal(g) + Currency(0.01)}) {
      const Currency wanted = std::min(asked, rows.Items(g)->Balance());
      const Currency expected = std::min(wanted, rows.GetMaximumWithdrawal(g));
      EXPECT_EQ(act->ReRequestFunds(rartRestrictedNeed, date, asked, 1, Balance, Updated), expected) << asked.ToDouble();
      Updated.Clear();
      if (c.Asked == Currency()) break;
    }
  }
}

// The tax-wise passes skip asking an account that says no request can pay,
// and the passes' inline question answers as the account does, also asked
// of the rows the tax-neutral passes note for the account once a run.
TEST_F(CashRequestTest, ASpentAccountSaysNoRequestCanPay) {
  auto act = NewAct(rpmAsNeeded, 0);
  ASSERT_EQ(act->ReRequestPayingRows(), &act->MonthlyValues());
  EXPECT_FALSE(act->MayPayOnReRequest());  // no months yet
  EXPECT_EQ(act->MayPayOnReRequestNow(), act->MayPayOnReRequest());
  Harness.Run(D(2035, 7, 1), D(2035, 10, 1));
  EXPECT_TRUE(act->MayPayOnReRequest());
  EXPECT_EQ(act->MayPayOnReRequestNow(), act->MayPayOnReRequest());
  // Everything is taken in August, and the later months keep nothing.
  EXPECT_GT(act->ReRequestFunds(rartUnrestrictedNeed, D(2035, 8, 31), Currency(500000), 1, Balance, Updated),
            Currency());
  EXPECT_FALSE(act->MayPayOnReRequest());
  EXPECT_EQ(act->MayPayOnReRequestNow(), act->MayPayOnReRequest());
  EXPECT_FALSE(RowsMayPayOnReRequest(*act->ReRequestPayingRows()));
  for (TRetireAccountRequestType type : {rartRMDRequirements, rartRestrictedNeed, rartUnrestrictedNeed, rartTransfer})
    for (TDateTime date : {D(2035, 8, 31), D(2035, 9, 30), D(2035, 10, 31)}) {
      Updated.Clear();
      EXPECT_EQ(act->ReRequestFunds(type, date, Currency(10), 1, Balance, Updated), Currency());
      EXPECT_EQ(Updated.Count(), 0);
    }
}

TEST_F(CashRequestTest, RequestsOutsideDistributionsPayNothing) {
  auto act = NewAct(rpmAsNeeded, 0);
  act->SetDistStartMethod(sdsmDate);
  act->SetDistStartValue(D(2035, 10, 15));
  Harness.Run(D(2035, 7, 1), D(2035, 11, 1));
  // Before the start: nothing, and the last balance reported.
  EXPECT_EQ(act->ReRequestFunds(rartUnrestrictedNeed, D(2035, 9, 30), Currency(10), 1, Balance, Updated),
            Currency());
  EXPECT_EQ(Balance, Currency(100000));
  EXPECT_EQ(act->ReRequestFunds(rartUnrestrictedNeed, D(2035, 10, 31), Currency(10), 1, Balance, Updated),
            Currency(10));
  EXPECT_THROW(act->ReRequestFunds(rartUnrestrictedNeed, D(2035, 10, 31), Currency(-10), 1, Balance, Updated),
               EPensionRangeException);
  // The retirement month itself takes no request, nor a date without a row.
  auto atRetirement = NewAct(rpmAsNeeded, 0);
  Harness.Run(D(2035, 7, 1), D(2035, 8, 1));
  EXPECT_EQ(atRetirement->ReRequestFunds(rartUnrestrictedNeed, D(2035, 7, 31), Currency(10), 1, Balance, Updated),
            Currency());
  EXPECT_EQ(atRetirement->ReRequestFunds(rartUnrestrictedNeed, D(2035, 8, 15), Currency(10), 1, Balance, Updated),
            Currency());
  EXPECT_EQ(atRetirement->GetEOYRMDDist(D(2035, 12, 31)), Currency());
}

// Born 1955: distributions begin at 73. Retiring at 75 in July 2030 owes the
// 2030 distribution at once, by the age reached in 2030.
TEST_F(CashRequestTest, RequiredDistributionOfEachYear) {
  Household::SetUp(*H.Client, "Ann", D(1955, 3, 10), 75, 7, 95);
  auto act = NewAct(rpmAsNeeded, 0, Currency(246000));
  act->Method = 1;
  Harness.ReRequestAt(*act, D(2031, 3, 1), {rartRMDRequirements, Currency(3000)});
  Harness.Run(D(2030, 7, 1), D(2031, 12, 1));
  EXPECT_EQ(Harness.Step(*act, 2030, 12)->EOYRMD, Currency(10000));  // 246,000 / 24.6 (age 75)
  EXPECT_EQ(Harness.Step(*act, 2031, 3)->ReRequested, Currency(3000));
  // January: last year's closing 236,000 over 23.7 (age 76), less March's 3,000.
  EXPECT_EQ(Harness.Step(*act, 2031, 12)->EOYRMD, Currency(MoneyRound(236000 / 23.7) - 3000));
  EXPECT_EQ(act->RMDAmount(), Currency());
  EXPECT_FALSE(act->HasRMDMoney());
}

TEST_F(CashRequestTest, BeginningAgeOfSeventyFiveFromBirthYear1960) {
  Household::SetUp(*H.Client, "Ann", D(1960, 3, 10), 73, 7, 95);
  auto act = NewAct(rpmAsNeeded, 0, Currency(246000));
  act->Method = 1;
  Harness.Run(D(2033, 7, 1), D(2035, 12, 1));
  EXPECT_EQ(Harness.TotalForYear(*act, 2033) + Harness.TotalForYear(*act, 2034), Currency());
  EXPECT_EQ(Harness.Step(*act, 2035, 12)->EOYRMD, Currency(10000));  // 246,000 / 24.6 (age 75)
}

// After the owner's death the survivor's birth year and year-end age count.
TEST_F(CashRequestTest, JanuaryDistributionUsesTheSurvivorsAge) {
  Household::SetUp(*H.Client, "Ann", D(1955, 3, 10), 75, 7, 77);
  H.AddSpouse(D(1950, 5, 1), 65, 5, 95);
  auto act = NewAct(rpmAsNeeded, 0, Currency(240000));
  act->Method = 1;
  Harness.Run(D(2030, 7, 1), D(2033, 1, 1));
  const Currency closing2032 = Row(*act, 2032, 12)->Balance();
  EXPECT_EQ(Harness.CurrentMonth(*act), nullptr);
  EXPECT_EQ(act->RMDAmount(), Currency(MoneyRound(closing2032.ToDouble() / 17.7)));  // the spouse is 83 in 2033
}

// A death in 2021: the account must be empty by 31 December 2031.
TEST_F(CashRequestTest, InheritedAccountEmptiesByTheTenthYearAfterTheDeath) {
  Household::SetUp(*H.Client, "Ann", D(1970, 7, 15), 56, 7, 90);
  auto quiet = NewAct(rpmAsNeeded, 0);
  auto monthly = NewAct(rpmAsNeeded, 0);
  for (TTestCashAct* act : {quiet.get(), monthly.get()}) {
    act->Method = 2;
    act->YearInherited = 2021;
  }
  monthly->InheritedMonthly = Currency(500);
  Harness.Run(D(2026, 7, 1), D(2032, 6, 1));
  EXPECT_EQ(Harness.Step(*quiet, 2030, 12)->Total(), Currency());
  EXPECT_EQ(Harness.Step(*quiet, 2031, 11)->Total(), Currency());
  EXPECT_EQ(Harness.Step(*quiet, 2031, 12)->Paid, Currency(100000));
  EXPECT_EQ(Harness.Step(*monthly, 2026, 12)->Paid, Currency());
  EXPECT_EQ(Harness.Step(*monthly, 2027, 1)->Paid, Currency(500));
  EXPECT_EQ(Harness.Step(*monthly, 2031, 11)->Paid, Currency(500));
  EXPECT_EQ(Harness.Step(*monthly, 2031, 12)->Paid, Currency(100000 - 59 * 500));
  for (TTestCashAct* act : {quiet.get(), monthly.get()}) {
    EXPECT_EQ(Harness.TotalForYear(*act, 2032), Currency());
    EXPECT_EQ(Row(*act, 2032, 6)->Balance(), Currency());
  }
}

// Inherited in 2022 from an owner born 1944, who died at 78, after the
// required beginning date (1 April 2016): in retirement the year's minimum
// is the balance at the end of the year before over the beneficiary's
// single life expectancy (Ann, born 1970, is 53 in 2023: 33.4 in the Single
// Life Table, less one a year; the owner's 12.6 at 78 is shorter), paid at
// the year end when the month payouts leave it. An owner born 1952 died at
// 70, before the date: nothing until 2032.
TEST_F(CashRequestTest, AnOwnerWhoDiedAfterTheBeginningDateLeavesAYearlyMinimumInRetirement) {
  Household::SetUp(*H.Client, "Ann", D(1970, 7, 15), 56, 7, 90);
  auto after = NewAct(rpmAsNeeded, 0);
  auto before = NewAct(rpmAsNeeded, 0);
  for (TTestCashAct* act : {after.get(), before.get()}) {
    act->Method = 2;
    act->YearInherited = 2022;
  }
  after->DeceasedBirthYear = 1944;
  before->DeceasedBirthYear = 1952;
  Harness.Run(D(2026, 7, 1), D(2029, 1, 1));
  for (int year : {2027, 2028}) {
    const Currency closing = Row(*after, year - 1, 12)->Balance();
    ASSERT_GT(closing, Currency()) << year;
    // 2027: 33.4 - 4 = 29.4; 2028: 28.4.
    const double period = 33.4 - (year - 2023);
    EXPECT_EQ(Harness.Step(*after, year, 12)->EOYRMD, Currency(MoneyRound(closing.ToDouble() / period))) << year;
    EXPECT_EQ(Harness.TotalForYear(*before, year), Currency()) << year;
  }
}

TEST_F(CashRequestTest, CostBasisMakesPartOfEachPayoutTaxFree) {
  H.Mgr.Settings().SetTaxMethod(rtmFlatTax);
  auto act = NewAct(rpmDollarFlat, 0);
  act->SetPayoutDollar(Currency(1000));
  act->SetTaxMethod(rstbAboveCost);
  act->SetTaxCostBasis(Currency(50000));
  Harness.SetOnMonth([](TMonthHarness&, TRetireAccount& aAct, const TRetireMonthPersonInfo& aMonth) {
    if (aMonth.Month == 9) static_cast<TCashValueAccount&>(aAct).CostBasisTransfers().AddNew(Currency(10000));
  });
  Harness.Run(D(2035, 7, 1), D(2035, 10, 1));
  EXPECT_DOUBLE_EQ(Harness.Step(*act, 2035, 8)->PercentTaxable, 0.5);
  EXPECT_DOUBLE_EQ(Harness.Step(*act, 2035, 9)->PercentTaxable, 1 - 49500.0 / 99000);
  // September's transfer brings 10,000 of basis in before October's payout.
  EXPECT_DOUBLE_EQ(Harness.Step(*act, 2035, 10)->PercentTaxable, 1 - 59000.0 / 98000);
  EXPECT_DOUBLE_EQ(Row(*act, 2035, 10)->PercentTaxable(), 1 - 59000.0 / 98000);

  EXPECT_DOUBLE_EQ(act->TaxableFractionOf(Currency(40000)), 0);
  act->SetRetireCostBasis(Currency());
  EXPECT_DOUBLE_EQ(act->TaxableFractionOf(Currency(40000)), 1);
  EXPECT_DOUBLE_EQ(act->TaxableFractionOf(Currency()), 0);
}

// The re-request passes ask the taxable fraction through the inline form,
// which must answer as the account does for every tax method: the fixed
// shares, and a share above the cost basis read from the row of the date
// (a date without a row reads no balance).
TEST_F(CashRequestTest, TheInlineTaxableFractionOfADateIsTheAccountsOwn) {
  for (TRetireSavingsTaxBasis method : {rstbNoTaxes, rstbAboveCost, rstbAboveCostsAndDep, rstbFullyTaxable}) {
    auto act = NewAct(rpmAsNeeded, 0);
    act->SetTaxMethod(method);
    act->SetTaxCostBasis(Currency(50000));
    Harness.Run(D(2035, 7, 1), D(2035, 10, 1));
    // A take moves the balance and the basis the share above it is read from.
    ASSERT_GT(act->ReRequestFunds(rartUnrestrictedNeed, D(2035, 8, 31), Currency(20000),
                                  act->TaxableFractionForDateNow(D(2035, 8, 31)), Balance, Updated),
              Currency());
    for (TDateTime date : {D(2035, 7, 31), D(2035, 8, 31), D(2035, 10, 31), D(2035, 8, 15), D(2036, 1, 31)})
      EXPECT_EQ(act->TaxableFractionForDateNow(date), act->TaxableFractionForDate(date)) << method << " " << date;
    const double july = act->TaxableFractionForDateNow(D(2035, 7, 31));
    if (method == rstbNoTaxes) EXPECT_EQ(july, 0);
    else if (method == rstbFullyTaxable) EXPECT_EQ(july, 1);
    else {
      // Read from the row's balance: a part of it is basis.
      EXPECT_GT(july, 0) << method;
      EXPECT_LT(july, 1) << method;
      EXPECT_EQ(act->TaxableFractionForDateNow(D(2036, 1, 31)), 0) << method;
    }
    Updated.Clear();
  }
}

// A month that pays nothing of itself still takes in cost basis transferred
// in, charges December's fee and is taxed at nothing; the months around
// them, which pay nothing either, leave their rows as they were.
TEST_F(CashRequestTest, QuietMonthsStillTakeInCostBasisAndChargeTheFee) {
  auto act = NewAct(rpmAsNeeded, 0);
  act->SetTaxMethod(rstbAboveCost);
  act->SetTaxCostBasis(Currency(50000));
  act->SetDistAnnualFeeFunc([](TDateTime) { return 1.0; });
  Harness.SetOnMonth([](TMonthHarness&, TRetireAccount& aAct, const TRetireMonthPersonInfo& aMonth) {
    if (aMonth.Month == 9) static_cast<TCashValueAccount&>(aAct).CostBasisTransfers().AddNew(Currency(10000));
  });
  Harness.Run(D(2035, 7, 1), D(2036, 2, 1));
  EXPECT_TRUE(act->CostBasisTransfers().IsEmpty());  // taken in by October's request
  for (int m = 8; m <= 14; ++m) {
    const int y = m > 12 ? 2036 : 2035, month = m > 12 ? m - 12 : m;
    const TMonthStep* step = Harness.Step(*act, y, month);
    ASSERT_NE(step, nullptr) << m;
    EXPECT_EQ(step->Paid, Currency()) << m;
    EXPECT_DOUBLE_EQ(step->PercentTaxable, 0) << m;
    const TActRetireMonth* row = Row(*act, y, month);
    EXPECT_DOUBLE_EQ(row->PercentTaxable(), 0) << m;
    EXPECT_EQ(row->Fee() > Currency(), month == 12) << m;
  }
  const TActRetireMonth& december = *Row(*act, 2035, 12);
  EXPECT_EQ(december.Fee(), Currency(MoneyRound((december.Balance() + december.Fee()).ToDouble() / 100)));
}

// The month loops grow a plain month themselves only while the account is
// clean in the run and its own state leaves the month plain: each alone
// must turn the loop away, in both questions the loops ask.
TEST_F(CashRequestTest, ALoopGrowsAPlainMonthOnlyWhileTheAccountIsCleanAndItsMonthsArePlain) {
  struct TCase {
    const char* Name;
    TRetirePayoutMethod Method;
    bool MarkDirty;
    bool Grows;
  };
  for (const TCase& c : {TCase{"plain", rpmAsNeeded, false, true}, TCase{"dirty", rpmAsNeeded, true, false},
                         TCase{"pays of itself", rpmDollarFlat, false, false}}) {
    SCOPED_TRACE(c.Name);
    auto act = NewAct(c.Method, 4);
    act->SetPayoutDollar(Currency(1000));
    int asked = 0;
    Harness.SetOnMonth([&](TMonthHarness&, TRetireAccount& aAct, const TRetireMonthPersonInfo& aMonth) {
      if (aMonth.Year != 2035 || aMonth.Month < 10) return;
      auto& cash = static_cast<TTestCashAct&>(aAct);
      if (c.MarkDirty) cash.MarkDirty();
      ++asked;
      EXPECT_EQ(cash.LoopMayGrowNextMonthInRun(false), c.Grows) << aMonth.Month;
      EXPECT_EQ(cash.LoopMayGrowMonthInRun(aMonth.Date, false), c.Grows) << aMonth.Month;
    });
    Harness.Run(D(2035, 7, 1), D(2035, 12, 1));
    EXPECT_EQ(asked, 3);
  }
}

TEST_F(CashRequestTest, NoIncomeTaxMeansNoTaxableShare) {
  auto act = NewAct(rpmDollarFlat, 0);
  act->SetPayoutDollar(Currency(1000));
  act->SetTaxMethod(rstbFullyTaxable);
  Harness.Run(D(2035, 7, 1), D(2035, 8, 1));
  EXPECT_DOUBLE_EQ(Harness.Step(*act, 2035, 8)->PercentTaxable, 0);
  H.Mgr.Settings().SetTaxMethod(rtmFlatTax);
  Harness.Run(D(2035, 7, 1), D(2035, 8, 1));
  EXPECT_DOUBLE_EQ(Harness.Step(*act, 2035, 8)->PercentTaxable, 1);
}

}  // namespace
}  // namespace kivu::test
