// The Calculations page's part in printing: every listed result page is
// created first, the pages that apply to a person prepare their printed
// data in two passes, the page answers which store reports apply, and it
// can print the analysis once per scenario.
#include <QApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QMetaObject>
#include <chrono>
#include <exception>
#include <memory>

#include "datamodules/gap_fed_reports_dm.h"
#include "engine/retire_calcs.h"
#include "gap/entry/frames/creating_calc_pages.h"
#include "gap/scenarios/frames/gap_scenarios.h"
#include "gap/scenarios/frames/quick_tool_page.h"
#include "gap_core/settings/pension_config.h"
#include "gap/windows/federal_calcs_page.h"
#include "gap/windows/gap_report_enable.h"
#include "gap/windows/scenario_file_names.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/person/retire_person_base.h"
#include "platform/async/ui_queue.h"
#include "plans/plan_utilities.h"
#include "reports/engine/report_graphics.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "shared/diag_logger.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "ui/framework/layout_control.h"
#include "ui/framework/modal_display.h"
#include "ui/framework/nav_bar.h"
#include "ui/framework/wait_cursor.h"
#include "gap/print/gap_print_config.h"

namespace kivu {

namespace {
constexpr const char* kPrintLogCategory = "Gap Printing";
constexpr std::uint32_t kPrintLogColor = 0x00FFFFFF;

void PrintLog(const std::string& aMessage) { DebugMessage(kPrintLogCategory, kPrintLogColor, aMessage); }

// Runs one page step and, with diagnostic logging on, logs it and its time.
template <class TStep>
void LoggedStep(const char* aCalling, const char* aTimeFormat, const std::string& aClassName, TStep&& aStep) {
  if (!IsLoggingOn()) {
    aStep();
    return;
  }
  PrintLog(aCalling + aClassName);
  const auto start = std::chrono::steady_clock::now();
  aStep();
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  PrintLog(Format(aTimeFormat, {aClassName, seconds.count()}));
}
}  // namespace

bool TframeFederalCalcs::ShowsForAPerson(const TDBCalcFrameClass& aClass, TPensionActionState aState) const {
  if (aClass.GetShowPage(csClient, aState, FRetireCalcs)) return true;
  return FRetireCalcs && FRetireCalcs->HasSpouse() && aClass.GetShowPage(csSpouse, aState, FRetireCalcs);
}

TGapAnalysisPrintConfig* TframeFederalCalcs::GetPrintCfg() {
  if (!FPrintCfg && FPensionConfig) FPrintCfg = new TGapAnalysisPrintConfig(this, *FPensionConfig);
  return FPrintCfg;
}

void TframeFederalCalcs::ConfigPrintOptions(QWidget* aGroup) {
  TGapAnalysisPrintConfig* printCfg = GetPrintCfg();
  if (!printCfg || !aGroup) return;
  auto* layout = new kui::LayoutControl(aGroup, QStringLiteral("lcGapPrintOptions"));
  if (aGroup->layout()) aGroup->layout()->addWidget(layout);
  printCfg->PrepareLayout(layout->root());
  for (int i = 0; i < FCalcPages->Count(); ++i) {
    FCalcPages->Items(i)->SetPrintCfg(printCfg);
    FCalcPages->Items(i)->UpdatePrintCfg();
  }
  printCfg->AllowPrintScenarios = FfrmScenarios && FfrmScenarios->HasScenarios();
  printCfg->UpdateControls();
}

void TframeFederalCalcs::LoadAllCalcScreens() {
  bool missing = false;
  for (int i = 0; i < FCalcPagesGroup->linkCount() && !missing; ++i)
    missing = !FCalcPages->ByCaption(FCalcPagesGroup->link(i)->caption().toStdString());
  if (missing && !FfrmCreateCalcPages) FfrmCreateCalcPages = new TfrmCreatingCalcPages(this);
  TfrmCreatingCalcPages* progress = missing ? FfrmCreateCalcPages : nullptr;
  // The step may run after this call returns (no window to wait in).
  auto failure = std::make_shared<std::exception_ptr>();
  async::enqueueInUiThread(
      [this, progress, failure] {
        try {
          CreateAllCalcPages();
        } catch (...) {
          // Thrown out of the progress window's loop it would pass the
          // event loop; it goes on once the window is closed.
          if (progress) *failure = std::current_exception();
          else PrintLog("creating the calculation pages failed");
        }
        if (progress) QMetaObject::invokeMethod(progress, "close", Qt::QueuedConnection);
      },
      this);
  if (!progress) return;
  kui::ShowModalForm(progress);
  if (*failure) std::rethrow_exception(*failure);
}

void TframeFederalCalcs::CreateAllCalcPages() {
  const kui::WaitCursor wait;
  const bool hasSpouse = FRetireCalcs && FRetireCalcs->HasSpouse();
  const int count = FCalcPagesGroup->linkCount();
  for (int i = 0; i < count; ++i) {
    if (FfrmCreateCalcPages) {
      FfrmCreateCalcPages->SetMsg(QString::fromStdString(Format("Creating %d of %d", {i + 1, count})));
      FfrmCreateCalcPages->repaint();
    }
    kui::NavLink* link = FCalcPagesGroup->link(i);
    const TDBCalcFrameClass* pageClass = ClassOfLink(*link);
    if (hasSpouse && pageClass && !pageClass->GetShowPage(csClient, pasPrinting, FRetireCalcs) &&
        !pageClass->GetShowPage(csSpouse, pasPrinting, FRetireCalcs))
      continue;
    TfrmDBCalcBaseFrame* page = GetCalcPageByCaption(link->caption().toStdString());
    if (page && page != FActiveCalculator) page->hide();
  }
  FLoadedAllCalcScreens = true;
}

void TframeFederalCalcs::PreparePrint() {
  const kui::WaitCursor wait;
  LoadAllCalcScreens();
  for (int i = 0; i < FCalcPages->Count(); ++i) FCalcPages->Items(i)->PreparePrint();
  if (FdmPenCalcs) FdmPenCalcs->PreparePrint();
  if (FfrmScenarios) FfrmScenarios->PreparePrint();
  if (FdmFedReports) FdmFedReports->PreparePrint();
}

void TframeFederalCalcs::BeforePrint(QObject* aSender, TPrintSetStatus aSetStatus, TPrintGetCancel aGetPrintCancelled,
                                     TKIVUReportInfoProc aGetReportInfo) {
  const kui::WaitCursor wait;
  TframeBaseAdvPension::BeforePrint(aSender, aSetStatus, aGetPrintCancelled, aGetReportInfo);
  TGapAnalysisPrintConfig* printCfg = GetPrintCfg();
  for (int i = 0; i < FCalcPages->Count(); ++i) {
    TfrmDBCalcBaseFrame* page = FCalcPages->Items(i);
    if (aSetStatus) aSetStatus("Updating Calculations: " + page->PageClass().ClassPageName());
    if (!ShowsForAPerson(page->PageClass(), pasPrinting)) continue;
    page->SetPrintCfg(printCfg);
    page->UpdatePrintCfg();
    LoggedStep("calling UpdateDisplay for ", "UpdateDisplay time for %s: %.4f", page->PageClass().ClassName(),
               [&] { page->UpdateDisplay(pasPrinting); });
  }
  if (printCfg) printCfg->UpdateControls();
  for (int i = 0; i < FCalcPages->Count(); ++i) {
    TfrmDBCalcBaseFrame* page = FCalcPages->Items(i);
    if (aSetStatus) aSetStatus("Updating Data: " + page->PageClass().ClassPageName());
    if (!ShowsForAPerson(page->PageClass(), pasPrinting)) continue;
    LoggedStep("calling BeforePrint for ", "BeforePrint time for %s: %.4f", page->PageClass().ClassName(),
               [&] { page->BeforePrint(aSender, aGetReportInfo); });
    if (aGetPrintCancelled && aGetPrintCancelled()) return;
  }
  if (aSetStatus) aSetStatus("Updating Data: Federal Data");
  if (FdmFedReports) FdmFedReports->BeforePrint();
}

void TframeFederalCalcs::AfterPrint(QObject* aSender) {
  TframeBaseAdvPension::AfterPrint(aSender);
  for (int i = 0; i < FCalcPages->Count(); ++i) {
    TfrmDBCalcBaseFrame* page = FCalcPages->Items(i);
    if (page->PageClass().GetShowPage(FWorkingWith, pasPrinting, FRetireCalcs)) page->AfterPrint(aSender);
  }
}

void TframeFederalCalcs::AfterPrintPrepared() {
  if (FPrintCfg) FPrintCfg->UpdateControls();
}

std::string TframeFederalCalcs::CoverSubTitle() const {
  return fPrintingScenarios && FfrmScenarios ? FfrmScenarios->ActiveScenarioName() : std::string();
}

bool TframeFederalCalcs::CustomHandlePrinting() const {
  return FfrmScenarios && FfrmScenarios->HasScenarios() && FPrintCfg && FPrintCfg->PrintAllScenarios();
}

void TframeFederalCalcs::HandleCustomPrinting(QObject* aSender, bool aPreview, bool& aCancel) {
  (void)aPreview;
  auto* centre = dynamic_cast<IKIVUReportCentre*>(aSender);
  if (!centre || !FfrmScenarios) return;
  // The scenario active before and the flag come back on every way out.
  struct TRestore {
    TframeFederalCalcs& Page;
    int ScenarioID;
    ~TRestore() {
      Page.fPrintingScenarios = false;
      try {
        Page.FfrmScenarios->SetActiveScenarioID(ScenarioID);
      } catch (const std::exception& e) {
        PrintLog(e.what());
      }
    }
  } restore{*this, FfrmScenarios->ActiveScenarioID()};
  fPrintingScenarios = true;
  const std::vector<std::pair<std::string, int>> scenarios = FfrmScenarios->GetScenarios();
  TScenarioFileNames fileNames(centre->ReportFileName());
  for (const auto& scenario : scenarios) {
    FfrmScenarios->SetActiveScenarioID(scenario.second);
    PreparePrint();
    BeforePrint(this, nullptr, nullptr, nullptr);
    if (centre->PrintingToFile()) centre->SetReportFileName(fileNames.Next());
    centre->PrintReport(std::string(), false, aCancel);
    if (aCancel || centre->PreviewingReport()) break;
  }
}

void TframeFederalCalcs::GetGraphics(TKIVUReportGraphics& aRGL) {
  if (IsLoggingOn()) DiagLogger().Send("GetGraphics");
  TframeBaseAdvPension::GetGraphics(aRGL);
  for (int g = 0; g < aRGL.Count(); ++g)
    for (int i = 0; i < FCalcPages->Count(); ++i)
      if (FCalcPages->Items(i)->GetReportGraphic(aRGL.Items(g))) break;
}

bool TframeFederalCalcs::EnableReport(const std::string& aReportName, const std::vector<std::string>& aProperties) {
  (void)aReportName;
  if (!FLoadedAllCalcScreens) LoadAllCalcScreens();
  if (HasPropertyWord(aProperties, "RiskProfile")) return false;
  if (HasPropertyWord(aProperties, "Federal")) {
    const bool federal = HasFederalPlan();
    if (!federal || !HasPropertyWord(aProperties, "TSP")) return federal;
    return HasPropertyWord(aProperties, "TSPANNUITIES") || (FRetireCalcs && FRetireCalcs->Settings().TSPUseDetailMode());
  }
  if (HasPropertyWord(aProperties, "Scenarios")) return FfrmScenarios && FfrmScenarios->HasScenarios();
  for (int i = 0; i < FCalcPages->Count(); ++i) {
    TfrmDBCalcBaseFrame* page = FCalcPages->Items(i);
    // A page without a report of its own never answers for one.
    const std::string reportWord = page->PageClass().CalcReportPageName();
    if (!reportWord.empty() && HasPropertyWord(aProperties, reportWord) &&
        ShowsForAPerson(page->PageClass(), pasPrinting))
      return page->ShowReport(aProperties);
  }
  return false;
}

void TframeFederalCalcs::BeforeSave() {
  if (FfrmScenarios) FfrmScenarios->BeforeSave();
}

void TframeFederalCalcs::AfterSave() {
  if (FfrmScenarios) FfrmScenarios->AfterSave();
}

bool TframeFederalCalcs::HasFederalPlan() const {
  if (!FRetireCalcs) return false;
  if (GetIsFederalPlan(FRetireCalcs->Persons(csClient).PlanID())) return true;
  return FRetireCalcs->HasSpouse() && GetIsFederalPlan(FRetireCalcs->Persons(csSpouse).PlanID());
}

}  // namespace kivu
