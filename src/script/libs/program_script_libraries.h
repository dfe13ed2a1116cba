#pragma once
// The start-up registration of the program's script libraries; each library
// of the program adds its registration here.
namespace kivu {

void RegisterProgramScriptLibraries();

}  // namespace kivu
