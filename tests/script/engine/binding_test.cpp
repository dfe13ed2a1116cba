#include <gtest/gtest.h>

#include "script/engine/script_errors.h"
#include "script/engine/script_exceptions.h"
#include "script/engine/scripter.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

class TTestAccount : public TKIVUObject {
public:
  std::string ClassName() const override { return "TTestAccount"; }
  Currency Balance;
  double Monthly[12] = {};
  TTestAccount* Child = nullptr;
  std::function<void()> OnRecalc;
};

class TOtherObject : public TKIVUObject {
public:
  std::string ClassName() const override { return "TOtherObject"; }
};

ScriptFunctionDef Method(const char* aName, int aArgs, ScriptAdapter aAdapter) {
  ScriptFunctionDef m;
  m.Name = aName;
  m.ArgCount = aArgs;
  m.ResultKind = ScriptResultKind::srkVariant;
  m.Adapter = std::move(aAdapter);
  return m;
}

void InitTestLibrary(ScriptDeclarations& d) {
  d.DeclareClass<TOtherObject>("TOtherObject");
  ScriptClassDef& c = d.DeclareClass<TTestAccount>("TTestAccount", "TObject");
  ScriptFunctionDef create = Method("Create", 0, [](ScriptCallContext& ctx) {
    ctx.SetResult(ctx.Services().OwnObject(std::make_unique<TTestAccount>()));
  });
  create.IsClassMethod = true;
  c.DefineMethod(std::move(create));
  c.DefineMethod(Method("Deposit", 1, [](ScriptCallContext& ctx) {
    ctx.ObjectAs<TTestAccount>()->Balance += ctx.Arg(0).AsCurrency();
  }));
  ScriptFunctionDef pair = Method("GetPair", 2, [](ScriptCallContext& ctx) {
    ctx.SetVarArg(0, ScriptValue(ctx.Arg(0).AsInt64() + 1));
    ctx.SetVarArg(1, ScriptValue("two"));
  });
  pair.ByRefPositions = {0, 1};
  c.DefineMethod(std::move(pair));
  ScriptFunctionDef describe = Method("Describe", 2, [](ScriptCallContext& ctx) {
    const int decimals = ctx.ArgCount() > 1 ? ctx.Arg(1).AsInteger() : 2;
    ctx.SetResult(ScriptValue(ctx.Arg(0).AsString() +
                              FormatFloat(decimals == 2 ? "0.00" : "0.0000",
                                          ctx.ObjectAs<TTestAccount>()->Balance.ToExtended())));
  });
  describe.ParamText = "aPrefix: string; aDecimals: integer = 2";
  describe.DefaultCount = 1;
  c.DefineMethod(std::move(describe));
  c.DefineMethod(Method("Recalc", 0, [](ScriptCallContext& ctx) {
    if (auto& f = ctx.ObjectAs<TTestAccount>()->OnRecalc) f();
  }));
  c.DefineMethod(Method("AddOwned", 1, [](ScriptCallContext& ctx) {
    static std::vector<std::unique_ptr<TTestAccount>> list;  // the program's list
    if (auto item = ctx.AdoptArg<TTestAccount>(0)) {
      item->Balance = Currency(99);
      list.push_back(std::move(item));
    }
  }));
  c.DefineMethod(Method("Adopt", 1, [](ScriptCallContext& ctx) {
    TTestAccount* child = ctx.ObjectArg<TTestAccount>(0);
    ctx.ObjectAs<TTestAccount>()->Child = child;
  }));
  ScriptPropertyDef balance;
  balance.Name = "Balance";
  balance.Getter = [](ScriptCallContext& ctx) { ctx.SetResult(ScriptValue(ctx.ObjectAs<TTestAccount>()->Balance)); };
  balance.Setter = [](ScriptCallContext& ctx) { ctx.ObjectAs<TTestAccount>()->Balance = ctx.Arg(0).AsCurrency(); };
  c.DefineProperty(std::move(balance));
  ScriptPropertyDef monthly;
  monthly.Name = "Monthly";
  monthly.IndexCount = 1;
  auto checked = [](ScriptCallContext& ctx) -> double& {
    const int i = ctx.Index(0).AsInteger();
    if (i < 0 || i >= 12) throw EListError("List index out of bounds (" + std::to_string(i) + ")");
    return ctx.ObjectAs<TTestAccount>()->Monthly[i];
  };
  monthly.Getter = [checked](ScriptCallContext& ctx) { ctx.SetResult(ScriptValue(checked(ctx))); };
  monthly.Setter = [checked](ScriptCallContext& ctx) { checked(ctx) = ctx.Arg(0).AsDouble(); };
  c.DefineProperty(std::move(monthly));
  c.SetDefaultProperty("Monthly");
  ScriptPropertyDef child;
  child.Name = "Child";
  child.ClassName = "TTestAccount";
  child.Getter = [](ScriptCallContext& ctx) { ctx.SetObjectResult(ctx.ObjectAs<TTestAccount>()->Child); };
  c.DefineProperty(std::move(child));
  d.DeclareFunction(Method("Twice", 1, [](ScriptCallContext& ctx) { ctx.SetResult(ScriptValue(ctx.Arg(0).AsDouble() * 2)); }));
  d.DeclareConstant("MaxAccounts", ScriptValue(8));
}

