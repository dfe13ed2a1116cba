// The payment options of a defined-benefit account and their list as plan
// and option scripts reach them: the corrected percent and the messages
// written back into the script's variables, the customised-values mask, who
// may assign which value, pictures as number formats, and which options a
// list adopts.
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "pension/db_account.h"
#include "pension/pension_fixture.h"
#include "plans/plan/pension_plan.h"
#include "bindings/pension_account_class_library.h"
#include "bindings/plan_script_fixture.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

using ::testing::HasSubstr;

class DBActOptionMembers : public test::PlanScriptTest {
protected:
  test::PensionHousehold H;
  TRetirePerson& P = *H.Client;

  // Plan 961 pays 2,000 a month with one survivor option "Joint" (half to
  // the client, half to the spouse), running aScript when given.
  TDBAccount& Account(const std::string& aScript = {}) {
    H.Plans[961] = [=] {
      std::unique_ptr<TDBPlan> plan = test::PensionHousehold::DBPlan(961, dbcmYOSFlat, [](TDBCrediting& r) {
        r.AddYOSCrediting(40, 2);
      });
      TDBPlanOption* o = plan->Options().Add(1, 1, "Joint", "", 50, 50, dbspmReducedOption, 0, !aScript.empty());
      o->Table().SetRequiresSpouseDOB(false);
      o->Table().ClientAges() = {60, 70};
      o->Table().Grid() = {{0.9f}, {0.8f}};
      o->SetTMSScript(aScript);
      return plan;
    };
    P.SetPlanID(0);
    P.SetPlanID(961);
    TDBAccount& act = *P.DBAct();
    act.SetPrePenaltyValue(Currency(24000));
    return act;
  }
  static TDBActBaseOption& Joint(TDBAccount& aAct) { return *aAct.Options()[1]; }
};

TEST_F(DBActOptionMembers, ThePercentCheckWritesTheCorrectedValueBack) {
  TDBAccount& act = Account();
  const std::vector<test::TNamedObject> objects = {{"Act", &act}};
  const struct {
    const char* Value;
    const char* Expected;
  } cases[] = {
      {"120", "100|The spouse's percent is above the maximum allowed value of 100%. The percentage has been set to "
              "the maximum value."},
      {"-1", "-1|"},  // not set: left alone
      {"-5", "0|The spouse's percent is below the minimum allowed value of 0%. The percentage has been set to the "
             "minimum value."},
      {"37.5", "37.5|"},
  };
  for (const auto& c : cases) {
    // 1 is the spouse (csSpouse).
    const ScriptValue v = Run(std::string("var v: double;\r\n  m: string;\r\nbegin\r\n  v := ") + c.Value +
                                  ";\r\n  m := Act.PrimaryOption.GetPresonSetPercentErrorMsg(1, v, 0, 100);\r\n"
                                  "  Result := FloatToStr(v) + '|' + m;",
                              objects);
    EXPECT_EQ(v.AsString(), c.Expected) << c.Value;
  }
  EXPECT_THAT(RunError("var v: double;\r\nbegin\r\n  v := 1;\r\n  Act.PrimaryOption.GetPresonSetPercentErrorMsg(2, v, 0, "
                       "100);",
                       objects),
              HasSubstr("TClientSpouse"));
  Scripter.reset();
}

TEST_F(DBActOptionMembers, TheSpouseSettersLeaveTheModelsMessageWhateverTheVariableHeld) {
  H.AddSpouse();
  TDBAccount& act = Account();
  const std::vector<test::TNamedObject> objects = {{"Act", &act}};
  EXPECT_EQ(Run("var m: string;\r\nbegin\r\n  m := 'left over';\r\n"
                "  Act.Options.ByName['Joint', False].SetSpousePercent(50, m);\r\n  Result := '[' + m + ']';",
                objects)
                .AsString(),
            "[]");
  EXPECT_TRUE(Joint(act).SpousePercentCustomized());
  EXPECT_DOUBLE_EQ(Joint(act).SpousePercent(), 50);
  EXPECT_EQ(Run("var m: string;\r\nbegin\r\n  m := 'left over';\r\n"
                "  Act.Options.ByName['Joint', False].SetSpousePercent(130, m);\r\n  Result := m;",
                objects)
                .AsString(),
            "The spouse's percent is above the maximum allowed value of 100%. The percentage has been set to the "
            "maximum value.");
  EXPECT_DOUBLE_EQ(Joint(act).SpousePercent(), 100);
  Scripter.reset();
}

