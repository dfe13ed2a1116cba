// The Roth part of a defined-contribution account: the split of the yearly
// maximum between the two parts, the per-paycheck maximum, when the part is
// active, that it calculates through its DC account and that it has no
// required distributions.
#include <gtest/gtest.h>

#include "pension/dc_fixture.h"
#include "model/accounts/pre_retire_values.h"

namespace kivu {
namespace {

using test::DCHousehold;

TEST(DCMaxContribMgrs, PerPaycheckMaximumIsCutToCents) {
  TDPreTaxCMaxContribMgr preTax;
  TDCRothMaxContribMgr roth;
  preTax.SetContribPerYear(26);
  roth.SetContribPerYear(26);
  EXPECT_EQ(preTax.GetContrib(Currency(23000), 0.6), Currency(530.76));
  EXPECT_EQ(roth.GetContrib(Currency(23000), 0.4), Currency(353.84));
}

class DCRothTest : public ::testing::Test {
public:
  DCHousehold H;
  std::unique_ptr<TDCAccount> Act = H.Account(true);
  TDCRothAccount& Roth = Act->RothAct();

  // The employee deposits of 2027 of each part.
  std::pair<Currency, Currency> Deposits2027() {
    Act->RetireActBalance();
    return {Act->PreRetireValues().ItemizedValues().EEContribForYear(2027),
            Roth.PreRetireValues().ItemizedValues().EEContribForYear(2027)};
  }
};

TEST_F(DCRothTest, BothOnTheMaximumSplitTheYearlyLimit) {
  Act->SetContribMethod(radmMaximum);
  Roth.SetContribMethod(radmMaximum);
  Act->SetPreTaxPercentOfMax(60);
  ASSERT_TRUE(Roth.Active());
  EXPECT_DOUBLE_EQ(Act->MaxContribSharePercent(), 60);
  EXPECT_DOUBLE_EQ(Roth.MaxContribSharePercent(), 40);
  const auto [preTax, roth] = Deposits2027();
  const double limit = (preTax + roth).ToDouble();
  ASSERT_GT(limit, 20000);
  EXPECT_NEAR(preTax.ToDouble(), 0.6 * limit, 1.0);
  EXPECT_NEAR(roth.ToDouble(), 0.4 * limit, 1.0);
}

TEST_F(DCRothTest, OnlyThePreTaxPartOnTheMaximumTakesAll) {
  Act->SetContribMethod(radmMaximum);
  Act->SetPreTaxPercentOfMax(60);
  Roth.SetContribMethod(radmMaximum);
  const auto [splitPreTax, splitRoth] = Deposits2027();
  Roth.SetContribMethod(radmPercentOfPay);
  EXPECT_DOUBLE_EQ(Act->MaxContribSharePercent(), 100);
  const auto [preTax, roth] = Deposits2027();
  EXPECT_NEAR(preTax.ToDouble(), (splitPreTax + splitRoth).ToDouble(), 1.0);
  EXPECT_EQ(roth, Currency());
}

TEST_F(DCRothTest, RothShareIsTheRestOfThePreTaxShare) {
  Act->SetContribMethod(radmMaximum);
  Act->SetPreTaxPercentOfMax(75);
  Roth.SetContribMethod(radmMaximum);
  EXPECT_DOUBLE_EQ(Roth.RothPercentOfMax(), 25);
  Act->SetContribMethod(radmPercentOfPay);
  EXPECT_DOUBLE_EQ(Roth.RothPercentOfMax(), 100);
}

TEST_F(DCRothTest, PlanWithoutRothKeepsThePartInactive) {
  std::unique_ptr<TDCAccount> plain = H.Account(false);
  plain->SetAllowRothAct(true);
  EXPECT_FALSE(plain->RothAct().Active());
  Act->SetAllowRothAct(false);
  Act->RetireActBalance();
  EXPECT_FALSE(Roth.Active());
  Act->SetAllowRothAct(true);
  Act->RetireActBalance();
  EXPECT_TRUE(Roth.Active());
}

TEST_F(DCRothTest, AskingTheRothPartCalculatesItsDCAccount) {
  Act->SetActBalance(Currency(1000));
  Roth.SetActBalance(Currency(2000));
  EXPECT_EQ(Roth.RetireBalance(), Currency(2000));
  EXPECT_FALSE(Act->Dirty());
  EXPECT_FALSE(Roth.IsStandalone());
  EXPECT_EQ(Roth.ParentAccount(), Act.get());
  EXPECT_FALSE(Roth.IsTaxable());
}

TEST_F(DCRothTest, OnlyThePensionSideFixesItsTaxedShare) {
  // The pre-tax side is a pension, taxed in full whatever its settings; the
  // Roth side's share follows its tax basis.
  EXPECT_TRUE(Act->IsFullyTaxable());
  EXPECT_EQ(Act->FixedTaxShare(), 1);
  EXPECT_EQ(Roth.FixedTaxShare(), -1);
}

TEST_F(DCRothTest, RothTablesHaveNoEmployerColumnsAndThePairAnswersAsCashAccounts) {
  EXPECT_FALSE(Roth.PreRetireValues().HasERContrib());
  EXPECT_FALSE(Roth.PreRetireValues().HasERBalance());
  EXPECT_TRUE(Roth.PreRetireValues().HasEEContrib());
  EXPECT_TRUE(Act->PreRetireValues().HasERContrib());
  // A calculation leaves the setting as it is.
  Act->RetireActBalance();
  EXPECT_FALSE(Roth.PreRetireValues().HasERContrib());

  for (TRetireAccount* account : {static_cast<TRetireAccount*>(Act.get()), static_cast<TRetireAccount*>(&Roth)}) {
    SCOPED_TRACE(account->ClassName());
    IRetireActDistOptions* options = Supports<IRetireActDistOptions>(account);
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->HasRetireROR());
    EXPECT_TRUE(options->HasPayoutMethod());
    EXPECT_EQ(options->Account(), account);
    EXPECT_NE(Supports<ICashActDist>(account), nullptr);
    EXPECT_NE(Supports<ICashActContrib>(account), nullptr);
  }
  // The DC account's constant answers: fully taxable (3), and the pre-tax
  // side of its pair.
  IRetireActDistOptions& options = *Act;
  EXPECT_EQ(static_cast<int>(options.TaxMethod()), 3);
  EXPECT_TRUE(static_cast<ICashActContrib&>(*Act).IsPreTaxOfRothPair());
  EXPECT_FALSE(static_cast<ICashActContrib&>(Roth).IsPreTaxOfRothPair());
}

// A designated Roth account has no required distributions for 2024 and
// later (SECURE 2.0 Act § 325), whatever the setting says; the pre-tax part
// beside it has them.
TEST(DCRothRMD, NoneFor2024AndLaterWithTheSettingOnOrOff) {
  for (const bool setting : {false, true}) {
    DCHousehold h;
    h.SetUp(EncodeDate(1950, 2, 1), 77, 12);
    h.Mgr.Settings().SetRMDsFrom401kRoth(setting);
    std::unique_ptr<TDCAccount> act = h.Account(true);
    act->SetActBalance(Currency(200000));
    act->RothAct().SetActBalance(Currency(200000));
    act->SetPayoutMethod(rpmAsNeeded);
    act->RothAct().SetPayoutMethod(rpmAsNeeded);
    h.Harness.Add(*act);
    h.Harness.Add(act->RothAct());
    h.Harness.Run(h.Client->RetireDate(), EncodeDate(2029, 12, 31));
    EXPECT_EQ(h.Harness.TotalForYear(act->RothAct(), 2028), Currency()) << setting;
    EXPECT_EQ(act->RothAct().RMDAmount(), Currency()) << setting;
    EXPECT_GT(h.Harness.Step(*act, 2028, 12)->EOYRMD, Currency()) << setting;
  }
}

}  // namespace
}  // namespace kivu
