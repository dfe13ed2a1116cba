// New savings accounts take their payout method and rates from "Default".
#include <gtest/gtest.h>

#include "gap_core/register_gap_settings.h"
#include "gap_core/results/test_pages.h"
#include "gap_core/settings/default_setup.h"
#include "gap_core/settings/pension_config.h"
#include "model/accounts/account_fixture.h"
#include "model/accum/new_account_defaults.h"
#include "model/accum/savings_acts.h"
#include "settings/config.h"

namespace kivu::test {
namespace {

class NewSavingsAccountDefaultsTest : public ::testing::Test, public Household {
protected:
  void SetUp() override {
    RegisterThreeTestPages();
    FreeConfig();
  }
  void TearDown() override {
    FreeConfig();
    SetNewAccountDefaultsSource(nullptr);
    ClearDBCalcFormRegistry();
  }
};

TEST_F(NewSavingsAccountDefaultsTest, WithoutTheLinkTheAccountKeepsItsOwnValues) {
  SetNewAccountDefaultsSource(nullptr);
  kivu::TSavingsActs acts(&Mgr);
  kivu::TSavingsAct* act = acts.AddAccount(3);
  EXPECT_EQ(act->PayoutMethod(), rpmAsNeeded);
  EXPECT_DOUBLE_EQ(act->PreRetireInt(), 0);
  EXPECT_DOUBLE_EQ(act->PayoutPercent(), kivu::TSavingsAct(&Mgr, csClient, 9).PayoutPercent());
}

TEST_F(NewSavingsAccountDefaultsTest, WithTheLinkTheAccountTakesTheDefaults) {
  RegisterGapSettingsClasses();
  TConfig* config = GetConfig();
  ASSERT_NE(config, nullptr);
  // Only the TSP annuity and "Percent of Account" may be chosen; a savings
  // account cannot take the TSP annuity.
  std::string text = "[ExcludedRetirePayoutMethods]\n";
  for (int m = 0; m <= 10; ++m)
    if (m != rpmTSPAnnuity && m != rpmPercentOfAct) text += std::to_string(m) + "=0\n";
  text += "[Default]\nGapPayoutMethod=7\nPreRetireRate=7.25\nAfterRetireRate=3.5\nPayoutPercent=4.5\n";
  config->LoadFromText(text);

  kivu::TSavingsActs acts(&Mgr);
  kivu::TSavingsAct* act = acts.AddAccount(3);
  EXPECT_EQ(act->PayoutMethod(), rpmPercentOfAct);
  EXPECT_DOUBLE_EQ(act->PreRetireInt(), 7.25);
  EXPECT_DOUBLE_EQ(act->PayoutROR(), 3.5);
  EXPECT_DOUBLE_EQ(act->PayoutPercent(), 4.5);
  EXPECT_EQ(act->Name(), "New Savings Account");
  EXPECT_EQ(config->Get<TDefaultSetup>("Default")->StoredGapPayoutMethod(), rpmPercentOfAct);
}

}  // namespace
}  // namespace kivu::test
