// The Accounts at Retirement page offscreen on a real projection: titles by
// household, the stored chart choices, and the chart printed for the report.
#include "gap/results/pages/account_values_at_retirement.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QRadioButton>

#include "gap_core/results/account_values.h"
#include "gap_core/results/db_option_household.h"
#include "ui/chart_config/chart_config.h"
#include "reports/engine/report_graphics.h"
#include "shared/ini_file.h"
#include "ui/charts/chart.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

class AccountValuesPageTest : public ::testing::Test {
protected:
  DBOptionHousehold H;
  TMemIniFile Ini;
  std::unique_ptr<TfrmDBCalcBaseFrame> Owned;
  TfrmAccountValuesAtRetirement* Page = nullptr;

  void Create() {
    Owned.reset();
    Owned = TfrmAccountValuesAtRetirement::Class().Create(nullptr, true, nullptr, H.Calcs.get(), nullptr);
    Page = static_cast<TfrmAccountValuesAtRetirement*>(Owned.get());
    Page->AfterCreate();
    Page->UpdateDisplay(pasDisplay);
  }
  kui::charts::Chart& Chart() const { return Page->AccountsChart(); }
  std::string Title() const { return Chart().Style().Title.Text.toStdString(); }
  std::string SubTitle() const { return Chart().Style().SubTitle.Text.toStdString(); }
};

TEST_F(AccountValuesPageTest, ASingleClientRetiringInMarch2031) {
  H.Calcs->SetHasSpouse(false);
  H.Calcs->Client().SetSpousesDOB(0);
  H.Calcs->Client().SetRetireAgeInt(64);
  H.Calcs->Client().SetRetireMonth(3);
  Create();
  const TDateTime first = H.Calcs->FirstRetiredDate();
  ASSERT_EQ(YearOf(first), 2031);
  ASSERT_EQ(MonthOf(first), 3);
  EXPECT_EQ(Title(), "Estimated Account Balances at Retirement in March, 2031");
  EXPECT_EQ(SubTitle().rfind("Estimated Total Balances at Retirement: $", 0), 0u) << SubTitle();
  ASSERT_EQ(Chart().SeriesCount(), 1);
  EXPECT_GT(Chart().SeriesAt(0).Count(), 0) << "the savings account has a balance";
  // The legend always shows, so the value marks never do.
  EXPECT_TRUE(Chart().Style().Legend.Visible);
  EXPECT_FALSE(Chart().SeriesAt(0).Style.Marks.Visible);
}

TEST_F(AccountValuesPageTest, ACoupleRetiringTogetherKeepsFirstInTheSubtitleOnly) {
  // Ann (May 1966) and Bob (January 1967) at 62: make Bob's date Ann's.
  H.Calcs->Spouse().SetDOB(H.Calcs->Client().DOB());
  H.Calcs->Spouse().SetRetireMonth(H.Calcs->Client().RetireMonth());
  Create();
  ASSERT_FALSE(Page->RetireDatesDiffer());
  EXPECT_EQ(Title().find("First"), std::string::npos) << Title();
  EXPECT_EQ(SubTitle().rfind("Estimated Total Balances at First Retirement: $", 0), 0u) << SubTitle();
  for (int i = 0; i < Chart().SeriesAt(0).Count(); ++i) {
    const QString label = Chart().SeriesAt(0).Point(i).Label;
    EXPECT_TRUE(label.startsWith("Client: ") || label.startsWith("Spouse: ")) << label.toStdString();
  }
}

TEST_F(AccountValuesPageTest, ACoupleRetiringApartGetsFirstInTheTitle) {
  Create();
  ASSERT_TRUE(Page->RetireDatesDiffer());
  EXPECT_EQ(Title().rfind("Estimated Account Balances at First Retirement in ", 0), 0u) << Title();
}

TEST_F(AccountValuesPageTest, StoredChartChoicesOutOfRange) {
  TMemIniFile ini;
  ini.WriteInteger(kAccountValuesSection, "ChartType", 5);
  ini.WriteInteger(kAccountValuesSection, "LegendAlign", 7);
  // The page reads its choices from the adviser's settings at creation;
  // here from the test's own.
  Owned = std::make_unique<TfrmAccountValuesAtRetirement>(nullptr, true, nullptr, H.Calcs.get(), nullptr);
  Page = static_cast<TfrmAccountValuesAtRetirement*>(Owned.get());
  Page->SetSettingsIni(&ini);
  Page->ReadStoredChoices();
  Page->AfterCreate();
  Page->UpdateDisplay(pasDisplay);
  EXPECT_TRUE(Page->ChartTypePie()->isChecked());
  EXPECT_EQ(Chart().SeriesAt(0).Kind(), kui::charts::SeriesKind::Pie);
  EXPECT_TRUE(Page->LegendRadio(3)->isChecked());
  EXPECT_EQ(Chart().Style().Legend.Alignment, kui::charts::LegendAlignment::Bottom);
  // The bar chart with its own choices, written back as the page goes.
  Page->ChartTypeBar()->setChecked(true);
  Page->LegendRadio(0)->setChecked(true);
  EXPECT_EQ(Chart().SeriesAt(0).Kind(), kui::charts::SeriesKind::Bar);
  EXPECT_EQ(Chart().Style().Legend.Alignment, kui::charts::LegendAlignment::Left);
  Owned.reset();
  EXPECT_EQ(ini.ReadInteger(kAccountValuesSection, "ChartType", -1), 1);
  EXPECT_EQ(ini.ReadInteger(kAccountValuesSection, "LegendAlign", -1), 0);
}

TEST_F(AccountValuesPageTest, TheReportGraphicAndTheDisplayColoursAfterIt) {
  Create();
  TChartConfig::ConfigureChartColors(cctDisplay, Chart());
  const kui::charts::ChartStyle display = Chart().Style();
  const int points = Chart().SeriesAt(0).Count();
  TKIVUReportGraphic other("Gap_AvgValues", QRect(0, 0, 600, 400));
  EXPECT_FALSE(Page->GetReportGraphic(other));
  EXPECT_TRUE(other.Metafile().isNull());
  TKIVUReportGraphic rg("GAP_ACCOUNTVALUES", QRect(0, 0, 600, 400));
  ASSERT_TRUE(Page->GetReportGraphic(rg));
  EXPECT_FALSE(rg.Metafile().isNull());
  QCoreApplication::processEvents();
  EXPECT_EQ(Chart().Style().Color, display.Color);
  EXPECT_EQ(Chart().Style().Title.Shape.Font.Color, display.Title.Shape.Font.Color);
  EXPECT_EQ(Chart().Style().FontZoom, 100);
  EXPECT_EQ(Chart().SeriesAt(0).Count(), points);
}

}  // namespace
}  // namespace kivu
