#pragma once
// The data build's check of a plan library's scripts: each custom
// calculation of each plan definition compiles as a plan-calculation script
// (plan-calculation libraries, declared variables, the objects a plan's
// hosts add), each option script of each DB plan compiles as an option
// script, each plan's prompt form script compiles as a form script, and each
// factor of each option table lies within 0 to 100%.
#include <string>

namespace kivu {

// Raises EKIVUException "<file> [<section>]:<line>:<column>: <message>" for
// the first calculation or prompt form script that does not compile,
// "<file> [<section>]: <message>" for the first option whose script does not
// compile or whose table is bad. The plan-calculation
// libraries must be registered.
void CheckPlanScriptsCompile(const std::string& aManifestPath);

}  // namespace kivu
