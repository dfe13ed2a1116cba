// The paycheck calculator's reports as the adviser prints them: with the
// paycheck window open on the client, the report centre lists the paycheck
// reports with the four defaults checked, and printing them gives the
// comparison of the paychecks, the entered values, the charts and the
// withholding, with the disclaimer and the adviser stamp.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <set>

#include "calculators/paycheck/calcs/pay_calcs_frame.h"
#include "calculators/paycheck/calcs/pay_calcs_rules.h"
#include "calculators/paycheck/projection/pay_proj_window.h"
#include "datamodules/pay_calc_dm.h"
#include "model/contrib/retire_fund_types.h"
#include "paycheck/fed_1040_return.h"
#include "paycheck/pay_setup.h"
#include "plans/tax/tax_tables.h"
#include "shared/rtl/clock.h"
#include "shell/main/paycheck_program_session.h"
#include "ui/framework/choice_controls.h"
#include "shell/main/build_outputs.h"

namespace kivu {
namespace {

using namespace kivu::test;

class PaycheckReportsPrint : public PaycheckProgramSession {
protected:
  // 2025 tables, Single, $2,000 biweekly, $100 of Section 125 and 10 % into
  // the 403(b), on an employer file without state taxes.
  TfrmPayCalc* OpenFixtureClient() {
    TfrmPayCalc* window = Open();
    if (!window) return nullptr;
    TEmployer* employer = window->ActiveEmployer();
    if (!employer) return nullptr;
    employer->SetPayPerYear(26);
    employer->SetWithholdingTable(wtBiWeekly);
    employer->SetUseDefaultFICAMedicareRates(false);
    employer->SetFICARate(6.2);
    employer->SetMedicareRate(1.45);
    // Only the 403(b) beside Section 125; no state, local or pension lines.
    employer->HiddenFields().SetHideStateTaxes(true);
    employer->HiddenFields().SetHideLocalTaxes(true);
    employer->HiddenFields().SetHidePension(true);
    employer->HiddenFields().SetHide457(true);
    employer->SetPensionContribMethod(cmNone);
    for (int i = 0; i < RetireFunds().Count(); ++i)
      if (RetireFunds().Items(i)->FundName() == "403(b)") employer->TSA().SetFundTypeID(RetireFunds().Items(i)->ID());
    int year2025 = 0;
    for (TTaxYear* year : TaxTables().FederalTable()->Years())
      if (year->Description() == "2025") year2025 = year->TaxYearID();
    for (int i = 0; i < kPaycheckIllustrationCount; ++i) {
      TPaycheck& p = window->DataModule().Paycheck(csClient, static_cast<TPaycheckIllustrationType>(i));
      p.SetFederalTaxYearID(year2025);
      p.SetFedUsePre2020W4(false);
      p.SetFedMultipleJobs(false);
      p.SetFedStatus("S");
      p.SetIncome(2000);
      p.SetSec125(100);
      p.SetTSAContribConfig(pccPercent);
      p.SetTSAPercent(10);
      p.Invalidate();
    }
    window->DataModule().InvalidatePaychecks();
    window->UpdateActionStates(true);
    Pump();
    return window;
  }
  // Checks only these reports and waits for the centre's new preview (with
  // no report checked on opening there is no first preview to wait for).
  static void CheckOnly(TfrmKIVUPrint& aCentre, const std::set<std::string>& aIDs) {
    const int allPages = CheckedReports(aCentre).empty() ? 0 : WaitForPreview(aCentre);
    for (TReportTreeNode* row : aCentre.Tree().LeafReportRows()) row->SetChecked(aIDs.count(row->ReportID()) > 0);
    Pump();
    aCentre.GeneratePreview();
    for (int i = 0; i < 1000 && aCentre.PreviewPageCount() == allPages; ++i) {
      QTest::qWait(10);
      Pump(1);
    }
    WaitForPreview(aCentre);
  }
  TfrmKIVUPrint* RequestPrint() {
    kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
    Pump();
    return FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  }
};

// Each paycheck of the fixture, by hand from the 2025 tables: Section 125
// comes out of every tax, the 403(b)'s 10 % only out of the income tax.
// Social security 6.2 % and Medicare 1.45 % of 1,900 are 117.80 and 27.55.
// Taxable pay is 2,000 less 100 and 200: 1,700.
// Withholding (Pub. 15-T 2025, Worksheet 1A and the annual percentage
// table for a 2020 or later Form W-4, single): 1,700 of wages a period times
// 26 is 44,200, less 8,600 is 35,600; 1,192.50 plus 12 % of the 17,275 over
// 18,325 is 3,265.50 a year, 125.60 a paycheck. Take-home pay is 2,000 less
// 100, 200, 125.60, 117.80 and 27.55: 1,429.05.
const std::vector<std::string> kFixturePaycheckFigures = {"$1,700.00", "$117.80", "$27.55", "$125.60", "$1,429.05"};

int Occurrences(const QString& aText, const std::string& aPhrase) {
  return static_cast<int>(aText.count(QString::fromStdString(aPhrase)));
}

// The PDF's text with each printed row on a line of its own.
QString PdfLayoutText(const QString& aFile) { return RunTool("pdftotext", {"-layout", aFile, "-"}); }

// The money cells, left to right, of the first printed row that begins
// with the prompt (the prompt followed by at least two blanks).
QStringList RowCells(const QString& aLayout, const QString& aPrompt) {
  static const QRegularExpression money(QStringLiteral("\\(?\\$[0-9,]+(\\.[0-9]{2})?\\)?"));
  for (const QString& line : aLayout.split('\n')) {
    const QString row = line.trimmed();
    if (!row.startsWith(aPrompt + "  ")) continue;
    QStringList cells;
    for (auto m = money.globalMatch(row.mid(aPrompt.size())); m.hasNext();) cells << m.next().captured(0);
    return cells;
  }
  return {};
}

// The W-4 note of the value table for the fixture's 2020-and-later Form W-4.
constexpr const char* kLaterW4Note =
    "The federal withholding taxes are calculated using the tables for the Form W-4 filed after 2019.";

TEST_F(PaycheckReportsPrint, TheDefaultReportsPrintTheComparisonOfTheClientsPaychecks) {
  TfrmPayCalc* window = OpenFixtureClient();
  ASSERT_NE(window, nullptr);
  TPaycheck& current = window->DataModule().Paycheck(csClient, pitCurrent);
  ASSERT_EQ(current.FICACalc(), Currency(117.80));
  ASSERT_EQ(current.THP(), Currency(1429.05))
      << current.FedTaxCalc().ToDouble() << " " << current.PensionDollarCalc().ToDouble() << " "
      << current.StateTaxCalc().ToDouble() << " " << current.TSADollarCalc().ToDouble() << " "
      << current.MedicareCalc().ToDouble() << " " << current.AfterTaxValue().ToDouble() << " "
      << current.FederalTaxYearID() << " " << current.FedUsePre2020W4() << " " << current.FedStatus();
  TfrmKIVUPrint* centre = RequestPrint();
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  for (const char* id : {"1335", "1341", "1359", "1358", "1479"})
    EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end()) << id;
  // The Form 1040 and projection reports wait for their windows.
  for (const char* id : {"1470", "1475", "1478"})
    EXPECT_EQ(std::find(listed.begin(), listed.end(), id), listed.end()) << id;
  const std::vector<std::string> checked = CheckedReports(*centre);
  for (const char* id : {"1335", "1341", "1359", "1358"})
    EXPECT_NE(std::find(checked.begin(), checked.end(), id), checked.end()) << id;
  // The window's one category hangs its reports under the window's row.
  for (TReportTreeNode* row : centre->Tree().LeafReportRows()) {
    if (row->ReportType() != "PAYCHECK") continue;
    EXPECT_EQ(row->Category(), "Paycheck Reports") << row->ReportID();
    ASSERT_NE(row->Parent(), nullptr) << row->ReportID();
    EXPECT_TRUE(row->Parent()->IsCalculatorRow()) << row->ReportID();
    EXPECT_EQ(row->Parent()->Caption(), "Paycheck Reports") << row->ReportID();
  }
  // A report name carries the proposal column's name in place of its placeholder.
  const std::string proposal = IllustrationName(window->SecondScenario());
  std::map<std::string, std::string> captions;
  for (TReportTreeNode* row : centre->Tree().LeafReportRows()) captions[row->ReportID()] = row->Caption();
  EXPECT_EQ(captions["1359"], "Paycheck Charts: Current and " + proposal);

