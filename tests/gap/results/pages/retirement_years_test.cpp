// The "Retirement Years" page offscreen on a real projection: its charts by
// view and chart type, the report graphics with the screen's view kept, the
// reports it shows, the lazily created grid and its stored choices.
#include "gap/results/pages/retirement_years.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include "engine/retire_calcs.h"
#include "gap_core/results/db_option_household.h"
#include "gap/results/pages/act_dist_priority_editor.h"
#include "gap/results/pages/pension_monthly_values.h"
#include "gap_core/settings/pension_config.h"
#include "reports/engine/report_graphics.h"
#include "shared/ini_file.h"
#include "ui/charts/chart.h"
#include "ui/framework/dock_site.h"

namespace kivu {
namespace {

namespace charts = kui::charts;

class RetirementYearsPage : public ::testing::Test {
protected:
  test::DBOptionHousehold H;
  TMemIniFile Ini;
  std::unique_ptr<TfrmDBCalcRetirementYears> Page;

  void SetUp() override { Page = Create(); }
  std::unique_ptr<TfrmDBCalcRetirementYears> Create() {
    auto page = std::make_unique<TfrmDBCalcRetirementYears>(nullptr, false, nullptr, H.Calcs.get(), nullptr);
    page->SetSettingsIni(&Ini);
    page->AfterCreate();
    page->resize(1200, 800);
    page->show();
    page->UpdateDisplay(pasDisplay);
    return page;
  }
};

TEST_F(RetirementYearsPage, ChartsByViewAndChartType) {
  EXPECT_EQ(TfrmDBCalcRetirementYears::Class().ClassPageName(), "Retirement Years");
  EXPECT_EQ(TfrmDBCalcRetirementYears::Class().ImageName(cis16x16), "RETIRE_YEARS_16");
  EXPECT_FALSE(Page->Dirty());
  // The couple's multi-year incomes: the ages axis with both persons.
  EXPECT_EQ(Page->YearIdx(), -1);
  EXPECT_TRUE(Page->chrtSecond()->isHidden());
  EXPECT_TRUE(Page->lgYear()->isHidden());
  EXPECT_TRUE(Page->btnMultiYear()->isHidden());
  EXPECT_EQ(Page->TopBars().BottomTitle, "Client/Spouse's Age");
  EXPECT_GT(Page->chrtTop()->chart().SeriesCount(), 1);
  ASSERT_FALSE(Page->TopBars().Labels.empty());
  EXPECT_NE(Page->TopBars().Labels.front().find('/'), std::string::npos);
  EXPECT_NE(Page->dpnlActDist(), nullptr);
  EXPECT_EQ(Page->dpnlActDist()->caption(), "Distribution Priority");

  // Both: stacked in the multi-year chart ...
  Page->ViewRadio(rvvBoth)->click();
  EXPECT_FALSE(Page->chrtSecond()->isHidden());
  EXPECT_FALSE(Page->ChartsSideBySide());
  EXPECT_EQ(Page->SecondBars().LeftTitle, "Estimated End-of-Year\rAccount Balances");
  // ... side by side with the pies of one year.
  Page->lrbSingleYear()->click();
  EXPECT_EQ(Page->YearIdx(), 0);
  EXPECT_TRUE(Page->ChartsSideBySide());
  EXPECT_FALSE(Page->TopPie().Empty);
  EXPECT_FALSE(Page->lgYear()->isHidden());
  EXPECT_FALSE(Page->btnMultiYear()->isHidden());
  EXPECT_EQ(Page->ActDistPriority()->DisplayYear(), Page->TopPie().Year);
  Page->tbYear()->setValue(2);
  EXPECT_EQ(Page->YearIdx(), 2);
  EXPECT_EQ(Page->TopPie().YearIdx, 2);
  // Back to one view hides the second chart; Escape goes back to the bars.
  Page->ViewRadio(rvvIncomes)->click();
  EXPECT_TRUE(Page->chrtSecond()->isHidden());
  QTest::keyClick(Page->chrtTop(), Qt::Key_Escape);
  EXPECT_EQ(Page->YearIdx(), -1);
  EXPECT_FALSE(Page->EscapeOnChart());
  // A bar clicked shows that year's pie.
  Page->SelectYear(1);
  EXPECT_EQ(Page->TopPie().YearIdx, 1);
  EXPECT_EQ(Page->chrtTop()->chart().SeriesAt(0).Kind(), charts::SeriesKind::Pie);
}

TEST_F(RetirementYearsPage, ReportGraphicsKeepTheScreensView) {
  const QString font = Page->chrtTop()->chart().Style().Axis(charts::AxisId::Left).LabelsFont.Name;
  const bool line = Page->chrtSecond()->chart().Style().Axis(charts::AxisId::Left).AxisPen.Visible;
  for (const char* name : {"Gap_RetireIncomes", "gap_retireincomes", "imgLiveGap_RetireIncomes", "Gap_RetireBalances",
                           "imgLiveGap_RetireBalances"}) {
    SCOPED_TRACE(name);
    TKIVUReportGraphic rg(name, QRect(0, 0, 600, 400));
    EXPECT_TRUE(Page->GetReportGraphic(rg));
    EXPECT_FALSE(rg.Metafile().isNull());
    EXPECT_EQ(Page->RetireValuesView(), rvvIncomes);
    EXPECT_TRUE(Page->chrtSecond()->isHidden());
    EXPECT_EQ(Page->chrtTop()->chart().Style().Axis(charts::AxisId::Left).LabelsFont.Name, font);
    EXPECT_EQ(Page->chrtSecond()->chart().Style().Axis(charts::AxisId::Left).AxisPen.Visible, line);
  }
  // A failed drawing passes on and still leaves the page as it was.
  Page->SetFailNextGraphic(true);
  TKIVUReportGraphic failing("Gap_RetireBalances", QRect(0, 0, 600, 400));
  EXPECT_THROW(Page->GetReportGraphic(failing), std::exception);
  EXPECT_EQ(Page->RetireValuesView(), rvvIncomes);
  EXPECT_TRUE(Page->chrtSecond()->isHidden());
  EXPECT_EQ(Page->chrtTop()->chart().Style().Axis(charts::AxisId::Left).LabelsFont.Name, font);
  // Another name: false, nothing drawn, nothing changed.
  const int series = Page->chrtTop()->chart().SeriesCount();
  TKIVUReportGraphic other("Gap_Accumulation", QRect(0, 0, 600, 400));
  EXPECT_FALSE(Page->GetReportGraphic(other));
  EXPECT_TRUE(other.Metafile().isNull());
  EXPECT_EQ(Page->chrtTop()->chart().SeriesCount(), series);
}

TEST_F(RetirementYearsPage, ShowReportByGridAndFullPageChart) {
  struct Case {
    std::vector<std::string> Properties;
    bool FullPage, Shown;
  };
  const Case cases[] = {
      {{"RetireYearsGrid"}, true, true},  {{"RetireYearsGrid"}, false, true}, {{"FullPageChart"}, true, true},
      {{"FullPageChart"}, false, false},  {{}, true, false},                  {{}, false, true},
  };
  for (const Case& c : cases) {
    Page->SetupPension().SetRetireYearsChartsFullPage(c.FullPage);
    EXPECT_EQ(Page->ShowReport(c.Properties), c.Shown) << c.FullPage << " " << c.Properties.size();
  }
}

TEST_F(RetirementYearsPage, GridOnFirstShowingAndSettingsReadBack) {
  EXPECT_EQ(Page->MonthlyValues(), nullptr);
  EXPECT_EQ(Page->dpnlGridOptions(), nullptr);
  Page->lgTabs()->setCurrentIndex(1);
  ASSERT_NE(Page->MonthlyValues(), nullptr);
  EXPECT_TRUE(Page->MonthlyValues()->DisplayActive());
  ASSERT_NE(Page->dpnlGridOptions(), nullptr);
  EXPECT_EQ(Page->dpnlGridOptions()->caption(), "Grid Options");
  EXPECT_EQ(Page->dpnlGridDebug()->caption(), "Grid Debug");
  TfrmPensionMonthlyValues* grid = Page->MonthlyValues();
  Page->lgTabs()->setCurrentIndex(0);
  Page->lgTabs()->setCurrentIndex(1);
  EXPECT_EQ(Page->MonthlyValues(), grid);

  Page->ViewRadio(rvvBalances)->click();
  Page->lcbRedCaptions()->setChecked(true);
  Page->HorzRadio(ribatCalendarYear)->click();
  Page->SaveSettings();
  Page.reset();
  EXPECT_EQ(Ini.ReadInteger("TfrmDBCalcRetirementYears", "ChartDisplayType", -1), rvvBalances);
  EXPECT_EQ(Ini.ReadInteger("TfrmDBCalcRetirementYears", "RetireYearsHorzAxis", -1), ribatCalendarYear);
  Page = Create();
  Page->LoadSettings();
  EXPECT_EQ(Page->RetireValuesView(), rvvBalances);
  EXPECT_TRUE(Page->lcbRedCaptions()->isChecked());
  // A stored value outside its choices falls back to the first.
  Ini.WriteInteger("TfrmDBCalcRetirementYears", "ChartDisplayType", 7);
  Page->LoadSettings();
  EXPECT_EQ(Page->RetireValuesView(), rvvIncomes);
}

}  // namespace
}  // namespace kivu
