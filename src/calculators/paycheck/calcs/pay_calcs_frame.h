#pragma once
// TframePayCalcs: the result page of the paycheck calculator. It shows the
// person's current paycheck beside up to two proposed paychecks, row by row,
// so that pay, deferrals and withholding can be changed in a proposal and
// the change in take-home pay read off. Every number comes from the
// paychecks; the page moves editor values into a proposal's paycheck and
// shows the calculated values back. Editors are read back only when the
// user changed them.
#include <QColor>
#include <functional>
#include <string>
#include <vector>

#include "calculators/paycheck/calcs/contrib_solve.h"
#include "calculators/paycheck/calcs/pay_calcs_rules.h"
#include "calculators/paycheck/input/pay_base_data_frame.h"

class QAction;
class QActionGroup;
class QComboBox;
class QGridLayout;
class QLabel;
class QMenu;
class QToolButton;
class QVBoxLayout;

namespace kivu {

class TSystemSetup;
class TPayFedTaxPopup;

namespace kui {
class CurrencyEdit;
class ImageComboBox;
class SpinEdit;
class ValueEdit;
}  // namespace kui

// The rows of the page, top to bottom.
enum TPayCalcsRow : int {
  acScenario,
  acIncomeHeader,
  acIncome,
  acAddIncome,
  acSummerPay,
  acSection125,
  acContribHeader,
  acTSAContribLine1,
  acTSAContribLine2,
  acTSERContrib,
  ac457ContribLine1,
  ac457ContribLine2,
  ac457ERContrib,
  acPension,
  acNetTaxable,
  acTotalWithhoding,
  acFedMultiJob,
  acFedStatusAllow,
  acFedAddDeduct,
  acAddFedTax,
  acFedTax,
  acStateStatusAllow,
  acStateAddAllow,
  acAddStateTax,
  acStateTax,
  acLocalTaxes,
  acFICAAndMedicare,
  acFICA,
  acMedicare,
  acMarginalTaxBracket,
  acTotalTax2,
  acRothHeader,
  acTSARothContribLine1,
  acTSARothContribLine2,
  ac457RothContribLiine1,
  ac457RothContribLiine2,
  acAfterTaxDeduct,
  acNetPay,
  acChangeInPay,
  kPayCalcsRowCount
};

class TframePayCalcs : public TframePayBaseDataFrame {
  Q_OBJECT
public:
  TframePayCalcs(QWidget* aOwner, TPaycheckIllFor aPayIllFor, const TPaycheckCalcs& aCalcs);
  ~TframePayCalcs() override;
  static constexpr int kHelpContext = 46400;

  // ---- what the window calls ----
  using TframePayBaseDataFrame::EmployerFileChanged;
  void EmployerFileChanged() override;
  void AssignToEditors() override;
  void AssignToEditors2(TPaycheckCalcColumn aClm);
  void AssignToEditorsProp1() { AssignToEditorsProp(1); }
  void ReloadEditors();
  void UpdateCalcs();
  void UpdateVisiblePrompts() override;
  void UpdateRetireVisiblePrompts();
  void UpdateTaxPrompts();
  void UpdateStatePrompts();
  void UpdateBanding();
  void ChangeAllowances(TPaycheckCalcColumn aColumn, int aChange, bool aKeepSameTHP);
  void ContribSolver();
  bool AllowContribSolver() const;
  void FedPromptsChanged() {}

  TPaycheckIllustrationType Prop1Scenario() const;
  void SetProp1Scenario(TPaycheckIllustrationType aValue);
  TPaycheckIllustrationType Prop2Scenario() const;
  TPaycheckIllustrationType ActiveScenario() const;
  TPaycheckCalcColumn ActiveColumn() const;
  int VisiblePaycheckCount() const { return kivu::VisiblePaycheckCount(FColumns); }
  TVisibleColumns VisibleColumns() const { return FColumns; }
  bool HasSpousePaycheck() const { return FHasSpousePaycheck; }
  void SetHasSpousePaycheck(bool aValue) { FHasSpousePaycheck = aValue; }
  TPaycheckTaxDisplayMethod TaxDisplayMethod() const { return FTaxDisplay; }
  bool AllControlsDisabled() const { return FAllControlsDisabled; }
  void SetAllControlsDisabled(bool aValue);
  int RequiredWidth() const;
  bool Prop1Editable() const { return FProp1Editable; }

  // ---- commands ----
  void AddPaycheck(int aProposal);
  void RemovePaycheck(int aProposal);
  void ResetProposals();
  void ToggleWithholdingTaxDisplay();
  // The line that the page's net-pay goal seeks change (the configuration menu's choice).
  TPaycheckChangeInPayLine ChangeInPayLine() const;
  // The withholding tools of a proposal's column: a change of the federal
  // withholding by an amount, or a new amount.
  void ChangeFedWithholdingBy(TPaycheckCalcColumn aColumn, Currency aAmount);
  void SetFedWithholding(TPaycheckCalcColumn aColumn, Currency aAmount);

  // ---- events ----
  std::function<void(TframePayCalcs* aSender)> OnUpdateActionStates;
  std::function<void(TframePayCalcs* aSender)> OnScenarioChanged;
  std::function<void(TframePayCalcs* aSender)> AfterLayoutUpdated;

