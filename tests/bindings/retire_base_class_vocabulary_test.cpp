// The declaration table of "RetireBaseClass": classes, ancestors, members in
// their declared order with their kinds and argument counts, the constants,
// the two read-only values and the event dispatcher.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/accounts/retire_account.h"
#include "model/accounts/retire_act_mgr.h"
#include "bindings/model/retire_base_class_library.h"
#include "bindings/plan_script_fixture.h"
#include "bindings/script_vocabulary.h"

namespace kivu {
namespace {

using test::MemberNames;

using RetireBaseClassVocabulary = test::PlanScriptTest;

std::vector<std::string> Words(const std::string& aList) {
  std::vector<std::string> words;
  std::string word;
  for (char ch : aList + " ") {
    if (ch == ' ' || ch == ',') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += ch;
    }
  }
  return words;
}

// The parameters a parameter text names, and how many of them have defaults.
int ParamCount(const std::string& aText) {
  return aText.empty() ? 0 : static_cast<int>(std::count(aText.begin(), aText.end(), ';')) + 1;
}
int DefaultCount(const std::string& aText) { return static_cast<int>(std::count(aText.begin(), aText.end(), '=')); }

TEST_F(RetireBaseClassVocabulary, TheTwentySevenClassesResolveWithTheirAncestors) {
  ScriptDeclarations decl;
  DeclareRetireBaseClassLibrary(decl);
  const auto& table = RetireBaseClassLibraryClasses();
  ASSERT_EQ(table.size(), 27u);
  ASSERT_EQ(decl.Classes().size(), table.size());
  std::string declareAll;
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(decl.Classes()[i]->Name(), table[i].Name);
    EXPECT_EQ(decl.Classes()[i]->AncestorName(), table[i].Ancestor) << table[i].Name;
    declareAll += "  v" + std::to_string(i) + ": " + table[i].Name + ";\r\n";
  }
  EXPECT_EQ(std::string(table.front().Name), "TRetireAddSavingsMsg");
  EXPECT_EQ(std::string(table[22].Name), "TRetireAccount");
  EXPECT_EQ(std::string(table[22].Ancestor), "TRetireBaseAct");
  EXPECT_EQ(std::string(table[24].Ancestor), "TRetireAccount");
  EXPECT_EQ(std::string(table[4].Ancestor), "");  // a list with no declared ancestor
  EXPECT_EQ(std::string(table.back().Name), "TRetirePersonBase");
  EXPECT_EQ(table[22].AccountType, kAbstractAccountType);
  EXPECT_EQ(table[24].AccountType, kAbstractAccountType);
  EXPECT_EQ(table[21].AccountType, kNotAnAccountClass);
  EXPECT_EQ(CompileError("var\r\n" + declareAll + "\r\nprocedure P;\r\nbegin\r\nend;"), "");
  EXPECT_TRUE(Scripter->HasLibrary("RetireBaseClass"));
}

