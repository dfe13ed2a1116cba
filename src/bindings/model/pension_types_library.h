#pragma once
// The script library "PensionTypes": the shared types of the retirement
// model (its exceptions, the account root, the rate-of-return growth tables,
// monthly account values, the accumulation-date wrapper), a few model
// functions, the model's set constants as bit masks and the enumeration
// values and named constants of the model.
namespace kivu {

class ScriptDeclarations;

void DeclarePensionTypesLibrary(ScriptDeclarations& aDecl);
// Registers the library and the model's exception classes, so that a
// program exception reaches a script as its own class; called at start-up.
void RegisterPensionTypesLibrary();

}  // namespace kivu
