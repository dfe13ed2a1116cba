// The General Overview page offscreen on a real projection: the need rows
// by household and income model, the print lines by tax method, the report
// pipelines, the gauge drawn into an image and for the report, and the
// sources of income back on screen after printing.
#include "gap/results/pages/general_overview.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

#include "engine/retire_income_models.h"
#include "gap_core/results/db_option_household.h"
#include "gap/results/pages/chart_percent_of_income.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "reports/engine/report_graphics.h"
#include "gap_core/print_data/general_overview_dm.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

std::vector<std::string> Captions(const std::vector<TGeneralOverviewRow>& aRows) {
  std::vector<std::string> c;
  for (const auto& r : aRows) c.push_back(r.Caption);
  return c;
}

class GeneralOverviewTest : public ::testing::Test {
protected:
  DBOptionHousehold H;
  TMemIniFile Ini;
  std::unique_ptr<TfrmDBCalcBaseFrame> Owned;
  TfrmDBCalcGeneralOverview* Page = nullptr;

  void Create() {
    Owned = TfrmDBCalcGeneralOverview::Class().Create(nullptr, true, nullptr, H.Calcs.get(), nullptr);
    Owned->SetSettingsIni(&Ini);
    Page = static_cast<TfrmDBCalcGeneralOverview*>(Owned.get());
    Page->AfterCreate();
    QCoreApplication::processEvents();
  }
  int SourceLabels() const {
    return static_cast<int>(Page->SourcesBlock()->findChildren<QLabel*>().size());
  }
  std::vector<std::string> PrintCaptions(TGeneralValueType aType) const {
    std::vector<std::string> c;
    for (const auto& l : Page->PrintData().GetLines(aType))
      c.push_back(!l->Notation.empty() ? "#" + l->Notation : !l->Indent.empty() ? ">" + l->Indent : l->Caption);
    return c;
  }
};

TEST_F(GeneralOverviewTest, ASingleClientWithoutCustomExpensesShowsOnlyTheClientNeed) {
  H.Calcs->SetHasSpouse(false);
  H.Calcs->Client().SetSpousesDOB(0);
  Create();
  Page->UpdateDisplay(pasDisplay);
  EXPECT_EQ(Captions(Page->View().Needs), std::vector<std::string>{"Client"});
  EXPECT_FALSE(Page->View().HasSpouse);
  // Without a spouse the fully funded date is one line.
  EXPECT_EQ(PrintCaptions(gvtSavingsSolution).back(), "Earliest Fully Funded Retirement Date without Additional Savings");
}

TEST_F(GeneralOverviewTest, ACoupleShowsBothNeedsAndTheirTotal) {
  Create();
  Page->UpdateDisplay(pasDisplay);
  EXPECT_EQ(Captions(Page->View().Needs), (std::vector<std::string>{"Client", "Spouse", "Total Need"}));
  EXPECT_EQ(PrintCaptions(gvtIncomeNeeded), (std::vector<std::string>{"Client", "Spouse", "Total Income Needed"}));
  const TGeneralReportLine& total = *Page->PrintData().GetLines(gvtIncomeNeeded).back();
  EXPECT_TRUE(total.ShowTotalLine && total.BoldLine);
  // The sources name each person, then their accounts indented.
  const std::vector<std::string> sources = PrintCaptions(gvtIncomeSource);
  ASSERT_GE(sources.size(), 3u);
  EXPECT_EQ(sources.front(), "Ann");
  EXPECT_EQ(sources.back(), "Total Income");
  EXPECT_NE(std::find(sources.begin(), sources.end(), "Bob"), sources.end());
}

TEST_F(GeneralOverviewTest, TheDollarModelCaptionsIncomeNeededWithoutASpouseRow) {
  H.Calcs->RetireValues().IncomeModels().SetIncomeMethod(ritnmDollar);
  Create();
  Page->UpdateDisplay(pasDisplay);
  const std::vector<std::string> needs = Captions(Page->View().Needs);
  ASSERT_FALSE(needs.empty());
  EXPECT_EQ(needs.front(), "Income Needed");
  EXPECT_EQ(std::find(needs.begin(), needs.end(), "Spouse"), needs.end());
}

