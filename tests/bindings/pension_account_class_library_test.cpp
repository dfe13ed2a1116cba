// The declaration table of "PensionAccountClass": its classes with their
// ancestors across libraries, its constants and its event dispatcher.
#include <string>
#include <vector>

#include "model/accounts/act_notations.h"
#include "pension/db_account.h"
#include "pension/pension_fixture.h"
#include "bindings/pension_account_class_library.h"
#include "bindings/plan_script_fixture.h"
#include "bindings/script_vocabulary.h"
#include "shared/cmdline.h"

namespace kivu {
namespace {

using PensionAccountClassLibrary = test::PlanScriptTest;

TEST_F(PensionAccountClassLibrary, TheThirtyOneClassesInOrderWithTheirAncestors) {
  ScriptDeclarations decl;
  DeclarePensionAccountClassLibrary(decl);
  const auto& table = PensionAccountClassLibraryClasses();
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"TPensionMonthlyValues", "TObject"},        {"TPensionMonthlyValuesList", ""},
      {"TPensionComparison", "TObject"},           {"TPensionComparisons", ""},
      {"TPensionAccount", "TRetireAccount"},       {"TDBActBaseOption", "TObject"},
      {"TDBActBaseOptions", ""},                   {"TDBActPrimaryOption", "TDBActBaseOption"},
      {"TDBActOption", "TDBActBaseOption"},        {"TDBEarlyRetire", "TObject"},
      {"TDBActISSCrediting", "TObject"},           {"TDBBaseCashAccount", "TCashValueAccount"},
      {"TCashActScriptEvent", "TObject"},          {"TCashActScriptevents", ""},
      {"TDBCashActFixedIncomeChange", "TObject"},  {"TDBCashActFixedIncomeChanges", ""},
      {"TDBCashActFixedIncome", "TObject"},        {"TDBCashAccount", "TDBBaseCashAccount"},
      {"TDBCashAccounts", ""},                     {"TDBCOLAConfig", "TObject"},
      {"TDBActDeferredRetireData", "TObject"},     {"TDBActDeferredRetire", "TObject"},
      {"TDBReduceAccount", "TObject"},             {"THoldQualifiedHistory", "TObject"},
      {"THoldQualifiedHistoryItems", ""},          {"TDBAccount", "TPensionAccount"},
      {"TDBAccountList", ""},                      {"TDPreTaxCMaxContribMgr", "TMaxContribMgr"},
      {"TDCRothMaxContribMgr", "TMaxContribMgr"},  {"TDCRothAccount", "TCashValueAccount"},
      {"TDCAccount", "TPensionAccount"},
  };
  ASSERT_EQ(table.size(), expected.size());
  // The record wrapper follows the classes.
  ASSERT_EQ(decl.Classes().size(), expected.size() + 1);
  EXPECT_EQ(decl.Classes().back()->Name(), "TDBRetireAgeElgibilityOptionsWrapper");
  std::string declareAll;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(table[i].Name, expected[i].first);
    EXPECT_EQ(table[i].Ancestor, expected[i].second) << expected[i].first;
    EXPECT_EQ(decl.Classes()[i]->Name(), expected[i].first);
    EXPECT_EQ(decl.Classes()[i]->AncestorName(), expected[i].second);
    declareAll += "  v" + std::to_string(i) + ": " + expected[i].first + ";\r\n";
  }
  EXPECT_EQ(CompileError("var\r\n" + declareAll + "\r\nprocedure P;\r\nbegin\r\nend;"), "");
  EXPECT_EQ(Run("Result := TDBAccount.RetireAccountType;").AsInt64(), 1);
  EXPECT_EQ(Run("Result := TDCRothAccount.RetireAccountType;").AsInt64(), 2);
}

