#include <gtest/gtest.h>

#include <optional>

#include "script/engine/script_adapters.h"
#include "script/engine/script_errors.h"
#include "script/engine/script_events.h"
#include "script/engine/script_libraries.h"
#include "script/engine/script_records.h"
#include "script/engine/scripter.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

// ---- a library declared through the typed helpers ----

enum TTestColor : int { tcRed, tcGreen, tcBlue };

class TTestItem : public TKIVUObject {
public:
  std::string ClassName() const override { return "TTestItem"; }
  int ID = 0;
};

class TTestFund : public TKIVUObject {
public:
  TTestFund() {
    for (int i = 0; i < 4; ++i) {
      FItems.push_back(std::make_unique<TTestItem>());
      FItems.back()->ID = 100 + i;
    }
  }
  std::string ClassName() const override { return "TTestFund"; }

  int Add(int a, int b) const { return a + b; }
  void Swap(int& aValue) const { aValue = -aValue; }
  Currency Stored() const { return FStored; }
  void SetStored(Currency v) { FStored = v; }
  int Whole() const { return FWhole; }
  void SetWhole(int v) { FWhole = v; }
  int Count() const { return static_cast<int>(FItems.size()); }
  TTestItem* Items(int i) const {
    ScriptCheckIndex(i, Count(), "Item");
    return FItems[static_cast<std::size_t>(i)].get();
  }
  int ItemID(TTestItem* aItem) const { return aItem ? aItem->ID : -1; }
  std::string ColorName(int aColor) const {
    static const char* const names[] = {"red", "green", "blue"};
    return names[aColor];
  }
  void AddItem(std::unique_ptr<TTestItem> aItem) { FItems.push_back(std::move(aItem)); }
  void Fail() const { throw EKIVUException("The fund is closed"); }
  std::vector<double> Row() const { return {1.5, 2.5}; }

  std::function<void(TKIVUObject*, bool&)> OnChanged;
  std::function<int(int)> OnGetValue;

private:
  std::vector<std::unique_ptr<TTestItem>> FItems;
  Currency FStored;
  int FWhole = 0;
};

struct TTestRecord {
  int Age = 0;
  Currency Balance;
  std::string Name;
};

std::shared_ptr<const ScriptRecordDef<TTestRecord>> TestRecordDef() {
  static auto def = [] {
    auto d = std::make_shared<ScriptRecordDef<TTestRecord>>("TTestRecordWrapper");
    d->Field("Age", &TTestRecord::Age).CurrencyAsDouble("Balance", &TTestRecord::Balance).Field("Name", &TTestRecord::Name);
    return std::shared_ptr<const ScriptRecordDef<TTestRecord>>(d);
  }();
  return def;
}

TTestRecord gProgramRecord;
// A program object an adapter hands out, which the test frees and makes
// again in the same place.
std::optional<TTestItem> gSpareItem;

