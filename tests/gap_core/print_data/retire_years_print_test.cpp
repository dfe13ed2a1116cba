// The printed retirement-years grid: its columns' cells and headers, the
// split of the account columns into bands across the page, the header lines
// and position texts the templates read, and the column choice of a print
// run over a real projection.
#include <gtest/gtest.h>

#include <clocale>

#include "reports/pipeline/pipeline_catalogue.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "reports/functions/report_columns.h"
#include "reports/functions/truncated_names.h"
#include "gap_core/print_data/retire_years_worked_example.h"
#include "shared/cmdline.h"

namespace kivu::test {
namespace {

class RetireYearsPrint : public ::testing::Test, public TRetireYearsWorkedExample {
protected:
  static std::vector<std::string> Captions(const TRetireActBaseHeader& aLine) {
    std::vector<std::string> captions;
    for (int i = 0; i < aLine.Count(); ++i) captions.push_back(aLine[i]->FCaption);
    return captions;
  }
};

TEST_F(RetireYearsPrint, TheWorkedExampleSplitsIntoThreeBands) {
  AddWorkedExampleColumns();
  Print.BuildPrintLayout(R, true, false, 4.5f - 0.4375f);

  struct Band {
    int Columns, Accum, PrevColumns, PrevRecords;
    std::string Positions;
    double Total;
  };
  const std::vector<Band> expected{{2, 2 * R, 0, 0, "2.0000,2.8000", 3.6},
                                   {4, 6 * R, 2, R, "0.0000,0.8000,1.6000,2.4000", 3.2},
                                   {2, 8 * R, 6, 2 * R, "0.0000,0.8000", 1.6}};
  ASSERT_EQ(Print.FActGroupInfo.Count(), 3);
  for (int b = 0; b < 3; ++b) {
    SCOPED_TRACE(b);
    const TRetireActGroupRecordInfo& info = *Print.FActGroupInfo[b];
    const Band& e = expected[static_cast<size_t>(b)];
    EXPECT_EQ(info.FColumnCount, e.Columns);
    EXPECT_EQ(info.FAccumValueCount, e.Accum);
    EXPECT_EQ(info.FPrevColumnCount, e.PrevColumns);
    EXPECT_EQ(info.FPrevRecordCount, e.PrevRecords);
    EXPECT_EQ(info.FClmWidthsCommaText, e.Positions);
    EXPECT_NEAR(info.FClmsTotalWidth, e.Total, 1e-6);
  }
  EXPECT_EQ(Print.plPMVRecords.RecordCount(), 3 * R);
  EXPECT_EQ(Print.plPMVRowDescrip.RecordCount(), 3 * R);
  EXPECT_EQ(Print.plPMVActValues.RecordCount(), 8 * R);
  EXPECT_EQ(Print.FRowDescripClmWidthsCommaText, "0.0000,0.6000,1.2000");

  // Line 1: the row descriptions' cells, then the person groups and the totals.
  const std::vector<std::string> line1 = Captions(Print.FGroupHeaderLine1);
  ASSERT_EQ(line1.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(line1.begin() + 3, line1.end()),
            (std::vector<std::string>{"Ann", "Ann", "Bob", ""}));
  const std::vector<int> bands1{0, 1, 1, 2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Print.FGroupHeaderLine1[3 + i]->FGroupIdx, bands1[static_cast<size_t>(i)]);
    EXPECT_EQ(Print.FGroupHeaderLine1[3 + i]->FBottomLine, i < 3);
  }
  // Line 2: the account names and "Totals", each with a bottom line.
  const std::vector<std::string> line2 = Captions(Print.FGroupHeaderLine2);
  EXPECT_EQ(std::vector<std::string>(line2.begin() + 3, line2.end()),
            (std::vector<std::string>{"A", "B", "C", "Totals"}));
  for (int i = 3; i < Print.FGroupHeaderLine2.Count(); ++i) EXPECT_TRUE(Print.FGroupHeaderLine2[i]->FBottomLine);
  // The moved total income is in band 2 on line 3 too.
  EXPECT_EQ(Print.FGroupHeaderLine3[3 + 6]->FCaption, "Income");
  EXPECT_EQ(Print.FGroupHeaderLine3[3 + 6]->FGroupIdx, 2);
  EXPECT_EQ(Print.FGroupHeaderLine3.FGroupColumnWidths.size(), 3u);
  EXPECT_EQ(Print.FGroupHeaderLine3.FGroupColumnWidths[2], "0,0.800000011920929,1.60000002384186");
}

TEST_F(RetireYearsPrint, TheCellPipelineFindsEachCellsBandRowAndColumn) {
  AddWorkedExampleColumns();
  Print.BuildPrintLayout(R, true, false, 4.0625f);
  // Cell 2R + 1 is band 1's second cell: row 0, column 3 (B balance).
  Print.plPMVActValues.SetRecordIndex(2 * R + 1);
  EXPECT_EQ(Print.plPMVActValues.GetFieldValue("RecIdx"), Variant(R));
  EXPECT_EQ(Print.plPMVActValues.GetFieldValue("ValueIdx"), Variant(2 * R + 1));
  EXPECT_EQ(Print.plPMVActValues.GetFieldValue("PriorClmRightLine"), Variant(false));
  Print.plPMVRecords.SetRecordIndex(R + 2);
  EXPECT_EQ(Print.plPMVRecords.GetFieldValue("groupidx"), Variant(1));
  EXPECT_EQ(Print.plPMVRecords.GetFieldValue("RowNo"), Variant(3));
  EXPECT_EQ(Print.plPMVRecords.GetFieldValue("BottomLine"), Variant(true));
  EXPECT_EQ(Print.plPMVRecords.GetFieldValue("GroupClmWidthCommaText"),
            Variant("0.0000,0.8000,1.6000,2.4000"));
  EXPECT_TRUE(Print.plPMVRecords.GetFieldValue("NoSuchField").IsNull());
  Print.plPMVRecords.SetRecordIndex(3 * R);
  EXPECT_TRUE(Print.plPMVRecords.GetFieldValue("RecIdx").IsNull());
  Print.plPMVHeaderLine1.SetRecordIndex(3);
  EXPECT_EQ(Print.plPMVHeaderLine1.GetFieldValue("BackColor"), Variant(0x1FFFFFFF));
  Print.FFelnhartGrid = true;
  EXPECT_EQ(Print.plPMVHeaderLine1.GetFieldValue("BackColor"), Variant(8672805));
  EXPECT_EQ(Print.plPMVHeaderLine1.GetFieldValue("FontColor"), Variant(16777215));
}

// A page so narrow that one column fills a band: every total column gets a
// band of its own and none is pulled back into the band before.
TEST_F(RetireYearsPrint, ANarrowPageNeverMovesAColumnIntoAnEarlierBand) {
  AddWorkedExampleColumns();
  Print.BuildPrintLayout(R, true, false, 0.9f);
  const TRetireRecordBaseActColumns& acts = Print.FAccountValueItems;
  ASSERT_EQ(acts.Count(), 8);
  for (int j = 1; j < acts.Count(); ++j) EXPECT_GT(acts[j]->FGroupIdx, acts[j - 1]->FGroupIdx) << j;
  // Band 0 keeps the row descriptions alone.
  EXPECT_EQ(Print.FActGroupInfo[0]->FColumnCount, 0);
  int columns = 0;
  for (int b = 0; b < Print.FActGroupInfo.Count(); ++b) {
    EXPECT_LE(Print.FActGroupInfo[b]->FColumnCount, 1);
    columns += Print.FActGroupInfo[b]->FColumnCount;
  }
  EXPECT_EQ(columns, 8);
  EXPECT_EQ(Print.plPMVRecords.RecordCount(), 9 * R);
}

// The build's dependency script generates de_DE.UTF-8 for this test.
TEST_F(RetireYearsPrint, PositionTextsKeepAPeriodUnderADecimalCommaLocale) {
  struct TRestore {
    std::string Old = std::setlocale(LC_NUMERIC, nullptr);
    ~TRestore() { std::setlocale(LC_NUMERIC, Old.c_str()); }
  } restore;
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "run scripts/install-deps.sh";
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  EXPECT_EQ(PositionText({0, 0.8}), "0.0000,0.8000");
  TReirtActGroupHeaderInfoList line;
  line.Add(0, "x", 0.8f, 0, false);
  line.UpdateColumnWidths();
  EXPECT_EQ(line.FGroupColumnWidths, (std::vector<std::string>{"0,0.800000011920929"}));
  // Read back as the templates read them, under the same locale.
  TReportColumns read;
  AssignReportColumns(read, 0.8, PositionText({0, 0.8, 1.6}));
  const std::vector<double> positions = read.Positions();
  ASSERT_EQ(positions.size(), 3u);
  EXPECT_NEAR(positions[1], 0.8, 1e-9);
  EXPECT_NEAR(positions[2], 1.6, 1e-9);
}

// Templates and custom reports saved with positions in the older general
// form (single-precision digits, no fixed decimals) place their columns
// where the four-decimal form does.
TEST_F(RetireYearsPrint, PositionsInTheOlderGeneralFormReadAsTheFixedForm) {
  struct Case {
    const char* Old;
    const char* Fixed;
  };
  for (const Case& c : {Case{"0,0.800000011920929,1.60000002384186", "0.0000,0.8000,1.6000"},
                        Case{"2,2.79999995231628", "2.0000,2.8000"}, Case{"0", "0.0000"}}) {
    SCOPED_TRACE(c.Old);
    TReportColumns old, fixed;
    AssignReportColumns(old, 0.8, c.Old);
    AssignReportColumns(fixed, 0.8, c.Fixed);
    ASSERT_EQ(old.ColumnCount, fixed.ColumnCount);
    const std::vector<double> a = old.Positions(), b = fixed.Positions();
    for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-6) << i;
  }
  // A header line's cell edges, in the older form, read back as the positions written for its band.
  TReirtActGroupHeaderInfoList line;
  line.Add(0, "x", 0.8f, 0, false);
  line.Add(0, "y", 0.8f, 0, false);
  line.UpdateColumnWidths();
  ASSERT_EQ(line.FGroupColumnWidths.size(), 1u);
  TReportColumns read;
  AssignReportColumns(read, 0.8, line.FGroupColumnWidths[0]);
  const std::vector<double> edges = read.Positions();
  ASSERT_EQ(edges.size(), 3u);
  EXPECT_EQ(PositionText(edges), "0.0000,0.8000,1.6000");
}

