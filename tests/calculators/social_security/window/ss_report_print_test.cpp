// The Social Security reports as the adviser prints them: the calculator
// opened from the program list on the open client, a couple entered, two
// scenarios chosen on "Select Scenarios", and the print request listing the
// calculator's reports in the report centre of the backstage "Print" tab,
// printed to one PDF and read back with pdftotext.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QRegularExpression>

#include "calculators/social_security/latched_scenarios.h"
#include "calculators/social_security/record/ss_reporting_dm.h"
#include "calculators/social_security/ss_scenarios_page.h"
#include "calculators/social_security/window/ss_window_session.h"
#include "model/social_security/ss_scenarios.h"
#include "ui/framework/kui_timer.h"
#include "ui/grid/grid_model.h"
#include "ui/framework/message_sink.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

using namespace kivu::test;

class SSReportPrint : public SocialSecurityWindow {
protected:
  void SetUp() override {
    SocialSecurityWindow::SetUp();
    FCOLAMethod = SocialSecuritySetup().COLAMethod();
  }
  void TearDown() override {
    SocialSecuritySetup().SetCOLAMethod(FCOLAMethod);
    SocialSecurityWindow::TearDown();
  }
  // The client born 1/2/1961 with a PIA of $2,000 and the spouse born
  // 1/2/1963 with $1,200, no cost-of-living rise, yearly claiming dates.
  TfrmEstSocialSecurity* OpenCouple() {
    TfrmEstSocialSecurity* window = Open();
    if (!window) return nullptr;
    TfrmSSClient* client = ClientPage(*window);
    window->Host().Calcs().SavedScenarios1().Clear();
    Type(*client->dbdteDOB(), "1/2/1961");
    Choose(*client->dbicbBenefitMethod(), 0);
    Type(*client->dbcurSSFRA(), "2000");
    GetMasterDM().SetShowSpouseDeleteWarningMsg(false);
    if (!client->dbchkIncludeSpouse()->isChecked()) client->dbchkIncludeSpouse()->click();
    Pump();
    auto* spouse = static_cast<TfrmSSPersonBase*>(window->Host().PageByClass("TfrmSSSpouse"));
    if (!spouse || !client->dbchkIncludeSpouse()->isChecked()) return nullptr;
    window->Host().pgctrlPages()->setCurrentIndex(1);
    Pump();
    Type(*spouse->dbdteDOB(), "1/2/1963");
    Choose(*spouse->dbicbBenefitMethod(), 0);
    Type(*spouse->dbcurSSFRA(), "1200");
    Pump();
    SocialSecuritySetup().SetCOLAMethod(ssimZero);
    SocialSecuritySetup().SetScenarioFrequency(sfAnnual);
    window->Host().SetupDataChanged();
    return window;
  }
  // "Select Scenarios" generates the scenarios; the first two are ticked.
  bool ChooseTwo(TfrmEstSocialSecurity& aWindow) {
    TfrmSocialSecurityCalc& host = aWindow.Host();
    auto& page = *static_cast<TfrmSSCalcScenarios*>(host.PageByClass("TfrmSSCalcScenarios"));
    if (!host.pgctrlPages()->setCurrentIndex(kSelectTab)) return false;
    Pump();
    QElapsedTimer clock;
    clock.start();
    while (!page.pnlProgress()->isHidden() || page.tmrCalculating()->Enabled()) {
      if (clock.elapsed() > 120000) return false;
      Pump(1);
    }
    EXPECT_GE(page.ScenarioModel()->recordCount(), 2);
    for (int row : {0, 1}) {
      page.ScenarioModel()->setValue(row, TfrmSSCalcScenarios::kCompare, true);
      Pump();
    }
    EXPECT_EQ(host.Calcs().SavedScenarios1().Count(), 2);
    return host.Calcs().SavedScenarios1().Count() == 2;
  }
  TfrmKIVUPrint* RequestPrint() {
    kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
    Pump();
    return FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  }
  // The page of the PDF whose text holds aPhrase first, from 1; 0 for none.
  static int PageWith(const QString& aPdf, const QString& aPhrase, int aPages) {
    for (int p = 1; p <= aPages; ++p)
      if (RunTool("pdftotext", {"-f", QString::number(p), "-l", QString::number(p), aPdf, "-"}).contains(aPhrase))
        return p;
    return 0;
  }

