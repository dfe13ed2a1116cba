// The DB Option Cost Analysis page offscreen on a real defined-benefit
// account: shown only with more than one option, the option lists and the
// pair kept per person, the overview grid's lines with "N/A" at retirement
// on the accumulated lines, the rate column following its check box, the
// display settings, and the error state after a failing update.
#include "gap/results/pages/db_compare_options.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QCoreApplication>
#include <QTabWidget>

#include <stdexcept>

#include "datamodules/fed_pen_data_dm.h"
#include "db/schema/current_schema_template.h"
#include "gap_core/results/db_compare_option_lists.h"
#include "gap_core/results/db_option_household.h"
#include "pension/db_act_options.h"
#include "gap_core/print_data/db_option_cost_print_dm.h"
#include "shared/ini_file.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

// The client's settings live in the gap data module, over a copy of a
// current-schema client database.
class DBCompareOptionsPageTest : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    Data = std::make_unique<TdmFedPenData>(nullptr, true, FDB.get());
  }
  void TearDown() override {
    Owned.reset();
    Data.reset();
    CurrentSchemaFixture::TearDown();
  }
  DBOptionHousehold H;
  std::unique_ptr<TdmFedPenData> Data;
  TMemIniFile Ini;
  std::unique_ptr<TfrmDBCalcBaseFrame> Owned;
  TframeDBCompareOptions* Page = nullptr;

  void Create() {
    Owned = TframeDBCompareOptions::Class().Create(nullptr, true, Data.get(), H.Calcs.get(), nullptr);
    Owned->SetSettingsIni(&Ini);
    Page = static_cast<TframeDBCompareOptions*>(Owned.get());
    Page->AfterCreate();
    Page->LoadSettings();
    Page->LoadData();
    Page->UpdateDisplay(pasDisplay);
  }
  TDBAccount& Act() { return *H.DBAct(); }
  std::vector<std::string> Items(QComboBox* aCombo) {
    std::vector<std::string> items;
    for (int i = 0; i < aCombo->count(); ++i) items.push_back(aCombo->itemText(i).toStdString());
    return items;
  }
};

TEST_F(DBCompareOptionsPageTest, ShownForADefinedBenefitPlanWithSeveralOptions) {
  EXPECT_TRUE(TframeDBCompareOptions::GetShowPage(csClient, pasDisplay, H.Calcs.get()));
  EXPECT_FALSE(TframeDBCompareOptions::GetShowPage(csSpouse, pasDisplay, H.Calcs.get()));
  EXPECT_FALSE(TframeDBCompareOptions::GetShowPage(csClient, pasDisplay, nullptr));
  // One visible option only: nothing to compare.
  for (int i = 1; i < Act().Options().Count(); ++i) Act().Options().Items(i)->SetVisible(false);
  EXPECT_FALSE(TframeDBCompareOptions::GetShowPage(csClient, pasDisplay, H.Calcs.get()));
}

