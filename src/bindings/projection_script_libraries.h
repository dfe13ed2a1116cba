#pragma once
// The script libraries of the projection and the plan catalogue:
// "RetireCalcClass" (the projection context and one projection with its
// results), "RetireSettingsClass" (the calculation settings),
// "PensionFunctions" (the plan catalogue and the plan utility functions) and
// "SocialSecurityTypes" (constants of the Social Security model).
#include <string>
#include <utility>
#include <vector>

#include "bindings/script_library_rows.h"

namespace kivu {

std::vector<script_rows::TScriptClassInfo> RetireCalcClassLibraryClasses();
void DeclareRetireCalcClassLibrary(ScriptDeclarations& aDecl);

std::vector<script_rows::TScriptClassInfo> RetireSettingsClassLibraryClasses();
void DeclareRetireSettingsClassLibrary(ScriptDeclarations& aDecl);

std::vector<script_rows::TScriptClassInfo> PensionFunctionsLibraryClasses();
void DeclarePensionFunctionsLibrary(ScriptDeclarations& aDecl);

// The 44 constants in declaration order.
const std::vector<std::pair<std::string, int>>& SocialSecurityTypesConstants();
void DeclareSocialSecurityTypesLibrary(ScriptDeclarations& aDecl);

// Registers the four libraries.
void RegisterProjectionScriptLibraries();

}  // namespace kivu