// The payment options, their list and the account's settings objects: their
// members (methods first, then properties) in declaration order, and the
// arguments the script passes as variables.
TEST_F(PensionAccountClassLibrary, TheOptionAndSettingsClassesMembersInOrder) {
  const std::vector<test::TClassMembers> expected = {
      {"TDBActBaseOption", "TObject",
       {"Destroy", "Assign", "ClearCustomization", "IniScirpting", "GetClientValueFromBothValue",
        "GetSpouseValueFromBothValue", "GetPresonSetPercentErrorMsg", "SetSpousePercent", "SetSpouseDollar",
        "ClientPercentStr", "SpousePercentStr", "MonthlyIncome", "ResetRequests", "UpdateAnnualValues",
        "IncreaseActTotalDist", "CalcDivorceReduce", "PlanOption", "OptionID", "Name", "ShortName", "Description",
        "DescriptionTxt", "PreDivorceReductMonthlyValue", "HasDivorceReduction", "MonthlyDivorceReduct",
        "MonthlyValue", "PercentOfPrimary", "AnnualValue", "IsHighestMonthlyValue", "ClientValue", "ClientPercent",
        "ClientValuePopsUpToPrimary", "SpousePercent", "SpousePercentCustomized", "CalcSpouseDollar",
        "CalcSpousePercent", "SpouseValue", "Customized", "MonthlyCost", "Visible", "MonthlyValues",
        "CustomizedValues", "AnnualIncomes", "IsPrimary", "IsPopup", "TotalRetireDist"}},
      {"TDBActBaseOptions", "",
       {"Create", "Add", "GetIndexByName", "IndexByID", "IndexByFullName", "GetIdxFromVisibleIdx", "GetVisibleIdxIdx",
        "RunningScript", "HasHiddenOptions", "InitVisibility", "ByName", "ByID", "Customized", "VisibleCount",
        "VisibleOptions", "PercentCreditingRequired"}},
      {"TDBActPrimaryOption", "TDBActBaseOption", {"SpouseHasPercent", "GuaranteeCount"}},
      {"TDBActOption", "TDBActBaseOption",
       {"ClearCustomization", "PlanOption", "OptionTableMsg", "OptionTableClientAge", "OptionTableSpouseAge"}},
      {"TDBCOLAConfig", "TObject",
       {"Assign", "ReportDescription", "OverrideCOLA", "Method", "Frequency", "MaxCOLA", "EffectiveMaxCOLA",
        "PercentOfCOLA", "EffectivePercentOfCOLA", "FixedRate", "EffectiveFixedRate"}},
      {"TDBActDeferredRetireData", "TObject",
       {"Create", "Assign", "Election", "Method", "SeparationStartAge", "SeparationStartMonth", "SeparationStartDate",
        "SeparationStartBenefitStart", "DelayStartAge", "DelayStartMonth", "DelayStartDate"}},
      {"TDBActDeferredRetire", "TObject",
       {"Destroy", "Assign", "Data", "DelayDate", "DelayAge", "DelaySpousesAge", "SeparationDate", "SeparationAge",
        "SeparationSpousesAge"}},
      {"TDBReduceAccount", "TObject", {"Create", "Assign", "Reset", "Active", "Text", "Value", "Visible"}},
      {"THoldQualifiedHistory", "TObject",
       {"Create", "Destroy", "Clear", "Matches", "DOE", "EndDate", "PlanID", "History", "YOS"}},
      {"THoldQualifiedHistoryItems", "", {"ByEndDate", "Add"}},
  };
  ScriptDeclarations decl;
  DeclarePensionAccountClassLibrary(decl);
  for (const test::TClassMembers& c : expected) {
    const auto cls = decl.FindClass(c.Class);
    ASSERT_NE(cls, nullptr) << c.Class;
    EXPECT_EQ(cls->AncestorName(), c.Ancestor) << c.Class;
    EXPECT_EQ(test::MemberNames(*cls), c.Members) << c.Class;
  }
  const auto option = decl.FindClass("TDBActBaseOption");
  for (const char* name : {"GetPresonSetPercentErrorMsg", "SetSpousePercent", "SetSpouseDollar"})
    EXPECT_EQ(option->FindMethod(name)->ByRefPositions, std::vector<int>{1}) << name;
  EXPECT_TRUE(option->FindMethod("ClientPercentStr")->ByRefPositions.empty());
  // A literal cannot take the value back.
  const char* literals[] = {"O.GetPresonSetPercentErrorMsg(1, 120, 0, 100)", "O.SetSpousePercent(50, '')",
                            "O.SetSpouseDollar(50, 'x')"};
  for (const char* call : literals)
    EXPECT_NE(CompileError(std::string("var O: TDBActBaseOption;\r\nprocedure P;\r\nbegin\r\n  ") + call +
                           ";\r\nend;"),
              "")
        << call;
  EXPECT_EQ(CompileError("var O: TDBActBaseOption;\r\n  V: double;\r\n  M: string;\r\nprocedure P;\r\nbegin\r\n"
                         "  M := O.GetPresonSetPercentErrorMsg(1, V, 0, 100);\r\n  O.SetSpousePercent(V, M);\r\n"
                         "  O.SetSpouseDollar(V, M);\r\nend;"),
            "");
}

