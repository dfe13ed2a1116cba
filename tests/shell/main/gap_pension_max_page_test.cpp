// The Pension Max page through the program: the Gap Analysis window opened
// from the ribbon for Jane and her husband lists it among its Calculations
// pages, it opens with its six tabs, and once shown the print request's
// report centre offers its reports and prints them.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "calculators/pension_max/model/pmax_person.h"
#include "pension/db_act_options.h"
#include "calculators/pension_max/pages/db_pension_max_page.h"
#include "gap/input/pages/setup_page.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/nav_bar.h"
#include "shell/main/build_outputs.h"

namespace kivu {
namespace {

using namespace kivu::test;
using GapPensionMaxPage = GapWindowSession;

bool PensionMaxListed(TframeFederalCalcs& aCalcs) {
  kui::NavGroup& group = *aCalcs.CalcPagesGroup();
  for (int i = 0; i < group.linkCount(); ++i)
    if (group.link(i)->caption() == "Pension Max") return group.link(i)->isVisible();
  return false;
}

TEST_F(GapPensionMaxPage, ListedShownAndItsReportsPrinted) {
  TfrmGapAnalysis* gap = OpenJaneAndWalter();
  ASSERT_NE(gap, nullptr);

  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  TframeFederalCalcs* calcs = gap->ActiveCalcsPage();
  ASSERT_NE(calcs, nullptr);
  ASSERT_TRUE(PensionMaxListed(*calcs));
  calcs->SelectLinkByCaption("Pension Max");
  Pump();
  auto* page = dynamic_cast<TfrmDBPensionMax*>(calcs->ActiveCalculator());
  ASSERT_NE(page, nullptr);
  QStringList tabs;
  for (int i = 0; i < page->CalcTabs()->count(); ++i) tabs << page->CalcTabs()->tabText(i);
  EXPECT_EQ(tabs, (QStringList{"Overview", "Cash Flow Analysis-Chart", "Cash Flow Analysis-Grid",
                               "Cost of Option-Chart", "Cost of Option-Grid", "Life Insurance Values"}));
  EXPECT_TRUE(TfrmDBPensionMax::PageShown());
  ASSERT_NE(page->GetPMaxPerson(csClient).Options().SelectedOption(), nullptr)
      << page->ErrorMessage()->text().toStdString();
  const std::string option2 = page->GetPMaxPerson(csClient).Options().SelectedOption()->Option2Name;
  QDir().mkpath(ArtifactFolder());
  page->grab().save(ArtifactFolder() + "/gap_pension_max_page.png");
  page->CalcTabs()->setCurrentIndex(1);
  Pump();
  page->CalcTabs()->currentWidget()->grab().save(ArtifactFolder() + "/gap_pension_max_cash_flow_chart.png");

  centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  for (const char* id : {"1185", "1195", "1419"})
    EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end()) << id;
  // The centre's own first preview is done before the choice changes.
  const int allPages = WaitForPreview(*centre);
  for (TReportTreeNode* row : centre->Tree().LeafReportRows())
    row->SetChecked(row->ReportID() == "1419" || row->ReportID() == "1194" || row->ReportID() == "1195");
  Pump();
  ASSERT_EQ(CheckedReports(*centre), (std::vector<std::string>{"1194", "1195", "1419"}));
  centre->GeneratePreview();
  for (int i = 0; i < 1000 && centre->PreviewPageCount() == allPages; ++i) {
    QTest::qWait(10);
    Pump(1);
  }
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(QString::fromStdString(option2))) << text.toStdString();
  EXPECT_TRUE(text.contains("Pension Max Estimated Cash Flow")) << text.toStdString();
  EXPECT_TRUE(page->BeforePrintRun());
}

}  // namespace
}  // namespace kivu
