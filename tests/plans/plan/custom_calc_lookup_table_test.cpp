#include "plans/plan/custom_calc_lookup_table.h"

#include <gtest/gtest.h>

#include "shared/ini_file.h"

namespace kivu {
namespace {

// X 50, 55, 60; Y 1, 2; cells (50,1)=10, (55,1)=20, the rest empty except
// the corner (60,2).
TCustomCalcLookupTable AgeTable(bool aInterpolate, bool aExtrapolate) {
  TCustomCalcLookupTable table;
  for (int x : {50, 55, 60}) table.XAxis().Values().Add(x);
  for (int y : {1, 2}) table.YAxis().Values().Add(y);
  table.InitTable();
  table.SetValueByIndex(0, 0, 10);
  table.SetValueByIndex(1, 0, 20);
  table.SetValueByIndex(2, 1, 77);
  table.SetInterpolate(aInterpolate);
  table.SetExtrapolate(aExtrapolate);
  return table;
}

TEST(LookupTableTest, ValuesByInterpolationAndExtrapolation) {
  EXPECT_DOUBLE_EQ(AgeTable(true, false).GetTableByValue(52.5, 1), 15);
  EXPECT_DOUBLE_EQ(AgeTable(false, false).GetTableByValue(52.5, 1), 14);
  EXPECT_DOUBLE_EQ(AgeTable(true, false).GetTableByValue(60, 2), 77);
  EXPECT_DOUBLE_EQ(AgeTable(true, false).GetTableByValue(45, 1), -1);
  EXPECT_DOUBLE_EQ(AgeTable(true, true).GetTableByValue(45, 1), 0);
  EXPECT_DOUBLE_EQ(AgeTable(true, true).GetTableByValue(45, 7), -1);
  // (57.5, 1) lies between 20 and an empty cell, which counts as 0.
  EXPECT_DOUBLE_EQ(AgeTable(true, false).GetTableByValue(57.5, 1), 10);
  // Above the last X point: the last two adjacent valid cells (50 and 55).
  EXPECT_DOUBLE_EQ(AgeTable(true, true).GetTableByValue(65, 1), 40);
  // Y index 2 has no two adjacent valid cells.
  EXPECT_DOUBLE_EQ(AgeTable(true, true).GetTableByValue(65, 2), -1);
  // Along Y at X 50: no two valid cells, until (50,2) is filled.
  TCustomCalcLookupTable alongY = AgeTable(true, true);
  EXPECT_DOUBLE_EQ(alongY.GetTableByValue(50, 3), -1);
  alongY.SetValueByIndex(0, 1, 30);
  EXPECT_DOUBLE_EQ(alongY.GetTableByValue(50, 3), 50);
  EXPECT_DOUBLE_EQ(alongY.GetTableByValue(50, 0), -10);
  // Between both axes' points at once.
  EXPECT_DOUBLE_EQ(AgeTable(true, false).GetTableByValue(57.5, 1.5), 0.5 * (10 + 0.5 * 77));
}

TEST(LookupTableTest, AnEmptyAxisHasNoBounds) {
  TLookupTableAxis axis;
  EXPECT_THROW(axis.MinValue(), ERangeError);
  EXPECT_THROW(axis.MaxValue(), ERangeError);
  TCustomCalcLookupTable table;
  table.InitTable();
  EXPECT_DOUBLE_EQ(table.GetTableByValue(1, 1), -1);
  EXPECT_TRUE(table.GetRow(0).empty());
}

TEST(LookupTableTest, ColumnSearchesFollowTheConditionAndTheColumnsDirection) {
  TCustomCalcLookupTable table;
  for (int x : {1, 2, 3, 4, 5}) table.XAxis().Values().Add(x);
  for (int y : {1, 2, 3}) table.YAxis().Values().Add(y);
  table.InitTable();
  const double ascending[] = {1, 3, 5};
  for (int y = 0; y < 3; ++y) {
    table.SetValueByIndex(0, y, ascending[y]);
    table.SetValueByIndex(1, y, ascending[2 - y]);
    table.SetValueByIndex(2, y, 100 + y);
  }
  struct Case {
    TValueSearchCondition Condition;
    int Column;
    double Value;
    int Row;
  };
  const Case cases[] = {
      {vscEqualGreater, 0, 4, 1}, {vscEqualLess, 0, 4, 2}, {vscEqual, 0, 3.00005, 1}, {vscGreater, 0, 1, -1},
      {vscLess, 0, 2, 1},         {vscEqualGreater, 1, 4, 1}, {vscEqualGreater, 9, 4, -2},
      {static_cast<TValueSearchCondition>(7), 0, 4, -3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(table.GetRowIndexByValueRange(c.Condition, c.Column, c.Value), c.Row)
        << c.Condition << " column " << c.Column << " value " << c.Value;
  EXPECT_DOUBLE_EQ(table.GetRowValueByValueRange(vscEqualGreater, 0, 2, 4), 101);
  EXPECT_DOUBLE_EQ(table.GetRowValueByValueRange(vscGreater, 0, 2, 1), -9999.0);
  EXPECT_EQ(table.GetRowByValue(3), (TPensionLookupRow{5, 1, 102, 0, 0}));
  EXPECT_TRUE(table.GetRowByValue(4).empty());
}

// Indexes from outside the grid find nothing rather than reading past it.
TEST(LookupTableTest, LookUpsStayInsideTheGrid) {
  TCustomCalcLookupTable table = AgeTable(true, true);
  EXPECT_EQ(table.GridXCount(), 3);
  EXPECT_EQ(table.GridYCount(), 2);
  EXPECT_TRUE(table.HasCell(2, 1));
  EXPECT_FALSE(table.HasCell(3, 0));
  EXPECT_FALSE(table.HasCell(0, -1));
  EXPECT_DOUBLE_EQ(table.GetRowValueByValueRange(vscEqual, 0, 3, 10), -9999.0);
  EXPECT_DOUBLE_EQ(table.GetRowValueByValueRange(vscEqual, 0, 1, 10), 20);
  // Axes grown after the grid was sized: nothing to look up until InitTable.
  table.XAxis().Values().Add(65);
  EXPECT_DOUBLE_EQ(table.GetTableByValue(65, 1), -1);
  EXPECT_DOUBLE_EQ(table.GetTableByValue(50, 1), -1);
  table.InitTable();
  EXPECT_DOUBLE_EQ(table.GetTableByValue(50, 1), 0);
}

TEST(LookupTableTest, SectionLoading) {
  TMemIniFile ini;
  ini.LoadFromText(
      "[T]\nName=Factors\nHasShortName=1\nShortName=F\nXAxisValues=3, 1, x, 2, 2\nYAxisValues=10,20,30\n"
      "Notes=two+lines%0D%0A\nTableRow0=1,-,3\nTableRow1=\"2.5\" 4 junk 9\nTableRow2=1,2,3,4,5\n");
  TCustomCalcLookupTable table;
  LoadLookupTableSection(ini, "T", table);
  EXPECT_EQ(table.Name(), "Factors");
  EXPECT_TRUE(table.HasShortName());
  EXPECT_EQ(table.XAxis().Values().CommaText(), "1, 2, 3");
  EXPECT_EQ(table.Notes(), "two lines\r\n");
  EXPECT_TRUE(table.Interpolate());
  EXPECT_EQ(table.Decimals(), 2);
  EXPECT_DOUBLE_EQ(table.ValueByIndex(0, 0), 1);
  EXPECT_FALSE(table.ValidByIndex(0, 1));
  EXPECT_DOUBLE_EQ(table.ValueByIndex(0, 2), 3);
  EXPECT_DOUBLE_EQ(table.ValueByIndex(1, 0), 2.5);
  EXPECT_DOUBLE_EQ(table.ValueByIndex(1, 1), 4);
  EXPECT_FALSE(table.ValidByIndex(1, 2));
  EXPECT_TRUE(table.ValidByIndex(2, 2));

  TCustomCalcLookupTable defaults;
  LoadLookupTableSection(ini, "Missing", defaults);
  EXPECT_EQ(defaults.Name(), "Unassigned");
  EXPECT_EQ(defaults.XAxis().Values().CommaText(), "1, 2, 3, 4, 5");
  EXPECT_EQ(defaults.YAxis().Count(), 5);
  EXPECT_FALSE(defaults.ValidByIndex(4, 4));
}

TEST(LookupTableTest, TheListFindsByNameAndShortNameAndCopiesDeeply) {
  TCustomCalcLookupTables tables;
  tables.Add("Beta");
  TCustomCalcLookupTable* alpha = tables.Add("alpha");
  alpha->SetShortName("A");
  EXPECT_EQ(tables.ByShortName("a"), nullptr);  // the short name counts only when flagged
  alpha->SetHasShortName(true);
  EXPECT_EQ(tables.ByShortName("a"), alpha);
  EXPECT_EQ(tables.IndexByName("BETA"), 0);
  tables.SortByName();
  EXPECT_EQ(tables.IndexByName("Alpha"), 0);
  alpha->XAxis().Values().Add(1);
  alpha->YAxis().Values().Add(1);
  alpha->InitTable();
  alpha->SetValueByIndex(0, 0, 5);
  TCustomCalcLookupTables copy;
  copy.Assign(tables);
  alpha->SetValidByIndex(0, 0, false);
  EXPECT_DOUBLE_EQ(alpha->ValueByIndex(0, 0), 0);
  EXPECT_DOUBLE_EQ(copy.ByName("alpha")->ValueByIndex(0, 0), 5);
  EXPECT_EQ(copy.Count(), 2);
}

}  // namespace
}  // namespace kivu
