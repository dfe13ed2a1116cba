#include "model/accounts/retire_account.h"

#include <gtest/gtest.h>

#include "account_fixture.h"
#include "model/accounts/account_rule_links.h"
#include "model/accounts/pre_retire_values.h"
#include "model/model_exceptions.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

using test::D;
using test::Household;
using test::TTestPerson;

// Whether an account draws on its highest tax tiers, for every setting:
// an account paying as needed goes by its tier inclusion, any other by its
// tier priority.
TEST(RetireAccountTest, UsesHighTaxTiersByTheSettingOfItsPayout) {
  test::TSavingsAct act(nullptr, nullptr);
  for (bool asNeeded : {true, false})
    for (TDistTaxTierPriority priority : {ttdpLowestTiers, ttdpHighestTiers})
      for (int model = rtdmAllTiers; model <= rtdmTiersAtBelow; ++model) {
        act.AsNeeded = asNeeded;
        act.SetTaxTierPriority(priority);
        act.SetTaxDistModel(static_cast<TRetireTaxTierInclusion>(model));
        const bool highModel = model == rtdmHighest || model == rtdmHighestCount || model == rtdmTiersAtAbove;
        EXPECT_EQ(act.UsesHighTaxTiers(), asNeeded ? highModel : priority == ttdpHighestTiers)
            << asNeeded << " " << priority << " " << model;
      }
}

TEST(RetireAccountTest, AccountWithoutOwnerOrManager) {
  test::TSavingsAct act(nullptr, nullptr);
  EXPECT_EQ(act.ActID(), -1);
  EXPECT_EQ(act.InternalName(), "TSavingsAct_-1");
  EXPECT_FALSE(act.UsesPerson(csClient));
  EXPECT_FALSE(act.UsesPerson(csSpouse));
  EXPECT_TRUE(act.Dirty());
  EXPECT_THROW(act.OwnerSuffix(), EKIVUException);
  EXPECT_THROW(act.CalcDistStartDate(sdsmAtRetirement, 0), EKIVUException);
  EXPECT_THROW(act.CurrAnnualEEMaxContrib(), EKIVUException);
  EXPECT_EQ(act.ContribLimitClassID(), NO_FUND_CLASS_ID);
  EXPECT_EQ(act.ContribLimitClassName(), "None");
  EXPECT_EQ(act.DistRequestEndDate(), 2147483647.0);
}

struct AccountFixture : ::testing::Test, Household {
  test::TSavingsActs Acts{&Mgr};
  int Changes = 0;
  void AccountChanged(TKIVUObject*) { ++Changes; }
  AccountFixture() { Client->SetOnAccountChanged(TNotifyEvent::Of<&AccountFixture::AccountChanged>(this)); }
};

TEST_F(AccountFixture, InternalNameCarriesTheSpouseSuffix) {
  TTestPerson& spouse = AddSpouse(D(1972, 3, 1), 65, 3, 92);
  test::TSavingsAct* mine = Acts.AddAccount(Client.get(), 2);
  test::TSavingsAct* theirs = Acts.AddAccount(&spouse, 3);
  EXPECT_EQ(mine->InternalName(), "TSavingsAct_2");
  EXPECT_EQ(theirs->InternalName(), "TSavingsAct_3S");
  EXPECT_TRUE(theirs->UsesPerson(csSpouse));
  EXPECT_EQ(mine->OwnerSuffix(), " (Ann)");
  Client->SetHasSpouse(false);
  EXPECT_EQ(mine->OwnerSuffix(), "");
}

TEST_F(AccountFixture, TheKeptNameFollowsTheNumberAndTheOwner) {
  TTestPerson& spouse = AddSpouse(D(1972, 3, 1), 65, 3, 92);
  test::TSavingsAct* act = Acts.AddAccount(&spouse, 2);
  EXPECT_EQ(act->CachedInternalName(), "TSavingsAct_2S");
  act->SetActID(7);
  EXPECT_EQ(act->CachedInternalName(), "TSavingsAct_7S");
  act->ClearPerson();
  EXPECT_EQ(act->CachedInternalName(), "TSavingsAct_7");
  EXPECT_EQ(act->CachedInternalName(), act->InternalName());
}