TEST_F(RetireBaseClassVocabulary, MembersOfThisPartInTheirDeclaredOrder) {
  ScriptDeclarations decl;
  DeclareRetireBaseClassLibrary(decl);
  const struct {
    const char* Class;
    const char* Members;
  } expected[] = {
      {"TRetireTaxCalcClass", "TaxTable Accounts"},
      {"TRetireActMgr",
       "Destroy DataChanged RegisterAct UnregisterAct IsValidAct Assign InvalidateCalcs EnterCalcs ExitCalcs Settings "
       "SpouseHasSameRetireDate RetireEndDate AccumTrackingMethod HasSpouse SameRetireDate Calculating IsPensionPortal"},
      {"TRetireAccount",
       "RetireAccountType Create Destroy Calculate DepositExcessFunds GetEOYRMDDist ResetRequests ReRequestFunds "
       "AllowReRequest Changed Invalidate Tag PaycheckActType Footnote ActMgr UniqueName HasPerson UsesPerson "
       "DistStartDate DistEndDate CurrAnnualEEMaxContrib ActID SortOrder Name ShortName InternalName Active "
       "HasRMDMoney ActName ActShortName ActHasAccum ActHasDist PreRetireValues HasBalance HasRetireBalance HasIncome "
       "Calculating Person Errors MonthlyValues HasGrowthYears Dirty Visible HasTaxTransfer TaxTransferMethod "
       "TaxTransferDollar TaxTransferBracket TaxTransferPreTransIncrease TaxTransferTransIncrease "
       "TaxTransferTargetInternalName _TaxTransferStartDate _TaxTransferStartYears TaxTransferDisabled Notes "
       "ContribLimitClassID ContribLimitClassName AllowEEContrib AllowERContrib"},
      {"TCashValueAccount",
       "Create Destroy Calculate Assign AllowReRequest ReRequestFunds GetEOYRMDDist Changed RMDMethod RMDYearInherited "
       "DistStartMethod DistStartValue RetireBalance PayoutMethod AmortizeEndingBalance PayoutROR PayoutPercent "
       "PayoutDollar PayoutAssetAlloc PayoutTimeHorz CustomContribChanges"},
      {"TPersonIncomeHistory", "CheckForUpdate ClearFASCache Paychecks Annual Raises AvgAnnualSalary"},
      {"TRetirePersonBase",
       "CalcCurrAge CalcRetireDate CalcRetireAge Create Destroy Assign PaycheckIncomeForDate Invalidate Update "
       "CalcBaseYOS YOSBetween YOSThrough YOSAtAge AgeAtYOS AgeAtQualifyingYOS DateForAgePlusQualifyingYOS "
       "DateForQualifyingYOS YearsForQualifyingYOS AgeAtCreditingYOS DateForAgePlusCreditingYOS DateForCreditingYOS "
       "YearsForCreditingYOS DateAtYOS CalendarIncomeAfterDate AllowRaiseForDate AllowRaiseForYear "
       "InvalidateSpouseDOB GetRaiseDate GetRetireMonthlyIncomeForDate IncLifeExpectDate DecLifeExpectDate "
       "ResetRequests IncomeHistory ActMgr FirstName HasSpouse Spouse Accounts ClientSpouse PlanHistory RetireYOS "
       "YOSMethod YOSDate YOSThroughDate PreRetireCOLA RetireCOLA UsingSSModel AnnualIncome AnnualIncomeForYear "
       "PayrollIncome PayPerYear PayPerYearInverse NumPaychecksLastWorkYear PaychecksUntilRetire NextCheckNo "
       "YTDIncome Raises RaiseMethod RaiseStartDate RaiseDayOfTheYear RaiseFactor RaiseFactorInverse "
       "HadRaiseThisYear RaiseCheckNo RaiseMonth RaiseDay DOB BirthYear BirthMonth BirthDay RetireAgeInt "
       "RetireAgeNumMonths RetireMonth RetireDate RetireRaiseMonth RetireMonthlyProratedIncome "
       "RetireAnnualProratedIncome DOE DOEYear ShowSpouse SpousesDOB SpousesDOBValid CurrentAge RMDYear EOYAge "
       "EOYAgeCurrYear CurrentLifeExpect YearsUntilRetire SSFRA SpousesLifeExpect SpousesAge RetireAnnualIncome "
       "RetireLifeExpectMethod RetireLifeExpectOffset RetireLifeExpectAgeData RetireLifeExpectAddYears "
       "RetireLifeExpectProb RetireLifeExpectAgeCalc RetireLifeExpectYears RetireLifeExpectYear "
       "RetireLifeExpectIRSTableValue RetireYear MonthsRetired RetireLifeExpectDate RetireAgeDbl "
       "CustomizeSpouseLifeExpect RetireSpouseLifeExpectMethod RetireSpouseLifeExpectAddYears "
       "RetireSpouseLifeExpectAgeData RetireSpouseLifeExpectProb RetireSpouseAge RetireSpouseLifeExpectAgeCalc "
       "RetireSpouseLifeExpectIRSTableValue RetireSpouseLifeExpectYears RetireSpouseLifeExpectDate RetireValues"},
  };
  for (const auto& e : expected) {
    auto cls = decl.FindClass(e.Class);
    ASSERT_NE(cls, nullptr) << e.Class;
    EXPECT_EQ(MemberNames(*cls), Words(e.Members)) << e.Class;
    // Every method takes the arguments its parameter text names, the
    // trailing ones with defaults where the text gives one.
    for (const auto& m : cls->Methods()) {
      EXPECT_EQ(m->ArgCount, ParamCount(m->ParamText)) << e.Class << "." << m->Name;
      EXPECT_EQ(m->DefaultCount, DefaultCount(m->ParamText)) << e.Class << "." << m->Name;
    }
  }
}

