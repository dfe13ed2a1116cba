// The plan summary's report lines, grids and pipeline values.
#include <gtest/gtest.h>

#include "plans/plan/db_plan_settings.h"
#include "plans/report/db_act_reporting.h"
#include "plans/report/stand_in_db_account.h"
#include "plans/report/text_parser.h"

namespace kivu {
namespace {

using test::TStandInDBAccount;

std::unique_ptr<TStandInDBAccount> MakeAccount(const std::string& aName, TDBPlanCreditingMethod aMethod) {
  auto act = std::make_unique<TStandInDBAccount>();
  act->Person.SetDOB(EncodeDate(1970, 1, 1));
  act->Person.SetDOE(EncodeDate(2000, 1, 1));
  act->Plan.SetPlanShortName(aName);
  act->Plan.Crediting().Add()->SetCreditingMethod(aMethod);
  act->Plan.Printing().SetActive(true);
  return act;
}

// Every item hidden but the given custom texts.
void OnlyCustom(TDBPlan& aPlan, const std::vector<std::pair<TPensionReportItemType, std::string>>& aItems) {
  for (int t = 0; t < TDBPrintingCfg::kItemCount; ++t)
    aPlan.Printing().Items(static_cast<TPensionReportItemType>(t)).SetPrintOption(prioDoNotPrint);
  for (const auto& [type, text] : aItems) {
    aPlan.Printing().Items(type).SetPrintOption(prioCustomText);
    aPlan.Printing().Items(type).SetCustomText(text);
  }
}

std::string Field(report::Pipeline& aPipe, int aRow, const char* aField) {
  aPipe.SetRecordIndex(aRow);
  const Variant v = aPipe.GetFieldValue(aField);
  return v.IsNull() ? "<null>" : v.ToString();
}

TEST(DBActReportItem, GridsSpreadOverColumnPairs) {
  struct Case { int Rows; int Pairs; int ColumnRows; };
  for (const Case c : {Case{1, 1, 1}, Case{5, 1, 5}, Case{6, 2, 4}, Case{10, 2, 6}, Case{11, 3, 5}}) {
    TPensionPlanSubItems grid(0.84);
    grid.Add("Age", "Rate");
    for (int i = 1; i < c.Rows; ++i) grid.Add("L" + std::to_string(i), "V" + std::to_string(i));
    TDBActReportItem line;
    line.ItemIdx = 7;
    line.SetSubItems(grid);
    EXPECT_EQ(line.SubClmsCount, c.Pairs) << c.Rows;
    ASSERT_EQ(line.ColumnSubItems->Count(), c.ColumnRows) << c.Rows;
    const TDBRptClmValues& head = *line.ColumnSubItems->Items(0);
    EXPECT_TRUE(head.IsHeader);
    EXPECT_EQ(head.Clm3Value1, "Age");
    EXPECT_EQ(line.ColumnSubItems->Items(c.ColumnRows - 1)->ActInfoID, 7);
  }
  // Eleven rows: ten data rows over three pairs of four, filled column by column.
  TPensionPlanSubItems grid(1.1);
  grid.Add("H1", "H2");
  for (int i = 1; i <= 10; ++i) grid.Add("L" + std::to_string(i), "V" + std::to_string(i));
  TDBActReportItem line;
  line.SetSubItems(grid);
  const auto& rows = *line.ColumnSubItems;
  EXPECT_EQ(rows.Items(1)->Clm1Value1 + rows.Items(1)->Clm2Value1 + rows.Items(1)->Clm3Value1, "L1L5L9");
  EXPECT_EQ(rows.Items(3)->Clm3Value2, "");
  EXPECT_EQ(rows.Items(4)->Clm2Value2, "V8");
  EXPECT_EQ(rows.Items(4)->Clm3Value1, "");
  EXPECT_EQ(rows.Items(4)->FirstColumnWidth, 1.1);

  TDBActReportItem empty;
  empty.SetSubItems(TPensionPlanSubItems(0.84));
  EXPECT_EQ(empty.SubClmsCount, 0);
}

TEST(DBActReporting, GroupHeadersSubgroupsAndInactivePlans) {
  auto first = MakeAccount("First Plan", dbcmAge);
  auto inactive = MakeAccount("Quiet Plan", dbcmAge);
  auto second = MakeAccount("Second Plan", dbcmAge);
  OnlyCustom(first->Plan, {{pritPrimaryOptionHeader, "Formula"}, {pritFAS, "First FAS"},
                           {pritPercentCrediting, "First crediting"}, {pritContribHeader, "Contributions"}});
  inactive->Plan.Printing().SetActive(false);
  OnlyCustom(second->Plan, {{pritFAS, "Second FAS"}});
  second->Plan.Printing().CustomItems().Add(pcitHeader, 0, "Notes");
  second->Plan.Printing().CustomItems().Add(pcitText, 2, "A note");

  TdmDBActReporting dm;
  dm.DBActs() = {first.get(), inactive.get(), second.get()};
  dm.PreparePrint();

  EXPECT_EQ(dm.plDBRptAccounts.RecordCount(), 2);
  EXPECT_EQ(Field(dm.plDBRptAccounts, 1, "planname"), "Second Plan");
  EXPECT_EQ(Field(dm.plDBRptAccounts, 2, "PlanName"), "<null>");
  ASSERT_EQ(dm.Items().Count(), 4);
  struct Line { int PlanIdx; const char* Group; int SubGroup; int Indent; };
  const Line expected[] = {{0, "Formula", 0, 0}, {0, "Formula", 1, 0}, {1, "Contributions", 1, 0}, {1, "Notes", 1, 2}};
  for (int i = 0; i < 4; ++i) {
    const TDBActReportItem& line = *dm.Items().Items(i);
    EXPECT_EQ(line.ItemIdx, i);
    EXPECT_EQ(line.PlanIdx, expected[i].PlanIdx) << i;
    EXPECT_EQ(line.GroupHeader, expected[i].Group) << i;
    EXPECT_EQ(line.SubGroupID, expected[i].SubGroup) << i;
    EXPECT_EQ(line.Indent, expected[i].Indent) << i;
  }
  EXPECT_NE(dm.Items().Items(1)->Text.find("First crediting"), std::string::npos);
  EXPECT_EQ(Field(dm.plDBRptActInfo, 2, "ItemTypeID"), "2");
  EXPECT_EQ(Field(dm.plDBRptActInfo, 4, "Text"), "<null>");

  dm.Init();
  EXPECT_EQ(dm.plDBRptAccounts.RecordCount(), 0);
  EXPECT_EQ(dm.plDBRptActInfo.RecordCount(), 0);
  EXPECT_TRUE(dm.DBActs().empty());
}

TEST(DBActReporting, CustomTextsAreParsedOnceAndPlanTextsStayText) {
  auto act = MakeAccount("Plan <b>A</b> & B", dbcmAge);
  OnlyCustom(act->Plan, {{pritFAS, "Note ~7B see below"}, {pritPercentCrediting, "Age {!RetireAge} now"}});
  act->Plan.Printing().Items(pritOptionDescriptions).SetPrintOption(prioAutoGeneratedText);
  act->Plan.PrimaryOption().SetName("Maximum");
  act->Plan.PrimaryOption().SetDescriptionTxt("Pays <b>most</b> & more");
  act->Options.push_back({"Joint", "Half to the survivor."});
  TParser parser;
  parser.VariableService().AddVariable("RetireAge", Variant(62.0), "f");

  TdmDBActReporting dm;
  dm.DBActs() = {act.get()};
  dm.AddTextParser(0, &parser);
  dm.PreparePrint();
  ASSERT_EQ(dm.Items().Count(), 6);
  EXPECT_NE(dm.Items().Items(0)->Text.find("Note { see below"), std::string::npos) << dm.Items().Items(0)->Text;
  EXPECT_NE(dm.Items().Items(1)->Text.find("Age 62 now"), std::string::npos) << dm.Items().Items(1)->Text;
  const std::string& descrip = dm.Items().Items(3)->Text;
  EXPECT_NE(descrip.find("Pays &lt;b&gt;most&lt;/b&gt; &amp; more"), std::string::npos) << descrip;
  EXPECT_EQ(descrip.find("<b>"), std::string::npos);
  EXPECT_EQ(dm.Items().Items(2)->Text, "Maximum");
  EXPECT_EQ(dm.Items().Items(4)->Text, "Joint");
  EXPECT_EQ(dm.Items().Items(4)->ItemType, dbritSubHeader);
  EXPECT_EQ(dm.Items().Items(5)->SubGroupID, 3);
  EXPECT_EQ(Field(dm.plDBRptAccounts, 0, "PlanName"), "Plan <b>A</b> & B");
}

TEST(DBActReporting, AccountFieldsAndIntegrationFigures) {
  auto integrated = MakeAccount("Integrated", dbcmISS);
  integrated->ISS.BelowIncome = Currency(40000);
  integrated->ISS.SSIL = Currency(184500);
  auto plain = MakeAccount("Plain", dbcmAge);
  plain->UseAnnualCrediting = true;
  plain->YOS = 12.25;
  auto none = MakeAccount("None", dbcmNone);
  none->Plan.Crediting().Items(0)->SetHasStartDate(true);
  none->Plan.Crediting().Items(0)->SetStartDate(EncodeDate(2010, 1, 1));
  none->Plan.Crediting().SetCreditingDateMethod(dbdcmRangesOnStartDate);
  none->Plan.Printing().CustomItems().Add(pcitText, 0, "Something");

  TdmDBActReporting dm;
  dm.DBActs() = {integrated.get(), plain.get(), none.get()};
  dm.PreparePrint();
  ASSERT_EQ(dm.plDBRptAccounts.RecordCount(), 3);
  EXPECT_EQ(Field(dm.plDBRptAccounts, 0, "FormulaMethodID"), "3");
  EXPECT_EQ(Field(dm.plDBRptAccounts, 1, "FormulaMethodID"), "1");
  EXPECT_EQ(Field(dm.plDBRptAccounts, 2, "FormulaMethodID"), "0");
  EXPECT_EQ(Field(dm.plDBRptAccounts, 0, "FASBelowSSIL"), "40000");
  EXPECT_EQ(Field(dm.plDBRptAccounts, 0, "SSILValue"), "184500");
  EXPECT_EQ(Field(dm.plDBRptAccounts, 1, "FASBelowSSIL"), "<null>");
  EXPECT_EQ(Field(dm.plDBRptAccounts, 1, "FASValue"), "65000");
  EXPECT_EQ(Field(dm.plDBRptAccounts, 1, "YOSDescrip"), "12.25");
  EXPECT_EQ(Field(dm.plDBRptAccounts, 1, "ShowYOSForSSILCalc"), Variant(true).ToString());
  EXPECT_EQ(Field(dm.plDBRptAccounts, 1, "COLAAbbrTerm"), "COLA");
  EXPECT_EQ(Field(dm.plDBRptAccounts, 1, "NoSuchField"), "<null>");
  EXPECT_EQ(Field(dm.plDBRptAccounts, 3, "FASValue"), "<null>");
  EXPECT_EQ(Field(dm.plDBRptAccounts, 0, "Disclaimer"), kDBPlanReportDisclaimer);

  // Generated items of the first account: a crediting grid goes to its
  // column pipeline with the line's ID.
  integrated->Plan.Crediting().Items(0)->SetCreditingMethod(dbcmAge);
  for (double age : {55.0, 58.0, 60.0, 62.0, 65.0, 70.0}) integrated->Plan.Crediting().Items(0)->Tiers().AddTier(age, 2);
  dm.PreparePrint();
  int gridLine = -1;
  for (const TDBActReportItem* line : dm.Items())
    if (line->SubClmsCount == 2) gridLine = line->ItemIdx;
  ASSERT_GE(gridLine, 0);
  EXPECT_EQ(dm.plDBRpt2Column.RecordCount(), 4);
  EXPECT_EQ(Field(dm.plDBRpt2Column, 0, "ActInfoID"), std::to_string(gridLine));
  EXPECT_EQ(Field(dm.plDBRpt2Column, 1, "Clm2Value1"), "61 and 62");
  EXPECT_EQ(Field(dm.plDBRpt1Column, 1, "Clm2Value1"), "<null>");
  for (const TDBActReportItem* line : dm.Items())
    EXPECT_EQ(line->Text.find("Value not handled"), std::string::npos) << line->Text;
}

}  // namespace
}  // namespace kivu