  // ---- parts the window and tests reach ----
  QWidget* lcPaycheckCalcs() const { return FLayoutWidget; }
  QLabel* CaptionOf(TPayCalcsRow aRow) const { return FRows[aRow].Caption; }
  QLabel* CurrentText(TPayCalcsRow aRow) const { return FRows[aRow].Curr; }
  QLabel* ProposalText(TPayCalcsRow aRow, int aProposal) const { return FRows[aRow].Text[aProposal - 1]; }
  // Shown in the page: the row itself and the current column's caption.
  bool RowShown(TPayCalcsRow aRow) const;
  QAction* actAddPaycheck1() const { return FactAdd[0]; }
  QAction* actAddPaycheck2() const { return FactAdd[1]; }
  QAction* actRemovePaycheck1() const { return FactRemove[0]; }
  QAction* actRemovePaycheck2() const { return FactRemove[1]; }
  QAction* actToggleWithholdingDisplay() const { return FactToggle; }
  QToolButton* btnReset1() const { return FReset; }
  QToolButton* btnAddCurrent() const { return FAddButton[0]; }
  QToolButton* btnProp1QuickMaxConfig() const { return FQuickMaxButton; }
  QToolButton* btnFedTax(int aProposal) const { return FProp[aProposal - 1].FedTools; }
  kui::ImageComboBox* icbProp1Scenario() const { return FProp1Scenario; }
  kui::ImageComboBox* icbProp2Scenario() const { return FProp2Scenario; }
  QLabel* lliProp2Scenario() const { return FProp2ScenarioText; }
  QMenu* pumConfig() const { return FpumConfig; }
  QMenu* pumQuickMaxConfig() const { return FpumQuickMax; }
  TPayFedTaxPopup* pumFedTax() const { return FpumFedTax; }
  std::vector<QLabel*> LocalTaxValues(TPaycheckCalcColumn aColumn) const;
  bool LocalTaxHeaderShown() const;
  // Opens the withholding tools of a proposal under its button.
  void ShowFedTaxTools(int aProposal);

protected:
  TClientSpouse GetActivePerson() const override;
  bool AllowMoveTo125() const override;
  // A confirmed itemisation: the proposal whose editor changed is read back.
  void DataChanged() override;
  // Focus in and out of the proposals' editors, Ctrl+Enter in the itemised ones.
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
  // The dynamic properties of the frame's widgets: the proposal an editor
  // belongs to, and the items a row's button stands for.
  static constexpr const char* kColumn = "calcColumn";
  static constexpr const char* kCompanion = "companionOf";

  struct TRow {
    QLabel* Caption = nullptr;
    QLabel* Curr = nullptr;
    QWidget* Cell[2] = {nullptr, nullptr};
    QLabel* Text[2] = {nullptr, nullptr};
    bool Shown = true;
  };
  // The editors of one proposal.
  struct TPropEditors {
    kui::CurrencyEdit *Income = nullptr, *AddIncome = nullptr, *Sec125 = nullptr;
    kui::CurrencyEdit *TSAPercent = nullptr, *TSADollar = nullptr, *F457Percent = nullptr, *F457Dollar = nullptr;
    kui::ImageComboBox* FedMultiJob = nullptr;
    QComboBox* FedStatus = nullptr;
    kui::SpinEdit* FedAllow = nullptr;
    kui::CurrencyEdit *AddFedDeduct = nullptr, *AddFedTax = nullptr;
    QToolButton* FedTools = nullptr;
    QComboBox* StateStatus = nullptr;
    kui::SpinEdit *StateAllow = nullptr, *StateAddAllow = nullptr;
    kui::CurrencyEdit* StateAddTax = nullptr;
    kui::CurrencyEdit *TSARothDollar = nullptr, *TSARothPercent = nullptr, *F457RothDollar = nullptr,
                      *F457RothPercent = nullptr;
    kui::CurrencyEdit *AfterTax = nullptr, *NetPay = nullptr, *CTP = nullptr;
  };

  // Building.
  static void SetBold(QWidget* aWidget, bool aBold);
  void BuildLayout();
  void BuildHeaderRow();
  void BuildMenus();
  TRow& AddRow(TPayCalcsRow aRow, const char* aName, const QString& aCaption);
  kui::CurrencyEdit* Money(int aProposal, const char* aName, double aMin, double aMax, TPayCalcsRow aRow);
  kui::CurrencyEdit* Percent(int aProposal, const char* aName, double aMax, TPayCalcsRow aRow);
  kui::SpinEdit* Spin(int aProposal, const char* aName, TPayCalcsRow aRow);
  QComboBox* Status(int aProposal, const char* aName, TPayCalcsRow aRow);
  void Place(int aProposal, TPayCalcsRow aRow, QWidget* aEditor);
  QString EditorName(int aProposal, const char* aName) const;

