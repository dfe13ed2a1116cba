#pragma once
// A test fixture with the program's script libraries and the built-in plan
// library, read by the plan factory as the program reads it.
#include <gtest/gtest.h>

#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_resources.h"
#include "plans/factory/pension_factory.h"
#include "plans/pension_manager.h"
#include "bindings/program_script_libraries.h"

namespace kivu::test {

class BuiltInPlansTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { RegisterProgramScriptLibraries(); }
  void SetUp() override {
    RegisterBuiltInPlanData();
    FManager.SetPensionSource(psRes);
    FFactory.SetPensionLoader(MakePensionLoader(FManager));
  }
  void TearDown() override { UnregisterBuiltInResource(kPensionDataResource); }
  TPensionManager FManager;
  TPensionFactory FFactory;
};

}  // namespace kivu::test
