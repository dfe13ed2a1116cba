#pragma once
// The script libraries of a plan's own data: "CustomCalcTableClass" (the
// lookup tables with their axes and the list of a plan's tables, the axis
// trend and search condition constants) and "CustomCalcVariables" (named
// values of any script type that plan scripts keep between runs).
#include <vector>

#include "bindings/script_library_rows.h"

namespace kivu {

class ScriptDeclarations;

// The classes of each library in declaration order, with their ancestors.
std::vector<script_rows::TScriptClassInfo> CustomCalcTableClassLibraryClasses();
std::vector<script_rows::TScriptClassInfo> CustomCalcVariablesLibraryClasses();

void DeclareCustomCalcTableClassLibrary(ScriptDeclarations& aDecl);
void DeclareCustomCalcVariablesLibrary(ScriptDeclarations& aDecl);
void RegisterCustomCalcTableClassLibrary();
void RegisterCustomCalcVariablesLibrary();

}  // namespace kivu
