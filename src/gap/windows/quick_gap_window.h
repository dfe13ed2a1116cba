#pragma once
// The calculator window "Quick Gap": the retirement income gap analysis of
// the current client and spouse on one screen. "Retirement Info" holds the
// client data page on the left and the result pages chosen by the gap
// settings as tabs on the right, each created when first shown; "Other
// Accounts" holds the other-accounts frame. Every change re-runs the
// projection and refreshes the result page on display; data errors replace
// the result tabs with their numbered list.
#include <QPointer>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gap/results/frame/db_calc_base_frame.h"
#include "gap_core/settings/gap_chart_config.h"
#include "model/model_enums.h"
#include "model/plan_enums.h"
#include "ui/framework/calculate_form.h"

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QToolButton;

namespace kivu {

namespace kui {
class HintController;
class PageControl;
class Ribbon;
class Timer;
}  // namespace kui

class TAgentSetup;
class TdmDBActReporting;
class TdmDBCalcs;
class TdmFedPenData;
class TframeOtherActs;
class TframeQGClientData;
class TfrmCreatingCalcPages;
class TGapChartConfig;
class TParser;
class TPensionConfig;
class TQuickGapPrintConfig;
class TRetireCalcs;

inline constexpr int WM_QG_CREATE_CALC_PAGES = 1024;

// The fixed chart colours of a plan-and-savings print: the adviser's are
// kept while the print runs and put back on every way out of it.
class TQGPrintColors {
public:
  explicit TQGPrintColors(TGapChartConfig& aConfig) : FConfig(aConfig) {}
  ~TQGPrintColors() { Restore(); }
  TQGPrintColors(const TQGPrintColors&) = delete;
  TQGPrintColors& operator=(const TQGPrintColors&) = delete;
  // Keeps the adviser's colours, then sets the 13 fixed ones and the shortfall colour.
  void Apply();
  // The kept colours back (nothing when none are kept).
  void Restore();
  bool Holding() const { return !FKept.empty(); }

private:
  TGapChartConfig& FConfig;
  std::vector<std::string> FKept;
  TRetireActColorMethod FMethod = racmArray;
  TRetireActColorTheme FTheme = pctDefault;
  TRetireActArrayColorTheme FArrayTheme = raactCustom;
  TColorList FCustom;
  TColor FShortfall = 0;
};

class TfrmQuickGap : public TCalculateForm {
  Q_OBJECT
public:
  explicit TfrmQuickGap(QWidget* aOwner);
  ~TfrmQuickGap() override;

  static std::string ClassGetName() { return "Quick Gap"; }
  static std::string ClassGetShortName() { return "Quick Gap"; }
  static std::string ClassKeyTip() { return "Q"; }
  static std::string ClassCalcDescription() {
    return "Calculates quick needs analysis for client and spouse.  Includes many public pension plans and other "
           "accounts.";
  }
  static std::string ClassResourceName() { return "QUICKGAP"; }
  static int ClassGetShortCut();
  static int ClassCalculatorOrder() { return 200; }
  static int ClassGroupID() { return 101; }
  static TKIVUCalcType ClassCalcType() { return tctQuickGap; }
  static bool SupportsBatchPrint() { return true; }
  static const TCalculateFormClass& Class();

  void AfterCreate() override;
  void LoadClient(bool& aContinue) override;
  void SaveClient() override;
  void ClearDataChangeFlag() override;
  bool DataChanged() const override;
  int PensionPlanID() const override;
  void EmployerFileChanged(int aEmployerID) override;
  void CustomPlansChanged() override;
  void SetupDataChanged(const TSetupChangedDataSet& aDataChanged) override;
  void SkinChanged() override;
  void ReloadPension() override;
  bool AllowPensionReload() const override;
  bool HasCapture() const override;
  void GetCapture(kui::TCaptureList& aCapture) override;
  QColor ContextColor() const override { return QColor(0, 0, 128); }
  std::string GetReportCaption() const override;