TEST_F(RetireYearsPrint, ListsOfCellsAndColumnsGiveTheirEdges) {
  TReirtActGroupHeaderInfoList line;
  EXPECT_EQ((line.UpdateColumnWidths(), line.FGroupColumnWidths), (std::vector<std::string>{"0"}));
  line.Add(0, "a", 0.5f, 0, false);
  line.Add(2, "b", 0.5f, 0, false);
  line.UpdateColumnWidths();
  EXPECT_EQ(line.FGroupColumnWidths, (std::vector<std::string>{"0,0.5", "0", "0,0.5"}));
  EXPECT_TRUE(line[0]->FIsFirstInRow && line[0]->FIsLastInRow);
  TRetireRecordReportBaseColumnList columns;
  columns.Add<TRetireReportRecordYear>(&Years);
  columns.Add<TRetireReportRecordDate>(&Years);
  columns.Add<TRetireReportRecordNeedPerson>(&Years, "", rtvtAll);
  columns.UpdateColumnWidths();
  EXPECT_EQ(columns.FColumnWidths, "0,0.4,1,1.8");
}

TEST_F(RetireYearsPrint, CellsPrintMoneyAboveZeroOnly) {
  TRetireValuesTimePeriod& y = *Years[0];
  y.SetNeed(csClient, Currency(0.40));
  y.SetNeed(csSpouse, Currency(-3));
  y.SetAge(csClient, 67.9);
  y.SetAlive(csClient, true);
  y.SetAge(csSpouse, 64.2);
  y.SetAlive(csSpouse, true);
  EXPECT_EQ(TRetireReportRecordNeedPerson(&Years, "Ann", rtvtClient).GetValue(0), "0");
  EXPECT_EQ(TRetireReportRecordNeedPerson(&Years, "Bob", rtvtSpouse).GetValue(0), "");
  EXPECT_EQ(TRetireReportRecordNeedPerson(&Years, "", rtvtClientAndSpouse).GetValue(0), "");
  EXPECT_EQ(PrintedMoney(Currency()), "");
  EXPECT_EQ(PrintedMoney(Currency(1234.6)), "1,235");
  // The client is retired; the spouse is not, yet the combined column shows her age.
  EXPECT_EQ(TRetireReportRecordClientAge(&Years, true, "Ann").GetValue(0), "67");
  EXPECT_EQ(TRetireReportRecordSpouseAge(&Years, "Bob").GetValue(0), "--");
  EXPECT_EQ(TRetireReportRecordClientSpouseAge(&Years, "Bob", "Ann").GetValue(0), "67/64");
  TRetireReportRecordNeedPerson need(&Years, "", rtvtAll);
  need.InitHeaders();
  EXPECT_EQ(need.FHeader1, "Annual");
  EXPECT_EQ(need.FHeader2, "Income");
  EXPECT_EQ(need.FHeader3, "Needed");
  TRetireReportRecordShortfall shortfall(&Years);
  EXPECT_TRUE(shortfall.HasSameClmGroup(true, need));
  EXPECT_FALSE(shortfall.HasSameClmGroup(false, need));
}

