#pragma once
// TfrmChildBatchPaycheck: the "Batch Processing" calculator window. It works
// on many clients at once: the adviser chooses what to produce, which
// clients, a few options, the order and the named layouts, and prints
// through the program's print page; the batch run engine counts, runs and
// prints. The choices are kept in the batch settings ("BP_LAYOUT").
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calculators/batch/model/bp_layout_config.h"
#include "calculators/batch/run/batch_paycheck_dm.h"
#include "datamodules/kivu_configs_dm.h"
#include "ui/framework/calculate_form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace kivu {

namespace kui {
class LayoutControl;
class LayoutGroup;
class LayoutItem;
class Ribbon;
}  // namespace kui

class TBatchProcPrintConfigEditor;
class TBPClientPicker;
class TBPHistoryPanel;
class TBPGroupSetChooser;
class TfrmBPProgressDlg;

class TfrmChildBatchPaycheck : public TCalculateForm {
  Q_OBJECT
public:
  explicit TfrmChildBatchPaycheck(QWidget* aOwner = nullptr);
  ~TfrmChildBatchPaycheck() override;
  static const TCalculateFormClass& Class();

  static std::string ClassGetName() { return "Batch Processing"; }
  static std::string ClassGetShortName() { return "Batch Processing"; }
  static std::string ClassKeyTip() { return "B"; }
  static std::string ClassCalcDescription() {
    return "Provide paycheck and gap analysis illustrations for a group of clients (typically associated with a "
           "plan sponsor).";
  }
  static std::string ClassResourceName() { return "BATCHPROC"; }
  static int ClassCalculatorOrder() { return 2100; }
  static bool ClassExclusive() { return true; }
  static bool ClassShowAsToolBtn() { return false; }
  static bool ClassUsesClientID() { return false; }
  static TKIVUCalcType ClassCalcType() { return tctBatchProc; }
  static TKIVUCalculatorGroup ClassCalcGroup() { return tcgGroup; }

  // ---- the calculator window framework ----
  void AfterCreate() override;
  void LoadClient(bool& aContinue) override;
  void EmployerFileChanged(int aEmployerID) override;
  void SetupDataChanged(const TSetupChangedDataSet& aChanged) override;
  void EnablePrinting() override;
  int ActiveEmployerFileID() const override;
  std::string DefaultSetup() const override { return "Batch Processes"; }
  bool ShowClientHeader() const override { return false; }
  bool CloseQuery() override;

  // ---- printing ----
  std::string ReportType() const override;
  std::string CoverTitle() const override;
  bool ShowClientInfoOnCover() const override { return SelectedProcessType() != bptGapSummary; }
  bool ClassSupportsAutoGenPreview() const override { return false; }
  bool ClassOverrideClientCoverInfo() const override { return true; }
  bool PrintAvailable() const override;
  bool HasPrintConfig() const override;
  bool HasLiveImages() const override { return true; }
  bool CustomHandlePrinting() const override { return SelectedProcessType() != bptGapSummary; }
  bool SupportsOpenPDFReport() const override;
  bool SupportsReportColorScheme() const override { return SelectedProcessType() != bptGap; }
  bool UseFileStreamForCreatingReports() const override;
  TIntegerList& LanguageIDs() override;
  std::string DefaultReportIds() const override { return "1267,1414"; }
  void GetReportInfo(TKIVUCalculatorReports& aReports) override;
  TKIVUReportEnabled GetEnableReport(const std::string& aReportType, const std::string& aCategory,
                                     std::string& aReportName, std::vector<std::string>& aProperties) override;
  void ConfigPrintOptions(QWidget* aGroup) override;
  Variant GetClientCoverFieldValue(QObject* aSender, const std::string& aFieldName) override;
  void HandleCustomPrinting(QObject* aSender, bool aPreview, bool& aCancel) override;
  void RequestPrint(QObject* aSender) override { (void)aSender; }
  bool GetPrintMultipleFiles() const override;
  bool PreparePrint() override;
  void BeforePrint(QObject* aSender, TPrintSetStatus aSetStatus, TPrintGetCancel aGetPrintCancelled,
                   TKIVUReportInfoProc aGetReportInfo) override;
  void AfterPrint(QObject* aSender) override;
  void GetReportGraphics(TKIVUReportGraphics& aRGL) override;
  void AddReportPipelines(report::PipelineSet& aPipelines) override;

