// The paycheck report data: what the pipelines answer before and after the
// preparation, the column layout, the disclaimers, the input summary, the
// value table's cells, colours and bold flags, and the Form 1040 step.
#include <gtest/gtest.h>

#include <map>

#include "paycheck/fed_1040_return.h"
#include "pay_print_fixture.h"
#include "plans/employer/employer_local_taxes.h"
#include "shared/amount_texts.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu::test {
namespace {

using PayPrintPipelines = PayPrintFixture;

TEST_F(PayPrintPipelines, BeforeAnyPreparationOnlyTheConfigurationAnswers) {
  for (const char* name : {"plPaycheckPrompts", "plPaycheckCalcs", "plPaycheckChartLegend", "pl1040Calcs",
                           "plFed1040Overview", "plFed1040Brackets", "pl1040ScheA", "pl1040ClientYTD",
                           "pl1040BracketAnalysis"})
    EXPECT_EQ(FData->Pipeline(name)->RecordCount(), 0) << name;
  EXPECT_EQ(FData->Pipeline("plPaycheckConfig")->RecordCount(), 1);
  EXPECT_EQ(FData->Pipeline("pl1040Data")->RecordCount(), 1);
  EXPECT_EQ(Field("plPaycheckConfig", 0, "Disclaimer").AsString(), "");
  EXPECT_EQ(Field("plPaycheckConfig", 0, "Header2ClmRowCount").AsInteger(), 0);
  EXPECT_EQ(Field("plPaycheckCalcs", 0, "Footnote").AsString(), "");
  EXPECT_TRUE(Field("plPaycheckCalcs", 0, "Prompt").IsNull());
  EXPECT_TRUE(Field("plPaycheckPrompts", 0, "Prompt").IsNull());
}

TEST_F(PayPrintPipelines, NamesAreMatchedWithoutCaseAndUnknownNamesFollowEachPipelinesRule) {
  Prepare();
  EXPECT_EQ(Field("plPaycheckConfig", 0, "disclaimer").AsString(), FData->PaycheckDisclaimer());
  EXPECT_FALSE(FData->PaycheckDisclaimer().empty());
  try {
    Field("plPaycheckConfig", 0, "Foo");
    ADD_FAILURE() << "no exception";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "plPaycheckConfig field undefined: Foo");
  }
  EXPECT_THROW(Field("plPaycheckPrompts", 0, "Foo"), EKIVUException);
  for (const char* pipeline : {"plPaycheckCalcs", "pl1040Calcs", "pl1040Data", "plPaycheckChartLegend",
                               "plFed1040Overview", "plFed1040Brackets", "pl1040AddIncome"})
    EXPECT_TRUE(Field(pipeline, 0, "Foo").IsNull()) << pipeline;
  // The 1040 data switch answers under both spellings.
  FSetup.SetFed1040PrintData(false);
  EXPECT_FALSE(Field("pl1040Data", 0, "Shwow1040Data").AsBoolean());
  EXPECT_FALSE(Field("pl1040Data", 0, "Show1040Data").AsBoolean());
  EXPECT_TRUE(Field("pl1040Data", 0, "FedExemp").IsNull());
  for (TPaycheckReportVertSpacing spacing : {prvsNormal, prvsTight, prvsVeryTight}) {
    FSetup.SetReportVertSpacing(spacing);
    EXPECT_DOUBLE_EQ(Field("plPaycheckConfig", 0, "TopMargin").AsDouble(), 0.0);
    EXPECT_DOUBLE_EQ(Field("plPaycheckConfig", 0, "BtmMargin").AsDouble(), 0.0);
  }
  // Every declared field of the value table is answered for a row.
  int declared = 0;
  for (const report::FieldDef& f : FData->Pipeline("plPaycheckCalcs")->Fields()) {
    ++declared;
    EXPECT_FALSE(Field("plPaycheckCalcs", 0, f.Name.c_str()).IsNull()) << f.Name;
  }
  EXPECT_EQ(declared, 56);
}