  // The right edge, in points, of the words on the page holding aPhrase.
  static double RightmostWord(const QString& aPdf, const QString& aPhrase) {
    const int pages = PdfPages(RunTool("pdfinfo", {aPdf}));
    const int page = PageWith(aPdf, aPhrase, pages);
    if (page == 0) return -1;
    const QString boxes = RunTool("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), aPdf, "-"});
    const QRegularExpression word("xMax=\"([0-9.]+)\"");
    double right = 0;
    for (auto it = word.globalMatch(boxes); it.hasNext();) right = std::max(right, it.next().captured(1).toDouble());
    return right;
  }

  TSSCOLAMethod FCOLAMethod = ssim10YearAvg;
};

TEST_F(SSReportPrint, TheCalculatorsReportsPrintFromTheReportCentre) {
  TfrmEstSocialSecurity* window = OpenCouple();
  ASSERT_NE(window, nullptr);
  TfrmSocialSecurityCalc& host = window->Host();
  ASSERT_TRUE(ChooseTwo(*window));
  struct TSaved {
    int ID;
    std::string Name;
  };
  std::vector<TSaved> before;
  for (const TSSScenario* s : host.Calcs().SavedScenarios1()) before.push_back({s->ID(), s->TagName()});
  host.SaveClient();
  const std::string storedBefore = RowText("Storage");

  TfrmKIVUPrint* centre = RequestPrint();
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> defaults = {"1386", "1387", "1392", "1389", "1388", "1400", "1401", "1391", "1394"};
  const std::vector<std::string> listed = ListedReports(*centre);
  for (const std::string& id : defaults) EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end()) << id;
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(listed.back(), "1399");  // the disclosure, last
  const std::vector<std::string> checked = CheckedReports(*centre);
  for (const std::string& id : defaults) EXPECT_NE(std::find(checked.begin(), checked.end(), id), checked.end()) << id;
  for (TReportTreeNode* report : centre->Tree().LeafReportRows()) report->SetChecked(true);
  WaitForPreview(*centre);
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  for (const char* phrase :
       {"Full Retirement Age (FRA) 67", "At Age 62 $1,400 $840", "At FRA $2,000 $1,200", "At Age 70 $2,480 $1,488",
        "$24,480", "$65,160", "$25,000", "$32,000", "$34,000", "$44,000", "Average Indexed Monthly Earnings (AIME)",
        "See Full Retirement Age.", "Accumulated Totals:", "Deciding on a Social Security Strategy",
        "Tarnwell Social Security and other products provided by Osprelle Solutions"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase << "\n" << text.toStdString();

  // The income grid keeps within the page: no word ends past the right margin.
  const int pages = PdfPages(RunTool("pdfinfo", {pdf}));
  const double right = RightmostWord(pdf, "Accumulated Totals:");
  EXPECT_GT(right, 300.0);
  EXPECT_LE(right, 8.0 * 72 + 1);  // 8 inches: the page less its right margin

  // A picture of the comparison report page for a person to look at.
  const int comparePage = PageWith(pdf, "Cash Flow by Scenario", pages);
  ASSERT_GT(comparePage, 0);
  QDir().mkpath(kivu::test::ArtifactsFolder());
  RunTool("pdftoppm", {"-png", "-r", "60", "-singlefile", "-f", QString::number(comparePage), "-l",
                       QString::number(comparePage), pdf, QString(kivu::test::ArtifactsFolder()) + "/ss_scenario_comparison"});
  EXPECT_TRUE(QFile::exists(QString(kivu::test::ArtifactsFolder()) + "/ss_scenario_comparison.png"));

  // Printing left the client's choice as it was.
  ASSERT_EQ(host.Calcs().SavedScenarios1().Count(), static_cast<int>(before.size()));
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(host.Calcs().SavedScenarios1().Items(static_cast<int>(i))->ID(), before[i].ID);
    EXPECT_EQ(host.Calcs().SavedScenarios1().Items(static_cast<int>(i))->TagName(), before[i].Name);
  }
  host.SaveClient();
  EXPECT_EQ(RowText("Storage"), storedBefore);
}

// One, three and five scenarios of a couple: the income grid's columns
// share the report's width and no text runs past its right margin.
TEST_F(SSReportPrint, TheIncomeGridKeepsWithinItsWidth) {
  TfrmEstSocialSecurity* window = OpenCouple();
  ASSERT_NE(window, nullptr);
  TfrmSocialSecurityCalc& host = window->Host();
  auto& page = *static_cast<TfrmSSCalcScenarios*>(host.PageByClass("TfrmSSCalcScenarios"));
  ASSERT_TRUE(host.pgctrlPages()->setCurrentIndex(kSelectTab));
  Pump();
  ASSERT_TRUE(WaitForCalculation(host));
  while (!page.pnlProgress()->isHidden() || page.tmrCalculating()->Enabled()) Pump(1);
  ASSERT_GE(page.ScenarioModel()->recordCount(), 5);
  int ticked = 0;
  for (int wanted : {1, 3, 5}) {
    while (ticked < wanted) {
      page.ScenarioModel()->setValue(ticked++, TfrmSSCalcScenarios::kCompare, true);
      Pump();
    }
    ASSERT_EQ(host.Calcs().SavedScenarios1().Count(), wanted);
    TfrmKIVUPrint* centre = RequestPrint();
    ASSERT_NE(centre, nullptr);
    for (TReportTreeNode* report : centre->Tree().LeafReportRows())
      report->SetChecked(report->ReportID() == "1400" || report->ReportID() == "1399");
    WaitForPreview(*centre);
    const QString pdf = PrintToPdf(*centre);
    const double right = RightmostWord(pdf, "Accumulated Totals:");
    EXPECT_GT(right, 300.0) << wanted;
    EXPECT_LE(right, 8.0 * 72 + 1) << wanted;
    QFile::remove(pdf);
    FMaster->Backstage().HideBackstage();
    Pump();
  }
}

// The window's scenarios wait at a latch until the test has looked, so the
// calculation is always still under way when printing is asked for.
class SSReportPrintWhileCalculating : public SSReportPrint {
protected:
  void SetUp() override {
    HoldScenarios();
    SSReportPrint::SetUp();
  }
  bool WaitHeld() {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
      {
        const std::lock_guard lock(FLatch.Lock);
        if (FLatch.Started > 0) return true;
      }
      if (clock.elapsed() > 60000) return false;
      Pump(1);
    }
  }
};

TEST_F(SSReportPrintWhileCalculating, NoPrintWhileScenariosAreCalculated) {
  TfrmEstSocialSecurity* window = OpenCouple();
  ASSERT_NE(window, nullptr);
  TfrmSocialSecurityCalc& host = window->Host();
  // The automatic save of the input stops the calculation and waits for its
  // running tasks: it is done before any task is held.
  QElapsedTimer clock;
  clock.start();
  while (host.tmrSaveData()->Enabled() && clock.elapsed() < 10000) Pump(1);
  ASSERT_FALSE(host.tmrSaveData()->Enabled());
  ASSERT_TRUE(host.pgctrlPages()->setCurrentIndex(kSelectTab));
  ASSERT_TRUE(WaitHeld());
  ASSERT_TRUE(host.Calcs().Calculating());
  EXPECT_FALSE(window->PrintAvailable());
  EXPECT_FALSE(window->PreparePrint());
  EXPECT_EQ(host.ReportData() ? host.ReportData()->ReportScenarios().Count() : 0, 0);
  FLatch.Release();
  ASSERT_TRUE(WaitForCalculation(host));
  EXPECT_TRUE(window->PrintAvailable());
}

}  // namespace
}  // namespace kivu
