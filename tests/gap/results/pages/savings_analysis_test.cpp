// The Retirement Solutions page offscreen: its factor list by the person's
// plan, one series with caption-and-amount marks without a tax method,
// clicking bars (the present age does nothing, another age is kept and
// reported), the fallback to "Cost of Waiting", and mark separation that
// always ends.
#include "gap/results/pages/savings_analysis.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QSignalBlocker>

#include "engine/projection_seams.h"
#include "engine/retire_calcs.h"
#include "gap_core/results/db_option_household.h"
#include "gap/results/pages/mark_separation.h"
#include "gap/results/pages/savings_print_data.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/risk_profile.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "reports/engine/report_graphics.h"
#include "shared/ini_file.h"
#include "ui/charts/chart.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

class SavingsAnalysisTest : public ::testing::Test {
protected:
  DBOptionHousehold H;
  TMemIniFile Ini;
  std::unique_ptr<TfrmDBCalcBaseFrame> Owned;
  TfrmDBCalcSavingsAnalysis* Page = nullptr;
  std::vector<std::pair<TPensionCalcValuesAction, TRetireSavingsSolutionSet>> Changes;

  void SetUp() override {
    Owned = TfrmDBCalcSavingsAnalysis::Class().Create(nullptr, false, nullptr, H.Calcs.get(), nullptr);
    Owned->SetSettingsIni(&Ini);
    Page = static_cast<TfrmDBCalcSavingsAnalysis*>(Owned.get());
    Page->OnCalcValueChanged = [this](TfrmDBCalcBaseFrame*, TPensionCalcValuesAction aAction,
                                      TRetireSavingsSolutionSet aSet, const std::string&) {
      Changes.emplace_back(aAction, aSet);
    };
    QCoreApplication::processEvents();
    Page->UpdateDisplay(pasDisplay);
  }
  QComboBox& Selector() const { return *Page->findChild<QComboBox*>("icbComparison"); }
  std::vector<std::string> Listed() const {
    std::vector<std::string> out;
    for (int i = 0; i < Selector().count(); ++i) out.push_back(Selector().itemText(i).toStdString());
    return out;
  }
};

TEST_F(SavingsAnalysisTest, OpensOnCostOfWaitingWithThePlansFactors) {
  EXPECT_EQ(Selector().currentText().toStdString(), "Cost of Waiting");
  // The client's plan has a customized primary option: no retirement ages.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Cost of Waiting", "Retirement Plan Options", "Income Levels",
                                                "Life Expectancies", "Inflation",
                                                "Additional Savings Pre-Retire Interest Rates",
                                                "Additional Savings Retirement Interest Rates"}));
  Page->SetWorkingWith(csSpouse);
  Page->UpdateDisplay(pasDisplay);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Cost of Waiting", "Retirement Ages", "Income Levels",
                                                "Life Expectancies", "Inflation",
                                                "Additional Savings Pre-Retire Interest Rates",
                                                "Additional Savings Retirement Interest Rates"}));
  EXPECT_FALSE(Page->GetConfigurableControls(vsfComparison).Contains(cvDBOption));
  EXPECT_TRUE(Page->GetConfigurableControls(vsfComparison).Contains(cvRetireAge));
  EXPECT_TRUE(Page->GetConfigurableControls(vsfControls).Contains(cvDBOption));
  EXPECT_FALSE(Page->GetConfigurableControls(vsfComparison).Contains(cvDCAccumROR));
}

TEST_F(SavingsAnalysisTest, WithoutATaxMethodOneSeriesNoLegendAndMarksWithCaptionAndAmount) {
  ASSERT_EQ(H.Calcs->Settings().TaxMethod(), rtmNone);
  kui::charts::Chart& chart = Page->SavingsChart();
  ASSERT_EQ(chart.SeriesCount(), 1);
  EXPECT_FALSE(chart.Style().Legend.Visible);
  ASSERT_FALSE(Page->Bars().empty());
  const kui::charts::Series& s = chart.SeriesAt(0);
  ASSERT_TRUE(chart.OnGetMarkText);
  const QString mark = chart.OnGetMarkText(s, 0, {});
  EXPECT_TRUE(mark.startsWith("Start Today\r<b>$")) << mark.toStdString();
}