TEST_F(PayPrintPipelines, TheAnalysisRecordAcceptsZeroToFiveOnly) {
  T1040AnalysisRecord record("Net Taxable");
  record.SetValues(pitPartialYear, "x");
  EXPECT_EQ(record.PartialYearr(), "x");
  for (int index : {6, -1}) {
    try {
      (void)record.Value(index);
      ADD_FAILURE() << index;
    } catch (const EKIVUException& e) {
      EXPECT_EQ(std::string(e.what()), "Unable to access T1040AnalysisRecord value. Value (" + std::to_string(index) +
                                           ") out of range (0 - 5).");
    }
  }
}

using PayPrintColumns = PayPrintFixture;

TEST_F(PayPrintColumns, QuickMaxOnTheRightMovesToColumnFourAndTheTertiaryColumn) {
  FSetup.SetShowQuickGapOnRightInreport(true);
  Client(pitMaximum).SetTSAPercent(15);
  Prepare(pitCurrent, pitMaximum, pitProposed1);
  EXPECT_EQ(FData->SecondScenario(), pitProposed1);
  EXPECT_EQ(FData->ThirdScenario(), pitMaximum);
  EXPECT_EQ(Field("plPaycheckCalcs", 0, "Title1").AsString(), "Current");
  EXPECT_EQ(Field("plPaycheckCalcs", 0, "Title2").AsString(), "Proposed #1");
  EXPECT_EQ(Field("plPaycheckCalcs", 0, "Title3").AsString(), "Proposed #2");
  EXPECT_EQ(Field("plPaycheckCalcs", 0, "Title4").AsString(), "Quick Max");
  const int tsa = Row(FClientER.TSA().FundName());
  ASSERT_GE(tsa, 0);
  EXPECT_EQ(Field("plPaycheckCalcs", tsa, "Value4").AsString(), "$300.00");
  EXPECT_EQ(Field("plPaycheckCalcs", tsa, "TertiaryValue").AsString(), "$300.00");
  const double change = (Client(pitMaximum).THP() - Client().THP()).ToDouble();
  EXPECT_DOUBLE_EQ(Field("plPaycheckCalcs", tsa, "CITHP4").AsDouble(), change);
  EXPECT_LT(change, 0);
  EXPECT_DOUBLE_EQ(Field("plPaycheckCalcs", tsa, "CITHPFocused").AsDouble(), 0.0);

  // A first proposal column that is not Quick Max keeps the columns as given.
  Prepare(pitCurrent, pitProposed1, pitMaximum);
  EXPECT_EQ(FData->SecondScenario(), pitProposed1);
  EXPECT_EQ(FData->ThirdScenario(), pitMaximum);
  FSetup.SetShowQuickGapOnRightInreport(false);
  Prepare(pitCurrent, pitMaximum, pitProposed1);
  EXPECT_EQ(Field("plPaycheckCalcs", 0, "Title2").AsString(), "Quick Max");
  EXPECT_EQ(FData->SecondScenario(), pitMaximum);
}

using PayPrintValueTable = PayPrintFixture;

TEST_F(PayPrintValueTable, TheCurrentPaycheckFromGrossToNet) {
  Prepare();
  EXPECT_EQ(Cell("Pre-Tax 125", pitCurrent), "$100.00");
  EXPECT_EQ(Cell(FClientER.TSA().FundName(), pitCurrent), "$200.00");
  EXPECT_EQ(Cell("FICA", pitCurrent), "$117.80");
  EXPECT_EQ(Cell("Medicare", pitCurrent), "$27.55");
  EXPECT_EQ(Cell("Federal Taxes", pitCurrent), "$125.60");
  EXPECT_EQ(Cell("Net Pay", pitCurrent), "$1,429.05");
  // Four columns without the Form 1040 editor; the two annual ones stay empty.
  EXPECT_EQ(Cell("Net Pay", pitProposed2), "$1,429.05");
  EXPECT_EQ(Cell("Net Pay", pitWholeYear), "");
  EXPECT_EQ(FData->Pipeline("plPaycheckCalcs")->RecordCount(), FData->PaycheckValues().Count());
  EXPECT_EQ(FData->Values1040().Count(), 0);
  // Calculated cells are bold by default; the footnote says so.
  EXPECT_TRUE(FData->PaycheckValues().Items(Row("Net Pay")).GetValueBold(pitCurrent));
  EXPECT_EQ(FData->PaycheckCalcsFootnote(),
            "Calculated values are bolded. The federal withholding taxes are calculated using the tables for the Form "
            "W-4 filed after 2019.");
}

