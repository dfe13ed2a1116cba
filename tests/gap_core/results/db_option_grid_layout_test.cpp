// The option grid's rules without widgets: columns and bands for the choices
// and the tax method, the kept column settings, the size, the percent texts,
// the edit rule and the styles of customised values.
#include "gap_core/results/db_option_grid_layout.h"

#include <gtest/gtest.h>

#include "gap_core/results/db_option_household.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

const std::string kSection = "Gap Analysis: Overview";

TEST(DBOptionGridLayoutTest, DefaultColumns) {
  TDBOptionGridLayout layout;
  layout.SetDefaultColumns(rtmNone);
  EXPECT_TRUE(layout.ColumnVisible(dbogiName));
  EXPECT_FALSE(layout.ColumnVisible(dbogiShortName));
  EXPECT_TRUE(layout.ColumnVisible(dbogiSavingsToday));
  EXPECT_FALSE(layout.ColumnVisible(dbogiSavingsPreTax));
  EXPECT_FALSE(layout.ColumnVisible(dbogiSavingsInMonths));
  EXPECT_FALSE(layout.ColumnVisible(dbogiBothPercent));
  EXPECT_FALSE(layout.ColumnVisible(dbogiID));
  for (int i : {dbogiBothIncome, dbogiClientIncome, dbogiSpouseIncome, dbogiClientPercent, dbogiSpousePercent})
    EXPECT_TRUE(layout.ColumnVisible(i)) << i;
  layout.SetDefaultColumns(rtmTaxWise);
  EXPECT_FALSE(layout.ColumnVisible(dbogiSavingsToday));
  EXPECT_TRUE(layout.ColumnVisible(dbogiSavingsPreTax));
  EXPECT_TRUE(layout.ColumnVisible(dbogiSavingsAfterTax));
  EXPECT_TRUE(layout.Choices().ShowAddSavings);
}

TEST(DBOptionGridLayoutTest, PercentOfPrimaryNeedsAPlanThatComputesFromIt) {
  TDBOptionGridLayout layout;
  layout.Choices().BothPercent = true;
  layout.ApplyVisibility(rtmNone, false);
  EXPECT_FALSE(layout.ColumnVisible(dbogiBothPercent));
  layout.ApplyVisibility(rtmNone, true);
  EXPECT_TRUE(layout.ColumnVisible(dbogiBothPercent));
}

TEST(DBOptionGridLayoutTest, SavingsChoicesCarryOverToTheTaxWiseColumns) {
  TDBOptionGridLayout layout;
  layout.SetDefaultColumns(rtmNone);
  EXPECT_FALSE(layout.ApplyVisibility(rtmNone, true));
  EXPECT_TRUE(layout.ColumnVisible(dbogiSavingsToday));
  EXPECT_TRUE(layout.ApplyVisibility(rtmTaxWise, true));
  EXPECT_FALSE(layout.ColumnVisible(dbogiSavingsToday));
  EXPECT_TRUE(layout.ColumnVisible(dbogiSavingsPreTax));
  EXPECT_TRUE(layout.ColumnVisible(dbogiSavingsAfterTax));
  EXPECT_FALSE(layout.ColumnVisible(dbogiSavingsInMonthsPreTax));
  layout.Choices().ShowAddSavings = false;
  layout.ApplyVisibility(rtmTaxWise, true);
  EXPECT_FALSE(layout.BandVisible(dbogbSavings));
  EXPECT_TRUE(layout.BandVisible(dbogbName));
}

TEST(DBOptionGridLayoutTest, SavingsBandPosition) {
  TDBOptionGridLayout layout;
  EXPECT_EQ(layout.BandOrder()[1], dbogbSavings);
  layout.Choices().SavingsPosition = aspAfterValues;
  EXPECT_EQ(layout.BandOrder().back(), dbogbSavings);
  EXPECT_EQ(layout.BandOrder()[1], dbogbBothAlive);
}