TEST_F(PensionAccountClassLibrary, ConstantsAsStoredScriptsKnowThem) {
  ScriptDeclarations decl;
  DeclarePensionAccountClassLibrary(decl);
  ASSERT_EQ(decl.Constants().size(), 31u);
  EXPECT_EQ(decl.Constants().front().first, "casfNever");
  EXPECT_EQ(decl.Constants().back().first, "STR_DB_INCOME_DELAYED_DATE");
  const std::pair<const char*, int> cases[] = {
      {"casfOnDate", 6},           {"fictYearInRetire", 2},       {"cmPreDist", 1},
      {"dccmDollar", 1},           {"DB_NOTE_DEFERRED_START", 1007}, {"DB_NOTE_SEPARATE_EARLY", 1007},
      {"DB_OPTION_MSG_MAX_ID", 3999}, {"DB_OPTION_MSG_BASE_ID", 4000}, {"INTERNAL_BASE_MSG_ID", 1000},
      {"DC_EXCEED_CONTRIB_LIMITS", 1100},
  };
  for (const auto& [name, value] : cases) EXPECT_EQ(Run(std::string("Result := ") + name + ";").AsInt64(), value) << name;
  EXPECT_EQ(Run("Result := STR_DB_INCOME_DELAYED_DATE;").AsString(), "The monthly income from %s begins in %s.");
}

TEST_F(PensionAccountClassLibrary, APensionAccountSeesTheAccountMembersOfTheLibraryAddedAfterIt) {
  test::PensionHousehold h;
  h.AddDBPlan(20000011);
  h.Client->SetPlanID(20000011);
  TDBAccount* act = h.Client->DBAct();
  ASSERT_NE(act, nullptr);
  const ScriptValue v = Run(
      "var bal: currency;\r\nbegin\r\n  bal := 7;\r\n  Act.ReRequestFunds(3, 46000, 0, 1, bal, nil);\r\n"
      "  Result := Act.Name + ' ' + BoolToStr(Act.ActMgr = Mgr, True) + ' ' + BoolToStr(Act is TRetireAccount, True) + "
      "' ' + BoolToStr(Act is TPensionAccount, True) + ' ' + IntToStr(Act.RetireAccountType);",
      {{"Act", act}, {"Mgr", &h.Mgr}});
  EXPECT_EQ(v.AsString(), act->Name() + " True True True 1");
  Scripter.reset();
}

TEST_F(PensionAccountClassLibrary, TheDispatcherHandsBackTheRaiseFlag) {
  TPensionActScriptErrorEvent event;
  auto scripter = test::AttachedScripter(
      "PensionActEventProbe",
      [&](ScriptRuntimeServices& aServices) {
        event = TatPensionAccountClassDispatcher::ScriptErrorEvent(aServices, "OnError");
      },
      "procedure OnError(Sedner: TObject; aPlanID: Integer; const aPlanName: string; const aErrorMsg: string; "
      "var aRaiseException: Boolean);\r\n"
      "begin\r\n  Seen := IntToStr(aPlanID) + ' ' + aPlanName + ': ' + aErrorMsg;\r\n  aRaiseException := False;\r\nend;");
  bool raise = true;
  event(nullptr, 900, "Generic", "Broken", raise);
  EXPECT_FALSE(raise);
  EXPECT_EQ(scripter->GetGlobal("Seen").AsString(), "900 Generic: Broken");
}

