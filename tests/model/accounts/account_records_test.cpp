#include <gtest/gtest.h>

#include "account_fixture.h"
#include "model/accounts/account_rule_links.h"
#include "model/accounts/act_notations.h"
#include "model/accounts/act_transfers.h"
#include "model/accounts/acts_popup_menu.h"
#include "model/accounts/bad_data_msgs.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/accounts/risk_profile.h"
#include "model/retire_act_offsets.h"
#include "model/tax/retire_act_tax.h"
#include "shared/cmdline.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

using test::D;

TEST(RetireActMsgsTest, DeduplicatesIgnoringCase) {
  TRetireActMsgs msgs;
  TRetireActMsg* first = msgs.Add(rmtWarning, rmoPreRetire, "Balance is low", "Brokerage");
  EXPECT_EQ(msgs.Add(rmtWarning, rmoPreRetire, "BALANCE IS LOW", "brokerage"), first);
  EXPECT_EQ(msgs.Count(), 1);
  msgs.Add(rmtError, rmoPreRetire, "Balance is low", "Brokerage");
  msgs.Add(rmtWarning, rmoInRetire, "Balance is low", "Brokerage");
  msgs.Add(rmtInfo, rmoNA, "Note", "Brokerage");
  EXPECT_EQ(msgs.Count(), 4);
  EXPECT_EQ(msgs.Text(), "Balance is lowBalance is lowBalance is lowNote");
  msgs.Clear(rmoInRetire);
  ASSERT_EQ(msgs.Count(), 3);
  EXPECT_EQ(msgs.Items(2)->Occurs(), rmoNA);
  EXPECT_EQ(msgs.Strings().size(), 3u);
  TRetireActMsgs copy;
  copy.Add(rmtInfo, rmoNA, "note", "BROKERAGE");
  copy.Add(msgs);
  EXPECT_EQ(copy.Count(), 3);
  copy.Assign(msgs);
  EXPECT_EQ(copy.Count(), 3);
  EXPECT_STREQ(RetireMsgIconName(rmtError), "ERROR_16");
  EXPECT_EQ(TRetireActMsgs().Text(), "");
}

TEST(BadDataMsgsTest, KeepsOrderAndDuplicates) {
  TBadDataMsgs msgs;
  msgs.Add(bdtWarning, "Check the date");
  msgs.Add(bdtWarning, "Check the date");
  TBadDataMsg* err = msgs.Add(12, bdtError, "No plan");
  EXPECT_EQ(msgs.Add(std::make_unique<TBadDataMsg>(0, bdtWarning, "x")), 3);
  EXPECT_EQ(msgs.Count(), 4);
  EXPECT_EQ(msgs.Items(0)->ID(), 0);
  EXPECT_EQ(err->ID(), 12);
  EXPECT_TRUE(msgs.HasErrors());
  EXPECT_THROW(msgs.Add(std::unique_ptr<TBadDataMsg>()), EListError);
  EXPECT_THROW(msgs.Items(9), EListError);
}

TEST(NotationsTest, CodesReplaceAndRanges) {
  SetDebugMode(false);
  TRetireActNotations n;
  EXPECT_EQ(n.Text(), "");
  n.AddNotation(5, "first");
  n.AddNotation(7, "other");
  n.AddNotation(5, "second");
  ASSERT_EQ(n.Count(), 2);
  EXPECT_EQ(n.NotationID(1), 5);
  EXPECT_EQ(n.Notation(1), "second");
  n.AddNotation(-3, "diagnostic");
  EXPECT_EQ(n.Count(), 2);
  SetDebugMode(true);
  n.AddNotation(-3, "diagnostic");
  n.AddNotation(-3, "again");
  SetDebugMode(false);
  n.AddNotation(-3, "ignored");
  ASSERT_EQ(n.Count(), 3);
  EXPECT_EQ(n.Notation(2), "again");
  n.Clear();
  for (int code : {1000, 1500, 1999, 2000}) n.AddNotation(code, std::to_string(code));
  n.DeleteRange(10, 5);
  EXPECT_EQ(n.Count(), 4);
  n.DeleteRange(1000, 1999);
  ASSERT_EQ(n.Count(), 1);
  EXPECT_EQ(n.NotationID(0), 2000);
  EXPECT_EQ(n.Text(), "2000\r\n");
  EXPECT_THROW(n.Notation(1), EListError);
  EXPECT_THROW(n.NotationID(-1), EListError);
  TRetireActNotations copy;
  copy.Assign(n);
  EXPECT_EQ(copy.Text(), n.Text());
}

