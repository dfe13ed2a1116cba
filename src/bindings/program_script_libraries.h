#pragma once
// The start-up registration of the script libraries: the standard ones,
// "ScriptedFunctions" and each library of the program, which adds its
// registration here.
namespace kivu {

void RegisterProgramScriptLibraries();

}  // namespace kivu
