#include "gap_core/results/db_compare_option_lists.h"

#include <algorithm>

#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

void Select(TDBOptionList& aList, const std::string& aWanted) {
  aList.ItemIndex = -1;
  for (std::size_t i = 0; i < aList.Items.size(); ++i)
    if (aList.Items[i] == aWanted) {
      aList.ItemIndex = static_cast<int>(i);
      return;
    }
  if (!aList.Items.empty()) aList.ItemIndex = 0;
}

}  // namespace

TDBOptionList FillPrimaryOptions(const std::vector<TDBOptionChoice>& aVisible, Currency aFirstValue,
                                 const std::string& aWanted) {
  TDBOptionList list;
  list.Filled = true;
  Currency lowest = aFirstValue;
  for (std::size_t i = 1; i < aVisible.size(); ++i) lowest = std::min(lowest, aVisible[i].MonthlyValue);
  for (const TDBOptionChoice& o : aVisible)
    if (o.MonthlyValue > lowest) list.Items.push_back(o.Name);
  list.Enabled = !list.Items.empty();
  Select(list, aWanted);
  return list;
}

TDBOptionList FillSecondaryOptions(const std::vector<TDBOptionChoice>& aVisible, const std::string& aPrimaryName,
                                   const std::string& aWanted) {
  TDBOptionList list;
  const auto primary = std::find_if(aVisible.begin(), aVisible.end(),
                                    [&](const TDBOptionChoice& o) { return SameText(o.Name, aPrimaryName); });
  if (primary == aVisible.end()) return list;
  list.Filled = true;
  for (const TDBOptionChoice& o : aVisible)
    if (o.MonthlyValue < primary->MonthlyValue) list.Items.push_back(o.Name);
  list.Enabled = !list.Items.empty();
  Select(list, aWanted);
  return list;
}

std::vector<TDBOptionChoice> VisibleOptionChoices(const TDBAccount& aAct) {
  std::vector<TDBOptionChoice> choices;
  const TDBActBaseOptions& options = aAct.Options();
  for (int i = 0; i < options.VisibleCount(); ++i)
    if (const TDBActBaseOption* o = options.VisibleOptions(i)) choices.push_back({o->Name(), o->MonthlyValue()});
  return choices;
}

}  // namespace kivu
