#pragma once
// TfrmCustomPensionPlans: the modal editor of the adviser's own defined-
// contribution plans. A list by name with "New", "Rename" and "Delete", and
// the editors of the chosen plan: its plan type, the employer's
// contribution (none, a percent of salary or a match up to a percent of
// salary) and its tiers, flat-rate profit sharing, the Roth account and the
// employee's contribution limits. "Save" writes what was edited into the
// stored plan text and keeps every setting the editor does not show; a text
// that cannot be read is shown read-only with the reason and never saved
// over. Every change reaches the plan choosers through the main data
// module's plan list.
#include <string>

#include "datamodules/custom_dc_plan_values.h"
#include "shared/ini_file.h"
#include "ui/framework/base_form.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace kivu {

class TfrmCustomPensionPlans : public TKIVUBaseForm {
  Q_OBJECT
public:
  explicit TfrmCustomPensionPlans(QWidget* aOwner);
  static std::string ClassDescription() { return "Create and edit your own retirement plans"; }

  // Opens that plan (-1: none, the first one shown).
  void LoadPensionPlan(int aPlanID);
  // Whether any plan was saved, renamed, added or deleted.
  bool ModifiedPlan() const { return FModifiedPlan; }
  int PlanID() const { return FPlanID; }

  QListWidget& PlanList() const { return *lstPlans; }
  QComboBox& FundTypeCombo() const { return *cmbFundType; }
  QComboBox& ERMethodCombo() const { return *cmbERMethod; }
  QDoubleSpinBox& MatchPercentEdit() const { return *spnMatchPercent; }
  QDoubleSpinBox& MatchMaxPercentEdit() const { return *spnMatchMax; }
  QCheckBox& RothCheck() const { return *chkRoth; }
  QComboBox& TierMethodCombo() const { return *cmbTierMethod; }
  QTableWidget& TierTable() const { return *tblTiers; }
  QPushButton& AddTierButton() const { return *btnAddTier; }
  QPushButton& RemoveTierButton() const { return *btnRemoveTier; }
  // The reason the shown plan cannot be edited; hidden when it can.
  QLabel& ProblemLabel() const { return *lblProblem; }
  bool ReadOnlyPlan() const { return !FProblem.empty(); }
  QPushButton& NewButton() const { return *btnNew; }
  QPushButton& RenameButton() const { return *btnRename; }
  QPushButton& DeleteButton() const { return *btnDelete; }
  QPushButton& SaveButton() const { return *btnSave; }
  QPushButton& CloseButton() const { return *btnClose; }

  void NewPlan();
  void RenamePlan();
  void DeletePlan();
  bool SavePlan();

private:
  void FillList(int aSelectID);
  void ShowPlan(int aPlanID);
  TCustomDCPlanValues ControlsToValues() const;
  void UpdateControls();
  void ShowTiers(const TCustomDCPlanValues& aValues);
  void UpdateTierHeaders();
  void PlansChanged();
  // The name typed for a plan, after the checks; empty when cancelled or refused.
  std::string AskPlanName(const QString& aTitle, const QString& aDefault, int aExceptID);

  int FPlanID = -1;
  bool FModifiedPlan = false;
  bool FLoading = false;
  // The shown plan's text as stored, what the editors showed of it, and why
  // it cannot be edited (empty when it can).
  TMemIniFile FStored;
  TCustomDCPlanValues FShown;
  std::string FProblem;
  bool FVisible = true;
  QLabel* lblProblem;
  QListWidget* lstPlans;
  QPushButton* btnNew;
  QPushButton* btnRename;
  QPushButton* btnDelete;
  QComboBox* cmbFundType;
  QComboBox* cmbERMethod;
  QDoubleSpinBox* spnERPercent;
  QDoubleSpinBox* spnMatchPercent;
  QDoubleSpinBox* spnMatchMax;
  QComboBox* cmbTierMethod;
  QTableWidget* tblTiers;
  QPushButton* btnAddTier;
  QPushButton* btnRemoveTier;
  QCheckBox* chkProfitSharing;
  QDoubleSpinBox* spnProfitSharing;
  QCheckBox* chkRoth;
  QCheckBox* chkStandardLimits;
  QDoubleSpinBox* spnEELimit;
  QDoubleSpinBox* spnEECatchUp;
  QPushButton* btnSave;
  QPushButton* btnClose;
};

}  // namespace kivu