TEST(PopupMenuItemsTest, TextForm) {
  TActsPopupMenuItems items;
  EXPECT_EQ(items.ToString(), "");
  items.AddItem(0, 1, "Footer Display");
  EXPECT_EQ(items.ToString(), "0,1,Footer Display");
  items.AddItem(1, 3, "Current and Retirement Balances", 1, true);
  items.AddItem(4, 2, "Show", 5, true);
  EXPECT_EQ(items.ToString(), "0,1,Footer Display\r\n1,3,Current and Retirement Balances,1\r\n4,2,Show");
}

TEST(TransfersTest, TextsTotalsAndCopies) {
  ScopedFixedClock clock(EncodeDate(2030, 3, 15));
  test::TSavingsAct ira(nullptr, nullptr), roth(nullptr, nullptr);
  ira.SetName("IRA");
  roth.SetName("Roth IRA");
  TRetireActTransfers list;
  TRetireActTransfer* w = list.AddWithdrawal(5, &ira, D(2031, 1, 31), &roth, Currency(1234.56), Currency(1000));
  EXPECT_EQ(w->GetText(false), "Withdraw from IRA");
  EXPECT_EQ(w->GetText(true), "In Jan, 2031, withdraw $1,235 from IRA for Roth IRA");
  TRetireActTransfer* dep = list.AddDeposit(5, &ira, D(2031, 1, 31), &roth, Currency(1234.56), Currency(1), Currency(2));
  EXPECT_EQ(dep->GetText(false), "Deposit into Roth IRA");
  EXPECT_EQ(dep->GetText(true), "In Jan, 2031, deposit $1,235 from IRA into Roth IRA");
  EXPECT_EQ(list.TotalForAccount(&ira), Currency(1234.56));
  EXPECT_EQ(list.TotalForAccount(&roth), Currency());
  TRetireActTransfers copy;
  copy.AddCopies(list);
  copy.Items(0)->SetAmount(Currency(1));
  EXPECT_EQ(copy.Items(0)->GetText(true), w->GetText(true));
  copy.AddCopies(copy);
  EXPECT_EQ(copy.Count(), 4);
  copy.Assign(TRetireActTransfers());
  EXPECT_EQ(copy.Count(), 0);
  EXPECT_EQ(TRetireActTxRequestDef::LastYearEndDate(), D(2029, 12, 31));
  EXPECT_EQ(TRetireActTxRequestDef::MaxEditorDate(), D(2099, 12, 31));
  TCashActTransferCostBasisItems basis;
  basis.AddNew(Currency(10));
  basis.AddNew(Currency(2.5));
  EXPECT_EQ(basis.Total(), Currency(12.5));
  // A tax record names its account.
  TRetireActTaxPaid paid(&roth, Currency(), Currency(), Currency(), Currency(), Currency(), 0.22);
  EXPECT_EQ(paid.ActName(), "Roth IRA");
}

TEST(TxDepositTest, TextChoiceAndCopy) {
  TRetireActTxDeposit dep(1, 2.5, nullptr, nullptr);
  dep.SetTexts(0, "short");
  dep.SetAltTexts(0, "alt");
  dep.SetValues(2, 9);
  EXPECT_EQ(dep.GetText(0), "short");
  dep.SetUseAltTexts(true);
  EXPECT_EQ(dep.GetText(0), "alt");
  auto copy = dep.Clone();
  EXPECT_EQ(copy->GetText(0), "alt");
  EXPECT_EQ(static_cast<TRetireActTxDeposit&>(*copy).Values(2), 9);
  EXPECT_THROW(dep.GetText(2), std::out_of_range);
}

