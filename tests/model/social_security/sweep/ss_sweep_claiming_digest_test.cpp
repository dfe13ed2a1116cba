// The claiming couple's sweeps (projected benefits, no earnings test: every
// scenario calculated for its totals without the month engine) give the
// results they gave before generation and the totals were factored by
// person: every scenario's lifetime income, present value, first and last
// months, month counts and both descriptions (the separate one shows the
// amounts first paid and the notes), the count and the highest-income
// choice; on one thread and on a pool.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/async/task.h"
#include "ss_working_couple.h"

namespace kivu {
namespace {

std::uint32_t FullDigest(TSSGenScenarios& aList) {
  std::uint32_t hash = 2166136261u;
  const auto add = [&hash](const void* aBytes, std::size_t aSize) {
    const auto* p = static_cast<const unsigned char*>(aBytes);
    for (std::size_t i = 0; i < aSize; ++i) hash = (hash ^ p[i]) * 16777619u;
  };
  // The highest choice and the totals first, as the sweep left them.
  const int highest = aList.IndexOf(aList.HighestIncome());
  add(&highest, sizeof highest);
  for (TSSScenario* s : aList) {
    const double figures[] = {s->LifetimeIncome(), s->IncomeStartDate(), s->IncomeEndDate(),
                              static_cast<double>(s->Client().MonthCount()),
                              static_cast<double>(s->Spouse().MonthCount())};
    add(figures, sizeof figures);
    for (TSSDescriptionType type : {ssdtShort, ssdtCSSeparate}) {
      const std::string text = s->GetDescription(type);
      add(text.data(), text.size());
    }
  }
  // The present values build each scenario's months.
  for (TSSScenario* s : aList) {
    const double value = s->TimeValueOfMoney();
    add(&value, sizeof value);
  }
  return hash;
}

struct TCase {
  TScenarioFrequency Freq;
  bool Working;
  int Scenarios;
  std::uint32_t Digest;
};

TEST(SSSweepClaimingDigest, SweepsGiveTheirKnownResults) {
  // The digests of the sweeps before generation and the totals were factored by person.
  const TCase cases[] = {
      {sfMonthly, false, 9216, 4188130975u},
      {sfQuarterly, false, 1090, 447011775u},
      {sfAnnual, false, 82, 2477548867u},
      {sfQuarterly, true, 1090, 590526050u},
  };
  async::ThreadPool pool(3);
  for (const TCase& c : cases) {
    for (async::ThreadPool* on : {static_cast<async::ThreadPool*>(nullptr), &pool}) {
      std::unique_ptr<bench::TClaimingCouple> couple;
      if (c.Working)
        couple = std::make_unique<bench::TWorkingCouple>(c.Freq);
      else
        couple = std::make_unique<bench::TClaimingCouple>(c.Freq);
      TSocialSecurityCalcs calcs(&couple->Data);
      calcs.SetThreadPool(on);
      calcs.Calculate();
      const std::string where = std::to_string(c.Freq) + (c.Working ? " working" : " claiming") + (on ? " pool" : "");
      EXPECT_EQ(calcs.GeneratedScenarios().Count(), c.Scenarios) << where;
      EXPECT_EQ(FullDigest(calcs.GeneratedScenarios()), c.Digest) << where;
    }
  }
}

}  // namespace
}  // namespace kivu
