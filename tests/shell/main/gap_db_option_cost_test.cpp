// The DB Option Cost Analysis and DB Account Income pages through the
// program: Jane, married and in a defined-benefit plan, finds both in the
// Gap Analysis window's Calculations page; the option pair she picks is
// kept with her file; and both reports, printed from the report centre,
// carry the option names and the 3, 4 and 5 % balances.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

#include "datamodules/fed_pen_data_dm.h"
#include "gap/input/pages/setup_page.h"
#include "gap/results/pages/db_compare_options.h"
#include "gap/results/pages/db_plan_value_page.h"
#include "gap_core/print_data/db_plan_value_dm.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/nav_bar.h"
#include "ui/grid/grid_model.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapDBOptionCost : public GapWindowSession {
protected:
  // Checks only the reports and waits for the centre's preview of them.
  static void PreviewOnly(TfrmKIVUPrint& aCentre, const std::vector<std::string>& aReportIDs) {
    const int allPages = WaitForPreview(aCentre);
    for (TReportTreeNode* row : aCentre.Tree().LeafReportRows())
      row->SetChecked(std::find(aReportIDs.begin(), aReportIDs.end(), row->ReportID()) != aReportIDs.end());
    Pump();
    aCentre.GeneratePreview();
    for (int i = 0; i < 1000 && aCentre.PreviewPageCount() == allPages; ++i) {
      QTest::qWait(10);
      Pump(1);
    }
  }
  // Jane with her spouse, both in the defined-benefit plan.
  TfrmGapAnalysis* OpenMarriedJane() {
    TfrmGapAnalysis* gap = OpenGapAnalysis();
    if (!gap) return nullptr;
    TframeFedSetup* setup = ShowPage<TframeFedSetup>(*gap);
    if (!setup) return nullptr;
    if (!setup->lrbSpouseInclude()->isChecked()) setup->lrbSpouseInclude()->click();
    Pump();
    EnterJane(*gap, true);
    TframeFedSpouse* spouse = ShowPage<TframeFedSpouse>(*gap);
    if (!spouse) return nullptr;
    Type(*spouse->dbdteDOB(), "7/4/1968");
    Type(*spouse->dbspnPayPerYear(), "26");
    Type(*spouse->dbcurPayrollIncome(), "2750");
    TframeFedSpousePension* plan = ShowPage<TframeFedSpousePension>(*gap);
    if (!plan) return nullptr;
    Choose(*plan->dbicbPensionPlans(), 156);
    Type(*plan->dbdteDB_DOE(), "9/1/1998");
    FMaster->SaveData(false);
    Pump();
    return gap;
  }
  void SaveAndClose() {
    kui::PostMessage(FMaster.get(), UM_HIDEBACKSTAGE);
    Pump();
    FMaster->SaveData(false);
    Pump();
    FMaster->CloseChildren();
    Pump();
  }
};

bool Listed(TframeFederalCalcs& aCalcs, const QString& aCaption) {
  kui::NavGroup& group = *aCalcs.CalcPagesGroup();
  for (int i = 0; i < group.linkCount(); ++i)
    if (group.link(i)->caption() == aCaption) return group.link(i)->isVisible();
  return false;
}

template <class TPage>
TPage* Open(TframeFederalCalcs& aCalcs, const char* aCaption) {
  aCalcs.SelectLinkByCaption(aCaption);
  Pump();
  return dynamic_cast<TPage*>(aCalcs.ActiveCalculator());
}