TEST(RiskProfileTest, CachedRateOffsetsAndEvents) {
  int invalidations = 0;
  struct Counter {
    int* N;
    void Hit(TKIVUObject*) { ++*N; }
  } counter{&invalidations};
  TRiskProfileConfig profile(TNotifyEvent::Of<&Counter::Hit>(&counter));
  test::TSavingsAct act(nullptr, nullptr);
  EXPECT_EQ(profile.RetireROR(), 0);
  EXPECT_THROW(profile.GetRORFactor(&act, 1, 2, 0), EKIVUException);
  int asks = 0;
  profile.SetOnGetRetireROR([&](TRiskProfileConfig&) {
    ++asks;
    return 5.0;
  });
  EXPECT_EQ(profile.RetireROR(), 5.0);
  EXPECT_EQ(profile.RetireROR(), 5.0);
  EXPECT_EQ(asks, 1);
  profile.InvalidateROR();
  profile.RetireROR();
  EXPECT_EQ(asks, 2);
  profile.RetireOffsets().AddByAct(&act, -1.5);
  profile.PreRetireOffsets().AddByAct(&act, 2);
  EXPECT_EQ(profile.RetireRORsWithOffsets(&act), 3.5);
  profile.SetOnGetROROffsetFactor([](const TRetireBaseAct*, double aOffset, TDateTime, TDateTime, TDateTime) {
    return aOffset;
  });
  EXPECT_EQ(profile.GetRORFactor(&act, 100, 100, 0), 2);
  EXPECT_EQ(profile.GetRORFactor(&act, 100, 101, 0), -1.5);
  profile.SetActive(true);
  profile.SetActive(true);
  EXPECT_EQ(invalidations, 1);
  TRiskProfileConfig other;
  other.Assign(profile);
  EXPECT_TRUE(other.Active());
  profile.ClearOffsets();
  EXPECT_EQ(profile.RetireRORsWithOffsets(&act), 5.0);
}

TEST(AddSavingsMsgTest, Wording) {
  EXPECT_EQ(TRetireAddSavingsMsg::AddSavingsMsg(false, false, csClient, 26, asfPrePaycheck),
            "Additional Savings is per Paycheck and Occurs Until Retirement.");
  EXPECT_EQ(TRetireAddSavingsMsg::AddSavingsMsg(false, false, csClient, 12, asfPrePaycheck),
            "Additional Savings is Monthly and Occurs Until Retirement.");
  EXPECT_EQ(TRetireAddSavingsMsg::AddSavingsMsg(true, true, csSpouse, 24, asfPrePaycheck),
            "Additional Savings is per Spouse's Paycheck and Occurs Until the First Retirement.");
  EXPECT_EQ(TRetireAddSavingsMsg::AddSavingsMsg(true, false, csClient, 26, asfMonthly),
            "Additional Savings is Monthly and Occurs Until Retirement.");
}

TEST(RMDAgeTest, PublishedBeginningAges) {
  // IRS: 72 for those born in 1950, 73 for 1951 to 1959, 75 from 1960.
  EXPECT_TRUE(PublishedRMDAge(1950, 72));
  EXPECT_FALSE(PublishedRMDAge(1951, 72.9));
  EXPECT_TRUE(PublishedRMDAge(1959, 73));
  EXPECT_FALSE(PublishedRMDAge(1960, 74.99));
  EXPECT_TRUE(PublishedRMDAge(1960, 75));
  EXPECT_TRUE(PublishedRMDAge(1948, 70.5));
}

struct MonthInfoFixture : ::testing::Test, test::Household {};

