#pragma once
// The what-if scenario editor of the Calculations page: a picker of the
// result pages, the selector of the client's scenarios ("Current Scenario"
// first, then the scenarios stored in the client's gap settings, with add,
// delete and rename), and one editor per overridable value on the pages
// "General", "Client", "Spouse", "Special Expenses" and "Accounts", each
// with the client's current value beside it and a reset marker that shows
// while the active scenario changes it. Which rows show, their captions and
// ranges and the label texts come from the core rules
// (scenario_editor_rules.h, scenario_value_labels.h); the window maps them
// onto its layout by name.
//
// The calls the Calculations page makes when printing are virtual.
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gap/entry/frames/custom_prompt_base_form.h"
#include "gap/scenarios/frames/scenario_custom_gui.h"
#include "gap/scenarios/frames/scenario_custom_prompts.h"
#include "gap_core/scenarios/scenario_change_images.h"
#include "gap_core/scenarios/scenario_data_items.h"
#include "gap_core/scenarios/scenario_editor_facts.h"
#include "gap_core/scenarios/scenario_editor_rules.h"
#include "gap_core/scenarios/scenario_editor_values.h"
#include "model/model_enums.h"

class QAction;
class QMenu;
class QTableWidget;
class QToolButton;

namespace kivu {

class TDBCalcFormClass;
class TDefaultSetup;
class TFedCalcScenarioMgr;
class TGapScenarioConfig;
class TGapScenarioList;
class TPensionConfig;
class TdmFedPenData;
class TdmFedPrintScenarios;
class TMemIniFile;
class TRetireCalcs;
class TfrmScenarioCustomGUI;
namespace kui {
class HintController;
class ImageComboBox;
class LayoutControl;
class LayoutGroup;
class LayoutItem;
class Timer;
}  // namespace kui

class TfrmGapScenarios : public TfrmCustomPromptBaseForm {
  Q_OBJECT
public:
  static constexpr int kHelpContext = 74700;
  static constexpr const char* kViewModeSection = "TfrmGapScenarios";

  TfrmGapScenarios(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData);
  ~TfrmGapScenarios() override;

  // ---- what the Calculations page calls ----
  // Null before a page list was given.
  const TDBCalcFormClass* ActiveCalcPage() const;
  // Ignored while the window fills itself.
  void SetActiveCalcPage(const TDBCalcFormClass* aValue);
  // -1 when the selector has no value.
  virtual int ActiveScenarioID() const;
  // An ID that no entry has selects "Current Scenario".
  virtual void SetActiveScenarioID(int aValue);
  virtual std::string ActiveScenarioName() const;
  virtual bool HasScenarios() const;
  bool DataHasChanged() const { return FDataHasChanged; }
  int RequiredWidth() const { return FRequiredWidth; }
  kui::HintController* HSC() const { return FHSC; }
  void SetHSC(kui::HintController* aValue) { FHSC = aValue; }

  void InitDefaultValues();
  // The stored scenarios from the client's gap settings; a scenario that
  // cannot be read is named in a message (once per window) and kept as stored.
  void LoadData(TMemIniFile& aIni);
  void SaveData(TMemIniFile& aIni, bool aUpdateDataChanged);
  // Null without a projection context.
  TGapScenarioConfig* ScenarioConfig() const { return FScenarioConfig.get(); }
  TGapScenarioList* ScenarioList() const { return FScenarioList.get(); }
  // The current data the scenarios fall back to ("Current Scenario").
  TScenarioDataItems& DefaultData() { return FDefaultData; }
  void ActivatePage();
  // The result page classes of the visible navigation links, in link order.
  void UpdateCalcPages(const std::vector<const TDBCalcFormClass*>& aClasses);
  const std::vector<const TDBCalcFormClass*>& CalcPages() const { return FCalcPages; }
  void UpdateDisplayValues();
  void UpdateActiveAnalysisControls(const TRetireSavingsSolutionSet& aCVS);
  const TRetireSavingsSolutionSet& ActiveAnalysisControls() const { return FLastCVS; }
  void UpdateRetirePayoutMethods();
  // "Current Scenario" with 0, then each scenario's name and ID.
  virtual std::vector<std::pair<std::string, int>> GetScenarios() const;
  // The comparison of all scenarios for printing: the current data and each
  // scenario of the chooser into the comparison module, which applies each
  // in turn; the scenario active before is put back on every way out.
  virtual void PreparePrint();
  // The comparison report's data (made on first use); null without a projection.
  TdmFedPrintScenarios* PrintScenarios();
  // Around a save of the client: the client's own data into the projection
  // while it is saved, then the active scenario back.
  virtual void BeforeSave();
  virtual void AfterSave();
  // "Make Current Scenario": after the user agreed, the active scenario's
  // values are written into the client's records and become the current
  // data, and the scenario is removed. False when nothing was done.
  bool MakeActiveScenarioCurrent(bool aAsk = true);
  // The current data's values as the editors were last filled with them.
  const TScenarioEditorValues& DefaultValues() const { return FDefaultValues; }
  int Activations() const { return FActivations; }

