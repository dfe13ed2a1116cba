#pragma once
// The row template of the scenario comparison report: one row per data type,
// in print order, with its section headings, caption and display format.
// Headings such as "<%PERSON%>" and "<%RETIREPLAN%>" are placeholders the
// print module fills in.
#include <array>
#include <string>
#include <vector>

#include "gap_core/scenarios/scenario_data_types.h"

namespace kivu {

struct TScenarioPrintItem {
  TRetireScenarioDataType DataType = rsdtInflationBeforeReitre;
  bool IsCalcRow = false;
  std::string Format;
  std::string Header1;
  std::string Header2;
  std::string Header3;
  std::string Caption;
  std::string PromptName;
  std::vector<TScenarioPrintItem> Children;

  // Level 2 gives Header2, 3 Header3, every other level Header1.
  const std::string& Header(int aLevel) const;
  int ChildCount() const { return static_cast<int>(Children.size()); }
  bool HasChildren() const { return !Children.empty(); }
  TClientSpouse ClientSpouse() const { return ScenarioDataPerson(DataType); }
};

// The 98 rows in print order.
const std::array<TScenarioPrintItem, kScenarioDataTypeCount>& ScenarioPrintItems();

}  // namespace kivu