TEST_F(RetireBaseClassVocabulary, MembersOfTheRowAndContributionClassesInTheirDeclaredOrder) {
  ScriptDeclarations decl;
  DeclareRetireBaseClassLibrary(decl);
  const struct {
    std::size_t Position;
    const char* Class;
    const char* Members;
  } expected[] = {
      {0, "TRetireAddSavingsMsg", "AddSavingsMsg"},
      {1, "TCashContribDepositInc",
       "Assign Clear HasDepositIncrease IncValue Method EndDate IncDollar IncPercent IncPercentage IncLimitMethod "
       "MaxIncValue IncYears HasMaxContrib MaxContrib IncDate IncMonth IncDay"},
      {2, "TDistStartMethodPrompt", "Prompt"},
      {3, "TDateDaysRaiseItem", "Create Date Days Month LeapYear DoRaise"},
      {4, "TDateDaysRaiseItems", "Add"},
      {5, "TDatesAndAgesItem", "Date Days LeapYear Age"},
      {6, "TDatesAndAgesItems", "Create Destroy Assign Update StartDate StartAge Count"},
      {7, "TICashActContribs", "GetTotalPercent RetireBalance"},
      {8, "TBaseContribConfig", "ChangeEventType"},
      {9, "TContribChangeEvents",
       "Create Assign Add Sort ListsDiffer DoChangeItemsMatch GetEventForDate Sorted LoadFromString SaveToString "
       "UsesContribMethod CustomContribConfig Loading IncDate"},
      {10, "TCustomContribConfig", "Destroy Clear Assign UpdateValues Events ChangeMethodID Person"},
      {11, "TMaxContribMgr", "Create GetContrib Assign ContribPerYear ContribPerYearInverse"},
      {12, "TCalcContributionValue", "CalcElectiveContribValue4"},
      {13, "TRetireUpdatedBalance", "Create Date Balance"},
      {14, "TRetireUpdatedBalances", "Add"},
      {15, "TActRetireMonth",
       "Create Assign IncDist2 SetDistNoBalanceAdj SetBalance DepositFunds ChangeBalance AssessFee Date DateInt "
       "LeapYear Year Month Days Age MonthlyRate HasMonthlyRate MonthlyRateInverse PercentTaxable Balance TotalDist "
       "Interest Fee TotalDeposits Dist DistsExcept Deposit"},
      {16, "TActRetireMonths",
       "Destroy Clear IndexOfDate Add ItemByDate TotalDistsForYear TotalDepForYear AvgDepForYear YTDWithdrawals "
       "EOYBalance GetMaximumWithdrawal ChangeBalance ChangeBalanceByIdx DepositFundsByDate ClearBalances DateInRange "
       "Assign UpdateTotals AnnualizeValues DepositedToAct TotalsUpdated Count Items EstMaxDist BalanceForDate "
       "FirstDistDate DistEndDate TotalDist HasBalance BalanceStartDate BalanceEndDate InitialBalance "
       "UsesFixedDistROR"},
      {17, "TPreRetireBalance",
       "Create AddValues AssignDateValues Date ROR EEContrib EEInterest EEBalance ERContrib ERInterest ERBalance "
       "LoanPayment Interest Balance TotalBalance TotalContrib Month Year Fee RMD"},
      // Last and Count are methods, the rest properties.
      {18, "TPreRetireBalances",
       "Add ContribsForYear IndexOfDate AddAllValues EEContribForYear Last Count BalanceForDate EOYBalance Items"},
      {19, "TPreRetireValues",
       "Create Destroy Clear UpdateAnnualizedList ItemizedValues AnnualValues HasContrib ContribHeader "
       "ContribGroupItemizedHeader ContribGroupAnnualHeader HasLoanPayment ShowBalanceAccum ShowContribBalance "
       "HasEEContrib HasEEBalance HasERContrib HasERBalance ERContribHeader ERBalanceHeader HasTotalContrib "
       "RetireBalance HasRMD BalanceGroupHeader BalanceHeader Tag"},
      {23, "TContribChangeEvent",
       "Destroy Assign UpdateValues ChangeItemsMatch Age Date CalendarYear Years ContribMethod Tag AlwaysFirst "
       "PercentContrib DollarContrib ContribValue IncInfo"},
  };
  for (const auto& e : expected) {
    ASSERT_LT(e.Position, decl.Classes().size());
    const ScriptClassDef& cls = *decl.Classes()[e.Position];
    EXPECT_EQ(cls.Name(), e.Class);
    EXPECT_EQ(MemberNames(cls), Words(e.Members)) << e.Class;
    for (const auto& m : cls.Methods()) {
      EXPECT_EQ(m->ArgCount, ParamCount(m->ParamText)) << e.Class << "." << m->Name;
      EXPECT_EQ(m->DefaultCount, 0) << e.Class << "." << m->Name;
    }
  }
  using K = ScriptPropertyKind;
  const struct {
    const char* Class;
    const char* Member;
    K Kind;
    const char* ClassName;
    int IndexCount;
  } properties[] = {
      {"TActRetireMonths", "Count", K::sprkVariant, "", 0},
      {"TActRetireMonths", "Items", K::sprkClass, "TActRetireMonth", 1},
      {"TActRetireMonths", "EstMaxDist", K::sprkVariant, "", 3},
      {"TActRetireMonths", "FirstDistDate", K::sprkVariant, "", 0},
      {"TActRetireMonth", "Year", K::sprkInteger, "", 0},
      {"TActRetireMonth", "Dist", K::sprkVariant, "", 1},
      {"TActRetireMonth", "DistsExcept", K::sprkVariant, "", 1},
      {"TPreRetireBalances", "Items", K::sprkClass, "TPreRetireBalance", 1},
      {"TPreRetireValues", "Tag", K::sprkVariant, "", 0},
      {"TPreRetireValues", "ItemizedValues", K::sprkClass, "TPreRetireBalances", 0},
      {"TCashContribDepositInc", "Method", K::sprkEnum, "", 0},
      {"TCashContribDepositInc", "IncYears", K::sprkInteger, "", 0},
      {"TCashContribDepositInc", "IncValue", K::sprkVariant, "", 1},
      {"TDatesAndAgesItems", "Count", K::sprkInteger, "", 0},
      {"TDatesAndAgesItems", "StartDate", K::sprkVariant, "", 0},
      {"TBaseContribConfig", "ChangeEventType", K::sprkEnum, "", 0},
      {"TCustomContribConfig", "Person", K::sprkClass, "TRetirePersonBase", 0},
      {"TContribChangeEvents", "CustomContribConfig", K::sprkClass, "TBaseContribConfig", 0},
      {"TContribChangeEvent", "ContribMethod", K::sprkEnum, "", 0},
      {"TContribChangeEvent", "IncInfo", K::sprkClass, "TCashContribDepositInc", 0},
  };
  for (const auto& e : properties) {
    const ScriptPropertyDef* p = decl.FindClass(e.Class)->FindProperty(e.Member);
    ASSERT_NE(p, nullptr) << e.Class << "." << e.Member;
    EXPECT_EQ(p->Kind, e.Kind) << e.Class << "." << e.Member;
    EXPECT_EQ(p->ClassName, e.ClassName) << e.Class << "." << e.Member;
    EXPECT_EQ(p->IndexCount, e.IndexCount) << e.Class << "." << e.Member;
  }
  for (const char* list : {"TActRetireMonths", "TPreRetireBalances"})
    EXPECT_EQ(decl.FindClass(list)->DefaultProperty(), decl.FindClass(list)->FindProperty("Items")) << list;
  const ScriptPropertyDef* incDate = decl.FindClass("TContribChangeEvents")->FindProperty("IncDate");
  EXPECT_FALSE(incDate->Getter);
  EXPECT_TRUE(incDate->Setter);
  EXPECT_EQ(decl.FindClass("TPreRetireBalances")->FindMethod("Count")->ResultKind, ScriptResultKind::srkVariant);
  EXPECT_EQ(decl.FindClass("TContribChangeEvents")->FindMethod("SaveToString")->ByRefPositions, std::vector<int>{1});
  const struct {
    const char* Class;
    const char* Method;
  } classMethods[] = {{"TRetireAddSavingsMsg", "AddSavingsMsg"},
                      {"TDistStartMethodPrompt", "Prompt"},
                      {"TCalcContributionValue", "CalcElectiveContribValue4"},
                      {"TActRetireMonth", "Create"},
                      {"TDatesAndAgesItems", "Create"},
                      {"TContribChangeEvents", "Create"}};
  for (const auto& c : classMethods) EXPECT_TRUE(decl.FindClass(c.Class)->FindMethod(c.Method)->IsClassMethod) << c.Method;
  // The overloads carry their digit alone.
  EXPECT_EQ(decl.FindClass("TActRetireMonth")->FindMethod("IncDist"), nullptr);
  EXPECT_EQ(decl.FindClass("TCalcContributionValue")->FindMethod("CalcElectiveContribValue"), nullptr);
}

