// A DC account prepared again for another projection run keeps the
// accumulation of both its parts when nothing it reads has changed. Each
// case edits one input between two runs; the account's figures must then
// equal those of an account calculated afresh with the same inputs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "pension/dc_fixture.h"
#include "model/accounts/pre_retire_values.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/custom_contrib_config.h"

namespace kivu {
namespace {

using test::DCHousehold;

using TRowFigures = std::vector<std::tuple<TDateTime, double, Currency, Currency, Currency, Currency, Currency,
                                           Currency, Currency, Currency, Currency>>;

TRowFigures RowsOf(const TPreRetireBalances& aRows) {
  TRowFigures f;
  for (const TPreRetireBalance* r : aRows)
    f.emplace_back(r->Date(), r->ROR(), r->EEContrib(), r->EEInterest(), r->EEBalance(), r->ERContrib(),
                   r->ERInterest(), r->ERBalance(), r->Interest(), r->Balance(), r->Fee());
  return f;
}

// Every row and total the accumulation leaves in both parts.
struct TAccumFigures {
  TRowFigures Rows, Annual, RothRows, RothAnnual;
  Currency RetireBalance, RothRetireBalance, YTDContrib, YTDERContrib, EELimit, RemainingRMD;
  bool operator==(const TAccumFigures&) const = default;
};

TAccumFigures FiguresOf(TDCAccount& aAct) {
  TAccumFigures f;
  f.Rows = RowsOf(aAct.PreRetireValues().ItemizedValues());
  f.Annual = RowsOf(aAct.PreRetireValues().AnnualValues());
  f.RothRows = RowsOf(aAct.RothAct().PreRetireValues().ItemizedValues());
  f.RothAnnual = RowsOf(aAct.RothAct().PreRetireValues().AnnualValues());
  f.RetireBalance = aAct.RetireActBalance();
  f.RothRetireBalance = aAct.RothAct().RetireBalance();
  f.YTDContrib = aAct.Limits().YTDTotalContrib();
  f.YTDERContrib = aAct.Limits().YTDERContrib();
  f.EELimit = aAct.Limits().EEAnnualLimit().TotalLimit();
  f.RemainingRMD = aAct.RemainingRMD();
  return f;
}

class DCAccumMemoTest : public ::testing::Test {
protected:
  DCHousehold H;

