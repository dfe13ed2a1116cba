// Settings of the cash-value account: change detection, defaults taken from
// the calculation, the growth tables and the refusal of bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "model/accounts/cash_value/cash_act_fixture.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/accounts/risk_profile.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/model_exceptions.h"
#include "shared/money_routines.h"

namespace kivu::test {
namespace {

struct CashSettingsTest : ::testing::Test, CashHousehold {
  std::unique_ptr<TTestCashAct> Act = NewAct(rpmAsNeeded, 5);
};

TEST_F(CashSettingsTest, AnnuityReductionIsKeptWithinAHundredPercent) {
  Act->SetAnnuityReduceValue(150);
  EXPECT_DOUBLE_EQ(Act->AnnuityReduceValue(), 100);
  Act->SetAnnuityReduceValue(-5);
  EXPECT_DOUBLE_EQ(Act->AnnuityReduceValue(), 0);
}

TEST_F(CashSettingsTest, GrowthTablesFollowTheRateOfReturn) {
  EXPECT_NEAR(Act->GrowthFactor(31, false), std::pow(1.05, 31.0 / 365), 1e-13);
  EXPECT_NEAR(Act->GrowthFactor(29, true), std::pow(1.05, 29.0 / 366), 1e-13);
  EXPECT_NEAR(Act->GrowthFactor(400, false), std::pow(1.05, 400.0 / 365), 1e-12);
  EXPECT_DOUBLE_EQ(Act->GrowthFactor(0, false), 1);
  Act->UpdateValues();
  Act->SetPayoutROR(5.00005);
  EXPECT_TRUE(Act->RORTablesReady());
  EXPECT_FALSE(Act->Dirty());
  Act->SetPayoutROR(6);
  EXPECT_FALSE(Act->RORTablesReady());
  EXPECT_TRUE(Act->Dirty());
  EXPECT_NEAR(Act->GrowthFactor(31, false), std::pow(1.06, 31.0 / 365), 1e-13);
  // A loss of everything leaves nothing, never a number that is not one.
  Act->SetPayoutROR(-150);
  EXPECT_DOUBLE_EQ(Act->GrowthFactor(31, false), 0);
}

// The months keep a copy of the 30- and 31-day growth of the kind of year
// they are in: a run after the rate changed, or over common and leap years
// alike, grows every month exactly as an account that never had another rate.
TEST_F(CashSettingsTest, MonthsAfterARateChangeGrowAsAtThatRateAlone) {
  Harness.Run(D(2035, 7, 1), D(2041, 1, 1));
  Act->SetPayoutROR(6);
  auto fresh = NewAct(rpmAsNeeded, 6);
  Harness.Run(D(2035, 7, 1), D(2041, 1, 1));
  const TActRetireMonths& rows = Act->MonthlyValues();
  const TActRetireMonths& expected = fresh->MonthlyValues();
  ASSERT_EQ(rows.Count(), expected.Count());
  ASSERT_GT(rows.Count(), 60);
  for (int i = 0; i < rows.Count(); ++i) {
    EXPECT_EQ(rows.Items(i)->Balance(), expected.Items(i)->Balance()) << i;
    EXPECT_EQ(rows.Items(i)->MonthlyRate(), expected.Items(i)->MonthlyRate()) << i;
  }
  EXPECT_NEAR(Row(*Act, 2040, 12)->MonthlyRate(), std::pow(1.06, 31.0 / 366), 1e-13);
  EXPECT_NEAR(Row(*Act, 2041, 1)->MonthlyRate(), std::pow(1.06, 31.0 / 365), 1e-13);
}

// An account that grows by a rule of its own says so, and every month of
// it then grows by that rule, the 30- and 31-day months as well as the
// others, never by the tables of its rate.
TEST_F(CashSettingsTest, AnAccountWithAGrowthOfItsOwnGrowsEveryMonthByIt) {
  struct TOwnGrowthAct : TTestCashAct {
    TOwnGrowthAct(TRetireActMgr* aMgr, TRetirePersonBase* aPerson) : TTestCashAct(aMgr, aPerson, 5, rpmAsNeeded) {
      FOwnMonthGrowth = true;
    }
    bool UseStandardGrowth(const TRetireMonthPersonInfo& aMonth, double& aFactor) override {
      aFactor = aMonth.Month % 2 ? 1.01 : 1.002;
      return false;
    }
  };
  TOwnGrowthAct act(&H.Mgr, H.Client.get());
  Harness.Run(D(2035, 7, 1), D(2037, 1, 1));
  const TActRetireMonths& rows = act.MonthlyValues();
  ASSERT_GT(rows.Count(), 12);
  for (int i = 1; i < rows.Count(); ++i) {
    const TActRetireMonth& row = *rows.Items(i);
    const double factor = row.Month() % 2 ? 1.01 : 1.002;
    const Currency last = rows.Items(i - 1)->Balance();
    EXPECT_EQ(row.MonthlyRate(), factor) << i;
    EXPECT_EQ(row.Balance(), last + Currency(MoneyRound((factor - 1) * last.ToDouble()))) << i;
  }
}

// What decides how a month grows may change between runs (a rate function
// set or taken away, another rate, an annuity for the payout): each run after such an edit grows every month as an account
// that was set up that way from the start.
TEST_F(CashSettingsTest, EditsOfHowMonthsGrowAreSeenByTheNextRun) {
  const auto twoPercent = [](TDateTime, TDateTime, TDateTime) { return 1.02; };
  struct TEdit {
    const char* What;
    std::function<void(TTestCashAct&)> Apply;
  };
  const TEdit edits[] = {
      {"a rate function", [&](TTestCashAct& a) { a.SetDistRateFunc(twoPercent); }},
      {"no rate function", [](TTestCashAct& a) { a.SetDistRateFunc(nullptr); }},
      {"another rate of return", [](TTestCashAct& a) { a.SetPayoutROR(7); }},
      {"an annuity", [](TTestCashAct& a) { a.SetPayoutMethod(rpmAnnuitize); }},
      {"as needed again", [](TTestCashAct& a) { a.SetPayoutMethod(rpmAsNeeded); }},
  };
  Harness.Add(*Act);
  Harness.Run(D(2035, 7, 1), D(2038, 3, 1));
  const auto balances = [this] {
    std::vector<Currency> result;
    for (const TActRetireMonth* row : Act->MonthlyValues()) result.push_back(row->Balance());
    return result;
  };
  std::vector<Currency> before = balances();
  std::vector<const TEdit*> applied;
  for (const TEdit& edit : edits) {
    edit.Apply(*Act);
    applied.push_back(&edit);
    Harness.Run(D(2035, 7, 1), D(2038, 3, 1));
    // Each edit changes the months, so that the comparison below says something.
    EXPECT_NE(balances(), before) << edit.What;
    before = balances();
    // A fresh account with every edit so far, run on its own.
    auto fresh = NewAct(rpmAsNeeded, 5);
    for (const TEdit* e : applied) e->Apply(*fresh);
    TMonthHarness alone{H.Mgr};
    alone.Add(*fresh);
    alone.Run(D(2035, 7, 1), D(2038, 3, 1));
    const TActRetireMonths& rows = Act->MonthlyValues();
    const TActRetireMonths& expected = fresh->MonthlyValues();
    ASSERT_EQ(rows.Count(), expected.Count()) << edit.What;
    ASSERT_GT(rows.Count(), 24) << edit.What;
    for (int i = 0; i < rows.Count(); ++i) {
      EXPECT_EQ(rows.Items(i)->Balance(), expected.Items(i)->Balance()) << edit.What << " row " << i;
      EXPECT_EQ(rows.Items(i)->Interest(), expected.Items(i)->Interest()) << edit.What << " row " << i;
      EXPECT_EQ(rows.Items(i)->MonthlyRate(), expected.Items(i)->MonthlyRate()) << edit.What << " row " << i;
      EXPECT_EQ(rows.Items(i)->TotalDist(), expected.Items(i)->TotalDist()) << edit.What << " row " << i;
    }
  }
}

TEST_F(CashSettingsTest, DefaultsOfTheCalculationAndTheRiskProfile) {
  TRetireCalcSettings& s = H.Mgr.Settings();
  s.SetDefaultPayoutMethod(rpmPercentOfAct);
  s.SetDefaultPayoutROR(4);
  s.SetDefaultAnnuityRate(7);
  s.SetDefaultAnnuityReduceMethod(asrmOwnerDemise);
  s.SetDefaultAnnuityReduceValue(25);
  s.SetUseDefaultPayoutROR(true);
  EXPECT_EQ(Act->PayoutMethod(), rpmAsNeeded);  // the rate default needs the method default
  EXPECT_DOUBLE_EQ(Act->PayoutROR(), 5);
  s.SetUseDefaultPayoutMethod(true);
  EXPECT_EQ(Act->PayoutMethod(), rpmPercentOfAct);
  EXPECT_EQ(Act->StoredPayoutMethod(), rpmAsNeeded);
  EXPECT_DOUBLE_EQ(Act->PayoutROR(), 4);
  EXPECT_EQ(Act->AnnuityReduceMethod(), asrmOwnerDemise);
  EXPECT_DOUBLE_EQ(Act->AnnuityReduceValue(), 25);
  s.SetDefaultPayoutMethod(rpmAnnuitize);
  EXPECT_DOUBLE_EQ(Act->PayoutROR(), 7);
  EXPECT_FALSE(Act->AllowReRequest());

  H.Mgr.RiskProfile().SetOnGetRetireROR([](TRiskProfileConfig&) { return 3.5; });
  H.Mgr.RiskProfile().SetActive(true);
  EXPECT_DOUBLE_EQ(Act->RetireROR(), 3.5);
}

TEST_F(CashSettingsTest, BadInputIsRefusedAndChangesNothing) {
  EXPECT_THROW(Act->SetPayoutMethod(static_cast<TRetirePayoutMethod>(PAYOUTMETHOD_HI + 1)), EPensionRangeException);
  EXPECT_THROW(Act->SetTaxMethod(static_cast<TRetireSavingsTaxBasis>(4)), EPensionRangeException);
  EXPECT_THROW(Act->SetAnnuityReduceMethod(static_cast<TAnnuitySurvivorReduceMethod>(-1)), EPensionRangeException);
  EXPECT_THROW(Act->SetDistStartMethod(static_cast<TSavingsDistStartMethods>(9)), EPensionRangeException);
  EXPECT_THROW(Act->SetPayoutPercent(100.5), EPensionRangeException);
  EXPECT_THROW(Act->SetPayoutPercent(-1), EPensionRangeException);
  EXPECT_THROW(Act->SetPayoutDollar(Currency(-1)), EPensionRangeException);
  EXPECT_THROW(Act->SetTaxCostBasis(Currency(-1)), EPensionRangeException);
  EXPECT_THROW(Act->SetAmortizeEndingBalance(Currency(-1)), EPensionRangeException);
  EXPECT_THROW(Act->SetPayoutROR(NAN), EPensionRangeException);
  EXPECT_THROW(TTestCashAct(&H.Mgr, H.Client.get(), 5, static_cast<TRetirePayoutMethod>(42)), EPensionRangeException);
  EXPECT_EQ(Act->PayoutMethod(), rpmAsNeeded);
  EXPECT_EQ(Act->TaxMethod(), rstbNoTaxes);
  EXPECT_DOUBLE_EQ(Act->PayoutPercent(), 0);
  EXPECT_EQ(Act->PayoutDollar(), Currency());
  Act->SetPayoutPercent(6);
  EXPECT_DOUBLE_EQ(Act->MonthlyPayoutFraction(), 0.005);
  // A start before birth or at an impossible age falls back to retirement.
  Act->SetDistStartMethod(sdsmDate);
  Act->SetDistStartValue(D(1950, 1, 1));
  EXPECT_EQ(Act->DistStartDate(), H.Client->RetireDate());
  Act->SetDistStartMethod(sdsmOwnersAge);
  Act->SetDistStartValue(-20000);
  EXPECT_EQ(Act->DistStartDate(), H.Client->RetireDate());
}

// The TSP annuity is bought by TSP accounts only: another cash account under
// it annuitizes at the settings' default annuity rate and says why, instead
// of stopping the projection; a method outside the enumeration still stops it.
TEST_F(CashSettingsTest, TSPAnnuityMethodOfAnotherAccountAnnuitizesAtTheDefaultRate) {
  H.Mgr.Settings().SetDefaultPayoutMethod(rpmTSPAnnuity);
  H.Mgr.Settings().SetUseDefaultPayoutMethod(true);
  H.Mgr.Settings().SetDefaultAnnuityRate(6);
  Harness.Run(D(2035, 7, 1), D(2035, 9, 1));
  EXPECT_TRUE(Act->TSPAnnuityStandIn());
  EXPECT_EQ(Harness.Step(*Act, 2035, 8)->Paid, Currency(600));
  EXPECT_EQ(Harness.Step(*Act, 2035, 9)->Paid, Currency(600));
  ASSERT_GT(Act->Errors().Count(), 0);
  EXPECT_EQ(Act->Errors().Items(0)->Msg(), TSPAnnuityStandInWarning(Act->Name()));
  EXPECT_FALSE(H.Mgr.Calculating());

  H.Mgr.Settings().SetDefaultPayoutMethod(static_cast<TRetirePayoutMethod>(11));
  Act->Invalidate();
  TMonthHarness again(H.Mgr);
  again.Add(*Act);
  EXPECT_THROW(again.Run(D(2035, 7, 1), D(2035, 8, 1)), EKIVUException);
  EXPECT_FALSE(H.Mgr.Calculating());
}

TEST_F(CashSettingsTest, BalancesBeforeAndDuringDistributions) {
  EXPECT_TRUE(Act->HasBalance());
  EXPECT_TRUE(Act->HasRetireBalance());
  EXPECT_EQ(Act->RetireBalance(), Currency(100000));
  Act->Invalidate();
  EXPECT_FALSE(Act->RORTablesReady());
  EXPECT_TRUE(Act->Dirty());

  auto copy = NewAct(rpmInterest, 1, Currency());
  Act->SetPayoutDollar(Currency(250));
  Act->SetAnnuityReduceValue(40);
  copy->Assign(*Act);
  EXPECT_EQ(copy->StoredPayoutMethod(), rpmAsNeeded);
  EXPECT_EQ(copy->PayoutDollar(), Currency(250));
  EXPECT_DOUBLE_EQ(copy->AnnuityReduceValue(), 40);
  EXPECT_DOUBLE_EQ(copy->PayoutROR(), 5);

  Act->Balance = Currency(12);
  Harness.Add(*Act);
  Harness.ReRequestAt(*Act, D(2035, 8, 1), {rartUnrestrictedNeed, Currency(20)});
  Harness.Run(D(2035, 7, 1), D(2035, 8, 1));
  EXPECT_FALSE(Act->HasBalance());
  EXPECT_TRUE(Act->HasRetireBalance());
}

}  // namespace
}  // namespace kivu::test
