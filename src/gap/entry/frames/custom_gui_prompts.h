#pragma once
// The window of a plan's scripted custom prompts, embedded in a layout
// group of a page. It builds no prompt controls yet; it keeps the stored
// values of the plan it last loaded, so that saving writes them back
// unchanged and a plan's values survive a switch to another plan.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace kivu {

namespace kui {
class LayoutGroup;
}

class TMemIniFile;
class TPensionPlan;

class TfrmCustomGUIPrompts : public QWidget {
  Q_OBJECT
public:
  TfrmCustomGUIPrompts(QWidget* aOwner, kui::LayoutGroup* aParentGroup);

  kui::LayoutGroup* ParentGroup() const { return FParentGroup; }
  void UpdateCustomPrompts(TPensionPlan* aPlan);
  void AfterCalcUpdateControls() {}
  void UpdateControls() {}
  // The section's "key=value" lines, as loaded or saved.
  void LoadData(const TMemIniFile& aIni, const std::string& aSection);
  void SaveData(TMemIniFile& aIni, const std::string& aSection) const;
  const std::vector<std::string>& Values() const { return FValues; }
  void Clear() { FValues.clear(); }
  int PromptCount() const { return 0; }

  std::function<void(TfrmCustomGUIPrompts*)> OnDataChanged;

private:
  kui::LayoutGroup* FParentGroup;
  TPensionPlan* FPlan = nullptr;
  std::vector<std::string> FValues;
};

// Builds and shows a plan's custom prompts from their definitions and the
// stored values; no prompt type has a control yet, so nothing is built.
void ConfigureCustomPrompts(const TPensionPlan* aPlan, TfrmCustomGUIPrompts& aWindow, const TMemIniFile* aStored);

}  // namespace kivu
