// The paycheck calculator's charts and reports as the adviser reaches them
// from the main window: "Projections" lists the result pages and one draws
// its chart pictures, "View Charts" shows the charts window of the active
// person, the projection's chart settings page is offered, and the window
// tells the report centre which of its reports apply.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QToolButton>
#include <QDir>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <vector>

#include "calculators/paycheck/calcs/pay_calcs_frame.h"
#include "calculators/paycheck/charts/pay_charts_window.h"
#include "calculators/paycheck/projection/pay_proj_calc_charts.h"
#include "calculators/paycheck/projection/pay_proj_window.h"
#include "calculators/paycheck/window/pay_print_config.h"
#include "paycheck/pay_setup.h"
#include "reports/engine/report_graphics.h"
#include "reports/records/report_catalogue.h"
#include "shell/main/paycheck_program_session.h"
#include "ui/charts/chart.h"
#include "ui/charts/chart_series.h"
#include "ui/framework/capture_list.h"
#include "ui/framework/setup_form.h"
#include "shell/main/build_outputs.h"

namespace kivu {
namespace {

using namespace kivu::test;

using PaycheckChartsReportsProgram = PaycheckProgramSession;

TEST_F(PaycheckChartsReportsProgram, ProjectionsListTheResultPagesAndTheChartsPageDrawsItsPictures) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  // The client defers 5 % of pay into the 403(b).
  for (int i = 0; i < kPaycheckIllustrationCount; ++i) {
    TPaycheck& paycheck = window->DataModule().Paycheck(csClient, static_cast<TPaycheckIllustrationType>(i));
    paycheck.SetTSAContribConfig(pccPercent);
    paycheck.SetTSAPercent(5);
  }
  window->actProjection()->trigger();
  Pump();
  TfrmPaycheckProjections* projections = window->Projections();
  ASSERT_NE(projections, nullptr);
  QTabWidget* tabs = projections->Pages();
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(0), "Accumulation && Distribution Charts");
  EXPECT_EQ(tabs->tabText(1), "Accumulation && Distribution Grids");
  EXPECT_EQ(tabs->tabText(2), "Cost of Waiting");
  auto* charts = dynamic_cast<TframePayProjCalcAccumDistChart*>(projections->TabPage(0));
  ASSERT_NE(charts, nullptr);
  EXPECT_EQ(charts->chrtOneChart().Axis(kui::charts::AxisId::Left).TitleText, "Account Balance");

  // Printing asks the window for the projection's pictures by name.
  ASSERT_TRUE(window->PreparePrint());
  TKIVUReportGraphics graphics;
  TKIVUReportGraphic& growth = graphics.Add(std::make_unique<TKIVUReportGraphic>("PayProjGrowth", QRect(0, 0, 600, 400)));
  TKIVUReportGraphic& payout = graphics.Add(std::make_unique<TKIVUReportGraphic>("PayProjPayout", QRect(0, 0, 600, 400)));
  TKIVUReportGraphic& ctw = graphics.Add(std::make_unique<TKIVUReportGraphic>("PayProjCTW_Balance", QRect(0, 0, 600, 400)));
  window->GetReportGraphics(graphics);
  EXPECT_FALSE(growth.GraphicIsEmpty());
  EXPECT_FALSE(payout.GraphicIsEmpty());
  EXPECT_FALSE(ctw.GraphicIsEmpty());

  kui::TCaptureList captures;
  ASSERT_TRUE(window->HasCapture());
  window->GetCapture(captures);
  ASSERT_EQ(captures.Count(), 1);
  EXPECT_EQ(captures[0].Description, "Paycheck Projection");

  const QString dir = ArtifactFolder();
  QDir().mkpath(dir);
  EXPECT_TRUE(projections->grab().save(dir + "/paycheck_projection_charts_page.png"));
}

TEST_F(PaycheckChartsReportsProgram, ViewChartsShowsTheChartsOfTheActivePersonAndHidingUnchecksIt) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->actViewCharts()->isVisible());
  ASSERT_TRUE(window->actViewCharts()->isEnabled());
  window->actViewCharts()->trigger();
  Pump();
  TfrmPaycheckCharts* charts = window->Charts();
  ASSERT_NE(charts, nullptr);
  EXPECT_TRUE(charts->isVisible());
  EXPECT_TRUE(window->actViewCharts()->isChecked());
  ASSERT_GT(charts->Chart1().SeriesCount(), 0);
  const QString client = charts->Chart1().SeriesAt(0).Point(0).Label;

  // The spouse's paychecks, once the spouse is the active person.
  window->AddSpousePaycheck();
  Pump();
  for (int i = 0; i < kPaycheckIllustrationCount; ++i)
    window->DataModule().Paycheck(csSpouse, static_cast<TPaycheckIllustrationType>(i)).SetIncome(Currency(5200));
  window->SwitchPerson(csSpouse);
  Pump();
  EXPECT_EQ(charts->ClientSpouse(), csSpouse);
  ASSERT_GT(charts->Chart1().SeriesCount(), 0);
  EXPECT_NE(charts->Chart1().SeriesAt(0).Point(0).Label, client);
  window->SwitchPerson(csClient);
  Pump();
  EXPECT_EQ(charts->ClientSpouse(), csClient);
  EXPECT_EQ(charts->Chart1().SeriesAt(0).Point(0).Label, client);

  // The pictures of the paycheck reports.
  TKIVUReportGraphics graphics;
  TKIVUReportGraphic& pie = graphics.Add(std::make_unique<TKIVUReportGraphic>("PaycheckCurrentPie", QRect(0, 0, 500, 400)));
  window->GetReportGraphics(graphics);
  EXPECT_FALSE(pie.GraphicIsEmpty());

  charts->btnClose()->click();
  Pump();
  EXPECT_FALSE(charts->isVisible());
  EXPECT_FALSE(window->actViewCharts()->isChecked());
}

