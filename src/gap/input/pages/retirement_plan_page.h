#pragma once
// The input page of one person's retirement plan: the plan choice, the
// defined-benefit editors, the breaks in service with their grid, the
// page's data check and the copy of its values into the person's account.
// One page per person: TframeFedClientPension and TframeFedSpousePension.
// The rules live in plan_page_rules.h; the page fills their inputs from its
// editors and the person's account and applies the answers.
#include <QPointer>
#include <optional>

#include "gap/input/frame/base_adv_pension.h"
#include "gap_core/input/plan_page_rules.h"
#include "gap_core/input/plan_page_values.h"

class QComboBox;
class QLineEdit;
class QMenu;
class QTimer;

namespace kivu {

namespace kui {
class CurrencyEdit;
class DateEdit;
class LayoutControl;
class LayoutGroup;
class LayoutItem;
class SpinEdit;
class ValueEdit;
}  // namespace kui

class TBISGrid;
class TPlanDCEditors;
class TPlanQuestionsMenu;
class TDBDataSet;
class TfrmActAccumGrid;
class TfrmCustomGUIPrompts;
class TFedPlanPageGroups;
class TDBAccount;
class TPensionAccount;
class TRetirePerson;
class TRetirePlanMenuMgr;

class TframeFedBasePension : public TframeBaseAdvPension {
  Q_OBJECT
public:
  TframeFedBasePension(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData, TClientSpouse aCS);
  ~TframeFedBasePension() override;

  static constexpr int kHelpContext = 48400;
  static std::string CaptionFor(TClientSpouse aCS) { return GetPersonsFirstName(aCS) + " Retirement Plan"; }
  TClientSpouse CS() const { return FCS; }

  bool HasPensionPlan() const override { return true; }
  int PensionPlanID() const override;
  void LoadData() override;
  void LoadFinished() override;
  void SaveData() override;
  // A scenario made the client's data: the prompt editors show the account's values again.
  void UpdateCurrScenario() override;
  void AssignCalcValues() override;
  void UpdateControls() override;
  void ClearDataErrors() override;
  void Activate() override;
  void Deactivate() override;
  void AfterShow() override;

  void PensionPlanChanged(bool aNotify);
  void ConfigCustomRetirePlanPrompts();
  void LoadCustomData();
  void SaveCustomData();
  TDBDataSet& GetCSBISDataset() const;
  TDateTime GetDOE() const;
  TDateTime GetRetireDate() const;
  // 0 none, 1 defined benefit, 2 defined contribution.
  int GetPlanType() const;
  void UpdateDOERange();
  void UpdateBIS();
  bool HasBreaksInService() const;
  void SetBreaksInServiceChoice(int aValue);
  // The editors' values as the projection takes them.
  TPlanPageValues PageValues() const;
  // The rules' input as the editors and the person's account give it.
  TPlanPageInput LayoutInput() const;

  // Named parts, for the window and tests.
  kui::LayoutControl* lctrlRetirePrompts() const { return FLayout; }
  kui::LayoutGroup* Group(const char* aName) const;
  kui::LayoutItem* Item(const char* aName) const;
  QComboBox* dbicbPensionPlans() const { return FPlans; }
  QComboBox* dbicbDBYOSMethod() const { return FYOSMethod; }
  kui::DateEdit* dbdteDB_DOE() const { return FDOE; }
  kui::DateEdit* dbdteDC_DOE() const { return FDCDOE; }
  kui::DateEdit* dbdteSpousesDOB() const { return FSpousesDOB; }
  kui::CurrencyEdit* dbcurDBAddFunds() const { return FAddFunds; }
  kui::SpinEdit* dbcurDBAddCreditingYOS() const { return FAddCreditingYOS; }
  kui::SpinEdit* dbcurDBAddQualifyingYOS() const { return FAddQualifyingYOS; }
  kui::CurrencyEdit* dbcurDCActBalance() const { return FDCBalance; }
  kui::SpinEdit* dbcurDCAccumROR() const { return FDCAccumROR; }
  TBISGrid* BISGrid() const { return FBISGrid; }
  QTimer* tmrBISDataChanged() const { return FBISTimer; }
  QTimer* tmrUpdateCalcs() const { return FCalcsTimer; }
  TfrmCustomGUIPrompts* CustomPrompts() const { return FfrmCustomPrompts; }
  // The defined-contribution editors and the cash-balance payout section.
  TPlanDCEditors* DCEditors() const { return FDCEditors; }
  // The configuration-question menu beside the plan list.
  TPlanQuestionsMenu* QuestionsMenu() const { return FQuestionsMenu; }
  // The grid's rows as the rules read them.
  std::vector<TBISRow> BISRows() const;
  // The navigator's insert: a row before the focused one, with default dates.
  void InsertBISRow();
  // The first row's start of service.
  TDateTime GetBISFirstStartDate() const;
  // A typed date checked against the editor's range (its validate event).
  void ValidateDOEEntry(kui::DateEdit* aEditor, std::string& aDisplay, std::string& aErrorText, bool& aError);
  int GridRowsShown() const { return FGridRowsShown; }
  bool BISStartCellInError(int aRow) const;
  // The main data module's plan list was rebuilt: the list offers its plans,
  // the chosen one still chosen when it is among them.
  void PensionPlanListChanged() override;
  TRetirePlanMenuMgr* PlanVisibleMgr() const { return FPlanVisibleMgr; }
  QMenu* VisiblePlansMenu() const { return FVisiblePlans; }
  TFedPlanPageGroups* FedGroups() const { return FFedGroups; }

private:
  TDBDataSet& Row() const;
  TRetirePerson* Person() const;
  TPensionAccount* Account() const;
  void BuildLayout();
  void FillPlanList();
  void LoadEditors();
  void BISChoiceClicked();
  void BISDataEdited();
  void BISRowLeft();
  void BISRowInserted(int aRow);
  void WriteInt(const char* aColumn, int aValue);
  void WriteFloat(const char* aColumn, std::optional<double> aValue);
  void WriteDate(const char* aColumn, std::optional<TDateTime> aValue);
  // The account's deferred-retirement election into the person's row.
  void StoreDeferredElection(const TDBAccount& aAct);
  void WriteText(const char* aColumn, const std::string& aValue);
  void WriteBool(const char* aColumn, bool aValue);
  void EditorExited(kui::ValueEdit* aEditor);
  void ListChanged(QComboBox* aList);
  void PlanListChanged();
  void BeginLayoutUpdate();
  void ApplyLayout(const TPlanPageLayout& aLayout);
  void UpdateDBCOLAControls();
  bool DBColumnVisible() const;
  bool CustomDataApplies() const;
  // The prompts group of the account's plan type is shown.
  bool CustomPromptsShown() const;

