#pragma once
// The script library "PromptCustomValues": one client's entered values for a
// plan's custom prompts, the answers to its configuration questions, the
// named and report variables that go with them and the links between the
// prompts and the controls of a custom prompt form. Every scripter kind
// receives it.
#include <vector>

#include "bindings/script_library_rows.h"

namespace kivu {

class ScriptDeclarations;

// The classes of the library in declaration order, with their ancestors.
std::vector<script_rows::TScriptClassInfo> PromptCustomValuesLibraryClasses();

void DeclarePromptCustomValuesLibrary(ScriptDeclarations& aDecl);
void RegisterPromptCustomValuesLibrary();

}  // namespace kivu
