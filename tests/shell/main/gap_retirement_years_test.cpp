// The Retirement Years page through the program: after start-up the Gap
// Analysis window of Jane and Walter lists the page on its Calculations
// page and opens it from the link, with the distribution priority panel and
// the Grid tab; its bars carry the projection's own incomes and its labels
// both persons' ages.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_periods.h"
#include "gap/results/pages/act_dist_priority_editor.h"
#include "gap/results/pages/pension_monthly_values.h"
#include "gap/results/pages/retirement_years.h"
#include "model/accounts/retire_account.h"
#include "gap_core/settings/pension_config.h"
#include "settings/config.h"
#include "shared/cmdline.h"
#include "shell/main/gap_window_session.h"
#include "ui/charts/chart.h"
#include "ui/framework/dock_site.h"
#include "shell/main/build_outputs.h"
#include "shell/main/build_data_folder.h"

namespace kivu {
namespace {

using namespace kivu::test;
using GapRetirementYears = GapWindowSession;

TEST_F(GapRetirementYears, ListedOpenedAndShowingTheProjection) {
  TfrmGapAnalysis* gap = OpenJaneAndWalter();
  ASSERT_NE(gap, nullptr);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  TframeFederalCalcs* calcs = gap->ActiveCalcsPage();
  ASSERT_NE(calcs, nullptr);
  ASSERT_TRUE(ResultPageListed(*calcs, "Retirement Years"));
  calcs->SelectLinkByCaption("Retirement Years");
  Pump();
  auto* page = dynamic_cast<TfrmDBCalcRetirementYears*>(calcs->ActiveCalculator());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(calcs->GetCalcPageByCaption("Retirement Years"), page);
  EXPECT_FALSE(page->Dirty());
  ASSERT_NE(page->dpnlActDist(), nullptr);
  EXPECT_EQ(page->dpnlActDist()->caption(), "Distribution Priority");
  ASSERT_EQ(page->lgTabs()->count(), 2);
  EXPECT_EQ(page->lgTabs()->tabText(1), "Grid");

  // The bars are the projection's average months, account by account.
  TRetireCalcs& projection = *gap->RetireCalcs();
  ASSERT_TRUE(projection.HasSpouse());
  TRetireValuesTimePeriods& periods = projection.RetireValues().MonthlyAvgs();
  ASSERT_GT(periods.Count(), 0);
  const TRetireYearsBarChart& bars = page->TopBars();
  ASSERT_EQ(static_cast<int>(bars.Labels.size()), periods.Count());
  const TRetireValuesTimePeriod& first = *periods[0];
  const auto age = [&](TClientSpouse aCS) {
    const int whole = first.GetAlive(aCS) ? static_cast<int>(std::trunc(first.GetAge(aCS))) : 0;
    return whole == 0 ? std::string("--") : std::to_string(whole);
  };
  EXPECT_EQ(bars.Labels[0], age(csClient) + "/" + age(csSpouse));
  EXPECT_EQ(bars.BottomTitle, "Client/Spouse's Age");
  EXPECT_EQ(bars.LeftTitle, "Estimated Average Monthly Incomes");
  TRetireAccounts acts;
  projection.RetireValues().GetAccounts(acts);
  int compared = 0;
  for (const TRetireYearsChartSeries& series : bars.Series) {
    for (TRetireAccount* act : acts) {
      if (act->ShortName() != series.Title) continue;
      const double income = first.IncomeByAccount(act, {}, {rartTransfer}, rittAfterTax, false).ToDouble();
      if (income > 1) {
        EXPECT_DOUBLE_EQ(series.Points[0].Value, income) << series.Title;
        ++compared;
      }
    }
  }
  acts.Clear();
  EXPECT_GT(compared, 0);
  EXPECT_EQ(page->chrtTop()->chart().SeriesCount(), static_cast<int>(bars.Series.size()));

  // While the Calculations page is active the centre lists the page's
  // reports for the couple: the charts, the grid and its summary.
  const std::vector<std::string> listed = ListedReports(*centre);
  for (const char* id : {"1363", "1364", "1467"})
    EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end()) << id;