TEST_F(PensionAccountClassLibrary, ThePensionAccountsListsAndValuesAsOneTable) {
  test::PensionHousehold h;
  TDBAccount act(&h.Mgr, h.Client.get());
  const std::vector<test::TNamedObject> objects = {{"Act", &act}};
  const struct {
    const char* Body;
    ScriptValue Expected;
  } cases[] = {
      // Add with an existing ID replaces the texts; the list does not grow.
      {"var c: TPensionComparisons;\r\nbegin\r\n  c := Act.Comparisons;\r\n  c.Add(1, 'A', 'One', '1');\r\n"
       "  c.Add(1, 'B', 'Uno', 'I');\r\n  Result := c.ByID(1).Category + c.ByID(1).Title + c.ByID(1).Value + "
       "IntToStr(c.CategoryCount);",
       "BUnoI1"},
      {"var c: TPensionComparisons;\r\nbegin\r\n  c := Act.Comparisons;\r\n  c.Add(1, 'A', 't', 'v');\r\n"
       "  c.Add(2, 'a', 't', 'v');\r\n  c.Add(3, 'B', 't', 'v');\r\n  c.Add(4, 'A', 't', 'v');\r\n"
       "  Result := IntToStr(c.CategoryCount) + ' ' + IntToStr(c.CategoryIdx[c.ByID(4)]) + ' [' + c.Category[3] + "
       "'][' + c.Category[-1] + '] ' + c.Category[1];",
       "3 2 [][] B"},
      {"Result := Act.Comparisons.ByID(99) = nil;", true},
      {"Result := Act.PlanID;", -1},
      {"Result := Act.Notations <> nil;", true},
      {"Result := Act.RetireAccountType;", 1},
      {"Act.CustomPlanName := 'Mine';\r\n  Result := Act.CustomPlanName;", "Mine"},
      {"var c: TPensionComparison;\r\nbegin\r\n  c := TPensionComparison.Create(5, 'K', 'T', 'V');\r\n"
       "  c.UpdateValues('K2', 'T2', 'V2');\r\n  Result := IntToStr(c.ID) + c.Category + c.Title + c.Value;",
       "5K2T2V2"},
  };
  for (const auto& c : cases) {
    act.Comparisons().Clear();
    const ScriptValue v = Run(c.Body, objects);
    if (c.Expected.IsString()) EXPECT_EQ(v.AsString(), c.Expected.AsString()) << c.Body;
    else EXPECT_EQ(v.AsInt64(), c.Expected.AsInt64()) << c.Body;
  }
  Scripter.reset();
}

TEST_F(PensionAccountClassLibrary, MonthlyValuesAddUpThroughADate) {
  TPensionMonthlyValuesList list;
  const ScriptValue v = Run(
      "var r: TPensionMonthlyValues;\r\nbegin\r\n  L.Add(46022, 31, False, 62, 60, 100);\r\n"
      "  L.Add(46053, 28, False, 62.1, 60.1, 150);\r\n  r := L.ItemByDate(46053);\r\n"
      "  Result := CurrToStr(L.IncomeThroughDate(46000)) + ' ' + CurrToStr(L.IncomeThroughDate(46053)) + ' ' + "
      "CurrToStr(L.TotalIncome) + ' ' + IntToStr(L.IndexOfDate(46053)) + ' ' + IntToStr(L.IndexOfDate(1)) + ' ' + "
      "IntToStr(r.Days) + ' ' + BoolToStr(L.ItemByDate(5) = nil, True);",
      {{"L", &list}});
  EXPECT_EQ(v.AsString(), "0 250 250 1 -1 28 True");
  EXPECT_EQ(Run("Result := TPensionMonthlyValues.Create(46022).Date;").AsDouble(), 46022);
}