TEST_F(RetireBaseClassVocabulary, ValueKindsAsDeclared) {
  ScriptDeclarations decl;
  DeclareRetireBaseClassLibrary(decl);
  using K = ScriptPropertyKind;
  const struct {
    const char* Class;
    const char* Member;
    K Kind;
    const char* ClassName;
    int IndexCount;
  } properties[] = {
      {"TRetireTaxCalcClass", "TaxTable", K::sprkClass, "TCustomTaxTableModel", 0},
      {"TRetireTaxCalcClass", "Accounts", K::sprkVariant, "", 0},
      {"TRetireActMgr", "Settings", K::sprkClass, "TRetireCalcSettings", 0},
      {"TRetireActMgr", "AccumTrackingMethod", K::sprkEnum, "", 0},
      {"TRetireActMgr", "RetireEndDate", K::sprkVariant, "", 0},
      {"TRetireAccount", "Tag", K::sprkInteger, "", 0},
      {"TRetireAccount", "PaycheckActType", K::sprkEnum, "", 0},
      {"TRetireAccount", "Footnote", K::sprkVariant, "", 0},
      {"TRetireAccount", "ActMgr", K::sprkClass, "TRetireActMgr", 0},
      {"TRetireAccount", "UsesPerson", K::sprkVariant, "", 1},
      {"TRetireAccount", "ActName", K::sprkVariant, "", 1},
      {"TRetireAccount", "TaxTransferMethod", K::sprkEnum, "", 0},
      {"TRetireAccount", "TaxTransferDollar", K::sprkVariant, "", 0},
      {"TRetireAccount", "_TaxTransferStartYears", K::sprkInteger, "", 0},
      {"TRetireAccount", "Notes", K::sprkVariant, "", 0},
      {"TRetireAccount", "MonthlyValues", K::sprkClass, "TActRetireMonths", 0},
      {"TRetireAccount", "Errors", K::sprkClass, "TRetireActMsgs", 0},
      {"TCashValueAccount", "RMDMethod", K::sprkEnum, "", 0},
      {"TCashValueAccount", "RMDYearInherited", K::sprkInteger, "", 0},
      {"TCashValueAccount", "PayoutMethod", K::sprkEnum, "", 0},
      {"TCashValueAccount", "CustomContribChanges", K::sprkClass, "TCustomContribConfig", 0},
      {"TPersonIncomeHistory", "AvgAnnualSalary", K::sprkVariant, "", 2},
      {"TRetirePersonBase", "Accounts", K::sprkVariant, "", 0},
      {"TRetirePersonBase", "Spouse", K::sprkClass, "TRetirePersonBase", 0},
      {"TRetirePersonBase", "ClientSpouse", K::sprkEnum, "", 0},
      {"TRetirePersonBase", "PayPerYear", K::sprkInteger, "", 0},
      {"TRetirePersonBase", "EOYAge", K::sprkVariant, "", 1},
      {"TRetirePersonBase", "RetireDate", K::sprkVariant, "", 0},
  };
  for (const auto& e : properties) {
    const ScriptPropertyDef* p = decl.FindClass(e.Class)->FindProperty(e.Member);
    ASSERT_NE(p, nullptr) << e.Member;
    EXPECT_EQ(p->Kind, e.Kind) << e.Class << "." << e.Member;
    EXPECT_EQ(p->ClassName, e.ClassName) << e.Class << "." << e.Member;
    EXPECT_EQ(p->IndexCount, e.IndexCount) << e.Class << "." << e.Member;
  }
  const auto account = decl.FindClass("TRetireAccount");
  const ScriptFunctionDef* type = account->FindMethod("RetireAccountType");
  EXPECT_TRUE(type->IsClassMethod);
  EXPECT_EQ(type->ResultKind, ScriptResultKind::srkEnum);
  EXPECT_TRUE(account->FindMethod("Create")->IsClassMethod);
  for (const char* c : {"TRetireAccount", "TCashValueAccount"}) {
    const ScriptFunctionDef* re = decl.FindClass(c)->FindMethod("ReRequestFunds");
    EXPECT_EQ(re->ByRefPositions, std::vector<int>{4}) << c;
    EXPECT_EQ(re->ResultKind, ScriptResultKind::srkVariant) << c;
  }
  const ScriptFunctionDef* raiseDate = decl.FindClass("TRetirePersonBase")->FindMethod("GetRaiseDate");
  EXPECT_EQ(raiseDate->ArgCount, 1);
  EXPECT_EQ(raiseDate->DefaultCount, 1);
  EXPECT_TRUE(decl.FindClass("TRetirePersonBase")->FindMethod("CalcRetireDate")->IsClassMethod);
}

