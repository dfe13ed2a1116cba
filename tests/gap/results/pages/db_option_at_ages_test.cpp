// The Option Values at Various Ages page offscreen on a real
// defined-benefit account: the date columns and their captions, the bold
// planned column, the chart, the "No Analysis" tab without a plan, and the
// error state after a failing recalculation that still puts everything back.
#include "gap/results/pages/db_option_at_ages.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <stdexcept>

#include "gap_core/results/db_option_household.h"
#include "gap/results/pages/db_option_at_ages_print.h"
#include "gap_core/results/retirement_age_values.h"
#include "shared/ini_file.h"
#include "ui/charts/chart.h"
#include "ui/framework/de_styles.h"
#include "ui/grid/grid_view.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

class DBOptionAtAgesPageTest : public ::testing::Test {
protected:
  DBOptionHousehold H;
  std::unique_ptr<TfrmDBCalcBaseFrame> Owned;
  TfrmDBCalcDBOptionAtAges* Page = nullptr;

  void Create() {
    Owned = TfrmDBCalcDBOptionAtAges::Class().Create(nullptr, true, nullptr, H.Calcs.get(), nullptr);
    Page = static_cast<TfrmDBCalcDBOptionAtAges*>(Owned.get());
    Page->AfterCreate();
    Page->UpdateDisplay(pasDisplay);
  }
  const TRetirementAgeValuesList& Data() const { return Page->GridData().Data(); }
};

TEST_F(DBOptionAtAgesPageTest, ShownOnlyForADefinedBenefitPlan) {
  EXPECT_TRUE(TfrmDBCalcDBOptionAtAges::GetShowPage(csClient, pasDisplay, H.Calcs.get()));
  EXPECT_FALSE(TfrmDBCalcDBOptionAtAges::GetShowPage(csSpouse, pasDisplay, H.Calcs.get()));
  EXPECT_FALSE(TfrmDBCalcDBOptionAtAges::GetShowPage(csClient, pasDisplay, nullptr));
}

TEST_F(DBOptionAtAgesPageTest, DateColumnsAroundThePlannedDate) {
  Create();
  EXPECT_FALSE(Page->Tabs()->isTabVisible(0));
  EXPECT_TRUE(Page->Tabs()->isTabVisible(1));
  ASSERT_GE(Data().Count(), 4);
  ASSERT_LE(Data().Count(), 9);
  const int planned = Data().CurrentColumnIdx();
  ASSERT_GE(planned, 0);
  EXPECT_EQ(Data().Items(planned).Caption(), "Planned Retirement");
  EXPECT_EQ(Data().Items(planned).Date(), DateOf(H.Calcs->Client().RetireDate()));
  for (int i = 1; i < Data().Count(); ++i) EXPECT_LT(Data().Items(i - 1).Date(), Data().Items(i).Date());
  // The grid has rows, and one shown column per date.
  EXPECT_GT(Page->GridData().RecordCount(), 10);
  EXPECT_TRUE(Page->Grid()->isColumnShown(Page->Grid()->columns()[2 + Data().Count() - 1]));
  EXPECT_FALSE(Page->Grid()->isColumnShown(Page->Grid()->columns()[2 + Data().Count()]));
  EXPECT_EQ(Page->Grid()->columns()[2 + planned].Caption.toStdString(), "Planned Retirement");
  // Only the planned column is bold.
  for (int i = 0; i < Data().Count(); ++i) {
    const kui::TGridStyle* style = Page->Grid()->columns()[2 + i].Style(kui::GridCell{});
    EXPECT_EQ(style != nullptr && style->Font.bold(), i == planned) << i;
  }
  // The chart: one bar per date in each of the three stacked series.
  kui::charts::Chart& chart = Page->IncomeChart();
  ASSERT_EQ(chart.SeriesCount(), 3);
  EXPECT_EQ(chart.SeriesAt(2).Title.toStdString(), "Increase in Income");
  EXPECT_EQ(chart.SeriesAt(2).Color, QColor(0, 128, 0));
  EXPECT_EQ(chart.SeriesAt(0).Count(), Data().Count());
  EXPECT_EQ(chart.Axis(kui::charts::AxisId::Left).TitleText.toStdString(), "Monthly Value");
  EXPECT_EQ(Page->CategoryCaption(0), "Calculations");
  EXPECT_EQ(Page->CategoryCaption(1), "Single Life Annuity");
  EXPECT_EQ(Page->CategoryCaption(999).rfind("Unknown Values: ", 0), 0u);
}

TEST_F(DBOptionAtAgesPageTest, ACountBeyondTheEditorLoadsAsNine) {
  TMemIniFile ini;
  Create();
  Page->SetSettingsIni(&ini);
  Page->SaveSettings();
  const std::string section = Page->GetSettingsCaption();
  std::string key;
  for (const std::string& k : ini.ReadSection(section))
    if (k.ends_with("spnYearsBeforeRetire")) key = k;
  ASSERT_FALSE(key.empty());
  ini.WriteInteger(section, key, 1000000);
  Page->LoadSettings();
  EXPECT_EQ(Page->YearsBeforeRetire()->value(), 9);
  Page->UpdateDisplay(pasDisplay);
  EXPECT_LE(Data().Count(), 9);
  Page->SetSettingsIni(nullptr);
}

