// The report centre's tree built from a catalogue and its selection rules.
#include "reports/centre/report_tree_rules.h"

#include <gtest/gtest.h>

#include "reports/records/report_catalogue.h"
#include "reports/records/report_printer_settings.h"
#include "settings/report_configs.h"
#include "settings/reports_setup.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

TCalculatorReport& AddCaptionedReport(TKIVUReportCategory& aCategory, const std::string& aID,
                                      const std::string& aCaption, bool aRequired = false,
                                      const std::string& aRadio = {}, int aOrientation = 1) {
  TCalculatorReport& r = *aCategory.Reports().Add();
  r.SetValues(aID, "", aCaption, "", 0, aRequired, false, aRadio, trsDBReport, true, false, false, "", false,
              aOrientation, true);
  return r;
}

// The gap window's catalogue: one unnamed category.
void GapCatalogue(TKIVUCalculatorReports& aCatalogue) {
  TKIVUCalculatorReport* gap = aCatalogue.Add(nullptr, "PENSION", "Retirement Gap");
  TKIVUReportCategory* general = gap->Categories().Add("");
  for (const char* id : {"1175", "1178", "1180", "1182", "1327", "1362", "1400"})
    AddCaptionedReport(*general, id, std::string("Report ") + id);
  AddCaptionedReport(*general, "1500", "Important Disclosures", true);
}

std::vector<std::string> CheckedIDs(const TReportTree& aTree) {
  std::vector<std::string> ids;
  for (TReportTreeNode* row : aTree.LeafReportRows())
    if (row->Checked()) ids.push_back(row->ReportID());
  return ids;
}

TEST(ReportTree, OneCategoryHangsUnderTheCalculatorAndTheDefaultsAreChecked) {
  TKIVUCalculatorReports catalogue;
  GapCatalogue(catalogue);
  TReportTree tree;
  BuildReportTree(tree, catalogue, nullptr);
  ASSERT_EQ(tree.Roots().size(), 1u);
  const TReportTreeNode& calc = *tree.Roots()[0];
  EXPECT_TRUE(calc.IsCalculatorRow());
  EXPECT_EQ(calc.Value(rtcReportID).AsInteger(), -1000);
  EXPECT_EQ(calc.Caption(), "Retirement Gap");
  EXPECT_EQ(calc.ChildCount(), 8);
  EXPECT_TRUE(calc.Child(0)->IsReportRow());
  EXPECT_FALSE(tree.DottedLines);

  TCalculatorReportConfigs none;
  const auto defaults = [](const TReportTreeNode&) { return std::string("1175, 1178, 1182, 1327, 1362"); };
  SelectDefaultReports(tree, none, true, nullptr, defaults);
  EXPECT_EQ(CheckedIDs(tree), (std::vector<std::string>{"1175", "1178", "1182", "1327", "1362", "1500"}));

  // A stored selection of the pair wins over the window's defaults.
  TCalculatorReportConfigs stored;
  stored.Add("PENSION", "").CheckedReportIDs = {"1180", "1400"};
  SelectDefaultReports(tree, stored, true, nullptr, defaults);
  EXPECT_EQ(CheckedIDs(tree), (std::vector<std::string>{"1180", "1400", "1500"}));

  // Without the auto-select setting only required reports are checked.
  SelectDefaultReports(tree, none, false, nullptr, defaults);
  EXPECT_EQ(CheckedIDs(tree), (std::vector<std::string>{"1500"}));
}

TEST(ReportTree, StoredSelectionsAreReadFromTheReportConfigSections) {
  TMemIniFile ini;
  ini.WriteInteger("ReportConfig", "Count", 1);
  ini.WriteString("ReportConfig0", "Name", "PENSION");
  ini.WriteString("ReportConfig0", "Category", "");
  ini.WriteString("ReportConfig0", "ReportsChecked", "1400");
  TReportsSetup setup;
  setup.DefaultConfigs().LoadFromIni(ini, "ReportConfig");
  TKIVUCalculatorReports catalogue;
  GapCatalogue(catalogue);
  TReportTree tree;
  BuildReportTree(tree, catalogue, nullptr);
  SelectDefaultReports(tree, setup.DefaultConfigs(), true, nullptr,
                       [](const TReportTreeNode&) { return std::string("1175"); });
  EXPECT_EQ(CheckedIDs(tree), (std::vector<std::string>{"1400", "1500"}));
}

