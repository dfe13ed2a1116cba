// The gap analysis result pages with reports of their own, through the
// program: the Calculations page lists and opens them for Jane, the report
// centre offers their reports, and printed they carry their lines and
// their charts' texts.
#include <gtest/gtest.h>

#include <QLabel>

#include "gap/results/pages/general_overview.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/nav_bar.h"

namespace kivu {
namespace {

using namespace kivu::test;
using GapResultPagesPrint = GapWindowSession;

TEST_F(GapResultPagesPrint, TheGeneralOverviewOpensAndPrintsWithItsGauge) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  TframeFederalCalcs* calcs = gap->ActiveCalcsPage();
  ASSERT_NE(calcs, nullptr);
  const QStringList links = calcs->CalcPagesGroup()->linkCaptions();
  ASSERT_TRUE(links.contains("General Overview")) << links.join(", ").toStdString();
  calcs->SelectLinkByCaption("General Overview");
  Pump();
  auto* page = dynamic_cast<TfrmDBCalcGeneralOverview*>(calcs->ActiveCalculator());
  ASSERT_NE(page, nullptr);
  const int sourceLabels = static_cast<int>(page->SourcesBlock()->findChildren<QLabel*>().size());
  EXPECT_GT(sourceLabels, 0);

  const std::vector<std::string> listed = ListedReports(*centre);
  ASSERT_NE(std::find(listed.begin(), listed.end(), "1190"), listed.end());
  // The centre's own first preview is done before the choice changes.
  const int allPages = WaitForPreview(*centre);
  for (TReportTreeNode* row : centre->Tree().LeafReportRows()) row->SetChecked(row->ReportID() == "1190");
  Pump();
  ASSERT_EQ(CheckedReports(*centre), std::vector<std::string>{"1190"});
  // Printing sends the preview of the checked reports: the cover and one page.
  centre->GeneratePreview();
  for (int i = 0; i < 1000 && centre->PreviewPageCount() == allPages; ++i) {
    QTest::qWait(10);
    Pump(1);
  }
  ASSERT_LT(centre->PreviewPageCount(), allPages);
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  const std::string need = page->View().Needs.front().Value2;
  for (const std::string& phrase :
       {std::string("General Overview"), std::string("Estimated Monthly Income Needs"), std::string("Client"), need,
        std::string("Sources of Income"), std::string("Total Income"), std::string("Estimated Average Monthly Shortfall"),
        std::string("Shortfall Solutions"), std::string("Earliest Fully Funded Retirement Date without Additional Savings"),
        // the gauge's own texts
        "Average monthly income goal during retirement: " + need, std::string("0%")})
    EXPECT_TRUE(text.contains(QString::fromStdString(phrase))) << phrase << "\n" << text.toStdString();
  // The page on display has its sources again.
  Pump();
  EXPECT_EQ(static_cast<int>(page->SourcesBlock()->findChildren<QLabel*>().size()), sourceLabels);
}

}  // namespace
}  // namespace kivu
