#pragma once
// Plan scripts kept as plain files beside their plan definition. A section of
// a definition names its script with the key "ScriptFile" (a path relative to
// the definition's folder); the library build stores the file's text in the
// section's script key, escaped as every stored script is: "Script" for an
// include section, "TMSScript" for a calculation, an option or a form.
#include <filesystem>
#include <string>

namespace kivu {

// The definition text with every "ScriptFile" line replaced by the escaped
// script; comments and every other line stay as they are. Raises
// EKIVUException "<definition> [<section>]: ..." when the file cannot be read
// or the section also holds a script of its own.
std::string ExpandPlanScriptFiles(const std::string& aDefinitionText, const std::filesystem::path& aDefinitionFile);

// Reads a definition file and expands its script files.
std::string ReadPlanDefinitionWithScripts(const std::filesystem::path& aDefinitionFile);

}  // namespace kivu
