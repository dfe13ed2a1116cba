#pragma once
// The paragraphs printed under the Retirement Solutions charts: template
// variables between percent signs resolved by the page, and report tags
// "<!Name!>" filled from the report centre's variables.
#include <functional>
#include <optional>
#include <string>

#include "model/model_enums.h"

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

// The two savings-frequency phrases of a chart text: "Monthly Savings", or
// per paycheck when the settings ask for it and the person is not paid
// monthly (the first phrase naming the person in a couple).
struct TSavingsFreqPhrases {
  std::string First = "Monthly Savings";
  std::string Second = "Monthly Savings";
};
TSavingsFreqPhrases SavingsFreqPhrases(TAddSavingsFreq aFreq, int aPayPerYear, bool aHasSpouse, TClientSpouse aCS);

// "<SavingsFreq>" and "<SavingsFreq2>" replaced by the phrases, "<lf>" by a
// line break in print and a blank on screen. Mode 0 keeps the phrases as
// they are, mode 1 lower-cases them, mode 2 also writes the whole text in
// sentence case.
std::string ReplaceSavingsFreqTags(std::string aText, const TSavingsFreqPhrases& aPhrases, int aMode, bool aPrinting);

}  // namespace kivu