TEST_F(RetireBaseClassVocabulary, ALiteralAsTheBalanceFailsToCompile) {
  const std::string error = CompileError(
      "procedure P(a: TRetireAccount);\r\nbegin\r\n  a.ReRequestFunds(3, 46000, 100, 1, 500, nil);\r\nend;");
  EXPECT_NE(error.find("'ReRequestFunds' expects"), std::string::npos) << error;
  EXPECT_NE(error.find("variable reference"), std::string::npos) << error;
  EXPECT_EQ(CompileError("procedure P(a: TRetireAccount);\r\nvar bal: currency;\r\nbegin\r\n"
                         "  a.ReRequestFunds(3, 46000, 100, 1, bal, nil);\r\nend;"),
            "");
}

TEST_F(RetireBaseClassVocabulary, ConstantsInTheirOrderAndTheReadOnlyValues) {
  ScriptDeclarations decl;
  DeclareRetireBaseClassLibrary(decl);
  const auto& constants = decl.Constants();
  ASSERT_EQ(constants.size(), 44u);
  EXPECT_EQ(constants.front().first, "rmtMonthly");
  EXPECT_EQ(constants[4].first, "sdsmAtRetirement");
  EXPECT_EQ(constants[17].first, "yctRetirement");
  EXPECT_EQ(constants[18].first, "MIN_SHORTFALL");
  EXPECT_EQ(constants.back().first, "STR_FORMAT_NEW_ACT_NAME");
  const struct {
    const char* Name;
    ScriptValue Expected;
  } cases[] = {
      {"rmtRetireAverage", 3},
      {"sdsm59Half", 4},
      {"sdsvtYears", 3},
      {"rttmMinAnnualDist", 2},
      {"yctRetirement", 1},
      {"MIN_SHORTFALL", Currency::FromRaw(1000)},
      {"MAX_DOLLAR_PAYOUT", 99999},
      {"PAYOUTMETHOD_HI", 10},
      {"STR_TAX_TRANS_ANNUAL_MIN_DIST", "Annual Minimum Distribution"},
      {"MIN_MONTHLY_ROR", Currency::FromRaw(5000)},
      {"MAX_MONTHLY_ROR", Currency::FromRaw(15000)},
      {"STR_CONTRIB_METHOD_INI", "ContribMethod"},
      {"STR_ITEM", "Item_"},
      {"MAX_RETIRE_TRANSFER_DOLLAR", 99999999},
      {"STR_FORMAT_NEW_ACT_NAME", "%s #%d"},
  };
  for (const auto& c : cases) {
    const ScriptValue v = Run("Result := " + std::string(c.Name) + ";");
    EXPECT_EQ(v.Kind(), c.Expected.Kind()) << c.Name;
    if (c.Expected.IsString()) EXPECT_EQ(v.AsString(), c.Expected.AsString()) << c.Name;
    else EXPECT_EQ(v.AsCurrency(), c.Expected.AsCurrency()) << c.Name;
  }
  EXPECT_DOUBLE_EQ(Run("Result := ROR_MONTHLY_RECIPOCAL;").AsDouble(), 1.0 / 1200);
  EXPECT_NEAR(Run("Result := RECIPROCAL_365 * 365;").AsDouble(), 1.0, 1e-15);
  EXPECT_NEAR(Run("Result := RECIPROCAL_366 * 366;").AsDouble(), 1.0, 1e-15);
  EXPECT_EQ(Run("Result := RECIPROCAL_365;").AsDouble(), RECIPROCAL_365);
  // Read-only: a script cannot assign them.
  EXPECT_NE(CompileError("procedure P;\r\nbegin\r\n  MIN_SHORTFALL := 1;\r\nend;"), "");
}

