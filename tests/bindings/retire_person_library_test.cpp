// The person classes through real scripts: the base person's members on the
// retirement person, the accounts a plan script finds, the raise sentence,
// the vocabulary of "RetirePerson" and what a script may not change.
#include <memory>
#include <sstream>
#include <string>

#include "pension/db_account.h"
#include "pension/dc_account.h"
#include "pension/pension_fixture.h"
#include "bindings/model/retire_base_class_library.h"
#include "bindings/plan_script_fixture.h"
#include "bindings/retire_person_library.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

constexpr int kDBPlan = 20000001;
constexpr int kDCPlan = 20000002;

class RetirePersonLibrary : public test::PlanScriptTest {
protected:
  void TearDown() override { Scripter.reset(); }
  test::PensionHousehold H;
  TRetirePerson& P() { return *H.Client; }
  std::vector<test::TNamedObject> Objects() { return {{"Person", H.Client.get()}}; }
};

TEST_F(RetirePersonLibrary, VocabularyOfThePersonLibrary) {
  ScriptDeclarations decl;
  DeclareRetirePersonLibrary(decl);
  ASSERT_EQ(decl.Classes().size(), RetirePersonLibraryClasses().size());
  ASSERT_EQ(decl.Classes().size(), 2u);
  EXPECT_EQ(decl.Classes()[0]->Name(), "TRetirePerson");
  EXPECT_EQ(decl.Classes()[0]->AncestorName(), "TRetirePersonBase");
  EXPECT_EQ(decl.Classes()[1]->Name(), "TRetirePersons");
  EXPECT_TRUE(decl.Classes()[1]->Methods().empty() && decl.Classes()[1]->Properties().empty());
  std::vector<std::string> names;
  for (const auto& m : decl.Classes()[0]->Methods()) names.push_back(m->Name);
  for (const auto& p : decl.Classes()[0]->Properties()) names.push_back(p->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"Destroy", "PrepareScripts", "DCAct", "DBAct", "SocialSecurity", "PlanID",
                                             "PensionActType", "Pension", "CurrentYOS"}));
  EXPECT_EQ(decl.Classes()[0]->FindProperty("PensionActType")->Kind, ScriptPropertyKind::sprkEnum);
  EXPECT_EQ(decl.Classes()[0]->FindProperty("DBAct")->ClassName, "TDBAccount");
  ASSERT_EQ(decl.Functions().size(), 1u);
  EXPECT_EQ(decl.Functions()[0]->Name, "GetRaiseDescrip");
  EXPECT_EQ(decl.Functions()[0]->ArgCount, 4);
  // The person reaches the base person's members through its ancestor.
  EXPECT_EQ(Run("Result := Person.FirstName + ' ' + Person.ClassName;", Objects()).AsString(), "Ann TRetirePerson");
}

TEST_F(RetirePersonLibrary, EveryPlainMemberOfTheBasePersonResolvesOnThePerson) {
  ScriptDeclarations decl;
  DeclareRetireBaseClassLibrary(decl);
  const auto person = decl.FindClass("TRetirePersonBase");
  int read = 0;
  for (const auto& p : person->Properties()) {
    if (p->IndexCount != 0) continue;
    EXPECT_EQ(RunError("Result := Person." + p->Name + ";", Objects()), "") << p->Name;
    ++read;
  }
  EXPECT_GT(read, 80);
  for (const char* call : {"Person.Invalidate", "Person.Update", "Person.InvalidateSpouseDOB", "Person.ResetRequests",
                           "Person.IncLifeExpectDate", "Person.DecLifeExpectDate", "Result := Person.CalcBaseYOS(1)",
                           "Result := Person.AnnualIncomeForYear[2026]", "Result := Person.EOYAge[2030]",
                           "Result := Person.DateAtYOS(10)", "Result := Person.AllowRaiseForYear(2027)",
                           "Result := Person.PaycheckIncomeForDate(46200)",
                           "Result := Person.GetRetireMonthlyIncomeForDate(46200)",
                           "Result := Person.CalendarIncomeAfterDate(46200)", "Person.Assign(Person)",
                           "Result := Person.IncomeHistory.Paychecks <> nil", "Person.IncomeHistory.ClearFASCache"}) {
    EXPECT_EQ(RunError(std::string(call) + ";", Objects()), "") << call;
  }
  EXPECT_NE(RunError("Result := Person.CalcBaseYOS(2);", Objects()).find("TYOSCalcType"), std::string::npos);
}

TEST_F(RetirePersonLibrary, TheStoredLifeExpectancyAgeReadsBackRounded) {
  for (int method = 0; method < 4; ++method) {
    const std::string body = "Person.RetireLifeExpectMethod := " + std::to_string(method) +
                             ";\r\n  Person.RetireLifeExpectOffset := 1.5;\r\n"
                             "  Person.RetireLifeExpectAgeData := 84.456;\r\n";
    EXPECT_DOUBLE_EQ(Run(body + "  Result := Person.RetireLifeExpectAgeData;", Objects()).AsDouble(), 84.46) << method;
    const double calc = Run(body + "  Result := Person.RetireLifeExpectAgeCalc;", Objects()).AsDouble();
    if (method == lemAge) EXPECT_DOUBLE_EQ(calc, 85.96);
    else EXPECT_NE(calc, 85.96) << method;
    EXPECT_DOUBLE_EQ(calc, P().RetireLifeExpectAgeCalc()) << method;
  }
}