TEST_F(GeneralOverviewTest, PrintLinesOfTheSolutionsFollowTheTaxMethod) {
  Create();
  H.Calcs->Settings().SetTaxMethod(rtmNone);
  Page->UpdateDisplay(pasPrinting);
  std::vector<std::string> lines = PrintCaptions(gvtSavingsSolution);
  // Four savings lines, then the fully funded notation with both persons.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[2], "Lump Sum Today");
  EXPECT_EQ(lines[4], "#Earliest Fully Funded Retirement Date without Additional Savings");
  EXPECT_EQ(lines[5], ">Client");
  for (TRetireTaxMethod method : {rtmFlatTax, rtmTaxWise}) {
    H.Calcs->Settings().SetTaxMethod(method);
    Page->UpdateDisplay(pasPrinting);
    lines = PrintCaptions(gvtSavingsSolution);
    ASSERT_EQ(lines.size(), 13u) << method;
    EXPECT_EQ(lines[0], "#Pre-Tax Savings");
    EXPECT_EQ(lines[5], "#After-Tax Savings");
    for (int i : {1, 2, 3, 4, 6, 7, 8, 9}) EXPECT_EQ(lines[static_cast<size_t>(i)].front(), '>') << lines[static_cast<size_t>(i)];
    EXPECT_EQ(lines[3], ">Additional Lump Sum Today");
  }
}

TEST_F(GeneralOverviewTest, ThePipelinesAnswerTheLinesAndNullOutsideThem) {
  Create();
  Page->BeforePrint(nullptr, nullptr);
  TdmRetireGeneralOverview& dm = Page->PrintData();
  const int needs = static_cast<int>(dm.GetLines(gvtIncomeNeeded).size());
  EXPECT_EQ(dm.plGONeeds.RecordCount(), needs);
  dm.plGONeeds.SetRecordIndex(0);
  EXPECT_EQ(dm.plGONeeds.GetFieldValue("Caption").AsString(), "Client");
  EXPECT_TRUE(dm.plGONeeds.GetFieldValue("Unknown").IsNull());
  dm.plGONeeds.SetRecordIndex(needs);
  EXPECT_TRUE(dm.plGONeeds.GetFieldValue("Caption").IsNull());
  dm.plGOSolutions.SetRecordIndex(-1);
  EXPECT_TRUE(dm.plGOSolutions.GetFieldValue("Value").IsNull());
  dm.plGOData.SetRecordIndex(0);
  EXPECT_EQ(dm.plGOData.GetFieldValue("AvgMonthlyNeed").AsString(), Page->View().Needs.front().Value2);
  EXPECT_FALSE(dm.plGOData.GetFieldValue("AvgShortfallAllYears").AsString().empty());
}

TEST_F(GeneralOverviewTest, AddPlusToLastLineNeedsTwoLines) {
  TdmRetireGeneralOverview dm;
  dm.AddLine(gvtIncomeSource, false, "One", "$1", "$2");
  dm.AddPlusToLastLine(gvtIncomeSource);
  EXPECT_FALSE(dm.GetLines(gvtIncomeSource).back()->ShowPlusSign);
  dm.AddLine(gvtIncomeSource, true, "Two", "$1", "$2");
  dm.AddPlusToLastLine(gvtIncomeSource);
  EXPECT_TRUE(dm.GetLines(gvtIncomeSource).back()->ShowPlusSign);
  EXPECT_EQ(dm.GetLines(gvtIncomeSource).back()->Indent, "Two");
  EXPECT_TRUE(dm.GetLines(gvtIncomeSource).back()->Caption.empty());
  dm.Clear();
  EXPECT_EQ(dm.IncomeNeedAllYears, "N/A");
}