  // ---- the choice ----
  TBatchProcessType SelectedProcessType() const;
  void SetProcessType(TBatchProcessType aValue);
  TBatchImportListType ClientListType() const;
  void SetClientListType(TBatchImportListType aValue);
  std::vector<int> SelectedIDs() const;
  TBatchParameters BuildBatchParameters() const;
  bool OptionsAtDefaults() const;
  int PaycheckCount() const { return FPaycheckCount; }
  void UpdateControls();
  void RefreshCounts();

  // ---- the client choices ----
  const std::vector<int>& GroupIDs() const { return FGroupIDs; }
  // Several groups become a group set when none has them yet.
  void SetGroupIDs(const std::vector<int>& aIDs);
  int ClientID() const { return FClientID; }
  void SetClientID(int aClientID);
  TBPGroupSetChooser* GroupChooser() const { return FGroupChooser; }
  TBPClientPicker* ClientPicker() const { return FClientPicker; }
  // The group history set a participant benchmark compares with and
  // writes to; 0 while none is chosen.
  int HistoricalSetID() const;
  void SetHistoricalSetID(int aSetID);

  // ---- layouts ----
  void LoadReportLayouts();
  void EditContribAnalysisLayout();
  void EditBatchGapLayout();
  // The item of the id gets the new name and the items are sorted again.
  static void RenameLayoutItem(QComboBox& aCombo, int aConfigID, const std::string& aNewName);
  static void FillLayoutCombo(const TKIVUConfigItems& aList, QComboBox& aCombo);
  const TKIVUConfigItems& ContribAnalysisConfigs() const { return FContribAnalysisGapConfigs; }
  const TKIVUConfigItems& BatchGapConfigs() const { return FBatchGapConfigs; }
  // Test hook: what the layout editors run (the modal editors otherwise).
  std::function<void(int aLayoutID, std::function<void(QObject*, int, const std::string&)> aOnRename)>
      ContribAnalysisEditor, BatchGapEditor;

  // ---- the run ----
  void RunBatch(QObject* aSender, bool aPreview, bool& aCancel);
  void CalcProgress(int aCheckNumber, int aCheckCount, const std::string& aName, bool& aCancel);
  TdmBatchPaycheck& Engine() const { return *FdmBatchPaycheck; }
  TBatchProcPrintConfigEditor& PrintConfig() const { return *FPrintConfig; }
  TfrmBPProgressDlg* ProgressDlg() const { return FfrmBPProgressDlg; }
  bool Running() const { return FRunning; }
  // Test hook: the report count and the problem employer files of a choice
  // (the engine's otherwise).
  std::function<int(const TBatchParameters&)> PaycheckCountSource;
  std::function<TBPEmployerItems(const TBatchParameters&)> ProblemEmployersSource;