void InitFundLibrary(ScriptDeclarations& d) {
  using F = TTestFund;
  ScriptClassDef& item = d.DeclareClass<TTestItem>("TTestItem", "TObject");
  item.DefineMethod(ScriptConstructor<TTestItem>());
  item.DefineProperty(ScriptField("ID", &TTestItem::ID));
  ScriptClassDef& c = d.DeclareClass<F>("TTestFund", "TObject");
  c.DefineMethod(ScriptMethod("Add", "a: integer; b: integer = 10", &F::Add, {ScriptValue(10)}));
  c.DefineMethod(ScriptMethod("Swap", "aValue: integer", &F::Swap));
  c.DefineMethod(ScriptMethod("ItemID", "aItem: TTestItem", &F::ItemID));
  c.DefineMethod(ScriptMethodOf<F, std::string, ScriptValue>(
      "ColorName", "aColor: TTestColor",
      [](F& f, const ScriptValue& v) { return f.ColorName(ScriptCheckedOrdinal(v, 3, "TTestColor")); }, {}));
  c.DefineMethod(ScriptMethod("Fail", "", &F::Fail));
  // An Add-style member: the list takes the script's object over.
  ScriptFunctionDef adopt;
  adopt.Name = "Adopt";
  adopt.ArgCount = 1;
  adopt.Adapter = [](ScriptCallContext& ctx) { ctx.Self<F>().AddItem(ctx.AdoptArg<TTestItem>(0)); };
  c.DefineMethod(std::move(adopt));
  c.DefineProperty(ScriptProperty("Stored", &F::Stored, &F::SetStored));
  c.DefineProperty(ScriptProperty("Whole", &F::Whole, &F::SetWhole));
  c.DefineProperty(ScriptProperty("Count", &F::Count));
  c.DefineProperty(ScriptProperty("Items", &F::Items));
  c.SetDefaultProperty("Items");
  c.DefineProperty(ScriptProperty("Row", &F::Row));
  c.DefineProperty(ScriptEvent("OnChanged", &F::OnChanged));
  c.DefineProperty(ScriptEvent("OnGetValue", &F::OnGetValue));
  d.DeclareConstant("tcBlue", ScriptValue(static_cast<int>(tcBlue)));
  d.DeclareFunction(ScriptFunction("Twice", "aValue: double", [](double v) { return 2 * v; }));
  d.DeclareFunction(ScriptFunction("Split", "aValue: integer; var aHigh: integer; var aLow: integer",
                                   [](int v, int& hi, int& lo) {
                                     hi = v / 100;
                                     lo = v % 100;
                                   }));
  // Record crossings: a result, and a var record.
  TestRecordDef()->Declare(d, TestRecordDef());
  ScriptFunctionDef get;
  get.Name = "GetRecord";
  get.ResultKind = ScriptResultKind::srkClass;
  get.Adapter = [](ScriptCallContext& ctx) {
    ctx.SetResult(ScriptRecordDef<TTestRecord>::NewWrapper(TestRecordDef(), gProgramRecord, ctx));
  };
  d.DeclareFunction(std::move(get));
  ScriptFunctionDef update;
  update.Name = "AgeRecord";
  update.ArgCount = 1;
  update.ByRefPositions = {0};
  update.Adapter = [](ScriptCallContext& ctx) {
    TTestRecord r = TestRecordDef()->ReadVar(ctx, 0);
    r.Age += 1;
    gProgramRecord = r;
    ScriptRecordDef<TTestRecord>::WriteVar(TestRecordDef(), ctx, 0, r);
  };
  d.DeclareFunction(std::move(update));
  ScriptFunctionDef spare;
  spare.Name = "Spare";
  spare.ResultKind = ScriptResultKind::srkClass;
  spare.Adapter = [](ScriptCallContext& ctx) { ctx.SetObjectResult(gSpareItem ? &*gSpareItem : nullptr); };
  d.DeclareFunction(std::move(spare));
}

class LibraryFramework : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterScriptLibrary({"FundLibrary", false, InitFundLibrary});
    S.SetOptionExplicit(true);
    S.AddLibrary("FundLibrary");
    S.AddObject("Fund", &Fund);
  }
  ScriptValue Run(const std::string& aSource, const std::string& aRoutine = "F") {
    S.SetSourceCode(aSource);
    return S.ExecuteFunction(aRoutine);
  }
  std::string RuntimeError(const std::string& aSource) {
    S.SetSourceCode(aSource);
    try {
      S.ExecuteFunction("F");
    } catch (const EScriptRuntimeError& e) {
      return e.what();
    }
    return "(no error)";
  }
  std::string CompileError(const std::string& aSource) {
    S.SetSourceCode(aSource);
    try {
      S.Compile();
    } catch (const EScriptCompileError& e) {
      return e.what();
    }
    return "(no error)";
  }

  TTestFund Fund;
  TatPascalScripter S;
};

