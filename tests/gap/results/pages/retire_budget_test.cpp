// The Retirement Budget page offscreen on a projection whose income need is
// a budget: when it is offered, the bars by item, category and priority, a
// bar click opening that year's pie, the track bar, the legend hover
// outline, the stored choices, the colours of a stored array without
// colours, and the six report pictures with the page's choices restored.
#include "gap/results/pages/retire_budget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRadioButton>
#include <QSlider>

#include "engine/retire_income_budget_model.h"
#include "gap_core/results/db_option_household.h"
#include "gap_core/settings/retire_budget_setup.h"
#include "reports/engine/report_graphics.h"
#include "shared/color_routines.h"
#include "ui/charts/chart.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;
namespace charts = kui::charts;

void Pump() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

class RetireBudgetPageTest : public ::testing::Test {
protected:
  DBOptionHousehold H;  // Ann retires 5/2028, Bob 1/2029
  std::unique_ptr<TfrmDBCalcBaseFrame> Owned;
  TfrmRetireBudget* Page = nullptr;

  RetireBudgetPageTest() {
    TRetireIncomeModels& models = H.Calcs->RetireValues().IncomeModels();
    models.SetIncomeMethod(ritnmBudget);
    TRetireBudgetItems& items = Budget().Items();
    items.Add(rbpEssential, rbcHousing, rbdUtilities, "Utilities", Currency(300));
    items.Add(rbpEssential, rbcHousing, rbdMortage, "Mortgage", Currency(1500));
    items.Add(rbpImportant, rbcMeals, rbdGroceries, "Groceries", Currency(600));
    items.Add(rbpDiscretionary, rbcLeisure, rbdVacation, "Vacation", Currency(250));
    H.Calcs->RetireValues().Invalidate();
  }
  TRetireIncomeBudgetModel& Budget() {
    return static_cast<TRetireIncomeBudgetModel&>(*H.Calcs->RetireValues().IncomeModels().ModelOfClass(
        RetireNeedsModelClassOf<TRetireIncomeBudgetModel>()));
  }
  void Create(TRetireBudgetChartType aType = rbctMultiYearBar, TRetireBudgetValueOption aOption = rbvoItemizeValue) {
    Owned = TfrmRetireBudget::Class().Create(nullptr, true, nullptr, H.Calcs.get(), nullptr);
    Page = static_cast<TfrmRetireBudget*>(Owned.get());
    Page->BudgetConfig().SetChartType(aType);
    Page->BudgetConfig().SetValueOption(aOption);
    Page->BudgetConfig().SetDisplayValue(rbdvAvgMonthly);
    Page->LoadDisplayOptions();
    Page->AfterCreate();
    Page->resize(900, 600);
    Page->UpdateDisplay(pasDisplay);
  }
  charts::Chart& Chart() const { return Page->chrtBudget(); }
  int AnnualCount() const { return H.Calcs->RetireValues().AnnualValues().Count(); }
};

TEST_F(RetireBudgetPageTest, ClassValuesAndOfferedOnlyWithTheBudget) {
  const TDBCalcFrameClass& c = TfrmRetireBudget::Class();
  EXPECT_EQ(c.ClassPageName(), "Retirement Budget");
  EXPECT_EQ(c.ClassPageOrder(), 900);
  EXPECT_EQ(c.ClassPageType(), gptBudget);
  EXPECT_EQ(c.CalcReportPageName(), "RetireBudget");
  EXPECT_TRUE(c.ClassAdvancedOnly());
  EXPECT_EQ(c.ImageBaseName(cis32x32), "RETIRE_BUDGET");
  EXPECT_TRUE(c.GetShowPage(csClient, pasDisplay, H.Calcs.get()));
  H.Calcs->RetireValues().IncomeModels().SetIncomeMethod(ritnmPercent);
  EXPECT_FALSE(c.GetShowPage(csClient, pasDisplay, H.Calcs.get()));
}

