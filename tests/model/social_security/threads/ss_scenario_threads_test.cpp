// Claiming scenarios calculated on several threads over one shared data give
// what one thread gives; the ThreadSanitizer build runs this too.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "model/social_security/ss_person_streams.h"
#include "model/social_security/ss_scenario.h"
#include "shared/rtl/clock.h"
#include "shared/test_dates.h"

namespace kivu {
namespace {

using test::D;

// A couple with an earnings test, so that the calculation adds recalculation actions.
void PrepareData(TSocialSecurityData& aData) {
  aData.FIncludeSpouse = true;
  aData.FCOLAMethod = ssimCustom;
  aData.FCOLACustomValue = 2.5;
  TSSClient& c = aData.Client();
  c.SetDOB(D(1964, 1, 10));
  c.FSSIncomeFRA = Currency(2200);
  c.FLifeExpectAge = 88;
  c.SetRetireAge(63);
  c.SetRetireMonth(6);
  c.FIncome.FIncome = Currency(4000);
  c.FIncome.FPayPerYear = 12;
  TSSPerson& s = aData.Spouse();
  s.SetDOB(D(1965, 9, 20));
  s.FSSIncomeFRA = Currency(700);
  s.FLifeExpectAge = 92;
  aData.CalcPersons();
}

struct TResult {
  double Lifetime = 0, PresentValue = 0;
  int Months = 0;
  std::string Description;
  bool operator==(const TResult&) const = default;
};

// Scenario aIndex: the client files in a month of 2026 or 2027, the spouse
// takes the own benefit and the spousal top-up some months later.
TResult Calculate(TSocialSecurityData& aData, int aIndex, TDateTime aNow) {
  TSSScenario s(&aData, 0, 0, aNow);
  s.Client().Actions().Add(std::make_unique<TSSAction>(ssaFile, IncMonth(D(2026, 2, 1), aIndex), 1550, 59 - aIndex));
  const TDateTime spouseDate = IncMonth(D(2027, 10, 1), aIndex * 2);
  s.Spouse().Actions().Add(std::make_unique<TSSAction>(ssaFile, spouseDate, 500, 20));
  s.Spouse().Actions().Add(std::make_unique<TSSAction>(ssaSpousal, spouseDate, 1000, 20));
  s.SetTimeValueRate(0.03);
  s.Calculate();
  return {s.LifetimeIncome(), s.TimeValueOfMoney(), s.Client().Incomes().Count() + s.Spouse().Incomes().Count(),
          s.GetDescription(ssdtCSTogether)};
}

TEST(SSScenarioThreads, SharedDataGivesTheSameResultsOnEveryThread) {
  ScopedFixedClock clock(D(2025, 12, 16));
  TSocialSecurityData data;
  PrepareData(data);
  const TDateTime now = Now();
  constexpr int kScenarios = 8;
  std::vector<TResult> alone(kScenarios);
  for (int i = 0; i < kScenarios; ++i) alone[i] = Calculate(data, i, now);
  ASSERT_GT(alone[0].Lifetime, 0);
  ASSERT_NE(alone[0], alone[1]);

  std::vector<TResult> together(kScenarios);
  std::vector<std::thread> threads;
  for (int t = 0; t < 2; ++t)
    threads.emplace_back([&data, &together, now, t] {
      for (int i = t; i < kScenarios; i += 2) together[i] = Calculate(data, i, now);
    });
  for (std::thread& th : threads) th.join();
  for (int i = 0; i < kScenarios; ++i) EXPECT_EQ(together[i], alone[i]) << i;
}

// A person with an earnings history is asked, on several threads at once,
// whether the earnings test may apply (which reads a projected year past
// the history) while other threads copy the person, as the month engine
// does for each scenario: the record is only read, so each answer and each
// copy is what one thread gets (the ThreadSanitizer build fails on a write).
TEST(SSScenarioThreads, EarningsHistoryIsOnlyReadWhileCopiedAndAskedOnManyThreads) {
  ScopedFixedClock clock(D(2026, 12, 16));
  TSocialSecurityData data;
  PrepareData(data);
  TSSClient& c = data.Client();
  c.FBenefitMethod = ssbmHistoricalIncome;
  c.SetRetireAge(64);
  for (int year = 1990; year <= 2025; ++year) c.FEarnings.Add(year, Currency(30000 + 1000 * (year - 1990)));
  c.FEarnings.SetEndYear(2030);
  data.CalcPersons();
  const TSSClient& shared = data.Client();
  const TDateTime start = D(2027, 3, 1), now = Now();
  const bool applies = shared.EarningsTestMayApply(start, now);
  ASSERT_TRUE(applies);  // 2027 lies past the history: a projected year
  const int years = shared.FEarnings.Count();
  std::vector<int> wrong(4, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        if (t % 2 == 0) {
          if (shared.EarningsTestMayApply(start, now) != applies) ++wrong[t];
        } else {
          TSSClient copy;
          copy.Assign(shared);
          if (copy.FEarnings.Count() != years) ++wrong[t];
        }
      }
    });
  for (std::thread& th : threads) th.join();
  EXPECT_EQ(wrong, std::vector<int>(4, 0));
  EXPECT_EQ(shared.FEarnings.Count(), years);
}