TEST_F(MonthInfoFixture, SingleAndCouple) {
  TRetireMonthPersonInfo info;
  EXPECT_THROW(info.Update(0), EKIVUException);
  info.Person = Client.get();
  info.Date = D(2036, 2, 29);
  info.Update(D(2036, 1, 31));
  EXPECT_EQ(info.Year, 2036);
  EXPECT_TRUE(info.LeapYear);
  EXPECT_EQ(info.LivingStatus, rlsBothAlive);
  EXPECT_EQ(info.RetirementStatus, TRetirementStatusSet{csClient});
  EXPECT_EQ(info.DaysFromStart, 29);
  EXPECT_NEAR(info.PersonEOYAge, 66.4583, 0.001);
  EXPECT_FALSE(info.IsRMDAge);
  EXPECT_EQ(info.SurvivorBirthYear, 1970);

  AddSpouse(D(1960, 1, 10), 65, 1, 80);
  Client->SetCustomizeSpouseLifeExpect(true);
  Client->SetRetireSpouseLifeExpectMethod(lemAge);
  Client->SetRetireSpouseLifeExpectAgeData(80);
  info.Date = D(2041, 1, 31);
  info.Update(D(2036, 1, 31));
  EXPECT_EQ(info.LivingStatus, rlsClientAlone);
  EXPECT_EQ(info.RetirementStatus, rsBothRetired);
  EXPECT_FALSE(info.SpouseIsSurvivor);
  // After both life-expectancy dates.
  info.Date = D(2070, 1, 31);
  info.Update(D(2036, 1, 31));
  EXPECT_EQ(info.LivingStatus, rlsBothAlive);
  // The spouse outlives the client: survivor values are the spouse's.
  Client->SetRetireLifeExpectAgeData(66);
  info.Date = D(2038, 1, 31);
  ASSERT_LT(Client->RetireLifeExpectDate(), info.Date);
  ASSERT_GT(Client->RetireSpouseLifeExpectDate(), info.Date);
  info.Update(D(2036, 1, 31));
  EXPECT_EQ(info.LivingStatus, rlsSpouseAlone);
  EXPECT_TRUE(info.SpouseIsSurvivor);
  EXPECT_EQ(info.SurvivorBirthYear, 1960);
  EXPECT_DOUBLE_EQ(info.SurvivorEOYAge, info.SpouseEOYAge);
  EXPECT_TRUE(info.IsRMDAge);
}

// A month's place among a cash-value account's month factors (28 to 31
// days from the start, common and leap year in turn): the loops grow a
// plain month by the factor it places, and a month of any other length
// places none.
TEST_F(MonthInfoFixture, AMonthPlacesItsGrowthAmongTheMonthFactorsByItsDays) {
  struct Case {
    TDateTime Start, Date;
    int Place;
  };
  const Case cases[] = {
      {D(2037, 1, 31), D(2037, 2, 28), 0},   // 28 days, common year
      {D(2040, 1, 31), D(2040, 2, 28), 1},   // 28 days, leap year
      {D(2040, 1, 31), D(2040, 2, 29), 3},   // 29 days, leap year
      {D(2037, 3, 31), D(2037, 4, 30), 4},   // 30 days
      {D(2040, 3, 31), D(2040, 4, 30), 5},   // 30 days, leap year
      {D(2037, 4, 30), D(2037, 5, 31), 6},   // 31 days
      {D(2037, 12, 31), D(2038, 1, 31), 6},  // 31 days across a year end
      {D(2037, 12, 15), D(2038, 1, 15), 6},  // mid-month
      {D(2037, 1, 31), D(2037, 2, 27), -1},  // 27 days
      {D(2037, 4, 29), D(2037, 5, 31), -1},  // 32 days
      {D(2037, 5, 31), D(2037, 5, 31), -1},  // the start itself
      {D(2037, 1, 31), D(2037, 3, 31), -1},  // two months
  };
  for (const Case& c : cases) {
    TRetireMonthPersonInfo info;
    info.Person = Client.get();
    info.Date = c.Date;
    info.Update(c.Start);
    EXPECT_EQ(info.MonthFactorPlace, c.Place) << info.Year << "-" << info.Month << " from " << c.Start;
  }
}

