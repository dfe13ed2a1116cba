// A DB cash account calculated again for another projection run keeps its
// accumulation when nothing it reads has changed, and runs it again after
// any edit. Each case edits one input after a kept calculation; the plan's
// hook must then run again and the account's figures must equal those of
// an account calculated afresh with the same inputs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "pension/db_account.h"
#include "pension/db_cash_account.h"
#include "pension/dc_fixture.h"
#include "pension/pension_fixture.h"
#include "pension/scripted_db_account.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/calc_settings/retire_calc_settings.h"

namespace kivu {
namespace {

using test::DCHousehold;
using test::PensionHousehold;
using test::TScriptedDBAccount;

using TRowFigures = std::vector<std::tuple<TDateTime, double, Currency, Currency, Currency, Currency, Currency>>;

TRowFigures RowsOf(const TPreRetireBalances& aRows) {
  TRowFigures f;
  for (const TPreRetireBalance* r : aRows)
    f.emplace_back(r->Date(), r->ROR(), r->EEContrib(), r->EEBalance(), r->ERContrib(), r->ERBalance(), r->Balance());
  return f;
}

struct TCashFigures {
  TRowFigures Rows, Annual;
  Currency RetireBalance, EEBalance, ERBalance;
  bool operator==(const TCashFigures&) const = default;
};

// The hook's calls, counted. It raises the employer credit from 2030, as
// the generic plan's cash-balance script does from ten years of service,
// and reads the owner's life expectancy and the inflation in retirement,
// which nothing kept compares: the owner's edit reaches the DB account, the
// setting only the household's edit count.
int gHookCalls = 0;

// A member with a DB plan whose script account accumulates employee
// deposits and the hook's employer credit before every paycheck.
struct TCashHousehold {
  DCHousehold H;
  TScriptedDBAccount DB{&H.Mgr, H.Client.get()};
  TDBCashAccount* Act = nullptr;

  TCashHousehold() {
    std::unique_ptr<TDBPlan> plan = PensionHousehold::DBPlan(971, dbcmYOSFlat, [](TDBCrediting& r) {
      r.AddYOSCrediting(40, 2);
    });
    plan->SetHasRetireActBalance(true);
    plan->CustomPensionCalcs().AddCalc(cpcDBCashActAdjContrib, true, std::string("begin end."), nullptr);
    DB.SetPlan(std::move(plan));
    Act = DB.CashActs().Add(4, "Cash");
    Act->SetActHasAccum(true);
    Act->Accum().EEContrib().SetContribMethod(cacmDollar);
    Act->Accum().EEContrib().SetDollar(Currency(100));
    Act->Accum().EEContrib().SetBalance(Currency(20000));
    Act->SetScriptFreq(casfEveryTime);
  }

