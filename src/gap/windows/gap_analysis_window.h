#pragma once
// The calculator window "Gap Analysis": the full retirement income gap
// analysis of the current client and spouse. It owns the projection and the
// client data module, shows one tab per registered input page, loads and
// saves the client through the pages, and enables the tabs by the pages'
// data errors: a page with errors disables every tab after it.
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

#include "gap/input/frame/base_adv_pension.h"
#include "model/plan_enums.h"
#include "ui/framework/calculate_form.h"

class QToolButton;

namespace kivu {

namespace kui {
class HintController;
class PageControl;
class Timer;
}  // namespace kui

class TdmDBActReporting;
class TdmFedPenData;
class TframeFederalCalcs;
class TParser;
class TPensionConfig;
class TRetireCalcs;

// The program messages the window posts itself.
inline constexpr int WM_GAP_ERRORS_CHANGED = 1024;
inline constexpr int WM_GAP_PAGES_RESIZED = 1025;
inline constexpr int WM_GAP_CUSTOM_PLANS_DROPPED = 1026;

class TfrmGapAnalysis : public TCalculateForm {
  Q_OBJECT
public:
  explicit TfrmGapAnalysis(QWidget* aOwner);
  ~TfrmGapAnalysis() override;

  static std::string ClassGetName() { return "Gap Analysis"; }
  static std::string ClassGetShortName() { return "Gap Analysis"; }
  static std::string ClassKeyTip() { return "G"; }
  static std::string ClassCalcDescription() {
    return "Calculates needs analysis for client and spouse.  Includes public and federal pension plans, and other "
           "accounts.";
  }
  static std::string ClassResourceName() { return "GAPANALYSIS"; }
  static int ClassGetShortCut();
  static int ClassCalculatorOrder() { return 100; }
  static int ClassGroupID() { return 101; }
  static TKIVUCalcType ClassCalcType() { return tctGapAnalysis; }
  static bool SupportsBatchPrint() { return true; }
  static const TCalculateFormClass& Class();

  // How the window makes its client data module; the program's makes a
  // TdmFedPenData over the client database.
  using TPenDataFactory = std::function<std::unique_ptr<TdmFedPenData>(TRetireCalcs& aRetireCalcs)>;
  // Test hook: a factory giving null leaves the window without a module.
  static void SetPenDataFactory(TPenDataFactory aFactory);

  void AfterCreate() override;
  void EnablePrinting() override;
  void LoadClient(bool& aContinue) override;
  void SaveClient() override;
  void BeforeSave() override;
  void AfterSave() override;
  void ClearDataChangeFlag() override;
  bool DataChanged() const override;
  int PensionPlanID() const override;
  void EmployerFileChanged(int aEmployerID) override;
  void CustomPlansChanged() override;
  void PensionPlanListChanged() override;
  void SetupDataChanged(const TSetupChangedDataSet& aDataChanged) override;
  void SkinChanged() override;
  bool HasCapture() const override;
  void GetCapture(kui::TCaptureList& aCapture) override;
  std::string GetReportCaption() const override;

