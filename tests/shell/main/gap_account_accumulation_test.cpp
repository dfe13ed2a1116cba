// The Account Accumulation page through the program: the Gap Analysis
// window's Calculations page lists it and opens it for Jane with a
// defined-contribution plan, whose account accumulates and pays out; the
// report centre lists its reports, and printed to PDF the tables carry
// each account's column headers and the chart its axis title.
#include <gtest/gtest.h>

#include <QFile>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

#include "gap/entry/frames/retire_accum_grids.h"
#include "gap/input/pages/setup_page.h"
#include "gap/results/pages/act_accumulation_values.h"
#include "gap/results/pages/retire_accum_acts_print.h"
#include "gap/results/pages/retire_accum_chart.h"
#include "gap_core/results/retire_accum_columns.h"
#include "gap_core/settings/pension_config.h"
#include "settings/config.h"
#include "pension/pension_account.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_account.h"
#include "shared/rtl/format.h"
#include "shell/main/gap_window_session.h"
#include "ui/charts/chart.h"
#include "ui/framework/nav_bar.h"

namespace kivu {
namespace {

using namespace kivu::test;
class GapAccountAccumulation : public GapWindowSession {
protected:
  // Prints the page's two reports from the centre and gives the PDF's text.
  QString PrintAccumulationReports(TfrmKIVUPrint& aCentre) {
    const std::vector<std::string> listed = ListedReports(aCentre);
    EXPECT_NE(std::find(listed.begin(), listed.end(), "1357"), listed.end());
    EXPECT_NE(std::find(listed.begin(), listed.end(), "1360"), listed.end());
    const int allPages = WaitForPreview(aCentre);
    for (TReportTreeNode* row : aCentre.Tree().LeafReportRows())
      row->SetChecked(row->ReportID() == "1357" || row->ReportID() == "1360");
    Pump();
    aCentre.GeneratePreview();
    for (int i = 0; i < 1000 && aCentre.PreviewPageCount() == allPages; ++i) {
      QTest::qWait(10);
      Pump(1);
    }
    EXPECT_EQ(CheckedReports(aCentre), (std::vector<std::string>{"1357", "1360"}));
    const QString pdf = PrintToPdf(aCentre);
    EXPECT_TRUE(QFile::exists(pdf));
    return PdfText(pdf);
  }
  // Each account's name and column headers, by the gap settings.
  static void ExpectHeaders(TframeActAccumulationValues& aPage, const QString& aText) {
    TRetireAccounts acts;
    aPage.GetAccounts(acts, false);
    const TPensionConfig* config = GetConfig()->Get<TPensionConfig>("PENSION_CONFIG");
    ASSERT_NE(config, nullptr);
    for (TRetireAccount* act : acts) {
      EXPECT_TRUE(aText.contains(QString::fromStdString(act->Name()))) << act->Name() << "\n" << aText.toStdString();
      for (const TAccumColumn& column : AccumColumns(act->PreRetireValues(), config->ShowDetailAccum()))
        EXPECT_TRUE(aText.contains(QString::fromStdString(column.Caption))) << column.Caption << "\n"
                                                                           << aText.toStdString();
    }
  }
};

bool PageListed(TframeFederalCalcs& aCalcs) {
  kui::NavGroup& group = *aCalcs.CalcPagesGroup();
  for (int i = 0; i < group.linkCount(); ++i)
    if (group.link(i)->caption() == "Account Accumulation") return group.link(i)->isVisible();
  return false;
}

TEST_F(GapAccountAccumulation, ListedOpenedAndPrintedFromTheReportCentre) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, false);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  TframeFederalCalcs* calcs = gap->ActiveCalcsPage();
  ASSERT_NE(calcs, nullptr);
  ASSERT_TRUE(PageListed(*calcs));
  calcs->SelectLinkByCaption("Account Accumulation");
  Pump();
  auto* page = dynamic_cast<TframeActAccumulationValues*>(calcs->ActiveCalculator());
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->Dirty());
  EXPECT_TRUE(page->ErrorLabel()->isHidden());
  EXPECT_TRUE(page->lliNoData()->isHidden());
  EXPECT_TRUE(page->ChartTabShown());
  EXPECT_TRUE(page->GridTabShown());
  ASSERT_GE(page->GridsFrame().GridCount(), 1);
  EXPECT_GE(page->ChartFrame().chrtAccumValues().SeriesCount(), 1);

  // Both reports are offered, the chart since an account accumulates and
  // pays out; printed, the tables carry each account's column headers.
  const QString text = PrintAccumulationReports(*centre);
  EXPECT_TRUE(text.contains("Account Accumulation")) << text.toStdString();
  EXPECT_TRUE(text.contains("Projected Value of Account(s)")) << text.toStdString();
  ExpectHeaders(*page, text);
  // After the run the print module holds no account of the projection.
  EXPECT_EQ(page->PrintData().Acts().Count(), 0);
}

