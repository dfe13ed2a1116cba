// The defined-contribution account: its payouts month by month, extra
// requests, required distributions, the settings' defaults, the TSP
// annuity method it cannot buy, its limits and transfer deposits.
#include <gtest/gtest.h>

#include "pension/dc_fixture.h"
#include "model/accounts/retire_account_may_pay.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/accum/side_fund.h"
#include "model/model_exceptions.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

using test::DCHousehold;
using test::TReRequest;

class DCAccountTest : public ::testing::Test {
public:
  DCHousehold H;
  std::unique_ptr<TDCAccount> Act = H.Account();
  TDateTime Retire = H.Client->RetireDate();

  DCAccountTest() {
    Act->SetActBalance(Currency(250000));
    Act->SetAccumROR(0);
    H.Harness.Add(*Act);
  }
  void Run(int aMonths) { H.Harness.Run(Retire, IncMonth(Retire, aMonths)); }
};

TEST_F(DCAccountTest, BalanceAtRetirementWithoutDepositsOrGrowth) {
  EXPECT_EQ(Act->RetireActBalance(), Currency(250000));
  EXPECT_EQ(Act->PlanType(), 2);
  EXPECT_EQ(Act->ContribLimitClassName(), RetireFunds().GetByType(dcft401k)->FundName());
}

TEST_F(DCAccountTest, AnnuityPaysFromTheFirstMonthAndEmptiesTheBalance) {
  Act->SetPayoutMethod(rpmAnnuitize);
  Act->SetPayoutROR(6.5);
  Run(3);
  for (const test::TMonthStep& step : H.Harness.Steps(*Act)) EXPECT_EQ(step.Paid, Currency(1625));
  ASSERT_FALSE(Act->MonthlyValues().IsEmpty());
  for (const TActRetireMonth* row : Act->MonthlyValues()) EXPECT_EQ(row->Balance(), Currency());
  EXPECT_FALSE(Act->AllowReRequest());
}

TEST_F(DCAccountTest, RemainingRequiredDistributionCountsFromOneCent) {
  Act->SetRemainingRMD(Currency(0.009));
  EXPECT_FALSE(Act->HasRMDMoney());
  Act->SetRemainingRMD(Currency(0.01));
  EXPECT_TRUE(Act->HasRMDMoney());
}

TEST_F(DCAccountTest, RestrictedNeedUnderInterestLeavesTheRetirementBalance) {
  Act->SetPayoutMethod(rpmInterest);
  Act->SetPayoutROR(6);
  H.Harness.ReRequestAt(*Act, IncMonth(Retire, 6), TReRequest{rartRestrictedNeed, Currency(50000)});
  Run(8);
  const Currency taken = H.Harness.TotalForYear(*Act, 2043) + H.Harness.TotalForYear(*Act, 2044);
  EXPECT_GT(taken, Currency());
  EXPECT_LT(taken, Currency(10000));
  const TActRetireMonths& rows = Act->MonthlyValues();
  for (int i = 0; i < rows.Count(); ++i) EXPECT_GE(rows.Items(i)->Balance(), Act->RetireActBalance());
}

