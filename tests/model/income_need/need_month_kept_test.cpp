// A list rebuilt for the same household takes the month states of its last
// build; every change of the household's dates must still give the months a
// fresh list builds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/accounts/account_fixture.h"
#include "model/income_need/custom_expense_items.h"
#include "model/income_need/income_need_list.h"
#include "model/income_need/need_month_builder.h"
#include "model/income_need/need_timelines.h"

namespace kivu {
namespace {

using test::CoupleNeedTimeline;
using test::D;

void ExpectSameMonths(const TRetireIncomeNeeds& aBuilt, const TRetireIncomeNeeds& aFresh, const std::string& aCase) {
  ASSERT_EQ(aBuilt.Count(), aFresh.Count()) << aCase;
  for (int i = 0; i < aFresh.Count(); ++i) {
    const TRetireIncomeNeed& a = *aBuilt[i];
    const TRetireIncomeNeed& b = *aFresh[i];
    SCOPED_TRACE(aCase + ", month " + std::to_string(i));
    EXPECT_EQ(a.Date(), b.Date());
    EXPECT_EQ(a.Days(), b.Days());
    EXPECT_EQ(a.EOYDate(), b.EOYDate());
    EXPECT_EQ(a.RetireStatus(), b.RetireStatus());
    EXPECT_EQ(a.IncomeStatus(), b.IncomeStatus());
    for (TClientSpouse cs : {csClient, csSpouse}) {
      EXPECT_EQ(a.GetAge(cs), b.GetAge(cs));
      EXPECT_EQ(a.GetEOYAge(cs), b.GetEOYAge(cs));
      EXPECT_EQ(a.GetYearsRetired(cs), b.GetYearsRetired(cs));
      EXPECT_EQ(a.GetRMDRequired(cs), b.GetRMDRequired(cs));
      EXPECT_EQ(a.GetAlive(cs), b.GetAlive(cs));
      EXPECT_EQ(a.GetLivingStatus(cs), b.GetLivingStatus(cs));
    }
    EXPECT_EQ(a.CustomExpenses().Count(), b.CustomExpenses().Count());
    EXPECT_EQ(a.CustomExpenses().TotalExpense(), b.CustomExpenses().TotalExpense());
  }
  ASSERT_EQ(aBuilt.AnnualIndexes().Count(), aFresh.AnnualIndexes().Count()) << aCase;
  for (int k = 0; k < aFresh.AnnualIndexes().Count(); ++k) {
    EXPECT_EQ(aBuilt.AnnualIndexes()[k]->Year(), aFresh.AnnualIndexes()[k]->Year()) << aCase;
    EXPECT_EQ(aBuilt.AnnualIndexes()[k]->StartIdx(), aFresh.AnnualIndexes()[k]->StartIdx()) << aCase;
    EXPECT_EQ(aBuilt.AnnualIndexes()[k]->EndIdx(), aFresh.AnnualIndexes()[k]->EndIdx()) << aCase;
  }
  EXPECT_EQ(aBuilt.ClientRetiredDate(), aFresh.ClientRetiredDate()) << aCase;
  EXPECT_EQ(aBuilt.SpouseRetiredDate(), aFresh.SpouseRetiredDate()) << aCase;
}

// Each edit after a kept build, and the household back as it was after it:
// the list that kept the months builds what a fresh list builds.
TEST(NeedMonthKeptTest, EveryTimelineEditIsSeen) {
  struct TEdit {
    const char* Name;
    std::function<void(TNeedTimeline&)> Apply;
  };
  const std::vector<TEdit> edits = {
      {"the same household", [](TNeedTimeline&) {}},
      {"spouse retires later", [](TNeedTimeline& t) {
         t.Persons[csSpouse].RetireDate = D(2033, 6, 30);
         t.BothRetiredDate = D(2033, 6, 30);
       }},
      {"client born a month earlier", [](TNeedTimeline& t) { t.Persons[csClient].DOB = D(1965, 4, 20); }},
      {"client's birth year for distributions", [](TNeedTimeline& t) { t.Persons[csClient].BirthYear = 1950; }},
      {"client lives longer", [](TNeedTimeline& t) {
         t.Persons[csClient].LifeExpectDate = D(2052, 12, 31);
         t.FirstLifeExpectDate = D(2052, 12, 31);
       }},
      {"spouse lives longer", [](TNeedTimeline& t) {
         t.Persons[csSpouse].LifeExpectDate = D(2058, 12, 31);
         t.LastLifeExpectDate = D(2058, 12, 31);
       }},
      {"first retirement earlier", [](TNeedTimeline& t) {
         t.Persons[csClient].RetireDate = D(2029, 11, 30);
         t.FirstRetireDate = D(2029, 11, 30);
       }},
      {"first death only", [](TNeedTimeline& t) { t.FirstLifeExpectDate = D(2049, 6, 30); }},
      {"both retired only", [](TNeedTimeline& t) { t.BothRetiredDate = D(2031, 6, 30); }},
      {"desired balance", [](TNeedTimeline& t) { t.DesireLifeExpectBalance = 250000; }},
      {"model without the spouse", [](TNeedTimeline& t) { t.HasSpouse = false; }},
      {"household without a spouse", [](TNeedTimeline& t) { t.HasSpouse = t.HouseholdHasSpouse = false; }},
  };
  for (const TEdit& edit : edits) {
    TNeedTimeline edited = CoupleNeedTimeline();
    edit.Apply(edited);
    TRetireIncomeNeeds kept(rmtMonthly, nullptr, nullptr);
    BuildIncomeNeedMonths(CoupleNeedTimeline(), kept);
    kept.Clear();
    BuildIncomeNeedMonths(edited, kept);
    TRetireIncomeNeeds fresh(rmtMonthly, nullptr, nullptr);
    BuildIncomeNeedMonths(edited, fresh);
    ExpectSameMonths(kept, fresh, edit.Name);
    // A second build of the edit, now from its own kept states.
    kept.Clear();
    BuildIncomeNeedMonths(edited, kept);
    ExpectSameMonths(kept, fresh, std::string(edit.Name) + " again");
    // And back.
    kept.Clear();
    BuildIncomeNeedMonths(CoupleNeedTimeline(), kept);
    TRetireIncomeNeeds base(rmtMonthly, nullptr, nullptr);
    BuildIncomeNeedMonths(CoupleNeedTimeline(), base);
    ExpectSameMonths(kept, base, std::string(edit.Name) + " undone");
  }
}

// The records of a kept build come back made new whatever the run wrote
// into them, whether they were all set aside (handed back whole), more
// than the months (taken one by one), or fewer than the months (the rest
// are made new) since the kept build.
TEST(NeedMonthKeptTest, KeptRecordsComeBackNewWhateverTheRunWroteIntoThem) {
  struct TCase {
    const char* Name;
    std::function<void(TRetireIncomeNeeds&)> AfterClear;
  };
  const std::vector<TCase> cases = {
      {"all set aside", [](TRetireIncomeNeeds&) {}},
      {"none set aside", [](TRetireIncomeNeeds& aMonths) { aMonths.ReleaseSpare(); }},
      {"more set aside than the months",
       [](TRetireIncomeNeeds& aMonths) {
         aMonths.AppendNewRecords(static_cast<int>(aMonths.KeptNeedMonths().Months.size()) + 5);
         aMonths.Clear();
       }},
  };
  // A single client's records hold the spouse's states of a record made
  // new, whatever a run wrote there.
  TNeedTimeline single = CoupleNeedTimeline();
  single.HasSpouse = single.HouseholdHasSpouse = false;
  const struct {
    const char* Name;
    TNeedTimeline Timeline;
  } households[] = {{"couple", CoupleNeedTimeline()}, {"single client", single}};
  for (const auto& household : households) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(household.Name);
      TRetireIncomeNeeds months(rmtMonthly, nullptr, nullptr);
      BuildIncomeNeedMonths(household.Timeline, months);
      // What a run leaves in its months.
      for (int i = 0; i < months.Count(); ++i) {
        TRetireIncomeNeed& m = *months[i];
        m.SetNeed(csClient, Currency(1234));
        m.SetNeed(csSpouse, Currency(56));
        m.SetAge(csSpouse, 99);
        m.SetYearsRetired(csClient, 42);
        m.SetRMDRequired(csSpouse, true);
        m.SetDays(7);
        m.SetEOYDate(D(2099, 1, 1));
        m.CustomExpenses().Add(77, cettNotTaxed, Currency(10));
      }
      months.Clear();
      c.AfterClear(months);
      BuildIncomeNeedMonths(household.Timeline, months);
      TRetireIncomeNeeds fresh(rmtMonthly, nullptr, nullptr);
      BuildIncomeNeedMonths(household.Timeline, fresh);
      ExpectSameMonths(months, fresh, c.Name);
      for (int i = 0; i < months.Count(); ++i) {
        EXPECT_EQ(months[i]->GetNeed(csClient), Currency()) << c.Name << " " << i;
        EXPECT_EQ(months[i]->GetNeed(csSpouse), Currency()) << c.Name << " " << i;
        EXPECT_EQ(months[i]->TotalNeed(), fresh[i]->TotalNeed()) << c.Name << " " << i;
      }
    }
  }
}

