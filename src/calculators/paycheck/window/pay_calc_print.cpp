// The paycheck window as a printable window: which reports apply, the
// report data and pictures, the print options and the captures; and the
// charts window it keeps up to date.
#include <cstdint>
#include <tuple>

#include "calculators/paycheck/calcs/pay_calcs_frame.h"
#include "calculators/paycheck/charts/pay_charts_window.h"
#include "calculators/paycheck/fed1040/fed_1040_analysis_window.h"
#include "calculators/paycheck/projection/pay_proj_window.h"
#include "calculators/paycheck/window/pay_calc_report_rules.h"
#include "calculators/paycheck/window/pay_calc_window.h"
#include "calculators/paycheck/window/pay_print_config.h"
#include "datamodules/master_dm.h"
#include "datamodules/pay_calc_dm.h"
#include "paycheck/pay_setup.h"
#include "paycheck/print_data/pay_print_dm.h"
#include "paycheck/projection_data/pay_proj_print_dm.h"
#include "reports/records/report_catalogue.h"
#include "ui/framework/capture_list.h"

namespace kivu {

TPaycheckIllustrationType TfrmPayCalc::ActiveScenario() const {
  if (Showing1040()) return Ffrm1040Analysis->ActiveScenario();
  if (ShowingProjections()) return FfrmProjections->ActiveScenario();
  return FframePayCalcs ? FframePayCalcs->ActiveScenario() : pitCurrent;
}

TPaycheckIllustrationType TfrmPayCalc::SecondScenario() const {
  if (Showing1040() || ShowingProjections() || !FframePayCalcs) return pitCurrent;
  return FframePayCalcs->Prop1Scenario();
}

TPaycheckIllustrationType TfrmPayCalc::ThirdScenario() const {
  if (Showing1040() || ShowingProjections() || !FframePayCalcs) return pitCurrent;
  return FframePayCalcs->Prop2Scenario();
}

void TfrmPayCalc::UpdateCharts(bool aPrinting) {
  if (!FfrmPayCharts || (!aPrinting && !FfrmPayCharts->isVisible())) return;
  if (Showing1040()) {
    FfrmPayCharts->SetChartCount(2);
    FfrmPayCharts->SetChart2Illustration(Ffrm1040Analysis->ActiveScenario());
  } else if (FframePayCalcs) {
    FfrmPayCharts->SetChartCount(FframePayCalcs->VisiblePaycheckCount());
    FfrmPayCharts->SetChart2Illustration(FframePayCalcs->Prop1Scenario());
    FfrmPayCharts->SetChart3Illustration(FframePayCalcs->Prop2Scenario());
  }
  // The charts follow the person the window shows.
  const TClientSpouse person = ActivePerson();
  if (FfrmPayCharts->ClientSpouse() != person) FfrmPayCharts->SetClientSpouse(person);
  FfrmPayCharts->UpdateDisplay(aPrinting);
}

void TfrmPayCalc::GetReportInfo(TKIVUCalculatorReports& aReports) {
  aReports.Add(this, ReportType(), "Paycheck Reports");
}

TKIVUReportEnabled TfrmPayCalc::GetEnableReport(const std::string& aReportType, const std::string& aCategory,
                                                std::string& aReportName, std::vector<std::string>& aProperties) {
  (void)aCategory;
  TPayCalcReportState state;
  state.ShowingProjections = ShowingProjections();
  state.HasCostToWaitTab = FfrmProjections && FfrmProjections->HasCostToWaitTab();
  state.Showing1040 = Showing1040();
  state.Last1040Editor = FLastShowingPaycheckEditor == lspe1040;
  state.VisiblePaycheckCount = FframePayCalcs ? FframePayCalcs->VisiblePaycheckCount() : 1;
  state.Active = ActiveScenario();
  // The names read in the order the report prints the paychecks in.
  std::tie(state.Second, state.Third) = PrintedPaycheckOrder(FPaySetup && FPaySetup->ShowQuickGapOnRightInreport(),
                                                             SecondScenario(), ThirdScenario());
  return PayCalcEnableReport(aReportType, aProperties, aReportName, state);
}

bool TfrmPayCalc::PreparePrint() {
  FdmPayCalcs->StartPreparePrint();
  struct TEnd {
    TdmPayCalc& Module;
    ~TEnd() { Module.EndPreparePrint(); }
  } end{*FdmPayCalcs};
  if (!FdmPayPrint) {
    FdmPayPrint = std::make_unique<TdmPayPrint>(FdmPayCalcs->Paychecks(), FdmPayCalcs->Federal(), FPaySetup);
    FdmPayPrint->SetPersonNameSource([](TClientSpouse aCS) { return GetMasterDM().GetPersonName(aCS); });
    FdmPayPrint->SetEmployeeStateSource([] { return GetMasterDM().ClientState(); });
  }
  // The 1040 editor's tax display or the comparison's.
  const bool federalActive = FLastShowingPaycheckEditor == lspe1040;
  const TPaycheckTaxDisplayMethod taxDisplay =
      federalActive && Ffrm1040Analysis ? Ffrm1040Analysis->TaxDisplayMethod()
                                        : FframePayCalcs ? FframePayCalcs->TaxDisplayMethod() : ptdmDetails;
  UpdateCharts(true);
  // The charts window's legend, its colours as blue, green and red bytes.
  std::vector<TPaycheckChartLegendItem>& legend = FdmPayPrint->PaycheckChartLegend();
  legend.clear();
  if (FfrmPayCharts)
    for (const auto& [text, color] : FfrmPayCharts->LegendItems())
      legend.emplace_back(text, static_cast<std::uint32_t>(color.blue()) << 16 |
                                    static_cast<std::uint32_t>(color.green()) << 8 |
                                    static_cast<std::uint32_t>(color.red()));
  FdmPayPrint->PreparePrint(ActivePerson(), ActiveScenario(), SecondScenario(), ThirdScenario(), federalActive,
                            taxDisplay);
  if (ShowingProjections()) FfrmProjections->PreparePrint();
  return true;
}

void TfrmPayCalc::AddReportPipelines(report::PipelineSet& aPipelines) {
  if (FdmPayPrint) FdmPayPrint->AddPipelines(aPipelines);
  if (FfrmProjections && FfrmProjections->ProjPrint()) FfrmProjections->ProjPrint()->AddPipelines(aPipelines);
}

void TfrmPayCalc::GetReportGraphics(TKIVUReportGraphics& aRGL) {
  if (FfrmProjections) FfrmProjections->GetGraphics(aRGL);
  if (!FfrmPayCharts) return;
  FfrmPayCharts->SetActiveIllustration(ActiveScenario());
  UpdateCharts(true);
  FfrmPayCharts->GetGraphics(aRGL);
}

void TfrmPayCalc::ConfigPrintOptions(QWidget* aGroup) {
  TCalculateForm::ConfigPrintOptions(aGroup);
  if (!aGroup || !aGroup->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()) return;
  if (!FPrintCfg) FPrintCfg = new TPayPrintConfig(this);
  FPrintCfg->PrepareLayout(aGroup, Showing1040());
}

void TfrmPayCalc::GetCapture(kui::TCaptureList& aCapture) {
  std::string description = "Paycheck";
  if (Showing1040()) description = "Paycheck 1040 Analysis";
  else if (ShowingProjections()) description = "Paycheck Projection";
  aCapture.Add(static_cast<std::uintptr_t>(winId()), description);
}

void TfrmPayCalc::SkinChanged() {
  TCalculateForm::SkinChanged();
  if (FfrmPayCharts) FfrmPayCharts->SkinChanged();
  if (FfrmProjections) FfrmProjections->SkinChanged();
}

}  // namespace kivu
