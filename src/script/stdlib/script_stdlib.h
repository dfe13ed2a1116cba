#pragma once
// The engine's standard libraries, a safe subset: "System" (merged into every
// scripter's built-in System), "SysUtils", "StrUtils", "Math" and
// "DateUtils" with conversions, Format, string, date and math routines and a
// minimal TStringList; "Types", "Windows", "Messages" and "Controls"
// registered empty so that their uses clauses compile (the UI layer
// registers the real "Controls" over it). No routine of any of them reaches
// a file, a process, the registry, the environment or the network.
namespace kivu {

class ScriptDeclarations;

// Registers the nine standard libraries; called once at start-up.
void RegisterScriptStandardLibraries();

// Declares TStrings and TStringList (the script string list) to a library:
// SysUtils does, and so does a library whose scripters lack SysUtils.
void DeclareStringListClass(ScriptDeclarations& aDecl);

}  // namespace kivu
