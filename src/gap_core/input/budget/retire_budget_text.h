#pragma once
// The stored retirement budget (the client's RetireBudget text): a head
// section with the version, the date-or-age method and the two column flags,
// then one section per item with an amount: its ID, its own name, the three
// amounts and its short options text, URL-escaped. Texts of the first
// version (one amount per item, older IDs) are converted on reading.
#include <stdexcept>
#include <string>
#include <vector>

#include "gap_core/input/budget/retire_budget_rows.h"

namespace kivu {

// A stored budget that cannot be read: too large or with too many items.
class EBudgetTextError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kMaxBudgetText = 2 * 1024 * 1024;
inline constexpr int kMaxBudgetSections = 2000;

struct TBudgetLoadResult {
  // Names of the items whose converted options may differ.
  std::vector<std::string> ChangedItems;
  // The information text for them; empty when none.
  std::string Message;
};

inline constexpr const char* kBudgetModifiedCaption = "Budget Data Modified ";

// Reads the text into a rebuilt aData; the column flags default to
// aIncludeImportant and aIncludeDiscretionary. A text beyond the bounds
// raises EBudgetTextError and leaves aData as it was.
TBudgetLoadResult LoadBudget(const std::string& aText, TRetireBudgetData& aData, bool aIncludeImportant,
                             bool aIncludeDiscretionary, const TBudgetPeople& aPeople);
std::string SaveBudget(const TRetireBudgetData& aData, const TBudgetPeople& aPeople);

}  // namespace kivu
