// The Retirement Budget and Social Security Details pages through the
// program: for Jane on the budget, the Calculations page lists and opens
// "Retirement Budget" and the report centre prints "Retirement Budget" with
// its categories; with her Social Security calculated, "Social Security
// Details" opens with her earnings history, and the data and calculation
// overview report prints that history only while "Include in report" is
// ticked, the tick being stored when a report is prepared.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QTableWidget>

#include <algorithm>

#include "gap/input/pages/retire_budget_editor.h"
#include "gap/input/pages/retire_incomes_page.h"
#include "gap/results/pages/retire_budget.h"
#include "gap/results/pages/ss_details.h"
#include "gap_core/settings/pension_config.h"
#include "pension/ss_calc_details.h"
#include "model/social_security/ss_annual_earnings.h"
#include "settings/config.h"
#include "shell/main/gap_window_session.h"
#include "ui/charts/chart.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapBudgetAndSSPages : public GapWindowSession {
protected:
  static TPensionConfig& PensionConfig() { return *GetConfig()->Get<TPensionConfig>("PENSION_CONFIG"); }
  template <class TPage>
  static TPage* OpenResultPage(TfrmGapAnalysis& aGap, const QString& aCaption) {
    TframeFederalCalcs* calcs = aGap.ActiveCalcsPage();
    if (!calcs || !ResultPageListed(*calcs, aCaption)) return nullptr;
    calcs->SelectLinkByCaption(aCaption.toStdString());
    Pump();
    return dynamic_cast<TPage*>(calcs->ActiveCalculator());
  }
  QString PrintOnly(TfrmKIVUPrint& aCentre, const std::string& aReportID) {
    const std::vector<std::string> listed = ListedReports(aCentre);
    EXPECT_NE(std::find(listed.begin(), listed.end(), aReportID), listed.end()) << aReportID;
    PreviewOnly(aCentre, aReportID);
    EXPECT_EQ(CheckedReports(aCentre), std::vector<std::string>{aReportID});
    const QString pdf = PrintToPdf(aCentre);
    EXPECT_TRUE(QFile::exists(pdf));
    return PdfText(pdf);
  }
};

TEST_F(GapBudgetAndSSPages, TheBudgetPageIsListedOpenedAndItsReportPrinted) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, false);
  TframeFedRetireIncomes* incomes = ShowPage<TframeFedRetireIncomes>(*gap);
  ASSERT_NE(incomes, nullptr);
  incomes->rbBudget()->setFocus();
  incomes->rbBudget()->click();
  Pump();
  incomes->BudgetEditor()->EditCell(1, 1, "2500");
  Pump();
  FMaster->SaveData(false);
  Pump();

  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  auto* page = OpenResultPage<TfrmRetireBudget>(*gap, "Retirement Budget");
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->Dirty());
  ASSERT_GE(page->chrtBudget().SeriesCount(), 1);

  const QString text = PrintOnly(*centre, "1361");
  EXPECT_TRUE(text.contains("Retirement Budget")) << text.toStdString();
  EXPECT_TRUE(text.contains("Housing")) << text.toStdString();
  EXPECT_TRUE(text.contains("Budget by Category")) << text.toStdString();
  EXPECT_TRUE(text.contains("Retirement Budget by Year")) << text.toStdString();
}

TEST_F(GapBudgetAndSSPages, SocialSecurityDetailsPrintInTheClientDataOnlyWhenIncluded) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, false);
  TframeFedClient* person = ShowPage<TframeFedClient>(*gap);
  ASSERT_NE(person, nullptr);
  Choose(*person->dbicbSSStartMethod(), 1);  // at retirement
  Choose(*person->dbicbSSValueMethod(), 0);  // calculated
  FMaster->SaveData(false);
  Pump();
  PensionConfig().SetSSCalcDetailsIncludeInReport(true);

  // The Calculations page, before any print run.
  kui::PageControl& tabs = *gap->pgCtrl();
  for (int i = 0; i < tabs.count(); ++i)
    if (tabs.pageCaption(i) == "Calculations") tabs.setCurrentIndex(i);
  Pump();
  auto* page = OpenResultPage<TfrmSSDetails>(*gap, "Social Security Details");
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->DetailsAvailable());
  EXPECT_TRUE(page->liNoCalcs()->isHidden());
  ASSERT_NE(page->Details(), nullptr);
  const TSSAnnualEarnings& earnings = page->Details()->Earnings();
  ASSERT_GT(earnings.Count(), 0);
  EXPECT_EQ(page->gtvWorkHistory()->rowCount(), earnings.Count());
  const QString firstYear = QString::number(earnings.Item(0).FYear);
  EXPECT_TRUE(page->lcbIncludeInReport()->isChecked());

  // Unticked, nothing is stored until a report is prepared; printed, the
  // client data leaves the details out.
  page->lcbIncludeInReport()->click();
  EXPECT_FALSE(page->lcbIncludeInReport()->isChecked());
  EXPECT_TRUE(PensionConfig().SSCalcDetailsIncludeInReport());
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  EXPECT_FALSE(PensionConfig().SSCalcDetailsIncludeInReport());
  QString text = PrintOnly(*centre, "1175");
  // Her data prints with or without the details.
  EXPECT_TRUE(text.contains("Jane's Data")) << text.toStdString();
  EXPECT_FALSE(text.contains("Estimated Earnings History")) << text.toStdString();

  // Ticked again, the next print run prints the earnings years.
  page->lcbIncludeInReport()->click();
  EXPECT_FALSE(PensionConfig().SSCalcDetailsIncludeInReport());
  centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  EXPECT_TRUE(PensionConfig().SSCalcDetailsIncludeInReport());
  text = PrintOnly(*centre, "1175");
  EXPECT_TRUE(text.contains("Jane's Data")) << text.toStdString();
  EXPECT_TRUE(text.contains("Social Security Calculation Details")) << text.toStdString();
  EXPECT_TRUE(text.contains("Estimated Earnings History")) << text.toStdString();
  EXPECT_TRUE(text.contains(firstYear)) << text.toStdString();
  EXPECT_TRUE(text.contains("AIME: $")) << text.toStdString();
}

}  // namespace
}  // namespace kivu