TEST_F(GeneralOverviewTest, TheSourcesComeBackOnScreenAfterPrinting) {
  Create();
  Page->UpdateDisplay(pasDisplay);
  const int shown = SourceLabels();
  ASSERT_GT(shown, 0);
  Page->BeforePrint(nullptr, nullptr);
  EXPECT_EQ(SourceLabels(), 0);
  EXPECT_TRUE(Page->Dirty());
  Page->AfterPrint(nullptr);
  EXPECT_EQ(SourceLabels(), shown);
  EXPECT_FALSE(Page->Dirty());
}

TEST(PercentOfIncomeGauge, TheBarHoldsIncomeBelowTheFundedLevelAndShortfallAbove) {
  TChartPercentOfIncome gauge;
  gauge.SetIncomeColor(QColor(0, 160, 0));
  gauge.SetShortfallColor(QColor(200, 0, 0));
  gauge.SetPercent(50);
  const QRect rect(0, 0, 399, 399);
  QImage image = gauge.CreateBitmap(rect);
  ASSERT_EQ(image.size(), QSize(400, 400));
  // Find the bar's column: the first column holding the income colour.
  int x = -1, top = -1, bottom = -1;
  for (int c = 0; c < image.width() && x < 0; ++c)
    for (int r = 0; r < image.height(); ++r)
      if (image.pixelColor(c, r) == QColor(0, 160, 0)) {
        x = c + 2;
        break;
      }
  ASSERT_GE(x, 0);
  for (int r = 0; r < image.height(); ++r) {
    const QColor c = image.pixelColor(x, r);
    if (c == QColor(200, 0, 0) && top < 0) top = r;
    if (c == QColor(0, 160, 0)) bottom = r;
  }
  ASSERT_GE(top, 0);
  const int level = top + (bottom - top) / 2;
  EXPECT_EQ(image.pixelColor(x, level + 3), QColor(0, 160, 0));
  EXPECT_EQ(image.pixelColor(x, level - 3), QColor(200, 0, 0));
  // At 0 % the bar holds only the shortfall colour.
  gauge.SetPercent(0);
  image = gauge.CreateBitmap(rect);
  bool income = false, shortfall = false;
  for (int r = 0; r < image.height(); ++r)
    for (int c = 0; c < image.width(); ++c) {
      income = income || image.pixelColor(c, r) == QColor(0, 160, 0);
      shortfall = shortfall || image.pixelColor(c, r) == QColor(200, 0, 0);
    }
  EXPECT_FALSE(income);
  EXPECT_TRUE(shortfall);
  EXPECT_FALSE(gauge.CreateMetafile(rect).isNull());
}

TEST_F(GeneralOverviewTest, TheReportGraphicIsDrawnAndTheScreenColoursComeBack) {
  Create();
  Page->UpdateDisplay(pasDisplay);
  const QColor screenHeader = Page->Gauge()->FontColor(TPoiFont::Header);
  TKIVUReportGraphic other("Gap_AvgValues", QRect(0, 0, 300, 200));
  EXPECT_FALSE(Page->GetReportGraphic(other));
  EXPECT_TRUE(other.GraphicIsEmpty());
  TKIVUReportGraphic graphic("gap_generalvalues", QRect(0, 0, 500, 300));
  ASSERT_TRUE(Page->GetReportGraphic(graphic));
  EXPECT_FALSE(graphic.GraphicIsEmpty());
  graphic.SetUseBitmap(true);
  ASSERT_TRUE(Page->GetReportGraphic(graphic));
  EXPECT_EQ(graphic.Bitmap().size(), QSize(501, 301));
  EXPECT_EQ(Page->Gauge()->FontColor(TPoiFont::Header), screenHeader);
  EXPECT_EQ(Page->Gauge()->FontColor(TPoiFont::Percent), QColor(Qt::white));
}

}  // namespace
}  // namespace kivu
