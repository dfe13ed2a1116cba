#pragma once
// The "Gap Analysis:Retirement Plans" settings page: which plans of the
// library the program offers in its plan pickers (all, or those ticked,
// narrowed by the ticked states and the private, federal and generic
// groups), and which plan is the default.
#include <functional>
#include <memory>
#include <vector>

#include "ui/framework/setup_form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace kivu {

class TPensionConfig;
class TPensionPlanAbstract;
class TPensionPlanAbstracts;

// The integers above 0 of a comma list; other entries are ignored.
std::vector<int> PositivePlanIDs(const std::string& aText);

class TfrmSetupPensionPlans : public TfrmSetupBase {
  Q_OBJECT
public:
  static constexpr int clmID = 0;
  static constexpr int clmVisible = 1;
  static constexpr int clmState = 2;
  static constexpr int clmPlanName = 3;
  static constexpr int clmCategory = 4;
  static constexpr int kFallbackPlanID = 212;

  explicit TfrmSetupPensionPlans(QWidget* aOwner = nullptr);
  ~TfrmSetupPensionPlans() override;
  static std::string ClassCalculatorName() { return "Gap Analysis:Retirement Plans"; }
  static constexpr int kHelpContext = 37900;
  static const TSetupFormClass& Class();

  void SetSetup(TPensionConfig* aSetup) { FSetup = aSetup; }
  void LoadSettings() override;
  void SaveSettings() override;

  // Ticks each plan row as aNewVisible(plan, current tick) says, with the
  // status "n of count" shown while it runs.
  void ApplySelection(const std::function<bool(const TPensionPlanAbstract&, bool)>& aNewVisible);
  void SelectAll();
  void InvertSelection();
  void ClearAll();
  void SelectDBPlans();
  // "Specific Plan IDs:" left with this text.
  void SelectSpecificPlanIDs(const QString& aText);
  void CopyPlanListToClipboard();
  void SetCategoryColumnShown(bool aShown);
  // The default list as it is rebuilt after every edit (also queued then).
  void RebuildDefaultList();

  // Asks for the rebuild of the program-wide plan list (by default the
  // change event the main window answers); tests may count the requests.
  std::function<void()> OnRebuildPlanList;
  // Called with the status text at every row of a selection (tests).
  std::function<void(const QString&)> OnSelectionProgress;

  QCheckBox* chkShowAllPlans() const { return FShowAll; }
  QCheckBox* chkShowPrivatePlans() const { return FShowPrivate; }
  QCheckBox* chkShowFederalPlans() const { return FShowFederal; }
  QCheckBox* chkShowGenericPlans() const { return FShowGeneric; }
  QCheckBox* chkAppendPlanID() const { return FAppendID; }
  QComboBox* cbxDefaultPlan() const { return FDefaultPlan; }
  QTableWidget* grdPlans() const { return FPlansGrid; }
  QTableWidget* grdStates() const { return FStatesGrid; }
  QLabel* lblStatus() const { return FStatus; }
  QToolButton* btnSelectPlans() const { return FSelectPlans; }
  QLineEdit* edtSpecificPlanIDs() const { return FSpecificIDs; }
  QAction* actShowCategoryColumn() const { return FCategoryAction; }
  QWidget* grpSelectPlans() const { return FSelectGroup; }
  // The plan IDs of the default list in its order.
  std::vector<int> DefaultListIDs() const;
  void SetPlanTicked(int aPlanID, bool aTicked);
  void SetStateTicked(int aStateID, bool aTicked);
  int TickedCount(const QTableWidget* aGrid) const;

private:
  TPensionConfig* Setup() const;
  void FillPlanNames();
  bool Ticked(const QTableWidget* aGrid, int aRow) const;
  void SetTicked(QTableWidget* aGrid, int aRow, bool aTicked);
  std::vector<int> TickedIDs(const QTableWidget* aGrid) const;
  bool StateShown(int aStateID) const;
  void GridEdited();
  void UpdateEnabling();
  void UpdateFooter();
  void RaisePlanListChanged();

  TPensionConfig* FSetup = nullptr;
  std::unique_ptr<TPensionPlanAbstracts> FPlans;
  int FLoading = 0;
  int FDefaultPlanID = -1;
  QString FLastPlanIDs;
  QCheckBox *FShowAll = nullptr, *FShowPrivate = nullptr, *FShowFederal = nullptr, *FShowGeneric = nullptr,
            *FAppendID = nullptr;
  QComboBox* FDefaultPlan = nullptr;
  QTableWidget *FPlansGrid = nullptr, *FStatesGrid = nullptr;
  QLabel *FStatus = nullptr, *FFooter = nullptr;
  QToolButton *FSelectPlans = nullptr, *FConfig = nullptr;
  QLineEdit* FSpecificIDs = nullptr;
  QAction* FCategoryAction = nullptr;
  QWidget* FSelectGroup = nullptr;
};

}  // namespace kivu