TEST_F(RetireYearsPrint, SpecialExpensesPrintInIdOrderWithTheBalanceLast) {
  EXPECT_EQ(TdmPensionMonthlyValuesPrint::SortedCustomExpenseIDs({5, -1, 2}), (std::vector<int>{2, 5, -1}));
  EXPECT_EQ(TdmPensionMonthlyValuesPrint::SortedCustomExpenseIDs({-1}), (std::vector<int>{-1}));
}

TEST_F(RetireYearsPrint, ShortenedHeadersAreExplainedOnlyWhenTheyAreKnown) {
  AddWorkedExampleColumns();
  Print.BuildPrintLayout(R, true, false, 4.0625f);
  TNamedTruncatedNames* list = NamedTruncatedNamesList().Add("RetireGrid");
  list->TruncatedNames().Clear();
  list->TruncatedNames().Add("Some Other Header", "S.O.H.");
  Print.UpdateTruncatedNames();
  EXPECT_TRUE(Print.FTrucatedNames.empty());
  list->TruncatedNames().Add("Income Need", "Inc. Need");
  Print.plRYGConfig.SetRecordIndex(0);
  EXPECT_EQ(Print.plRYGConfig.GetFieldValue("HasTruncatedNames"), Variant(true));
  const std::string text = Print.FTrucatedNames;
  EXPECT_NE(text.find("Description of Column Header Abbreviation(s):"), std::string::npos) << text;
  // The rich text writes the quotation marks as entities.
  EXPECT_NE(text.find("&quot;Inc. Need&quot; is &quot;Income Need&quot;"), std::string::npos) << text;
  EXPECT_EQ(text.find("S.O.H."), std::string::npos) << text;
  list->TruncatedNames().Clear();
}

