#pragma once
// The "Overview" result page: for the client or the spouse, the key dates,
// ages and life expectancies, the Social Security start, the retirement plan
// at retirement (for a defined-benefit plan the survivor payout option grid)
// and the calculation notes, with two side panels of options.
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

#include "gap_core/results/db_option_data.h"
#include "gap/results/frame/db_calc_base_frame.h"
#include "gap_core/settings/pension_config.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QTableWidget;
class QTabWidget;
class QToolButton;

namespace kivu {

namespace kui {
class CurrencyEdit;
class FieldDataSet;
class GridView;
}
class TDBAccount;
class TDBOptionGrid;
class TDBPlan;
class TfrmDBFASMethod;
class TGridWidthHandle;
class TOverviewGridOptions;
class TOverviewValueGroup;
class TRetirePerson;

class TfrmPensionOverview : public TfrmDBCalcBaseFrame {
  Q_OBJECT
public:
  TfrmPensionOverview(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData, TRetireCalcs* aRetireCalcs,
                      TdmDBCalcs* aPenCalcs);
  ~TfrmPensionOverview() override;

  static int ClassPageOrder() { return 5; }
  static std::string ClassDescrip() { return "Proivdes an overivew of the various values at retirement."; }
  static std::string ClassPageName() { return "Overview"; }
  static bool ClassRequired() { return true; }
  static TGapPageType ClassPageType() { return gptOverview; }
  static std::string CalcReportPageName() { return "Gap_Overview"; }
  static std::string ImageBaseName(TCalcImageSize) { return "OVERVIEW"; }
  static const TDBCalcFrameClass& Class();
  const TDBCalcFrameClass& PageClass() const override { return Class(); }

  void AfterCreate() override;
  void UpdateDisplay(TPensionActionState aState) override;
  void LoadData() override;
  void SaveData() override;
  bool DataChanged() const override { return FDataChanged; }
  void PreparePrint() override;
  bool GetReportGraphic(TKIVUReportGraphic&) override { return false; }
  bool HasCapture() const override { return true; }
  // The page's values under the caption "Overview".
  void GetCapture(TCaptureList& aCap) override;
  TRetireSavingsSolutionSet GetConfigurableControls(TValueSetFor aFilter) const override;
  bool UsesDockSite() const override { return true; }
  void LoadDockPanelStates() override;
  void SaveDockPanelStates() override;

  // ---- Option handlers ----
  // The two option combos: stores the choices and rewrites the life
  // expectancy rows; a new savings frequency also recalculates.
  void OptionsChanged(QComboBox* aSource);
  // Leaving the manual final-average-salary editor after typing into it.
  void FASManualExit();
  // Opens the final-average-salary method window under the control.
  void SelectFASMethod(QWidget* aControl);
  // The method window closed: stores what it changed.
  void FASMethodClosed(TfrmDBFASMethod& aDialog);

  // The client's and the spouse's rows of the client database (the main
  // data module's unless set).
  void SetPersonRow(TClientSpouse aCS, kui::FieldDataSet* aRow);

  // ---- What the page shows (read by tests and the printed report) ----
  QComboBox* LifeExpectCombo(bool aDBPanel) const { return aDBPanel ? FDBLifeExpect : FLifeExpect; }
  QComboBox* SavingsFreqCombo(bool aDBPanel) const { return aDBPanel ? FDBSavingsFreq : FSavingsFreq; }
  // The header rows' captions in order, and a row's values.
  std::vector<std::string> HeaderCaptions() const;
  std::string HeaderValue(const std::string& aCaption, int aColumn) const;
  int HeaderWrites() const { return FHeaderWrites; }
  int LifeExpectWrites() const { return FLifeExpectWrites; }
  std::vector<std::string> DBLines() const;
  kui::CurrencyEdit* FASManualEdit() const { return FFASManual; }
  QToolButton* FASMethodButton() const { return FFASMethodButton; }
  TfrmDBFASMethod* FASMethodDialog() const;
  // A group's rows ("caption|value|...") and notes; empty when it is hidden.
  std::vector<std::string> GroupLines(const QString& aName) const;
  // The captions of the debug values' tabs; empty while the group is hidden.
  QStringList DebugTabs() const;
  // The Social Security group: "caption|value" for each value row shown,
  // then the scenario labels shown (as rich text); empty while hidden.
  std::vector<std::string> SocialSecurityLines() const;
  // The account messages shown: "type|account|message".
  std::vector<std::string> AccountMessages() const;
  // The footer's notes and debug values one above the other.
  bool FooterStacked() const;
  // The notes label's width; -1 when it takes the page's width.
  int NotesWidth() const;
  QCheckBox* IncludeDebugNotes() const { return FIncludeDebugNotes; }
  std::string NotesText() const { return FNotes->text().toStdString(); }
  TDBOptionData* OptionData() const { return FDBOptionsData.get(); }
  TDBOptionGrid* OptionGrid() const { return FOptionGrid.get(); }
  TOverviewGridOptions* GridOptions() const { return FGridOptions; }
  TGridWidthHandle* GridWidthHandle() const { return FGridWidthHandle; }
  // The note under the option grid; empty while hidden.
  std::string GridNote() const;
  // A click in the grid: the check-box column makes the row's option the
  // active one.
  void OptionCellClicked(int aRecord, int aItem);
  TPensionConfig& PensionConfig() const;
  int DBDetailsDisplayOption() const { return FDBDetailsDisplayOption; }
  // The months before delayed savings start (the gap data module's).
  int MonthsToWait() const { return FMonthsToWait; }

private:
  struct THeaderRow {
    QLabel* Caption;
    QLabel* Current;
    QLabel* Retirement;
    bool LifeExpect;
    bool Spouse;
  };
  void BuildHeader();
  void BuildSidePanels();
  QComboBox* AddCombo(QGridLayout& aLayout, int aRow, const QString& aCaption, const QStringList& aItems);
  void SetCombosFromConfig();
  void UpdateHeader();
  void WriteLifeExpectRows();
  void UpdateSocialSecurity();
  void UpdateDBAct();
  // The grid options in the side panel follow the grid's loaded layout and
  // the person's savings captions.
  void SyncGridOptions(const TDBPlan* aPlan);
  void UpdateNotes();
  // Rebuilds the option rows and refits the grid's height to a new count.
  void RefreshOptionRows();
  void ApplyGridWidth();
  void ConnectGridOptions();
  // The grid's columns and bands after a change of the grid options.
  void ApplyOptionGridLayout();
  void ApplyFooterLayout();
  void UpdateActMsgs();
  void UpdateDCAct(TRetirePerson& aPerson);
  void UpdateIncomeNeed();
  void UpdateFederal(TDBAccount& aAct);
  void AddFASLine(TDBAccount& aAct, const std::string& aCaption);
  void UpdateDebugValues(TRetirePerson* aPerson);
  kui::FieldDataSet* PersonRow();
  void BuildFASCell(QWidget* aParent);
  TOverviewValueGroup* AddGroup(const QString& aTitle, const QString& aName);
  void AddDBLine(const std::string& aCaption, const std::string& aValue);
  void ClearDBLines();
  void ShowPanelFor(int aPlanType);