TEST_F(PaycheckChartsReportsProgram, TheProjectionChartSettingsPageIsOffered) {
  std::vector<std::string> offered;
  for (const TSetupFormClass* cls : SetupFormsToOffer(true)) offered.push_back(cls->ClassCalculatorName());
  EXPECT_NE(std::find(offered.begin(), offered.end(), "Paycheck:Projection's Chart Options"), offered.end());
}

TEST_F(PaycheckChartsReportsProgram, TheWindowsReportsAreThePaycheckReportsForThePaycheckEditor) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TKIVUCalculatorReports reports;
  window->GetReportInfo(reports);
  ASSERT_EQ(reports.Count(), 1);
  EXPECT_EQ(reports.Items(0)->Calculator(), window);
  EXPECT_EQ(reports.Items(0)->Description(), "Paycheck Reports");
  EXPECT_EQ(reports.Items(0)->ReportType(), "PAYCHECK");
  EXPECT_EQ(window->DefaultReportIds(), "1335, 1341, 1359, 1358");
  EXPECT_EQ(window->CoverTitle(), "Paycheck Analysis Report");
  std::string name = "Paycheck for %FOCUSED%";
  std::vector<std::string> notFederal{"NOT1040"};
  EXPECT_EQ(window->GetEnableReport("PAYCHECK", "Paycheck Reports", name, notFederal), treTrue);
  EXPECT_EQ(name, "Paycheck for Current");
  std::vector<std::string> federal{"1040"};
  std::string federalName = "1040";
  EXPECT_EQ(window->GetEnableReport("PAYCHECK", "Paycheck Reports", federalName, federal), treFalse);
  // With the 1040 editor shown last, the other way round.
  window->SetLastShowingPaycheckEditor(lspe1040);
  EXPECT_EQ(window->GetEnableReport("PAYCHECK", "Paycheck Reports", federalName, federal), treTrue);
  EXPECT_EQ(window->GetEnableReport("PAYCHECK", "Paycheck Reports", name, notFederal), treFalse);
  window->SetLastShowingPaycheckEditor(lspeMain);

  // No 1040 options on the print page while the 1040 analysis is hidden;
  // the stored ones keep their values, and the boxes show them once the
  // analysis is shown. Stored: data off, overview on, brackets off.
  TPaySetup* setup = PaycheckSetup();
  ASSERT_NE(setup, nullptr);
  struct RestoreOptions {
    TPaySetup& Setup;
    ~RestoreOptions() {
      Setup.SetFed1040PrintData(true);
      Setup.SetFed1040PrintOverview(true);
      Setup.SetFed1040PrintBrackets(true);
    }
  } restore{*setup};
  setup->SetFed1040PrintData(false);
  setup->SetFed1040PrintOverview(true);
  setup->SetFed1040PrintBrackets(false);
  auto stored = [setup] {
    return std::vector<bool>{setup->Fed1040PrintData(), setup->Fed1040PrintOverview(), setup->Fed1040PrintBrackets()};
  };
  QGroupBox group;
  new QVBoxLayout(&group);
  window->ConfigPrintOptions(&group);
  EXPECT_EQ(group.findChild<QGroupBox*>("lgFederal1040Report"), nullptr);
  EXPECT_EQ(stored(), (std::vector<bool>{false, true, false}));
  window->Show1040Analysis();
  Pump();
  ASSERT_TRUE(window->Showing1040());
  QGroupBox federalGroup;
  new QVBoxLayout(&federalGroup);
  window->ConfigPrintOptions(&federalGroup);
  ASSERT_NE(federalGroup.findChild<QGroupBox*>("lgFederal1040Report"), nullptr);
  ASSERT_NE(window->PrintConfig(), nullptr);
  TPayPrintConfig& options = *window->PrintConfig();
  ASSERT_NE(options.chkPrint1040Data(), nullptr);
  EXPECT_FALSE(options.chkPrint1040Data()->isChecked());
  EXPECT_TRUE(options.chkPrint1040Overview()->isChecked());
  EXPECT_FALSE(options.chkPrint1040Brackets()->isChecked());
  // A click is stored at once and outlives the boxes.
  options.chkPrint1040Brackets()->click();
  EXPECT_EQ(stored(), (std::vector<bool>{false, true, true}));
  options.PrepareLayout(&group, false);
  Pump();
  EXPECT_EQ(stored(), (std::vector<bool>{false, true, true}));
  kui::TCaptureList captures;
  window->GetCapture(captures);
  EXPECT_EQ(captures[0].Description, "Paycheck 1040 Analysis");
}

}  // namespace
}  // namespace kivu
