#include "model/accounts/retire_act_mgr.h"

#include <gtest/gtest.h>

#include "account_fixture.h"
#include "model/accounts/risk_profile.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "shared/month_boundaries.h"

namespace kivu {
namespace {

using test::D;
using test::Household;
using test::TTestPerson;

struct ManagerFixture : ::testing::Test, Household {
  test::TSavingsActs Acts{&Mgr};
  int MgrChanges = 0;
  void MgrChanged(TKIVUObject*) { ++MgrChanges; }
  ManagerFixture() { Mgr.SetOnChange(TNotifyEvent::Of<&ManagerFixture::MgrChanged>(this)); }
};

TEST_F(ManagerFixture, CreationDatesComeFromTheClock) {
  EXPECT_EQ(Mgr.CurrentYear(), 2025);
  EXPECT_EQ(Mgr.CurrentMonthEnd(), D(2025, 6, 30));
  EXPECT_EQ(Mgr.AccumStartDate(), D(2025, 6, 14));
  EXPECT_EQ(Mgr.AccumTrackingMethod(), 2);
  EXPECT_EQ(Mgr.Client(), Client.get());
  EXPECT_EQ(Mgr.GetPerson(csSpouse), nullptr);
}

TEST_F(ManagerFixture, SingleHouseholdDates) {
  const TDateTime retire = Client->RetireDate();
  const TDateTime life = Client->RetireLifeExpectDate();
  EXPECT_EQ(Mgr.RetirementStatus(D(2026, 1, 31)), TRetirementStatusSet{csClient});
  EXPECT_EQ(Mgr.RetirementStatus(D(2050, 1, 31)), TRetirementStatusSet{csClient});
  EXPECT_EQ(Mgr.FirstRetireDate(), retire);
  EXPECT_EQ(Mgr.FirstRetireYear(), 2035);
  EXPECT_EQ(Mgr.BothRetiredDate(), life);
  EXPECT_EQ(Mgr.FirstDeathDate(), life);
  EXPECT_EQ(Mgr.RetireEndDate(), life);
  EXPECT_FALSE(Mgr.SameRetireDate());
}

TEST_F(ManagerFixture, CoupleHouseholdDates) {
  // The spouse retires earlier and lives longer.
  TTestPerson& spouse = AddSpouse(D(1972, 3, 1), 60, 3, 95);
  const TDateTime cRetire = Client->RetireDate(), sRetire = spouse.RetireDate();
  ASSERT_LT(sRetire, cRetire);
  EXPECT_EQ(Mgr.FirstRetireDate(), sRetire);
  EXPECT_EQ(Mgr.FirstRetireYear(), spouse.RetireYear());
  EXPECT_EQ(Mgr.BothRetiredDate(), cRetire);
  EXPECT_EQ(Mgr.FirstDeathDate(), Client->RetireLifeExpectDate());
  EXPECT_EQ(Mgr.RetireEndDate(), spouse.RetireLifeExpectDate());
  EXPECT_EQ(Mgr.RetirementStatus(sRetire - 1), TRetirementStatusSet{});
  EXPECT_EQ(Mgr.RetirementStatus(sRetire), TRetirementStatusSet{csSpouse});
  EXPECT_EQ(Mgr.RetirementStatus(cRetire), rsBothRetired);
  EXPECT_FALSE(Mgr.SameRetireDate());
  spouse.SetRetireDate(cRetire);
  EXPECT_TRUE(Mgr.SameRetireDate());
  EXPECT_TRUE(Mgr.SpouseHasSameRetireDate());
}

TEST(ManagerWithoutClientTest, HouseholdQuestionsNeedAClient) {
  ScopedFixedClock clock(EncodeDate(2025, 6, 15));
  TRetireActMgr mgr;
  EXPECT_THROW(mgr.HasSpouse(), EKIVUException);
  EXPECT_THROW(mgr.RetireEndDate(), EKIVUException);
}

TEST_F(ManagerFixture, CountersNeverGoBelowZero) {
  Mgr.ExitCalcs();
  EXPECT_FALSE(Mgr.Calculating());
  Mgr.EnterCalcs();
  EXPECT_TRUE(Mgr.Calculating());
  Mgr.ExitCalcs();
  Mgr.ExitCalcs();
  EXPECT_FALSE(Mgr.Calculating());
  Mgr.EnterCalcs();
  EXPECT_TRUE(Mgr.Calculating());
  Mgr.EndUpdate();
  Mgr.EndUpdate();
  Mgr.BeginUpdate();
  EXPECT_TRUE(Mgr.Updating());
  Mgr.EndUpdate();
  EXPECT_FALSE(Mgr.Updating());
}

TEST_F(ManagerFixture, AccountsRegisterWithManagerAndOwner) {
  test::TSavingsAct* act = Acts.AddAccount(Client.get(), 1);
  EXPECT_TRUE(Mgr.IsValidAct(act));
  ASSERT_EQ(Client->Accounts().size(), 1u);
  EXPECT_EQ(act->ActMgr(), &Mgr);
  Acts.Delete(0);
  EXPECT_EQ(Mgr.Accounts().Count(), 0);
  EXPECT_TRUE(Client->Accounts().empty());
}

TEST_F(ManagerFixture, RegisterTwiceLeavesTwoEntriesAndDestructionRemovesBoth) {
  test::TSavingsAct* act = Acts.AddAccount(Client.get(), 1);
  Mgr.RegisterAct(act);
  EXPECT_EQ(Mgr.Accounts().Count(), 2);
  Mgr.UnregisterAct(act);
  EXPECT_EQ(Mgr.Accounts().Count(), 1);
  Mgr.RegisterAct(act);
  Acts.Clear();
  // No entry survives the account: the manager's list never holds a freed one.
  EXPECT_EQ(Mgr.Accounts().Count(), 0);
  Mgr.InvalidateCalcs();
}

TEST_F(ManagerFixture, DestroyedPersonsAreNotReachedAgain) {
  TTestPerson& spouse = AddSpouse(D(1972, 3, 1), 65, 3, 92);
  test::TSavingsAct* a = Acts.AddAccount(Client.get(), 1);
  test::TSavingsAct* b = Acts.AddAccount(&spouse, 2);
  Client->SetSpouse(nullptr);
  spouse.SetSpouse(nullptr);
  Client.reset();
  EXPECT_FALSE(Mgr.RemoveFromPersons());
  EXPECT_EQ(Mgr.Client(), nullptr);
  EXPECT_EQ(a->Person(), nullptr);
  // Unregistering touches neither person's list now.
  Acts.Remove(a);
  EXPECT_EQ(spouse.Accounts().size(), 1u);
  Spouse.reset();
  EXPECT_EQ(b->Person(), nullptr);
  Acts.Clear();
  EXPECT_EQ(Mgr.Accounts().Count(), 0);
}

TEST(ManagerLifetimeTest, AccountsOutlivingTheManagerForgetIt) {
  ScopedFixedClock clock(EncodeDate(2025, 6, 15));
  auto mgr = std::make_unique<TRetireActMgr>();
  test::TSavingsActs acts(mgr.get());
  test::TSavingsAct* act = acts.AddAccount(nullptr, 1);
  mgr.reset();
  EXPECT_EQ(act->ActMgr(), nullptr);
  EXPECT_EQ(acts.ActMgr(), nullptr);
  EXPECT_FALSE(act->IndexContribLimits());
  EXPECT_FALSE(acts.NeedsRecalc());
  acts.Clear();
}

TEST_F(ManagerFixture, InvalidateCalcsReachesEveryAccountAndFiresOnChange) {
  test::TSavingsAct* act = Acts.AddAccount(Client.get(), 1);
  act->UpdateValues();
  act->PreRetireValues().ItemizedValues().Add(D(2030, 1, 31), Currency(5));
  Mgr.RiskProfile().SetActive(true);
  EXPECT_TRUE(act->Dirty());
  EXPECT_EQ(act->PreRetireValues().ItemizedValues().Count(), 0);
  EXPECT_EQ(MgrChanges, 1);
  Mgr.Settings().SetIndexContribLimits(!Mgr.Settings().IndexContribLimits());
  EXPECT_EQ(MgrChanges, 2);
}

TEST_F(ManagerFixture, AssignCopiesOnlySettingsAndRiskProfile) {
  Acts.AddAccount(Client.get(), 1);
  TRetireActMgr other;
  other.RiskProfile().SetActive(true);
  other.Settings().SetIndexContribLimits(!Mgr.Settings().IndexContribLimits());
  const bool index = other.Settings().IndexContribLimits();
  Mgr.Assign(other);
  EXPECT_TRUE(Mgr.RiskProfile().Active());
  EXPECT_EQ(Mgr.Settings().IndexContribLimits(), index);
  EXPECT_EQ(Mgr.Accounts().Count(), 1);
  EXPECT_EQ(Mgr.Client(), Client.get());
}

TEST_F(ManagerFixture, GetClientAccountsLeavesOutTheSpouseOfASingleHousehold) {
  TTestPerson& spouse = AddSpouse(D(1972, 3, 1), 65, 3, 92);
  test::TSavingsAct* mine = Acts.AddAccount(Client.get(), 1);
  test::TSavingsAct* theirs = Acts.AddAccount(&spouse, 2);
  test::TSavingsAct* nobody = Acts.AddAccount(nullptr, 3);
  TRetireAccounts list(&Mgr);
  Mgr.GetClientAccounts(list, true);
  EXPECT_EQ(list.Count(), 3);
  Client->SetHasSpouse(false);
  Mgr.GetClientAccounts(list, true);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[0], mine);
  EXPECT_EQ(list[1], nobody);
  Mgr.GetClientAccounts(list, true, [](const TRetireAccount& a) { return a.ActID() == 3; });
  ASSERT_EQ(list.Count(), 1);
  EXPECT_FALSE(list.Contains(theirs));
}

TEST_F(ManagerFixture, NeedsRecalcToleratesOneMonth) {
  test::TSavingsAct* act = Acts.AddAccount(Client.get(), 1);
  const int months = Client->MonthsRetired();
  ASSERT_GT(months, 100);
  for (int diff : {-2, -1, 0, 1, 2}) {
    act->MonthlyValues().Clear();
    act->AddMonths(Client->RetireDate(), months + diff);
    EXPECT_EQ(Acts.NeedsRecalc(), std::abs(diff) > 1) << diff;
  }
}

TEST_F(ManagerFixture, NeedsRecalcOfACoupleCountsEachOwnersMonths) {
  TTestPerson& spouse = AddSpouse(D(1972, 3, 1), 65, 3, 95);
  test::TSavingsAct* act = Acts.AddAccount(&spouse, 1);
  const int months = MonthsToEndDate(spouse.RetireDate(), Mgr.RetireEndDate());
  act->AddMonths(spouse.RetireDate(), months + 1);
  EXPECT_FALSE(Acts.NeedsRecalc());
  act->AddMonths(D(2100, 1, 31), 1);
  EXPECT_TRUE(Acts.NeedsRecalc());
}

TEST_F(ManagerFixture, DeleteActChangesThenFrees) {
  int changes = 0;
  struct Counter {
    int* N;
    void Hit(TKIVUObject*) { ++*N; }
  } counter{&changes};
  Client->SetOnAccountChanged(TNotifyEvent::Of<&Counter::Hit>(&counter));
  Acts.AddAccount(Client.get(), 1);
  Acts.AddAccount(Client.get(), 2);
  Acts.DeleteAct(9);
  EXPECT_EQ(Acts.Count(), 2);
  EXPECT_EQ(changes, 0);
  Acts.DeleteAct(1);
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(Acts.Count(), 1);
  EXPECT_EQ(Acts[0]->ActID(), 2);
  EXPECT_EQ(Mgr.Accounts().Count(), 1);
  // A plain list only lets go of the account.
  TRetireAccounts refs(&Mgr);
  refs.AddRef(Acts[0]);
  refs.DeleteAct(2);
  EXPECT_EQ(refs.Count(), 0);
  EXPECT_EQ(Acts.Count(), 1);
}

TEST_F(ManagerFixture, ByUniqueNameIgnoresCase) {
  test::TSavingsAct* act = Acts.AddAccount(Client.get(), 4);
  EXPECT_EQ(Acts.ByUniqueName("tsavingsact_4"), act);
  EXPECT_EQ(Acts.ByUniqueName("TSavingsAct_5"), nullptr);
}

TEST_F(ManagerFixture, SortOrders) {
  test::TSavingsAct* a = Acts.AddAccount(Client.get(), 1);
  test::TSavingsAct* b = Acts.AddAccount(Client.get(), 2);
  test::TSavingsAct* c = Acts.AddAccount(Client.get(), 3);
  a->SetName("savings");
  b->SetName("Annuity");
  c->SetName("Savings");
  Acts.SortByName();
  EXPECT_EQ(Acts[0], b);
  EXPECT_EQ(CompareText(Acts[1]->Name(), Acts[2]->Name()), 0);
  // Same start day, the later end first.
  a->AddMonths(D(2035, 7, 31), 12);
  b->AddMonths(D(2035, 7, 31), 24);
  c->AddMonths(D(2034, 7, 31), 12, Currency(50));
  Acts.SortForRetireYearsBalanceChart();
  EXPECT_EQ(Acts[0], c);
  EXPECT_EQ(Acts[1], b);
  EXPECT_EQ(Acts[2], a);
}

}  // namespace
}  // namespace kivu
