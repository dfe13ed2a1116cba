// The three result pages in the projection window over a real projection:
// their tabs, their pictures in the print colours with the screen colours
// back afterwards (also when drawing fails), the grids and their export.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <pugixml.hpp>
#include <stdexcept>

#include "calculators/paycheck/picture_pdf_text.h"
#include "calculators/paycheck/projection/pay_proj_calc_charts.h"
#include "calculators/paycheck/projection/pay_proj_calc_ctw.h"
#include "calculators/paycheck/projection/pay_proj_calc_grids.h"
#include "calculators/paycheck/projection/pay_proj_window.h"
#include "calculators/paycheck/projection/pay_proj_window_fixture.h"
#include "calculators/paycheck/projection/register_pay_proj_frames.h"
#include "paycheck/pay_setup.h"
#include "settings/config.h"
#include "ui/chart_config/chart_config.h"
#include "reports/engine/report_graphics.h"
#include "paycheck/projection_data/pay_proj_print_dm.h"
#include "ui/charts/chart.h"
#include "ui/grid/grid_export.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "ui/grid/zip_entry.h"

namespace kivu {
namespace {

using namespace kivu::test;
using kui::charts::AxisId;

// The program's three pages, taken out of the registry again afterwards.
class ScopedResultPages {
public:
  ScopedResultPages() { RegisterPayProjCalcFrames(); }
  ~ScopedResultPages() {
    for (const TPayProjCalcFrameClass* cls : {&TframePayProjCalcAccumDistChart::Class(), &TframePayProjCalcGrids::Class(),
                                              &TframePayProjCalcCTW::Class()})
      PayProjCalcFrameClasses().Remove(*cls);
  }
};

// The text of a picture printed on one PDF page.
class PayProjResultPages : public PayProjWindowFixture {
protected:
  void SetUp() override {
    PayProjWindowFixture::SetUp();
    if (!PaycheckSetup()) RegisterSetupClass<TPaySetup>(TPaySetup::SectionName);
    FSetup = PaycheckSetup();
    ASSERT_NE(FSetup, nullptr);
    FPages = std::make_unique<ScopedResultPages>();
    if (FMake457) FMake457();
    FWindow = std::make_unique<TfrmPaycheckProjections>(nullptr);
    FWindow->SetContext(FContext);
    FWindow->SetActivePerson(csClient);
    FWindow->SetActiveScenario(pitProposed1);
    FWindow->SetAllow1040Scenarios(false);
    FWindow->LoadClient(false);
    FWindow->resize(1200, 800);
  }
  void TearDown() override {
    FWindow.reset();
    FPages.reset();
    PayProjWindowFixture::TearDown();
  }
  template <class T>
  T* Page(int aTab) {
    return dynamic_cast<T*>(FWindow->TabPage(aTab));
  }
  // Shapes the employer and paychecks before the client is loaded.
  std::function<void()> FMake457;
  TPaySetup* FSetup = nullptr;
  std::unique_ptr<ScopedResultPages> FPages;
  std::unique_ptr<TfrmPaycheckProjections> FWindow;
};

TEST_F(PayProjResultPages, TheThreePagesAreTabsInRegistrationOrderAndTheCostOfWaitingIsKnownBeforeItIsMade) {
  QTabWidget* tabs = FWindow->Pages();
  ASSERT_EQ(tabs->count(), 3);
  EXPECT_EQ(tabs->tabText(0), "Accumulation && Distribution Charts");
  EXPECT_EQ(tabs->tabText(1), "Accumulation && Distribution Grids");
  EXPECT_EQ(tabs->tabText(2), "Cost of Waiting");
  EXPECT_TRUE(FWindow->HasCostToWaitTab());
  EXPECT_NE(Page<TframePayProjCalcAccumDistChart>(0), nullptr);
  EXPECT_NE(Page<TframePayProjCalcGrids>(1), nullptr);
  auto* ctw = Page<TframePayProjCalcCTW>(2);
  ASSERT_NE(ctw, nullptr);
  EXPECT_TRUE(ctw->IsCTW());
}

TEST_F(PayProjResultPages, TheGrowthPictureIsDrawnInPrintColoursAndTheChartKeepsItsScreenLook) {
  auto* page = Page<TframePayProjCalcAccumDistChart>(0);
  ASSERT_NE(page, nullptr);
  page->UpdateDisplay();
  ASSERT_GT(page->chrtAccum().SeriesCount(), 0);
  page->SkinChanged();
  const kui::charts::ChartStyle screen = page->chrtAccum().Style();
  TKIVUReportGraphics graphics;
  TKIVUReportGraphic& growth = graphics.Add(std::make_unique<TKIVUReportGraphic>("PayProjGrowth", QRect(0, 0, 600, 400)));
  EXPECT_TRUE(page->GetGraphic(growth));
  EXPECT_FALSE(growth.GraphicIsEmpty());
  EXPECT_TRUE(page->chrtAccum().Style() == screen);

  TKIVUReportGraphic unknown("PayProjSomethingElse", QRect(0, 0, 600, 400));
  EXPECT_FALSE(page->GetGraphic(unknown));
  EXPECT_TRUE(unknown.GraphicIsEmpty());

  // A drawing that fails leaves the chart as it was on screen.
  page->chrtAccum().OnAfterDraw = [](QPainter&, const kui::charts::ChartGeometry&) {
    throw std::runtime_error("drawing failed");
  };
  TKIVUReportGraphic again("PayProjGrowth", QRect(0, 0, 600, 400));
  EXPECT_ANY_THROW(page->GetGraphic(again));
  EXPECT_TRUE(page->chrtAccum().Style() == screen);
  page->chrtAccum().OnAfterDraw = nullptr;

  // The picture on a PDF page holds its axis titles and its legend.
  QTemporaryDir dir;
  const std::string text = PictureText(growth.Metafile(), dir.filePath("growth.pdf"));
  EXPECT_NE(text.find("Account Value"), std::string::npos) << text;
  EXPECT_NE(text.find("Year"), std::string::npos) << text;
  EXPECT_NE(text.find(page->chrtAccum().SeriesAt(0).Title.toStdString()), std::string::npos) << text;

  // An offscreen picture of the page for a look by eye.
  FWindow->show();
  FWindow->Pages()->setCurrentIndex(0);
  page->grab().save(QDir::temp().filePath("kivu_pay_proj_charts_page.png"));
}

TEST_F(PayProjResultPages, TheIncomePictureOfTheCostOfWaitingShowsTheLossOfMonthlyIncome) {
  FSetup->SetCTWIncomeChart(ctwicChangeInIncome);
  FSetup->SetCostToWaitDisplay(ctwddActValue);
  auto* page = Page<TframePayProjCalcCTW>(2);
  ASSERT_NE(page, nullptr);
  page->UpdateDisplay();
  TKIVUReportGraphic income("PayProjCTW_Income", QRect(0, 0, 600, 400));
  ASSERT_TRUE(page->GetGraphic(income));
  QTemporaryDir dir;
  const std::string text = PictureText(income.Metafile(), dir.filePath("ctw.pdf"));
  EXPECT_NE(text.find("Avg. Monthly"), std::string::npos) << text;
  EXPECT_NE(text.find("Income Loss"), std::string::npos) << text;
  // Back on screen: the adviser's value with its screen title.
  EXPECT_EQ(page->ChartShowing(), ctwddActValue);
  EXPECT_EQ(page->chtCTW().Axis(AxisId::Left).TitleText, "Account Value");
  ASSERT_EQ(page->chtCTW().SeriesCount(), 1);
  EXPECT_EQ(page->chtCTW().SeriesAt(0).Count(), FWindow->ProjPrint()->CTWYears().Count());
  TKIVUReportGraphic other("PayProjGrowth", QRect(0, 0, 600, 400));
  EXPECT_FALSE(page->GetGraphic(other));
}

TEST_F(PayProjResultPages, TheAccumulationGridBlanksTheNowRowsDepositsAndExportsItsRowsAndHeaders) {
  auto* page = Page<TframePayProjCalcGrids>(1);
  ASSERT_NE(page, nullptr);
  page->UpdateDisplay();
  kui::GridView& grid = *page->grdAccum();
  kui::GridModel& model = *grid.gridModel();
  const int years = FWindow->ProjPrint()->AccumYears().Count();
  ASSERT_GT(years, 2);
  ASSERT_EQ(model.rowCount(), years);
  for (int c = 0; c < grid.columns().count(); ++c) {
    const int item = static_cast<int>(grid.columns()[c].Item);
    const QString now = model.data(model.index(0, c), Qt::DisplayRole).toString();
    if (item >= 3 && item <= 11) {
      const TPayProjAccumYear& first = *FWindow->ProjPrint()->AccumYears().Items(0);
      (void)first;
      EXPECT_TRUE(now.isEmpty()) << item;
    }
    if (item == 0) EXPECT_EQ(now, "Now");
    if (item == 12) EXPECT_FALSE(now.isEmpty());
  }

  QTemporaryDir dir;
  const QString xlsx = dir.filePath("accum.xlsx");
  kui::exportGrid(grid, xlsx, {kui::ExportSpec::Xlsx, {}});
  pugi::xml_document sheet;
  const std::string sheetXml = ZipEntry(xlsx, "xl/worksheets/sheet1.xml");
  ASSERT_TRUE(sheet.load_string(sheetXml.c_str()));
  EXPECT_GE(sheet.select_nodes("//row").size(), static_cast<size_t>(years + 1));
  const std::string strings = ZipEntry(xlsx, "xl/sharedStrings.xml");
  EXPECT_NE(strings.find("End of Year"), std::string::npos);
  EXPECT_NE(strings.find("Now"), std::string::npos);

  // Summary view: every fifth year and the last.
  page->actSummaryView()->trigger();
  EXPECT_EQ(page->ViewType(), ppsSummary);
  EXPECT_EQ(model.rowCount(), TdmPayProjPrint::GetRecordCount(ppsSummary, years));
  EXPECT_TRUE(page->AccumDescription()->isVisibleTo(page));
}

// An employer whose 457 matches half the employee's deferral, offered and
// shown, with every paycheck deferring 4% into it: the grids always have a
// 457 with employer money from the client's first load.
class PayProjResultPagesWith457Match : public PayProjResultPages {
protected:
  void SetUp() override {
    FMake457 = [this] {
      FEmployer.Four57().SetMatchingPercent(50);
      FEmployer.Four57().SetMaxMatchPercent(4);
      for (auto& paycheck : FOwned) {
        paycheck->SetFour57ContribConfig(pccPercent);
        paycheck->SetFour57Percent(4);
      }
    };
    PayProjResultPages::SetUp();
  }
};

TEST_F(PayProjResultPagesWith457Match, The457DepositsShowSeparatelyWhenItsOptionIsDownEvenWithThe403bOptionOff) {
  ASSERT_TRUE(FEmployer.Four57().HasERContrib());
  ASSERT_FALSE(FEmployer.TSA().HasERContrib());
  auto* page = Page<TframePayProjCalcGrids>(1);
  ASSERT_NE(page, nullptr);
  page->UpdateDisplay();
  kui::GridView& grid = *page->grdAccum();
  auto shown = [&grid](int aItem) {
    for (int c = 0; c < grid.columns().count(); ++c)
      if (grid.columns()[c].Item == aItem) return grid.isColumnShown(grid.columns()[c]);
    return false;
  };
  // The option up: one total deposit column and the balance.
  page->act457Separate()->setChecked(false);
  page->UpdateDisplay();
  ASSERT_TRUE(shown(14));
  EXPECT_FALSE(shown(7));
  EXPECT_FALSE(shown(8));
  EXPECT_TRUE(shown(9));
  // Down, with the 403(b) option off: employee and employer apart.
  page->act457Separate()->setChecked(true);
  page->UpdateDisplay();
  EXPECT_FALSE(page->actTSASeparate()->isChecked());
  EXPECT_TRUE(shown(7));
  EXPECT_TRUE(shown(8));
  EXPECT_FALSE(shown(9));
  EXPECT_TRUE(shown(14));
}

}  // namespace
}  // namespace kivu