TEST_F(RetirePersonLibrary, DatesAndAgesAreTheModelsAndDatesArePlainNumbers) {
  EXPECT_EQ(Run("Result := Person.GetRaiseDate = Person.GetRaiseDate(0);", Objects()).AsBoolean(), true);
  EXPECT_DOUBLE_EQ(Run("Result := Person.GetRaiseDate;", Objects()).AsDouble(), P().GetRaiseDate(0));
  const ScriptValue retireDate = Run("Result := Person.RetireDate;", Objects());
  EXPECT_EQ(retireDate.Kind(), ScriptValueKind::svkDouble);
  EXPECT_DOUBLE_EQ(retireDate.AsDouble(), P().RetireDate());
  EXPECT_DOUBLE_EQ(Run("Result := Person.DOE;", Objects()).AsDouble(), P().DOE());
  EXPECT_DOUBLE_EQ(Run("Result := Person.RetireAgeDbl;", Objects()).AsDouble(), P().RetireAgeDbl());
  EXPECT_DOUBLE_EQ(Run("Result := Person.YOSThrough(Person.RetireDate);", Objects()).AsDouble(),
                   P().YOSThrough(P().RetireDate()));
  EXPECT_DOUBLE_EQ(Run("Result := TRetirePersonBase.CalcRetireAge(Person.DOB, Person.RetireDate);", Objects()).AsDouble(),
                   TRetirePersonBase::CalcRetireAge(P().DOB(), P().RetireDate()));
  // A setter of the model: the retirement age moves the date.
  Run("Person.RetireAgeInt := 63;", Objects());
  EXPECT_EQ(P().RetireAgeInt(), 63);
}

TEST_F(RetirePersonLibrary, APersonWithADefinedContributionAccountAndNoRunningScript) {
  H.AddDCPlan(kDCPlan);
  P().SetPlanID(kDCPlan);
  ASSERT_NE(P().DCAct(), nullptr);
  EXPECT_EQ(Run("Result := (Person.DBAct = nil) and (Person.DCAct = Person.Pension) and (Person.Pension <> nil) and "
                "(Person.PlanID = " + std::to_string(kDCPlan) + ") and (Person.PensionActType = 2);",
                Objects())
                .AsBoolean(),
            true);
}

TEST_F(RetirePersonLibrary, ListsKeptInVariablesAndPassedBack) {
  const std::string globals =
      "var gv_Acts: variant;\r\n"
      "function Same(a, b: variant): boolean;\r\nbegin\r\n  Result := a = b;\r\nend;\r\n"
      "function Later: Variant;\r\nbegin\r\n  Result := gv_Acts.ClassName;\r\nend;";
  auto spare = std::make_unique<TRetirePerson>(nullptr, csSpouse, nullptr);
  EXPECT_EQ(Run("var a, i, h: variant;\r\nbegin\r\n  a := Person.Accounts;\r\n  i := Person.IncomeHistory;\r\n"
                "  h := Person.PlanHistory;\r\n  gv_Acts := Spare.Accounts;\r\n"
                "  Result := Same(a, Person.Accounts) and Same(i, Person.IncomeHistory) and Same(h, Person.PlanHistory) "
                "and not Same(a, gv_Acts) and (i.AvgAnnualSalary[46000, 45000] = 0);",
                {{"Person", H.Client.get()}, {"Spare", spare.get()}}, globals)
                .AsBoolean(),
            true);
  spare.reset();
  try {
    Scripter->ExecuteFunction("Later");
    ADD_FAILURE() << "a freed list answered";
  } catch (const EScriptRuntimeError& e) {
    EXPECT_NE(std::string(e.what()).find("freed"), std::string::npos) << e.what();
  }
}

TEST_F(RetirePersonLibrary, TheRaiseSentenceAsOneTable) {
  ScopedFixedClock clock(EncodeDate(2026, 3, 10) + 0.5);
  const double today = EncodeDate(2026, 3, 10);
  const double later = EncodeDate(2027, 1, 1);
  const struct {
    int Method;
    double Percent;
    double Start;
    bool HadRaise;
    std::string Expected;
  } cases[] = {
      {1, 3, today, false, "3%, every other year skipping this year's raise"},
      {1, 3, today, true, "3%, every other year skipping next year's raise"},
      {0, 2.5, today, false, "2.5%"},
      {2, 3, today, true, "3%, every third year with the next raise in 2029"},
      {2, 3, today, false, "3%, every third year with the next raise in 2028"},
      {3, 3, later, false, "3% per year, but not before " + DateToStr(later)},
      {3, 3, today, false, "3%"},
      {0, 0, today, false, "No raises until retirement."},
      {2, 0, later, true, "No raises until retirement."},
      {3, -1, later, false, "No raises until retirement."},
  };
  for (const auto& c : cases) {
    const std::string call = "Result := GetRaiseDescrip(" + std::to_string(c.Method) + ", " + FloatToStr(c.Percent) +
                             ", " + FloatToStr(c.Start) + ", " + (c.HadRaise ? "True" : "False") + ");";
    EXPECT_EQ(Run(call).AsString(), c.Expected) << call;
  }
  EXPECT_NE(RunError("Result := GetRaiseDescrip(4, 3, 0, False);").find("TPreRetireRaiseMethod"), std::string::npos);
}