TEST_F(PayPrintValueTable, TaxSavingsAndTheChangeInTakeHomePayAreSignedAgainstTheCurrentPaycheck) {
  Client(pitProposed1).SetTSAPercent(15);
  Prepare();
  EXPECT_EQ(Cell("Tax Savings", pitCurrent), "");
  EXPECT_EQ(Cell("Change in Take Home Pay", pitCurrent), "");
  const Currency savings = Client().TotalTaxesCalc() - Client(pitProposed1).TotalTaxesCalc();
  EXPECT_GT(savings, Currency(0));
  EXPECT_EQ(Cell("Tax Savings", pitProposed1), PaycheckReportMoney(savings));
  const std::string change = Cell("Change in Take Home Pay", pitProposed1);
  EXPECT_EQ(change.front(), '(') << change;  // less take-home pay
  EXPECT_EQ(Cell("Change in Take Home Pay", pitProposed2), "$0.00");
}

TEST_F(PayPrintValueTable, ContributionsAboveTheLimitsAreColouredAndRow22ShowsTheCalculated457Percent) {
  // 2025: 23,500 basic and 31,000 with the age-50 catch-up; 26 checks.
  Client(pitProposed1).SetTSAContribConfig(pccDollar);
  Client(pitProposed1).SetTSADollar(1000);  // 26,000
  Client(pitProposed2).SetTSAContribConfig(pccDollar);
  Client(pitProposed2).SetTSADollar(1300);  // 33,800
  for (int i = 0; i < kPaycheckIllustrationCount; ++i) Client(static_cast<TPaycheckIllustrationType>(i)).SetDOB(EncodeDate(1960, 1, 1));
  Client(pitMaximum).SetFour57ContribConfig(pccDollar);
  Client(pitMaximum).SetFour57Dollar(95);
  Prepare();
  const TPaycheckValuePrompts& rows = FData->PaycheckValues();
  const int tsa = Row(FClientER.TSA().FundName());
  ASSERT_GE(tsa, 0);
  auto& values = FData->PaycheckValues();
  EXPECT_EQ(values.Items(tsa).CustomColors()[pitCurrent], kPaycheckNoColor);
  EXPECT_EQ(values.Items(tsa).CustomColors()[pitProposed1], 0x64F6F6u);
  EXPECT_EQ(values.Items(tsa + 1).CustomColors()[pitProposed1], 0x64F6F6u);
  EXPECT_EQ(values.Items(tsa).CustomColors()[pitProposed2], 0x9090FFu);
  EXPECT_EQ(values.Items(tsa + 1).CustomColors()[pitProposed2], 0x9090FFu);
  EXPECT_EQ(Field("plPaycheckCalcs", tsa, "Color4").AsInteger(), 0x9090FF);
  (void)rows;
  const int four57 = Row(FClientER.Four57().FundName());
  ASSERT_GE(four57, 0);
  EXPECT_EQ(values.Items(four57 + 1).GetValues(pitMaximum), TrimmedPercent(Client(pitMaximum).Four57PercentCalc(), 4));
  EXPECT_NE(values.Items(four57 + 1).GetValues(pitMaximum), "0%");
}

TEST_F(PayPrintValueTable, Section125IsItemisedOnlyWhenEveryColumnIs) {
  FSetup.SetPrintItemizeSec125(true);
  for (int i = 0; i < kPaycheckIllustrationCount; ++i) {
    TPaycheck& p = Client(static_cast<TPaycheckIllustrationType>(i));
    p.Sec125Items().Add("Dental", 40);
    p.Sec125Items().Add("Medical", 60);
  }
  Prepare();
  EXPECT_EQ(Cell("Dental", pitCurrent), "$40.00");
  EXPECT_EQ(Cell("Total:", pitProposed2), "$100.00");
  Client(pitProposed2).Sec125Items().Items(0).Value = 10;  // no longer adds up to the Section 125 amount
  Prepare();
  EXPECT_EQ(Row("Dental"), -1);
  EXPECT_EQ(Cell("Pre-Tax 125", pitCurrent), "$100.00");
}