TEST_F(AccountFixture, TaxTransferDates) {
  test::TSavingsAct* act = Acts.AddAccount(Client.get(), 1);
  act->Calculate();
  EXPECT_EQ(act->TaxTransferStartDate(), -1);
  EXPECT_EQ(act->TaxTransferEndDate(), -1);
  // Born July 1970: age 60 is reached in July 2030.
  act->SetHasTaxTransfer(true);
  act->SetTaxTransferStartAge(60);
  act->SetTaxTransferYears(0);
  act->Calculate();
  EXPECT_EQ(act->TaxTransferStartDate(), D(2030, 7, 31));
  EXPECT_EQ(act->TaxTransferEndDate(), D(2030, 7, 31));
  act->SetTaxTransferYears(3);
  act->Calculate();
  EXPECT_EQ(act->TaxTransferEndDate(), D(2033, 6, 30));
  // A one-year transfer starting in December 2030 ends in November 2031.
  Client->SetDOB(D(1970, 12, 10));
  act->SetTaxTransferYears(1);
  act->Calculate();
  EXPECT_EQ(act->TaxTransferStartDate(), D(2030, 12, 31));
  EXPECT_EQ(act->TaxTransferEndDate(), D(2031, 11, 30));
  // Without an owner there is no transfer.
  test::TSavingsAct orphan(&Mgr, nullptr);
  orphan.SetHasTaxTransfer(true);
  orphan.Calculate();
  EXPECT_EQ(orphan.TaxTransferStartDate(), -1);
}

TEST_F(AccountFixture, TaxDistCountRule) {
  test::TSavingsAct* act = Acts.AddAccount(Client.get(), 1);
  act->SetTaxDistModel(rtdmHighestCount);
  EXPECT_EQ(act->TaxDistValue(), 1);
  act->SetTaxDistModel(rdtmLowestCount);
  act->SetTaxDistValue(0.5);
  EXPECT_EQ(act->TaxDistValue(), 1);
  act->SetTaxDistValue(3);
  EXPECT_EQ(act->TaxDistValue(), 3);
  // Other models keep the value as given.
  act->SetTaxDistModel(rtdmTiersAtAbove);
  act->SetTaxDistValue(0.22);
  EXPECT_DOUBLE_EQ(act->TaxDistValue(), 0.22);
}

TEST_F(AccountFixture, SettersMarkChangedOnlyWhenTheValueDiffers) {
  test::TSavingsAct* act = Acts.AddAccount(Client.get(), 1);
  act->SetTaxTransferTargetInternalName("TSavingsAct_2");
  act->SetTaxTransferDollar(Currency(500));
  act->SetTaxTransferBracket(22);
  act->MonthlyValues().AddMonth(D(2035, 7, 31), 65, Currency(100), 0, 1);
  const int before = Changes;
  act->SetTaxTransferTargetInternalName("tsavingsact_2");
  act->SetTaxTransferDollar(Currency(500.005));
  act->SetTaxTransferBracket(22.00005);
  act->SetTaxModel(aitmIncome);
  EXPECT_EQ(Changes, before);
  EXPECT_EQ(act->MonthlyValues().Count(), 1);
  act->SetTaxTransferDollar(Currency(500.02));
  EXPECT_EQ(Changes, before + 1);
  EXPECT_TRUE(act->Dirty());
  EXPECT_EQ(act->MonthlyValues().Count(), 0);
}

TEST_F(AccountFixture, BadInputIsRefusedWithoutChange) {
  test::TSavingsAct* act = Acts.AddAccount(Client.get(), 1);
  EXPECT_THROW(act->SetTaxTransferDollar(Currency(-1)), EPensionRangeException);
  EXPECT_THROW(act->SetTaxTransferStartAge(-5), EPensionRangeException);
  EXPECT_THROW(act->SetTaxTransferYears(-1), EPensionRangeException);
  EXPECT_THROW(act->SetTaxDistValue(-0.5), EPensionRangeException);
  EXPECT_THROW(act->SetTaxTransferMethod(static_cast<TRetireTaxTransferMethod>(7)), EPensionRangeException);
  EXPECT_THROW(act->SetTaxDistModel(static_cast<TRetireTaxTierInclusion>(42)), EPensionRangeException);
  EXPECT_EQ(act->TaxTransferDollar(), Currency());
  EXPECT_EQ(act->TaxTransferMethod(), rttmDollar);
  EXPECT_EQ(act->TaxDistModel(), rtdmAllTiers);
  try {
    act->DepositExcessFunds(D(2040, 1, 31), Currency(10));
    FAIL();
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "TSavingsAct does not support depositing excess funds. Unable to process request.");
  }
}

