// The seed library's generic defined-benefit plan with its cash-balance
// account, read from the built container and accumulated by the DB cash
// account: the plan's hook credits the employer before each paycheck, and
// sees each date as "AccumDate", one object a calculation keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pension/db_account.h"
#include "pension/db_cash_account.h"
#include "pension/dc_fixture.h"
#include "pension/pension_fixture.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accum/cash_calc_retire_balance.h"
#include "plans/plan/pension_plan.h"
#include "bindings/builtin_plans_fixture.h"
#include "shared/money_routines.h"

namespace kivu {
namespace {

constexpr int kGenericDBPlan = 900;

class GenericDBCashBalance : public test::BuiltInPlansTest {
protected:
  test::ScopedContribLimitRecord FLimits;
  // Biweekly pay of 2,000.00 a paycheck; service reaches ten years on 1 January 2026.
  void SetUpMember(TRetirePerson& p) {
    p.SetPayPerYear(26);
    p.SetPayrollIncome(Currency(2000));  // a paycheck's pay
    p.SetDOE(EncodeDate(2016, 1, 1));
  }
  TDBAccount& Account(test::PensionHousehold& h, int aPlanID = kGenericDBPlan) {
    SetUpMember(*h.Client);
    h.Client->SetPlanID(aPlanID);
    auto* act = dynamic_cast<TDBAccount*>(h.Client->DBAct());
    EXPECT_NE(act, nullptr);
    return *act;
  }
};

TEST_F(GenericDBCashBalance, TheEmployerCreditsFourPercentThenSixFromTenYearsOfService) {
  test::PensionHousehold h;
  h.Plans[kGenericDBPlan] = [this] { return FFactory.CreatePension(kGenericDBPlan); };
  TDBAccount& act = Account(h);
  TDBCashAccount& cash = act.CashAct();
  const Currency balance = cash.RetireBalance();
  EXPECT_EQ(cash.ScriptFreq(), casfEveryTime);  // set by the plan's account initialization
  EXPECT_EQ(cash.Name().rfind("Cash Balance Account", 0), 0u) << cash.Name();
  const std::span<TAccumDate> dates = cash.RetireCalc().Dates();
  const TPreRetireBalances& rows = cash.PreRetireValues().ItemizedValues();
  ASSERT_GT(dates.size(), 30u);
  for (const std::string& e : act.ScriptErrors()) ADD_FAILURE() << e;
  int before = 0, after = 0;
  TDateTime reached = 0;
  for (std::size_t i = 1; i < dates.size(); ++i) {
    const TAccumDate& d = dates[i];
    if (!d.HasDeposit) continue;
    const int row = rows.IndexOfDate(d.Date);
    ASSERT_GE(row, 0) << d.Date;
    EXPECT_EQ(d.Salary, Currency(2000)) << d.Date;
    const bool ten = d.YOS >= 10;
    if (ten && reached == 0) reached = d.Date;
    if (reached > 0) EXPECT_TRUE(ten) << d.Date;
    EXPECT_EQ(rows.Items(row)->ERContrib(), Currency(ten ? 120 : 80)) << d.Date << " " << d.YOS;
    (ten ? after : before)++;
  }
  // The first paycheck at ten years of service, near 1 January 2026.
  EXPECT_NEAR(reached, EncodeDate(2026, 1, 1), 14);
  EXPECT_GT(before, 5);
  EXPECT_GT(after, 5);
  EXPECT_EQ(cash.RetireERBalance(), cash.Accum().AccumERBalance());
  EXPECT_EQ(balance, MoneyRoundCurrency(cash.Accum().TotalAccumBalance()));
}

// A plan of its own whose hook hands every AccumDate property to the probe
// below and then writes the wrapper's salary.
std::vector<std::vector<ScriptValue>>& ProbedDates() {
  static std::vector<std::vector<ScriptValue>> seen;
  return seen;
}

void RegisterAccumDateProbe() {
  RegisterScriptLibrary({"AccumDateProbe", false, [](ScriptDeclarations& d) {
                           ScriptFunctionDef probe;
                           probe.Name = "Probe";
                           probe.ArgCount = 25;
                           probe.Adapter = [](ScriptCallContext& ctx) {
                             std::vector<ScriptValue> values;
                             for (int i = 0; i < ctx.ArgCount(); ++i) values.push_back(ctx.Arg(i));
                             ProbedDates().push_back(std::move(values));
                           };
                           d.DeclareFunction(std::move(probe));
                         }});
}

constexpr char kProbeHook[] =
    "uses AccumDateProbe;\r\n"
    "procedure Calculate;\r\nbegin\r\n"
    "  Probe(AccumDate.Number, AccumDate.Date, AccumDate.Month, AccumDate.DayOfMonth, AccumDate.PaycheckNo,\r\n"
    "        AccumDate.Salary, AccumDate.MTDSalary, AccumDate.YTDSalary, AccumDate.Year,\r\n"
    "        AccumDate.IsLeapYear, AccumDate.Days, AccumDate.Quarter, AccumDate.LastInYear,\r\n"
    "        AccumDate.FirstInYear, AccumDate.HasDeposit, AccumDate.YOS, AccumDate.PrevAge,\r\n"
    "        AccumDate.PrevDate, AccumDate.NextDate, AccumDate.NextYear, AccumDate.NextQuarter,\r\n"
    "        AccumDate.NextMonth, AccumDate.IsLastDate, AccumDate.SSWB, AccumDate.Age);\r\n"
    "  AccumDate.Salary := 999999;\r\n"
    "  Accumulator.ERContrib.ContribMethod := cacmPercent;\r\n"
    "  Accumulator.ERContrib.Percent := 4;\r\n"
    "end;";

TEST_F(GenericDBCashBalance, TheHookReadsEachDateAndItsWritesStayInTheWrapper) {
  RegisterAccumDateProbe();
  ProbedDates().clear();
  test::PensionHousehold h;
  h.Plans[kGenericDBPlan] = [this] {
    auto plan = FFactory.CreatePension(kGenericDBPlan);
    plan->CustomPensionCalcs().Items(cpcDBCashActAdjContrib)->SetActive(false);  // the plan's own
    plan->CustomPensionCalcs().AddCalc(cpcDBCashActAdjContrib, true, std::string(kProbeHook), nullptr);
    return plan;
  };
  TDBAccount& act = Account(h);
  TDBCashAccount& cash = act.CashAct();
  cash.RetireBalance();
  const std::span<TAccumDate> dates = cash.RetireCalc().Dates();
  ASSERT_EQ(ProbedDates().size() + 1, dates.size());
  const TPreRetireBalances& rows = cash.PreRetireValues().ItemizedValues();
  for (const std::vector<ScriptValue>& v : ProbedDates()) {
    ASSERT_EQ(v.size(), 25u);
    const int number = static_cast<int>(v[0].AsInt64());
    ASSERT_GE(number, 2);
    ASSERT_LE(number, static_cast<int>(dates.size()));
    const TAccumDate& d = dates[number - 1];
    SCOPED_TRACE(number);
    EXPECT_EQ(d.Number, number);
    EXPECT_DOUBLE_EQ(v[1].AsDouble(), d.Date);
    EXPECT_EQ(v[2].AsInt64(), d.Month);
    EXPECT_EQ(v[3].AsInt64(), d.DayOfMonth);
    EXPECT_EQ(v[4].AsInt64(), d.PaycheckNo);
    EXPECT_EQ(v[5].AsCurrency(), d.Salary);
    EXPECT_EQ(v[6].AsCurrency(), d.MTDSalary);
    EXPECT_EQ(v[7].AsCurrency(), d.YTDSalary);
    EXPECT_EQ(v[8].AsInt64(), d.Year);
    EXPECT_EQ(v[9].AsBoolean(), d.IsLeapYear);
    EXPECT_EQ(v[10].AsInt64(), d.Days);
    EXPECT_EQ(v[11].AsInt64(), d.Quarter);
    EXPECT_EQ(v[12].AsBoolean(), d.LastInYear);
    EXPECT_EQ(v[13].AsBoolean(), d.FirstInYear);
    EXPECT_EQ(v[14].AsBoolean(), d.HasDeposit);
    EXPECT_DOUBLE_EQ(v[15].AsDouble(), d.YOS);
    EXPECT_DOUBLE_EQ(v[16].AsDouble(), d.PrevAge);
    EXPECT_DOUBLE_EQ(v[17].AsDouble(), d.PrevDate);
    EXPECT_DOUBLE_EQ(v[18].AsDouble(), d.NextDate);
    EXPECT_EQ(v[19].AsInt64(), d.NextYear);
    EXPECT_EQ(v[20].AsInt64(), d.NextQuarter);
    EXPECT_EQ(v[21].AsInt64(), d.NextMonth);
    EXPECT_EQ(v[22].AsBoolean(), d.IsLastDate);
    EXPECT_EQ(v[23].AsCurrency(), d.SSWB);
    EXPECT_DOUBLE_EQ(v[24].AsDouble(), d.Age);
    // The salary the script wrote never reached the accumulation.
    if (d.HasDeposit) {
      EXPECT_EQ(d.Salary, Currency(2000));
      EXPECT_EQ(rows.Items(rows.IndexOfDate(d.Date))->ERContrib(), Currency(80));
    }
  }
}

constexpr char kKeepingHook[] =
    "var gv_Date; gv_Runs: integer;\r\n"
    "procedure Calculate;\r\nbegin\r\n"
    "  if not (VarIsEmpty(gv_Date) or VarIsNull(gv_Date)) then\r\n"
    "    if gv_Date.Date <> AccumDate.Date then raise Exception.Create('a kept date is an earlier one');\r\n"
    "  gv_Date := AccumDate;\r\n"
    "  gv_Runs := gv_Runs + 1;\r\n"
    "  Accumulator.ERContrib.ContribMethod := cacmPercent;\r\n"
    "  Accumulator.ERContrib.Percent := 4;\r\n"
    "end;\r\n"
    "function KeptYOS: variant;\r\nbegin\r\n  Result := gv_Date.YOS;\r\nend;";

// The hook sees one date object for the whole calculation, made each date's
// own: a kept one reads as the date of the run in progress, never an earlier
// one, and once the calculation is over it reads as freed.
TEST_F(GenericDBCashBalance, AnAccumDateKeptByTheHookIsTheCurrentDateAndGoesWithTheCalculation) {
  test::PensionHousehold h;
  TCustomPensionCalc* hook = nullptr;
  h.Plans[kGenericDBPlan] = [this, &hook] {
    auto plan = FFactory.CreatePension(kGenericDBPlan);
    plan->CustomPensionCalcs().Items(cpcDBCashActAdjContrib)->SetActive(false);  // the plan's own
    hook = plan->CustomPensionCalcs().AddCalc(cpcDBCashActAdjContrib, true, std::string(kKeepingHook), nullptr);
    return plan;
  };
  TDBAccount& act = Account(h);
  act.CashAct().RetireBalance();
  for (const std::string& e : act.ScriptErrors()) ADD_FAILURE() << e;
  ASSERT_NE(hook, nullptr);
  EXPECT_GT(hook->Scripter().GetGlobal("gv_Runs").AsInt64(), 30);
  std::string seen;
  try {
    hook->Scripter().ExecuteFunction("KeptYOS");
  } catch (const std::exception& e) {
    seen = e.what();
  }
  for (const std::string& e : act.ScriptErrors()) seen += e;
  EXPECT_NE(seen.find("Cannot use 'YOS' of an object that has been freed"), std::string::npos) << seen;
}

}  // namespace
}  // namespace kivu