TEST_F(RetireBudgetPageTest, BarsByItemCategoryAndPriority) {
  Create();
  EXPECT_FALSE(Page->Dirty());
  EXPECT_TRUE(Page->liPieYear()->isHidden());
  ASSERT_EQ(Chart().SeriesCount(), 4);
  // Items largest first, each a stacked bar series of the years.
  EXPECT_EQ(Chart().SeriesAt(0).Title, "Mortgage");
  EXPECT_EQ(Chart().SeriesAt(1).Title, "Groceries");
  EXPECT_EQ(Chart().SeriesAt(0).Kind(), charts::SeriesKind::Bar);
  EXPECT_EQ(Chart().SeriesAt(0).Stack, charts::Stacking::Stacked);
  EXPECT_EQ(Chart().SeriesAt(0).Count(), H.Calcs->RetireValues().MonthlyAvgs().Count());
  EXPECT_EQ(Chart().Style().Title.Text, "Retirement Budget by Year");
  EXPECT_EQ(Chart().Axis(charts::AxisId::Left).TitleText, "Average Monthly Budget Need");

  Page->lrbChartContentCategoryValues()->click();
  EXPECT_EQ(Page->BudgetConfig().ValueOption(), rbvoCategoryValue);
  ASSERT_EQ(Chart().SeriesCount(), 3);
  EXPECT_EQ(Chart().SeriesAt(0).Title, "Housing (Essential)");
  Page->lrbChartContentPriorityValues()->click();
  Page->lrbDisplayValuePercentOfAnnualExpense()->click();
  EXPECT_EQ(Page->BudgetConfig().DisplayValue(), rbdvPercent);
  ASSERT_EQ(Chart().SeriesCount(), 3);
  EXPECT_EQ(Chart().SeriesAt(2).Title, "Discretionary");
  EXPECT_EQ(Chart().SeriesAt(0).Stack, charts::Stacking::Stacked100);
  EXPECT_EQ(Chart().SeriesAt(0).Count(), AnnualCount());
}

TEST_F(RetireBudgetPageTest, ClickingTheThirdBarOpensThatYearsPie) {
  Create();
  ASSERT_GE(AnnualCount(), 3);
  ASSERT_TRUE(Chart().OnClickSeries);
  Chart().OnClickSeries(Chart().SeriesAt(0), 2);
  Pump();
  EXPECT_EQ(Page->BudgetConfig().ChartType(), rbctAnnualPie);
  EXPECT_TRUE(Page->lrbChartTypePieSingleYear()->isChecked());
  EXPECT_FALSE(Page->lrbChartTypeMultiBar()->isChecked());
  EXPECT_FALSE(Page->liPieYear()->isHidden());
  EXPECT_EQ(Page->tbarPieYear()->value(), 2);
  EXPECT_EQ(Page->tbarPieYear()->maximum(), AnnualCount() - 1);
  ASSERT_EQ(Chart().SeriesCount(), 1);
  EXPECT_EQ(Chart().SeriesAt(0).Kind(), charts::SeriesKind::Pie);
  const int year = H.Calcs->RetireValues().AnnualValues().Items(2)->Year();
  EXPECT_EQ(Chart().Style().Title.Text, QString("Average Monthly Expense for %1").arg(year));

  // The track bar never points beyond the last year.
  Page->BudgetSeriesClick(AnnualCount() + 5);
  EXPECT_EQ(Page->tbarPieYear()->value(), AnnualCount() - 1);
  // Moving it shows another year.
  Page->tbarPieYear()->setValue(1);
  EXPECT_EQ(Page->Model().YearPosition, 1);
  // Another chart type starts again at the first year.
  Page->lrbChartTypePieAllYears()->click();
  EXPECT_EQ(Page->BudgetConfig().ChartType(), rbctOnePie);
  EXPECT_EQ(Page->tbarPieYear()->value(), 0);
  EXPECT_TRUE(Page->liPieYear()->isHidden());
  EXPECT_EQ(Chart().Style().Title.Text, "Average Monthly Expenses for Retirement");
}