TEST_F(DBActOptionMembers, AScriptedSpouseShareCannotBeAssigned) {
  TDBAccount& act = Account("procedure CalcSpousePercent;\r\nbegin\r\nend;");
  const std::vector<test::TNamedObject> objects = {{"Act", &act}};
  for (const char* setter : {"SetSpousePercent(40, m)", "SetSpouseDollar(400, m)"}) {
    const std::string what = std::string(setter).find("Dollar") != std::string::npos ? "dollar" : "percent";
    EXPECT_THAT(RunError(std::string("var m: string;\r\nbegin\r\n  Act.Options.ByName['Joint', False].") + setter + ";",
                         objects),
                HasSubstr("Plan 961: Joint: Setting spouse " + what + " is scripted and cannot be assigned."))
        << setter;
  }
  EXPECT_FALSE(Joint(act).SpousePercentCustomized());
  Scripter.reset();
}

TEST_F(DBActOptionMembers, TheCustomisedValuesAsABitMask) {
  TDBAccount& act = Account();
  const std::vector<test::TNamedObject> objects = {{"Act", &act}};
  EXPECT_EQ(Run("Result := Act.Options.ByName['Joint', False].CustomizedValues;", objects).AsInt64(), 0);
  const ScriptValue v = Run(
      "var o: TDBActBaseOption;\r\n  m: string;\r\nbegin\r\n  o := Act.Options.ByName['Joint', False];\r\n"
      "  o.ClientValue := 700;\r\n  o.SetSpousePercent(40, m);\r\n  Result := o.CustomizedValues;",
      objects);
  EXPECT_EQ(v.AsInt64(), 4 + 32);  // ocvClientValue, ocvSpousePercent
  EXPECT_EQ(Run("Act.Options.ByName['Joint', False].PercentOfPrimary := 80;\r\n"
                "  Result := Act.Options.ByName['Joint', False].CustomizedValues and 3;",
                objects)
                .AsInt64(),
            2);  // ocvPercentOfPrimary
  Scripter.reset();
}

TEST_F(DBActOptionMembers, TheListRunsAScriptOnlyWhileAnOptionScriptRuns) {
  // The option's script sees the list running; a plan script outside it does not.
  TDBAccount& act = Account(
      "procedure CalcPercentOfPrimary;\r\nbegin\r\n  if Person.DBAct.Options.RunningScript then\r\n"
      "    Option.PercentOfPrimary := 75\r\n  else\r\n    Option.PercentOfPrimary := 10;\r\nend;");
  act.Calculate();
  EXPECT_DOUBLE_EQ(Joint(act).PercentOfPrimary(), 75);
  const std::vector<test::TNamedObject> objects = {{"Act", &act}};
  EXPECT_FALSE(Run("Result := Act.Options.RunningScript;", objects).AsBoolean());
  EXPECT_FALSE(Run("Result := TDBActBaseOptions.Create(Act).RunningScript;", objects).AsBoolean());
  Scripter.reset();
}

TEST_F(DBActOptionMembers, WhatOnlyAScriptMaySetIsRefusedOutsideIt) {
  TDBAccount& act = Account();
  const std::vector<test::TNamedObject> objects = {{"Act", &act}};
  EXPECT_THAT(RunError("Act.PrimaryOption.PreDivorceReductMonthlyValue := 10;", objects),
              HasSubstr("Unable to set Option's Minimum Accuont Distribution value. Script is not running"));
  EXPECT_NE(act.PrimaryOption()->PreDivorceReductMonthlyValue(), Currency(10));
  // The account's options are the program's: a script cannot free them.
  EXPECT_THAT(RunError("Act.PrimaryOption.Destroy;", objects), HasSubstr("that the program owns"));
  EXPECT_EQ(act.Options().Count(), 2);
  Scripter.reset();
}

