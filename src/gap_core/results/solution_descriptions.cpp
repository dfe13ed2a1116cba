#include "gap_core/results/solution_descriptions.h"

#include "gap_core/results/variable_parameters.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

bool LettersOnly(const std::string& aName) {
  for (char c : aName)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

std::string ReplaceAllText(std::string aText, const std::string& aFrom, const std::string& aTo) {
  for (std::size_t at = aText.find(aFrom); at != std::string::npos; at = aText.find(aFrom, at + aTo.size()))
    aText.replace(at, aFrom.size(), aTo);
  return aText;
}

}  // namespace

TSavingsFreqPhrases SavingsFreqPhrases(TAddSavingsFreq aFreq, int aPayPerYear, bool aHasSpouse, TClientSpouse aCS) {
  TSavingsFreqPhrases phrases;
  if (aFreq != asfPrePaycheck || aPayPerYear == 12) return phrases;
  const std::string owner = aHasSpouse ? std::string(aCS == csSpouse ? "Spouse" : "Client") + "'s " : std::string();
  phrases.First = "Savings per " + owner + "Paycheck";
  phrases.Second = "Savings per Paycheck";
  return phrases;
}

std::string ReplaceSavingsFreqTags(std::string aText, const TSavingsFreqPhrases& aPhrases, int aMode, bool aPrinting) {
  const std::string first = aMode == 1 ? LowerCase(aPhrases.First) : aPhrases.First;
  const std::string second = aMode == 1 ? LowerCase(aPhrases.Second) : aPhrases.Second;
  aText = ReplaceAllText(aText, "<SavingsFreq2>", second);
  aText = ReplaceAllText(aText, "<SavingsFreq>", first);
  aText = ReplaceAllText(aText, "<lf>", aPrinting ? "\n" : " ");
  if (aMode == 2 && !aText.empty()) aText = UpperCase(aText.substr(0, 1)) + LowerCase(aText.substr(1));
  return aText;
}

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