// A thread calculates scenario after scenario with one pair of working
// persons, renewed in between: whatever one scenario left in them (a
// person's months taken from a kept stream, its copy of the person, its
// growth steps and payment splits) must not reach the next. Each of a mixed
// run of scenarios (months built, or totals only sharing one calculation's
// kept streams; with and without the earnings test; a client's months kept
// by one scenario and found by the next), in either order on one thread,
// gives what it gives first on a thread of its own.
TEST(SSScenarioThreads, AScenarioAfterOthersOnOneThreadGivesWhatItGivesAlone) {
  ScopedFixedClock clock(D(2025, 12, 16));
  TSocialSecurityData working, retired;
  PrepareData(working);
  PrepareData(retired);
  retired.Client().FIncome.FIncome = Currency(0);  // no earnings test
  retired.CalcPersons();
  const TDateTime now = Now();
  struct TCase {
    TSocialSecurityData* Data;
    int Client, Spouse;  // claiming months after the first of each
    bool Totals;  // for the totals only, the months built when read
  };
  const std::vector<TCase> cases = {{&working, 0, 0, false}, {&working, 0, 1, true}, {&working, 0, 2, true},
                                    {&retired, 3, 3, true},  {&working, 5, 1, true}, {&retired, 3, 0, false},
                                    {&retired, 3, 5, true},  {&working, 2, 2, true}, {&working, 5, 4, true}};
  auto calculate = [now](const TCase& aCase) {
    TSSScenario s(aCase.Data, 0, 0, now);
    s.Client().Actions().Add(
        std::make_unique<TSSAction>(ssaFile, IncMonth(D(2026, 2, 1), aCase.Client), 1550, 59 - aCase.Client));
    s.Spouse().Actions().Add(std::make_unique<TSSAction>(ssaFile, IncMonth(D(2027, 10, 1), aCase.Spouse * 2), 500, 20));
    s.SetTimeValueRate(0.03);
    if (aCase.Totals)
      s.CalculateTotals();
    else
      s.Calculate();
    return TResult{s.LifetimeIncome(), s.TimeValueOfMoney(),
                   s.Client().Incomes().Count() + s.Spouse().Incomes().Count(), s.GetDescription(ssdtCSTogether)};
  };
  std::vector<TResult> alone(cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i)
    std::thread([&, i] {
      TSSPersonStreams streams(1);
      TSSStreamScope scope(streams);
      alone[i] = calculate(cases[i]);
    }).join();
  ASSERT_NE(alone[1], alone[2]);
  ASSERT_NE(alone[3], alone[6]);
  std::vector<TResult> forward(cases.size()), backward(cases.size());
  std::thread([&] {
    TSSPersonStreams streams(static_cast<int>(cases.size()));
    TSSStreamScope scope(streams);
    for (std::size_t i = 0; i < cases.size(); ++i) forward[i] = calculate(cases[i]);
    for (std::size_t i = cases.size(); i-- > 0;) backward[i] = calculate(cases[i]);
  }).join();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(forward[i], alone[i]) << "case " << i << " after the ones before it";
    EXPECT_EQ(backward[i], alone[i]) << "case " << i << " after the ones after it";
  }
}

}  // namespace
}  // namespace kivu