TEST_F(SavingsAnalysisTest, ClickingTheCurrentAgeDoesNothingAndAnotherAgeIsKept) {
  Page->SetWorkingWith(csSpouse);
  Page->UpdateDisplay(pasDisplay);
  Page->SetActiveComparison(cvRetireAge);
  ASSERT_EQ(Page->ActiveComparison(), cvRetireAge);
  ASSERT_EQ(Page->Bars().size(), 5u);
  const TProjectionInputSnapshot before = TakeProjectionInputSnapshot(*H.Calcs);
  Page->SavingsBarClick(2);
  EXPECT_TRUE(Changes.empty());
  EXPECT_EQ(TakeProjectionInputSnapshot(*H.Calcs), before);

  Page->SavingsBarClick(4);
  ASSERT_EQ(Changes.size(), 1u);
  EXPECT_EQ(Changes[0].first, pcvaAssignFromClass);
  EXPECT_EQ(Changes[0].second, TRetireSavingsSolutionSet{cvRetireAge});
  EXPECT_EQ(H.Calcs->Spouse().RetireAgeInt(), 64);
  EXPECT_EQ(H.Calcs->Client().RetireAgeInt(), 62);
}

TEST_F(SavingsAnalysisTest, WaitingBarsAreNotClickable) {
  const TProjectionInputSnapshot before = TakeProjectionInputSnapshot(*H.Calcs);
  Page->SavingsBarClick(1);
  EXPECT_TRUE(Changes.empty());
  EXPECT_EQ(TakeProjectionInputSnapshot(*H.Calcs), before);
}

TEST_F(SavingsAnalysisTest, APersonWithoutThePlanFallsBackToCostOfWaiting) {
  Page->SetActiveComparison(cvDBOption);
  ASSERT_EQ(Page->ActiveComparison(), cvDBOption);
  Page->SetWorkingWith(csSpouse);  // the spouse has no defined-benefit plan
  EXPECT_EQ(Page->ActiveComparison(), cvWaiting);
  Page->UpdateDisplay(pasDisplay);
  EXPECT_EQ(Selector().currentText().toStdString(), "Cost of Waiting");
}

TEST_F(SavingsAnalysisTest, PrintingPreparesEachPersonsChartsAndShowsThePreviousComparisonAgain) {
  Page->SetActiveComparison(cvInflation);
  const TProjectionInputSnapshot before = TakeProjectionInputSnapshot(*H.Calcs);
  Page->BeforePrint(nullptr, {});
  std::vector<std::pair<TClientSpouse, TRetireSavingsSolution>> charts;
  for (const TRetirementScenario& s : Page->PrintData().PrintingOptions()) {
    charts.emplace_back(s.CS, s.Scenario);
    EXPECT_FALSE(s.Picture.Empty()) << s.Title;
    EXPECT_EQ(s.Descrip.find('%'), std::string::npos) << s.Descrip;
  }
  // The client's plan shows more than five options: no options chart. The
  // spouse's pass leaves the household factors out.
  const std::vector<std::pair<TClientSpouse, TRetireSavingsSolution>> expected = {
      {csClient, cvRetireIncomeNeeded}, {csClient, cvWaiting},     {csClient, cvInflation},
      {csClient, cvLifeExpect},         {csClient, cvAddSavingsPreRetireROR}, {csClient, cvAddSavingsRetireROR},
      {csSpouse, cvRetireAge},          {csSpouse, cvLifeExpect}};
  ASSERT_GT(H.DBAct()->VisibleCount(), 5);
  EXPECT_EQ(charts, expected);
  EXPECT_EQ(Page->ActiveComparison(), cvInflation);
  EXPECT_EQ(Page->WorkingWith(), csClient);
  EXPECT_EQ(TakeProjectionInputSnapshot(*H.Calcs), before);
  EXPECT_EQ(Page->PrintData().plSavingsAnalysis.RecordCount(), static_cast<int>(expected.size()));
  EXPECT_EQ(Page->PrintData().plGASavingsAnalysisCurrent.RecordCount(), 2);
  Page->AfterPrint(nullptr);
  EXPECT_TRUE(Page->PrintData().PrintingOptions().empty());
}