TEST(ReportTree, ACategoryOfRequiredReportsOnlyIsNotShown) {
  TKIVUCalculatorReports catalogue;
  TKIVUCalculatorReport* calc = catalogue.Add(nullptr, "TSP", "Thrift Savings");
  AddCaptionedReport(*calc->Categories().Add("Legal"), "9", "Disclaimer", true);
  TKIVUReportCategory* other = calc->Categories().Add("Projections");
  AddCaptionedReport(*other, "10", "Growth");
  TReportPrinterSettingsList printers;
  printers.Add("10", true, "Office%20Jet,Letter,0");
  TReportTree tree;
  BuildReportTree(tree, catalogue, &printers);
  const TReportTreeNode& root = *tree.Roots()[0];
  ASSERT_EQ(root.ChildCount(), 1);
  const TReportTreeNode& category = *root.Child(0);
  EXPECT_TRUE(category.IsCategoryRow());
  EXPECT_EQ(category.Caption(), "Projections");
  EXPECT_EQ(category.Value(rtcReportID).AsInteger(), -1001);
  EXPECT_TRUE(tree.DottedLines);
  const TReportTreeNode& growth = *category.Child(0);
  EXPECT_EQ(growth.Value(rtcCategory).AsString(), "Projections");
  EXPECT_TRUE(growth.Value(rtcCustomPrinterCfg).AsBoolean());
  EXPECT_EQ(growth.Value(rtcPrinterSettings).AsString(), "Office%20Jet,Letter,0");
}

// One table of checking rules over a small tree: a required row, a radio
// group of two, two plain rows.
struct CheckCase {
  const char* name;
  std::vector<std::string> actions;  // "toggle:<id>", "clear", "select"
  std::vector<std::string> checked;
};

class CheckRules : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckRules, Apply) {
  TKIVUCalculatorReports catalogue;
  TKIVUCalculatorReport* calc = catalogue.Add(nullptr, "PAY", "Paycheck");
  TKIVUReportCategory* cat = calc->Categories().Add("");
  AddCaptionedReport(*cat, "1", "Plain One");
  AddCaptionedReport(*cat, "2", "Radio A", false, "Style");
  AddCaptionedReport(*cat, "3", "Radio B", false, "style");
  AddCaptionedReport(*cat, "4", "Disclosure", true);
  TReportTree tree;
  BuildReportTree(tree, catalogue, nullptr);
  TReportTreeChecks checks(tree);
  for (const std::string& action : GetParam().actions) {
    if (action == "clear") checks.ClearAll();
    else if (action == "select") checks.SelectAll();
    else checks.Toggle(*tree.FindReport(action.substr(7)));
  }
  EXPECT_EQ(CheckedIDs(tree), GetParam().checked);
}

INSTANTIATE_TEST_SUITE_P(
    ReportTree, CheckRules,
    testing::Values(CheckCase{"RequiredStaysCheckedThroughAToggle", {"toggle:4"}, {"4"}},
                    CheckCase{"RequiredStaysCheckedThroughClearAll", {"toggle:1", "clear"}, {"4"}},
                    CheckCase{"TheSecondOfARadioGroupUnchecksTheFirst", {"toggle:2", "toggle:3"}, {"3", "4"}},
                    CheckCase{"APlainRowTogglesTwice", {"toggle:1", "toggle:1"}, {"4"}},
                    CheckCase{"SelectAllChecksEveryRow", {"select"}, {"1", "2", "3", "4"}}),
    [](const auto& aInfo) { return std::string(aInfo.param.name); });

TEST(ReportTree, SpaceDoesNothingWhileSearchingOrOnACalculatorRow) {
  TKIVUCalculatorReports catalogue;
  AddCaptionedReport(*catalogue.Add(nullptr, "PAY", "Paycheck")->Categories().Add(""), "1", "Plain");
  TReportTree tree;
  BuildReportTree(tree, catalogue, nullptr);
  TReportTreeChecks checks(tree);
  TReportTreeNode& row = *tree.FindReport("1");
  tree.Searching = true;
  EXPECT_FALSE(checks.KeyToggle(row));
  EXPECT_FALSE(row.Checked());
  EXPECT_FALSE(checks.KeyToggle(*tree.Roots()[0]));
  tree.Searching = false;
  EXPECT_TRUE(checks.KeyToggle(row));
  EXPECT_TRUE(row.Checked());
}

TEST(ReportTree, SelectAllIsForCataloguesWithoutRadioGroupsAndParentsShowTheCommonState) {
  TKIVUCalculatorReports catalogue;
  TKIVUCalculatorReport* calc = catalogue.Add(nullptr, "PAY", "Paycheck");
  AddCaptionedReport(*calc->Categories().Add("A"), "1", "One");
  TKIVUReportCategory* b = calc->Categories().Add("B");
  AddCaptionedReport(*b, "2", "Two");
  AddCaptionedReport(*b, "3", "Three");
  EXPECT_FALSE(catalogue.HasRadioGroups());
  TReportTree tree;
  BuildReportTree(tree, catalogue, nullptr);
  TReportTreeChecks checks(tree);
  TReportTreeNode& categoryB = *tree.Roots()[0]->Child(1);
  checks.Toggle(*tree.FindReport("2"));
  EXPECT_EQ(CellText(categoryB.Value(rtcPrintReport)), "Gray");
  checks.Toggle(categoryB);  // "Gray" does not begin with "T": the category checks all
  EXPECT_EQ(CheckedIDs(tree), (std::vector<std::string>{"2", "3"}));
  EXPECT_TRUE(categoryB.Checked());
  AddCaptionedReport(*b, "5", "Radio", false, "G");
  EXPECT_TRUE(catalogue.HasRadioGroups());
}