// Jane's plan publishes, after the account's value is worked out, the
// balance at retirement and the contributions of her first year with any,
// from the account's accumulation rows, as the comparison lines of her
// account.
TEST_F(GapAccountAccumulation, ThePlansHookPublishesTheAccumulationLines) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, false);
  ASSERT_NE(ShowCalculationsAndRequestPrint(*gap), nullptr);
  TframeFederalCalcs* calcs = gap->ActiveCalcsPage();
  ASSERT_NE(calcs, nullptr);
  calcs->SelectLinkByCaption("Account Accumulation");
  Pump();
  auto* page = dynamic_cast<TframeActAccumulationValues*>(calcs->ActiveCalculator());
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->ErrorLabel()->isHidden());
  TRetireAccounts acts;
  page->GetAccounts(acts, false);
  TPensionAccount* plan = nullptr;
  for (TRetireAccount* act : acts)
    if (auto* pension = dynamic_cast<TPensionAccount*>(act); pension && pension->PlanID() == 901) plan = pension;
  ASSERT_NE(plan, nullptr);
  for (const std::string& e : plan->ScriptErrors()) ADD_FAILURE() << e;
  const TPreRetireValues& values = plan->PreRetireValues();
  ASSERT_GT(values.ItemizedValues().Count(), 0);
  const TPensionComparison* balance = plan->Comparisons().ByID(1);
  ASSERT_NE(balance, nullptr);
  EXPECT_EQ(balance->Title(), "Balance at retirement");
  EXPECT_EQ(balance->Value(), FormatFloat("#,##0.00", values.RetireBalance().ToDouble()));
  EXPECT_GT(values.RetireBalance(), Currency());
  // The first year with contributions.
  int firstYear = 0;
  for (const TPreRetireBalance* row : values.ItemizedValues())
    if (!firstYear && row->TotalContrib() != Currency()) firstYear = row->Year();
  ASSERT_GT(firstYear, 0);
  const TPensionComparison* contribs = plan->Comparisons().ByID(2);
  ASSERT_NE(contribs, nullptr);
  EXPECT_EQ(contribs->Title(), "Contributions in " + std::to_string(firstYear));
  EXPECT_EQ(contribs->Value(),
            FormatFloat("#,##0.00", values.ItemizedValues().ContribsForYear(firstYear).ToDouble()));
}

// Jane and Walter, both in the defined-contribution plan and retiring
// apart: both persons' pre-tax and Roth accounts are charted, with the line
// at Jane's retirement, and both tables print.
TEST_F(GapAccountAccumulation, ACoupleGetsBothAccountsChartedAndPrinted) {
  TdmMaster& master = GetMasterDM();
  master.DBAccess().ExecuteSQL(
      "update CLIENTINFO set SPOUSENAME='Walter' where CLIENT_ID=" + std::to_string(master.ClientID()), true);
  master.RefreshData();
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedSetup* setup = ShowPage<TframeFedSetup>(*gap);
  ASSERT_NE(setup, nullptr);
  if (!setup->lrbSpouseInclude()->isChecked()) setup->lrbSpouseInclude()->click();
  Pump();
  EnterJane(*gap, false);
  TframeFedSpouse* spouse = ShowPage<TframeFedSpouse>(*gap);
  ASSERT_NE(spouse, nullptr);
  Type(*spouse->dbdteDOB(), "7/4/1968");
  Type(*spouse->dbspnPayPerYear(), "26");
  Type(*spouse->dbcurPayrollIncome(), "2750");
  TframeFedSpousePension* plan = ShowPage<TframeFedSpousePension>(*gap);
  ASSERT_NE(plan, nullptr);
  Choose(*plan->dbicbPensionPlans(), 901);
  Type(*plan->dbdteDC_DOE(), "9/1/1998");
  FMaster->SaveData(false);
  Pump();

  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  TframeFederalCalcs* calcs = gap->ActiveCalcsPage();
  ASSERT_NE(calcs, nullptr);
  calcs->SelectLinkByCaption("Account Accumulation");
  Pump();
  auto* page = dynamic_cast<TframeActAccumulationValues*>(calcs->ActiveCalculator());
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->ErrorLabel()->isHidden());
  // Each plan's pre-tax account and its Roth account.
  EXPECT_EQ(page->GridsFrame().GridCount(), 4);
  EXPECT_EQ(page->ChartFrame().chrtAccumValues().SeriesCount(), 4);
  const TFirstRetireMark& mark = page->ChartFrame().RetireMark();
  EXPECT_TRUE(mark.Active);
  EXPECT_EQ(mark.Text, "Client's Retirement");

  const QString text = PrintAccumulationReports(*centre);
  EXPECT_TRUE(text.contains("Account Accumulation")) << text.toStdString();
  EXPECT_TRUE(text.contains("Projected Value of Account(s)")) << text.toStdString();
  ExpectHeaders(*page, text);
}

}  // namespace
}  // namespace kivu