TEST_F(SavingsAnalysisTest, TheOneChartVariantNeedsTheSettingUnlessItIsTheFirstPropertyLine) {
  EXPECT_TRUE(Page->ShowReport({"Gap_SavingsAnalysis"}));
  EXPECT_TRUE(Page->ShowReport({"GAP_SAVINGSANALYSIS_ONECHART"}));
  EXPECT_FALSE(Page->ShowReport({"Gap_SavingsAnalysis", "GAP_SAVINGSANALYSIS_ONECHART"}));
}

TEST(MarkSeparation, EndsWithinTenMovesAndSeparatesTwoMarks) {
  std::vector<QRectF> two = {QRectF(0, 0, 40, 10), QRectF(10, 2, 40, 10)};
  EXPECT_TRUE(SeparateMarkRects(two));
  EXPECT_FALSE(two[0].intersects(two[1]));

  // Marks piled on one spot: every mark stops after ten moves at most.
  std::vector<QRectF> pile(8, QRectF(0, 0, 30, 10));
  const std::vector<QRectF> start = pile;
  EXPECT_TRUE(SeparateMarkRects(pile));
  for (std::size_t i = 0; i < pile.size(); ++i) {
    const QPointF moved = pile[i].topLeft() - start[i].topLeft();
    EXPECT_LE(std::abs(moved.y()), 10 * 10.0 + 1e-9) << i;
  }
  std::vector<QRectF> apart = {QRectF(0, 0, 10, 10), QRectF(20, 0, 10, 10)};
  EXPECT_FALSE(SeparateMarkRects(apart));
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

TEST_F(SavingsAnalysisTest, TheComparisonsToPrintChooseThePrintedChartsAndTheOptionsGroup) {
  auto* group = Page->findChild<QGroupBox*>("lgComparisonsToPrint");
  ASSERT_NE(group, nullptr);
  std::vector<std::string> boxes;
  for (QCheckBox* box : group->findChildren<QCheckBox*>()) boxes.push_back(box->text().toStdString());
  ASSERT_EQ(boxes.size(), 10u);
  EXPECT_EQ(boxes.front(), "Cost of Waiting");
  EXPECT_EQ(boxes.back(), "Additional Savings Retirement Interest Rates");
  auto* dbOptions = Page->findChild<QGroupBox*>("lgDBOptions");
  ASSERT_NE(dbOptions, nullptr);
  EXPECT_TRUE(dbOptions->isEnabled());
  Page->findChild<QCheckBox*>("lcbPrint1")->setChecked(false);  // "Retirement Plan Options"
  EXPECT_FALSE(dbOptions->isEnabled());
  // Only the checked factors print: the client's waiting and the spouse's ages.
  for (int i = 0; i < 10; ++i)
    Page->findChild<QCheckBox*>(QString("lcbPrint%1").arg(i))->setChecked(i == cvWaiting || i == cvRetireAge);
  Page->BeforePrint(nullptr, {});
  std::vector<std::pair<TClientSpouse, TRetireSavingsSolution>> charts;
  for (const TRetirementScenario& s : Page->PrintData().PrintingOptions()) charts.emplace_back(s.CS, s.Scenario);
  EXPECT_EQ(charts, (std::vector<std::pair<TClientSpouse, TRetireSavingsSolution>>{{csClient, cvWaiting},
                                                                                   {csSpouse, cvRetireAge}}));
}

TEST_F(SavingsAnalysisTest, View3DComesBackWithTheSettings) {
  auto* view3D = Page->findChild<QCheckBox*>("lcbView3D");
  ASSERT_NE(view3D, nullptr);
  view3D->setChecked(true);
  EXPECT_TRUE(Page->SavingsChart().Style().View3D);
  Page->SaveSettings();
  {
    const QSignalBlocker block(view3D);
    view3D->setChecked(false);
  }
  Page->SavingsChart().Style().View3D = false;
  Page->LoadSettings();
  EXPECT_TRUE(view3D->isChecked());
  EXPECT_TRUE(Page->SavingsChart().Style().View3D);
}

TEST_F(SavingsAnalysisTest, AOneChartGraphicDrawsItsFactorAndRecordsItsTexts) {
  Page->SetActiveComparison(cvLifeExpect);
  const TProjectionInputSnapshot before = TakeProjectionInputSnapshot(*H.Calcs);
  TKIVUReportGraphic inflation("gap_savingsanalysis_INFLATION", QRect(0, 0, 640, 240));
  EXPECT_TRUE(Page->GetReportGraphic(inflation));
  EXPECT_FALSE(inflation.GraphicIsEmpty());
  const TRetirementScenario* record = Page->PrintData().GetScenarios(cvInflation);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->CS, csClient);
  EXPECT_EQ(record->Title, "How does inflation affect my recommendations?");
  EXPECT_EQ(record->Descrip, SolutionDescription(cvInflation));
  Page->PrintData().plSavingsAnalysis_OneChart.SetRecordIndex(0);
  EXPECT_EQ(Page->PrintData().plSavingsAnalysis_OneChart.GetFieldValue("Title_Inflation").ToString(), record->Title);
  // The client's defined-benefit plan offers no retirement-account rates:
  // that graphic stays empty rather than show another factor's chart.
  TKIVUReportGraphic accum("Gap_SavingsAnalysis_DCAccumROR", QRect(0, 0, 640, 240));
  EXPECT_TRUE(Page->GetReportGraphic(accum));
  EXPECT_TRUE(accum.GraphicIsEmpty());
  EXPECT_EQ(Page->PrintData().GetScenarios(cvDCAccumROR), nullptr);
  TKIVUReportGraphic other("Gap_AvgValues", QRect(0, 0, 640, 240));
  EXPECT_FALSE(Page->GetReportGraphic(other));
  // The page shows what it showed, on an unchanged projection.
  EXPECT_EQ(Page->ActiveComparison(), cvLifeExpect);
  EXPECT_EQ(TakeProjectionInputSnapshot(*H.Calcs), before);
  EXPECT_EQ(TfrmDBCalcSavingsAnalysis::OneChartFactor("Gap_SavingsAnalysis_AddSavignsAccumROR"),
            cvAddSavingsPreRetireROR);
  EXPECT_EQ(TfrmDBCalcSavingsAnalysis::OneChartFactor("Gap_SavingsAnalysis"), std::nullopt);
}

