// The Gap Analysis window keeps its result periods across recomputes, and
// each period finds an account's entry mostly by the account's run number.
// Another numbering of the same accounts (as a household edit brings)
// between runs must change neither what the kept periods answer nor what
// the next run gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/accounts/retire_accounts.h"
#include "shell/main/gap_window_session.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapAccountNumbers : public GapWindowSession {
protected:
  // What the periods of the last run show of every account: its balance
  // and income in each month, each year and the totals.
  static std::vector<std::string> Shown(TRetireSavingValues& aValues, const TRetireAccounts& aActs) {
    std::vector<std::string> shown;
    const auto add = [&](const TRetireValuesTimePeriod& aPeriod) {
      std::string line;
      for (const TRetireAccount* act : aActs)
        line += std::to_string(aPeriod.Accounts().IndexOfAct(act)) + ":" +
                std::to_string(aPeriod.BalanceByAccount(act).Raw()) + "/" +
                std::to_string(aPeriod.IncomeByAccount(act, {}, {}, rittAfterTax, false).Raw()) + " ";
      shown.push_back(line);
    };
    for (int i = 0; i < aValues.MonthlyValues().Count(); ++i) add(*aValues.MonthlyValues()[i]);
    for (int i = 0; i < aValues.AnnualValues().Count(); ++i) add(*aValues.AnnualValues()[i]);
    add(aValues.GetTotals());
    return shown;
  }
};

TEST_F(GapAccountNumbers, AnotherNumberingOfTheAccountsLeavesKeptAndNewResultsAlone) {
  TfrmGapAnalysis* gap = OpenJaneAndWalter();
  ASSERT_NE(gap, nullptr);
  TRetireSavingValues& values = gap->RetireCalcs()->RetireValues();
  values.Invalidate();
  const Currency needed = values.RetireSavingsNeeded();
  TRetireAccounts acts;
  values.CollectAccounts(acts, true);
  ASSERT_GT(acts.Count(), 2);
  const std::vector<std::string> before = Shown(values, acts);

  // The numbers in reverse, one shared by two accounts, and one taken away.
  for (int i = 0; i < acts.Count(); ++i) acts.Items(i)->SetActIndex(acts.Count() - 1 - i);
  acts.Items(0)->SetActIndex(acts.Items(1)->ActIndex());
  acts.Items(acts.Count() - 1)->SetActIndex(-1);
  EXPECT_EQ(Shown(values, acts), before);

  values.Invalidate();
  EXPECT_EQ(values.RetireSavingsNeeded(), needed);
  EXPECT_EQ(Shown(values, acts), before);
}

}  // namespace
}  // namespace kivu