TEST_F(DBCompareOptionsPageTest, OptionListsOverviewAndDetail) {
  Create();
  const std::vector<TDBOptionChoice> choices = VisibleOptionChoices(Act());
  ASSERT_GT(choices.size(), 2u);
  // The lists are those the pure selection gives, and their choice is kept.
  const TDBOptionList primary = FillPrimaryOptions(choices, Act().Options().Items(0)->MonthlyValue(), "");
  EXPECT_EQ(Items(Page->PrimaryOption()), primary.Items);
  EXPECT_EQ(Page->PrimaryOption()->currentText().toStdString(), choices[0].Name);
  EXPECT_EQ(Page->StoredPrimary(csClient), choices[0].Name);
  const TDBOptionList secondary = FillSecondaryOptions(choices, choices[0].Name, "");
  EXPECT_EQ(Items(Page->SecondaryOption()), secondary.Items);
  EXPECT_EQ(Page->StoredAlternative(csClient), secondary.Text());
  EXPECT_FALSE(Page->DataChanged());

  // Overview: two lines for the primary option and four for each other.
  kui::GridModel& model = *Page->OverviewModel();
  ASSERT_EQ(model.recordCount(), static_cast<int>(2 + 4 * (choices.size() - 1)));
  EXPECT_EQ(model.value(0, 1).AsString(), "Monthly Benefit");
  EXPECT_EQ(model.displayText(1, 1).toStdString(), "Accumulated Income");
  EXPECT_EQ(model.displayText(1, 2).toStdString(), "N/A");
  EXPECT_EQ(model.displayText(5, 1).toStdString(), "Accumulated Cost");
  EXPECT_EQ(model.displayText(5, 2).toStdString(), "N/A");
  EXPECT_NE(model.displayText(0, 2).toStdString(), "N/A");

  // Detail: one row per year of the chosen pair.
  ASSERT_GT(Page->DetailCalcs().Years().Count(), 10);
  EXPECT_EQ(Page->DetailGrid()->gridModel()->recordCount(), Page->DetailCalcs().Years().Count());
  EXPECT_EQ(Page->DetailGrid()->gridModel()->value(0, 0).AsInteger(), 1);

  // Choosing another primary option refills the alternatives below it.
  const int second = Page->PrimaryOption()->findText(QString::fromStdString(primary.Items[1]));
  ASSERT_GE(second, 0);
  Page->PrimaryOption()->setCurrentIndex(second);
  emit Page->PrimaryOption()->activated(second);
  EXPECT_TRUE(Page->DataChanged());
  EXPECT_EQ(Page->StoredPrimary(csClient), primary.Items[1]);
  EXPECT_EQ(Items(Page->SecondaryOption()), FillSecondaryOptions(choices, primary.Items[1], "").Items);
  Page->SaveData();
  EXPECT_FALSE(Page->DataChanged());
  EXPECT_EQ(Data->Settings().ReadString("TframeDBCompareOptions", "PrimaryOption0", ""), primary.Items[1]);
  EXPECT_EQ(Data->Settings().ReadString("TframeDBCompareOptions", "AltOption0", ""),
            Page->SecondaryOption()->currentText().toStdString());
}

TEST_F(DBCompareOptionsPageTest, AStaleStoredNameFallsBackToTheFirstEntry) {
  Data->Settings().WriteString("TframeDBCompareOptions", "PrimaryOption0", "No Such Option");
  Data->Settings().WriteString("TframeDBCompareOptions", "AltOption0", "Nor This");
  Create();
  const std::vector<TDBOptionChoice> choices = VisibleOptionChoices(Act());
  EXPECT_EQ(Page->PrimaryOption()->currentText().toStdString(), choices[0].Name);
  EXPECT_EQ(Page->StoredPrimary(csClient), choices[0].Name);
  EXPECT_EQ(Page->StoredAlternative(csClient), Page->SecondaryOption()->itemText(0).toStdString());
}

TEST_F(DBCompareOptionsPageTest, IncludeRORHidesTheRateAndTheLastColumnAndSettingsAreKept) {
  Create();
  Page->show();
  EXPECT_TRUE(Page->DetailGrid()->isColumnShown(Page->DetailGrid()->columns()[9]));
  Page->DetailIncludeROR()->setChecked(false);
  EXPECT_FALSE(Page->RORGroup()->isVisibleTo(Page));
  EXPECT_FALSE(Page->DetailGrid()->isColumnShown(Page->DetailGrid()->columns()[9]));
  Page->OverviewValuesAnnual()->setChecked(true);
  EXPECT_EQ(Page->OverviewModel()->value(0, 1).AsString(), "Annual Benefit");
  Page->ROR()->setValue(6.5);
  Page->SaveSettings();
  EXPECT_EQ(Ini.ReadInteger("TframeDBCompareOptions", "OverviewValues", 0), 1);
  EXPECT_FALSE(Ini.ReadBool("TframeDBCompareOptions", "IncludeROR", true));
  EXPECT_DOUBLE_EQ(Ini.ReadFloat("TframeDBCompareOptions", "ROR", 0), 6.5);
  Owned.reset();
  Create();
  EXPECT_TRUE(Page->OverviewValuesAnnual()->isChecked());
  EXPECT_FALSE(Page->DetailIncludeROR()->isChecked());
  EXPECT_DOUBLE_EQ(Page->ROR()->value(), 6.5);
}