TEST_F(GapDBOptionCost, BothPagesListedOpenedKeptAndPrinted) {
  std::string primary;
  std::string alternative;
  {
    TfrmGapAnalysis* gap = OpenMarriedJane();
    ASSERT_NE(gap, nullptr);
    TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
    ASSERT_NE(centre, nullptr);
    TframeFederalCalcs* calcs = gap->ActiveCalcsPage();
    ASSERT_NE(calcs, nullptr);
    ASSERT_TRUE(Listed(*calcs, "DB Option Cost Analysis"));
    ASSERT_TRUE(Listed(*calcs, "DB Account Income"));

    auto* cost = Open<TframeDBCompareOptions>(*calcs, "DB Option Cost Analysis");
    ASSERT_NE(cost, nullptr);
    EXPECT_GT(cost->OverviewModel()->recordCount(), 2);
    ASSERT_GT(cost->PrimaryOption()->count(), 0);
    ASSERT_GT(cost->SecondaryOption()->count(), 0);
    // Jane picks the last alternative.
    const int last = cost->SecondaryOption()->count() - 1;
    cost->SecondaryOption()->setCurrentIndex(last);
    emit cost->SecondaryOption()->activated(last);
    Pump();
    EXPECT_TRUE(cost->DataChanged());
    primary = cost->PrimaryOption()->currentText().toStdString();
    alternative = cost->SecondaryOption()->currentText().toStdString();
    EXPECT_EQ(cost->StoredAlternative(csClient), alternative);
    EXPECT_GT(cost->DetailCalcs().Years().Count(), 5);

    auto* income = Open<TfrmDBCalcDBPlanValue>(*calcs, "DB Account Income");
    ASSERT_NE(income, nullptr);
    EXPECT_FALSE(income->Item("lliTitle")->text().isEmpty());
    EXPECT_EQ(income->Item("lliRetireROR2")->text(), "4%");

    // Both reports are offered for her and print from the centre.
    const std::vector<std::string> listed = ListedReports(*centre);
    ASSERT_NE(std::find(listed.begin(), listed.end(), "1365"), listed.end());
    ASSERT_NE(std::find(listed.begin(), listed.end(), "1366"), listed.end());
    PreviewOnly(*centre, {"1365", "1366"});
    ASSERT_EQ(CheckedReports(*centre), (std::vector<std::string>{"1365", "1366"}));
    const QString pdf = PrintToPdf(*centre);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = PdfText(pdf);
    const QString flat = QString(text).replace('\n', ' ').simplified();
    EXPECT_TRUE(text.contains("DB Option Cost Analysis")) << text.toStdString();
    EXPECT_TRUE(text.contains("Monthly Benefit")) << text.toStdString();
    EXPECT_TRUE(flat.contains(QString::fromStdString(primary).simplified())) << primary << "\n" << text.toStdString();
    EXPECT_TRUE(flat.contains(QString::fromStdString(alternative).simplified())) << alternative;
    EXPECT_TRUE(text.contains("Jane")) << text.toStdString();
    // The account income: the rates and every balance the module worked out.
    const TDBValueCalcs values = income->Calcs().Calcs();
    for (const char* rate : {"3%", "4%", "5%"}) EXPECT_TRUE(text.contains(rate)) << rate;
    for (const auto& horizon : values.BalanceCaption)
      for (const std::string& balance : horizon)
        EXPECT_TRUE(text.contains(QString::fromStdString(balance))) << balance << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(values.TotalDistCaption[0])));
    SaveAndClose();
  }
  // The pair comes back with her file.
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EXPECT_EQ(gap->PenData()->Settings().ReadString("TframeDBCompareOptions", "AltOption0", ""), alternative);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  TframeFederalCalcs* calcs = gap->ActiveCalcsPage();
  ASSERT_NE(calcs, nullptr);
  auto* cost = Open<TframeDBCompareOptions>(*calcs, "DB Option Cost Analysis");
  ASSERT_NE(cost, nullptr);
  EXPECT_EQ(cost->PrimaryOption()->currentText().toStdString(), primary);
  EXPECT_EQ(cost->SecondaryOption()->currentText().toStdString(), alternative);
  EXPECT_FALSE(cost->DataChanged());
  FMaster->CloseChildren();
  Pump();
}

TEST_F(GapDBOptionCost, NotListedForADefinedContributionPlan) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, false);
  ASSERT_NE(ShowCalculationsAndRequestPrint(*gap), nullptr);
  TframeFederalCalcs* calcs = gap->ActiveCalcsPage();
  ASSERT_NE(calcs, nullptr);
  EXPECT_FALSE(Listed(*calcs, "DB Option Cost Analysis"));
  EXPECT_FALSE(Listed(*calcs, "DB Account Income"));
}

}  // namespace
}  // namespace kivu