  EXPECT_GT(WaitForPreview(*centre), 0);
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  const std::string stamp = "Date: " + DateToStr(Now()) + "; KIVU Version: ";
  for (const std::string& phrase :
       {std::string("Paycheck Comparison"), std::string("Current"), proposal, std::string("$117.80"),
        std::string("$27.55"), std::string("$125.60"), std::string("$1,429.05"), window->ActiveEmployer()->EmployerName(),
        std::string("Values in parentheses represent negative values."),
        std::string("For illustrative purposes only."), std::string("Calculated values are bolded."),
        std::string("Paycheck Input Summary"), std::string("Gross Income per Paycheck"), stamp})
    EXPECT_TRUE(text.contains(QString::fromStdString(phrase))) << phrase << "\n" << text.toStdString();

  // The comparison's first column is the current paycheck (the proposals
  // hold the same figures, so a check of the text alone misses it).
  EXPECT_TRUE(text.contains(kLaterW4Note)) << text.toStdString();
  EXPECT_FALSE(text.contains("prior to 2020")) << text.toStdString();
  const QString layout = PdfLayoutText(pdf);
  struct TRow {
    const char* Prompt;
    const char* Figure;
  };
  std::vector<TRow> rows = {{"Total Taxable", "$1,700.00"}, {"Federal Taxes", "$125.60"}, {"Net Pay", "$1,429.05"}};
  // FICA and Medicare on one row or two, as the settings show them.
  if (RowCells(layout, "FICA & Medicare").isEmpty()) {
    rows.push_back({"FICA", "$117.80"});
    rows.push_back({"Medicare", "$27.55"});
  } else {
    rows.push_back({"FICA & Medicare", "$145.35"});  // 117.80 + 27.55
  }
  for (const TRow& row : rows) {
    const QStringList cells = RowCells(layout, row.Prompt);
    // Current, Quick Max, Proposed #1, Proposed #2.
    ASSERT_EQ(cells.size(), 4) << row.Prompt << "\n" << layout.toStdString();
    EXPECT_EQ(cells[0].toStdString(), row.Figure) << row.Prompt;
    EXPECT_EQ(cells[2].toStdString(), row.Figure) << row.Prompt;
    EXPECT_EQ(cells[3].toStdString(), row.Figure) << row.Prompt;
  }

