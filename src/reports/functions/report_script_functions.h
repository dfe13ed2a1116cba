#pragma once
// Enters the program's report functions into the function registry of
// template expressions. Called once at start-up (and by tools and tests
// that read templates using them) before any template is read.
namespace kivu {

void RegisterReportScriptFunctions();

}  // namespace kivu