TEST_F(LibraryFramework, DefaultsVarArgumentsAndTheDefaultIndexedProperty) {
  EXPECT_EQ(Run("function F: integer; begin Result := Fund.Add(1); end;").AsInt64(), 11);
  EXPECT_EQ(Run("function F: integer; begin Result := Fund.Add(1, 2); end;").AsInt64(), 3);
  EXPECT_EQ(Run("function F: integer; var v: integer; begin v := 5; Fund.Swap(v); Result := v; end;").AsInt64(), -5);
  EXPECT_TRUE(Run("function F: boolean; begin Result := (Fund[2] = Fund.Items[2]) and (Fund[2] <> Fund[1]); end;")
                  .AsBoolean());
  EXPECT_EQ(Run("function F: integer; begin Result := Fund[2].ID; end;").AsInt64(), 102);
  // The same program object crosses as the same script object.
  EXPECT_EQ(Run("function F: TObject; begin Result := Fund.Items[3]; end;").AsObject(), Fund.Items(3));
  EXPECT_EQ(Run("function F: double; begin Result := Fund.Row[1] + Length(Fund.Row); end;").AsDouble(), 4.5);
  EXPECT_EQ(Run("function F: integer; var h, l: integer; begin Split(1234, h, l); Result := h * 1000 + l; end;")
                .AsInt64(),
            12034);
}

TEST(ScriptAdapterHelpers, DeclarationsCarryTheirKinds) {
  ScriptDeclarations d;
  InitFundLibrary(d);
  const auto fund = d.FindClass("TTestFund");
  ASSERT_TRUE(fund);
  const ScriptFunctionDef* add = fund->FindMethod("Add");
  EXPECT_EQ(add->ArgCount, 2);
  EXPECT_EQ(add->DefaultCount, 1);
  EXPECT_EQ(add->ResultKind, ScriptResultKind::srkInteger);
  EXPECT_EQ(fund->FindMethod("Swap")->ByRefPositions, std::vector<int>{0});
  EXPECT_EQ(fund->FindMethod("Swap")->ResultKind, ScriptResultKind::srkNone);
  EXPECT_EQ(fund->FindProperty("Items")->IndexCount, 1);
  EXPECT_EQ(fund->FindProperty("Items")->Kind, ScriptPropertyKind::sprkClass);
  EXPECT_FALSE(fund->FindProperty("Items")->Setter);
  EXPECT_EQ(fund->FindProperty("Row")->Kind, ScriptPropertyKind::sprkDynArray);
  EXPECT_EQ(fund->FindProperty("Stored")->Kind, ScriptPropertyKind::sprkVariant);
  EXPECT_TRUE(fund->FindProperty("Stored")->Setter);
  EXPECT_EQ(fund->DefaultProperty()->Name, "Items");
  EXPECT_TRUE(d.FindClass("TTestItem")->FindMethod("Create")->IsClassMethod);
}

TEST_F(LibraryFramework, ArgumentsConvertToTheDeclaredTypes) {
  struct Case {
    const char* Source;
    const char* Expected;
  };
  const Case cases[] = {
      {"Fund.Stored := 1.23456; Result := CurrToText(Fund.Stored);", "1.2346"},
      {"Fund.Stored := 2.00004; Result := CurrToText(Fund.Stored);", "2"},
      {"Fund.Whole := 2.5; Result := Fund.Whole;", "2"},
      {"Fund.Whole := 3.5; Result := Fund.Whole;", "4"},
      {"Fund.Whole := '7'; Result := Fund.Whole;", "7"},
      {"Fund.Whole := True; Result := Fund.Whole;", "1"},
      {"Result := Twice('1.5');", "3"},
  };
  for (const Case& c : cases) {
    const std::string source =
        std::string("function CurrToText(v: variant): string; begin Result := v; end;\r\n"
                    "function F: variant; begin ") +
        c.Source + " end;";
    EXPECT_EQ(Run(source).AsString(), c.Expected) << c.Source;
  }
  EXPECT_EQ(Fund.Stored(), Currency(2));
}

