#pragma once
// The script library "DCPlanTypes": the retirement fund types of
// defined-contribution accounts as class references with their rules and
// limits, the registry of those types (the function RetireFunds), an
// account's or plan's annual contribution limits with its year-to-date
// deposits, and the constants of fund classes and limits.
#include <vector>

#include "bindings/script_library_rows.h"

namespace kivu {

std::vector<script_rows::TScriptClassInfo> DCPlanTypesLibraryClasses();
void DeclareDCPlanTypesLibrary(ScriptDeclarations& aDecl);
void RegisterDCPlanTypesLibrary();

}  // namespace kivu