  // Page 1 of the comparison, for a person to look at.
  const QString dir = ArtifactFolder();
  QDir().mkpath(dir);
  RunTool("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf, dir + "/paycheck_comparison_report"});
  EXPECT_TRUE(QFile::exists(dir + "/paycheck_comparison_report.png"));
}

TEST_F(PaycheckReportsPrint, TheProjectionReportsPrintTheGrowthChartAndTheCostOfWaiting) {
  TfrmPayCalc* window = OpenFixtureClient();
  ASSERT_NE(window, nullptr);
  window->actProjection()->trigger();
  Pump();
  ASSERT_TRUE(window->ShowingProjections());
  TfrmKIVUPrint* centre = RequestPrint();
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  for (const char* id : {"1475", "1476", "1477", "1478", "1479"})
    EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end()) << id;
  CheckOnly(*centre, {"1475", "1478"});
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  for (const char* phrase : {"Paycheck Projection: Accumulation", "Paycheck Projection: Cost of Waiting", "Years to Wait",
                             "Today", "\u00bd"})  // the half-year wait
    EXPECT_TRUE(text.contains(QString::fromUtf8(phrase)))
        << phrase << "\n" << text.toStdString();
}


TEST_F(PaycheckReportsPrint, TheThreePaycheckComparisonPrintsEachColumnOfTheComparisonPage) {
  TfrmPayCalc* window = OpenFixtureClient();
  ASSERT_NE(window, nullptr);
  {
    // With two columns the three-paycheck comparison is not offered.
    TfrmKIVUPrint* centre = RequestPrint();
    ASSERT_NE(centre, nullptr);
    const std::vector<std::string> listed = ListedReports(*centre);
    EXPECT_EQ(std::find(listed.begin(), listed.end(), "1473"), listed.end());
  }
  TframePayCalcs& calcs = window->CalcsFrame();
  if (calcs.VisiblePaycheckCount() < 2) calcs.AddPaycheck(1);
  calcs.AddPaycheck(2);
  // Proposed #1 in place of Quick Max: every column is the fixture's paycheck.
  Choose(*calcs.icbProp1Scenario(), static_cast<int>(pitProposed1));
  Pump();
  ASSERT_EQ(calcs.VisiblePaycheckCount(), 3);
  const std::string focused = IllustrationName(window->ActiveScenario());
  const std::string second = IllustrationName(window->SecondScenario());
  const std::string third = IllustrationName(window->ThirdScenario());
  ASSERT_NE(second, third);
  TfrmKIVUPrint* centre = RequestPrint();
  ASSERT_NE(centre, nullptr);
  std::map<std::string, std::string> captions;
  for (TReportTreeNode* row : centre->Tree().LeafReportRows()) captions[row->ReportID()] = row->Caption();
  ASSERT_EQ(captions.count("1473"), 1u);
  EXPECT_EQ(captions["1473"], "Paycheck Comparison: Current, " + second + " and " + third);
  CheckOnly(*centre, {"1473"});
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  for (const std::string& phrase : {std::string("Paycheck Comparison"), focused, second, third,
                                    std::string("Total Taxable"), std::string("Net Pay"),
                                    std::string("For illustrative purposes only.")})
    EXPECT_TRUE(text.contains(QString::fromStdString(phrase))) << phrase << "\n" << text.toStdString();
  // The three columns hold the same paycheck.
  for (const std::string& figure : kFixturePaycheckFigures)
    EXPECT_GE(Occurrences(text, figure), 3) << figure << "\n" << text.toStdString();
  // The columns stand in the order of the report's name: the current
  // paycheck, then the two proposal columns.
  const QString layout = PdfLayoutText(pdf);
  bool headerFound = false;
  for (const QString& line : layout.split('\n')) {
    const qsizetype at2 = line.indexOf(QString::fromStdString(second));
    const qsizetype at3 = line.indexOf(QString::fromStdString(third), at2 + 1);
    if (at2 < 0 || at3 < 0 || line.contains("Paycheck Comparison")) continue;
    headerFound = true;
    const qsizetype at1 = line.indexOf("Current");
    EXPECT_GE(at1, 0) << line.toStdString();
    EXPECT_LT(at1, at2) << line.toStdString();
    break;
  }
  EXPECT_TRUE(headerFound) << layout.toStdString();
  const QStringList netPay = RowCells(layout, "Net Pay");
  EXPECT_EQ(netPay, QStringList({"$1,429.05", "$1,429.05", "$1,429.05"})) << layout.toStdString();
  EXPECT_FALSE(text.contains("Paycheck Input Summary"));
}

// Quick Max in the first proposal and "Quick Max on the right": the report
// prints Quick Max last, and its name lists the paychecks in that order.
TEST_F(PaycheckReportsPrint, QuickMaxOnTheRightOrdersTheNameAsTheColumns) {
  TPaySetup* setup = PaycheckSetup();
  ASSERT_NE(setup, nullptr);
  setup->SetShowQuickGapOnRightInreport(true);
  struct Back {
    TPaySetup* Setup;
    ~Back() { Setup->SetShowQuickGapOnRightInreport(false); }
  } back{setup};
  TfrmPayCalc* window = OpenFixtureClient();
  ASSERT_NE(window, nullptr);
  TframePayCalcs& calcs = window->CalcsFrame();
  if (calcs.VisiblePaycheckCount() < 2) calcs.AddPaycheck(1);
  calcs.AddPaycheck(2);
  Choose(*calcs.icbProp1Scenario(), static_cast<int>(pitMaximum));
  Pump();
  ASSERT_EQ(calcs.VisiblePaycheckCount(), 3);
  ASSERT_EQ(window->SecondScenario(), pitMaximum);
  const std::string quickMax = IllustrationName(pitMaximum);
  const std::string other = IllustrationName(window->ThirdScenario());
  ASSERT_NE(other, quickMax);
  TfrmKIVUPrint* centre = RequestPrint();
  ASSERT_NE(centre, nullptr);
  std::map<std::string, std::string> captions;
  for (TReportTreeNode* row : centre->Tree().LeafReportRows()) captions[row->ReportID()] = row->Caption();
  ASSERT_EQ(captions.count("1473"), 1u);
  EXPECT_EQ(captions["1473"], "Paycheck Comparison: Current, " + other + " and " + quickMax);
  CheckOnly(*centre, {"1473"});
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString layout = PdfLayoutText(pdf);
  bool headerFound = false;
  for (const QString& line : layout.split('\n')) {
    if (line.contains("Paycheck Comparison") || !line.contains("Current")) continue;
    const qsizetype atOther = line.indexOf(QString::fromStdString(other));
    const qsizetype atMax = line.indexOf(QString::fromStdString(quickMax));
    if (atOther < 0 || atMax < 0) continue;
    headerFound = true;
    EXPECT_LT(atOther, atMax) << line.toStdString();
    break;
  }
  EXPECT_TRUE(headerFound) << layout.toStdString();
}

// The summary of the column in focus; the proposals are the fixture's
// paycheck, the second one has the focus once it is added.
TEST_F(PaycheckReportsPrint, ThePaycheckSummaryPrintsTheFocusedPaycheckAlone) {
  TfrmPayCalc* window = OpenFixtureClient();
  ASSERT_NE(window, nullptr);
  TframePayCalcs& calcs = window->CalcsFrame();
  if (calcs.VisiblePaycheckCount() < 2) calcs.AddPaycheck(1);
  calcs.AddPaycheck(2);
  Choose(*calcs.icbProp1Scenario(), static_cast<int>(pitProposed1));
  Pump();
  const std::string focused = IllustrationName(window->ActiveScenario());
  ASSERT_NE(window->ActiveScenario(), pitMaximum);
  TfrmKIVUPrint* centre = RequestPrint();
  ASSERT_NE(centre, nullptr);
  std::map<std::string, std::string> captions;
  for (TReportTreeNode* row : centre->Tree().LeafReportRows()) captions[row->ReportID()] = row->Caption();
  ASSERT_EQ(captions.count("1474"), 1u);
  EXPECT_EQ(captions["1474"], "Paycheck Summary: " + focused);
  CheckOnly(*centre, {"1474"});
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  for (const std::string& phrase : {std::string("Paycheck Summary"), focused, std::string("$2,000.00"),
                                    std::string("For illustrative purposes only.")})
    EXPECT_TRUE(text.contains(QString::fromStdString(phrase))) << phrase << "\n" << text.toStdString();
  // One column: each figure once; the proposal's take-home pay is the
  // current paycheck's, so its change is nothing.
  for (const std::string& figure : kFixturePaycheckFigures)
    EXPECT_EQ(Occurrences(text, figure), 1) << figure << "\n" << text.toStdString();
  const QString layout = PdfLayoutText(pdf);
  EXPECT_EQ(RowCells(layout, "Change in Take Home Pay"), QStringList({"$0.00"})) << layout.toStdString();
  EXPECT_TRUE(text.contains(kLaterW4Note)) << text.toStdString();
  EXPECT_FALSE(text.contains("Paycheck Comparison"));
}

// The projection's distribution and its summary: their pages, headings,
// prompts and the disclaimer.
TEST_F(PaycheckReportsPrint, TheProjectionDistributionAndSummaryPrintTheirPagesAndThePaycheck) {
  TfrmPayCalc* window = OpenFixtureClient();
  ASSERT_NE(window, nullptr);
  window->actProjection()->trigger();
  Pump();
  ASSERT_TRUE(window->ShowingProjections());
  TfrmKIVUPrint* centre = RequestPrint();
  ASSERT_NE(centre, nullptr);
  std::map<std::string, std::string> captions;
  for (TReportTreeNode* row : centre->Tree().LeafReportRows()) captions[row->ReportID()] = row->Caption();
  EXPECT_EQ(captions["1476"], "Paycheck Projection: Distribution");
  EXPECT_EQ(captions["1477"], "Paycheck Projection Summary");
  CheckOnly(*centre, {"1476", "1477"});
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  for (const char* phrase :
       {"Paycheck Projection: Distribution", "Monthly Distribution", "Accumulated Distributions",
        "End of Year Balance", "Paycheck Projection Summary", "Paycheck Summary", "Income per Paycheck",
        "Taxable Income", "Taxation", "Net Pay", "Contributions per Year",
        "Accumulation Rate of Return", "Years Until Retirement", "Estimated Balance(s) at Retirement",
        "Illustrated rates of return are compounded annually."})
    EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains("Paycheck Projection: Accumulation"));
  // The projected paycheck is the fixture's, in whole dollars: taxation is
  // 125.60 + 117.80 + 27.55 = 270.95.
  const QString layout = PdfLayoutText(pdf);
  for (const auto& [prompt, figure] : std::vector<std::pair<const char*, const char*>>{
           {"Income per Paycheck", "$2,000"}, {"Taxable Income", "$1,700"}, {"Taxation", "$271"}, {"Net Pay", "$1,429"}})
    EXPECT_EQ(RowCells(layout, prompt).value(0).toStdString(), figure) << prompt << "\n" << layout.toStdString();
  // The 403(b) takes its 10 %, and the charts draw their axes.
  EXPECT_TRUE(text.contains("403(b) Pre-Tax: Contributes 10% of gross pay.")) << text.toStdString();
  EXPECT_FALSE(text.contains("403(b) Pre-Tax: No contributions are made")) << text.toStdString();
  for (const char* title : {"Account Value", "Account Balance"})
    EXPECT_TRUE(text.contains(title)) << title << "\n" << text.toStdString();
}

