// What a kept retirement-eligibility answer is matched on: the prompts that
// move the retirement ages are told apart by name, blind to case, and by
// value exactly.
#include <gtest/gtest.h>

#include "pension/db_support_records.h"

namespace kivu {
namespace {

TDBRetireElgibilitySet WithPrompts(std::vector<std::pair<std::string, std::string>> aPrompts) {
  TDBRetireElgibilitySet s;
  s.PlanID = 900;
  s.DOB = 20000;
  s.DOE = 35000;
  s.RetireDate = 50000;
  s.History.push_back({35000, 50000, 100});
  s.Prompts = std::move(aPrompts);
  return s;
}

TEST(DBEligibilityInputs, PromptsMatchByNameBlindToCaseAndByExactValue) {
  const TDBRetireElgibilitySet kept = WithPrompts({{"RuleOf80", "Yes"}, {"PurchasedYears", "2"}});
  struct Case {
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Prompts;
    bool Same;
  } cases[] = {
      {"the very same", {{"RuleOf80", "Yes"}, {"PurchasedYears", "2"}}, true},
      {"a name in other case", {{"RULEOF80", "Yes"}, {"purchasedyears", "2"}}, true},
      {"another name", {{"RuleOf85", "Yes"}, {"PurchasedYears", "2"}}, false},
      {"a value in other case", {{"RuleOf80", "yes"}, {"PurchasedYears", "2"}}, false},
      {"another value", {{"RuleOf80", "Yes"}, {"PurchasedYears", "3"}}, false},
      {"one prompt fewer", {{"RuleOf80", "Yes"}}, false},
      {"the same prompts in another order", {{"PurchasedYears", "2"}, {"RuleOf80", "Yes"}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(WithPrompts(c.Prompts).SameInputs(kept), c.Same) << c.Name;
}

}  // namespace
}  // namespace kivu