TEST_F(AccountFixture, CalcDistStartDateRules) {
  test::TSavingsAct* act = Acts.AddAccount(Client.get(), 1);
  const TDateTime r = Client->RetireDate();
  ASSERT_EQ(r, D(2035, 7, 31));
  EXPECT_EQ(act->CalcDistStartDate(sdsmAtRetirement, 0), r);
  EXPECT_EQ(act->CalcDistStartDate(sdsmDate, D(2030, 1, 1)), r);
  EXPECT_EQ(act->CalcDistStartDate(sdsmDate, D(2037, 3, 10) + 0.7), D(2037, 3, 31));
  EXPECT_EQ(act->CalcDistStartDate(sdsmOwnersAge, 70), D(2040, 7, 31));
  EXPECT_EQ(act->CalcDistStartDate(sdsmYearsAfterRetirement, 2), D(2037, 7, 31));
  EXPECT_EQ(act->CalcDistStartDate(static_cast<TSavingsDistStartMethods>(99), 1), r);
  // An impossible date falls back to the retirement date.
  EXPECT_EQ(act->CalcDistStartDate(sdsmDate, 1e12), r);
  // 59½ is dated in the month the owner reaches it, never before.
  Client->SetRetireAgeInt(55);
  struct Case {
    TDateTime DOB;
    TDateTime Expected;
  } cases[] = {
      {D(1970, 7, 15), D(2030, 1, 31)},
      {D(1970, 3, 15), D(2029, 9, 30)},
      {D(1970, 1, 31), D(2029, 7, 31)},
      {D(1970, 12, 1), D(2030, 6, 30)},
  };
  for (const Case& c : cases) {
    Client->SetDOB(c.DOB);
    Client->SetRetireMonth(1);
    ASSERT_LT(Client->RetireDate(), c.Expected);
    EXPECT_EQ(act->CalcDistStartDate(sdsm59Half, 0), c.Expected) << DateToStr(c.DOB);
  }
  // A later retirement wins.
  Client->SetDOB(D(1970, 3, 15));
  Client->SetRetireAgeInt(62);
  EXPECT_EQ(act->CalcDistStartDate(sdsm59Half, 0), Client->RetireDate());
}

TEST_F(AccountFixture, AmortizedPaymentAtZeroRateEndsNearTheTarget) {
  test::TSavingsAct* act = Acts.AddAccount(Client.get(), 1);
  const Currency payment = act->CalcAmortizedPayment(false, Currency(100000), 0, Currency(), Currency(), D(2035, 7, 31));
  // 300 months from August 2035 to July 2060 (the first period pays nothing).
  const int months = 300;
  const double left = 100000 - payment.ToDouble() * months;
  EXPECT_GE(left, 0);
  EXPECT_LT(left, 100.0);
  // With growth the payment is larger, with a fee smaller than with growth alone.
  const Currency grown = act->CalcAmortizedPayment(false, Currency(100000), 5, Currency(), Currency(), D(2035, 7, 31));
  EXPECT_GT(grown, payment);
  const Currency withFee =
      act->CalcAmortizedPayment(false, Currency(100000), 5, Currency(), Currency(1), D(2035, 7, 31));
  EXPECT_LT(withFee, grown);
  const Currency inflated =
      act->CalcAmortizedPayment(true, Currency(100000), 5, Currency(), Currency(), D(2035, 7, 31));
  EXPECT_LE(inflated, grown);
}

TEST_F(AccountFixture, AmortizedPaymentAnswersZeroWithoutSimulating) {
  test::TSavingsAct* act = Acts.AddAccount(Client.get(), 1);
  EXPECT_EQ(act->CalcAmortizedPayment(false, Currency(1), 5, Currency(), Currency(), D(2035, 7, 31)), Currency());
  EXPECT_EQ(act->CalcAmortizedPayment(false, Currency(0.5), 5, Currency(), Currency(), D(2035, 7, 31)), Currency());
  EXPECT_EQ(act->CalcAmortizedPayment(false, Currency(5000), 5, Currency(), Currency(), D(2061, 1, 31)), Currency());
  EXPECT_EQ(act->CalcAmortizedPayment(false, Currency(5000), 0, Currency(4999.5), Currency(), D(2035, 7, 31)),
            Currency());
}

TEST_F(AccountFixture, BalanceForDateChoosesTheListAskedFirst) {
  test::TSavingsAct* act = Acts.AddAccount(Client.get(), 1);
  TPreRetireBalances& pre = act->PreRetireValues().ItemizedValues();
  pre.Add(D(2030, 1, 31), Currency(1000));
  pre.Add(D(2030, 3, 31), Currency(2000));
  act->MonthlyValues().AddMonth(D(2030, 2, 28), 60, Currency(5000), 0, 1);
  act->MonthlyValues().AddMonth(D(2030, 3, 31), 60, Currency(6000), 0, 1);
  act->MonthlyValues().AddMonth(D(2030, 4, 30), 60, Currency(7000), 0, 1);
  EXPECT_EQ(act->BalanceForDate(true, D(2029, 12, 31)), Currency());
  EXPECT_EQ(act->BalanceForDate(false, D(2029, 12, 31)), Currency());
  EXPECT_EQ(act->BalanceForDate(true, D(2030, 3, 31)), Currency(6000));
  EXPECT_EQ(act->BalanceForDate(false, D(2030, 3, 31)), Currency(2000));
  // Before the monthly rows only the pre-retirement rows answer.
  EXPECT_EQ(act->BalanceForDate(true, D(2030, 1, 31)), Currency(1000));
  // After the pre-retirement rows only the monthly rows answer.
  EXPECT_EQ(act->BalanceForDate(false, D(2030, 4, 30)), Currency(7000));
}