  bool FDataChanged = false;
  std::unique_ptr<TDBOptionData> FDBOptionsData;
  std::unique_ptr<TDBOptionGrid> FOptionGrid;
  bool FDBGridSettingsLoaded = false;
  bool FDBGridColumsConfigured = false;
  TRetireTaxMethod FLastTaxMethod = rtmNone;
  int FLoading = 0;
  int FDBDetailsDisplayOption = 0;
  int FMonthsToWait = 0;
  int FShownPanelType = -1;
  int FDisplayedPlanType = -1;
  bool FGridOptionsSynced = false;
  int FHeaderWrites = 0;
  int FLifeExpectWrites = 0;
  std::unique_ptr<TPensionConfig> FOwnConfig;

  QWidget* FContent = nullptr;
  QGroupBox* FHeaderGroup = nullptr;
  QGridLayout* FHeaderLayout = nullptr;
  std::vector<THeaderRow> FHeaderRows;
  QGroupBox* FSSGroup = nullptr;
  QLabel* FSSStartAge = nullptr;
  QLabel* FSSStartDate = nullptr;
  QLabel* FSSInitialValue = nullptr;
  QLabel* FSSCaptions[3] = {};
  QLabel* FSSDetails = nullptr;
  QLabel* FSSErrors = nullptr;
  QGroupBox* FDBGroup = nullptr;
  QGridLayout* FDBLinesLayout = nullptr;
  std::vector<std::pair<QLabel*, QLabel*>> FDBLines;
  kui::GridView* FOptionsView = nullptr;
  QLabel* FGridNote = nullptr;
  TGridWidthHandle* FGridWidthHandle = nullptr;
  TOverviewGridOptions* FGridOptions = nullptr;
  QWidget* FFASCell = nullptr;
  QLabel* FFASValue = nullptr;
  kui::CurrencyEdit* FFASManual = nullptr;
  QToolButton* FFASMethodButton = nullptr;
  QPointer<TfrmDBFASMethod> FFASDialog;
  kui::FieldDataSet* FPersonRows[2] = {};
  std::unique_ptr<kui::FieldDataSet> FOwnPersonRows[2];
  QGroupBox* FMsgGroup = nullptr;
  QTableWidget* FMsgGrid = nullptr;
  std::vector<TOverviewValueGroup*> FGroups;
  TOverviewValueGroup* FDCGroup = nullptr;
  TOverviewValueGroup* FSavingsGroup = nullptr;
  TOverviewValueGroup* FNeedGroup = nullptr;
  TOverviewValueGroup* FLifeBalanceGroup = nullptr;
  TOverviewValueGroup* FTSPGroup = nullptr;
  TOverviewValueGroup* FLeaveGroup = nullptr;
  TOverviewValueGroup* FSupplementGroup = nullptr;
  QGroupBox* FDebugGroup = nullptr;
  QTabWidget* FDebugTabs = nullptr;
  QWidget* FFooter = nullptr;
  QBoxLayout* FFooterLayout = nullptr;
  QGroupBox* FNotesGroup = nullptr;
  QLabel* FNotes = nullptr;
  QCheckBox* FIncludeDebugNotes = nullptr;
  QPointer<kui::DockPanel> FdpnlDBGridConfig;
  QPointer<kui::DockPanel> FdpnlGridConfig;
  QComboBox* FLifeExpect = nullptr;
  QComboBox* FSavingsFreq = nullptr;
  QComboBox* FDBLifeExpect = nullptr;
  QComboBox* FDBSavingsFreq = nullptr;
};

void RegisterOverviewPage();

}  // namespace kivu