class ScriptBinding : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterScriptLibrary({"TestLibrary", false, InitTestLibrary});
    S.SetOptionExplicit(true);
  }
  void Source(const std::string& aText) {
    S.SetSourceCode(aText);
  }
  TatPascalScripter S;
};

TEST_F(ScriptBinding, NamedObjectsAreLateBound) {
  S.AddLibrary("TestLibrary");
  Source("function F: currency;\nbegin\n  Result := Taxes.Balance;\nend;");
  ASSERT_TRUE(S.Compile());  // "Taxes" is not there yet
  try {
    S.ExecuteFunction("F");
    FAIL();
  } catch (const EScriptRuntimeError& e) {
    EXPECT_STREQ(e.what(), "Undeclared identifier: 'Taxes'");
    EXPECT_EQ(e.Line(), 3);
  }
  TTestAccount first, second;
  first.Balance = Currency(12.5);
  second.Balance = Currency(7);
  S.AddObject("Taxes", &first);
  EXPECT_EQ(S.ExecuteFunction("F").AsCurrency(), Currency(12.5));
  S.AddObject("Taxes", &second);  // replaces, without recompiling
  EXPECT_TRUE(S.Compiled());
  EXPECT_EQ(S.ExecuteFunction("F").AsCurrency(), Currency(7));
}

TEST_F(ScriptBinding, MethodsPropertiesIndexesByRefAndDefaults) {
  S.AddLibrary("TestLibrary");
  TTestAccount acct, child;
  acct.Child = &child;
  S.AddObject("Acct", &acct);
  Source(R"(
var a, b, t1, t2;
function F: string;
begin
  Acct.Balance := 10;
  Acct.Deposit(2.50005);
  Acct.Monthly[0] := 1.5;
  Acct[1] := Acct.Monthly[0] * 2;
  a := 4;
  Acct.GetPair(a, b);
  Result := Acct.Describe('B=') + ' ' + Acct.Describe('B=', 4) + ' ' + b;
  t1 := Twice(MaxAccounts);
  t2 := TestLibrary.Twice(1);
  if Acct.Child = Acct.Child then Result := Result + ' same';
  if Acct.Child <> Acct then Result := Result + ' other';
end;
)");
  EXPECT_EQ(S.ExecuteFunction("F").AsString(), "B=12.50 B=12.5000 two same other");
  EXPECT_EQ(S.GetGlobal("a").AsInt64(), 5);
  EXPECT_EQ(S.GetGlobal("t1").AsInt64(), 16);
  EXPECT_EQ(S.GetGlobal("t2").AsInt64(), 2);
  EXPECT_EQ(acct.Balance.Raw(), 125000);  // 2.50005 rounds to even at 1e-4
  EXPECT_DOUBLE_EQ(acct.Monthly[1], 3.0);
}

TEST_F(ScriptBinding, MemberFailuresAreRuntimeErrors) {
  S.AddLibrary("TestLibrary");
  TTestAccount acct;
  TOtherObject other;
  S.AddObject("Acct", &acct);
  S.AddObject("Other", &other);
  struct Case {
    const char* Body;
    const char* Message;
  };
  const Case cases[] = {
      {"Acct.Missing;", "Undeclared identifier: 'Missing' of class 'TTestAccount'"},
      {"Acct.Child.Balance := 1;", "Cannot use 'Balance' of a nil object"},
      {"Acct.Monthly[12] := 1;", "List index out of bounds (12)"},
      {"Acct.Describe;", "Not enough actual parameters for 'Describe'"},
      {"Acct.Adopt(Other);", "Argument 1 is an object of the wrong class (TOtherObject)"},
      {"Acct.Adopt(12345);", "Cannot convert a value of type Integer to Object"},
      {"Acct.Free;", "The script cannot free an object of class TTestAccount that the program owns"},
      {"Acct.Child := Acct;", "Property 'Child' is read-only"},
      {"Acct.Deposit('lots');", "Cannot convert 'lots' to Currency"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Body);
    Source(std::string("procedure P;\nbegin\n  ") + c.Body + "\nend;");
    try {
      S.ExecuteSubroutine("P");
      FAIL();
    } catch (const EScriptRuntimeError& e) {
      EXPECT_STREQ(e.what(), c.Message);
      EXPECT_EQ(e.Line(), 3);
    }
  }
  EXPECT_EQ(acct.Balance, Currency(0));
  // By-reference positions are declaration data: a literal there is refused
  // when the script compiles.
  Source("procedure P;\nbegin\n  Acct.GetPair(1, 2);\nend;");
  try {
    S.Compile();
    FAIL();
  } catch (const EScriptCompileError& e) {
    EXPECT_STREQ(e.what(), "'GetPair' expects argument 1 as a variable reference");
    EXPECT_EQ(e.Line(), 3);
  }
}