  // ---- printing: while the Calculations page is the active tab, the
  // window hands printing to it ----
  std::string ReportType() const override { return "PENSION"; }
  std::string CoverTitle() const override { return GetReportCaption(); }
  std::string CoverSubTitle() const override;
  bool HasPrintConfig() const override;
  bool HasLiveImages() const override { return true; }
  void GetReportInfo(TKIVUCalculatorReports& aReports) override;
  std::string DefaultReportIds() const override { return "1175, 1178, 1182, 1327, 1362"; }
  TKIVUReportEnabled GetEnableReport(const std::string& aReportType, const std::string& aCategory,
                                     std::string& aReportName, std::vector<std::string>& aProperties) override;
  void ConfigPrintOptions(QWidget* aGroup) override;
  bool CustomHandlePrinting() const override;
  void HandleCustomPrinting(QObject* aSender, bool aPreview, bool& aCancel) override;
  void RequestPrint(QObject* aSender) override { (void)aSender; }
  // The last tab that allows printing becomes the active one.
  void PrepareToPrint() override;
  bool PreparePrint() override;
  // Why the analysis cannot be printed now; empty when it can.
  std::string PrintUnavailableReason() const;
  void BeforePrint(QObject* aSender, TPrintSetStatus aSetStatus, TPrintGetCancel aGetPrintCancelled,
                   TKIVUReportInfoProc aGetReportInfo) override;
  void AfterPrint(QObject* aSender) override;
  void AfterPrintPrepared() override;
  void GetReportGraphics(TKIVUReportGraphics& aRGL) override;
  // The gap report data, the federal report data and the plan report data.
  void AddReportPipelines(report::PipelineSet& aPipelines) override;
  // The Calculations page when it is the active tab.
  TframeFederalCalcs* ActiveCalcsPage() const;
  // The defined-benefit plan report module (null until first needed).
  TdmDBActReporting* DBReporting() const { return FdmDBReporting.get(); }

  bool HandleMessage(kui::MessageEvent& aMsg) override;

  void CreateTabPages();
  void UpdatePageControlPages();
  void ActivateCurrentPage();
  // The tab of the page that prints the analysis (the Calculations page), -1 without one.
  int PrintPageTab() const;
  // Printing is there wherever the data are complete: the printing page's tab can be chosen.
  void UpdatePrintAvailable();
  // Ctrl+P: the print view, or the reason it cannot be had.
  void PrintKeyPressed();
  void LoadPensionPlan(TframeBaseAdvPension* aSender);
  void ToggleCalcsExpanded();
  // The text parser of the person for plan reports; its variables are
  // refreshed at every call.
  TParser& GetParser(TClientSpouse aPerson);
  void CheckUpdateSSValues();

  kui::PageControl* pgCtrl() const { return FPageControl; }
  kui::Timer* tmrCheckUpdateSS() const { return FCheckUpdateSS; }
  const TframeBaseAdvPensions& CalcPages() const { return FCalcPages; }
  TRetireCalcs* RetireCalcs() const { return FRetireCalcs.get(); }
  TdmFedPenData* PenData() const { return FdmFedPensionData.get(); }
  TframeBaseAdvPension* ActivePage() const { return FActivePage; }
  bool Loading() const { return FLoading; }
  QToolButton* btnCalcsExpand() const { return FbtnCalcsExpand; }

private:
  void WirePage(TframeBaseAdvPension& aPage);
  void PageChanging(int aFrom, int aTo);
  void PageChanged(int aIndex);
  TframeBaseAdvPension* PageOfTab(int aIndex) const;
  void CopyDistributionSettings();
  void UpdateExpandButton();
  // Empties the plan report module and adds the defined-benefit accounts
  // whose plans have their report switched on; gives how many it holds.
  int FillDBPlanReports(bool aDefinedBenefitInUse);
  TPensionPlanType PlanKindOf(int aCS) const;

  bool FLoading = true;
  std::unique_ptr<TdmDBActReporting> FdmDBReporting;
  TframeBaseAdvPension* FfrmSetup = nullptr;
  std::unique_ptr<TdmFedPenData> FdmFedPensionData;
  bool FLoadingPages = true;
  bool FPagesCreated = false;
  std::unique_ptr<TRetireCalcs> FRetireCalcs;
  TframeBaseAdvPension* FActivePage = nullptr;
  std::map<TClientSpouse, std::unique_ptr<TParser>> FParsers;
  TPensionConfig* FPensionConfig = nullptr;
  TframeBaseAdvPensions FCalcPages;
  kui::HintController* FHSC;
  QToolButton* FbtnCalcsExpand = nullptr;
  kui::PageControl* FPageControl;
  kui::Timer* FCheckUpdateSS;
  int FCurrentTab = -1;
};

}  // namespace kivu