TEST_F(RetireBudgetPageTest, HoveringALegendEntryOutlinesItsBarsAndLeavingRemovesIt) {
  Create();
  Chart().OnLegendHover(1);
  EXPECT_EQ(Page->AntClickedIndex(), 1);
  const charts::ChartPen& pen = Chart().SeriesAt(1).Style.Pen;
  EXPECT_TRUE(pen.Visible);
  EXPECT_EQ(pen.Width, 2);
  EXPECT_EQ(pen.Color, QColor(255, 255, 0));
  EXPECT_FALSE(Chart().SeriesAt(0).Style.Pen.Visible);
  Chart().OnLegendHover(0);
  EXPECT_FALSE(Chart().SeriesAt(1).Style.Pen.Visible);
  EXPECT_TRUE(Chart().SeriesAt(0).Style.Pen.Visible);
  Chart().OnLegendHover(-1);
  EXPECT_EQ(Page->AntClickedIndex(), -1);
  EXPECT_FALSE(Chart().SeriesAt(0).Style.Pen.Visible);
  EXPECT_EQ(Chart().SeriesAt(0).Style.Pen.Width, 1);

  // Pies get no outline.
  Page->lrbChartTypePieAllYears()->click();
  Chart().OnLegendHover(0);
  EXPECT_EQ(Page->AntClickedIndex(), -1);
  EXPECT_FALSE(Chart().SeriesAt(0).Style.Pen.Visible);
}

TEST_F(RetireBudgetPageTest, AStoredArrayWithoutColoursDrawsInTheDefaultColours) {
  Owned = TfrmRetireBudget::Class().Create(nullptr, true, nullptr, H.Calcs.get(), nullptr);
  Page = static_cast<TfrmRetireBudget*>(Owned.get());
  Page->BudgetConfig().SetUseDefaultChartColors(false);
  Page->BudgetConfig().SetSeriesColors({});
  Page->BudgetConfig().SetChartType(rbctMultiYearBar);
  Page->BudgetConfig().SetValueOption(rbvoPriorityValue);
  Page->LoadDisplayOptions();
  Page->UpdateDisplay(pasDisplay);
  ASSERT_EQ(Chart().SeriesCount(), 3);
  const TColor first = TRetireBudgetSetup::GetDefaultColor(0);
  EXPECT_EQ(Chart().SeriesAt(0).Color, QColor(GetRValue(first), GetGValue(first), GetBValue(first)));
  EXPECT_EQ(Page->Colors().Priorities.Color(rbpImportant), TRetireBudgetSetup::GetDefaultColor(1));
}

TEST_F(RetireBudgetPageTest, TheSixPicturesLeaveThePagesChoicesAsTheyWere) {
  Create(rbctAnnualPie, rbvoCategoryValue);
  Page->BudgetSeriesClick(1);
  const QColor title = Chart().Style().Title.Shape.Font.Color;
  for (const char* name : {"BudgetBarItems", "budgetpieitems", "BudgetBarCategories", "BudgetPieCategories",
                           "BudgetBarPriorities", "BudgetPiePriorities"}) {
    TKIVUReportGraphic graphic(name, QRect(0, 0, 640, 400));
    ASSERT_TRUE(Page->GetReportGraphic(graphic)) << name;
    EXPECT_FALSE(graphic.GraphicIsEmpty()) << name;
    EXPECT_GT(graphic.Metafile().boundingRect().width(), 0) << name;
    EXPECT_EQ(Page->BudgetConfig().ChartType(), rbctAnnualPie) << name;
    EXPECT_EQ(Page->BudgetConfig().ValueOption(), rbvoCategoryValue) << name;
    EXPECT_EQ(Page->BudgetConfig().DisplayValue(), rbdvAvgMonthly) << name;
    EXPECT_EQ(Chart().Style().Legend.Alignment, charts::LegendAlignment::Bottom) << name;
    EXPECT_EQ(Chart().Style().Title.Shape.Font.Color, title) << name;
    EXPECT_EQ(Chart().SeriesAt(0).Kind(), charts::SeriesKind::Pie) << name;
  }
  TKIVUReportGraphic other("Gap_Accumulation", QRect(0, 0, 640, 400));
  EXPECT_FALSE(Page->GetReportGraphic(other));
  EXPECT_TRUE(other.GraphicIsEmpty());
}

}  // namespace
}  // namespace kivu