TEST_F(LibraryFramework, BadArgumentsAreRunTimeErrors) {
  // An integer never turns into an object; another class is refused.
  EXPECT_NE(RuntimeError("function F: integer; begin Result := Fund.ItemID(12345); end;"), "(no error)");
  EXPECT_EQ(Run("function F: integer; begin Result := Fund.ItemID(nil); end;").AsInt64(), -1);
  EXPECT_EQ(RuntimeError("function F: integer; begin Result := Fund.ItemID(Fund); end;"),
            "Argument 1 is an object of the wrong class (TTestFund)");
  EXPECT_EQ(RuntimeError("function F: integer; begin Result := Fund[4].ID; end;"), "Item index out of bounds (4)");
  EXPECT_EQ(RuntimeError("function F: integer; begin Result := Fund[-1].ID; end;"), "Item index out of bounds (-1)");
  EXPECT_EQ(Run("function F: string; begin Result := Fund.ColorName(tcBlue); end;").AsString(), "blue");
  EXPECT_EQ(RuntimeError("function F: string; begin Result := Fund.ColorName(3); end;"), "3 is not a value of TTestColor");
  EXPECT_EQ(RuntimeError("function F: string; begin Result := Twice('abc'); end;").substr(0, 20), "Cannot convert 'abc'");
}

TEST_F(LibraryFramework, ALiteralForAByReferenceArgumentIsACompileError) {
  EXPECT_EQ(CompileError("procedure F; var h: integer; begin Split(1234, h, 5); end;"),
            "'Split' expects argument 3 (aLow) as a variable reference");
  EXPECT_EQ(CompileError("procedure F; begin Fund.Swap(5); end;"), "'Swap' expects argument 1 as a variable reference");
  EXPECT_EQ(CompileError("procedure F; var v: integer; begin Fund.Swap(v + 1); end;"),
            "'Swap' expects argument 1 as a variable reference");
  EXPECT_EQ(CompileError("const K = 3; procedure F; begin Fund.Swap(K); end;"),
            "'Swap' expects argument 1 as a variable reference");
}

TEST_F(LibraryFramework, ProgramExceptionsBecomeCatchableRunTimeErrors) {
  EXPECT_EQ(Run("function F: string; begin try Fund.Fail; except on E: Exception do Result := 'caught ' + E.Message; "
                "end; end;")
                .AsString(),
            "caught The fund is closed");
  EXPECT_EQ(RuntimeError("function F: integer; begin Fund.Fail; end;"), "The fund is closed");
  S.SetSourceCode("procedure F; begin Abort; end;");
  EXPECT_THROW(S.ExecuteSubroutine("F"), EScriptAbort);
}

TEST_F(LibraryFramework, ObjectLifetime) {
  // Destroy of a program-owned object is refused and the object survives.
  EXPECT_EQ(RuntimeError("procedure F; begin Fund[0].Destroy; end;"),
            "The script cannot free an object of class TTestItem that the program owns");
  EXPECT_EQ(Fund.Items(0)->ID, 100);
  // A script's object handed to the program's list belongs to the list.
  S.SetSourceCode("var gv_Item: TTestItem;\r\nprocedure F; begin gv_Item := TTestItem.Create; gv_Item.ID := 7; "
                  "Fund.Adopt(gv_Item); end;\r\nprocedure G; begin gv_Item.Free; end;");
  S.ExecuteSubroutine("F");
  EXPECT_EQ(S.OwnedObjectCount(), 0u);
  ASSERT_EQ(Fund.Count(), 5);
  EXPECT_EQ(Fund.Items(4)->ID, 7);
  EXPECT_THROW(S.ExecuteSubroutine("G"), EScriptRuntimeError);
  EXPECT_EQ(Fund.Items(4)->ID, 7);
  // An object the program frees while a gv_ variable holds it reads as freed.
  auto temporary = std::make_unique<TTestFund>();
  S.AddObject("Temp", temporary.get());
  S.SetSourceCode("var gv_Held: TObject;\r\nprocedure Keep; begin gv_Held := Temp; end;\r\n"
                  "function IsAlive: boolean; begin Result := Assigned(gv_Held); end;\r\n"
                  "function F: integer; begin Result := TTestFund(gv_Held).Count; end;");
  S.ExecuteSubroutine("Keep");
  EXPECT_TRUE(S.ExecuteFunction("IsAlive").AsBoolean());
  temporary.reset();
  EXPECT_FALSE(S.ExecuteFunction("IsAlive").AsBoolean());
  EXPECT_THROW(S.ExecuteFunction("F"), EScriptRuntimeError);
}