TEST_F(RetirePersonLibrary, ThePlanCannotBeReplacedFromItsOwnScript) {
  H.Plans[kDBPlan] = [] {
    auto plan = test::PensionHousehold::DBPlan(kDBPlan);
    std::istringstream script("procedure Calculate;\r\nbegin\r\n  Person.PlanID := 440;\r\nend;");
    plan->CustomPensionCalcs().AddCalc(cpcAfterCrediting, true, &script);
    return plan;
  };
  P().SetPlanID(kDBPlan);
  TDBAccount* act = P().DBAct();
  ASSERT_NE(act, nullptr);
  TPensionPlan* plan = act->Plan();
  ASSERT_NE(plan, nullptr);
  bool raised = false;
  try {
    plan->CustomPensionCalcs().RunCalc(cpcAfterCrediting);
  } catch (const std::exception& e) {
    raised = std::string(e.what()).find("PlanID") != std::string::npos;
  }
  EXPECT_TRUE(raised || plan->CustomPensionCalcs().ErrorOccurred());
  EXPECT_EQ(P().PlanID(), kDBPlan);
  EXPECT_EQ(P().DBAct(), act);
  EXPECT_EQ(act->Plan(), plan);
  // Outside the plan's scripts the plan may change.
  H.AddDCPlan(kDCPlan);
  Run("Person.PlanID := " + std::to_string(kDCPlan) + ";", Objects());
  EXPECT_EQ(P().PlanID(), kDCPlan);
}

TEST_F(RetirePersonLibrary, AScriptsPersonCannotBecomeTheSpouse) {
  const std::string error =
      RunError("Person.Spouse := TRetirePersonBase.Create(nil, 1, nil);\r\n  Result := 1;", Objects());
  EXPECT_NE(error.find("created"), std::string::npos) << error;
  EXPECT_EQ(P().Spouse(), nullptr);
  // A person of the program is only referred to.
  TRetirePerson other(nullptr, csSpouse, nullptr);
  Run("Person.Spouse := Other;", {{"Person", H.Client.get()}, {"Other", &other}});
  EXPECT_EQ(P().Spouse(), &other);
  P().SetSpouse(nullptr);
  // The script's person is a retirement person, freed with the script.
  EXPECT_EQ(Run("Result := TRetirePersonBase.Create(nil, 1, nil).ClassName;").AsString(), "TRetirePerson");
  // Created with the household's manager it stands in the client's place
  // only while the run lasts.
  EXPECT_EQ(Run("Result := TRetirePersonBase.Create(Person.ActMgr, 0, nil).ClientSpouse;", Objects()).AsInt64(), 0);
  EXPECT_EQ(H.Mgr.Client(), H.Client.get());
  Scripter.reset();
  EXPECT_EQ(H.Mgr.Client(), H.Client.get());
}

TEST_F(RetirePersonLibrary, TheDispatcherHandsBackThePlanTypeAndAScriptsAccount) {
  TGetPensionPlanType typeEvent;
  TGetPensionAct actEvent;
  auto scripter = test::AttachedScripter(
      "PersonEventProbe",
      [&](ScriptRuntimeServices& aServices) {
        typeEvent = TatRetirePersonDispatcher::GetPensionPlanType(aServices, "OnType");
        actEvent = TatRetirePersonDispatcher::GetPensionAct(aServices, "OnAct");
      },
      "procedure OnType(Sender: TObject; aPlanID: integer; var aAssigned: boolean; var aPlanType: integer);\r\n"
      "begin\r\n  Seen := IntToStr(aPlanID);\r\n  aAssigned := True;\r\n  aPlanType := 2;\r\nend;\r\n"
      "procedure OnAct(Sender: TObject; aPlanID: integer; aPlanType: integer; var aPensionPlan: TObject);\r\n"
      "begin\r\n  Seen := Seen + ' ' + IntToStr(aPlanType);\r\n  if aPensionPlan = nil then Seen := Seen + ' nil';\r\n"
      "end;");
  bool assigned = false;
  TPensionPlanType type = pptNone;
  typeEvent(P(), 77, assigned, type);
  EXPECT_TRUE(assigned);
  EXPECT_EQ(type, pptDC);
  std::unique_ptr<TPensionAccount> account;
  actEvent(P(), 77, pptDC, account);
  EXPECT_EQ(account, nullptr);
  EXPECT_EQ(scripter->GetGlobal("Seen").AsString(), "77 2 nil");
}

}  // namespace
}  // namespace kivu