// The re-request passes pass over an account that says no request can pay,
// and their inline question answers as the account does.
TEST_F(DCAccountTest, ASpentAccountSaysNoRequestCanPay) {
  Act->SetPayoutMethod(rpmAsNeeded);
  ASSERT_EQ(Act->ReRequestPayingRows(), &Act->MonthlyValues());
  EXPECT_FALSE(Act->MayPayOnReRequest());  // no months yet
  EXPECT_EQ(Act->MayPayOnReRequestNow(), Act->MayPayOnReRequest());
  Run(4);
  const TActRetireMonths& rows = Act->MonthlyValues();
  ASSERT_GE(rows.Count(), 4);
  EXPECT_TRUE(Act->MayPayOnReRequest());
  EXPECT_EQ(Act->MayPayOnReRequestNow(), Act->MayPayOnReRequest());
  Currency balance;
  TRetireUpdatedBalances updated;
  // Everything is taken in the second month, and the later months keep nothing.
  EXPECT_GT(Act->ReRequestFunds(rartUnrestrictedNeed, rows.Items(1)->Date(), Currency(500000), 1, balance, updated),
            Currency());
  EXPECT_FALSE(Act->MayPayOnReRequest());
  EXPECT_EQ(Act->MayPayOnReRequestNow(), Act->MayPayOnReRequest());
  // A required distribution still owed asks for no balance of its own.
  Act->SetRemainingRMD(Currency(1000));
  for (TRetireAccountRequestType type : {rartRMDRequirements, rartRestrictedNeed, rartUnrestrictedNeed, rartTransfer})
    for (int i = 1; i < rows.Count(); ++i) {
      updated.Clear();
      EXPECT_EQ(Act->ReRequestFunds(type, rows.Items(i)->Date(), Currency(10), 1, balance, updated), Currency())
          << type << " row " << i;
      EXPECT_EQ(updated.Count(), 0);
    }
  EXPECT_EQ(Act->RemainingRMD(), Currency(1000));
}

// A request from a row takes no more than the later rows let it give (the
// last balance discounted back row by row), however the cap is known:
// growing rows whose last balance covers what is wanted, rows drained from
// the last first so that the cap binds, and the last row itself.
TEST(DCAccountRequestTest, ARequestTakesNoMoreThanTheLaterRowsLetItsRowGive) {
  struct TCase {
    const char* Name;
    double PayoutROR;
    Currency Drained;  // taken from the last row first
    bool AtLastRow;
    Currency Asked;
  };
  const TCase cases[] = {{"growing, room to spare", 6, Currency(), false, Currency(10000.37)},
                         {"growing, the row's balance binds", 6, Currency(), false, Currency(900000)},
                         {"growing, the cap binds", 6, Currency(250000), false, Currency(10000)},
                         {"flat, the cap binds", 0, Currency(247000), false, Currency(10000)},
                         {"the last row", 6, Currency(), true, Currency(10000)}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    DCHousehold household;
    std::unique_ptr<TDCAccount> act = household.Account();
    act->SetActBalance(Currency(250000));
    act->SetAccumROR(0);
    act->SetPayoutMethod(rpmAsNeeded);
    act->SetPayoutROR(c.PayoutROR);
    household.Harness.Add(*act);
    const TDateTime retire = household.Client->RetireDate();
    household.Harness.Run(retire, IncMonth(retire, 6));
    TActRetireMonths& rows = act->MonthlyValues();
    ASSERT_GE(rows.Count(), 5);
    Currency balance;
    TRetireUpdatedBalances updated;
    if (c.Drained > Currency()) {
      act->ReRequestFunds(rartUnrestrictedNeed, rows.Last().Date(), c.Drained, 1, balance, updated);
    }
    const int g = c.AtLastRow ? rows.Count() - 1 : 1;
    const Currency wanted = std::min(c.Asked, rows.Items(g)->Balance());
    const Currency expected = MoneyRoundCurrency(std::min(wanted, rows.GetMaximumWithdrawal(g)));
    ASSERT_GT(expected, Currency());
    // The cap binds where the last row was drained, and nowhere else.
    EXPECT_EQ(expected < wanted, c.Drained > Currency());
    updated.Clear();
    EXPECT_EQ(act->ReRequestFunds(rartUnrestrictedNeed, rows.Items(g)->Date(), c.Asked, 1, balance, updated), expected);
    EXPECT_EQ(balance, rows.Items(g)->Balance());
  }
}

TEST_F(DCAccountTest, MarketResponsiveOutsideItsTablePaysNothing) {
  Act->SetPayoutMethod(rpmMarketResponsive);
  Act->SetPayoutPercent(4);
  Act->SetPayoutTimeHorz(rpth20Years);
  Act->SetPayoutAssetAlloc(praaAggressive);
  Run(14);
  for (const test::TMonthStep& step : H.Harness.Steps(*Act)) EXPECT_EQ(step.Paid, Currency());
}

