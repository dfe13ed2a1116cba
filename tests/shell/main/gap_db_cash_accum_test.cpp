// The Gap Analysis window recalculates the projection on every input
// change, while the client's defined-benefit cash account keeps its
// accumulation to retirement from one run to the next: a change of the
// client's pay typed into the window after kept runs must reach the cash
// account, with the balance a full accumulation gives.
#include <gtest/gtest.h>

#include "pension/db_account.h"
#include "pension/db_cash_account.h"
#include "shell/main/gap_window_session.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapDBCashAccum : public GapWindowSession {
protected:
  // One projection run of the window's calculation, then the cash
  // account's balance at retirement.
  static Currency CashBalanceAfterRun(TfrmGapAnalysis& aGap, TDBAccount& aDB) {
    TRetireSavingValues& values = aGap.RetireCalcs()->RetireValues();
    values.Invalidate();
    values.RetireSavingsNeeded();
    return aDB.CashAct().RetireBalance();
  }
};

TEST_F(GapDBCashAccum, APayChangeAfterKeptRunsReachesTheCashAccount) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true, 900);  // the generic plan: a cash-balance credit of a percent of each paycheck
  auto& jane = dynamic_cast<TRetirePerson&>(gap->RetireCalcs()->Client());
  ASSERT_NE(jane.DBAct(), nullptr);
  TDBAccount& db = *jane.DBAct();
  const Currency before = CashBalanceAfterRun(*gap, db);
  ASSERT_GT(before, Currency());
  EXPECT_EQ(CashBalanceAfterRun(*gap, db), before);

  TframeFedClient* person = ShowPage<TframeFedClient>(*gap);
  ASSERT_NE(person, nullptr);
  Type(*person->dbcurPayrollIncome(), "8000");
  ASSERT_EQ(jane.PayrollIncome(), Currency(8000));
  const Currency after = CashBalanceAfterRun(*gap, db);
  EXPECT_GT(after, before);
  db.CashAct().ForgetKeptAccum();
  EXPECT_EQ(CashBalanceAfterRun(*gap, db), after);
}

}  // namespace
}  // namespace kivu
