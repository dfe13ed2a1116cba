#pragma once
// The script library "RetireActSocialSecurity": the Social Security account
// every person of a projection owns, reached by plan scripts through
// Person.SocialSecurity. It declares one class and no constants or
// functions.
namespace kivu {

class ScriptDeclarations;

void DeclareRetireActSocialSecurityLibrary(ScriptDeclarations& aDecl);
void RegisterRetireActSocialSecurityLibrary();

}  // namespace kivu