// ---- A print run over the household's projection ----

class RetireYearsPrintRun : public RetireYearsPrint {
protected:
  std::vector<std::string> Chosen;
  TRetireYearsReportInfoFunc Info() {
    return [this](const std::string& aID) {
      TRetireYearsReportInfo info;
      for (const std::string& c : Chosen)
        if (c == aID) info = {true, true, 10, 7.5};
      return info;
    };
  }
  std::vector<std::string> AccountClasses() const {
    std::vector<std::string> names;
    for (const auto& c : Print.FAccountValueItems) names.push_back(c->ClassName());
    return names;
  }
};

TEST_F(RetireYearsPrintRun, OnlyTheSummaryBuildsNoGridColumns) {
  Chosen = {"1467"};
  EXPECT_TRUE(TdmPensionMonthlyValuesPrint::GetNeededForReport(Info()));
  EXPECT_FALSE(TdmPensionMonthlyValuesPrint::GetNeededForReport({}));
  Print.PreparePrint(Info());
  EXPECT_EQ(Print.FRecordDescripClms.Count(), 0);
  EXPECT_EQ(Print.FAccountValueItems.Count(), 0);
  EXPECT_EQ(Print.plPMVRecords.RecordCount(), 0);
  EXPECT_EQ(Print.FSummaryClms.Count(), 5);  // date, age, need, income, shortfall
  EXPECT_GT(Print.plPMSummaryRecords.RecordCount(), 0);
}