  // One projection run's calculation: every account is invalidated first.
  TCashFigures Run() {
    DB.Invalidate();
    DB.Calculate();
    TCashFigures f;
    f.Rows = RowsOf(Act->PreRetireValues().ItemizedValues());
    f.Annual = RowsOf(Act->PreRetireValues().AnnualValues());
    f.RetireBalance = Act->RetireBalance();
    f.EEBalance = Act->RetireEEBalance();
    f.ERBalance = Act->RetireERBalance();
    return f;
  }
};

class DBCashAccumMemoTest : public ::testing::Test {
protected:
  DBCashAccumMemoTest() {
    TDBCashAccount::SetAdjContribHandler([](TDBCashAccount& aAct, TAccumDate& aDate, TDBCashActAccumulator& aAcc) {
      ++gHookCalls;
      aAcc.ERContrib().SetContribMethod(cacmPercent);
      const double early = (aAct.Person()->RetireLifeExpectAgeData() >= 95 ? 5 : 4) +
                           (aAct.ActMgr()->Settings().RetireCOLA() > 3 ? 1 : 0);
      aAcc.ERContrib().SetPercent(aDate.Year >= 2030 ? 6 : early);
    });
  }
  ~DBCashAccumMemoTest() override { TDBCashAccount::SetAdjContribHandler({}); }
};

TEST_F(DBCashAccumMemoTest, ASecondRunTakesTheKeptAccumulationWithTheSameFigures) {
  TCashHousehold h;
  gHookCalls = 0;
  const TCashFigures first = h.Run();
  ASSERT_GT(gHookCalls, 24);
  ASSERT_GT(first.RetireBalance, Currency(20000));
  ASSERT_GT(first.ERBalance, Currency());
  gHookCalls = 0;
  EXPECT_EQ(h.Run(), first);
  EXPECT_EQ(gHookCalls, 0);
  EXPECT_EQ(h.Run(), first);
  EXPECT_EQ(gHookCalls, 0);
}

struct TEditCase {
  const char* Name;
  std::function<void(TCashHousehold&)> Edit;
  // Whether the edit moves the figures (the others must still be seen).
  bool Moves;
  // Whether the hook still runs after the edit. When it no longer fires,
  // what it last wrote into the accumulator stays there, as after any
  // calculation: only an account that never ran it differs.
  bool HookRuns = true;
};

TEST_F(DBCashAccumMemoTest, AnEditAfterAKeptRunIsSeen) {
  const std::vector<TEditCase> cases = {
      {"pay", [](TCashHousehold& h) { h.H.Client->SetPayrollIncome(Currency(90000)); }, true},
      {"retirement age", [](TCashHousehold& h) { h.H.Client->SetRetireAgeInt(60); }, true},
      {"retirement month", [](TCashHousehold& h) { h.H.Client->SetRetireMonth(12); }, true},
      {"life expectancy", [](TCashHousehold& h) { h.H.Client->SetRetireLifeExpectAgeData(90); }, true},
      {"date of employment", [](TCashHousehold& h) { h.H.Client->SetDOE(EncodeDate(2015, 1, 5)); }, false},
      {"inflation in retirement", [](TCashHousehold& h) { h.H.Mgr.Settings().SetRetireCOLA(3.5); }, true},
      {"inflation before retirement",
       [](TCashHousehold& h) { h.H.Mgr.Settings().SetPreRetireCOLA(4.5); }, false},
      {"deposit (notifies no one)",
       [](TCashHousehold& h) { h.Act->Accum().EEContrib().SetDollar(Currency(250)); }, true},
      {"balance (notifies no one)",
       [](TCashHousehold& h) { h.Act->Accum().EEContrib().SetBalance(Currency(30000)); }, true},
      {"hook trigger", [](TCashHousehold& h) { h.Act->SetScriptFreq(casfPaymentInYear); }, true, false},
      {"account setting", [](TCashHousehold& h) { h.Act->SetInterestCredit(icAnnually); }, false},
      {"plan", [](TCashHousehold& h) {
         std::unique_ptr<TDBPlan> plan = PensionHousehold::DBPlan(972, dbcmYOSFlat, [](TDBCrediting& r) {
           r.AddYOSCrediting(40, 2);
         });
         plan->SetHasRetireActBalance(true);
         h.DB.SetPlan(std::move(plan));
       }, true, false},
  };
  for (const TEditCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TCashHousehold kept;
    const TCashFigures before = kept.Run();
    kept.Run();
    c.Edit(kept);
    gHookCalls = 0;
    const TCashFigures after = kept.Run();
    if (c.HookRuns) EXPECT_GT(gHookCalls, 0);
    if (c.Moves) EXPECT_NE(after, before);
    // What the full accumulation gives on the same account.
    kept.Act->ForgetKeptAccum();
    EXPECT_EQ(kept.Run(), after);
    if (!c.HookRuns) continue;
    TCashHousehold fresh;
    c.Edit(fresh);
    EXPECT_EQ(fresh.Run(), after);
  }
}

TEST_F(DBCashAccumMemoTest, ANewDayRunsTheAccumulationAgain) {
  TCashHousehold h;
  h.Run();
  h.Run();
  const TDateTime later = EncodeDate(2027, 9, 15) + 0.5;
  TCashFigures after;
  {
    ScopedFixedClock clock(later);
    gHookCalls = 0;
    after = h.Run();
    EXPECT_GT(gHookCalls, 0);
  }
  TCashHousehold fresh;
  ScopedFixedClock clock(later);
  EXPECT_EQ(fresh.Run(), after);
}

}  // namespace
}  // namespace kivu
