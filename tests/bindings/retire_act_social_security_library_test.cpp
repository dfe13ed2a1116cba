// The script library "RetireActSocialSecurity" on a person's real Social
// Security account: its one class with the members in declared order, the
// class method called on the class, the setters that leave an unchanged
// account alone, the full retirement age and the reduction at 62.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pension/pension_fixture.h"
#include "pension/social_security_act.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "bindings/plan_script_fixture.h"
#include "bindings/retire_act_social_security_library.h"
#include "bindings/script_vocabulary.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

using test::MemberNames;
using test::PensionHousehold;

class RetireActSocialSecurityTest : public test::PlanScriptTest {
protected:
  RetireActSocialSecurityTest() {
    // A benefit entered at full retirement age, claimed at retirement.
    Act.SetStartMethod(sssmRetireAge);
    Act.SetValueMethod(ssvmFRAValueFuture);
    Act.SetManualValue(Currency(2000));
  }
  ~RetireActSocialSecurityTest() override { Scripter.reset(); }
  ScriptValue RunOnPerson(const std::string& aBody) { return Run(aBody, {{"Person", H.Client.get()}}); }
  PensionHousehold H;
  TSocialSecurityAct& Act = H.Client->SocialSecurity();
};

TEST_F(RetireActSocialSecurityTest, OneClassWithItsMembersInOrderAndNothingElse) {
  ScriptDeclarations decl;
  DeclareRetireActSocialSecurityLibrary(decl);
  ASSERT_EQ(decl.Classes().size(), 1u);
  EXPECT_TRUE(decl.Constants().empty());
  const ScriptClassDef& act = *decl.Classes().front();
  EXPECT_EQ(act.Name(), "TSocialSecurityAct");
  EXPECT_EQ(act.AncestorName(), "TRetireAccount");
  EXPECT_EQ(MemberNames(act),
            (std::vector<std::string>{"RetireAccountType", "Destroy", "Calculate", "AllowReRequest", "SSIncomeAtAge",
                                      "FRA", "StartMethod", "ValueMethod", "ManualValue", "ManualStartAge",
                                      "NumIncomeYears", "PreRetirePercentCOLA", "RetireCOLA", "PercentOfCalcValue",
                                      "PercentTaxable", "StartAgeDescrip", "SSStartAge", "StartDate",
                                      "PenaltyPercent", "PenaltyDollar", "InitialValue", "Age62Value"}));
  const struct {
    const char* Name;
    ScriptPropertyKind Kind;
    bool Writable;
  } properties[] = {
      {"FRA", ScriptPropertyKind::sprkVariant, false},        {"StartMethod", ScriptPropertyKind::sprkEnum, true},
      {"ValueMethod", ScriptPropertyKind::sprkEnum, true},    {"ManualValue", ScriptPropertyKind::sprkVariant, true},
      {"NumIncomeYears", ScriptPropertyKind::sprkEnum, true}, {"RetireCOLA", ScriptPropertyKind::sprkVariant, true},
      {"StartDate", ScriptPropertyKind::sprkVariant, false},  {"Age62Value", ScriptPropertyKind::sprkVariant, false},
  };
  for (const auto& p : properties) {
    const ScriptPropertyDef* def = act.FindProperty(p.Name);
    ASSERT_NE(def, nullptr) << p.Name;
    EXPECT_EQ(def->Kind, p.Kind) << p.Name;
    EXPECT_EQ(static_cast<bool>(def->Setter), p.Writable) << p.Name;
  }
  EXPECT_TRUE(act.FindMethod("RetireAccountType")->IsClassMethod);
  EXPECT_EQ(act.FindMethod("SSIncomeAtAge")->ParamText, "aAge: double");
  // The library's object comes with every plan calculation scripter, and
  // the account type comes from the class itself.
  EXPECT_EQ(Run("Result := TSocialSecurityAct.RetireAccountType;").AsInt64(), 0);
  EXPECT_EQ(RunOnPerson("Result := Person.SocialSecurity.RetireAccountType;").AsInt64(), 0);
}

