// The Retirement Solutions page as a user reaches it: the program's own
// start-up on the embedded database, Jane entered with a defined-benefit
// plan, Gap Analysis opened from the main window, the Calculations page
// listing the page, which opens on "Cost of Waiting" with its bars.
#include <gtest/gtest.h>

#include <QComboBox>

#include "gap/results/pages/savings_analysis.h"
#include "gap_core/results/plan_tag_values.h"
#include "pension/dc_account.h"
#include "plans/pension_manager.h"
#include "gap_core/settings/pension_config.h"
#include "settings/config.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/nav_bar.h"

namespace kivu {
namespace {

using namespace kivu::test;
using GapSavingsSolutions = GapWindowSession;

TEST_F(GapSavingsSolutions, TheCalculationsPageListsRetirementSolutionsWhichOpensOnItsFirstFactor) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  kui::PageControl& tabs = *gap->pgCtrl();
  for (int i = 0; i < tabs.count(); ++i)
    if (tabs.pageCaption(i) == "Calculations") ASSERT_TRUE(tabs.setCurrentIndex(i));
  Pump();
  TframeFederalCalcs* calcs = gap->ActiveCalcsPage();
  ASSERT_NE(calcs, nullptr);
  std::vector<std::string> links;
  for (int i = 0; i < calcs->CalcPagesGroup()->linkCount(); ++i)
    links.push_back(calcs->CalcPagesGroup()->link(i)->caption().toStdString());
  EXPECT_NE(std::find(links.begin(), links.end(), "Retirement Solutions"), links.end());

  calcs->SelectLinkByCaption("Retirement Solutions");
  Pump();
  auto* page = dynamic_cast<TfrmDBCalcSavingsAnalysis*>(calcs->ActiveCalculator());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ActiveComparison(), cvWaiting);
  EXPECT_EQ(page->findChild<QComboBox*>("icbComparison")->currentText(), "Cost of Waiting");
  ASSERT_FALSE(page->Bars().empty());
  EXPECT_EQ(page->Bars().front().Caption, "Start Today");
  std::vector<std::string> captions;
  for (const TSolutionAlternative& b : page->Bars()) captions.push_back(b.Caption);
  // Jane retires within ten years: the waits go in half years.
  EXPECT_EQ(captions, (std::vector<std::string>{"Start Today", "Waiting 0 Year, 6 Months", "Waiting 1 Year",
                                                "Waiting 1 Year, 6 Months", "Waiting 2 Years"}));
}

// Printed through the report centre: the report is offered for the
// defined-benefit client and its PDF holds each printed factor's question,
// its paragraph with the variables filled in, and the chart's captions.
TEST_F(GapSavingsSolutions, TheReportCentrePrintsTheSolutionCharts) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  ASSERT_NE(std::find(listed.begin(), listed.end(), "1340"), listed.end());
  // The one-chart variant waits for the gap settings to include it.
  EXPECT_EQ(std::find(listed.begin(), listed.end(), "1346"), listed.end());
  for (TReportTreeNode* row : centre->Tree().LeafReportRows()) row->SetChecked(row->ReportID() == "1340");
  auto* calcs = gap->ActiveCalcsPage();
  ASSERT_NE(calcs, nullptr);
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf).simplified();
  for (const char* phrase :
       {"Retirement Solutions", "What if I wait to increase my contribution amount?",
        "The contribution recommendation in this report assumes that you begin saving",
        "How do the various options affect additional savings?", "pension plan provides various options",
        "prior to retirement. The estimated monthly savings required by each option is shown in the chart below.",
        "What if I change my retirement income goal?", "Start Today"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase << "\n" << text.toStdString();
  for (const char* left : {"%PlanName%", "%PreROR%", "%Position%", "%position%", "<SavingsFreq", "<!"})
    EXPECT_FALSE(text.contains(left)) << left << " left unresolved";
  EXPECT_TRUE(text.contains(QRegularExpression("\\(earning \\d+(\\.\\d+)?%\\)"))) << text.toStdString();
  // The page shows the comparison it showed before the print.
  auto* page = dynamic_cast<TfrmDBCalcSavingsAnalysis*>(calcs->GetCalcPageByCaption("Retirement Solutions"));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ActiveComparison(), cvWaiting);
}

// Printed after the Retirement Overview, the income paragraph names that
// report and the page it starts on.
TEST_F(GapSavingsSolutions, TheIncomeParagraphPointsToTheRetirementOverview) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  for (TReportTreeNode* row : centre->Tree().LeafReportRows())
    row->SetChecked(row->ReportID() == "1182" || row->ReportID() == "1340");
  const QString text = PdfText(PrintToPdf(*centre)).simplified();
  EXPECT_TRUE(text.contains(QRegularExpression("as shown in the Retirement Overview report on page \\d+\\)")))
      << text.toStdString();
}