  // A plan with a Roth part, an employer match, a percent of pay, profit
  // sharing and a fee; both parts deposit a percent of pay.
  std::unique_ptr<TDCAccount> NewAct() {
    auto plan = DCHousehold::Plan(true);
    TDCERContrib& er = plan->ERContrib();
    er.SetMatchPercent(50);
    er.SetMatchMaxPercent(6);
    er.SetPercent(2);
    er.ProfitSharing().SetMethod(epsmFlatRate);
    er.ProfitSharing().SetFlatPercent(1);
    plan->SetAnnualPercentFee(0.25);
    auto act = std::make_unique<TDCAccount>(&H.Mgr, H.Client.get());
    act->SetPlan(std::move(plan));
    act->SetActBalance(Currency(150000));
    act->SetElectivePercent(6);
    act->SetAccumROR(6);
    act->SetPayoutROR(4.5);
    act->DepositIncrease().SetMethod(sadimIncContribPercent);
    act->DepositIncrease().SetIncPercentage(1);
    act->DepositIncrease().SetIncYears(5);
    act->RothAct().SetActBalance(Currency(30000));
    act->RothAct().SetElectivePercent(4);
    act->RothAct().SetAccumROR(6);
    return act;
  }
  // Another run: the window invalidates every account first.
  static void Rerun(TDCAccount& aAct) {
    aAct.Invalidate();
    aAct.Calculate();
  }
  void ResetHousehold() {
    SetClock([] { return EncodeDate(2026, 3, 15) + 0.5; });
    H.Mgr.SetAccumTrackingMethod(2);
    H.SetUp(EncodeDate(1981, 5, 10), 62, 6);
    H.Client->SetRaises(0);
  }
};

struct TEditCase {
  std::string Name;
  std::function<void(DCHousehold&, TDCAccount&)> Edit;
  // Before the first run, when the account needs more than the defaults.
  std::function<void(TDCAccount&)> Setup = [](TDCAccount&) {};
};

TEST_F(DCAccumMemoTest, EveryEditedInputGivesTheFiguresOfAFreshCalculation) {
  const std::vector<TEditCase> cases = {
      {"elective percent", [](auto&, TDCAccount& a) { a.SetElectivePercent(8); }},
      {"elective dollar", [](auto&, TDCAccount& a) {
         a.SetContribMethod(radmDollar);
         a.SetElectiveDollar(Currency(250));
       }},
      {"balance", [](auto&, TDCAccount& a) { a.SetActBalance(Currency(160000)); }},
      {"growth", [](auto&, TDCAccount& a) { a.SetAccumROR(5); }},
      {"Roth percent", [](auto&, TDCAccount& a) { a.RothAct().SetElectivePercent(2); }},
      {"Roth balance", [](auto&, TDCAccount& a) { a.RothAct().SetActBalance(Currency(10000)); }},
      {"Roth growth", [](auto&, TDCAccount& a) { a.RothAct().SetAccumROR(3); }},
      {"Roth part off", [](auto&, TDCAccount& a) { a.SetAllowRothAct(false); }},
      {"deposit increase (notifies no one)",
       [](auto&, TDCAccount& a) { a.DepositIncrease().SetIncPercentage(2); }},
      {"Roth deposit increase (notifies no one)",
       [](auto&, TDCAccount& a) {
         a.RothAct().DepositIncrease().SetMethod(sadimIncContribPercent);
         a.RothAct().DepositIncrease().SetIncPercentage(1);
         a.RothAct().DepositIncrease().SetIncYears(3);
       }},
      {"limit record (notifies no one)",
       [](auto&, TDCAccount& a) {
         a.Limits().SetCustomLimits(true);
         a.Limits().SetCustomizeEEContribLimit(true);
         a.Limits().SetCustomContribLimitYear(2025);
         a.Limits().SetCustomEELimit(Currency(4000));
       }},
      {"plan match (notifies no one)", [](auto&, TDCAccount& a) { a.DCPlan()->ERContrib().SetMatchPercent(100); }},
      {"plan match tiers (notifies no one)",
       [](auto&, TDCAccount& a) {
         a.DCPlan()->ERContrib().SetTierMethod(etmPercentMatching);
         a.DCPlan()->ERContrib().AddPercentMatchingTier(0.03, 1.0);
       }},
      {"plan percent of pay (notifies no one)", [](auto&, TDCAccount& a) { a.DCPlan()->ERContrib().SetPercent(3); }},
      {"plan deposit timing (notifies no one)",
       [](auto&, TDCAccount& a) { a.DCPlan()->ERContrib().SetDepositTiming(dedtLastContribOfYear); }},
      {"plan profit sharing (notifies no one)",
       [](auto&, TDCAccount& a) { a.DCPlan()->ERContrib().ProfitSharing().SetFlatPercent(3); }},
      {"plan Roth match (notifies no one)",
       [](auto&, TDCAccount& a) { a.DCPlan()->ERRothContrib().SetMatchPercent(25); }},
      {"plan mandatory deposit (notifies no one)",
       [](auto&, TDCAccount& a) {
         a.DCPlan()->EEContrib().SetMandatory(true);
         a.DCPlan()->EEContrib().SetPreTaxMethod(ptmPercent);
         a.DCPlan()->EEContrib().SetPreTaxPercent(2);
       }},
      {"plan dollar deposit (notifies no one)",
       [](auto&, TDCAccount& a) {
         a.DCPlan()->ERContrib().SetDollarContribFreq(edcfAllChecks);
         a.DCPlan()->ERContrib().SetDollarContribValue(Currency(25));
       }},
      {"owner pay", [](DCHousehold& h, TDCAccount&) { h.Client->SetPayrollIncome(Currency(90000)); }},
      {"owner raises", [](DCHousehold& h, TDCAccount&) { h.Client->SetRaises(3); }},
      {"owner paychecks a year", [](DCHousehold& h, TDCAccount&) { h.Client->SetPayPerYear(24); }},
      {"owner retirement", [](DCHousehold& h, TDCAccount&) { h.Client->SetRetireAgeInt(60); }},
      {"owner birth date (catch-up years)",
       [](DCHousehold& h, TDCAccount&) { h.Client->SetDOB(EncodeDate(1975, 5, 10)); }},
      {"yearly rows by pay periods (notifies no one)",
       [](DCHousehold& h, TDCAccount&) { h.Mgr.SetAccumTrackingMethod(1); }},
      {"today", [](auto&, TDCAccount&) { SetClock([] { return EncodeDate(2027, 2, 10) + 0.5; }); }},
      // The Roth part's increases count from the day its plan account read.
      {"today, the Roth part's deposits increasing",
       [](auto&, TDCAccount&) { SetClock([] { return EncodeDate(2027, 2, 10) + 0.5; }); },
       [](TDCAccount& a) {
         a.RothAct().DepositIncrease().SetMethod(sadimIncContribPercent);
         a.RothAct().DepositIncrease().SetIncPercentage(1);
         a.RothAct().DepositIncrease().SetIncYears(3);
       }},
  };
  for (const TEditCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ResetHousehold();
    std::unique_ptr<TDCAccount> kept = NewAct();
    c.Setup(*kept);
    kept->Calculate();
    ASSERT_FALSE(kept->AccumulationKept());
    const TAccumFigures before = FiguresOf(*kept);
    ASSERT_FALSE(before.Rows.empty());
    ASSERT_FALSE(before.RothRows.empty());
    Rerun(*kept);
    ASSERT_TRUE(kept->AccumulationKept());  // nothing changed: the kept figures
    ASSERT_EQ(FiguresOf(*kept), before);
    c.Edit(H, *kept);
    Rerun(*kept);
    EXPECT_FALSE(kept->AccumulationKept());
    std::unique_ptr<TDCAccount> fresh = NewAct();
    c.Setup(*fresh);
    c.Edit(H, *fresh);
    fresh->Calculate();
    EXPECT_EQ(FiguresOf(*kept), FiguresOf(*fresh));
    EXPECT_NE(FiguresOf(*kept), before);  // the edit matters to the figures
    Rerun(*kept);
    EXPECT_TRUE(kept->AccumulationKept());
    EXPECT_EQ(FiguresOf(*kept), FiguresOf(*fresh));
  }
}

// Accumulations that read more than plain values run every time, and give
// what a fresh account gives.
TEST_F(DCAccumMemoTest, AccumulationsReadingMoreThanPlainValuesAreNotKept) {
  const std::vector<TEditCase> cases = {
      {"a loan", [](auto&, TDCAccount& a) {
         a.SetHasLoan(true);
         a.SetLoanNumPayments(40);
         a.SetLoanPayment(Currency(150));
       }},
      {"the maximum", [](auto&, TDCAccount& a) { a.SetContribMethod(radmMaximum); }},
      {"a rate function",
       [](auto&, TDCAccount& a) { a.SetAccumRateFunc([](TDateTime, TDateTime, TDateTime) { return 1.001; }); }},
      {"customized deposit changes",
       [](auto&, TDCAccount& a) { a.DepositIncrease().SetMethod(sadimCustomize); }},
      {"a waiting period (years of service)", [](auto&, TDCAccount& a) { a.DCPlan()->SetQualifyingYears(30); }},
      {"years-of-service tiers",
       [](auto&, TDCAccount& a) {
         a.DCPlan()->ERContrib().SetTierMethod(etmYOS);
         a.DCPlan()->ERContrib().AddYOSTier(10, 2);
         a.DCPlan()->ERContrib().AddYOSTier(40, 4);
       }},
  };
  for (const TEditCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ResetHousehold();
    std::unique_ptr<TDCAccount> act = NewAct();
    c.Edit(H, *act);
    act->Calculate();
    const TAccumFigures first = FiguresOf(*act);
    Rerun(*act);
    EXPECT_FALSE(act->AccumulationKept());
    EXPECT_EQ(FiguresOf(*act), first);
    std::unique_ptr<TDCAccount> fresh = NewAct();
    c.Edit(H, *fresh);
    fresh->Calculate();
    EXPECT_EQ(FiguresOf(*act), FiguresOf(*fresh));
  }
}

// A kept accumulation puts the rows back as it gave them, whatever was
// written into them since the last run.
TEST_F(DCAccumMemoTest, RowsWrittenIntoBetweenRunsComeBackAsAccumulated) {
  std::unique_ptr<TDCAccount> act = NewAct();
  act->Calculate();
  const TAccumFigures before = FiguresOf(*act);
  ASSERT_GT(act->PreRetireValues().ItemizedValues().Count(), 4);
  act->PreRetireValues().ItemizedValues().Items(3)->SetBalance(Currency(1));
  act->PreRetireValues().AnnualValues().Items(0)->SetBalance(Currency(1));
  act->RothAct().PreRetireValues().ItemizedValues().Items(2)->SetExtraValue(Currency(7));
  act->Limits().ClearYTDContrib();
  Rerun(*act);
  EXPECT_TRUE(act->AccumulationKept());
  EXPECT_EQ(FiguresOf(*act), before);
  for (const TPreRetireBalance* r : act->RothAct().PreRetireValues().ItemizedValues())
    EXPECT_EQ(r->ExtraValue(), Currency());
}

}  // namespace
}  // namespace kivu
