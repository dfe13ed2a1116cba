#pragma once
// The plan choosers that every window shares: a list of (plan ID, text)
// items the editors bind to, and the rows of the non-federal plans.
#include <functional>
#include <string>
#include <vector>

#include "shared/rtl/datetime.h"

namespace kivu {

struct TPlanChoiceItem {
  int Value = 0;
  std::string Text;
  friend bool operator==(const TPlanChoiceItem&, const TPlanChoiceItem&) = default;
};

class TPlanChoiceItems {
public:
  const std::vector<TPlanChoiceItem>& Items() const { return FItems; }
  int Count() const { return static_cast<int>(FItems.size()); }
  // The text of a value; "" for one not listed.
  std::string TextOf(int aValue) const;
  void Add(int aValue, std::string aText) { FItems.push_back({aValue, std::move(aText)}); }
  void Clear() { FItems.clear(); }
  // While updating, bound editors wait; the last EndUpdate tells them.
  void BeginUpdate() { ++FUpdating; }
  void EndUpdate();
  bool Updating() const { return FUpdating > 0; }
  std::function<void(const TPlanChoiceItems&)> OnChanged;

private:
  std::vector<TPlanChoiceItem> FItems;
  int FUpdating = 0;
};

// One row of the non-federal plans table: PlanID, PlanName, Updated.
struct TPensionPlanRow {
  int PlanID = 0;
  std::string PlanName;  // up to 100 characters
  TDateTime Updated = 0;
};

// The four choosers.
enum TPlanChooser : int { pcPensionPlansNoFed, pcPensionPlansWithFed, pcDBPlansNoFed, pcDBPlansWithFed };

}  // namespace kivu