  // ---- printing ----
  std::string ReportType() const override { return "PENSION"; }
  std::string CoverTitle() const override { return GetReportCaption(); }
  bool HasPrintConfig() const override { return true; }
  bool HasLiveImages() const override { return true; }
  void GetReportInfo(TKIVUCalculatorReports& aReports) override;
  std::string DefaultReportIds() const override { return "1175, 1178, 1182, 1327, 1362"; }
  TKIVUReportEnabled GetEnableReport(const std::string& aReportType, const std::string& aCategory,
                                     std::string& aReportName, std::vector<std::string>& aProperties) override;
  void ConfigPrintOptions(QWidget* aGroup) override;
  void RequestPrint(QObject* aSender) override { (void)aSender; }
  bool PreparePrint() override;
  void BeforePrint(QObject* aSender, TPrintSetStatus aSetStatus, TPrintGetCancel aGetPrintCancelled,
                   TKIVUReportInfoProc aGetReportInfo) override;
  void AfterPrint(QObject* aSender) override;
  void AfterPrintPrepared() override;
  void GetReportGraphics(TKIVUReportGraphics& aRGL) override;
  void AddReportPipelines(report::PipelineSet& aPipelines) override;
  void CheckSelectedReports(QObject* aSender, const std::string& aReportType, const TSelectedReport& aReport,
                            TSelectedReports& aSelectedReports) override;
  bool HandleMessage(kui::MessageEvent& aMsg) override;

  // ---- data entry ----
  void DataChangedBy(bool aRefreshAccounts);
  void AssignFromEditors();
  void AssignToEditors(bool aAssignAll, TRetireSavingsSolutionSet aDataTypes, const std::string& aActUniqueName);
  void UpdateControls();
  // The mode in use: plan and savings only while the risk-profile mode is allowed.
  TGapInputMode CurrentInputMode() const;
  void ApplyInputMode(bool aRefreshPages);
  void UpdateModeActions();
  void UpdateReportTypeActions();
  void InputModeActionExecuted();
  void ReportTypeActionExecuted();
  void CheckSocialSecurity();
  void ToggleInputShown();

  // ---- result tabs ----
  void ConfigureCalcPages();
  void ActivateCalcPage(int aIndex);
  void UpdateCalcPages();
  void UpdateCalcPage(TfrmDBCalcBaseFrame& aPage);
  // Shows the page of the settings item (its tab after the active one).
  void ShowCalcPage(const TDBCalcFrameClass& aClass);
  void FreeCalcTab(const TDBCalcFrameClass& aClass, bool aFreeTab);
  int GetCalcTabIndex(const TDBCalcFrameClass& aClass) const;
  // A tab moved by the user; false when the rules refuse the move.
  bool MoveCalcTab(int aFrom, int aTo);
  void EnsureCalcPagesCreated();
  TfrmDBCalcBaseFrame* CreateCalcPage(const TDBCalcFrameClass& aClass);
  TfrmDBCalcBaseFrame* PageOfTab(int aIndex) const;
  const TDBCalcFrameClass* ClassOfTab(int aIndex) const;
  // The class shows for the client or, with a spouse, for the spouse.
  bool ShowsForAPerson(const TDBCalcFrameClass& aClass, TPensionActionState aState) const;
  TParser& GetParser(TClientSpouse aPerson);

