// The DB account keeps the raises of its plan's COLA script from one
// projection run to the next. Each case edits one input after kept runs:
// the raises must then equal those of an account calculated afresh with
// the same inputs. A script that keeps state of its own between runs, or
// fails, is never kept.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pension/db_account.h"
#include "pension/pension_fixture.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "plans/plan/pension_plan.h"
#include "bindings/builtin_plans_fixture.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

constexpr int kGenericDBPlan = 900;

// A member of the generic plan (its script caps the COLA and halves it
// under twenty years of service), with 25 years and 2.4 percent inflation.
struct TCOLAHousehold {
  test::PensionHousehold H;
  TDBAccount* Act = nullptr;

  explicit TCOLAHousehold(TPensionFactory& aFactory) {
    TRetirePerson& p = *H.Client;
    p.SetRetireMonth(1);
    p.SetYOSMethod(rymDateYOS);
    p.SetYOSDate(EncodeDate(2100, 1, 1));
    p.SetYOSThroughDate(25);
    H.Plans[kGenericDBPlan] = [&aFactory] { return aFactory.CreatePension(kGenericDBPlan); };
    p.SetPlanID(kGenericDBPlan);
    Act = dynamic_cast<TDBAccount*>(p.DBAct());
    H.Mgr.Settings().SetRetireCOLA(2.4);
  }

  TCustomPensionCalcMgr& Scripts() { return Act->Plan()->CustomPensionCalcs(); }

  // The plan's own inflation script stood in for by aScript.
  void UseScript(const std::string& aScript) {
    Scripts().ByType(cpcOverrideInflation, true)->SetActive(false);
    Scripts().AddCalc(cpcOverrideInflation, true, aScript, nullptr);
  }

  // One projection run's raises: the account calculated again, then a
  // January raise a year for twelve years, each from the one before, and
  // twice the same figures (the run of an option comparison).
  std::vector<Currency> Run() {
    Act->Invalidate();
    Act->Calculate();
    std::vector<Currency> raises;
    Currency monthly(2000);
    for (int year = 2030; year < 2042; ++year) {
      monthly = Act->ApplyCOLA(year, 1, EncodeDate(year, 1, 31), 100, 64 + (year - 2030), monthly, Currency(2000));
      raises.push_back(monthly);
    }
    raises.push_back(Act->ApplyCOLA(2030, 1, EncodeDate(2030, 1, 31), 100, 64, Currency(2000), Currency(2000)));
    return raises;
  }
};

class DBCOLAScriptMemoTest : public test::BuiltInPlansTest {};

TEST_F(DBCOLAScriptMemoTest, ARepeatedRunTakesTheKeptRaises) {
  TCOLAHousehold h(FFactory);
  const std::vector<Currency> first = h.Run();
  ASSERT_TRUE(h.Act->ScriptErrors().empty());
  ASSERT_GT(first.front(), Currency(2000));
  ASSERT_EQ(first.back(), first.front());
  // One kept raise for each different set of figures.
  const std::size_t kept = h.Act->KeptCOLARaises().KeptCount();
  EXPECT_EQ(kept, first.size() - 1);
  EXPECT_EQ(h.Run(), first);
  EXPECT_EQ(h.Run(), first);
  EXPECT_EQ(h.Act->KeptCOLARaises().KeptCount(), kept);
}

struct TEditCase {
  const char* Name;
  std::function<void(TCOLAHousehold&)> Edit;
  bool Moves;
};