TEST_F(RetireBaseClassVocabulary, TheDispatcherRunsTheRoutineWithTheEventsObjects) {
  TRetireAccountEvent accountEvent;
  TInitEventValuesEvent initEvent;
  TRetireActMgr mgr;
  auto scripter = test::AttachedScripter(
      "RetireEventProbe",
      [&](ScriptRuntimeServices& aServices) {
        accountEvent = TatRetireBaseClassDispatcher::RetireAccountEvent(aServices, "OnAct");
        initEvent = TatRetireBaseClassDispatcher::InitEventValuesEvent(aServices, "OnInit");
      },
      "procedure OnAct(Sender: TObject; aAct: TRetireAccount);\r\n"
      "begin\r\n  Seen := Sender.ClassName;\r\n  if aAct = nil then Seen := Seen + ' nil';\r\nend;\r\n"
      "procedure OnInit(aEvent: TContribChangeEvent);\r\nbegin\r\n  Seen := Seen + ' init';\r\nend;");
  accountEvent(&mgr, nullptr);
  initEvent(nullptr);
  EXPECT_EQ(scripter->GetGlobal("Seen").AsString(), "TRetireActMgr nil init");
  scripter.reset();
  // Once the scripter is gone the handlers do nothing.
  accountEvent(&mgr, nullptr);
  initEvent(nullptr);
}

}  // namespace
}  // namespace kivu