  // The distribution priority panel lists the accounts that can be drawn
  // from again (the couple has only the side fund), at retirement.
  TframeActDistPriorityEditor& editor = *page->ActDistPriority();
  ASSERT_EQ(editor.Rows().size(), 1u);
  EXPECT_EQ(editor.Rows()[0].ActName, "Side Fund");
  EXPECT_EQ(editor.lblHeader()->text(), "Priority at Retirement");
  editor.StartDrag(0);
  EXPECT_TRUE(editor.DropOn(0));
  EXPECT_FALSE(page->DataChanged());

  // The Grid tab makes the values grid on its first showing.
  EXPECT_EQ(page->MonthlyValues(), nullptr);
  page->lgTabs()->setCurrentIndex(1);
  Pump();
  ASSERT_NE(page->MonthlyValues(), nullptr);
  EXPECT_TRUE(page->MonthlyValues()->DisplayActive());
}

// The couple's charts, grid and summary printed to PDF: both charts with
// their axis titles and legends, the grid's band headers and the summary.
TEST_F(GapRetirementYears, TheChartsGridAndSummaryPrint) {
  TfrmGapAnalysis* gap = OpenJaneAndWalter();
  ASSERT_NE(gap, nullptr);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  const int allPages = WaitForPreview(*centre);
  for (TReportTreeNode* row : centre->Tree().LeafReportRows())
    row->SetChecked(row->ReportID() == "1363" || row->ReportID() == "1364" || row->ReportID() == "1467");
  Pump();
  centre->GeneratePreview();
  for (int i = 0; i < 1000 && centre->PreviewPageCount() == allPages; ++i) {
    QTest::qWait(10);
    Pump(1);
  }
  ASSERT_EQ(CheckedReports(*centre), (std::vector<std::string>{"1363", "1364", "1467"}));
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  for (const char* phrase : {"Retirement Years", "Estimated Average Monthly Incomes", "Estimated End-of-Year",
                             "Account Balances", "Client/Spouse's Age", "Shortfall", "Retirement Years Summary", "Totals", "Jane", "Walter"})
    EXPECT_TRUE(text.contains(phrase)) << phrase << "\n" << text.toStdString();
  // The summary's three header lines, then its first row: the couple's
  // first retirement year with the spouse not yet alive in it.
  const qsizetype summary = text.indexOf("Retirement Years Summary");
  ASSERT_GE(summary, 0);
  const QString after = text.mid(summary);
  qsizetype at = 0;
  for (const char* phrase : {"Average Monthly Income Values", "Date", "Ages", "Needed", "Income", "12/2031", "65/--"}) {
    const qsizetype next = after.indexOf(phrase, at);
    EXPECT_GE(next, 0) << phrase << " after the summary's title\n" << after.left(400).toStdString();
    if (next >= 0) at = next;
  }
}

// With the charts set to print on full pages, a chart report without the
// "FullPageChart" line is not offered; the grid reports and the full-page
// charts report are.
TEST_F(GapRetirementYears, FullPageChartsLeaveTheHalfPageChartReportOut) {
  TPensionConfig* config = GetConfig()->Get<TPensionConfig>("PENSION_CONFIG");
  ASSERT_NE(config, nullptr);
  config->SetRetireYearsChartsFullPage(true);
  struct Back {
    TPensionConfig* Config;
    ~Back() { Config->SetRetireYearsChartsFullPage(false); }
  } back{config};
  TfrmGapAnalysis* gap = OpenJaneAndWalter();
  ASSERT_NE(gap, nullptr);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  EXPECT_EQ(std::find(listed.begin(), listed.end(), "1363"), listed.end());
  for (const char* id : {"1364", "1467", "1480"})
    EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end()) << id;
  // The full-page report in its place: each chart on a page of its own.
  PreviewOnly(*centre, "1480");
  ASSERT_EQ(CheckedReports(*centre), (std::vector<std::string>{"1480"}));
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const int pages = PdfPages(RunTool("pdfinfo", {pdf}));
  int incomesPage = 0, balancesPage = 0;
  for (int page = 1; page <= pages; ++page) {
    const QString text =
        RunTool("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"}).simplified();
    const bool incomes = text.contains("Estimated Average Monthly Incomes");
    const bool balances = text.contains("Account Balances");
    EXPECT_FALSE(incomes && balances) << "both charts on page " << page << "\n" << text.toStdString();
    if (incomes && !incomesPage) incomesPage = page;
    if (balances && !balancesPage) balancesPage = page;
  }
  EXPECT_GT(incomesPage, 0);
  EXPECT_EQ(balancesPage, incomesPage + 1);
}

