// Payment options whose plan option carries a script: the procedures that
// compute a value, the precedence of what the user customised over what the
// script computes, script failures as account messages, scripted
// visibility, and the spouse values a script owns.
#include <gtest/gtest.h>

#include "pension/db_account.h"
#include "pension/pension_fixture.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/model_exceptions.h"
#include "script/engine/script_adapters.h"
#include "script/engine/scripter.h"

namespace kivu {
namespace {

using test::PensionHousehold;

// The few option members the scripts below use; the program's own option
// library declares them all.
void InitOptionAccess(ScriptDeclarations& d) {
  using O = TDBActBaseOption;
  ScriptClassDef& c = d.DeclareClass<O>("TDBActBaseOption", "TObject");
  c.DefineProperty(ScriptProperty("MonthlyValue", &O::MonthlyValue, &O::SetMonthlyValue));
  c.DefineProperty(ScriptProperty("PercentOfPrimary", &O::PercentOfPrimary, &O::SetPercentOfPrimary));
  c.DefineProperty(ScriptProperty("ClientPercent", &O::ClientPercent, &O::SetClientPercent));
}

class DBOptionScriptsTest : public ::testing::Test {
protected:
  PensionHousehold H;
  TRetirePerson& P = *H.Client;

  void SetUp() override { RegisterScriptLibrary({"TestOptionAccess", false, InitOptionAccess}); }

