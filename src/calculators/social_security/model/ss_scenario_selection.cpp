#include "calculators/social_security/model/ss_scenario_selection.h"

#include <algorithm>

#include "model/social_security/ss_calcs.h"
#include "model/social_security/ss_input_data.h"
#include "model/social_security/ss_quick_selects.h"
#include "model/social_security/ss_scenario.h"

namespace kivu {

std::vector<int> SSParseInstantSelects(const std::string& aText) {
  std::vector<int> types;
  std::size_t start = 0;
  while (start <= aText.size() && types.size() < static_cast<std::size_t>(kSSQuickSelectTypeCount)) {
    std::size_t end = aText.find(',', start);
    if (end == std::string::npos) end = aText.size();
    std::string item = aText.substr(start, end - start);
    item.erase(0, item.find_first_not_of(" \t"));
    item.erase(item.find_last_not_of(" \t") + 1);
    // One or two digits: the criteria number 0 to 11.
    if (!item.empty() && item.size() <= 2 && item.find_first_not_of("0123456789") == std::string::npos) {
      const int type = std::stoi(item);
      if (type < kSSQuickSelectTypeCount && std::find(types.begin(), types.end(), type) == types.end())
        types.push_back(type);
    }
    start = end + 1;
  }
  return types;
}

std::string SSInstantSelectsText(const std::vector<int>& aTypes) {
  std::string text;
  for (int type : aTypes) text += (text.empty() ? "" : ",") + std::to_string(type);
  return text;
}

void TSSScenarioSelection::Clear() {
  FRows.clear();
  FCompare.clear();
}

void TSSScenarioSelection::Load(const std::vector<int>& aInstantSelects) {
  Clear();
  TSSGenScenarios& generated = FCalcs.GeneratedScenarios();
  FCalcs.UpdateScenarioAnalysis();
  generated.SetCompareIncomeMethod(FCalcs.Data()->FCalcAnalysis);
  generated.UpdateIncomeScenarios();
  FCalcs.UpdateQuickSelectScenarios();
  FCalcs.SaveGeneratedScenarios();
  const int count = generated.Count();
  std::vector<double> income(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) income[static_cast<std::size_t>(i)] = generated.Row(i).LifetimeIncome;
  std::vector<int> order(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return income[static_cast<std::size_t>(a)] > income[static_cast<std::size_t>(b)];
  });
  for (int index : order) {
    TRow row;
    row.Index = index;
    const int id = generated.Items(index)->ID();
    if (id >= 0) {
      row.ID = id;
      row.Compare = true;
      FCompare.push_back(index);
    }
    FRows.push_back(row);
  }
  for (int type : aInstantSelects) {
    if (SelectedCount() >= kMaxCompare) break;
    const TSSQuickSelectBase* q =
        FCalcs.QuickSelectManager().GetQuickSelectByType(static_cast<TSSQuickSelectType>(type));
    if (!q || q->Tag() < 0) continue;
    const int row = RowOfIndex(q->Tag());
    if (row >= 0 && !FRows[static_cast<std::size_t>(row)].Compare) SetCompare(row, true);
  }
}

int TSSScenarioSelection::RowOfIndex(int aIndex) const {
  for (std::size_t i = 0; i < FRows.size(); ++i)
    if (FRows[i].Index == aIndex) return static_cast<int>(i);
  return -1;
}

TSSScenario* TSSScenarioSelection::Scenario(int aIndex) const {
  TSSGenScenarios& generated = FCalcs.GeneratedScenarios();
  if (aIndex < 0 || aIndex >= generated.Count()) return nullptr;
  return generated.Items(aIndex);
}

bool TSSScenarioSelection::SetCompare(int aRow, bool aOn) {
  TRow& row = FRows.at(static_cast<std::size_t>(aRow));
  if (row.Compare == aOn) return true;
  if (aOn && !CanAdd()) return false;
  row.Compare = aOn;
  const auto at = std::find(FCompare.begin(), FCompare.end(), row.Index);
  if (aOn && at == FCompare.end()) FCompare.push_back(row.Index);
  if (!aOn && at != FCompare.end()) FCompare.erase(at);
  return true;
}

void TSSScenarioSelection::ClearComparison() {
  for (TRow& row : FRows)
    if (row.Compare) {
      row.Compare = false;
      row.ID = -1;
    }
  FCompare.clear();
}

bool TSSScenarioSelection::AssignIDs(const std::function<int()>& aNextID) {
  bool changed = false;
  for (TRow& row : FRows) {
    TSSScenario* s = Scenario(row.Index);
    if (!s) continue;
    if (row.Compare) {
      if (row.ID < 0) {
        row.ID = aNextID();
        s->SetID(row.ID);
        changed = true;
      }
    } else {
      if (s->ID() != -1) {
        s->SetID(-1);
        // The engine's automatic names go with the choice; a criterion's stays.
        if (s->TagName().find("Scenario") != std::string::npos) s->SetTagName({});
        changed = true;
      }
      row.ID = -1;
    }
  }
  return changed;
}

}  // namespace kivu