// A record filled month after month answers as a fresh one does, also when
// the household or the person changes between two months of one year.
TEST_F(MonthInfoFixture, ReusedRecordAnswersAsAFreshOne) {
  AddSpouse(D(1960, 1, 10), 65, 1, 80);
  TRetireMonthPersonInfo kept;
  auto check = [&](TRetirePersonBase* aPerson, TDateTime aDate) {
    kept.Person = aPerson;
    kept.Date = aDate;
    kept.Update(D(2036, 1, 31));
    TRetireMonthPersonInfo fresh;
    fresh.Person = aPerson;
    fresh.Date = aDate;
    fresh.Update(D(2036, 1, 31));
    EXPECT_EQ(kept.Year, fresh.Year);
    EXPECT_EQ(kept.Month, fresh.Month);
    EXPECT_EQ(kept.LeapYear, fresh.LeapYear);
    EXPECT_EQ(kept.LivingStatus, fresh.LivingStatus);
    EXPECT_EQ(kept.RetirementStatus, fresh.RetirementStatus);
    EXPECT_EQ(kept.PersonAge, fresh.PersonAge);
    EXPECT_EQ(kept.SpouseAge, fresh.SpouseAge);
    EXPECT_EQ(kept.PersonEOYAge, fresh.PersonEOYAge);
    EXPECT_EQ(kept.SpouseEOYAge, fresh.SpouseEOYAge);
    EXPECT_EQ(kept.IsRMDAge, fresh.IsRMDAge);
    EXPECT_EQ(kept.DaysFromStart, fresh.DaysFromStart);
    EXPECT_EQ(kept.YearsRetired, fresh.YearsRetired);
    EXPECT_EQ(kept.SpouseIsSurvivor, fresh.SpouseIsSurvivor);
    EXPECT_EQ(kept.SurvivorEOYAge, fresh.SurvivorEOYAge);
    EXPECT_EQ(kept.SurvivorBirthYear, fresh.SurvivorBirthYear);
    EXPECT_EQ(kept.MonthFactorPlace, fresh.MonthFactorPlace);
    // The month with its days, as the rows the accounts append take it.
    const TCalendarMonthSpan& span = kept.MonthSpan;
    EXPECT_EQ(span.Year, kept.Year);
    EXPECT_EQ(span.Month, kept.Month);
    EXPECT_EQ(span.LeapYear, kept.LeapYear);
    EXPECT_EQ(span.FirstDay, Trunc(EncodeDate(kept.Year, kept.Month, 1)));
    EXPECT_EQ(span.EndDay - span.FirstDay, DaysInAMonth(kept.Year, kept.Month));
    EXPECT_TRUE(span.Holds(static_cast<int>(Trunc(aDate))));
  };
  check(Client.get(), D(2037, 3, 31));
  check(Client.get(), D(2037, 4, 30));
  // The client's death moves into this year: the survivor's rules apply.
  Client->SetRetireLifeExpectAgeData(66);
  check(Client.get(), D(2037, 5, 31));
  EXPECT_EQ(kept.SurvivorBirthYear, 1960);
  Client->SetRetireLifeExpectAgeData(90);
  check(Client.get(), D(2037, 6, 30));
  // The same record for the other person, and back.
  check(Spouse.get(), D(2037, 7, 31));
  Spouse->SetDOB(D(1962, 5, 20));
  check(Spouse.get(), D(2037, 8, 31));
  check(Client.get(), D(2037, 9, 30));
  // Day by day over a leap February and a year end, a step back, a jump on.
  for (TDateTime d = D(2039, 12, 27); d <= D(2040, 3, 2); d += 1) check(Client.get(), d);
  check(Client.get(), D(2040, 1, 31));
  check(Client.get(), D(2045, 7, 31));
  check(Client.get(), D(2045, 8, 31) + 0.5);
}

