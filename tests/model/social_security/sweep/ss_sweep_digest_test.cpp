// The working couple's sweeps (earnings histories, the earnings test, the
// present-value comparison: every scenario through the month engine) give
// the results they gave before the month engine was made faster: the digest
// of every scenario's lifetime income, present value, start and description,
// and the highest-income choice, quarterly and annually, on one thread and
// on a pool, monthly on pools of several sizes; and a benefit paid alone
// pays its growth table's payment.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "model/social_security/ss_month_calendar.h"
#include "model/social_security/ss_month_payment.h"
#include "model/social_security/ss_scenario.h"
#include "platform/async/task.h"
#include "ss_working_couple.h"

namespace kivu {
namespace {

std::uint32_t SweepDigest(TScenarioFrequency aFreq, async::ThreadPool* aPool) {
  bench::TWorkingCouple couple(aFreq);
  TSocialSecurityCalcs calcs(&couple.Data);
  calcs.SetThreadPool(aPool);
  calcs.Calculate();
  return bench::ScenarioDigest(calcs.GeneratedScenarios());
}

TEST(SSSweepDigest, WorkingCoupleSweepsGiveTheirKnownResults) {
  struct TCase {
    TScenarioFrequency Freq;
    int Scenarios;
    std::uint32_t Digest;
  };
  // The digests of the sweeps before the month engine's speed work.
  for (const TCase& c : {TCase{sfQuarterly, 1090, 559776763u}, TCase{sfAnnual, 82, 2261451501u}}) {
    bench::TWorkingCouple couple(c.Freq);
    TSocialSecurityCalcs calcs(&couple.Data);
    calcs.Calculate();
    EXPECT_EQ(calcs.GeneratedScenarios().Count(), c.Scenarios) << c.Freq;
    EXPECT_EQ(bench::ScenarioDigest(calcs.GeneratedScenarios()), c.Digest) << c.Freq;
    async::ThreadPool pool(3);
    EXPECT_EQ(SweepDigest(c.Freq, &pool), c.Digest) << c.Freq << " on a pool";
  }
}

// The monthly sweep on pools of every size the calculator meets: threads
// that start together meet the same new persons' months, and whichever
// walks them, or puts its scenario off while another does, each scenario's
// results are those of one thread.
TEST(SSSweepDigest, MonthlySweepGivesItsKnownResultsOnEveryPool) {
  const std::uint32_t known = 3551778577u;
  EXPECT_EQ(SweepDigest(sfMonthly, nullptr), known) << "one thread";
  for (unsigned threads : {1u, 2u, 4u, 8u}) {
    async::ThreadPool pool(threads);
    // Twice on the same pool: the second time its threads are awake and
    // meet the persons' months closer together.
    for (int run = 0; run < 2; ++run) EXPECT_EQ(SweepDigest(sfMonthly, &pool), known) << threads << " threads";
  }
}

// A scenario calculated for its totals sums each month as the next begins
// and pays a month like the one before without building its entries: its
// totals, present values and first and last months are those its months
// give once built, for every scenario of a sweep.
TEST(SSSweepDigest, TotalsOfEveryScenarioAreThoseOfItsBuiltMonths) {
  bench::TWorkingCouple couple(sfQuarterly);
  TSocialSecurityCalcs calcs(&couple.Data);
  calcs.Calculate();
  ASSERT_GT(calcs.GeneratedScenarios().Count(), 1000);
  int withIncome = 0;
  for (TSSScenario* s : calcs.GeneratedScenarios()) {
    struct TFigures {
      double Lifetime, Value, Start, End;
      int ClientMonths, SpouseMonths;
    };
    auto figures = [&] {
      return TFigures{s->LifetimeIncome(), s->TimeValueOfMoney(), s->IncomeStartDate(), s->IncomeEndDate(),
                      s->Client().MonthCount(), s->Spouse().MonthCount()};
    };
    ASSERT_TRUE(s->MonthsPending());
    const TFigures kept = figures();
    s->Calculate();
    ASSERT_FALSE(s->MonthsPending());
    const TFigures built = figures();
    EXPECT_EQ(kept.Lifetime, built.Lifetime) << s->GetDescription(ssdtShort);
    EXPECT_EQ(kept.Value, built.Value) << s->GetDescription(ssdtShort);
    EXPECT_EQ(kept.Start, built.Start) << s->GetDescription(ssdtShort);
    EXPECT_EQ(kept.End, built.End) << s->GetDescription(ssdtShort);
    EXPECT_EQ(kept.ClientMonths, built.ClientMonths);
    EXPECT_EQ(kept.SpouseMonths, built.SpouseMonths);
    // The months themselves sum to the total, one by one.
    double sum = 0;
    for (const TSSMonthlyIncome& m : s->Client().Incomes()) sum += m.Income();
    const double client = sum;
    sum = 0;
    for (const TSSMonthlyIncome& m : s->Spouse().Incomes()) sum += m.Income();
    EXPECT_EQ(client + sum, built.Lifetime);
    if (built.Lifetime > 0) ++withIncome;
  }
  EXPECT_EQ(withIncome, calcs.GeneratedScenarios().Count());
}

// A month paid again holds the kinds and amounts of the one before, in
// their order, as adding each again gives; a month not later is refused.
TEST(SSSweepDigest, AMonthPaidAgainIsTheMonthBeforeAtItsOwnDate) {
  TSSMonthlyIncomes again(nullptr), added(nullptr);
  const TDateTime june = EncodeDate(2030, 6, 3), july = EncodeDate(2030, 7, 1);
  for (TSSMonthlyIncomes* list : {&again, &added}) {
    list->Add(ssaSpousal, 412.5, june);
    list->Add(ssaFile, 1730.25, june);
    list->Add(ssaSpousal, 0.5, june);
  }
  EXPECT_TRUE(again.RepeatLast(TSSMonthStamp::Of(nullptr, july)));
  EXPECT_FALSE(again.RepeatLast(TSSMonthStamp::Of(nullptr, june)));
  for (auto [type, income] : {std::pair{ssaSpousal, 412.5}, {ssaFile, 1730.25}, {ssaSpousal, 0.5}})
    added.Add(type, income, july);
  ASSERT_EQ(again.Count(), 2);
  ASSERT_EQ(added.Count(), 2);
  for (int i = 0; i < 2; ++i) {
    const TSSMonthlyIncome &a = again.Items(i), &b = added.Items(i);
    EXPECT_EQ(a.Date(), b.Date());
    EXPECT_EQ(a.Year(), b.Year());
    EXPECT_EQ(a.Month(), b.Month());
    EXPECT_EQ(a.Income(), b.Income());
    ASSERT_EQ(a.Incomes().Count(), b.Incomes().Count());
    for (int k = 0; k < a.Incomes().Count(); ++k) {
      EXPECT_EQ(a.Incomes().Item(k).IncomeType, b.Incomes().Item(k).IncomeType);
      EXPECT_EQ(a.Incomes().Item(k).Income, b.Incomes().Item(k).Income);
    }
  }
  EXPECT_EQ(again.TotalIncome(), added.TotalIncome());
  EXPECT_EQ(again.TotalIncome(), 2 * (412.5 + 1730.25 + 0.5));
}

// A run of months paid again folds into the totals and present values
// exactly what repeating the months one by one folds, from a run of one
// month to one that crosses years; a run that is not later than the month
// held adds nothing.
TEST(SSSweepDigest, ARunOfMonthsPaidAgainFoldsAsMonthByMonth) {
  TSSPerson person(csClient);
  person.SetDOB(EncodeDate(1965, 3, 15));
  TSSMonthCalendar calendar;
  calendar.Prepare(&person, ssdom3rdWed, EncodeDate(2030, 1, 1), 2033);
  const double age = 64.8;
  for (int runLength : {1, 2, 11, 30}) {
    TSSDiscountFactors factors[2][2];
    TSSMonthFold folds[2];
    TSSMonthlyIncomes lists[2] = {TSSMonthlyIncomes(&person), TSSMonthlyIncomes(&person)};
    for (int i = 0; i < 2; ++i) {
      factors[i][0].Prepare(0.03, age);
      factors[i][1].Prepare(0.05, age);
      folds[i].Rates = 2;
      folds[i].Factors = factors[i];
      lists[i].FoldMonths(&folds[i]);
      lists[i].BeginUpdate();
      // Amounts with cents, so that the order of the sums shows.
      lists[i].Add(ssaFile, 1730.1, calendar[0].Pay);
      lists[i].Add(ssaSpousal, 412.7, calendar[0].Pay);
    }
    for (int k = 1; k <= runLength; ++k) ASSERT_TRUE(lists[0].RepeatLast(calendar[k].Pay));
    ASSERT_TRUE(lists[1].RepeatLast(calendar, 1, runLength));
    EXPECT_FALSE(lists[1].RepeatLast(calendar, runLength, 3)) << "not later than the month held";
    for (int i = 0; i < 2; ++i) {
      lists[i].EndUpdate();
      lists[i].FinishFold();
    }
    const TSSMonthFold &one = folds[0], &run = folds[1];
    EXPECT_EQ(run.Months, runLength + 1);
    EXPECT_EQ(one.Months, run.Months);
    EXPECT_EQ(one.FirstDate, run.FirstDate);
    EXPECT_EQ(one.LastDate, run.LastDate);
    EXPECT_EQ(run.LastDate, calendar[runLength].Pay.Date);
    EXPECT_EQ(one.LastYear, run.LastYear);
    EXPECT_EQ(one.Total, run.Total) << runLength;
    EXPECT_EQ(one.Values[0], run.Values[0]) << runLength;
    EXPECT_EQ(one.Values[1], run.Values[1]) << runLength;
  }
}

// A split kept by the thread is the split worked out, the first time and
// when read again, for entries that differ only in kind, in a cent, in
// their order or in the side of the end, and for more entries than are kept.
TEST(SSSweepDigest, AKeptSplitIsTheSplitWorkedOut) {
  TSSAction file(ssaFile, 0, 1, 0), spousal(ssaSpousal, 0, 1, 0), survivor(ssaSurvivor, 0, 1, 0),
      adjusted(ssaEaringIncomePIAAdj, 0, 1, 0), spousalAdj(ssaEarnedIncomePIASpousalAdj, 0, 1, 0);
  struct TEntry {
    TSSAction* Action;
    double Income;
  };
  struct TCase {
    std::vector<TEntry> Entries;
    bool PastEnd;
  };
  const std::vector<TCase> cases = {
      {{{&file, 1730.15}}, false},
      {{{&survivor, 1730.15}}, false},
      {{{&file, 1730.15}}, true},
      {{{&file, 1730.16}}, false},
      {{{&file, 1730.15}, {&spousal, 2143.65}}, false},
      {{{&spousal, 2143.65}, {&file, 1730.15}}, false},
      {{{&spousal, 2143.65}}, false},
      {{{&file, 1730.15}, {&adjusted, 1801.35}, {&spousal, 2143.65}}, false},
      {{{&file, 910.4}, {&adjusted, 980.7}, {&spousal, 1200.3}, {&spousalAdj, 1250.9}, {&survivor, 1400.05}}, false},
  };
  TSSSplitsKept kept;
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < cases.size(); ++i) {
      TSSScenarioIncomeTypes entries;
      for (const TEntry& e : cases[i].Entries) entries.AddIncome(false, e.Action, e.Income);
      std::vector<double> worked, read;
      SSSplitMonthPayment(entries, cases[i].PastEnd, worked);
      kept.Split(entries, cases[i].PastEnd, read);
      EXPECT_EQ(read, worked) << "case " << i << ", pass " << pass;
    }
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

// A month of one benefit (not a spousal one) before the end pays what the
// growth table worked out for that benefit alone, in the year the grown
// amount was read: the month engine pays it without splitting the month,
// for amounts with and without cents, for every kind of own or survivor
// benefit and over decades of COLAs.
TEST(SSSweepDigest, AGrowthTableYearPaysWhatTheSplitPays) {
  TSSGrowthTable table;
  const double cola = 0.025;
  table.Begin(cola);
  for (TSSActionType type : {ssaFile, ssaSurvivor, ssaEaringIncomePIAAdj, ssaCurrBenefits})
    for (double income : {1642.3, 1216.6, 2892.0, 1924.15, 0.7, 1999.99995, 1234.56789, 0.00004}) {
      TSSAction action(type, 0, income, 0);
      TSSGrowthCache growth;
      growth.UseTable(&table);
      for (int exponent : {0, 1, 2, 7, 30}) {
        const double grown = growth.Grown(action, exponent, cola);
        const TSSGrowthTable::TYear* year = growth.TableYear(action);
        ASSERT_NE(year, nullptr);
        EXPECT_EQ(year->Grown, grown);
        TSSScenarioIncomeTypes entries;
        entries.AddIncome(false, &action, grown);
        std::vector<double> paid;
        SSSplitMonthPayment(entries, false, paid);
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(year->SolePayment, paid[0]) << type << " " << income << " " << exponent;
      }
    }
  // Worked out without a table, no table year is told.
  TSSAction action(ssaFile, 0, 1500, 0);
  TSSGrowthCache alone;
  alone.Grown(action, 3, cola);
  EXPECT_EQ(alone.TableYear(action), nullptr);
}

}  // namespace
}  // namespace kivu
