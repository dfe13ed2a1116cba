// The retirement values grid's column plan over real projections of a
// client with a defined-benefit pension and a savings account, alone and
// with a spouse, tax-neutral and tax-wise.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_periods.h"
#include "gap_core/results/db_option_household.h"
#include "gap_core/results/retire_grid_data_sources.h"
#include "gap_core/results/retire_grid_plan.h"
#include "model/calc_settings/retire_calc_settings.h"

namespace kivu {
namespace {

bool Under(const TRetireGridPlanColumn& aColumn, std::initializer_list<const char*> aPath) {
  size_t i = 0;
  for (const char* caption : aPath)
    if (i >= aColumn.BandPath.size() || aColumn.BandPath[i++] != caption) return false;
  return true;
}

TEST(RetireGridPlan, BandsAndColumnsFollowTheHouseholdAndTheTaxMethod) {
  struct Case {
    const char* Name;
    bool Spouse;
    TRetireTaxMethod Method;
  };
  for (const Case& c : {Case{"single, tax-neutral", false, rtmNone}, Case{"couple, tax-neutral", true, rtmNone},
                        Case{"single, tax-wise", false, rtmTaxWise}, Case{"couple, tax-wise", true, rtmTaxWise}}) {
    SCOPED_TRACE(c.Name);
    test::DBOptionHousehold h;
    h.Calcs->SetHasSpouse(c.Spouse);
    h.Calcs->Settings().SetTaxMethod(c.Method);
    // A second savings account, empty: it never pays.
    TSavingsAct* idle = h.Calcs->SavingsActs().AddAccount(2);
    idle->SetClientSpouseID(csClient);
    idle->SetBalance(Currency());
    TRetireGridPlanOptions options;
    const TRetireGridPlan plan = BuildRetireGridPlan(*h.Calcs, options);
    const auto& cols = plan.Columns;
    const bool spouseBand = std::any_of(cols.begin(), cols.end(), [](auto& x) { return Under(x, {"Incomes", "Spouse"}); });
    EXPECT_FALSE(!c.Spouse && spouseBand);
    // Tax-wise takes the dollar model, whose need stands in one column.
    const bool oneNeed = c.Method == rtmTaxWise;
    EXPECT_EQ(plan.IndexOf(rgckSpouseNeed) >= 0, c.Spouse && !oneNeed);
    const int need = plan.IndexOf(oneNeed ? rgckTotalNeed : rgckClientNeed);
    ASSERT_GE(need, 0);
    EXPECT_EQ(cols[static_cast<size_t>(need)].Caption, oneNeed ? "After-Tax" : "Ann");
    EXPECT_EQ(plan.IndexOf(rgckTaxesPaid) >= 0, c.Method != rtmNone);
    EXPECT_EQ(plan.IndexOf(rgckPercentTaxed) >= 0, c.Method != rtmNone);
    EXPECT_EQ(plan.HasDetailRows, c.Method != rtmNone || plan.ShowTransfers);
    // The client's pension pays and stands under the client's band; it books
    // its income in the periods, not in its own rows, and still shows.
    const auto pension = std::find_if(cols.begin(), cols.end(), [](auto& x) {
      return x.Kind == rgckActIncome && Under(x, {"Incomes", "Client"});
    });
    ASSERT_NE(pension, cols.end());
    EXPECT_FALSE(pension->NoDist);
    EXPECT_TRUE(std::any_of(cols.begin(), cols.end(), [](auto& x) {
      return x.Kind == rgckActIncome && Under(x, {"Incomes", "Savings Accounts"});
    }));
    EXPECT_EQ(cols.back().Kind, c.Method != rtmNone ? rgckPercentTaxed : rgckShortfall);
    // The age column by the client's first name.
    EXPECT_EQ(cols[static_cast<size_t>(plan.IndexOf(rgckClientAge))].Caption, "Ann's Age");

    // The empty account's income column is planned, and hidden in every mode.
    const auto idleIncome = std::find_if(cols.begin(), cols.end(), [idle](auto& x) {
      return x.Kind == rgckActIncome && x.Act == idle;
    });
    ASSERT_NE(idleIncome, cols.end());
    EXPECT_TRUE(idleIncome->NoDist);
    // Column mode "Balances" shows no income or total column.
    for (const TRetireGridPlanColumn& x : cols) {
      if (x.BandPath == std::vector<std::string>{""}) continue;
      const bool balance = x.Kind == rgckActBalance || x.Kind == rgckActAltBalance || x.Kind == rgckSideFundBalance;
      EXPECT_EQ(RetireGridColumnVisible(x, rgcmBalances, true), balance && !x.NoDist) << x.Caption;
      if (x.NoDist)
        for (auto mode : {rgcmIncomeAndBalances, rgcmIncome, rgcmBalances})
          EXPECT_FALSE(RetireGridColumnVisible(x, mode, true));
    }
  }
}

TEST(RetireGridPlan, TheNeedInOneColumnAndItsFooterLessSpecialExpenses) {
  test::DBOptionHousehold h;
  h.Calcs->Settings().SetTaxMethod(rtmTaxWise);
  TRetireGridPlanOptions options;
  options.NeedInOneColumn = true;
  const TRetireGridPlan plan = BuildRetireGridPlan(*h.Calcs, options);
  const int need = plan.IndexOf(rgckTotalNeed);
  ASSERT_GE(need, 0);
  EXPECT_EQ(plan.Columns[static_cast<size_t>(need)].Caption, "After-Tax");
  EXPECT_EQ(plan.IndexOf(rgckClientNeed), -1);
  const TRetireGridPlanColumn& percent = plan.Columns[static_cast<size_t>(plan.IndexOf(rgckPercentTaxed))];
  EXPECT_TRUE(percent.AlwaysOverride);
  EXPECT_EQ(percent.FooterText.back(), '%');
  const TRetireGridPlanColumn& shortfall = plan.Columns[static_cast<size_t>(plan.IndexOf(rgckShortfall))];
  EXPECT_TRUE(shortfall.HasFooterText);
  EXPECT_EQ(shortfall.FooterText, RetireGridFooterMoney(h.Calcs->RetireValues().GetTotals().Shortfall()));
  EXPECT_EQ(RetireGridFooterMoney(Currency(1234.5)), "$1,235");
}

// Value objects made from a plan: the same plan asks for no rebuild, and a
// new period list reaches every object without one.
TEST(RetireGridPlan, SwitchingPeriodsKeepsTheValueObjects) {
  test::DBOptionHousehold h;
  TRetireGridPlanOptions options;
  const TRetireGridPlan plan = BuildRetireGridPlan(*h.Calcs, options);
  TRetireSavingValues& values = h.Calcs->RetireValues();
  TRetireGridBaseColumns list;
  EXPECT_TRUE(GetRecreateColumns(list, {}, {}, plan));
  std::vector<std::string> captions;
  std::vector<bool> noDist;
  for (const TRetireGridPlanColumn& c : plan.Columns) {
    list.Adopt(MakeRetireGridValue(c, *h.Calcs, options, &values.AnnualValues(), nullptr));
    captions.push_back(c.Caption);
    noDist.push_back(c.NoDist);
  }
  list.Init1();
  const TRetireGridValueBase* first = list[0];
  TMonthlyValueDataSource source(list);
  source.SetColumnData(&values.AnnualValues());
  EXPECT_EQ(source.RecordCount(), values.AnnualValues().Count());
  EXPECT_FALSE(GetRecreateColumns(list, captions, noDist, BuildRetireGridPlan(*h.Calcs, options)));
  source.SetColumnData(&values.MonthlyValues());
  EXPECT_EQ(list[0], first);
  EXPECT_EQ(source.RecordCount(), values.MonthlyValues().Count());
  // A spouse leaving the household changes the plan.
  h.Calcs->SetHasSpouse(false);
  EXPECT_TRUE(GetRecreateColumns(list, captions, noDist, BuildRetireGridPlan(*h.Calcs, options)));
}

}  // namespace
}  // namespace kivu
