#pragma once
// The plan prompts the scenario editor shows as scenario values of their
// own: one object per prompt marked for the scenario editor, with its
// person, its data type and the controls of its row.
#include <memory>
#include <string>
#include <vector>

#include "gap_core/scenarios/scenario_data_types.h"

class QLabel;
class QWidget;

namespace kivu {

class TCustomPromptDef;
class TScriptControl;
namespace kui {
class LayoutGroup;
class LayoutItem;
}  // namespace kui

class TRetireScenarioCustomPrompt {
public:
  TRetireScenarioCustomPrompt(TRetireScenarioDataType aDataType, const TCustomPromptDef& aPromptDef)
      : FDataType(aDataType), FPromptDef(&aPromptDef) {}
  TClientSpouse CS() const { return ScenarioDataPerson(FDataType) == csSpouse ? csSpouse : csClient; }
  TRetireScenarioDataType DataType() const { return FDataType; }
  const TCustomPromptDef& PromptDef() const { return *FPromptDef; }
  std::string Name() const;

  // The row's parts (owned by the window's layout).
  kui::LayoutGroup* ParentGroup = nullptr;
  TScriptControl* Control = nullptr;
  kui::LayoutItem* ControlItem = nullptr;
  QWidget* ResetBtn = nullptr;
  kui::LayoutItem* ResetBtnItem = nullptr;
  TScriptControl* ValueLabel = nullptr;
  kui::LayoutItem* ValueLabelItem = nullptr;

private:
  TRetireScenarioDataType FDataType;
  const TCustomPromptDef* FPromptDef;
};

class TRetireScenarioCustomPrompts {
public:
  TRetireScenarioCustomPrompt* Add(TRetireScenarioDataType aDataType, const TCustomPromptDef& aPromptDef);
  // Removes the person's prompts, from the end.
  void Clear(TClientSpouse aCS);
  int GetPersonPromptCount(TClientSpouse aCS) const;
  bool GetHasPersonPrompts(TClientSpouse aCS) const { return GetPersonPromptCount(aCS) > 0; }
  // The person's prompt number aIdx (from 0) in list order; null when none.
  TRetireScenarioCustomPrompt* GetPersonPrompts(TClientSpouse aCS, int aIdx) const;
  int Count() const { return static_cast<int>(FItems.size()); }
  TRetireScenarioCustomPrompt* Items(int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)).get(); }

private:
  std::vector<std::unique_ptr<TRetireScenarioCustomPrompt>> FItems;
};

}  // namespace kivu