TEST_F(DCAccountTest, SettingsDefaultsReplaceTheAnnuityValuesOnly) {
  Act->SetPayoutROR(4);
  Act->SetPayoutPercent(5);
  Act->SetPayoutDollar(Currency(900));
  Act->SetAnnuityReduceMethod(asrmNone);
  TRetireCalcSettings& s = H.Mgr.Settings();
  s.SetUseDefaultPayoutMethod(true);
  s.SetUseDefaultPayoutROR(true);
  s.SetDefaultPayoutMethod(rpmAnnuitize);
  s.SetDefaultAnnuityRate(7);
  s.SetDefaultAnnuityReduceMethod(asrmFirstDemise);
  s.SetDefaultAnnuityReduceValue(50);
  EXPECT_DOUBLE_EQ(Act->PayoutROR(), 7);
  EXPECT_EQ(Act->AnnuityReduceMethod(), asrmFirstDemise);
  EXPECT_DOUBLE_EQ(Act->AnnuityReduceValue(), 50);
  EXPECT_DOUBLE_EQ(Act->PayoutPercent(), 5);
  EXPECT_EQ(Act->PayoutDollar(), Currency(900));
}

// The TSP annuity is bought by TSP accounts only: under it the account
// annuitizes at the default annuity rate and says so, instead of stopping
// the projection.
TEST_F(DCAccountTest, TSPAnnuityMethodAnnuitizesAtTheDefaultRate) {
  TRetireCalcSettings& s = H.Mgr.Settings();
  s.SetUseDefaultPayoutMethod(true);
  s.SetDefaultPayoutMethod(rpmTSPAnnuity);
  s.SetDefaultAnnuityRate(6);
  Run(2);
  for (const test::TMonthStep& step : H.Harness.Steps(*Act)) EXPECT_EQ(step.Paid, Currency(1500));
  ASSERT_GT(Act->Errors().Count(), 0);
  EXPECT_EQ(Act->Errors().Items(0)->Msg(),
            "Only TSP accounts can purchase a TSP annuity: " + Act->Name() +
                " is annuitized at the default annuity rate instead.");
}

// The Roth part pays through the cash-account payout, which takes the same
// stand-in for the TSP annuity.
TEST(DCRothPayout, TSPAnnuityMethodAnnuitizesTheRothPartToo) {
  DCHousehold h;
  std::unique_ptr<TDCAccount> act = h.Account(true);
  act->SetActBalance(Currency(250000));
  act->SetAccumROR(0);
  TDCRothAccount& roth = act->RothAct();
  roth.SetActBalance(Currency(120000));
  roth.SetAccumROR(0);
  TRetireCalcSettings& s = h.Mgr.Settings();
  s.SetUseDefaultPayoutMethod(true);
  s.SetDefaultPayoutMethod(rpmTSPAnnuity);
  s.SetDefaultAnnuityRate(6);
  h.Harness.Add(*act);
  h.Harness.Add(roth);
  const TDateTime retire = h.Client->RetireDate();
  h.Harness.Run(retire, IncMonth(retire, 3));
  ASSERT_TRUE(roth.Active());
  EXPECT_TRUE(roth.TSPAnnuityStandIn());
  // As every cash account it pays from the month after its opening row, at
  // the rate that pays 1,500 on the pre-tax part's 250,000.
  const std::vector<test::TMonthStep>& steps = h.Harness.Steps(roth);
  ASSERT_EQ(steps.size(), 4u);
  for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_EQ(steps[i].Paid, Currency(720)) << i;
  for (const test::TMonthStep& step : h.Harness.Steps(*act)) EXPECT_EQ(step.Paid, Currency(1500));
  ASSERT_GT(roth.Errors().Count(), 0);
  EXPECT_EQ(roth.Errors().Items(0)->Msg(), TSPAnnuityStandInWarning(roth.Name()));
}

TEST_F(DCAccountTest, OutOfRangeStoredMethodStillRaises) {
  TRetireCalcSettings& s = H.Mgr.Settings();
  s.SetUseDefaultPayoutMethod(true);
  s.SetDefaultPayoutMethod(static_cast<TRetirePayoutMethod>(11));
  try {
    Run(1);
    FAIL() << "no exception";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "undefined");
  }
}