TEST_F(DBActOptionMembers, APercentPictureIsANumberFormatWhateverItHolds) {
  TDBAccount& act = Account();
  const std::vector<test::TNamedObject> objects = {{"Act", &act}};
  EXPECT_EQ(Run("Result := Act.Options.ByName['Joint', False].ClientPercentStr('0.0');", objects).AsString(), "50.0");
  EXPECT_EQ(Run("Result := Act.PrimaryOption.SpousePercentStr('0');", objects).AsString(), "100");
  for (const char* picture : {"%s%s%s", "%d", "%n%n", ""}) {
    const ScriptValue v = Run(std::string("Result := Act.Options.ByName['Joint', False].ClientPercentStr('") + picture +
                                  "');",
                              objects);
    EXPECT_EQ(v.AsString(), FormatFloat(picture, 50)) << picture;
  }
  Scripter.reset();
}

TEST_F(DBActOptionMembers, AListAdoptsNoOptionAnotherListOwns) {
  TDBAccount& act = Account();
  test::PensionHousehold other;
  other.Plans[961] = H.Plans[961];
  other.Client->SetPlanID(961);
  TDBAccount& second = *other.Client->DBAct();
  const std::vector<test::TNamedObject> objects = {{"Act", &act}, {"Other", &second}};
  EXPECT_NE(RunError("Act.Options.Add(Other.Options.ByName['Joint', False]);", objects), "");
  EXPECT_NE(RunError("Act.Options.Add(Act.PrimaryOption);", objects), "");
  EXPECT_NE(RunError("TDBActBaseOptions.Create(Act).Add(Other.PrimaryOption);", objects), "");
  EXPECT_EQ(act.Options().Count(), 2);
  EXPECT_EQ(second.Options().Count(), 2);
  Scripter.reset();
}

TEST_F(DBActOptionMembers, TheListFindsOptionsByNameIDAndVisibleIndex) {
  TDBAccount& act = Account();
  const std::vector<test::TNamedObject> objects = {{"Act", &act}};
  const struct {
    const char* Expr;
    ScriptValue Expected;
  } cases[] = {
      {"Act.Options.ByName['joint', False].Name", "Joint"},
      {"Act.Options.ByName['Nobody', False] = nil", true},
      {"Act.Options.ByID[1].OptionID", 1},
      {"Act.Options.ByID[7] = nil", true},
      {"Act.Options.IndexByID(7)", -1},
      {"Act.Options.GetIndexByName('Joint', False)", 1},
      {"Act.Options.VisibleOptions[0].IsPrimary", true},
      {"Act.Options.VisibleOptions[9] = nil", true},
      {"Act.PrimaryOption is TDBActPrimaryOption", true},
      {"Act.Options.ByID[1] is TDBActOption", true},
      {"Act.Options.ByID[1].PlanOption.Name", "Joint"},
      {"Act.PrimaryOption.MonthlyValues is TActRetireMonths", true},
      {"Act.PrimaryOption.AnnualIncomes = Act.PrimaryOption.AnnualIncomes", true},
      {"Act.PrimaryOption.MonthlyIncome(rlsBothAlive) = Act.PrimaryOption.MonthlyValue", true},
  };
  for (const auto& c : cases) {
    const ScriptValue v = Run(std::string("Result := ") + c.Expr + ";", objects);
    if (c.Expected.IsString()) EXPECT_EQ(v.AsString(), c.Expected.AsString()) << c.Expr;
    else EXPECT_EQ(v.AsInt64(), c.Expected.AsInt64()) << c.Expr;
  }
  Run("Act.Options.PercentCreditingRequired := False;", objects);
  EXPECT_FALSE(act.Options().PercentCreditingRequired());
  EXPECT_NE(RunError("Result := Act.PrimaryOption.MonthlyIncome(3);", objects), "");
  Scripter.reset();
}

}  // namespace
}  // namespace kivu