  // ---- the selector ----
  std::string GetNewScenarioName() const;
  void AddScenario();
  void DeleteActiveScenario(bool aAsk);
  void RenameActiveScenario();
  // Null when nothing is selected; the current data for entry 0.
  TScenarioDataItems* GetActiveScenarioData() const;
  // The common reaction to any change: stores, applies, updates, tells the host.
  void ScenarioDataChanged();

  // ---- editors, rules and labels ----
  // What the editors hold, by data type, and back (filling raises the loading counter).
  TScenarioEditorValues EditorValues() const;
  void SetEditorValues(const TScenarioEditorValues& aValues);
  // The facts of the client's calculation the rules read (refreshed by
  // InitDefaultValues, UpdateControls and AssignDefaultToDisplay).
  const TScenarioEditorFacts& Facts() const { return FFacts; }
  void UpdateControls();
  void AssignDefaultToDisplay();
  void UpdateDataChangeImages();
  // The view mode: 0 pages as tabs ("&Category"), 1 one under the other ("&Vertically").
  int GetViewMode() const;
  void SetViewMode(int aMode);

  TFedCalcScenarioMgr* Mgr() const { return FMgr; }
  kui::LayoutControl* Layout() const { return FLayout; }
  kui::ImageComboBox* ScenarioSelector() const { return FicbScenario; }
  kui::ImageComboBox* CalcPagesCombo() const { return FicbCalcPages; }
  QMenu* ConfigMenu() const { return FbpumConfig; }
  // The contribution-method popup of the four plan accounts' contribution controls.
  QMenu* ContribMethodMenu() const { return FbpumContribMethod; }
  // The editor of a data type (the start-method combo has its own name), or null.
  QWidget* Editor(TRetireScenarioDataType aType) const;
  QWidget* Control(const std::string& aName) const;
  TRetireScenarioCustomPrompts& CustomPrompts() { return FCustomPrompts; }
  TfrmScenarioCustomGUI* PromptForm(TScenarioPromptColumn aColumn, TClientSpouse aCS) const;
  const TScenarioChangeImages* DataChangeImages() const { return FDataChangeImages.get(); }
  // The last error of the person's plan prompt script, shown in the plan-prompt group ('' when none).
  std::string PromptScriptError(TClientSpouse aCS) const;

  // ---- commands ----
  // The reset marker's click: its types' changes leave the active scenario.
  void ResetMarker(const std::string& aMarkerName);
  void ClearScenarioChanges(int aActID, const std::string& aPromptName, const TRetireScenarioDataTypeSet& aTypes);
  // Opens the contribution-method popup below a contribution control (the
  // maximum button or an amount editor of an account). A control of no
  // account, or an account without contribution settings, opens nothing.
  bool PopupContribMethod(QWidget* aControl);
  // Makes the scenario of that name (case ignored) the active one, as the
  // comparison print steps through the scenarios; raises EKIVUException when
  // the chooser has no such entry.
  void SelectScenarioByName(const std::string& aName);
  // The delay of the tax-factor bars before their change is taken (50 ms).
  kui::Timer* DelayTimer() const { return FtmrDelayDataChanged; }