TEST_F(PayPrintValueTable, MissingLocalTaxesShowTheirIndexAndThePreparationGoesOn) {
  FClientER.HiddenFields().SetHideLocalTaxes(false);
  for (const char* name : {"City Wage Tax", "School Tax"}) {
    TEmployerLocalTax* tax = FClientER.LocalTaxes().Add();
    tax->SetTaxName(name);
    tax->SetTaxMethod(ltmDollar);
    tax->SetValue(5);
  }
  for (int i = 0; i < kPaycheckIllustrationCount; ++i) (void)Client(static_cast<TPaycheckIllustrationType>(i)).THP();
  ASSERT_EQ(Client().LocalTaxes().Count(), 2);
  // The employer file loses its second tax after the paychecks were
  // calculated; the first proposal is calculated again and follows it.
  FClientER.LocalTaxes().Delete(1);
  Client(pitProposed1).Invalidate();
  (void)Client(pitProposed1).THP();
  ASSERT_EQ(Client(pitProposed1).LocalTaxes().Count(), 1);
  ASSERT_EQ(Client().LocalTaxes().Count(), 2);
  ASSERT_NO_THROW(Prepare());
  EXPECT_EQ(Cell("School Tax", pitProposed1), "Error [index: 1]");
  EXPECT_NE(Cell("School Tax", pitCurrent).find('$'), std::string::npos);
  EXPECT_NE(Cell("City Wage Tax", pitProposed1).find('$'), std::string::npos);
  EXPECT_NE(Row("Net Pay"), -1);
}

TEST_F(PayPrintValueTable, WithoutBoldValuesOnlyTheWithholdingNoteRemains) {
  FSetup.SetReportBoldValues(pbvNone);
  Prepare();
  const TPaycheckValuePrompts& rows = FData->PaycheckValues();
  for (int i = 0; i < rows.Count(); ++i)
    for (int c = 0; c < kPaycheckIllustrationCount; ++c)
      EXPECT_FALSE(FData->PaycheckValues().Items(i).GetValueBold(static_cast<TPaycheckIllustrationType>(c))) << i;
  EXPECT_EQ(FData->PaycheckCalcsFootnote(),
            "The federal withholding taxes are calculated using the tables for the Form W-4 filed after 2019.");
}

using PayPrintSummary = PayPrintFixture;

TEST_F(PayPrintSummary, TheInputSummaryListsTheEnteredValues) {
  Client().SetOverrideERPayPerYear(true);
  Client().SetPayPerYear(24);
  Prepare();
  std::map<std::string, std::string> lines;
  // The first line of each prompt (the Roth lines repeat the fund names).
  for (const TKIVUReportPrompt* p : FData->PaycheckPrompts()) lines.emplace(p->IsData ? p->IndentedPrompt : p->Prompt, p->Value);
  EXPECT_EQ(lines["Employer"], "Lakeside School District");
  EXPECT_EQ(lines["Pay per Year"], "24");
  EXPECT_EQ(lines["Pre-Tax 125"], "$100.00");
  EXPECT_EQ(lines[FClientER.TSA().FundName()], "10%");
  EXPECT_EQ(lines["Additional Federal Tax"], "$0.00");
  EXPECT_EQ(lines["Multiple Jobs/Spouse Works"], "No");
  EXPECT_EQ(FData->Pipeline("plPaycheckPrompts")->RecordCount(), FData->PaycheckPrompts().Count());
  EXPECT_EQ(Field("plPaycheckPrompts", 0, "Data").AsString(), "Lakeside School District");
  // The employer does not contribute: said under the fund.
  bool notice = false;
  for (const TKIVUReportPrompt* p : FData->PaycheckPrompts())
    notice = notice || (p->IsNotation && p->Header == "The employer does not contribute to the retirement plan.");
  EXPECT_TRUE(notice);
}