  // ---- controls ----
  kui::LayoutControl* lcMain() const { return FLayout; }
  QRadioButton* lrbContribAnalysis() const { return FlrbContribAnalysis; }
  QRadioButton* lrbGapAnalysis() const { return FlrbGapAnalysis; }
  QRadioButton* lrbParticipantBM() const { return FlrbParticipantBM; }
  QCheckBox* lcbIncludeContribAnalysisWithGap() const { return FlcbIncludeContribAnalysisWithGap; }
  QComboBox* icbContribAnalysisConfig() const { return FicbContribAnalysisConfig; }
  QComboBox* icbBatchGapConfigs() const { return FicbBatchGapConfigs; }
  QRadioButton* lrbAllPaychecks() const { return FlrbAllPaychecks; }
  QRadioButton* lrbEmployer() const { return FlrbEmployer; }
  QRadioButton* lrbGroup() const { return FlrbGroup; }
  QRadioButton* lrbClient() const { return FlrbClient; }
  QComboBox* lcbEmployer() const { return FlcbEmployer; }
  QComboBox* icbSortOrder() const { return FicbSortOrder; }
  QCheckBox* lcbIncludeSpouse() const { return FlcbIncludeSpouse; }
  QCheckBox* lcbExcludeClientWithSpouse() const { return FlcbExcludeClientWithSpouse; }
  QCheckBox* lcbExcludeClientWithAccount() const { return FlcbExcludeClientWithAccount; }
  QCheckBox* lcbExcludeClientWithGapReports() const { return FlcbExcludeClientWithGapReports; }
  QSpinBox* spnExcludeClientWithGapReportMonths() const { return FspnMonths; }
  QCheckBox* lcbIncludeReportsWithNoIncome() const { return FlcbIncludeReportsWithNoIncome; }
  QLabel* lliReportCount() const { return FlliReportCount; }
  QPushButton* btnPrint() const { return FbtnPrint; }
  QLabel* lliERFilesText() const { return FlliERFilesText; }
  QListWidget* lbxERFiles() const { return FlbxERFiles; }
  QPlainTextEdit* memReportGenLog() const { return FmemReportGenLog; }
  QPushButton* btnCopyToClibboard() const { return FbtnCopyToClipboard; }
  QTabWidget* tabsRoot() const { return FRootTabs; }
  QAction* atContribAnalysisConfig() const { return FatContribAnalysisConfig; }
  QAction* atBatchGapConfig() const { return FatBatchGapConfig; }
  TBPHistoryPanel* HistoryPanel() const { return FHistory; }

protected:
  void showEvent(QShowEvent* aEvent) override;
  void closeEvent(QCloseEvent* aEvent) override;
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
  void BuildControls();
  void BuildRibbon();
  QWidget* LayoutComboWithEdit(QComboBox*& aCombo, const QString& aName, std::function<void()> aEdit);
  void ControlChanged();
  void LookupChanged();
  void ShowReportLog(bool aShow);
  void QueueRefreshCounts();
  void FillEmployerList();
  void LoadFromConfig();
  void SaveToConfig();
  int EditLayout(QComboBox& aCombo, bool aGap);
  std::unique_ptr<TBatchGapReportLayout> SelectedBatchGapLayout() const;
  std::unique_ptr<TBPReportLayout> SelectedContribAnalysisLayout() const;
  static int ComboValue(const QComboBox& aCombo);

  TBPLayoutConfig* FBPConfig = nullptr;
  std::unique_ptr<TBPLayoutConfig> FOwnConfig;
  std::unique_ptr<TdmBatchPaycheck> FdmBatchPaycheck;
  TBatchProcPrintConfigEditor* FPrintConfig = nullptr;
  TKIVUConfigItems FContribAnalysisGapConfigs{tcitContribAnalysis};
  TKIVUConfigItems FBatchGapConfigs{tcitBatchGap};
  std::vector<int> FGroupIDs;
  TBPGroupSetChooser* FGroupChooser = nullptr;
  TBPClientPicker* FClientPicker = nullptr;
  int FClientID = 0;
  int FPaycheckCount = 0;
  int FLoading = 0;
  bool FShownOnce = false;
  bool FRefreshQueued = false;
  bool FRunning = false;
  bool FConfigLoaded = false;
  TfrmBPProgressDlg* FfrmBPProgressDlg = nullptr;

  kui::Ribbon* FRibbon = nullptr;
  QAction *FatContribAnalysisConfig = nullptr, *FatBatchGapConfig = nullptr;
  QTabWidget* FRootTabs = nullptr;
  kui::LayoutControl* FLayout = nullptr;
  QRadioButton *FlrbContribAnalysis = nullptr, *FlrbGapAnalysis = nullptr, *FlrbParticipantBM = nullptr;
  QCheckBox* FlcbIncludeContribAnalysisWithGap = nullptr;
  QComboBox *FicbContribAnalysisConfig = nullptr, *FicbBatchGapConfigs = nullptr;
  QRadioButton *FlrbAllPaychecks = nullptr, *FlrbEmployer = nullptr, *FlrbGroup = nullptr, *FlrbClient = nullptr;
  QComboBox* FlcbEmployer = nullptr;
  TBPHistoryPanel* FHistory = nullptr;
  QComboBox* FicbSortOrder = nullptr;
  QCheckBox *FlcbIncludeSpouse = nullptr, *FlcbExcludeClientWithSpouse = nullptr,
            *FlcbExcludeClientWithAccount = nullptr, *FlcbExcludeClientWithGapReports = nullptr,
            *FlcbIncludeReportsWithNoIncome = nullptr;
  QSpinBox* FspnMonths = nullptr;
  QLabel *FlliReportCount = nullptr, *FlliERFilesText = nullptr;
  QListWidget* FlbxERFiles = nullptr;
  QPushButton *FbtnPrint = nullptr, *FbtnCopyToClipboard = nullptr;
  QPlainTextEdit* FmemReportGenLog = nullptr;
};

}  // namespace kivu