  kui::PageControl* pgcMain() const { return FMainTabs; }
  QTabWidget* pgcCalcPages() const { return FCalcTabs; }
  QMenu* dxbpumCalcPages() const { return FPageMenu; }
  QMenu* ShowHideMenu() const { return FShowHideMenu; }
  QWidget* lctrlCalcHeader() const { return FCalcHeader; }
  QLabel* lliErrorMsgHeader() const { return FErrorHeader; }
  std::vector<QLabel*> ErrorLabels() const { return FErrorLabels; }
  TframeQGClientData* ClientData() const { return FframeDataEntry; }
  TframeOtherActs* OtherActs() const { return FframeOtherActs; }
  const TfrmDBCalcBaseFrames& CalcPages() const { return *FCalcPages; }
  TfrmDBCalcBaseFrame* LastCalcPage() const { return FframeLastCalcPage; }
  TRetireCalcs* RetireCalcs() const { return FRetireCalcs.get(); }
  TdmFedPenData* PenData() const { return FdmPensionData.get(); }
  TdmDBCalcs* DBCalcs() const { return FdmDBCalcs.get(); }
  TdmDBActReporting* DBReporting() const { return FdmDBReporting.get(); }
  kui::Ribbon* Ribbon() const { return FRibbon; }
  QAction* atRiskProfileMode() const { return FatRiskProfileMode; }
  QAction* atStandardMode() const { return FatStandardMode; }
  QAction* atRetailReports() const { return FatRetailReports; }
  QAction* atInstitutionalReports() const { return FatInstitutionalReports; }
  QAction* atFelnhartReports() const { return FatFelnhartReports; }
  QAction* actNextPlan() const { return FactNextPlan; }
  QAction* actPriorPlan() const { return FactPriorPlan; }
  QToolButton* btnShowHideInput() const { return FbtnShowHideInput; }
  kui::Timer* tmrCheckSocialSecurity() const { return FtmrCheckSocialSecurity; }
  kui::Timer* tmrCreateActiveCalcPage() const { return FtmrCreateActiveCalcPage; }
  bool Loading() const { return FLoading > 0; }
  bool ChartColorsHeld() const { return FPrintColors && FPrintColors->Holding(); }
  // Asset-allocation reloads since creation (the report type's rule).
  int AssetAllocReloads() const { return FAssetAllocReloads; }

protected:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
  void DoClose(TCloseAction& aAction) override;

private:
  void BuildLayout();
  void BuildRibbon();
  void ConfigureControls();
  void WireCalcPage(TfrmDBCalcBaseFrame& aPage);
  int AddCalcPage(const TDBCalcFrameClass& aClass);
  void BuildPageMenu(const std::vector<const TDBCalcFrameClass*>& aClasses, const std::vector<bool>& aShowHide,
                     const std::vector<bool>& aBeginGroup);
  void CalcTabChanged(int aIndex);
  void UpdateCalcPageControl();
  void CalcTabsReordered();
  void EnableTab(int aIndex, bool aEnabled);
  void MainTabChanged(int aIndex);
  void UpdateShowHideButton();
  TPensionPlanType PlanKindOf(int aCS) const;
  int FillDBPlanReports(bool aDefinedBenefitInUse);
  void CreateAllCalcPages();
  std::vector<const TDBCalcFrameClass*> PrintedClasses() const;
  bool ErrorsShown() const;

  std::unique_ptr<TRetireCalcs> FRetireCalcs;
  std::unique_ptr<TdmFedPenData> FdmPensionData;
  std::unique_ptr<TdmDBCalcs> FdmDBCalcs;
  std::unique_ptr<TdmDBActReporting> FdmDBReporting;
  std::unique_ptr<TfrmDBCalcBaseFrames> FCalcPages;
  std::unique_ptr<TQGPrintColors> FPrintColors;
  std::map<TClientSpouse, std::unique_ptr<TParser>> FParsers;
  QPointer<TfrmDBCalcBaseFrame> FframeLastCalcPage;
  TframeQGClientData* FframeDataEntry = nullptr;
  TframeOtherActs* FframeOtherActs = nullptr;
  TQuickGapPrintConfig* FPrintCfg = nullptr;
  TfrmCreatingCalcPages* FfrmCreateCalcPages = nullptr;
  TPensionConfig* FPensionConfig = nullptr;
  TAgentSetup* FAgentSetup = nullptr;
  TGapChartConfig* FGapChartConfig = nullptr;
  std::map<std::string, QIcon> FstrsImages;
  bool FDataChanged = false;
  bool FDataLoaded = false;
  int FLoading = 0;
  bool FLoadingData = false;
  int FConfiguringCalcPages = 0;
  bool FInputModeApplied = false;
  TGapInputMode FAssignedInputMode = gimStandard;
  int FStartCalcDragPageIdx = -1;
  int FAssetAllocReloads = 0;

  kui::HintController* FHSC;
  kui::PageControl* FMainTabs;
  QWidget* FpnlMain;
  QWidget* FpnlCalcs;
  QWidget* FCalcHeader;
  QLabel* FErrorHeader;
  QWidget* FErrorList;
  std::vector<QLabel*> FErrorLabels;
  QTabWidget* FCalcTabs;
  QWidget* FUntabbedPages;
  QMenu* FPageMenu;
  QMenu* FShowHideMenu;
  QToolButton* FbtnShowHideInput = nullptr;
  kui::Ribbon* FRibbon = nullptr;
  QAction* FatRiskProfileMode;
  QAction* FatStandardMode;
  QAction* FatRetailReports;
  QAction* FatInstitutionalReports;
  QAction* FatFelnhartReports;
  QAction* FactNextPlan;
  QAction* FactPriorPlan;
  kui::Timer* FtmrCreateActiveCalcPage;
  kui::Timer* FtmrCheckSocialSecurity;
};

}  // namespace kivu
