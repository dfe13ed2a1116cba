// The plan account's plain months, which both month loops grow themselves:
// every row the projection leaves must be the one the account's own month
// steps make in the month harness, and each month's entry its balance.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/engine_fixture.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "model/accounts/month_harness.h"
#include "model/accounts/published_rmd_rules.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/retire_fund_types.h"
#include "model/projection/act_retire_months.h"
#include "pension/dc_account.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan/pension_plan.h"
#include "shared/rtl/clock.h"

namespace kivu::test {
namespace {

// A client born 15 June 1962, retiring at 65 in June 2027 and living to 90,
// with no need to pay for: the account's requests are its own scheduled ones.
struct DCPlainMonthsTest : ::testing::Test {
  ScopedFixedClock Clock{EncodeDate(2026, 3, 15) + 0.5};
  ScopedPublishedRMDRules Rules;
  std::unique_ptr<TRetireCalcs> Calcs;

  DCPlainMonthsTest() {
    RegisterFlatNeedModel();
    Calcs = std::make_unique<TRetireCalcs>(false, &NewRetirePerson);
    TRetirePersonBase& p = Calcs->Client();
    TEngineHousehold::SetUp(p, "Ann", EncodeDate(1962, 6, 15), 65, 6, 90);
    p.SetPayPerYear(12);
    p.SetPayrollIncome(Currency(6000));
    Model().Amount = Currency();
  }
  ~DCPlainMonthsTest() override { Calcs.reset(); }

  TRetireSavingValues& Values() { return Calcs->RetireValues(); }
  TFlatNeedModel& Model() { return static_cast<TFlatNeedModel&>(*Values().ActiveIncomeModel()); }

  std::unique_ptr<TDCAccount> Account(TRetirePayoutMethod aMethod, double aRate) {
    auto plan = std::make_unique<TDCPlan>();
    plan->SetPlanID(870);
    plan->SetPlanName("City 401(k)");
    plan->SetFundClass(RetireFunds().GetByType(dcft401k));
    auto act = std::make_unique<TDCAccount>(&Calcs->ActMgr(), &Calcs->Client());
    act->SetPlan(std::move(plan));
    act->SetActBalance(Currency(187654.32));
    act->SetAccumROR(6);
    act->SetPayoutROR(aRate);
    act->SetPayoutMethod(aMethod);
    return act;
  }
};

struct TRow {
  TDateTime Date;
  int Days;
  double Age, Rate, Taxable;
  Currency Interest, Balance, Dist, Fee;
};

std::vector<TRow> RowsOf(const TRetireAccount& aAct) {
  std::vector<TRow> rows;
  for (const TActRetireMonth* r : aAct.MonthlyValues())
    rows.push_back({r->Date(), r->Days(), r->Age(), r->MonthlyRate(), r->PercentTaxable(), r->Interest(),
                    r->Balance(), r->TotalDist(), r->Fee()});
  return rows;
}

TEST_F(DCPlainMonthsTest, TheRowsAreTheOnesTheAccountsOwnStepsMakeInBothLoops) {
  // Over common and leap years and the owner's distribution age (75, in
  // 2037): a January then works out the year's required distribution, a
  // fee makes each December the account's own, and a rate function or a
  // method that pays of itself keeps every month its own. Each case in the
  // tax-neutral and the tax-wise loop.
  struct TCase {
    const char* Name;
    TRetirePayoutMethod Method;
    double Rate;
    bool Fee;
    bool RateFunc;
    bool Plain;
  };
  const TCase cases[] = {
      {"as needed", rpmAsNeeded, 4.5, false, false, true},
      {"interest", rpmInterest, 7.3, false, false, true},
      {"only the required distribution, with a fee", rpmOnlyRMD, 3.1, true, false, true},
      {"as needed, grown by a rate function", rpmAsNeeded, 5, false, true, false},
      {"amortized", rpmAmortizeNoInflation, 5.2, false, false, false},
  };
  for (const TRetireTaxMethod method : {rtmNone, rtmTaxWise})
    for (const TCase& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.Name << (method == rtmTaxWise ? ", tax-wise" : ", tax-neutral"));
      Calcs->Settings().SetTaxMethod(method);
      auto act = Account(c.Method, c.Rate);
      if (c.Fee) act->SetDistAnnualFeeFunc([](TDateTime) { return 0.35; });
      if (c.RateFunc)
        act->SetDistRateFunc([](TDateTime aFrom, TDateTime aTo, TDateTime) { return 1 + (aTo - aFrom) * 0.0001; });
      std::vector<TRow> own;
      {
        TMonthHarness harness(Calcs->ActMgr());
        harness.Add(*act);
        harness.Run(EncodeDate(2027, 6, 30), EncodeDate(2052, 6, 30));
        own = RowsOf(*act);
      }
      ASSERT_GT(own.size(), 250u);
      const TRetireValuesMonthlyMonies& months = Values().MonthlyValues();
      const std::vector<TRow> run = RowsOf(*act);
      ASSERT_EQ(run.size(), own.size());
      for (size_t i = 0; i < run.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(run[i].Date, own[i].Date);
        EXPECT_EQ(run[i].Days, own[i].Days);
        EXPECT_EQ(run[i].Age, own[i].Age);
        EXPECT_EQ(run[i].Rate, own[i].Rate);
        EXPECT_EQ(run[i].Taxable, own[i].Taxable);
        EXPECT_EQ(run[i].Interest, own[i].Interest);
        EXPECT_EQ(run[i].Balance, own[i].Balance);
        EXPECT_EQ(run[i].Dist, own[i].Dist);
        EXPECT_EQ(run[i].Fee, own[i].Fee);
      }
      // The account's own judgement of its months: plain under a method that
      // pays only when asked and grows by the account's tables.
      EXPECT_EQ(act->PlainGrowthMonths()->IsOpen(), c.Plain);
      if (c.Method == rpmOnlyRMD)
        EXPECT_TRUE(std::any_of(run.begin(), run.end(), [](const TRow& aRow) { return aRow.Dist > Currency(); }));
      int entries = 0;
      for (int m = 1; m < months.Count(); ++m)
        if (const TRetireAccountIncome* entry = months[m]->Accounts().ByAccount(act.get())) {
          ++entries;
          const TActRetireMonth* row = act->MonthlyValues().ItemByDate(months[m]->Date());
          ASSERT_NE(row, nullptr) << m;
          EXPECT_EQ(entry->Balance(), row->Balance()) << m;
        }
      EXPECT_GT(entries, 250);
    }
}

}  // namespace
}  // namespace kivu::test
