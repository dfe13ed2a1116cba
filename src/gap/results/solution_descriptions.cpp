#include "gap/results/solution_descriptions.h"

#include "gap/results/variable_parameters.h"

namespace kivu {

namespace {

bool LettersOnly(const std::string& aName) {
  for (char c : aName)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

}  // namespace

std::string ResolveDescriptionVariables(const std::string& aTemplate, const TDescriptionVariableFunc& aResolve) {
  std::string result = aTemplate;
  TVariableParameters params;
  std::size_t from = 0;
  while (true) {
    const std::size_t open = result.find('%', from);
    if (open == std::string::npos) return result;
    const std::size_t close = result.find('%', open + 1);
    if (close == std::string::npos) return {};
    const std::string variable = result.substr(open + 1, close - open - 1);
    const std::string name = params.Parse(variable);
    if (!LettersOnly(name)) return "Invalid Variable: " + variable;
    const std::string value = params.AddParams(aResolve ? aResolve(name, params) : std::string());
    result.replace(open, close - open + 1, value);
    from = open + value.size();
  }
}

std::string ReplaceReportTags(const std::string& aText, const TReportVariableFunc& aLookup) {
  std::string result = aText;
  std::size_t from = 0;
  while (true) {
    const std::size_t open = result.find("<!", from);
    if (open == std::string::npos) return result;
    const std::size_t close = result.find("!>", open + 2);
    if (close == std::string::npos) return result;
    const std::string name = result.substr(open + 2, close - open - 2);
    std::optional<std::string> value = aLookup ? aLookup(name) : std::nullopt;
    const std::string text = (value && !value->empty()) ? *value : "N/A";
    result.replace(open, close - open + 2, text);
    // Go on after what was put in: a value holding a tag is not a template.
    from = open + text.size();
  }
}

}  // namespace kivu
