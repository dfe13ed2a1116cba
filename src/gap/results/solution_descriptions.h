#pragma once
// The paragraphs printed under the Retirement Solutions charts: template
// variables between percent signs resolved by the page, and report tags
// "<!Name!>" filled from the report centre's variables.
#include <functional>
#include <optional>
#include <string>

namespace kivu {

class TVariableParameters;

// Answers a variable's value from its name (parameters taken out); it may
// use the parameters, for instance for a percentage.
using TDescriptionVariableFunc = std::function<std::string(const std::string& aName, TVariableParameters& aParams)>;

// Every "%...%" pair replaced by its value with the parameters applied. A
// name holding anything but letters makes the whole text "Invalid
// Variable: " and the variable text; an unclosed "%" makes it empty.
std::string ResolveDescriptionVariables(const std::string& aTemplate, const TDescriptionVariableFunc& aResolve);

// A report variable's value; none when the report centre has no such
// variable.
using TReportVariableFunc = std::function<std::optional<std::string>(const std::string& aName)>;

// Every "<!Name!>" replaced by the variable's value, "N/A" when it has none
// or an empty one. The search goes on after the inserted value, so a value
// that holds a tag (or names itself) is never expanded again.
std::string ReplaceReportTags(const std::string& aText, const TReportVariableFunc& aLookup);

}  // namespace kivu