TEST_F(RetireYearsPrintRun, BothGridsChosenGiveEachColumnOnce) {
  Chosen = {"1364", "WQH_FelnhartRetireYearsGrid.RTM", "1467"};
  Print.PreparePrint(Info());
  std::vector<std::string> classes = AccountClasses();
  EXPECT_EQ(std::count(classes.begin(), classes.end(), "TRetireReportRecordShortfall"), 1);
  EXPECT_TRUE(Print.FFelnhartGrid);
  // The summary's header pass leaves the grid's row-description positions alone.
  EXPECT_EQ(Print.FRowDescripClmWidthsCommaText, "0.0000,0.6000,1.2000");  // date, age, need
  EXPECT_NE(Print.FSummaryClmWidthsCommaText, Print.FRowDescripClmWidthsCommaText);
  EXPECT_EQ(Print.FReportTitle, "Estimated Average Monthly Retirement Needs and Incomes");
}

TEST_F(RetireYearsPrintRun, PercentTaxedPrintsItsOwnColumnBesideTheTaxes) {
  Calcs->Settings().SetTaxMethod(rtmFlatTax);
  Config.SetPrintGridShowAnnualPercentTaxed(true);
  Chosen = {"1364"};
  Print.PreparePrint(Info());
  std::vector<std::string> classes = AccountClasses();
  EXPECT_EQ(std::count(classes.begin(), classes.end(), "TRetireTaxesPaid"), 1);
  EXPECT_EQ(std::count(classes.begin(), classes.end(), "TRetirePercentTaxed"), 1);
  EXPECT_EQ(Print.FReportTitle, "Estimated After-Tax Average Monthly Retirement Needs and Incomes");
}

TEST_F(RetireYearsPrintRun, AClientAloneWithTheOneColumnAgeGetsAClientAgeWithARightLine) {
  Config.SetRetireYearsGridAgeOption(ryghacClientSpouseOneClm);
  Chosen = {"1364"};
  Print.PreparePrint(Info());
  ASSERT_GE(Print.FRecordDescripClms.Count(), 2);
  const TRetireRecordReportBaseColumn& age = *Print.FRecordDescripClms[1];
  EXPECT_EQ(age.ClassName(), "TRetireReportRecordClientAge");
  EXPECT_TRUE(age.FRightLine);
}

// The known incomes print side by side under one heading: the line that
// closes the group is on the right of the last one only.
TEST_F(RetireYearsPrintRun, ThreeKnownIncomesPutARightLineOnTheThirdOnly) {
  for (int id = 1; id <= 3; ++id) Calcs->KnownIncomeActs().AddAccount(id);
  ASSERT_EQ(Calcs->KnownIncomeActs().Count(), 3);
  Chosen = {"1364"};
  Print.PreparePrint(Info());
  std::vector<const TRetireRecordBaseActColumn*> known;
  for (const auto& c : Print.FAccountValueItems)
    if (c->FActType == rgratKnownIncome) known.push_back(c.get());
  ASSERT_EQ(known.size(), 3u);
  for (const TRetireRecordBaseActColumn* c : known) EXPECT_EQ(c->ClassName(), "TRetireReportRecordActIncome");
  EXPECT_FALSE(known[0]->FRightLine);
  EXPECT_FALSE(known[1]->FRightLine);
  EXPECT_TRUE(known[2]->FRightLine);
}

// A run after one that printed, with nothing chosen: every list is empty and
// no pipeline reads into them.
TEST_F(RetireYearsPrintRun, ARunWithNothingChosenLeavesNoCountsBehind) {
  Chosen = {"1364", "1467"};
  Print.PreparePrint(Info());
  ASSERT_GT(Print.plPMVRowDescrip.RecordCount(), 0);
  Chosen.clear();
  EXPECT_FALSE(TdmPensionMonthlyValuesPrint::GetNeededForReport(Info()));
  Print.PreparePrint(Info());
  for (report::Pipeline* p : Print.Pipelines()) {
    if (p == &Print.plRYGConfig) continue;
    EXPECT_EQ(p->RecordCount(), 0) << p->Name();
    p->SetRecordIndex(0);
    EXPECT_TRUE(p->GetFieldValue("Value").IsNull() || p->GetFieldValue("Value").IsEmpty()) << p->Name();
  }
}

TEST(RetireYearsPrintDeclarations, TheTwelvePipelinesAreDeclared) {
  const report::PipelineDecls decls = TdmPensionMonthlyValuesPrint::Declarations();
  ASSERT_EQ(decls.size(), 12u);
  EXPECT_EQ(decls.front().Name, "plRYGConfig");
  EXPECT_EQ(decls.back().Name, "plPMSummaryHeader3");
}

}  // namespace
}  // namespace kivu::test
