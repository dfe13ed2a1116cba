// The Gap Analysis window recalculates the projection on every input
// change. Most months of a defined-benefit account repeat the last payment
// and take the plan's payment hook as an earlier month of the run found it:
// a hook switched on or off after runs of the window must reach every month
// of the next run, with the figures a run of the account made anew gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pension/db_account.h"
#include "plans/plan/custom_pension_calc_mgr.h"
#include "plans/plan/pension_plan.h"
#include "shell/main/gap_db_payments_after_run.h"
#include "shell/main/gap_window_session.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapDBPaymentHook : public GapWindowSession {};

TEST_F(GapDBPaymentHook, AHookSwitchedAfterRunsReachesEveryMonthOfTheNext) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true, 900);
  auto& jane = dynamic_cast<TRetirePerson&>(gap->RetireCalcs()->Client());
  ASSERT_NE(jane.DBAct(), nullptr);
  TDBAccount& db = *jane.DBAct();
  ASSERT_NE(db.Plan(), nullptr);
  const std::vector<Currency> before = DBPaymentsAfterRun(*gap, db);
  ASSERT_GT(before.size(), 120u);
  EXPECT_EQ(DBPaymentsAfterRun(*gap, db), before);

  // Ten more every month, carried into the months after.
  TCustomPensionCalcMgr& calcs = db.Plan()->CustomPensionCalcs();
  ASSERT_EQ(calcs.ByType(cpcAfterRequestFunds, true), nullptr);
  TCustomPensionCalc* hook = calcs.ByType(cpcAfterRequestFunds, false);
  if (!hook)
    hook = calcs.AddCalc(cpcAfterRequestFunds, false,
                         "var Date, Requested, Granted, Balance, Status, YearsRetired, aCurrAge;\n"
                         "procedure Calculate;\nbegin\n  Granted := Granted + 10;\nend;",
                         nullptr);
  ASSERT_NE(hook, nullptr);
  hook->SetActive(true);
  const std::vector<Currency> hooked = DBPaymentsAfterRun(*gap, db);
  ASSERT_EQ(hooked.size(), before.size());
  EXPECT_NE(hooked, before);
  // A month that paid what the month before paid now pays ten more than the
  // month before: the hook is seen in every month, the repeating ones too.
  size_t repeating = 0;
  for (size_t i = 2; i < before.size(); ++i) {
    if (before[i] > Currency() && before[i] == before[i - 1]) {
      ++repeating;
      EXPECT_EQ(hooked[i], hooked[i - 1] + Currency(10)) << "month " << i;
    }
  }
  EXPECT_GT(repeating, 100u);
  db.Changed();
  EXPECT_EQ(DBPaymentsAfterRun(*gap, db), hooked);

  hook->SetActive(false);
  EXPECT_EQ(DBPaymentsAfterRun(*gap, db), before);
}

}  // namespace
}  // namespace kivu
