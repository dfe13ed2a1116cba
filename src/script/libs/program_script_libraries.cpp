#include "script/libs/program_script_libraries.h"

#include "script/libs/tax_calc_class_library.h"

namespace kivu {

void RegisterProgramScriptLibraries() { RegisterTaxCalcClassLibrary(); }

}  // namespace kivu