TEST_F(LibraryFramework, RecordWrappersChangeTheProgramOnlyThroughVarParameters) {
  gProgramRecord = {40, Currency::FromRaw(621234), "Ann"};
  // Changing the wrapper alone leaves the record as it was.
  EXPECT_EQ(Run("function F: variant; var r: TObject; begin r := GetRecord; r.Age := 99; r.Name := 'Bob'; "
                "Result := r.Balance; end;")
                .AsDouble(),
            62.1234);
  EXPECT_EQ(gProgramRecord.Age, 40);
  EXPECT_EQ(gProgramRecord.Name, "Ann");
  // Through a var parameter: the record is read from the wrapper (doubles
  // rounded to the ten-thousandth) and a new wrapper comes back.
  EXPECT_EQ(Run("function F: string; var r, old: TObject; begin r := GetRecord; r.Age := 50; "
                "r.Balance := 62.123456; old := r; AgeRecord(r); "
                "Result := IntToText(r.Age) + '/' + IntToText(old.Age) + '/' + BoolText(r = old); end;\r\n"
                "function IntToText(v: variant): string; begin Result := v; end;\r\n"
                "function BoolText(b: boolean): string; begin if b then Result := 'same' else Result := 'new'; end;")
                .AsString(),
            "51/50/new");
  EXPECT_EQ(gProgramRecord.Age, 51);
  EXPECT_EQ(gProgramRecord.Balance.Raw(), 621235);
  // Anything else in the var position starts an empty record.
  EXPECT_EQ(Run("function F: integer; var r: variant; begin r := 5; AgeRecord(r); Result := r.Age; end;").AsInt64(), 1);
}

// A wrapper is the record as it was when wrapped, whichever fields the
// script reads or writes first and whatever the program changes afterwards.
TEST_F(LibraryFramework, AWrapperHoldsTheRecordAsWrappedInWhateverOrderItsFieldsAreUsed) {
  struct TCase {
    const char* Body;  // r and s are wrappers of the record {40, 62.1234, 'Ann'}
    const char* Result;
    int AgeAfter;  // the program's Age after the run
  };
  const TCase cases[] = {
      {"r.Balance := 1; Result := T(r.Age) + '/' + T(r.Balance) + '/' + r.Name;", "40/1/Ann", 40},
      {"r.Age := 7; Result := T(r.Age) + '/' + T(r.Balance);", "7/62.1234", 40},
      // The program's record changes after both were wrapped: r keeps the
      // values it was made with, also for fields it had not read yet.
      {"AgeRecord(s); Result := T(r.Age) + '/' + T(s.Age) + '/' + r.Name;", "40/41/Ann", 41},
      // Handed back after one field was written, the record takes the
      // others as they were wrapped.
      {"r.Name := 'Bob'; AgeRecord(r); Result := T(r.Age) + '/' + T(r.Balance) + '/' + r.Name;",
       "41/62.1234/Bob", 41},
  };
  for (const TCase& c : cases) {
    gProgramRecord = {40, Currency::FromRaw(621234), "Ann"};
    const std::string source = std::string("function F: string; var r, s: TObject; begin r := GetRecord; ") +
                               "s := GetRecord; " + c.Body + " end;\r\n" +
                               "function T(v: variant): string; begin Result := v; end;";
    EXPECT_EQ(Run(source).AsString(), c.Result) << c.Body;
    EXPECT_EQ(gProgramRecord.Age, c.AgeAfter) << c.Body;
  }
}

