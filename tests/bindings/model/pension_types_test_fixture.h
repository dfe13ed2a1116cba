#pragma once
// A kind-0 scripter with the libraries the program registers for plan
// scripts, and a one-expression evaluator.
#include <gtest/gtest.h>

#include <string>

#include "script/engine/script_libraries.h"
#include "script/engine/scripter.h"
#include "script/functions/scripted_functions.h"
#include "bindings/model/pension_types_library.h"
#include "script/stdlib/script_stdlib.h"

namespace kivu {

class PensionTypesScript : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    RegisterScriptStandardLibraries();
    RegisterScriptedFunctionsLibrary();
    RegisterPensionTypesLibrary();
  }
  void SetUp() override {
    S.SetOptionExplicit(true);
    AddScriptLibraries(S, skPlanCalculation);
  }
  ScriptValue Eval(const std::string& aExpr) {
    S.SetSourceCode("function F: variant; begin Result := " + aExpr + "; end;");
    return S.ExecuteFunction("F");
  }
  // The text of the compile error of a script, '' when it compiles.
  std::string CompileError(const std::string& aSource) {
    S.SetSourceCode(aSource);
    std::string text;
    S.SetOnCompileError([&](std::string& aText, int, int, bool& aRaise) {
      text = aText;
      aRaise = false;
    });
    S.Compile();
    S.SetOnCompileError(nullptr);
    return text;
  }
  TatPascalScripter S;
};

}  // namespace kivu
