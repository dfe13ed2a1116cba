#include "script/libs/program_script_libraries.h"

#include "script/functions/scripted_functions.h"
#include "script/libs/custom_calc_table_class_library.h"
#include "script/libs/ee_contrib_after_tax_library.h"
#include "script/libs/model/model_limit_tables.h"
#include "script/libs/model/pension_types_library.h"
#include "script/libs/model/retire_base_class_library.h"
#include "script/libs/pension_account_class_library.h"
#include "script/libs/pension_plan_class_library.h"
#include "script/libs/prompt_custom_define_library.h"
#include "script/libs/prompt_custom_values_library.h"
#include "script/libs/retire_person_library.h"
#include "script/libs/tax_calc_class_library.h"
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
  RegisterPensionAccountClassLibrary();
  RegisterCustomCalcVariablesLibrary();
  // After any fuller library of the contribution rule, which it never replaces.
  RegisterEEContribAfterTaxMembers();
  // The script functions read the wage base and the compensation limit of
  // the model from here on, before any scripter exists.
  InstallModelScriptLimitTables();
}

}  // namespace kivu