TEST_F(AccountFixture, AssignCopiesSettingsButNotLinksOrTag) {
  test::TSavingsAct* src = Acts.AddAccount(Client.get(), 7);
  src->SetName("Brokerage");
  src->SetTag(99);
  src->SetHasTaxTransfer(true);
  src->SetTaxTransferDollar(Currency(1234.5));
  src->Notations().AddNotation(5, "note");
  src->Errors().Add(rmtWarning, rmoNA, "check", "Brokerage");
  src->Notes().push_back("a line");
  test::TSavingsAct copy(nullptr, nullptr);
  copy.Assign(*src);
  EXPECT_EQ(copy.Name(), "Brokerage");
  EXPECT_EQ(copy.ActID(), 7);
  EXPECT_EQ(copy.Tag(), 0);
  EXPECT_TRUE(copy.HasTaxTransfer());
  EXPECT_EQ(copy.TaxTransferDollar(), Currency(1234.5));
  EXPECT_EQ(copy.Notations().Count(), 1);
  EXPECT_EQ(copy.Errors().Count(), 1);
  EXPECT_EQ(copy.Notes().size(), 1u);
  EXPECT_EQ(copy.Person(), nullptr);
  EXPECT_EQ(copy.ActMgr(), nullptr);
  copy.Assign(copy);  // assigning itself changes nothing
  EXPECT_EQ(copy.Name(), "Brokerage");
}

TEST_F(AccountFixture, CalculateClearsResultsAndDirtyGettersRecalculate) {
  test::TSavingsAct* act = Acts.AddAccount(Client.get(), 1);
  act->PreRetireValues().ItemizedValues().Add(D(2030, 1, 31), Currency(5));
  act->Errors().Add(rmtError, rmoInRetire, "x", "y");
  act->SetTaxTransferDisabled(true);
  act->SetCalcedRetireDate(D(2035, 7, 31));
  EXPECT_EQ(act->CalcedRetireDate(), D(2035, 7, 31));
  EXPECT_EQ(act->CalculateCalls, 1);
  EXPECT_EQ(act->PreRetireValues().ItemizedValues().Count(), 0);
  EXPECT_EQ(act->Errors().Count(), 0);
  EXPECT_FALSE(act->TaxTransferDisabled());
  act->UpdateValues();
  act->DistStartDate();
  EXPECT_EQ(act->CalculateCalls, 1);
  Mgr.Settings().SetIndexContribLimits(!Mgr.Settings().IndexContribLimits());
  EXPECT_TRUE(act->Dirty());
}

// Within a projection run an account found clean is not asked again until
// it is changed or its rows are cleared; outside a run it always is, since
// what a kind's Dirty looks at may change between runs unnoticed.
TEST_F(AccountFixture, ARunAsksACleanAccountAgainOnlyAfterAChange) {
  struct TKindDirty : test::TSavingsAct {
    using test::TSavingsAct::TSavingsAct;
    bool Stale = false;
    bool Dirty() const override { return Stale || test::TSavingsAct::Dirty(); }
  };
  TKindDirty act(&Mgr, Client.get());
  act.UpdateValues();
  Mgr.EnterCalcs();
  act.CalcedRetireDate();
  EXPECT_EQ(act.CalculateCalls, 0);
  act.SetHasTaxTransfer(true);  // an edit marks it dirty
  act.CalcedRetireDate();
  EXPECT_EQ(act.CalculateCalls, 1);
  act.UpdateValues();
  act.CalcedRetireDate();
  act.Stale = true;
  act.CalcedRetireDate();
  EXPECT_EQ(act.CalculateCalls, 1);
  act.MonthlyValues().Clear();  // a new run's rows
  act.CalcedRetireDate();
  EXPECT_EQ(act.CalculateCalls, 2);
  act.Stale = false;
  act.CalcedRetireDate();
  act.Stale = true;
  Mgr.ExitCalcs();
  act.CalcedRetireDate();
  EXPECT_EQ(act.CalculateCalls, 3);
}

}  // namespace
}  // namespace kivu