// The month loops take a later month of a run from its note inline
// (`TakeNotedMonth`) and leave any other month to `UpdateForRun`: a month
// is taken only in a run of the dates it was noted for, and every month,
// taken or filled, answers as a fresh record does. The months cross the
// year the client's distributions begin, so a taken month also answers the
// distribution age for another year than the record asked last.
TEST_F(MonthInfoFixture, ANotedMonthIsTakenOnlyInARunOfTheDatesItWasNotedFor) {
  AddSpouse(D(1960, 1, 10), 65, 1, 80);
  std::vector<TDateTime> dates;
  for (int i = 0; i < 20; ++i) {
    const int y = 2044 + (9 + i) / 12;
    const int m = (9 + i) % 12 + 1;
    dates.push_back(D(y, m, DaysInAMonth(y, m)));
  }
  TRetireMonthPersonInfo kept;
  // One run over the dates, each month started from the month before (moved
  // by aShift); how many of its months it took from their notes.
  auto run = [&](TRetirePersonBase* aPerson, TDateTime aShift = 0) {
    int taken = 0;
    for (size_t i = 0; i < dates.size(); ++i) {
      const int index = static_cast<int>(i);
      const TDateTime start = (i > 0 ? dates[i - 1] : dates[0]) + aShift;
      kept.Person = aPerson;
      kept.Date = dates[i];
      if (kept.TakeNotedMonth(start, index))
        ++taken;
      else
        kept.UpdateForRun(start, index);
      TRetireMonthPersonInfo fresh;
      fresh.Person = aPerson;
      fresh.Date = dates[i];
      fresh.Update(start);
      EXPECT_EQ(kept.Year, fresh.Year);
      EXPECT_EQ(kept.Month, fresh.Month);
      EXPECT_EQ(kept.MonthSpan.FirstDay, fresh.MonthSpan.FirstDay);
      EXPECT_EQ(kept.LivingStatus, fresh.LivingStatus);
      EXPECT_EQ(kept.RetirementStatus, fresh.RetirementStatus);
      EXPECT_EQ(kept.PersonAge, fresh.PersonAge);
      EXPECT_EQ(kept.SpouseAge, fresh.SpouseAge);
      EXPECT_EQ(kept.SurvivorEOYAge, fresh.SurvivorEOYAge);
      EXPECT_EQ(kept.IsRMDAge, fresh.IsRMDAge) << i;
      EXPECT_EQ(kept.DaysFromStart, fresh.DaysFromStart);
      EXPECT_EQ(kept.YearsRetired, fresh.YearsRetired);
      EXPECT_EQ(kept.MonthFactorPlace, fresh.MonthFactorPlace) << i;
    }
    return taken;
  };
  const int later = static_cast<int>(dates.size()) - 1;
  EXPECT_EQ(run(Client.get()), 0);  // nothing noted yet
  EXPECT_EQ(run(Client.get()), later);
  // Another start for each month: its note is not for it.
  EXPECT_EQ(run(Client.get(), 1), 0);
  // The record handed to the other person reads that person again.
  EXPECT_EQ(run(Spouse.get()), 0);
  EXPECT_EQ(run(Spouse.get()), later);
  // A date of the person changed: the run's first month drops the notes.
  Spouse->SetDOB(D(1961, 5, 20));
  EXPECT_EQ(run(Spouse.get()), 0);
  EXPECT_EQ(run(Spouse.get()), later);
  // Other distribution-age rules: the notes' answers were the old rules',
  // so the run's first month drops them, and again when the rules go back.
  SetRMDAgeTest([](int, double) { return false; });
  EXPECT_EQ(run(Spouse.get()), 0);
  EXPECT_FALSE(kept.IsRMDAge);
  EXPECT_EQ(run(Spouse.get()), later);
  SetRMDAgeTest({});
  EXPECT_EQ(run(Spouse.get()), 0);
  EXPECT_EQ(run(Spouse.get()), later);
  // The first month is never taken from a note.
  kept.Person = Spouse.get();
  kept.Date = dates[0];
  EXPECT_FALSE(kept.TakeNotedMonth(dates[0], 0));
}

}  // namespace
}  // namespace kivu
