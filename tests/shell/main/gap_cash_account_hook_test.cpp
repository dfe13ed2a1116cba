// The cash-balance account of the generic defined-benefit plan in the running
// Gap Analysis window: the plan's hook runs before every paycheck of the
// accumulation and sets the employer credit by service, 6 % of pay from ten
// years on. Jane was hired in 1996, so every paycheck still to come earns 6 %.
#include <gtest/gtest.h>

#include <span>

#include "pension/db_account.h"
#include "pension/db_cash_account.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accum/cash_calc_retire_balance.h"
#include "shell/main/gap_window_session.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapCashAccountHook : public GapWindowSession {};

TEST_F(GapCashAccountHook, ThePlansHookCreditsEveryPaycheckOfTheCashBalanceAccount) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true, 900);
  ASSERT_NE(ShowCalculationsAndRequestPrint(*gap), nullptr);
  auto& jane = dynamic_cast<TRetirePerson&>(gap->RetireCalcs()->Client());
  auto* act = dynamic_cast<TDBAccount*>(jane.DBAct());
  ASSERT_NE(act, nullptr);
  TDBCashAccount& cash = act->CashAct();
  EXPECT_GT(cash.RetireBalance(), Currency(0));
  for (const std::string& e : act->ScriptErrors()) ADD_FAILURE() << e;
  const std::span<TAccumDate> dates = cash.RetireCalc().Dates();
  const TPreRetireBalances& rows = cash.PreRetireValues().ItemizedValues();
  int credited = 0;
  for (std::size_t i = 1; i < dates.size(); ++i) {
    const TAccumDate& d = dates[i];
    if (!d.HasDeposit) continue;
    const int row = rows.IndexOfDate(d.Date);
    ASSERT_GE(row, 0) << d.Date;
    ASSERT_GE(d.YOS, 10) << d.Date;
    EXPECT_NEAR(rows.Items(row)->ERContrib().ToDouble(), d.Salary.ToDouble() * 0.06, 0.006) << d.Date;
    ++credited;
  }
  EXPECT_GT(credited, 12);
  EXPECT_EQ(cash.RetireERBalance(), cash.Accum().AccumERBalance());
}

}  // namespace
}  // namespace kivu
