// A custom plan's text from the client database turned into a plan object,
// the same text read as custom prompt definitions, as plan definitions
// and tax-year texts carry them, and as the custom plan editor reads it
// (whose text written back must read as the same values, and whose one
// edited setting written into the text changes that setting only). The first byte
// chooses the reader.
#include <sstream>

#include "datamodules/custom_dc_plan_values.h"
#include "datamodules/custom_pension_plans_dm.h"
#include "fuzz_input.h"
#include "plans/custom/custom_prompt_defs.h"
#include "plans/factory/definition_reader.h"
#include "plans/plan/pension_plan.h"
#include "shared/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  if (aSize == 0) return 0;
  const std::string_view text = fuzz::Bytes(aData + 1, aSize - 1);
  if (aData[0] % 3 == 2) {
    fuzz::Expect([&] {
      TMemIniFile ini;
      LoadDefinitionText(ini, text);
      const TCustomDCPlanValues values = CustomDCPlanValues(ini);
      TMemIniFile written;
      written.LoadFromText(CustomDCPlanText(values));
      const TCustomDCPlanValues again = CustomDCPlanValues(written);
      if (again.ERMethod != values.ERMethod || again.HasRoth != values.HasRoth ||
          again.StandardLimits != values.StandardLimits || again.FundTypeID != values.FundTypeID)
        __builtin_trap();
      // One setting edited into the stored text changes that setting only.
      TCustomDCPlanValues edited = values;
      edited.HasRoth = !values.HasRoth;
      TMemIniFile merged;
      LoadDefinitionText(merged, EditedCustomDCPlanText(ini, values, edited));
      const TCustomDCPlanValues back = CustomDCPlanValues(merged);
      if (back.HasRoth != edited.HasRoth || back.ERMethod != values.ERMethod || back.Tiers != values.Tiers ||
          back.FundTypeID != values.FundTypeID)
        __builtin_trap();
      (void)CustomDCPlanTextProblem(text);
    });
  } else if (aData[0] % 3 == 0) {
    fuzz::Expect([&] {
      std::istringstream in{std::string(text)};
      std::unique_ptr<TPensionPlan> plan;
      TdmCustomPensionPlans::LoadPlan(in, plan);
    });
  } else {
    fuzz::Expect([&] {
      TMemIniFile ini;
      LoadDefinitionText(ini, text);
      TCustomPromptDefMgr prompts;
      prompts.LoadFromINIFile(ini, false);
    });
  }
  return 0;
}