// The state withholding section says when the paycheck is not withheld by
// the table of the employee's state.
TEST_F(PayPrintSummary, TheStateSectionNotesATableThatIsNotTheEmployeesState) {
  FClientER.HiddenFields().SetHideStateTaxes(false);
  FClientER.SetStateTaxTableID(78);
  Client().Invalidate();
  ASSERT_GT(Client().StateTaxCalc(), Currency(0));  // withheld by California's table
  const auto notations = [this] {
    std::vector<std::string> found;
    for (const TKIVUReportPrompt* p : FData->PaycheckPrompts())
      if (p->IsNotation && p->Header.rfind("State withholding", 0) == 0) found.push_back(p->Header);
    return found;
  };
  std::string state = "OR";
  FData->SetEmployeeStateSource([&state] { return state; });
  Prepare();
  EXPECT_EQ(notations(), std::vector<std::string>{"State withholding uses the California table: the tax tables "
                                                  "have none for Oregon, the employee's state."});
  state = "CA";
  Prepare();
  EXPECT_TRUE(notations().empty());
}

using PayPrintDisclaimers = PayPrintFixture;

TEST_F(PayPrintDisclaimers, TheSentencesFollowThePlansAndTheReturnsTaxYear) {
  Prepare();
  EXPECT_NE(FData->PaycheckDisclaimer().find(
                "contributories, nor catch-up provisions that may be available in certain retirement plan products "
                "(specifically the 402(g)(7) catch-up available in 403(b) plans or the double-up option available in "
                "457 plans) For illustrative purposes only."),
            std::string::npos)
      << FData->PaycheckDisclaimer();
  FFederal->SetTaxYearID(2026);
  Prepare();
  EXPECT_NE(FData->Paycheck1040Disclaimer().find("calculated using the limits from 2026."), std::string::npos)
      << FData->Paycheck1040Disclaimer();
  // Neither plan: the sentence stops at "contributories".
  FClientER.TSA().SetFundTypeID(FundNamed("401(k)")->ID());
  FClientER.HiddenFields().SetHide457(true);
  ASSERT_FALSE(FClientER.Has403b());
  ASSERT_FALSE(FClientER.Has457());
  Prepare();
  EXPECT_NE(FData->PaycheckDisclaimer().find("contributories For illustrative purposes only."), std::string::npos);
  EXPECT_NE(FData->Paycheck1040Disclaimer().find("contributories Credit for Qualified"), std::string::npos);
}

using PayPrint1040 = PayPrintFixture;