// However a list's records went aside and however they are taken again
// (whole by a kept build, one by one, or a list emptied in parts), they
// come back in their former order, the same objects.
TEST(NeedMonthKeptTest, RecordsSetAsideComeBackInTheirFormerOrderEveryWay) {
  TRetireIncomeNeeds months(rmtMonthly, nullptr, nullptr);
  BuildIncomeNeedMonths(CoupleNeedTimeline(), months);
  std::vector<const TRetireIncomeNeed*> order;
  for (int i = 0; i < months.Count(); ++i) order.push_back(months[i]);
  const int count = months.Count();
  auto expectOrder = [&](const char* aWay) {
    ASSERT_EQ(months.Count(), count) << aWay;
    for (int i = 0; i < count; ++i) ASSERT_EQ(months[i], order[static_cast<std::size_t>(i)]) << aWay << ", record " << i;
  };
  auto addOneByOne = [&] {
    for (int i = 0; i < count; ++i) months.AddRecord(order[static_cast<std::size_t>(i)]->Date(), {}, itpFirstRetired);
  };
  const struct {
    const char* Way;
    std::function<void()> Empty;
    std::function<void()> Refill;
  } ways[] = {
      {"emptied whole, a kept build", [&] { months.Clear(); },
       [&] { BuildIncomeNeedMonths(CoupleNeedTimeline(), months); }},
      {"emptied whole, one by one", [&] { months.Clear(); }, addOneByOne},
      {"emptied whole twice, a kept build", [&] { months.Clear(), months.Clear(); },
       [&] { BuildIncomeNeedMonths(CoupleNeedTimeline(), months); }},
      {"emptied in parts, a kept build", [&] { months.Truncate(count / 2), months.Clear(); },
       [&] { BuildIncomeNeedMonths(CoupleNeedTimeline(), months); }},
      {"emptied in parts, one by one", [&] { months.Truncate(count - 1), months.Clear(); }, addOneByOne},
  };
  for (const auto& way : ways) {
    way.Empty();
    way.Refill();
    expectOrder(way.Way);
  }
}

// A build into a list that holds records already follows them, so its
// months are not kept; the next build into the emptied list is whole.
TEST(NeedMonthKeptTest, BuildIntoAHeldListIsNotKept) {
  TRetireIncomeNeeds months(rmtMonthly, nullptr, nullptr);
  BuildIncomeNeedMonths(CoupleNeedTimeline(), months);
  months.Clear();
  months.AddRecord(D(2029, 12, 1), TRetirementStatusSet{}, itpFirstRetired);
  BuildIncomeNeedMonths(CoupleNeedTimeline(), months);
  EXPECT_FALSE(months.KeptNeedMonths().Valid);
  // The first built month's days count from the held record.
  EXPECT_EQ(months[1]->Days(), static_cast<int>(D(2030, 3, 15) - D(2029, 12, 1)));
  months.Clear();
  BuildIncomeNeedMonths(CoupleNeedTimeline(), months);
  TRetireIncomeNeeds fresh(rmtMonthly, nullptr, nullptr);
  BuildIncomeNeedMonths(CoupleNeedTimeline(), fresh);
  ExpectSameMonths(months, fresh, "after a held list");
  EXPECT_TRUE(months.KeptNeedMonths().Valid);
}

}  // namespace
}  // namespace kivu