TEST_F(PensionAccountClassLibrary, DiagnosticNotationsOnlyInDebugModeAndNoStringListCalls) {
  test::PensionHousehold h;
  TDBAccount act(&h.Mgr, h.Client.get());
  const std::vector<test::TNamedObject> objects = {{"Act", &act}};
  const bool debug = IsDebugMode();
  SetDebugMode(false);
  Run("Act.AddCustomNotation(-5, 'x');\r\n  Act.AddCustomNotation(1, 'one');", objects);
  EXPECT_EQ(act.Notations().Count(), 1);
  SetDebugMode(true);
  Run("Act.AddCustomNotation(-5, 'x');", objects);
  EXPECT_EQ(act.Notations().Count(), 2);
  SetDebugMode(debug);
  EXPECT_NE(RunError("Act.Notations.Add('x');", objects), "");
  EXPECT_EQ(act.Notations().Count(), 2);
  Scripter.reset();
}

TEST_F(PensionAccountClassLibrary, TheEligibilityWrapperTakesAgesBackAtTenThousandths) {
  ScriptDeclarations decl;
  DeclarePensionAccountClassLibrary(decl);
  std::vector<std::string> names;
  for (const auto& p : decl.Classes().back()->Properties()) names.push_back(p->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"EarliestLeaveDate", "EarliestLeaveAge", "EarliestLeaveYOS",
                                             "DeferredStartDate", "DeferredStartAge", "SameLeaveAndBenefitDate",
                                             "SameLeaveAndBenefitAge", "SameLeaveAndBenefitYOS", "CurrentBenefitDate",
                                             "CurrentBenefitAge", "CurrentBenefitYOS"}));
  TDBRetireAgeElgibilityOptions record;
  record.EarliestLeaveDate = 46000;
  record.CurrentBenefitYOS = Currency(30);
  TDBRetireAgeElgibilityOptions back;
  RegisterScriptLibrary({"EligibilityProbe", false, [&](ScriptDeclarations& d) {
                           TDBRetireAgeElgibilityOptionsRecordDef::Declare(d, DBRetireAgeElgibilityOptionsRecordDef());
                           ScriptFunctionDef make;
                           make.Name = "Make";
                           make.ResultKind = ScriptResultKind::srkClass;
                           make.Adapter = [&](ScriptCallContext& ctx) {
                             ctx.SetResult(TDBRetireAgeElgibilityOptionsRecordDef::NewWrapper(
                                 DBRetireAgeElgibilityOptionsRecordDef(), record, ctx));
                           };
                           d.DeclareFunction(std::move(make));
                           ScriptFunctionDef read;
                           read.Name = "ReadBack";
                           read.ArgCount = 1;
                           read.ByRefPositions = {0};
                           read.Adapter = [&](ScriptCallContext& ctx) {
                             back = DBRetireAgeElgibilityOptionsRecordDef()->ReadVar(ctx, 0);
                           };
                           d.DeclareFunction(std::move(read));
                         }});
  TatPascalScripter s;
  AddScriptLibraries(s, skPlanCalculation);
  s.AddLibrary("EligibilityProbe");
  s.SetSourceCode(
      "function F: string;\r\nvar w: variant;\r\nbegin\r\n  w := Make;\r\n  w.EarliestLeaveAge := 62.123456;\r\n"
      "  w.SameLeaveAndBenefitYOS := 2.00005;\r\n  ReadBack(w);\r\n"
      "  Result := FloatToStr(w.CurrentBenefitYOS) + ' ' + FloatToStr(w.EarliestLeaveDate);\r\nend;");
  EXPECT_EQ(s.ExecuteFunction("F").AsString(), "30 46000");
  EXPECT_EQ(back.EarliestLeaveAge, Currency::FromRaw(621235));
  EXPECT_EQ(back.SameLeaveAndBenefitYOS, Currency::FromRaw(20000));
  EXPECT_EQ(back.CurrentBenefitYOS, Currency(30));
  EXPECT_EQ(back.EarliestLeaveDate, 46000);
}

}  // namespace
}  // namespace kivu