TEST_F(DCAccountTest, DollarPayoutsAndTheirCOLA) {
  Act->SetPayoutMethod(rpmDollarCOLA);
  Act->SetPayoutDollar(Currency(1000));
  H.Mgr.Settings().SetRetireCOLA(2);
  Run(14);
  EXPECT_EQ(H.Harness.Step(*Act, 2043, 7)->Paid, Currency(1000));
  EXPECT_EQ(H.Harness.Step(*Act, 2044, 7)->Paid, Currency(1020));
}

TEST_F(DCAccountTest, TransferDepositsLandInTheRowOfTheirDate) {
  Act->SetPayoutMethod(rpmAsNeeded);
  Run(3);
  ITxDepostAct& tx = *Act;
  const TDateTime month = LastDayOfMonth(IncMonth(Retire, 1));
  ASSERT_TRUE(tx.TxHasMonth(month));
  const Currency before = Act->MonthlyValues().ItemByDate(month)->Balance();
  tx.TxDeposit(Act.get(), month, Currency(1000));
  EXPECT_EQ(Act->MonthlyValues().ItemByDate(month)->Balance(), before + Currency(1000));
  try {
    tx.TxDeposit(Act.get(), EncodeDate(2050, 1, 15), Currency(1));
    FAIL() << "no exception";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), ("Month not found to complete tranfer deposit for date: " +
                            DateToStr(EncodeDate(2050, 1, 15)) + " [" + IntToStr(Trunc(EncodeDate(2050, 1, 15))) + "]")
                               .c_str());
  }
}

TEST_F(DCAccountTest, TransferFromASourceThatIsNotFullyTaxableIsRefused) {
  TDCRothAccount& roth = Act->RothAct();
  try {
    Act->CheckTxSource(roth);
    FAIL() << "no exception";
  } catch (const EKIVUException& e) {
    EXPECT_EQ(std::string(e.what()),
              "Unable to transfer from " + roth.Name() + " to " + Act->Name() + ": source account is not fully taxable.");
  }
}

TEST(DCAccountLimits, A45YearOldsYearlyMaximum) {
  DCHousehold h;
  std::unique_ptr<TDCAccount> act = h.Account();
  EXPECT_EQ(act->CurrAnnualEEMaxContrib(), Currency(24500));
}

TEST(DCAccountRMD, PreTaxDistributionsStartAtThePublishedAge) {
  struct Case {
    int BirthYear;
    int FirstRMDYear;
  };
  for (const Case c : {Case{1955, 2028}, Case{1960, 2035}}) {
    DCHousehold h;
    h.SetUp(EncodeDate(c.BirthYear, 2, 1), 71, 12);
    std::unique_ptr<TDCAccount> act = h.Account();
    act->SetActBalance(Currency(300000));
    act->SetPayoutMethod(rpmAsNeeded);
    h.Harness.Add(*act);
    const TDateTime start = h.Client->RetireDate();
    h.Harness.Run(start, EncodeDate(c.FirstRMDYear, 12, 31));
    EXPECT_EQ(h.Harness.Step(*act, c.FirstRMDYear - 1, 12)->EOYRMD, Currency()) << c.BirthYear;
    EXPECT_GT(h.Harness.Step(*act, c.FirstRMDYear, 12)->EOYRMD, Currency()) << c.BirthYear;
  }
}

TEST(SideFundTransfer, DepositThroughTheInterfaceLandsInItsRow) {
  DCHousehold h;
  TRetireSideFundAct fund(&h.Mgr);
  const TDateTime month = EncodeDate(2044, 1, 31);
  fund.MonthlyValues().AddMonth(month, 63, Currency(100), 0, 1);
  ITxDepostAct& tx = fund;
  EXPECT_TRUE(tx.TxHasMonth(month));
  tx.TxDeposit(&fund, month, Currency(50));
  EXPECT_EQ(fund.MonthlyValues().Items(0)->Balance(), Currency(150));
}

}  // namespace
}  // namespace kivu