TEST(ReportTree, AWindowsFurtherSelectionsAreApplied) {
  TKIVUCalculatorReports catalogue;
  TKIVUReportCategory* cat = catalogue.Add(nullptr, "PAY", "Paycheck")->Categories().Add("");
  AddCaptionedReport(*cat, "1", "One");
  AddCaptionedReport(*cat, "2", "Two");
  TReportTree tree;
  BuildReportTree(tree, catalogue, nullptr);
  TReportTreeChecks checks(tree);
  std::string asked;
  checks.CheckSelectedReports = [&](const std::string& aType, const TSelectedReport& aChanged,
                                    TSelectedReports& aResult) {
    asked = aType + ":" + CellText(aChanged.ReportID()) + ":" + (aChanged.Selected() ? "T" : "F");
    aResult.Add(Variant("2"), aChanged.Selected());
  };
  checks.Toggle(*tree.FindReport("1"));
  EXPECT_EQ(asked, "PAY:1:T");
  EXPECT_EQ(CheckedIDs(tree), (std::vector<std::string>{"1", "2"}));
}

TEST(ReportTree, DisclaimerCheckNamesEveryGroupWithoutOne) {
  TKIVUCalculatorReports catalogue;
  TKIVUReportCategory* general = catalogue.Add(nullptr, "PENSION", "Retirement Gap")->Categories().Add("");
  AddCaptionedReport(*general, "1", "Income");
  AddCaptionedReport(*general, "2", "Important disclosure");  // lower case does not count
  TReportTree tree;
  BuildReportTree(tree, catalogue, nullptr);
  EXPECT_EQ(RunDisclaimerCheck(tree),
            (std::vector<std::string>{"No disclaimer/disclosure report found for reports in General Reports."}));

  TKIVUCalculatorReports two;
  TKIVUCalculatorReport* calc = two.Add(nullptr, "TSP", "Thrift");
  AddCaptionedReport(*calc->Categories().Add("Growth"), "1", "Growth");
  TKIVUReportCategory* legal = calc->Categories().Add("Legal");
  AddCaptionedReport(*legal, "2", "Summary");
  AddCaptionedReport(*legal, "3", "Plan Disclaimer");
  TKIVUReportCategory* disclosed = calc->Categories().Add("Taxes");
  AddCaptionedReport(*disclosed, "4", "Tax Disclosure");
  BuildReportTree(tree, two, nullptr);
  EXPECT_EQ(RunDisclaimerCheck(tree),
            (std::vector<std::string>{"No disclaimer/disclosure report found for reports in Growth."}));
}

TEST(ReportTree, AutomaticCoverOrientationFavoursLandscapeOnATie) {
  TKIVUCalculatorReports catalogue;
  TKIVUReportCategory* cat = catalogue.Add(nullptr, "PAY", "Paycheck")->Categories().Add("");
  for (int i = 0; i < 6; ++i) AddCaptionedReport(*cat, std::to_string(i), "R", false, "", i < 3 ? 1 : 0);
  TReportTree tree;
  BuildReportTree(tree, catalogue, nullptr);
  EXPECT_EQ(CoverOrientation(tree, rcplAuto), 1);
  EXPECT_EQ(CoverOrientation(tree, rcplPortrait), 0);
  AddCaptionedReport(*cat, "7", "R", false, "", 0);
  BuildReportTree(tree, catalogue, nullptr);
  EXPECT_EQ(CoverOrientation(tree, rcplAuto), 0);
  EXPECT_EQ(CoverOrientation(tree, rcplLandscape), 1);
}

TEST(ReportTree, RequiredReportsJoinTheCombinedReportOnlyAfterTheLastCheckedOptionalOne) {
  TKIVUCalculatorReports catalogue;
  TKIVUCalculatorReport* calc = catalogue.Add(nullptr, "TSP", "Thrift");
  TKIVUReportCategory* a = calc->Categories().Add("A");
  AddCaptionedReport(*a, "1", "A One");
  AddCaptionedReport(*a, "2", "A Disclosure", true);
  TKIVUReportCategory* b = calc->Categories().Add("B");
  AddCaptionedReport(*b, "5", "B Alone").PrintStandalone = true;
  AddCaptionedReport(*b, "3", "B One");
  AddCaptionedReport(*b, "4", "B Disclosure", true);
  TReportTree tree;
  BuildReportTree(tree, catalogue, nullptr);
  TReportTreeChecks checks(tree);
  for (const char* id : {"1", "3", "5"}) checks.Toggle(*tree.FindReport(id));
  std::vector<std::string> ids;
  for (TReportTreeNode* row : CombinedReportRows(tree)) ids.push_back(row->ReportID());
  EXPECT_EQ(ids, (std::vector<std::string>{"1", "3", "4"}));
  ASSERT_EQ(StandaloneReportRows(tree).size(), 1u);
  EXPECT_EQ(StandaloneReportRows(tree)[0]->ReportID(), "5");
}

}  // namespace
}  // namespace kivu