  TClientSpouse FCS;
  kui::LayoutControl* FLayout = nullptr;
  QComboBox* FPlans = nullptr;
  QLineEdit* FCustomPlanName = nullptr;
  QComboBox* FYOSMethod = nullptr;
  kui::SpinEdit* FYOSThroughDate = nullptr;
  kui::DateEdit* FYOSDate = nullptr;
  kui::DateEdit* FDOE = nullptr;
  kui::CurrencyEdit* FAddFunds = nullptr;
  kui::SpinEdit* FAddCreditingYOS = nullptr;
  kui::SpinEdit* FAddQualifyingYOS = nullptr;
  kui::DateEdit* FSpousesDOB = nullptr;
  QComboBox* FCOLAMethod = nullptr;
  QComboBox* FCOLAFreq = nullptr;
  kui::SpinEdit* FCOLAPercentOfInflation = nullptr;
  kui::SpinEdit* FCOLAMax = nullptr;
  kui::SpinEdit* FCOLAFixedRate = nullptr;
  QComboBox* FDivorceMethod = nullptr;
  kui::CurrencyEdit* FDivorceDollar = nullptr;
  kui::SpinEdit* FDivorcePercent = nullptr;
  kui::SpinEdit* FDivorcePercentYOS = nullptr;
  kui::DateEdit* FDCDOE = nullptr;
  kui::CurrencyEdit* FDCBalance = nullptr;
  kui::SpinEdit* FDCAccumROR = nullptr;
  TBISGrid* FBISGrid = nullptr;
  QTimer* FCalcsTimer = nullptr;
  QTimer* FBISTimer = nullptr;
  QMenu* FVisiblePlans = nullptr;
  TRetirePlanMenuMgr* FPlanVisibleMgr = nullptr;
  TfrmCustomGUIPrompts* FfrmCustomPrompts = nullptr;
  TFedPlanPageGroups* FFedGroups = nullptr;
  TPlanDCEditors* FDCEditors = nullptr;
  TPlanQuestionsMenu* FQuestionsMenu = nullptr;
  // The last failure of the shown plan's prompt script, kept among the
  // page's data errors until another plan's prompts are built.
  std::string FCustomPromptError;
  QPointer<TfrmActAccumGrid> FfrmActAccumGrid;
  int FAssigningCalcValues = 0;
  int FLoadingCustomData = 0;
  bool FContribDataChanged = false;
  bool FUpdatedDBCtrls = false;
  bool FBISDataChanged = false;
  int FBISTag = 0;
  int FLastPlanID = 0;
  int FGridRowsShown = 3;
  TDateRange FDOERange{};
  bool FHasDOERange = false;
};

class TframeFedClientPension : public TframeFedBasePension {
  Q_OBJECT
public:
  TframeFedClientPension(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData)
      : TframeFedBasePension(aOwner, aRetireCalcs, aPenData, csClient) {}
  static std::string ClassGetCaption() { return CaptionFor(csClient); }
  static int ClassGetOrder() { return 25; }
  static TClientSpouse ClassCS() { return csClient; }
  static const TFederalFrameClass& Class();
  const TFederalFrameClass& PageClass() const override { return Class(); }
};

class TframeFedSpousePension : public TframeFedBasePension {
  Q_OBJECT
public:
  TframeFedSpousePension(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData)
      : TframeFedBasePension(aOwner, aRetireCalcs, aPenData, csSpouse) {}
  static std::string ClassGetCaption() { return CaptionFor(csSpouse); }
  static int ClassGetOrder() { return 35; }
  static TClientSpouse ClassCS() { return csSpouse; }
  static bool ClassPageAvailable(const TRetireCalcs* aRetireCalcs);
  static const TFederalFrameClass& Class();
  const TFederalFrameClass& PageClass() const override { return Class(); }
};

}  // namespace kivu
