#include "bindings/program_script_libraries.h"

#include "model/accum_date.h"
#include "model/accum_date_script_object.h"
#include "script/functions/scripted_functions.h"
#include "bindings/accumulation_script_libraries.h"
#include "bindings/custom_calc_table_class_library.h"
#include "bindings/dc_plan_types_library.h"
#include "bindings/model/accum_date_wrapper.h"
#include "bindings/model/model_limit_tables.h"
#include "bindings/model/pension_types_library.h"
#include "bindings/model/retire_base_class_library.h"
#include "bindings/pension_account_class_library.h"
#include "bindings/pension_plan_class_library.h"
#include "bindings/projection_script_libraries.h"
#include "bindings/prompt_custom_define_library.h"
#include "bindings/prompt_custom_values_library.h"
#include "bindings/retire_act_social_security_library.h"
#include "bindings/retire_person_library.h"
#include "bindings/tax_calc_class_library.h"
#include "script/stdlib/script_stdlib.h"

namespace kivu {

void RegisterProgramScriptLibraries() {
  RegisterScriptStandardLibraries();
  RegisterScriptedFunctionsLibrary();
  RegisterPromptCustomValuesLibrary();
  RegisterTaxCalcClassLibrary();
  RegisterCustomCalcTableClassLibrary();
  RegisterPensionTypesLibrary();
  RegisterPensionPlanClassLibrary();
  RegisterPromptCustomDefineLibrary();
  RegisterRetireBaseClassLibrary();
  RegisterRetirePersonLibrary();
  RegisterRetireActSocialSecurityLibrary();
  RegisterPensionAccountClassLibrary();
  RegisterCustomCalcVariablesLibrary();
  RegisterRetireAccumDBCashActLibrary();
  RegisterRetireCashValueCalcLibrary();
  RegisterRetireBaseAccumLibrary();
  RegisterRetireEEContribYOSIncomeTierLibrary();
  RegisterPensionPlanEEContribLibrary();
  RegisterDCPlanTypesLibrary();
  RegisterProjectionScriptLibraries();
  // A plan's cash-account hook sees each accumulation date through the
  // record wrapper, a copy that one calculation keeps for all its dates.
  InstallAccumDateScriptObjectFactory(
      [](const TAccumDate& aDate) -> std::unique_ptr<TKIVUObject> { return CreateAccumDateWrapper(aDate); });
  InstallAccumDateScriptObjectRetarget([](TKIVUObject& aWrapper, const TAccumDate& aDate) {
    RetargetAccumDateWrapper(static_cast<TAccumDateWrapper&>(aWrapper), aDate);
  });
  // The script functions read the wage base and the compensation limit of
  // the model from here on, before any scripter exists.
  InstallModelScriptLimitTables();
}

}  // namespace kivu