// With the setting off the half-page report is offered, not the full-page one.
TEST_F(GapRetirementYears, HalfPageChartsLeaveTheFullPageReportOut) {
  TfrmGapAnalysis* gap = OpenJaneAndWalter();
  ASSERT_NE(gap, nullptr);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  EXPECT_NE(std::find(listed.begin(), listed.end(), "1363"), listed.end());
  EXPECT_EQ(std::find(listed.begin(), listed.end(), "1480"), listed.end());
}

// The custom-folder sample of data/reports: with the custom report folder
// pointed at it, the report centre lists the edition firm's grid for the
// couple and prints it, its header lines on the firm's fixed dark blue.
TEST_F(GapRetirementYears, TheCustomFolderSampleIsListedAndPrintsWithItsFixedHeaderColours) {
  SetCommandLine({"kivu", "/CustomReports:" + BuildDataFolder() + "/custom_sample"});
  struct Back {
    ~Back() { SetCommandLine({"kivu"}); }
  } back;
  TfrmGapAnalysis* gap = OpenJaneAndWalter();
  ASSERT_NE(gap, nullptr);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  const int allPages = WaitForPreview(*centre);
  bool listed = false;
  for (TReportTreeNode* row : centre->Tree().LeafReportRows()) {
    const bool sample = row->ReportID() == "WQH_FelnhartRetireYearsGrid.RTM";
    listed = listed || sample;
    row->SetChecked(sample);
  }
  ASSERT_TRUE(listed) << "the sample is read through the custom report folder";
  Pump();
  centre->GeneratePreview();
  for (int i = 0; i < 1000 && centre->PreviewPageCount() == allPages; ++i) {
    QTest::qWait(10);
    Pump(1);
  }
  ASSERT_EQ(CheckedReports(*centre), (std::vector<std::string>{"WQH_FelnhartRetireYearsGrid.RTM"}));
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  for (const char* phrase : {"Jane", "Walter", "Totals"})
    EXPECT_TRUE(text.contains(phrase)) << phrase << "\n" << text.toStdString();
  // The grid's first page, after the cover, as a picture: the first header
  // line's band is the firm's dark blue (8672805, blue in the high byte:
  // red 37, green 86, blue 132).
  QDir().mkpath(ArtifactFolder());
  const QString prefix = ArtifactFolder() + "/felnhart_retire_years_grid";
  RunTool("pdftoppm", {"-png", "-r", "40", "-f", "2", "-l", "2", "-singlefile", pdf, prefix});
  const QImage page(prefix + ".png");
  ASSERT_FALSE(page.isNull()) << "pdftoppm wrote " << prefix.toStdString() << ".png";
  int dark = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      dark += std::abs(c.red() - 37) < 12 && std::abs(c.green() - 86) < 12 && std::abs(c.blue() - 132) < 12;
    }
  EXPECT_GT(dark, 100) << "no header band in the firm's colour";
}

}  // namespace
}  // namespace kivu