TEST_F(ScriptBinding, FreedProgramObjectsReadAsFreed) {
  S.AddLibrary("TestLibrary");
  auto acct = std::make_unique<TTestAccount>();
  S.AddObject("Acct", acct.get());
  Source("var Kept;\nprocedure Keep;\nbegin\n  Kept := Acct;\nend;\n"
         "function Use: boolean;\nbegin\n  Result := Assigned(Kept);\n  Kept.Balance := 1;\nend;");
  S.ExecuteSubroutine("Keep");
  acct.reset();
  try {
    S.ExecuteFunction("Use");
    FAIL();
  } catch (const EScriptRuntimeError& e) {
    EXPECT_STREQ(e.what(), "Cannot use 'Balance' of an object that has been freed");
  }
}

TEST_F(ScriptBinding, ScriptOwnsTheObjectsItCreates) {
  S.AddLibrary("TestLibrary");
  TTestAccount acct;
  S.AddObject("Acct", &acct);
  Source("var Kept;\nprocedure Make;\nvar a;\nbegin\n  a := TTestAccount.Create;\n  a.Deposit(1);\n"
         "  Kept := TTestAccount.Create;\n  if a is TTestAccount then a.Free;\nend;\n"
         "function ChildName: string;\nbegin\n  Acct.Adopt(Kept);\n  Result := Acct.Child.ClassName;\nend;");
  S.ExecuteSubroutine("Make");
  EXPECT_EQ(S.OwnedObjectCount(), 1u);  // the freed one is gone, Kept lives
  EXPECT_EQ(S.ExecuteFunction("ChildName").AsString(), "TTestAccount");

  // Handed to the program, the object is the program's: the script can no
  // longer free it or hand it on again, but still reaches it.
  Source("var Item;\nfunction Hand: currency;\nbegin\n  Item := TTestAccount.Create;\n  Acct.AddOwned(Item);\n"
         "  Result := Item.Balance;\nend;\nprocedure Again;\nbegin\n  Acct.AddOwned(Item);\nend;\n"
         "procedure FreeIt;\nbegin\n  Item.Free;\nend;");
  const std::size_t before = S.OwnedObjectCount();
  EXPECT_EQ(S.ExecuteFunction("Hand").AsCurrency(), Currency(99));
  EXPECT_EQ(S.OwnedObjectCount(), before);
  EXPECT_THROW(S.ExecuteSubroutine("Again"), EScriptRuntimeError);
  EXPECT_THROW(S.ExecuteSubroutine("FreeIt"), EScriptRuntimeError);
}

TEST_F(ScriptBinding, RunsNestAndReEnterTheSameScripter) {
  S.AddLibrary("TestLibrary");
  TTestAccount acct;
  S.AddObject("Acct", &acct);
  Source("var Depth, Calls;\n"
         "procedure Calculate;\nbegin\n  Calls := Calls + 1;\n  Depth := Depth + 1;\n"
         "  if Depth < 3 then Acct.Recalc;\n  Depth := Depth - 1;\nend;");
  S.SetGlobal("Depth", ScriptValue(0));
  S.SetGlobal("Calls", ScriptValue(0));
  acct.OnRecalc = [this] {
    EXPECT_TRUE(S.Running());
    S.ExecuteSubroutine("Calculate");
  };
  S.ExecuteSubroutine("Calculate");
  EXPECT_EQ(S.GetGlobal("Calls").AsInt64(), 3);
  EXPECT_EQ(S.GetGlobal("Depth").AsInt64(), 0);
  EXPECT_FALSE(S.Running());

  // A script cannot be replaced while it runs.
  acct.OnRecalc = [this] { S.SetSourceCode("begin end."); };
  S.SetGlobal("Depth", ScriptValue(0));
  EXPECT_THROW(S.ExecuteSubroutine("Calculate"), EScriptRuntimeError);
  EXPECT_TRUE(S.RoutineExists("Calculate"));

  // Endless re-entry through the program ends at the nesting limit.
  acct.OnRecalc = [this] { S.ExecuteSubroutine("Calculate"); };
  Source("procedure Calculate;\nbegin\n  Acct.Recalc;\nend;");
  EXPECT_THROW(S.ExecuteSubroutine("Calculate"), EScriptRuntimeError);
  EXPECT_FALSE(S.Running());
}

