#pragma once
// Which payout options the option cost page offers for comparison: as the
// primary option every visible option that pays more than the lowest one,
// and as the alternative every visible option that pays less than the
// chosen primary option. A wanted name that is no longer offered falls back
// to the first entry, which then becomes the name kept for the person.
#include <string>
#include <vector>

#include "shared/rtl/currency.h"

namespace kivu {

class TDBAccount;

// A visible option, in the account's order.
struct TDBOptionChoice {
  std::string Name;
  Currency MonthlyValue;
};

struct TDBOptionList {
  std::vector<std::string> Items;
  // -1 when the list is empty.
  int ItemIndex = -1;
  bool Enabled = false;
  // The list was filled, so its selection is the name to keep (an
  // alternative list without its primary option is left alone).
  bool Filled = false;
  // The selected entry (empty without one): the name to keep.
  std::string Text() const { return ItemIndex < 0 ? std::string() : Items[static_cast<std::size_t>(ItemIndex)]; }
};

// aFirstValue is the monthly value of the account's first option (0 without
// options); the lowest value starts there.
TDBOptionList FillPrimaryOptions(const std::vector<TDBOptionChoice>& aVisible, Currency aFirstValue,
                                 const std::string& aWanted);
// aPrimaryName names the chosen primary option; without a visible option of
// that name the list stays empty and disabled.
TDBOptionList FillSecondaryOptions(const std::vector<TDBOptionChoice>& aVisible, const std::string& aPrimaryName,
                                   const std::string& aWanted);
// The account's visible options with their monthly values.
std::vector<TDBOptionChoice> VisibleOptionChoices(const TDBAccount& aAct);

}  // namespace kivu
