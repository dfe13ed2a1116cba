#pragma once
// "Gap Analysis:Distribution Priority": the default order in which the gap
// projections draw income from the accounts in retirement. The tax-neutral
// tab orders the kinds of account and the payout methods; the tax-wise tab
// keeps, per tax-bracket sensitivity, which tax kinds may be drawn and in
// which order, and the default bracket threshold. The page edits a working
// copy and hands it to the gap settings on SaveSettings only.
#include "gap_core/settings/gap_act_dist.h"
#include "ui/framework/setup_form.h"

class QListWidget;
class QTabWidget;
class QToolButton;

namespace kivu {

class TDefaultSetup;
class TPensionConfig;
namespace kui {
class CheckListBox;
class DragListBox;
class ImageComboBox;
class SpinEdit;
}  // namespace kui

class TfrmSetupRetireDistPriority : public TfrmSetupBase {
  Q_OBJECT
public:
  explicit TfrmSetupRetireDistPriority(QWidget* aOwner = nullptr);
  static std::string ClassCalculatorName() { return "Gap Analysis:Distribution Priority"; }
  static bool ClassRequiresDB() { return false; }
  static const TSetupFormClass& Class();

  void LoadSettings() override;
  void SaveSettings() override;

  // The editing steps the buttons, double clicks and keys run.
  void MoveRight();
  void MoveLeft();
  void ClearRight();
  // All selected items of the list one place up (-1) or down (+1).
  void MoveSelectedBlock(QListWidget& aList, int aDirection);
  // The focused item of the tax-wise list one place up (-1) or down (+1).
  void MoveTaxWise(int aDirection);
  void ResetTaxWise();

  bool DataChanged() const { return FDataChanged; }
  QTabWidget* Tabs() const { return FTabs; }
  kui::DragListBox* lbxTaxNeutralUnSelected() const { return FUnselected; }
  kui::DragListBox* lbxTaxNeutralSelected() const { return FSelected; }
  kui::DragListBox* lbxTaxNeutralPayoutMethods() const { return FPayoutMethods; }
  kui::ImageComboBox* icbTaxBracketSensativity() const { return FSensitivity; }
  kui::SpinEdit* curTaxBracketTreshold() const { return FThreshold; }
  kui::CheckListBox* clbTaxWiseSelected() const { return FTaxWise; }
  QToolButton* btnTaxNeutralMoveRight() const { return FMoveRight; }
  QToolButton* btnTaxNeutralMoveLeft() const { return FMoveLeft; }
  QToolButton* btnTaxNeutralClearRight() const { return FClearRight; }
  QToolButton* btnTaxNeutralUp() const { return FSelectedUp; }
  QToolButton* btnTaxNeutralDown() const { return FSelectedDown; }
  QToolButton* btnTaxNeutralPayoutMethodUp() const { return FPayoutUp; }
  QToolButton* btnTaxNeutralPayoutMethodDown() const { return FPayoutDown; }
  QToolButton* btnTaxWiseUp() const { return FTaxWiseUp; }
  QToolButton* btnTaxWiseDown() const { return FTaxWiseDown; }
  QToolButton* btnTaxWiseReset() const { return FTaxWiseReset; }

protected:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
  TTaxWiseDistPrioirtyMethod ShownMethod() const;
  void ShowTaxWiseMethod();
  void StoreTaxWiseMethod();
  void SensitivityChanged();
  // Moves one item between the tax-neutral lists, after the target's item at aTargetRow (its end for -1).
  void MoveItem(QListWidget& aSource, int aRow, QListWidget& aTarget, int aTargetRow);
  void MarkChanged();
  void UpdateButtons();

  TPensionConfig* FConfig = nullptr;
  TDefaultSetup* FDefaultSetup = nullptr;
  // The tax-wise orders and allowed kinds being edited.
  TGapActDist FTaxWiseConfig;
  TTaxWiseDistPrioirtyMethod FLastTaxWiseMethod = twdpmIgnoreBrackets;
  bool FLoading = false;
  bool FDataChanged = false;
  QTabWidget* FTabs;
  kui::DragListBox *FUnselected, *FSelected, *FPayoutMethods;
  kui::ImageComboBox* FSensitivity;
  kui::SpinEdit* FThreshold;
  kui::CheckListBox* FTaxWise;
  QToolButton *FMoveRight, *FMoveLeft, *FClearRight, *FSelectedUp, *FSelectedDown, *FPayoutUp, *FPayoutDown,
      *FTaxWiseUp, *FTaxWiseDown, *FTaxWiseReset;
};

}  // namespace kivu