TEST_F(SavingsAnalysisTest, DifferentInflationRatesAreNamedInTheFoot) {
  H.Calcs->Settings().SetPreRetireCOLA(3);
  H.Calcs->Settings().SetRetireCOLA(2);
  Page->SetActiveComparison(cvInflation);
  const QString foot = Page->SavingsChart().Style().Foot.Text;
  EXPECT_EQ(foot.toStdString(), "Monthly Savings Required for Various Rates of Inflation\nBefore / During Retirement");
  ASSERT_FALSE(Page->Bars().empty());
  // One point below both present rates.
  EXPECT_EQ(Page->Bars().front().Caption, "2% / 1%");
  EXPECT_TRUE(Page->HasCapture());
}

// A risk profile of one portfolio, standing in for the adviser's chosen one.
class OnePortfolioProfile : public IRiskProfileSource {
public:
  std::string Name() const override { return "Moderate"; }
  const TRiskPortfolio* GetByYearsOut(int) const override { return &FPortfolio; }
  std::string PreRetireRORDescrip(double) const override { return "6%"; }
  std::string RetireRORDescrip(double) const override { return "4%"; }

private:
  TRiskPortfolio FPortfolio{"Moderate", "", 6};
};

TEST_F(SavingsAnalysisTest, AnActiveRiskProfileLeavesOutTheOptionsAndRateComparisons) {
  OnePortfolioProfile profile;
  H.Calcs->SetRiskProfile(&profile);
  H.Calcs->ActMgr().RiskProfile().SetActive(true);
  Page->SetActiveComparison(cvAddSavingsRetireROR);
  Page->UpdateDisplay(pasDisplay);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Cost of Waiting", "Income Levels", "Life Expectancies", "Inflation"}));
  EXPECT_EQ(Page->ActiveComparison(), cvWaiting);
  Page->BeforePrint(nullptr, {});
  for (const TRetirementScenario& s : Page->PrintData().PrintingOptions())
    EXPECT_FALSE(IsRiskExcludedSolution(s.Scenario)) << s.Title;
  H.Calcs->ActMgr().RiskProfile().SetActive(false);
  H.Calcs->SetRiskProfile(nullptr);
}

}  // namespace
}  // namespace kivu