// 2024 joint return: 129,200 less the 29,200 standard deduction is 100,000 of
// net taxable income: 10 % of 23,200, 12 % of 71,100 and 22 % of 5,700
// (Rev. Proc. 2023-34), 12,106 in all; the report closes with the return's
// overview.
TEST_F(PaycheckReportsPrint, TheForm1040BracketsOfAJointReturnOfOneHundredThousand) {
  TfrmPayCalc* window = OpenFixtureClient();
  ASSERT_NE(window, nullptr);
  TFed1040Calcs& federal = window->DataModule().Federal();
  federal.SetTaxYearID(2024);
  federal.SetFedStatusAbbr("M");
  for (int i = 0; i < kPaycheckIllustrationCount; ++i)
    window->DataModule().Paycheck(csClient, static_cast<TPaycheckIllustrationType>(i)).SetIncome(0);
  federal.ClientAnnual().SetInclude(true);
  federal.ClientAnnual().SetIncome(129200);
  window->Show1040Analysis();
  Pump();
  ASSERT_TRUE(window->Showing1040());
  TfrmKIVUPrint* centre = RequestPrint();
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  for (const char* id : {"1470", "1471", "1472", "1479"})
    EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end()) << id;
  EXPECT_EQ(std::find(listed.begin(), listed.end(), "1335"), listed.end());
  CheckOnly(*centre, {"1472"});
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  ASSERT_EQ(federal.Current().NetTaxable(), Currency(100000));
  for (const char* phrase : {"Form 1040 Tax Brackets", "$23,200", "$2,320", "$94,300", "$71,100", "$8,532",
                             "$201,050", "$5,700", "$1,254", "22%", "Net Taxable", "$100,000", "Tax Due", "$12,106"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase << "\n" << text.toStdString();
}

}  // namespace
}  // namespace kivu