TEST(DBOptionGridLayoutTest, SettingsRoundTripAndTheNameRule) {
  TMemIniFile ini;
  {
    TDBOptionGridLayout layout;
    layout.Choices().ShowShortName = false;
    layout.Choices().BothPercent = true;
    layout.Choices().SavingsPosition = aspAfterValues;
    layout.ApplyVisibility(rtmNone, true);
    layout.SetColumnIndex(dbogiSpousePercent, 0);
    layout.SetColumnIndex(dbogiSpouseIncome, 1);
    ini.WriteString(kSection, "Stale", "1");
    layout.SaveSettings(ini, kSection);
  }
  EXPECT_FALSE(ini.ValueExists(kSection, "Stale"));
  EXPECT_EQ(ini.ReadString(kSection, "tblvwOptionsBothPercent_Visible", ""), "1");
  EXPECT_EQ(ini.ReadInteger(kSection, "DBGridAddSavingsPosition", -1), 1);
  TDBOptionGridLayout back;
  back.LoadSettings(ini, kSection, rtmNone);
  EXPECT_TRUE(back.SettingsLoaded());
  EXPECT_TRUE(back.ColumnVisible(dbogiBothPercent));
  EXPECT_TRUE(back.Choices().BothPercent);
  EXPECT_EQ(back.Choices().SavingsPosition, aspAfterValues);
  EXPECT_EQ(back.BandColumns(dbogbSpouseSurvivor).front(), dbogiSpousePercent);

  // Both name columns hidden (or both shown) come back as the short name.
  ini.WriteBool(kSection, "tblvwOptionsName_Visible", false);
  ini.WriteBool(kSection, "tblvwOptionsShortName_Visible", false);
  ini.WriteInteger(kSection, "DBGridAddSavingsPosition", 7);
  ini.WriteBool(kSection, "tblvwOptionsOptionID_Visible", true);
  back.LoadSettings(ini, kSection, rtmNone);
  EXPECT_TRUE(back.ColumnVisible(dbogiShortName));
  EXPECT_FALSE(back.ColumnVisible(dbogiName));
  EXPECT_TRUE(back.Choices().ShowShortName);
  EXPECT_EQ(back.Choices().SavingsPosition, aspBeforeValues);
  EXPECT_FALSE(back.ColumnVisible(dbogiID));
}

TEST(DBOptionGridLayoutTest, HeightFollowsTheRows) {
  struct Case {
    int Rows;
    bool ShowAll;
    int Height;
  } cases[] = {{0, false, 20 + 32 + 2}, {2, false, 20 + 3 * 18 + 2}, {7, false, 20 + 7 * 18 + 2},
               {25, false, 20 + 10 * 18 + 2}, {25, true, 20 + 25 * 18 + 2}};
  for (const Case& c : cases)
    EXPECT_EQ(TDBOptionGridLayout::GridHeight(20, 18, c.Rows, c.ShowAll), c.Height) << c.Rows << c.ShowAll;
}

TEST(DBOptionGridLayoutTest, WidthAtTheScreensResolution) {
  EXPECT_EQ(TDBOptionGridLayout::GridWidth(false, 700, 96), 540);
  EXPECT_EQ(TDBOptionGridLayout::GridWidth(true, 700, 96), 700);
  EXPECT_EQ(TDBOptionGridLayout::GridWidth(true, 701, 144), 1051);
  // Sizing allowed but never dragged: not a grid of no width.
  EXPECT_EQ(TDBOptionGridLayout::GridWidth(true, 0, 96), 540);
  EXPECT_EQ(TDBOptionGridLayout::GridWidth(true, 0, 192), 1080);
  EXPECT_EQ(TDBOptionGridLayout::StoredWidth(1051, 144), 700);
}

TEST(DBOptionGridLayoutTest, TextsAndFormats) {
  EXPECT_EQ(TDBOptionGridLayout::SurvivorPercentPattern(2), R"((\d)??(\d)??\d(\.)??(\d)?(\d)?)");
  EXPECT_EQ(TDBOptionGridLayout::SurvivorPercentPattern(0), R"((\d)??(\d)??\d)");
  EXPECT_EQ(TDBOptionGridLayout::TrimLeadingZeros("00050.00%"), "050.00%");
  EXPECT_EQ(TDBOptionGridLayout::TrimLeadingZeros("0050%"), "050%");
  EXPECT_EQ(TDBOptionGridLayout::TrimLeadingZeros("0005"), "05");
  EXPECT_EQ(TDBOptionGridLayout::TrimLeadingZeros("050"), "050");
  EXPECT_EQ(TDBOptionGridLayout::PercentOfPrimaryFormat(4), ",0.0000%");
  EXPECT_EQ(TDBOptionGridLayout::PercentOfPrimaryFormat(0), ",0%");
  EXPECT_EQ(TDBOptionGridLayout::SavingsBandCaption(asfPrePaycheck, 26), "Savings per Paycheck Needed");
  EXPECT_EQ(TDBOptionGridLayout::SavingsBandCaption(asfPrePaycheck, 12), "Monthly Savings Needed");
  EXPECT_EQ(TDBOptionGridLayout::SavingsBandCaption(asfMonthly, 26), "Monthly Savings Needed");
  EXPECT_EQ(TDBOptionGridLayout::DelayedCaption(dbogiSavingsInMonthsPreTax, " Starting in 2 Years"),
            "Pre-Tax  Starting in 2 Years");
}