// The value made for an object an adapter hands out is taken again while
// that object lives; a new object in the freed one's place is not the old one.
TEST_F(LibraryFramework, AnObjectMadeWhereAFreedOneWasIsANewObjectToTheScript) {
  gSpareItem.emplace();
  gSpareItem->ID = 1;
  S.SetSourceCode("var gv_Kept: TObject;\r\nprocedure Keep; begin gv_Kept := Spare; end;\r\n"
                  "function KeptAlive: boolean; begin Result := Assigned(gv_Kept); end;\r\n"
                  "function F: integer; begin Result := Spare.ID * 10 + Spare.ID; end;");
  S.ExecuteSubroutine("Keep");
  EXPECT_EQ(S.ExecuteFunction("F").AsInt64(), 11);
  const TTestItem* before = &*gSpareItem;
  gSpareItem.reset();
  gSpareItem.emplace();
  gSpareItem->ID = 2;
  ASSERT_EQ(&*gSpareItem, before);
  EXPECT_FALSE(S.ExecuteFunction("KeptAlive").AsBoolean());
  EXPECT_EQ(S.ExecuteFunction("F").AsInt64(), 22);
  gSpareItem.reset();
  EXPECT_THROW(S.ExecuteFunction("F"), EScriptRuntimeError);
}

TEST_F(LibraryFramework, EventsDispatchToScriptRoutines) {
  S.SetSourceCode(
      "var gv_Calls: integer;\r\n"
      "procedure Changed(Sender: TObject; var aAllow: boolean); begin Inc(gv_Calls); aAllow := Sender = Fund; end;\r\n"
      "function GetValue(a: integer): integer; begin Result := a * 3; end;\r\n"
      "procedure Attach; begin Fund.OnChanged := 'Changed'; Fund.OnGetValue := 'GetValue'; end;\r\n"
      "function Attached: string; begin Result := Fund.OnChanged; end;\r\n"
      "procedure Detach; begin Fund.OnChanged := ''; end;\r\n"
      "procedure Wrong; begin Fund.OnChanged := 'Missing'; end;");
  bool previousCalled = false;
  Fund.OnChanged = [&](TKIVUObject*, bool&) { previousCalled = true; };
  S.ExecuteSubroutine("Attach");
  EXPECT_EQ(S.ExecuteFunction("Attached").AsString(), "Changed");
  bool allow = false;
  Fund.OnChanged(&Fund, allow);
  EXPECT_TRUE(allow);  // the var argument came back
  EXPECT_FALSE(previousCalled);  // the script routine replaces the previous handler
  EXPECT_EQ(S.GetGlobal("gv_Calls").AsInt64(), 1);
  EXPECT_EQ(Fund.OnGetValue(14), 42);
  S.ExecuteSubroutine("Detach");
  EXPECT_FALSE(Fund.OnChanged);
  EXPECT_THROW(S.ExecuteSubroutine("Wrong"), EScriptRuntimeError);
  EXPECT_FALSE(Fund.OnChanged);
  // A dispatcher outliving its scripter does nothing.
  std::function<int(int)> orphan;
  {
    TatPascalScripter other;
    other.AddLibrary("FundLibrary");
    other.AddObject("Fund", &Fund);
    other.SetSourceCode("function GetValue(a: integer): integer; begin Result := a; end;\r\n"
                        "procedure Attach; begin Fund.OnGetValue := 'GetValue'; end;");
    other.ExecuteSubroutine("Attach");
    orphan = Fund.OnGetValue;
  }
  EXPECT_EQ(orphan(5), 0);
}

// ---- the catalogue and AddScriptLibraries ----