TEST_F(PayPrint1040, TheBracketsOfA2024JointReturnOfOneHundredThousand) {
  FFederal->SetTaxYearID(2024);
  FFederal->SetFedStatusAbbr("M");
  for (int i = 0; i < kPaycheckIllustrationCount; ++i) Client(static_cast<TPaycheckIllustrationType>(i)).SetIncome(0);
  FFederal->ClientAnnual().SetInclude(true);
  FFederal->ClientAnnual().SetIncome(129200);  // less the 29,200 standard deduction
  Prepare(pitCurrent, pitProposed1, pitProposed2, true);
  ASSERT_EQ(FFederal->Current().NetTaxable(), Currency(100000));
  const int brackets = FData->Pipeline("plFed1040Brackets")->RecordCount();
  ASSERT_GE(brackets, 3);
  std::vector<double> taxes;
  double total = 0;
  for (int i = 0; i < brackets; ++i) {
    const Variant v = Field("plFed1040Brackets", i, "CurrentTaxes");
    if (v.IsNull()) continue;
    taxes.push_back(v.AsDouble());
    total += v.AsDouble();
  }
  ASSERT_GE(taxes.size(), 3u);
  EXPECT_DOUBLE_EQ(taxes[0], 2320);
  EXPECT_DOUBLE_EQ(taxes[1], 8532);
  EXPECT_DOUBLE_EQ(taxes[2], 1254);
  EXPECT_DOUBLE_EQ(total, 12106);
  EXPECT_EQ(Field("plFed1040Brackets", 1, "Bracket").AsString(), "12%");
  EXPECT_EQ(Field("plFed1040Overview", 0, "Caption").AsString(), "Net Taxable");
  EXPECT_EQ(Field("plFed1040Overview", 0, "Current").AsString(), "$100,000");
  EXPECT_EQ(Field("plFed1040Overview", 2, "Current").AsString(), "22.00%");
  for (int index : {4, -1}) EXPECT_TRUE(Field("plFed1040Overview", index, "Current").IsNull()) << index;
  // Six values a row. No savings credit without contributions, and no
  // year-to-date values: 13 rows.
  EXPECT_EQ(FData->Values1040().Count(), 13);
  EXPECT_EQ(FData->Values1040().Items(0).Prompt(), "Federal Status");
  EXPECT_EQ(Field("pl1040Calcs", 0, "Value6").AsString(), "M");
  EXPECT_TRUE(Field("pl1040Calcs", 13, "Prompt").IsNull());
  EXPECT_TRUE(Field("pl1040Calcs", -1, "Prompt").IsNull());
  // The Schedule A list's notation sits between its first two prompts.
  EXPECT_EQ(Field("pl1040ScheA", 2, "RecType").AsInteger(), trtNotation);
  EXPECT_EQ(Field("pl1040ScheA", 3, "Prompt").AsString(), "Real Estate Taxes:");
  EXPECT_EQ(Field("pl1040ClientYTD", 0, "Prompt").AsString(), "Client's Annual Values");
  EXPECT_EQ(Field("pl1040ClientYTD", 1, "Value").AsString(), "$129,200");
  EXPECT_EQ(FData->Pipeline("pl1040SpouseYTD")->RecordCount(), 0);

  // With the client's year-to-date values the first row says whether each
  // return uses them, and their section leads the client's list: 14 rows.
  FFederal->GetYTDValues(csClient).SetCheckNo(3);
  Prepare(pitCurrent, pitProposed1, pitProposed2, true);
  EXPECT_EQ(FData->Values1040().Count(), 14);
  EXPECT_EQ(FData->Values1040().Items(0).Prompt(), "Uses Year-To-Date Values");
  EXPECT_EQ(Field("pl1040ClientYTD", 0, "Prompt").AsString(), "Client's Year-To-Date Values");
  EXPECT_EQ(Field("pl1040ClientYTD", 1, "Value").AsString(), "3");
}

TEST_F(PayPrint1040, TheBracketRowsFollowTheLongerTierList) {
  FFederal->SetTaxYearID(2024);
  FFederal->ClientAnnual().SetInclude(true);
  FFederal->ClientAnnual().SetIncome(100000);
  Client(pitProposed1).SetIncome(8000);  // a return with more brackets
  Prepare(pitProposed1, pitProposed1, pitProposed2, true);
  const int current = FFederal->Current().TaxTiers().Count();
  const int focused = FFederal->Proposed1().TaxTiers().Count();
  ASSERT_GT(focused, current);
  EXPECT_EQ(FData->Pipeline("plFed1040Brackets")->RecordCount(), focused);
  EXPECT_TRUE(Field("plFed1040Brackets", focused - 1, "CurrentTaxes").IsNull());
  EXPECT_TRUE(Field("plFed1040Brackets", focused - 1, "CurrentTaxable").IsNull());
  EXPECT_FALSE(Field("plFed1040Brackets", focused - 1, "ProposedTaxes").IsNull());
  EXPECT_FALSE(Field("plFed1040Brackets", focused - 1, "High").IsNull());
  // The other way round: the focused return is the shorter one.
  Prepare(pitCurrent, pitProposed1, pitProposed2, true);
  Prepare(pitMaximum, pitProposed1, pitProposed2, true);
  EXPECT_EQ(FData->Pipeline("plFed1040Brackets")->RecordCount(),
            std::max(FFederal->Current().TaxTiers().Count(), FFederal->Maximum().TaxTiers().Count()));
}

}  // namespace
}  // namespace kivu::test