TEST_F(DBCompareOptionsPageTest, AFailedUpdateShowsTheErrorStateUntilTheNextGoodOne) {
  Create();
  Page->show();
  Page->OnRefresh = [] { throw std::runtime_error("no projection"); };
  Page->SetDirty(true);
  Page->UpdateDisplay(pasDisplay);
  EXPECT_FALSE(Page->Dirty());
  EXPECT_TRUE(Page->ErrorLabel()->isVisibleTo(Page));
  EXPECT_FALSE(Page->Tabs()->isVisibleTo(Page));
  EXPECT_EQ(Page->OverviewModel()->recordCount(), 0);
  EXPECT_EQ(Page->DetailGrid()->gridModel()->recordCount(), 0);
  Page->OnRefresh = nullptr;
  Page->UpdateDisplay(pasDisplay);
  EXPECT_FALSE(Page->ErrorLabel()->isVisibleTo(Page));
  EXPECT_TRUE(Page->Tabs()->isVisibleTo(Page));
  EXPECT_GT(Page->OverviewModel()->recordCount(), 0);
}

TEST_F(DBCompareOptionsPageTest, PrintingLeavesOutAPersonWithoutAValidPair) {
  Create();
  Page->BeforePrint(nullptr, {});
  EXPECT_TRUE(Page->PrintData().GetAllow(csClient));
  EXPECT_FALSE(Page->PrintData().GetAllow(csSpouse));
  EXPECT_GT(Page->PrintData().plDBCostOfOptionRecs.RecordCount(), 0);
  // A stored option that is now hidden.
  const int hidden = Act().Options().GetIndexByName(Page->StoredAlternative(csClient), true);
  ASSERT_GE(hidden, 0);
  Act().Options().Items(hidden)->SetVisible(false);
  Page->BeforePrint(nullptr, {});
  EXPECT_FALSE(Page->PrintData().GetAllow(csClient));
  EXPECT_EQ(Page->PrintData().plDBCostOfOptionRecs.RecordCount(), 0);
}


TEST_F(DBCompareOptionsPageTest, ACollapsedOptionGroupStaysCollapsedAfterAnUpdate) {
  Create();
  Page->show();
  QCoreApplication::processEvents();
  std::vector<bool> expansion = Page->OverviewGrid()->groupExpansion();
  ASSERT_GT(expansion.size(), 2u);
  expansion[1] = false;
  Page->OverviewGrid()->setGroupExpansion(expansion);
  Page->UpdateOverviewCalcs();
  QCoreApplication::processEvents();
  EXPECT_EQ(Page->OverviewGrid()->groupExpansion(), expansion);
}

TEST_F(DBCompareOptionsPageTest, ThePrintedOverviewShowsMonthlyBenefitsWhateverThePageShows) {
  Create();
  Page->OverviewValuesAnnual()->setChecked(true);
  ASSERT_EQ(Page->OverviewModel()->value(0, 1).AsString(), "Annual Benefit");
  Page->BeforePrint(nullptr, {});
  const TDBOverviewItems& printed = Page->PrintData().OverviewCalcs().Data();
  ASSERT_GT(printed.Count(), 0);
  EXPECT_EQ(printed.Items(0)->Descrip(), "Monthly Benefit");
  EXPECT_EQ(printed.Items(0)->Retirement(), Act().Options().VisibleOptions(0)->MonthlyValue());
  EXPECT_EQ(Page->OverviewModel()->value(0, 1).AsString(), "Annual Benefit");
}

}  // namespace
}  // namespace kivu
