#pragma once
// The input page "Retirement Income": how the income needed in retirement
// is found (a percent of pay by one rate, a predefined model or the client's
// own events; a monthly amount in today's dollars or after taxes with later
// changes; or a budget), the COLAs before and during retirement, the cash
// wanted at life expectancy and the client's special expenses. It edits the
// client's PensionInfo, RetireIncomeInfo, IncomeChangeInfo and RetireDistInfo
// rows and hands the need to the projection.
#include "gap/input/frame/base_adv_pension.h"
#include "gap_core/input/budget/retire_budget_rows.h"
#include "gap_core/input/retire_income_values.h"

class QButtonGroup;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace kivu {

class TDBDataSet;
class TGapSpecialExpensesEditor;
struct TIncomeGridBounds;
class TRetireBudgetEditor;
class TRetirencomeLevels;

class TframeFedRetireIncomes : public TframeBaseAdvPension {
  Q_OBJECT
public:
  TframeFedRetireIncomes(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData);
  ~TframeFedRetireIncomes() override;

  static std::string ClassGetCaption() { return "Retirement Income"; }
  static int ClassGetOrder() { return 60; }
  static constexpr int kHelpContext = 48600;
  static const TFederalFrameClass& Class();
  const TFederalFrameClass& PageClass() const override { return Class(); }

  void LoadData() override;
  void SaveData() override;
  void AssignCalcValues() override;
  void UpdateControls() override;
  void ClearDataErrors() override;
  void LoadFinished() override { ClearDataChangedFlag(); }
  void SetupChanged(const TSetupChangedDataSet& aDataChanged) override;
  void UpdateCurrScenario() override;

  // What the page hands to the projection.
  TRetireIncomePageValues PageValues() const;
  // Hands over the percent-of-income need whatever method is chosen (the
  // chosen one is still stored).
  void SetPercentNeedOnly(bool aValue) { FPercentNeedOnly = aValue; }
  // The edit button of the model list: the models' settings page, opened at
  // the chosen model.
  void EditIncomeModels();
  // Copies a predefined model into the client's own events.
  void CopyModel(int aModelID);
  // The events the custom grid's row may choose (its own always among them).
  std::vector<TRetireIncomeEvent> EventChoices(int aRow) const;

  QRadioButton* rbPercent() const { return FMethod[0]; }
  QRadioButton* rbDollar() const { return FMethod[1]; }
  QRadioButton* rbBudget() const { return FMethod[2]; }
  QRadioButton* rbPercentOfIncome() const { return FPercentMethod[0]; }
  QRadioButton* rbPredefinedModel() const { return FPercentMethod[1]; }
  QRadioButton* rbCustomModel() const { return FPercentMethod[2]; }
  QGroupBox* grpMethod() const { return FMethodGroup; }
  QGroupBox* grpPercent() const { return FPercentGroup; }
  QGroupBox* grpCustom() const { return FCustomGroup; }
  QGroupBox* grpDollar() const { return FDollarGroup; }
  QGroupBox* grpBudget() const { return FBudgetGroup; }
  QGroupBox* grpSpecialExpenses() const { return FSpecialGroup; }
  QComboBox* dbicbRetireIncomeModel() const { return FModelList; }
  QToolButton* btnEditModel() const { return FEditModel; }
  QTableWidget* dbtblvwRetireIncomes() const { return FCustomGrid; }
  QTableWidget* dbtblvwChangeIncome() const { return FChangeGrid; }
  QDoubleSpinBox* dbcurClientNeed() const { return FClientNeed; }
  QDoubleSpinBox* DollarEdit(int aIndex) const { return FDollar[aIndex]; }
  const char* DollarColumn(int aIndex) const { return FDollarColumns[aIndex]; }
  QDoubleSpinBox* dbcurRetireCOLA() const { return FRetireCOLA; }
  TGapSpecialExpensesEditor* SpecialExpenseEditor() const { return FSpecialExpenseEditor; }
  TRetireBudgetEditor* BudgetEditor() const { return FBudgetEditor; }
  // The stored budget could not be read; it is kept as it was until the
  // budget is edited.
  const std::string& BudgetLoadError() const { return FBudgetLoadError; }

private:
  TDBDataSet& Pension() const;
  bool HasRow() const;
  void WriteInt(const char* aColumn, int aValue);
  void WriteFloat(const char* aColumn, double aValue);
  void WriteText(const char* aColumn, const std::string& aValue);
  TBudgetPeople BudgetPeople() const;
  void LoadBudget();
  void SaveBudget();
  void AssignBudgetModel();
  void BudgetChanged();
  void BindDollarEdits(bool aTaxWise);
  void RefreshModelList();
  void LoadCustomGrid();
  void LoadChangeGrid();
  // Reads the typed cell into the row's field, or refuses it with a message
  // and shows the stored value again.
  bool TakeGridEntry(QTableWidget& aGrid, TDBDataSet& aRows, int aRow, int aColumn, const char* aField,
                     const TIncomeGridBounds& aBounds);
  void CustomCellEdited(int aRow, int aColumn);
  void ChangeCellEdited(int aRow, int aColumn);
  void UserChanged(bool aDataChanged = true);
  void ChangedWithControls();
  bool TaxWise() const;
  TRetireIncomeTaxNeutralMethod ChosenMethod() const;
  TRetirePercentIncomeMethod ChosenPercentMethod() const;

  TRetirencomeLevels* FIncomeModels = nullptr;
  TGapSpecialExpensesEditor* FSpecialExpenseEditor = nullptr;
  bool FUpdatingControls = false;
  bool FPercentNeedOnly = false;
  bool FFillingGrids = false;
  QGroupBox* FMethodGroup;
  QRadioButton* FMethod[3];
  QGroupBox* FPercentGroup;
  QRadioButton* FPercentMethod[3];
  QDoubleSpinBox* FClientNeed;
  QWidget* FStagesGroup;
  QDoubleSpinBox* FStages[3];
  QComboBox* FModelList;
  QToolButton* FEditModel;
  QToolButton* FCopyModel;
  QGroupBox* FCustomGroup;
  QTableWidget* FCustomGrid;
  QGroupBox* FDollarGroup;
  QLabel* FDollarCaption[4];
  QDoubleSpinBox* FDollar[4];
  const char* FDollarColumns[4];
  QTableWidget* FChangeGrid;
  QGroupBox* FCOLAGroup;
  QDoubleSpinBox* FPreRetireCOLA;
  QDoubleSpinBox* FRetireCOLA;
  QGroupBox* FBalanceGroup;
  QDoubleSpinBox* FLifeExpectBalance;
  QGroupBox* FBudgetGroup;
  TRetireBudgetEditor* FBudgetEditor = nullptr;
  std::string FBudgetLoadError;
  bool FBudgetEdited = false;
  QGroupBox* FSpecialGroup;
};

}  // namespace kivu
