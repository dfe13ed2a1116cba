#pragma once
// The script library "PromptCustomDefine": the custom prompts, prompt groups
// and configuration questions a plan definition declares, with the accounts
// and notes of a prompt's analysis; the functions GetContribMethod and
// GetCashAssumKind, the editor bounds and the library's constants.
#include <vector>

#include "bindings/script_library_rows.h"

namespace kivu {

class ScriptDeclarations;

// The classes of the library in declaration order, with their ancestors.
std::vector<script_rows::TScriptClassInfo> PromptCustomDefineLibraryClasses();

void DeclarePromptCustomDefineLibrary(ScriptDeclarations& aDecl);
void RegisterPromptCustomDefineLibrary();

}  // namespace kivu
