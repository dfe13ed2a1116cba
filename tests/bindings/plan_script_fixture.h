#pragma once
// A kind-0 scripter under OptionExplicit with every program library, that
// runs a function body with named objects and reports run-time and compile
// errors as their texts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "script/engine/script_errors.h"
#include "script/engine/script_libraries.h"
#include "script/engine/scripter.h"
#include "bindings/program_script_libraries.h"

namespace kivu::test {

struct TNamedObject {
  std::string Name;
  TKIVUObject* Object;
};

// A kind-0 scripter whose procedure Setup has run Attach, an adapter handed
// the scripter's services (where a test makes its event handlers); the
// script declares the text global Seen and the handlers aHandlers.
inline std::unique_ptr<TatPascalScripter> AttachedScripter(const std::string& aProbe,
                                                           std::function<void(ScriptRuntimeServices&)> aAttach,
                                                           const std::string& aHandlers) {
  RegisterScriptLibrary({aProbe, false, [aAttach](ScriptDeclarations& d) {
                           ScriptFunctionDef attach;
                           attach.Name = "Attach";
                           attach.Adapter = [aAttach](ScriptCallContext& ctx) { aAttach(ctx.Services()); };
                           d.DeclareFunction(std::move(attach));
                         }});
  auto scripter = std::make_unique<TatPascalScripter>();
  AddScriptLibraries(*scripter, skPlanCalculation);
  scripter->AddLibrary(aProbe);
  scripter->SetSourceCode("var Seen: string;\r\nprocedure Setup;\r\nbegin\r\n  Attach;\r\nend;\r\n" + aHandlers);
  scripter->ExecuteSubroutine("Setup");
  return scripter;
}

class PlanScriptTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { RegisterProgramScriptLibraries(); }

  // Runs aBody (statements that may set Result; "var ... begin ..." when it
  // declares locals) in a function Test, after the declarations aGlobals, in
  // a new scripter.
  ScriptValue Run(const std::string& aBody, const std::vector<TNamedObject>& aObjects = {},
                  const std::string& aGlobals = {}) {
    Scripter = std::make_unique<TatPascalScripter>();
    Scripter->SetOptionExplicit(true);
    AddScriptLibraries(*Scripter, skPlanCalculation);
    for (const TNamedObject& o : aObjects) Scripter->AddObject(o.Name, o.Object);
    // A body that declares locals brings its own begin.
    const bool hasLocals = aBody.rfind("var", 0) == 0;
    Scripter->SetSourceCode(aGlobals + "\r\nfunction Test: Variant;\r\n" + (hasLocals ? "" : "begin\r\n") + aBody +
                            "\r\nend;");
    return Scripter->ExecuteFunction("Test");
  }
  // The text of the run-time error Run ends with; '' when it ends without.
  std::string RunError(const std::string& aBody, const std::vector<TNamedObject>& aObjects = {},
                       const std::string& aGlobals = {}) {
    try {
      Run(aBody, aObjects, aGlobals);
    } catch (const EScriptRuntimeError& e) {
      return e.what();
    }
    return {};
  }
  // The text of the compile error of aSource; '' when it compiles.
  std::string CompileError(const std::string& aSource) {
    Scripter = std::make_unique<TatPascalScripter>();
    Scripter->SetOptionExplicit(true);
    AddScriptLibraries(*Scripter, skPlanCalculation);
    Scripter->SetSourceCode(aSource);
    std::string text;
    Scripter->SetOnCompileError([&](std::string& aText, int, int, bool& aRaise) {
      text = aText;
      aRaise = false;
    });
    Scripter->Compile();
    return text;
  }

  std::unique_ptr<TatPascalScripter> Scripter;
};

}  // namespace kivu::test
