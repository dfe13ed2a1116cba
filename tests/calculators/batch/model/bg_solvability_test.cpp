// Whether the shortfall solver can work on a batch participant: each check
// with its message and code.
#include <gtest/gtest.h>

#include "calculators/batch/model/bg_solvability.h"

namespace kivu {
namespace {

TBGSolvableInputs Solvable() {
  TBGSolvableInputs inputs;
  inputs.PayPerCheck = 2000;
  inputs.PayPerYear = 26;
  inputs.PaychecksUntilRetire = 300;
  inputs.SideFundRate = 5;
  TBGSolvableAccount act;
  act.PayoutRate = 5;
  inputs.Accounts = {act, act};
  return inputs;
}

TEST(BGSolvability, EachCheckGivesItsMessageAndCode) {
  struct Case {
    const char* Name;
    void (*Change)(TBGSolvableInputs&);
    TRetireShortfallErrorType Code;
    const char* Message;
  };
  const Case cases[] = {
      {"solvable", [](TBGSolvableInputs&) {}, rsetNone, ""},
      {"no pay", [](TBGSolvableInputs& i) { i.PayPerCheck = 0.99; }, rsetDataError,
       "Client has no income to illustrate"},
      {"no paychecks a year", [](TBGSolvableInputs& i) { i.PayPerYear = 0; }, rsetDataError,
       "Client has no paychecks per year."},
      {"no accounts", [](TBGSolvableInputs& i) { i.Accounts.clear(); }, rsetDataError,
       "No accounts were included in the account list. Unable to perform calculation."},
      {"no paychecks left", [](TBGSolvableInputs& i) { i.PaychecksUntilRetire = 0; }, rsetUnableToFund,
       "Insufficient time for additional savings."},
      {"payout method", [](TBGSolvableInputs& i) { i.Accounts[1].PayoutMethod = rpmAmortizeWithInflation; },
       rsetDataError, "Unable to solve shortfall with account payout method set to \"Amortize with Inflation\""},
      {"maximum contribution", [](TBGSolvableInputs& i) { i.Accounts[0].ContribMethod = radmMaximum; },
       rsetDataError, "Unable to solve shortfall with account payout method set to \"Use Funds as Needed\""},
      {"increase assigned", [](TBGSolvableInputs& i) { i.Accounts[0].IncreaseAssigned = true; }, rsetDataError,
       "Shortfall annual increase method should not be assigned but in fact is."},
      {"future changes", [](TBGSolvableInputs& i) { i.Accounts[1].HasFutureChanges = true; }, rsetDataError,
       "Unable to solve shortfall. Future changes in contributions not allowed."},
      {"payout rate", [](TBGSolvableInputs& i) { i.Accounts[0].PayoutRate = 4.5; }, rsetDataError,
       "Distribution rates of return for side fund (5.00%) and account (4.5000%) must be euqal but are not."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TBGSolvableInputs inputs = Solvable();
    c.Change(inputs);
    const TBGSolverResult result = CheckShortfallSolvable(inputs);
    EXPECT_EQ(result.Code, c.Code);
    EXPECT_EQ(result.Message, c.Message);
  }
}

TEST(BGSolvability, TheFirstFailingCheckWins) {
  TBGSolvableInputs inputs = Solvable();
  inputs.PayPerCheck = 0;
  inputs.Accounts.clear();
  EXPECT_EQ(CheckShortfallSolvable(inputs).Message, "Client has no income to illustrate");
}

}  // namespace
}  // namespace kivu