  std::function<void(TfrmGapScenarios*, bool aDataChanged)> OnScenarioChanged;
  std::function<void(TfrmGapScenarios*)> OnCalcPageChanged;
  std::function<void(TfrmGapScenarios*)> OnWidthChanged;
  std::function<void(TfrmGapScenarios*)> OnUpdateCurrScenario;
  std::function<void(TfrmGapScenarios*)> OnUpdateActiveAnalysisCtrls;

protected:
  void DoDataChanged() override;
  // Up and Down in a number editor step it by 1 within its bounds.
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
  void ControlExit(TScriptControl& aControl) override;

private:
  void LoadClaimingScenarios();
  struct TRowSpec;
  void BuildLayout();
  void BuildGeneralPage(kui::LayoutGroup& aPage);
  void BuildPersonPage(kui::LayoutGroup& aPage, TClientSpouse aCS);
  void BuildConfigMenu();
  void BuildContribMethodMenu();
  // The account's contribution method (0 percent, 1 dollars, 2 maximum), or
  // none without an account with contribution settings; SetContribMethodOf
  // sets it and says whether it changed.
  std::optional<int> ContribMethodOf(TClientSpouse aCS, TSceanrioRetireActType aAct) const;
  bool SetContribMethodOf(TClientSpouse aCS, TSceanrioRetireActType aAct, int aMethod);
  // A method set from the popup: a scenario keeps it; under the current data
  // it becomes the client's own.
  void ContribMethodChosen();
  // What the projection holds into the client's person, pension and special-expense rows.
  void WriteCurrentToRecords();
  // Caption and editor widths at the screen's pixel scale.
  void ScaleCaptionWidths();
  // A reset marker's button: flat, never focused, hinted "Reset Changed Value".
  static QToolButton* NewResetButton(const QString& aName);
  kui::LayoutGroup* AddRow(kui::LayoutGroup& aParent, const TRowSpec& aRow);
  void AssignRepositoryItems();
  void ApplyView(const TScenarioEditorView& aView);
  void FillSelector(int aSelectID);
  void LoadActiveScenario();
  // The client's values into the editors; with aOverwrite also while a scenario is shown.
  // While the current data is shown they are also kept as the default data.
  void AssignCalcsToEditors(bool aOverwrite);
  void SaveActiveScenarioData();
  // The list (over the default data) into the projection, and with aEditors
  // into the editors too.
  void ApplyScenario(const TScenarioDataItems& aItems, bool aEditors = true);
  // The editors' values, with every value the editors show unchanged from
  // the current data taken at the current data's own precision.
  TScenarioEditorValues ChangedEditorValues() const;
  void RepairPayoutMethods(bool& aChanged);
  void CreateDataChangeImages();
  void CreatePersonCustomPrompts(TClientSpouse aCS);
  void ClearPersonCustomPrompts(TClientSpouse aCS);
  void ShowPromptScriptError(TClientSpouse aCS, const std::string& aMessage);
  void RefreshFacts();
  void UpdateViewMode();
  void BeginLayoutUpdate();
  void CheckWidth();
  void RestartDelayTimer();

  TdmFedPenData* FdmData;
  TRetireCalcs* FRetireCalcs;
  TPensionConfig* FPensionConfig = nullptr;
  TDefaultSetup* FDefaultSetup = nullptr;
  std::unique_ptr<TGapScenarioConfig> FScenarioConfig;
  // The client's stored claiming scenarios (ID, short description), for the
  // chooser and the comparison report.
  std::vector<std::pair<int, std::string>> FClaimingScenarios;
  TScenarioDataItems FDefaultData{STR_CURRENT_SCENARIO};
  TScenarioEditorValues FDefaultValues;
  // What the editors showed of the default values.
  TScenarioEditorValues FDefaultShown;
  std::unique_ptr<TGapScenarioList> FScenarioList;
  std::unique_ptr<TdmFedPrintScenarios> FdmPrintScenarios;
  TFedCalcScenarioMgr* FMgr = nullptr;
  TScenarioEditorFacts FFacts;
  TRetireSavingsSolutionSet FLastCVS;
  std::unique_ptr<TScenarioChangeImages> FDataChangeImages;
  TRetireScenarioCustomPrompts FCustomPrompts;
  TfrmScenarioCustomGUI* FCustomPromptOwner[2][2] = {};
  int FLastCreateID[2] = {-1, -1};
  std::vector<const TDBCalcFormClass*> FCalcPages;
  const TDBCalcFormClass* FActiveCalcPage = nullptr;
  std::set<std::string> FShownMessages;
  kui::HintController* FHSC = nullptr;
  kui::Timer* FtmrDelayDataChanged = nullptr;
  bool FDataHasChanged = false;
  int FRequiredWidth = 0;
  int FActivations = 0;

  kui::LayoutControl* FLayout = nullptr;
  kui::LayoutGroup* FlgPagesTabs = nullptr;
  kui::LayoutGroup* FlgPagesVert = nullptr;
  std::vector<kui::LayoutGroup*> FPages;
  kui::ImageComboBox* FicbCalcPages = nullptr;
  kui::ImageComboBox* FicbScenario = nullptr;
  QToolButton* FbtnConfig = nullptr;
  QMenu* FbpumConfig = nullptr;
  QMenu* FbpumContribMethod = nullptr;
  QAction* FactContribPercent = nullptr;
  QAction* FactContribDollar = nullptr;
  QAction* FactContribMax = nullptr;
  // The account the open contribution-method popup belongs to.
  TClientSpouse FPopupCS = csClient;
  TSceanrioRetireActType FPopupAct = sratPreTax;
  QAction* FactCategory = nullptr;
  QAction* FactVertically = nullptr;
  QAction* FactAccumROR = nullptr;
  QAction* FactDistOptions = nullptr;
  QAction* FactDisableEditors = nullptr;
  QTableWidget* FgrdSpecialExpenses = nullptr;
  std::map<TRetireScenarioDataType, QWidget*> FEditors;
  std::map<std::string, QWidget*> FControls;
  // Row name ("lgClientRetireAge") to the item whose caption the rules set.
  std::map<std::string, kui::LayoutItem*> FRowCaptions;
};

}  // namespace kivu