TEST_F(ScriptBinding, UsesAddsARegisteredLibrary) {
  EXPECT_FALSE(S.HasLibrary("TestLibrary"));
  Source("uses TestLibrary;\nfunction F: integer;\nbegin\n  Result := MaxAccounts;\nend;");
  EXPECT_EQ(S.ExecuteFunction("F").AsInt64(), 8);
  EXPECT_TRUE(S.HasLibrary("TestLibrary"));
  EXPECT_TRUE(S.AddLibrary("testlibrary"));  // already there: nothing happens
  EXPECT_EQ(S.LibraryNames(), std::vector<std::string>{"TestLibrary"});
  EXPECT_FALSE(S.AddLibrary("NeverRegistered"));
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

class ETestPlanException : public EKIVUException {
public:
  using EKIVUException::EKIVUException;
};

TEST(ScriptProgramExceptions, RegisteredClassesAreCaughtByNameAndEndRunsWithTheirMessage) {
  RegisterScriptExceptionClass<ETestPlanException>("ETestPlanException");
  RegisterScriptLibrary({"ThrowingLibrary", false, [](ScriptDeclarations& d) {
                           ScriptFunctionDef f;
                           f.Name = "Refuse";
                           f.Adapter = [](ScriptCallContext&) { throw ETestPlanException("Access denied"); };
                           d.DeclareFunction(std::move(f));
                         }});
  TatPascalScripter s;
  s.SetOptionExplicit(true);
  s.AddLibrary("ThrowingLibrary");
  s.SetSourceCode(
      "function Caught: string;\nbegin\n  try\n    Refuse;\n  except\n"
      "    on E: EConvertError do Result := 'wrong';\n    on E: ETestPlanException do Result := E.ClassName + ': ' + E.Message;\n"
      "  end;\nend;\nprocedure Uncaught;\nbegin\n  Refuse;\nend;");
  EXPECT_EQ(s.ExecuteFunction("Caught").AsString(), "ETestPlanException: Access denied");
  try {
    s.ExecuteSubroutine("Uncaught");
    FAIL();
  } catch (const EScriptRuntimeError& e) {
    EXPECT_STREQ(e.what(), "Access denied");
    EXPECT_EQ(e.Line(), 12);
  }
}

TEST(ScriptNamedObjects, ADeclaredNameCompilesInAnyUse) {
  TatPascalScripter s;
  s.SetOptionExplicit(true);
  s.DeclareObjectName("Plan");
  s.SetSourceCode("var Kept;\nprocedure Keep;\nbegin\n  Kept := Plan;\nend;");
  ASSERT_TRUE(s.Compile());
  EXPECT_THROW(s.ExecuteSubroutine("Keep"), EScriptRuntimeError);
  TKIVUObject plan;
  s.AddObject("Plan", &plan);
  s.ExecuteSubroutine("Keep");
  EXPECT_EQ(s.GetGlobal("Kept").AsObject(), &plan);
}

// Objects of two types that a member declared on their common base is
// called on in turn; in the second the base does not start the object.
class TProbeBase : public TKIVUObject {
public:
  int Value = 0;
};
class TProbeFirst : public TProbeBase {};
class TProbePadding {
public:
  virtual ~TProbePadding() = default;
  double Pad = 0;
};
class TProbeSecond : public TProbePadding, public TProbeBase {};

TEST(ScriptCallContexts, AMemberCalledOnObjectsOfTypesInTurnReachesEachObject) {
  RegisterScriptLibrary({"ProbeLibrary", false, [](ScriptDeclarations& d) {
                           ScriptClassDef& c = d.DeclareClass<TProbeBase>("TProbeBase", "TObject");
                           ScriptPropertyDef value;
                           value.Name = "Value";
                           value.Getter = [](ScriptCallContext& ctx) {
                             ctx.SetResult(ScriptValue(ctx.Self<TProbeBase>().Value));
                           };
                           value.Setter = [](ScriptCallContext& ctx) {
                             ctx.Self<TProbeBase>().Value = ctx.Arg(0).AsInteger();
                           };
                           c.DefineProperty(std::move(value));
                         }});
  TatPascalScripter s;
  s.SetOptionExplicit(true);
  ASSERT_TRUE(s.AddLibrary("ProbeLibrary"));
  TProbeFirst first;
  TProbeSecond second;
  TProbeFirst third;
  first.Value = 1;
  second.Value = 2;
  third.Value = 3;
  s.AddObject("A", &first);
  s.AddObject("B", &second);
  s.AddObject("C", &third);
  s.SetSourceCode("function F: integer; begin Result := A.Value * 1000 + B.Value * 100 + C.Value * 10 + B.Value; end;\n"
                  "procedure G; begin B.Value := B.Value + 5; A.Value := B.Value + 1; end;");
  EXPECT_EQ(s.ExecuteFunction("F").AsInt64(), 1232);
  s.ExecuteSubroutine("G");
  EXPECT_EQ(second.Value, 7);
  EXPECT_EQ(first.Value, 8);
  EXPECT_EQ(second.Pad, 0);
  EXPECT_EQ(s.ExecuteFunction("F").AsInt64(), 8737);
}

TEST(ScriptLibraryAncestors, AnAncestorFromALibraryAddedLaterIsLinkedToo) {
  RegisterScriptLibrary({"DerivedFirst", false, [](ScriptDeclarations& d) {
                           d.DeclareClass<TTestAccount>("TTestAccount", "TBaseProbe");
                         }});
  RegisterScriptLibrary({"BaseLater", false, [](ScriptDeclarations& d) {
                           ScriptClassDef& base = d.DeclareClass("TBaseProbe", "TObject", nullptr);
                           base.DefineMethod(Method("Probe", 0, [](ScriptCallContext& ctx) {
                             ctx.SetResult(ScriptValue(ctx.Object()->ClassName()));
                           }));
                         }});
  TatPascalScripter s;
  s.AddLibrary("DerivedFirst");
  s.AddLibrary("BaseLater");
  TTestAccount acct;
  s.AddObject("Acct", &acct);
  s.SetSourceCode("function F: string;\nbegin\n  if Acct is TBaseProbe then Result := Acct.Probe;\nend;");
  EXPECT_EQ(s.ExecuteFunction("F").AsString(), "TTestAccount");
}

TEST(ScriptRunEnd, ActionsWaitForTheOutermostRunAndOwnershipIsAsked) {
  static int ran = 0;
  static bool owned = false;
  RegisterScriptLibrary({"RunEndProbe", false, [](ScriptDeclarations& d) {
                           d.DeclareFunction(Method("Later", 0, [](ScriptCallContext& ctx) {
                             ctx.Services().AtRunEnd([] { ++ran; });
                           }));
                           d.DeclareFunction(Method("Ran", 0, [](ScriptCallContext& ctx) { ctx.SetResult(ScriptValue(ran)); }));
                           d.DeclareFunction(Method("Owns", 1, [](ScriptCallContext& ctx) {
                             owned = ctx.Services().OwnsObject(ctx.Arg(0).AsObject());
                           }));
                           ScriptClassDef& c = d.DeclareClass<TOtherObject>("TOtherObject");
                           ScriptFunctionDef create = Method("Create", 0, [](ScriptCallContext& ctx) {
                             ctx.SetResult(ctx.Services().OwnObject(std::make_unique<TOtherObject>()));
                           });
                           create.IsClassMethod = true;
                           c.DefineMethod(std::move(create));
                         }});
  TatPascalScripter s;
  s.AddLibrary("RunEndProbe");
  TOtherObject program;
  s.AddObject("Theirs0", &program);
  s.SetSourceCode("function Inner: integer;\nbegin\n  Later;\n  Result := Ran;\nend;\n"
                  "function Outer: integer;\nbegin\n  Later;\n  Result := Ran + Inner;\nend;\n"
                  "procedure Mine;\nbegin\n  Owns(TOtherObject.Create);\nend;\n"
                  "procedure Theirs;\nbegin\n  Owns(Theirs0);\nend;");
  ran = 0;
  EXPECT_EQ(s.ExecuteFunction("Outer").AsInt64(), 0);  // nothing ran inside the run
  EXPECT_EQ(ran, 2);
  s.ExecuteSubroutine("Mine");
  EXPECT_TRUE(owned);
  s.ExecuteSubroutine("Theirs");
  EXPECT_FALSE(owned);
}

}  // namespace
}  // namespace kivu