  // Showing.
  void ApplyRow(TPayCalcsRow aRow);
  void SetRowShown(TPayCalcsRow aRow, bool aShown);
  // Shows the listed editors of a proposal's cell, or its text when none is listed.
  void ShowInCell(TPayCalcsRow aRow, int aProposal, const std::vector<QWidget*>& aEditors);
  void ApplyColumns();
  void UpdateHeaderButtons();
  void UpdateQuickMaxButton();
  void UpdateProp2Scenarios();
  void ResetVisibleColumns();
  void FillScenarioItems(kui::ImageComboBox& aCombo, const TPaycheckIllustrationTypeSet& aTypes);
  void CreateLocalTaxPrompts();
  void UpdateFedStatusLists(const TTaxYear* aYear, bool aPre2020);
  void UpdateStateStatusLists(const TTaxYear* aYear);
  void QueueLayoutUpdated();

  // Columns.
  TPaycheck& PaycheckOf(int aProposal) const;
  TPaycheck& ColumnPaycheck(TPaycheckCalcColumn aColumn) const;
  void AssignToEditorsCurrClm();
  void AssignCurrTaxes();
  void AssignToEditorsProp(int aProposal);
  void AssignPropCalcs(int aProposal);
  void AssignLocalTaxValues(TPaycheckCalcColumn aColumn, TPaycheck& aPaycheck);
  void ReadPropEditors(int aProposal);
  void MarkLimit(kui::CurrencyEdit* aEditor, TContribLimitMark aMark);

  // Editing.
  void EditorEntered(QWidget* aEditor);
  void EditorExited(QWidget* aEditor, bool aModified);
  void ChoiceClicked(QWidget* aEditor);
  void NetPayExited(int aProposal);
  void ChangeInPayExited(int aProposal);
  void DataChangedStep();
  void Prop1ScenarioChanged();
  void Prop2ScenarioChanged();
  void OpenItems(int aProposal, bool aSec125);
  int FItemsProposal = 1;

  // Menus.
  void ConfigMenuShowing();
  void QuickMaxMenuShowing();
  void QuickMaxClicked();
  void FedTaxLineClicked();
  TPayFedWithholdChange GetFedWithholdChage() const;

  TPaycheckIllFor FPayIllFor;
  TPaycheckIllustrationTypeSet FIllTypes;
  int FLastFedTaxYearID = -1, FLastStateTaxYearID = -1;
  bool FLastFedUsePre2020W4 = false;
  bool FBuilt = false;
  bool FProp1Editable = false;
  bool FFirstTimeHozAlign = true;
  TPaycheckTaxDisplayMethod FTaxDisplay = ptdmDetails, FLastTaxDisplay = ptdmTotal;
  TPaycheckCalcColumn FPayCalcColumn = pcsCurrent;
  QWidget* FFocusedEditor = nullptr;
  TSystemSetup* FSystemSetup = nullptr;
  bool FHasSpousePaycheck = false;
  bool FAllControlsDisabled = false;
  bool FLayoutUpdateQueued = false;
  TVisibleColumns FColumns;
  TPaycheckIllustrationType FProp2Shown = pitProposed2;

  QWidget* FLayoutWidget = nullptr;
  QGridLayout* FGrid = nullptr;
  TRow FRows[kPayCalcsRowCount];
  TPropEditors FProp[2];
  kui::ImageComboBox* FProp1Scenario = nullptr;
  kui::ImageComboBox* FProp2Scenario = nullptr;
  QLabel* FProp2ScenarioText = nullptr;
  QLabel* FCurrTotalTax1 = nullptr;
  QLabel* FPropTotalTax1[2] = {nullptr, nullptr};
  QToolButton* FToggleButton = nullptr;
  QToolButton* FReset = nullptr;
  QToolButton* FConfigButton = nullptr;
  QToolButton* FAddButton[2] = {nullptr, nullptr};
  QToolButton* FRemoveButton[2] = {nullptr, nullptr};
  QToolButton* FQuickMaxButton = nullptr;
  QAction* FactAdd[2] = {nullptr, nullptr};
  QAction* FactRemove[2] = {nullptr, nullptr};
  QAction* FactToggle = nullptr;
  QAction* FactFocus[2] = {nullptr, nullptr};
  QWidget* FHeaderCell[3] = {nullptr, nullptr, nullptr};

  // Local taxes: a caption box and one value box per column.
  QWidget* FLocalCaptions = nullptr;
  QVBoxLayout* FLocalCaptionsLayout = nullptr;
  QWidget* FLocalColumns[3] = {nullptr, nullptr, nullptr};
  QVBoxLayout* FLocalColumnLayouts[3] = {nullptr, nullptr, nullptr};
  std::vector<QLabel*> FlstLocalTaxLbls[3];
  std::vector<int> FLocalTaxIndexes;
  bool FLocalHeader = false;

  QMenu* FpumConfig = nullptr;
  QAction *FdxbbTSAAct = nullptr, *Fdxbb457Act = nullptr, *FdxbbPreTaxAct = nullptr, *FdxbbRothAct = nullptr;
  QMenu* FpumQuickMax = nullptr;
  QAction* FQuickMaxInc[4] = {};
  QAction* FQuickMaxProp[3] = {};
  TPayFedTaxPopup* FpumFedTax = nullptr;
};

}  // namespace kivu