TEST_F(RetireActSocialSecurityTest, RetireCOLAIsTheMaximumRetirementCOLA) {
  EXPECT_EQ(RunOnPerson("Person.SocialSecurity.RetireCOLA := 2;\r\n  Result := Person.SocialSecurity.RetireCOLA;")
                .AsDouble(),
            2);
  EXPECT_DOUBLE_EQ(Act.MaxRetireCOLA(), 2);
}

// Each property written with the value it holds leaves the calculated
// account clean; a different value marks it changed.
TEST_F(RetireActSocialSecurityTest, WritingTheCurrentValueAgainLeavesTheAccountUnchanged) {
  const struct {
    const char* Name;
    const char* Other;
  } cases[] = {
      {"StartMethod", "3"},      {"ValueMethod", "2"},          {"ManualValue", "2100"},
      {"ManualStartAge", "64"},  {"NumIncomeYears", "30"},       {"PreRetirePercentCOLA", "50"},
      {"RetireCOLA", "1.5"},     {"PercentOfCalcValue", "90"},   {"PercentTaxable", "50"},
  };
  for (const auto& c : cases) {
    const std::string prop = std::string("Person.SocialSecurity.") + c.Name;
    Act.Calculate();
    ASSERT_FALSE(Act.Dirty()) << c.Name;
    RunOnPerson(prop + " := " + prop + ";");
    EXPECT_FALSE(Act.Dirty()) << c.Name;
    const ScriptValue before = RunOnPerson("Result := " + prop + ";");
    RunOnPerson(prop + " := " + c.Other + ";");
    EXPECT_TRUE(Act.Dirty()) << c.Name;
    EXPECT_DOUBLE_EQ(RunOnPerson("Result := " + prop + ";").AsDouble(), std::stod(c.Other)) << c.Name;
    RunOnPerson(prop + " := " + before.AsString() + ";");
  }
}

TEST_F(RetireActSocialSecurityTest, FullRetirementAgeAndTheReductionAt62) {
  const struct {
    int BirthYear;
    double FRA;
  } ages[] = {{1960, 67}, {1957, 66.5}};
  for (const auto& a : ages) {
    PensionHousehold::SetUp(*H.Client, "Ann", EncodeDate(a.BirthYear, 3, 15), 62, 3);
    EXPECT_DOUBLE_EQ(RunOnPerson("Result := Person.SocialSecurity.FRA;").AsDouble(), a.FRA) << a.BirthYear;
  }
  // Born 1960, the COLA assumptions at 0. Born on the 2nd, the member is 62
  // for the whole month of the birthday: 36 months early at 5/9 % and 24 more
  // at 5/12 % leave 70 % of the benefit at 67. Born on the 15th, the first
  // month at 62 throughout is the next one: 59 months early, 70.42 %.
  H.Mgr.Settings().SetRetireCOLA(0);
  Act.SetPreRetirePercentCOLA(0);
  const struct {
    int Day;
    double Share;
  } claims[] = {{2, 0.7}, {15, 1 - (36 * 5.0 / 9 + 23 * 5.0 / 12) / 100}};
  for (const auto& c : claims) {
    PensionHousehold::SetUp(*H.Client, "Ann", EncodeDate(1960, 3, c.Day), 62, 3);
    const ScriptValue v = RunOnPerson(
        "Result := CurrToStr(Person.SocialSecurity.SSIncomeAtAge(62)) + ' ' + "
        "CurrToStr(Person.SocialSecurity.SSIncomeAtAge(67)) + ' ' + CurrToStr(Person.SocialSecurity.Age62Value);");
    const Currency at62 = Act.SSIncomeAtAge(62);
    const Currency at67 = Act.SSIncomeAtAge(67);
    EXPECT_EQ(at67, Currency(2000)) << c.Day;
    EXPECT_NEAR(at62.ToDouble(), c.Share * at67.ToDouble(), 0.01) << c.Day;
    EXPECT_EQ(Act.Age62Value(), at62) << c.Day;
    EXPECT_EQ(v.AsString(), CurrToStr(at62) + " " + CurrToStr(at67) + " " + CurrToStr(at62)) << c.Day;
  }
}

}  // namespace
}  // namespace kivu