// With the gap settings including it, the one-chart report is offered and
// prints each factor the client is offered with its question, its
// paragraph and its chart.
TEST_F(GapSavingsSolutions, TheOneChartReportPrintsEachFactorWhenTheSettingsIncludeIt) {
  TPensionConfig& settings = *GetConfig()->Get<TPensionConfig>("PENSION_CONFIG");
  settings.SetAllowSavingsSolutionsOneChartReport(true);
  struct Reset {
    TPensionConfig& Settings;
    ~Reset() { Settings.SetAllowSavingsSolutionsOneChartReport(false); }
  } reset{settings};
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  ASSERT_NE(std::find(listed.begin(), listed.end(), "1346"), listed.end());
  for (TReportTreeNode* row : centre->Tree().LeafReportRows()) row->SetChecked(row->ReportID() == "1346");
  const QString text = PdfText(PrintToPdf(*centre)).simplified();
  for (const char* phrase :
       {"What if I change my retirement income goal?", "What if I wait to increase my contribution amount?",
        "How does inflation affect my recommendations?", "How does my life expectancy affect my recommendations?",
        "This chart shows the effect of various long-term inflation rates", "Start Today",
        "How do the various options affect additional savings?"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase << "\n" << text.toStdString();
  // A defined-benefit member is offered no retirement-account rates.
  EXPECT_FALSE(text.contains("How does the rate of return prior to retirement on my retirement account"));
  for (const char* left : {"%PlanName%", "%Position%", "<SavingsFreq", "<!"})
    EXPECT_FALSE(text.contains(left)) << left << " left unresolved";
}

// The plan tags read the client's pension account: a defined-benefit member's
// paragraphs name the plan, a retirement-account member's give the account's
// rate and balance; no paragraph, on screen or printed, has a tag error.
class GapSolutionPlanTags : public GapWindowSession {
protected:
  TfrmDBCalcSavingsAnalysis* OpenSolutions(TfrmGapAnalysis& aGap) {
    TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(aGap);
    EXPECT_NE(centre, nullptr);
    FCentre = centre;
    TframeFederalCalcs* calcs = aGap.ActiveCalcsPage();
    if (!calcs) return nullptr;
    return dynamic_cast<TfrmDBCalcSavingsAnalysis*>(calcs->GetCalcPageByCaption("Retirement Solutions"));
  }
  QString Print1340() {
    for (TReportTreeNode* row : FCentre->Tree().LeafReportRows()) row->SetChecked(row->ReportID() == "1340");
    return PdfText(PrintToPdf(*FCentre)).simplified();
  }
  TfrmKIVUPrint* FCentre = nullptr;
};

TEST_F(GapSolutionPlanTags, ADefinedBenefitMembersPlanIsNamed) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  TfrmDBCalcSavingsAnalysis* page = OpenSolutions(*gap);
  ASSERT_NE(page, nullptr);
  const std::string plan = GetPensionPlanName(156);
  ASSERT_FALSE(plan.empty());
  const std::string screen = page->SolutionDescriptionFor(cvDBOption, csClient, false);
  EXPECT_EQ(screen.rfind(plan + " pension plan provides various options", 0), 0u) << screen;
  const QString text = Print1340();
  EXPECT_TRUE(text.contains(QString::fromStdString(plan + " pension plan provides various options"))) << text.toStdString();
  EXPECT_FALSE(text.contains("Tag Error")) << text.toStdString();
}

TEST_F(GapSolutionPlanTags, ARetirementAccountMembersRateAndBalanceArePrinted) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, false);
  TfrmDBCalcSavingsAnalysis* page = OpenSolutions(*gap);
  ASSERT_NE(page, nullptr);
  auto& jane = dynamic_cast<TRetirePerson&>(gap->RetireCalcs()->Client());
  auto* account = dynamic_cast<TDCAccount*>(jane.DefaultPensionAct());
  ASSERT_NE(account, nullptr);
  const TTagPlanValues values = PlanTagValuesOf(jane);
  EXPECT_EQ(values.PlanType, 2);
  EXPECT_EQ(values.PreRetireROR, account->AccumROR());
  EXPECT_EQ(values.RetireBalance, account->RetireActBalance());
  ASSERT_GT(values.RetireBalance, Currency());
  const std::string balance = Format("%.0m", {values.RetireBalance});
  const std::string screen = page->SolutionDescriptionFor(cvDCAccumROR, csClient, false);
  EXPECT_NE(screen.find("rate of return prior to retirement, with an estimated balance at retirement of " + balance),
            std::string::npos)
      << screen;
  EXPECT_EQ(screen.find("Tag Error"), std::string::npos) << screen;
  const QString text = Print1340();
  EXPECT_TRUE(text.contains(QRegularExpression("included a \\d+(\\.\\d+)?% rate of return prior to retirement"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromStdString("estimated balance at retirement of " + balance))) << text.toStdString();
  EXPECT_FALSE(text.contains("Tag Error")) << text.toStdString();
}

}  // namespace
}  // namespace kivu
