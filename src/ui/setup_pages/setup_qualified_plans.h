#pragma once
// The settings page on which the adviser hides qualified plan types.
#include "ui/framework/setup_form.h"

class QLabel;

namespace kivu {
namespace kui {
class CheckListBox;
class LayoutControl;
}  // namespace kui

class TQualifiedPlansSetup;

class TfrmSetupQualifiedPlans : public TfrmSetupBase {
  Q_OBJECT
public:
  explicit TfrmSetupQualifiedPlans(QWidget* aOwner = nullptr);
  static std::string ClassCalculatorName() { return "Qualified Plans"; }
  static bool ClassRequiresDB() { return false; }
  static const TSetupFormClass& Class();

  // The setting the page edits; the registered one unless set.
  void SetSetup(TQualifiedPlansSetup* aSetup) { FSetup = aSetup; }
  void LoadSettings() override;
  void SaveSettings() override;
  // At least one type stays visible.
  void UpdateCheckStates();

  kui::CheckListBox* chkHiddenQualifiedPlans() const { return FList; }
  kui::LayoutControl* Layout() const { return FLayout; }
  QLabel* Caption() const { return FCaption; }

private:
  TQualifiedPlansSetup* Setup() const;
  void chkHiddenQualifiedPlansEditValueChanged();

  QLabel* FCaption = nullptr;
  kui::LayoutControl* FLayout = nullptr;
  kui::CheckListBox* FList = nullptr;
  TQualifiedPlansSetup* FSetup = nullptr;
  bool FUpdating = false;
};

void RegisterQualifiedPlansSetupForm();

}  // namespace kivu
