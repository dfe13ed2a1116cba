// The Account Accumulation page offscreen on a real projection: which tabs
// show for which accounts, the option that continues balances to the second
// retirement, the report items it answers, its chart picture, the legend
// menu, the error state of a failed update and the grids following data
// changes only while the page is active.
#include "gap/results/pages/act_accumulation_values.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

#include "gap/entry/frames/retire_accum_grids.h"
#include "gap_core/results/db_option_household.h"
#include "gap/results/pages/retire_accum_chart.h"
#include "reports/engine/report_graphics.h"
#include "ui/charts/chart.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

// A savings account that accumulates and never pays out.
class TNoPayoutSavings : public TSavingsAct {
public:
  using TSavingsAct::TSavingsAct;
  bool ActHasDist() const override { return false; }
};

class ActAccumulationPageTest : public ::testing::Test {
protected:
  DBOptionHousehold H;  // Ann retires 5/2028, Bob 1/2029; Ann's savings of $60,000
  std::unique_ptr<TfrmDBCalcBaseFrame> Owned;
  TframeActAccumulationValues* Page = nullptr;

  void Create() {
    Owned = TframeActAccumulationValues::Class().Create(nullptr, true, nullptr, H.Calcs.get(), nullptr);
    Page = static_cast<TframeActAccumulationValues*>(Owned.get());
    Page->AfterCreate();
    Page->UpdateDisplay(pasDisplay);
  }
  void RemoveSavings() { H.Calcs->SavingsActs().DeleteAct(1); }
  void AddBobsSavings() {
    TSavingsAct* bobs = H.Calcs->SavingsActs().AddAccount(2);
    bobs->SetClientSpouseID(csSpouse);
    bobs->SetBalance(Currency(20000));
    bobs->SetPreRetireInt(5);
  }
  // Points that drop an area straight down: nulls without a label.
  int Drops() const {
    int n = 0;
    for (const TAccumChartSeries& s : Page->ChartFrame().Model().Series)
      for (const TAccumChartPoint& p : s.Points)
        if (p.Null && p.Label.empty()) ++n;
    return n;
  }
};

TEST_F(ActAccumulationPageTest, ClassValues) {
  const TDBCalcFrameClass& c = TframeActAccumulationValues::Class();
  EXPECT_EQ(c.ClassPageName(), "Account Accumulation");
  EXPECT_EQ(c.ClassPageOrder(), 400);
  EXPECT_EQ(c.ClassPageType(), gptActAccum);
  EXPECT_EQ(c.CalcReportPageName(), "Gap_PreRetireGrowth");
}

TEST_F(ActAccumulationPageTest, AnAccountThatAccumulatesAndPaysOutShowsChartAndGrid) {
  Create();
  EXPECT_FALSE(Page->Dirty());
  EXPECT_TRUE(Page->ChartTabShown());
  EXPECT_TRUE(Page->GridTabShown());
  EXPECT_TRUE(Page->lliNoData()->isHidden());
  EXPECT_TRUE(Page->ErrorLabel()->isHidden());
  EXPECT_EQ(Page->GridsFrame().GridCount(), 1);
  EXPECT_EQ(Page->ChartFrame().chrtAccumValues().SeriesCount(), 1);
  EXPECT_TRUE(Page->ShowReport({"Gap_PreRetireGrowth", "Chart"}));
  EXPECT_TRUE(Page->ShowReport({"Gap_PreRetireGrowth"}));
  // Ann retires before Bob: the line stands at her date.
  const TFirstRetireMark& mark = Page->ChartFrame().RetireMark();
  EXPECT_TRUE(mark.Active);
  EXPECT_EQ(mark.Value, H.Calcs->Client().RetireDate());
  EXPECT_EQ(mark.Text, "Client's Retirement");
}

TEST_F(ActAccumulationPageTest, NoAccumulatingAccountShowsOnlyTheNote) {
  RemoveSavings();
  Create();
  EXPECT_FALSE(Page->lliNoData()->isHidden());
  EXPECT_EQ(Page->lliNoData()->text(), "No Accounts with Accumulation Data to Display.");
  EXPECT_TRUE(Page->lgCalcs()->isHidden());
  EXPECT_FALSE(Page->ShowReport({"Gap_PreRetireGrowth"}));
  EXPECT_FALSE(Page->ShowReport({"Gap_PreRetireGrowth", "Chart"}));
}

TEST_F(ActAccumulationPageTest, AccountsWithoutPayoutShowTheGridTabOnly) {
  RemoveSavings();
  auto act = std::make_unique<TNoPayoutSavings>(&H.Calcs->ActMgr(), csClient, 3);
  act->SetBalance(Currency(40000));
  act->SetPreRetireInt(6);
  H.Calcs->SavingsActs().AddAccount(std::move(act));
  Create();
  EXPECT_TRUE(Page->lliNoData()->isHidden());
  EXPECT_TRUE(Page->GridTabShown());
  EXPECT_FALSE(Page->ChartTabShown());
  EXPECT_EQ(Page->lgCalcs()->currentIndex(), 1);
  EXPECT_EQ(Page->GridsFrame().GridCount(), 1);
  // A report item asking for the chart needs an account that pays out.
  EXPECT_FALSE(Page->ShowReport({"Gap_PreRetireGrowth", "Chart"}));
  EXPECT_TRUE(Page->ShowReport({"Gap_PreRetireGrowth"}));
}