TEST_F(DBCOLAScriptMemoTest, AnEditAfterKeptRunsIsSeen) {
  const std::vector<TEditCase> cases = {
      {"service under twenty years (the script reads it)",
       [](TCOLAHousehold& h) { h.H.Client->SetYOSThroughDate(15); }, true},
      {"inflation", [](TCOLAHousehold& h) { h.H.Mgr.Settings().SetRetireCOLA(1.5); }, true},
      {"the plan's cap (a plan global, notifies no one)",
       [](TCOLAHousehold& h) { h.Scripts().GlobalVars().AddUpdate("gv_COLACap", ScriptValue(0.02)); }, true},
      {"a new plan global (notifies no one)",
       [](TCOLAHousehold& h) { h.Scripts().GlobalVars().AddUpdate("gv_Other", ScriptValue(1)); }, false},
      {"the COLA month", [](TCOLAHousehold& h) { h.H.Client->SetRetireMonth(7); }, true},
      {"another script (notifies no one)",
       [](TCOLAHousehold& h) {
         h.UseScript(
             "procedure Calculate;\r\nbegin\r\n  CustomCalc.Value := CustomCalc.PreviousValue + "
             "CustomCalc.CalendarYear;\r\nend;");
       },
       true},
  };
  for (const TEditCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TCOLAHousehold kept(FFactory);
    const std::vector<Currency> before = kept.Run();
    kept.Run();
    c.Edit(kept);
    const std::vector<Currency> after = kept.Run();
    EXPECT_TRUE(kept.Act->ScriptErrors().empty());
    if (c.Moves) EXPECT_NE(after, before);
    kept.Act->ForgetKeptCOLARaises();
    EXPECT_EQ(kept.Run(), after);
    TCOLAHousehold fresh(FFactory);
    c.Edit(fresh);
    EXPECT_EQ(fresh.Run(), after);
  }
}

TEST_F(DBCOLAScriptMemoTest, ANewDayRunsTheScriptAgain) {
  TCOLAHousehold h(FFactory);
  // Made on the same day as h: the household's dates follow the clock.
  TCOLAHousehold fresh(FFactory);
  h.Run();
  h.Run();
  ASSERT_GT(h.Act->KeptCOLARaises().KeptCount(), 0u);
  // A script that reads the day: what it gives must follow the clock.
  h.UseScript(
      "procedure Calculate;\r\nbegin\r\n  CustomCalc.Value := CustomCalc.PreviousValue + YearOf(Date);\r\nend;");
  std::vector<Currency> first;
  {
    ScopedFixedClock clock(EncodeDate(2027, 9, 15) + 0.5);
    first = h.Run();
    EXPECT_EQ(h.Run(), first);
  }
  ScopedFixedClock clock(EncodeDate(2029, 9, 15) + 0.5);
  const std::vector<Currency> later = h.Run();
  EXPECT_NE(later, first);
  h.Act->ForgetKeptCOLARaises();
  EXPECT_EQ(h.Run(), later);
  fresh.UseScript(
      "procedure Calculate;\r\nbegin\r\n  CustomCalc.Value := CustomCalc.PreviousValue + YearOf(Date);\r\nend;");
  EXPECT_EQ(fresh.Run(), later);
}

TEST_F(DBCOLAScriptMemoTest, AScriptWithStateOfItsOwnOrAnErrorIsNeverKept) {
  const struct {
    const char* Name;
    const char* Script;
    bool Fails;
  } cases[] = {
      {"a counter in a global of its own",
       "var Calls: Integer;\r\nprocedure Calculate;\r\nbegin\r\n  Calls := Calls + 1;\r\n"
       "  CustomCalc.Value := CustomCalc.PreviousValue + 12 * Calls;\r\nend;",
       false},
      {"a counter in a plan global",
       "var gv_Calls;\r\nprocedure Calculate;\r\nbegin\r\n  if VarIsNull(gv_Calls) then gv_Calls := 0;\r\n"
       "  gv_Calls := gv_Calls + 1;\r\n  CustomCalc.Value := CustomCalc.PreviousValue + 12 * gv_Calls;\r\nend;",
       false},
      {"a compile error", "procedure Calculate;\r\nbegin\r\n  CustomCalc.Value := NoSuchName;\r\nend;", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TCOLAHousehold h(FFactory);
    h.UseScript(c.Script);
    const std::vector<Currency> first = h.Run();
    EXPECT_EQ(h.Act->ScriptErrors().empty(), !c.Fails);
    EXPECT_EQ(h.Act->KeptCOLARaises().KeptCount(), 0u);
    const std::vector<Currency> second = h.Run();
    EXPECT_EQ(h.Act->KeptCOLARaises().KeptCount(), 0u);
    // The counters go on counting from run to run.
    if (!c.Fails) EXPECT_NE(second, first);
  }
}

}  // namespace
}  // namespace kivu