  // A plan paying 2,000 a month with one survivor option (table 0.9 at 60,
  // 0.8 at 70: 88 % at the client's 62) running aScript; aPrimaryScript,
  // when given, runs on the primary option.
  TDBAccount& Account(const std::string& aScript, const std::string& aPrimaryScript = {}) {
    H.Plans[961] = [=] {
      std::unique_ptr<TDBPlan> plan = PensionHousehold::DBPlan(961, dbcmYOSFlat, [](TDBCrediting& r) {
        r.AddYOSCrediting(40, 2);
      });
      TDBPlanOption* o = plan->Options().Add(1, 1, "Joint", "", 100, 50, dbspmReducedOption, 0, !aScript.empty());
      o->Table().SetRequiresSpouseDOB(false);
      o->Table().ClientAges() = {60, 70};
      o->Table().Grid() = {{0.9f}, {0.8f}};
      o->SetTMSScript(aScript);
      if (!aPrimaryScript.empty()) {
        plan->PrimaryOption().SetScripted(true);
        plan->PrimaryOption().SetTMSScript(aPrimaryScript);
      }
      return plan;
    };
    P.SetPlanID(0);
    P.SetPlanID(961);
    TDBAccount& act = *P.DBAct();
    for (TDBPlanBaseOption* option :
         {static_cast<TDBPlanBaseOption*>(&act.DBPlan()->PrimaryOption()),
          static_cast<TDBPlanBaseOption*>(act.DBPlan()->Options().Items(0))})
      if (option->Scripted()) {
        option->InitScripter();
        option->TMSScripter()->AddLibrary("TestOptionAccess");
      }
    act.SetPrePenaltyValue(Currency(24000));
    return act;
  }
  static TDBActBaseOption& Joint(TDBAccount& aAct) { return *aAct.Options()[1]; }
  static bool HasError(TDBAccount& aAct, const std::string& aPart) {
    for (int i = 0; i < aAct.Errors().Count(); ++i)
      if (aAct.Errors().Items(i)->MsgType() == rmtError && aAct.Errors().Items(i)->Msg().find(aPart) != std::string::npos)
        return true;
    return false;
  }
};

TEST_F(DBOptionScriptsTest, ScriptsComputeTheValuesTheUserHasNotCustomised) {
  struct Case {
    const char* Script;
    double Percent;
    double Monthly;
    double Client;
  } cases[] = {
      {"procedure CalcPercentOfPrimary;\nbegin\n  Option.PercentOfPrimary := 75;\nend;", 75, 1500, 1500},
      {"procedure CalcMonthlyDollar;\nbegin\n  Option.MonthlyValue := 1234.567;\nend;", 61.73, 1234.57, 1234.57},
      {"procedure CalcClientPercent;\nbegin\n  Option.ClientPercent := 80;\nend;", 88, 1760, 1408},
      // An abort keeps what the procedure set before it.
      {"procedure CalcMonthlyDollar;\nbegin\n  Option.MonthlyValue := 500;\n  Abort;\nend;", 25, 500, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Script);
    TDBAccount& act = Account(c.Script);
    act.Calculate();
    EXPECT_DOUBLE_EQ(Joint(act).PercentOfPrimary(), c.Percent);
    EXPECT_EQ(Joint(act).MonthlyValue(), Currency(c.Monthly));
    EXPECT_EQ(Joint(act).ClientValue(), Currency(c.Client));
    EXPECT_EQ(act.Errors().Count(), 0);
  }
  // What the user entered wins over the script.
  TDBAccount& act = Account("procedure CalcPercentOfPrimary;\nbegin\n  Option.PercentOfPrimary := 75;\nend;");
  Joint(act).SetPercentOfPrimary(50);
  act.Calculate();
  EXPECT_EQ(Joint(act).MonthlyValue(), Currency(1000));
  EXPECT_EQ(Joint(act).CustomizedFlags(), unsigned{dbocfPercentOfPrimary});
}

TEST_F(DBOptionScriptsTest, APrimaryScriptSetsTheBenefitTheSurvivorOptionsBuildOn) {
  TDBAccount& act = Account({}, "procedure CalcMonthlyDollar;\nbegin\n  Option.MonthlyValue := 3000;\nend;");
  act.Calculate();
  EXPECT_EQ(act.PrimaryOption()->MonthlyValue(), Currency(3000));
  EXPECT_EQ(act.PrimaryOption()->PreDivorceReductMonthlyValue(), Currency(3000));
  EXPECT_EQ(Joint(act).MonthlyValue(), Currency(2640));  // 88 % of 3,000
}

TEST_F(DBOptionScriptsTest, AFailingProcedureBecomesAnAccountErrorAndKeepsTheValues) {
  TDBAccount& act = Account(
      "procedure AfterCalcOption;\nbegin\n  Option.MonthlyValue := 1000;\n  Option.Unknown := 1;\nend;");
  act.Calculate();
  EXPECT_TRUE(HasError(act, "Joint"));
  EXPECT_EQ(Joint(act).MonthlyValue(), Currency(1000));
  EXPECT_EQ(act.PrimaryOption()->MonthlyValue(), Currency(2000));
}

TEST_F(DBOptionScriptsTest, ScriptedVisibilityHidesTheOption) {
  TDBAccount& act = Account("function GetOptionVisible: boolean;\nbegin\n  Result := False;\nend;");
  act.Calculate();
  EXPECT_FALSE(Joint(act).Visible());
  act.SetActiveOptionIdx(1);
  EXPECT_EQ(act.ActiveOptionIdx(), 0);
  TDBAccount& shown =
      Account("function GetOptionVisible: boolean;\nbegin\n  Result := Option.ClientPercent > 0;\nend;");
  shown.Calculate();
  EXPECT_TRUE(Joint(shown).Visible());
  // Rebuilt options leave the engine no way back to the old ones: the script
  // now meets a nil Option and fails as a script.
  shown.Initialize();
  shown.DBPlan()->Options().Items(0)->Visible();
  EXPECT_TRUE(shown.DBPlan()->Options().Items(0)->ScriptErrorOccurred());
}

TEST_F(DBOptionScriptsTest, SpouseValuesAScriptOwnsCannotBeSet) {
  TDBAccount& act = Account("procedure CalcSpousePercent;\nbegin\nend;");
  act.Calculate();
  std::string message;
  try {
    Joint(act).SetSpousePercent(40, message);
    FAIL() << "set";
  } catch (const ERetirePlanException& e) {
    EXPECT_STREQ(e.what(), "Plan 961: Joint: Setting spouse percent is scripted and cannot be assigned.");
  }
  EXPECT_THROW(Joint(act).SetSpouseDollar(Currency(400), message), ERetirePlanException);
  EXPECT_FALSE(act.OptionsCustomized());
}

}  // namespace
}  // namespace kivu
