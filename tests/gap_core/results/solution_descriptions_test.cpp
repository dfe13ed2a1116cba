// The printed paragraphs of the Retirement Solutions charts: variables with
// their parameters, invalid and unclosed variables, and report tags that are
// filled once and never expanded again.
#include "gap_core/results/solution_descriptions.h"

#include <gtest/gtest.h>

#include <map>

#include "gap_core/results/variable_parameters.h"

namespace kivu {
namespace {

TDescriptionVariableFunc PersonNamed(const std::string& aName) {
  return [aName](const std::string& aVar, TVariableParameters& aParams) -> std::string {
    if (aVar == "Person") return aName;
    if (aVar == "PreROR") return aParams.FormattedPercent(4, 6.5);
    return "?";
  };
}

TEST(SolutionDescriptions, VariablesResolveWithTheirParameters) {
  const struct {
    const char* Template;
    const char* Name;
    const char* Expected;
  } cases[] = {
      {"%Person<\u2019s>% plan", "James", "James\u2019 plan"},
      {"%Person<\u2019s>% plan", "Anna", "Anna\u2019s plan"},
      {"earning %<a>PreROR%.", "Anna", "earning a 6.5%."},
      {"%Person% and %Person%", "Anna", "Anna and Anna"},
      {"no variables", "Anna", "no variables"},
      {"100%", "Anna", ""},
      {"%Pre_ROR% here", "Anna", "Invalid Variable: Pre_ROR"},
      {"%Person1%", "Anna", "Invalid Variable: Person1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ResolveDescriptionVariables(c.Template, PersonNamed(c.Name)), c.Expected) << c.Template;
}

TEST(SolutionDescriptions, AValueHoldingPercentSignsIsNotResolvedAgain) {
  auto resolve = [](const std::string&, TVariableParameters&) { return std::string("%Person%"); };
  EXPECT_EQ(ResolveDescriptionVariables("a %X% b", resolve), "a %Person% b");
}

TEST(SolutionDescriptions, ReportTagsTakeTheVariablesOrNA) {
  std::map<std::string, std::string> vars = {
      {"INCOMEREPORTNAME", "Income Summary"}, {"INCOMEREPORTPAGE", ""}, {"SELF", "x<!Self!>"}};
  auto lookup = [&](const std::string& aName) -> std::optional<std::string> {
    std::string upper;
    for (char c : aName) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto it = vars.find(upper);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
  const struct {
    const char* Text;
    const char* Expected;
  } cases[] = {
      {"the <!IncomeReportName!> report", "the Income Summary report"},
      {"page <!IncomeReportPage!>", "page N/A"},
      {"<!Missing!> and <!incomereportname!>", "N/A and Income Summary"},
      // A value that names itself is put in once and the run ends.
      {"<!Self!>!", "x<!Self!>!"},
      {"open <!Name without end", "open <!Name without end"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReplaceReportTags(c.Text, lookup), c.Expected) << c.Text;
  vars["SELF"] = "x<!IncomeReportName!>";
  EXPECT_EQ(ReplaceReportTags("<!Self!>", lookup), "x<!IncomeReportName!>");
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

TEST(SolutionSavingsFrequency, PhrasesFollowTheSettingThePayAndTheHousehold) {
  const struct {
    TAddSavingsFreq Freq;
    int PayPerYear;
    bool HasSpouse;
    TClientSpouse CS;
    const char* First;
    const char* Second;
  } cases[] = {
      {asfMonthly, 26, true, csClient, "Monthly Savings", "Monthly Savings"},
      {asfPrePaycheck, 12, true, csClient, "Monthly Savings", "Monthly Savings"},
      {asfPrePaycheck, 26, false, csClient, "Savings per Paycheck", "Savings per Paycheck"},
      {asfPrePaycheck, 26, true, csClient, "Savings per Client's Paycheck", "Savings per Paycheck"},
      {asfPrePaycheck, 24, true, csSpouse, "Savings per Spouse's Paycheck", "Savings per Paycheck"},
  };
  for (const auto& c : cases) {
    const TSavingsFreqPhrases p = SavingsFreqPhrases(c.Freq, c.PayPerYear, c.HasSpouse, c.CS);
    EXPECT_EQ(p.First, c.First) << c.PayPerYear << " " << c.HasSpouse;
    EXPECT_EQ(p.Second, c.Second) << c.PayPerYear << " " << c.HasSpouse;
  }
}

TEST(SolutionSavingsFrequency, TagsTakeThePhrasesInTheModesCase) {
  const TSavingsFreqPhrases paycheck = SavingsFreqPhrases(asfPrePaycheck, 26, true, csSpouse);
  const std::string foot = "<SavingsFreq> Required<lf>for Various Options";
  const struct {
    std::string Text;
    int Mode;
    bool Printing;
    const char* Expected;
  } cases[] = {
      {foot, 0, false, "Savings per Spouse's Paycheck Required for Various Options"},
      {foot, 0, true, "Savings per Spouse's Paycheck Required\nfor Various Options"},
      {foot, 2, true, "Savings per spouse's paycheck required\nfor various options"},
      {"the <SavingsFreq> and the <SavingsFreq2> needed", 1, false,
       "the savings per spouse's paycheck and the savings per paycheck needed"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReplaceSavingsFreqTags(c.Text, paycheck, c.Mode, c.Printing), c.Expected) << c.Mode;
  EXPECT_EQ(ReplaceSavingsFreqTags("<SavingsFreq2> needed", {}, 1, false), "monthly savings needed");
}

}  // namespace
}  // namespace kivu
