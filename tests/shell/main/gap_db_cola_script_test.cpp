// The Gap Analysis window recalculates the projection on every input
// change, while the client's defined-benefit account keeps the raises of
// its plan's COLA script from one run to the next: a change of the client's
// service typed into the window after kept runs (the generic plan's script
// halves the raise under twenty years) must reach the payments, with the
// figures the script gives when run again.
#include <gtest/gtest.h>

#include <vector>

#include "pension/db_account.h"
#include "shell/main/gap_db_payments_after_run.h"
#include "shell/main/gap_window_session.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapDBCOLAScript : public GapWindowSession {};

TEST_F(GapDBCOLAScript, AServiceChangeAfterKeptRunsReachesThePayments) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true, 900);  // the generic plan: its script caps each year's COLA
  auto& jane = dynamic_cast<TRetirePerson&>(gap->RetireCalcs()->Client());
  ASSERT_NE(jane.DBAct(), nullptr);
  TDBAccount& db = *jane.DBAct();
  const std::vector<Currency> before = DBPaymentsAfterRun(*gap, db);
  ASSERT_GT(before.size(), 120u);
  ASSERT_GT(before.back(), before[before.size() - 120]);  // raised over the years
  EXPECT_EQ(DBPaymentsAfterRun(*gap, db), before);
  ASSERT_GT(db.KeptCOLARaises().KeptCount(), 0u);

  TframeFedClientPension* plan = ShowPage<TframeFedClientPension>(*gap);
  ASSERT_NE(plan, nullptr);
  Type(*plan->dbdteDB_DOE(), "9/1/2012");
  ASSERT_LT(jane.RetireYOS(), 20);
  const std::vector<Currency> after = DBPaymentsAfterRun(*gap, db);
  EXPECT_NE(after, before);
  db.ForgetKeptCOLARaises();
  EXPECT_EQ(DBPaymentsAfterRun(*gap, db), after);
}

}  // namespace
}  // namespace kivu