TEST_F(ActAccumulationPageTest, TheOptionRedrawsWithAndWithoutStairs) {
  AddBobsSavings();
  Create();
  ASSERT_TRUE(Page->lcbShowBalancesUntilSecondRetire1()->isChecked());
  ASSERT_EQ(Page->ChartFrame().Model().Series.size(), 2u);
  EXPECT_EQ(Drops(), 0) << "Ann's balance goes on until Bob retires";
  // Off: Ann's savings end at her retirement while Bob's go on, so her
  // area falls straight down there.
  Page->lcbShowBalancesUntilSecondRetire1()->click();
  EXPECT_FALSE(Page->ChartFrame().ShowBalancesUntilSecondRetire());
  EXPECT_EQ(Drops(), 1);
  const std::vector<TAccumChartSeries>& series = Page->ChartFrame().Model().Series;
  EXPECT_EQ(series[0].Points.size(), series[1].Points.size()) << "every stack position keeps one date";
  Page->lcbShowBalancesUntilSecondRetire1()->click();
  EXPECT_EQ(Drops(), 0);
}

TEST_F(ActAccumulationPageTest, TheChartPictureIsAnsweredWithoutRegardToCase) {
  Create();
  for (const char* name : {"Gap_Accumulation", "gap_accumulation"}) {
    TKIVUReportGraphic graphic(name, QRect(0, 0, 600, 400));
    graphic.SetUseBitmap(true);
    EXPECT_TRUE(Page->GetReportGraphic(graphic)) << name;
    EXPECT_FALSE(graphic.UseBitmap());
    EXPECT_FALSE(graphic.Metafile().isNull()) << name;
  }
  TKIVUReportGraphic other("Gap_Other", QRect(0, 0, 600, 400));
  EXPECT_FALSE(Page->GetReportGraphic(other));
}

TEST_F(ActAccumulationPageTest, TheLegendMenuShowsTheLegendsPlace) {
  Create();
  TframeRetireAccumChart& chart = Page->ChartFrame();
  chart.chrtAccumValues().Style().Legend.Alignment = kui::charts::LegendAlignment::Right;
  emit chart.dxpumChart()->aboutToShow();
  EXPECT_TRUE(chart.dxbbLegendRight()->isChecked());
  EXPECT_FALSE(chart.dxbbLegendBottom()->isChecked());
  // A click on "Top" moves the legend.
  chart.dxbbLegendTop()->trigger();
  EXPECT_EQ(chart.chrtAccumValues().Style().Legend.Alignment, kui::charts::LegendAlignment::Top);
}

TEST_F(ActAccumulationPageTest, AFailedUpdateShowsItsErrorUntilTheNextSucceeds) {
  Create();
  TframeRetireAccumChart& chart = Page->ChartFrame();
  const TGetAccountColorEvent colors = chart.OnGetActColor;
  chart.OnGetActColor = [](QObject*, const TRetireAccount&) -> TColor { throw std::runtime_error("no colours"); };
  Page->SetDirty(true);
  Page->UpdateDisplay(pasDisplay);
  EXPECT_FALSE(Page->Dirty()) << "the host does not redraw again and again";
  EXPECT_FALSE(Page->ErrorLabel()->isHidden());
  EXPECT_NE(Page->ErrorLabel()->text().indexOf("no colours"), -1);
  chart.OnGetActColor = colors;
  Page->UpdateDisplay(pasDisplay);
  EXPECT_TRUE(Page->ErrorLabel()->isHidden());
  EXPECT_EQ(Page->GridsFrame().GridCount(), 1);
}

TEST_F(ActAccumulationPageTest, TheGridsFollowDataChangesOnlyWhileActive) {
  Create();
  TfrmRetireAccumGrids& grids = Page->GridsFrame();
  ASSERT_TRUE(grids.GridsActive());
  Page->DeactivatePage();
  EXPECT_FALSE(grids.GridsActive());
  const int before = grids.RefreshCount();
  Page->SetDirty(true);
  EXPECT_EQ(grids.RefreshCount(), before) << "not followed while inactive";
  Page->Display();
  EXPECT_TRUE(grids.GridsActive());
  EXPECT_EQ(grids.RefreshCount(), before + 1) << "the grid in view is refreshed";
  Page->SetDirty(true);
  EXPECT_EQ(grids.RefreshCount(), before + 2);
}

}  // namespace
}  // namespace kivu