TEST(ScriptLibraryCatalogue, EveryProgramLibraryReachesAKind) {
  int program = 0, standard = 0;
  for (const auto& l : ScriptLibraryCatalogue()) {
    if (l.Standard) {
      ++standard;
    } else {
      ++program;
      EXPECT_NE(l.Kinds, 0u) << l.Name;
    }
  }
  EXPECT_EQ(program, 22);
  EXPECT_EQ(standard, 9);
  // Every name the kinds add is in the catalogue, with the kind set there.
  for (int kind = 0; kind <= 2; ++kind)
    for (const std::string& name : ScriptLibrariesForKind(kind)) {
      bool found = false;
      for (const auto& l : ScriptLibraryCatalogue())
        if (name == l.Name) found = (l.Kinds >> kind) & 1;
      EXPECT_TRUE(found) << name << " kind " << kind;
    }
}

class AddLibrariesByKind : public ::testing::Test {
protected:
  void SetUp() override {
    // Stand-ins for the libraries not built yet; a registered one is kept.
    for (const auto& l : ScriptLibraryCatalogue())
      if (!FindScriptLibrary(l.Name))
        RegisterScriptLibrary({l.Name, l.Standard, [name = std::string(l.Name)](ScriptDeclarations& d) {
                                 if (name == "PensionTypes") d.DeclareConstant("drtNormal", ScriptValue(0));
                               }});
  }
};

TEST_F(AddLibrariesByKind, EachKindGetsItsLibrariesInOrder) {
  TatPascalScripter form, plan, tax, other;
  AddScriptLibraries(form, skCustomPromptForm);
  AddScriptLibraries(plan, skPlanCalculation);
  AddScriptLibraries(tax, skTaxTable);
  AddScriptLibraries(other, 7);
  EXPECT_TRUE(form.HasLibrary("Controls"));
  EXPECT_FALSE(plan.HasLibrary("Controls"));
  EXPECT_FALSE(tax.HasLibrary("SysUtils"));
  EXPECT_FALSE(tax.HasLibrary("DateUtils"));
  EXPECT_EQ(tax.LibraryNames(), (std::vector<std::string>{"Math", "ScriptedFunctions", "StrUtils",
                                                           "PromptCustomValues", "TaxCalcClass"}));
  EXPECT_EQ(other.LibraryNames(),
            (std::vector<std::string>{"Math", "ScriptedFunctions", "StrUtils", "PromptCustomValues"}));
  const std::vector<std::string> planNames = plan.LibraryNames();
  ASSERT_EQ(planNames.size(), 25u);
  EXPECT_EQ(planNames[4], "DateUtils");
  EXPECT_EQ(planNames[5], "SysUtils");
  EXPECT_EQ(planNames[6], "CustomCalcTableClass");
  EXPECT_EQ(planNames.back(), "DCPlanTypes");
  EXPECT_EQ(form.LibraryNames().size(), 26u);
  // Adding the libraries of a kind twice leaves one of each.
  AddScriptLibraries(plan, skPlanCalculation);
  EXPECT_EQ(plan.LibraryNames(), planNames);
}

TEST_F(AddLibrariesByKind, UsesAddsARegisteredLibraryAndRefusesAnUnknownName) {
  TatPascalScripter tax;
  tax.SetOptionExplicit(true);
  AddScriptLibraries(tax, skTaxTable);
  tax.SetSourceCode("uses PensionTypes;\r\nfunction F: integer; begin Result := drtNormal + 1; end;");
  EXPECT_EQ(tax.ExecuteFunction("F").AsInt64(), 1);
  EXPECT_TRUE(tax.HasLibrary("PensionTypes"));
  tax.SetSourceCode("uses NeverRegistered;\r\nbegin end.");
  try {
    tax.Compile();
    FAIL() << "compiled";
  } catch (const EScriptCompileError& e) {
    EXPECT_STREQ(e.what(), "Library 'NeverRegistered' not found");
  }
}

}  // namespace
}  // namespace kivu