class DBOptionGridRulesTest : public ::testing::Test {
protected:
  DBOptionHousehold H;
  TDBAccount& Act = *H.DBAct();
  TDBOptionData Data{*H.Calcs};
  void SetUp() override {
    Data.SetDBAct(&Act);
    Data.SetSavingsReader([](TRetireCalcs&, TClientSpouse, double) { return TDBOptionSavings{}; });
    Data.UpdateData();
  }
  int RowOf(const std::string& aName) const {
    for (int r = 0; r < Data.RecordCount(); ++r)
      if (Data.GridData().Items(r).Name == aName) return r;
    return -1;
  }
};

TEST_F(DBOptionGridRulesTest, PercentOfPrimaryTexts) {
  const TDBPlan* plan = Act.DBPlan();
  const auto text = [&](const char* aName, const std::string& aValue) {
    const int r = RowOf(aName);
    return TDBOptionGridLayout::PercentOfPrimaryText(plan, Data.GridData().Items(r), r, aValue);
  };
  EXPECT_EQ(TDBOptionGridLayout::PercentOfPrimaryText(plan, Data.GridData().Items(0), 0, "100"), "N/A");
  EXPECT_EQ(text("Joint and Survivor 75%", "87.00"), "87.00%");
  EXPECT_EQ(text("Joint and Survivor 75%", "87.00%"), "87.00%");
  EXPECT_EQ(text("Contingent Annuitant 50%", "89.00"), "N/A");  // display method 1
  EXPECT_EQ(text("Joint and Half to Survivor", "97.00"), "Half to whoever survives");  // method 2
}

TEST_F(DBOptionGridRulesTest, EditRule) {
  const int primary = 0;
  const int js = RowOf("Joint and Survivor 75%");
  const int ca = RowOf("Contingent Annuitant 50%");
  struct Case {
    int Row;
    int Item;
    bool Customization;
    bool Editable;
  } cases[] = {
      {primary, dbogiBothIncome, true, true},    {primary, dbogiBothPercent, true, false},
      {primary, dbogiClientPercent, true, false}, {js, dbogiBothPercent, true, true},
      {ca, dbogiBothPercent, true, false},       {js, dbogiClientPercent, true, true},
      {js, dbogiSpouseIncome, true, true},       {js, dbogiBothInitialCost, true, false},
      {js, dbogiBothIncome, false, false},       {js, dbogiSpousePercent, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TDBOptionGridLayout::CanEdit(Data, true, c.Row, c.Item, c.Customization), c.Editable)
        << c.Row << " " << c.Item << " " << c.Customization;
  EXPECT_FALSE(TDBOptionGridLayout::CanEdit(Data, false, js, dbogiBothIncome, true));

  // Without customization a user-entered spouse percent is still editable.
  Data.GridData().Items(js).SpouseCustomPercent = true;
  EXPECT_TRUE(TDBOptionGridLayout::CanEdit(Data, true, js, dbogiSpousePercent, false));
  EXPECT_FALSE(TDBOptionGridLayout::CanEdit(Data, true, js, dbogiSpouseIncome, false));
  // A row whose option is gone is never editable.
  Data.GridData().Items(js).ID = 9999;
  EXPECT_FALSE(TDBOptionGridLayout::CanEdit(Data, true, js, dbogiBothIncome, true));
}

TEST_F(DBOptionGridRulesTest, CustomisedValuesAreBold) {
  const int js = RowOf("Joint and Survivor 75%");
  EXPECT_EQ(TDBOptionGridLayout::CellStyle(Data, true, js, dbogiClientIncome, true), dbocsEditable);
  EXPECT_EQ(TDBOptionGridLayout::CellStyle(Data, true, js, dbogiClientIncome, false), dbocsNone);
  EXPECT_EQ(TDBOptionGridLayout::CellStyle(Data, true, js, dbogiBothInitialCost, true), dbocsNone);
  Data.SetValue(js, dbogiClientIncome, 1234.0);
  ASSERT_TRUE(Act.OptionsCustomized());
  EXPECT_EQ(TDBOptionGridLayout::CellStyle(Data, true, js, dbogiClientIncome, true), dbocsEditableBold);
  EXPECT_EQ(TDBOptionGridLayout::CellStyle(Data, true, js, dbogiClientIncome, false), dbocsReadOnlyBold);
  EXPECT_EQ(TDBOptionGridLayout::CellStyle(Data, true, js, dbogiSpouseIncome, true), dbocsEditable);
}

}  // namespace
}  // namespace kivu