TEST_F(DBOptionAtAgesPageTest, ThePlanValuesChoiceIsKept) {
  TMemIniFile ini;
  Create();
  Page->SetSettingsIni(&ini);
  Page->DisplayValuesAnnual()->setChecked(true);
  EXPECT_EQ(Page->GridData().DisplayValues(), dbpgdAnnual);
  Page->SaveSettings();
  EXPECT_EQ(ini.ReadInteger(Page->GetSettingsCaption(), "ConfigValue", -1), 1);
  Page->DisplayValuesMonthly()->setChecked(true);
  EXPECT_EQ(Page->GridData().DisplayValues(), dbpgdMonthly);
  Page->LoadSettings();
  EXPECT_TRUE(Page->DisplayValuesAnnual()->isChecked());
  EXPECT_EQ(Page->GridData().DisplayValues(), dbpgdAnnual);
  Page->SetSettingsIni(nullptr);
}

TEST_F(DBOptionAtAgesPageTest, AFailureShowsTheErrorStateAndPutsEverythingBack) {
  Create();
  TDBAccount& act = *H.DBAct();
  act.SetActiveOptionName("Joint and Survivor 50%");
  const int option = act.ActiveOptionIdx();
  const TDateTime retire = H.Calcs->Client().RetireDate();
  int dates = 0;
  Page->OnDate = [&](TDateTime) {
    if (++dates == 2) throw std::runtime_error("the plan script stopped");
  };
  Page->SetDirty(true);
  Page->UpdateDisplay(pasDisplay);
  EXPECT_FALSE(Page->Dirty());
  EXPECT_FALSE(Page->ErrorLabel()->isHidden());
  EXPECT_NE(Page->ErrorLabel()->text().toStdString().find("the plan script stopped"), std::string::npos);
  EXPECT_EQ(Data().Count(), 0);
  EXPECT_EQ(act.ActiveOptionIdx(), option);
  EXPECT_EQ(H.Calcs->Client().RetireDate(), retire);
  // The next good update clears the error state.
  Page->OnDate = {};
  Page->UpdateDisplay(pasDisplay);
  EXPECT_TRUE(Page->ErrorLabel()->isHidden());
  EXPECT_GT(Data().Count(), 0);
}

TEST_F(DBOptionAtAgesPageTest, BeforePrintCopiesEveryPersonWithAPlan) {
  TRetirePersonBase& bob = H.Calcs->Spouse();
  bob.SetDOE(EncodeDate(2001, 2, 1));
  bob.SetPlanID(test::kSurvivorOptionsPlan);
  Create();
  ASSERT_TRUE(TfrmDBCalcDBOptionAtAges::GetShowPage(csSpouse, pasPrinting, H.Calcs.get()));
  const int annColumns = Data().Count();
  Page->BeforePrint(nullptr, nullptr);
  const TdmDBOptionAtAges& print = Page->PrintData();
  ASSERT_EQ(print.Persons(), (std::vector<TClientSpouse>{csClient, csSpouse}));
  EXPECT_EQ(print.ColumnCount(csClient), annColumns);
  EXPECT_GT(print.ColumnCount(csSpouse), 0);
  int annHeaders = 0, bobHeaders = 0;
  for (const TDBOVClmHeader& h : print.ColumnHeaders()) (h.CS == csClient ? annHeaders : bobHeaders)++;
  EXPECT_EQ(annHeaders, print.ColumnCount(csClient));
  EXPECT_EQ(bobHeaders, print.ColumnCount(csSpouse));
  // Every record has one value per date column of its person.
  for (const TDBOVRecord& r : print.RecordValues()) {
    int values = 0;
    for (const TDBOVColumnValue& v : print.ColumnValues()) values += v.RecordID == r.RecordID ? 1 : 0;
    EXPECT_EQ(values, print.ColumnCount(r.CS)) << r.RecordHeader;
  }
  EXPECT_EQ(print.plDBOptionValuePeople.RecordCount(), 2);
  // The page shows Ann again.
  EXPECT_EQ(Data().Count(), annColumns);
  EXPECT_EQ(Data().Items(Data().CurrentColumnIdx()).Date(), DateOf(H.Calcs->Client().RetireDate()));
}

TEST_F(DBOptionAtAgesPageTest, WithoutADefinedBenefitPlanOnlyTheNoAnalysisTab) {
  H.Calcs->Client().SetPlanID(0);
  Create();
  EXPECT_TRUE(Page->Tabs()->isTabVisible(0));
  EXPECT_FALSE(Page->Tabs()->isTabVisible(1));
  EXPECT_EQ(Page->GridData().RecordCount(), 0);
}

}  // namespace
}  // namespace kivu
