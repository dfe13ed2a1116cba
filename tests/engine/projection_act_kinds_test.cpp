#include "engine/projection_act_kinds.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine_fixture.h"
#include "model/accum/savings_act.h"

namespace kivu::test {
namespace {

bool IsRecordingAct(const TRetireAccount& aAct) { return dynamic_cast<const TRecordingAct*>(&aAct) != nullptr; }

// Accounts of several classes asked in turn, each more than once: every
// one ranks by its own class, whichever class was asked before it, and a
// class test set later is asked in place of the answers kept.
TEST(ProjectionActKinds, EachAccountRanksByItsOwnClass) {
  TEngineHousehold house;
  TSavingsAct* savings = house.Calcs->SavingsActs().AddAccount(1);
  TRecordingAct& plain = house.AddIncome(Currency(100));
  const TRetireAccount& side = house.Values().SideFundAct();
  const std::pair<const TRetireAccount*, int> cases[] = {
      {&side, 1 + sakSideFund}, {savings, 1 + sakCashValue}, {&plain, 0},
      {savings, 1 + sakCashValue}, {&plain, 0}, {&side, 1 + sakSideFund}};
  for (const auto& [act, rank] : cases) EXPECT_EQ(ScheduledOrderRank(*act), rank) << act->ClassName();
  SetScheduledActKindClassTest(sakDBAccount, &IsRecordingAct);
  EXPECT_EQ(ScheduledOrderRank(plain), 1 + sakDBAccount);
  EXPECT_EQ(ScheduledOrderRank(*savings), 1 + sakCashValue);
  SetScheduledActKindClassTest(sakDBAccount, nullptr);
  EXPECT_EQ(ScheduledOrderRank(plain), 0);
  EXPECT_EQ(ScheduledOrderRank(side), 1 + sakSideFund);
}

}  // namespace
}  // namespace kivu::test
