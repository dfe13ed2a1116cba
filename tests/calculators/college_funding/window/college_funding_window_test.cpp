// The college funding window as a user meets it: the program's own start-up
// on the embedded database, the calculator opened from the program list on
// the open client, its students edited and its results shown.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <fstream>
#include <QTableWidget>
#include <algorithm>

#include "calculators/college_funding/college_funding_window.h"
#include "calculators/college_funding/college_result_pages.h"
#include "calculators/college_funding/college_setup_page.h"
#include "calculators/college_funding/model/college_funding_calc.h"
#include "calculators/college_funding/model/college_setup.h"
#include "calculators/college_funding/model/college_types_table.h"
#include <QToolButton>
#include "datamodules/master_dm.h"
#include "shared/cmdline.h"
#include "shared/diag_logger.h"
#include "shared/rtl/format.h"
#include "shell/main/gap_window_session.h"
#include "ui/charts/chart.h"
#include "ui/charts/chart_series.h"
#include "ui/framework/setup_form.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {
namespace {

using namespace kivu::test;

class CollegeFundingWindow : public GapWindowSession {
protected:
  QAction* ProgramAction() {
    return FMaster->ProgramAction(TfrmChildCollegeFunding::Class());
  }
  TfrmChildCollegeFunding* OpenCollegeFunding() {
    QAction* action = ProgramAction();
    if (!action) return nullptr;
    action->trigger();
    for (int i = 0; i < 20; ++i) {
      for (QWidget* child : FMaster->Mdi().Children())
        if (auto* window = qobject_cast<TfrmChildCollegeFunding*>(child)) return window;
      Pump(1);
    }
    return nullptr;
  }
  static void Rename(TfrmChildCollegeFunding& aWindow, const QString& aName) {
    aWindow.edtStudentName()->setText(aName);
    aWindow.edtStudentName()->setModified(true);
    aWindow.NameEdited();
    Pump();
  }
  static void ShowCalculations(TfrmChildCollegeFunding& aWindow) {
    ASSERT_TRUE(aWindow.pgCtrl()->setCurrentIndex(1));
    Pump();
  }
};

TEST_F(CollegeFundingWindow, TheProgramListOpensItOnTheOpenClientAndTheSettingsOfferItsPage) {
  QAction* action = ProgramAction();
  ASSERT_NE(action, nullptr);
  TfrmChildCollegeFunding* window = OpenCollegeFunding();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(TfrmChildCollegeFunding::Class().ClassGetBitmap(32).isNull());
  // A client without a record: one new student and the new model's values.
  ASSERT_EQ(window->Calcs().Students().Count(), 1);
  EXPECT_EQ(window->grdStudents()->rowCount(), 1);
  EXPECT_EQ(window->Calcs().Balance(), Currency());
  EXPECT_FALSE(window->DataChanged());
  // The window's settings page is offered by the settings window.
  const auto offered = SetupFormsToOffer(true);
  EXPECT_NE(std::find(offered.begin(), offered.end(), &TfrmSetupColleges::Class()), offered.end());
  EXPECT_EQ(window->DefaultSetup(), TfrmSetupColleges::ClassCalculatorName());

  // What is typed is saved for the open client by the main window's save.
  window->curBalance()->setFocus();
  Type(*window->curBalance(), "2500");
  EXPECT_EQ(window->Calcs().Balance(), Currency(2500));
  EXPECT_TRUE(window->DataChanged());
  FMaster->SaveData(false);
  Pump();
  EXPECT_EQ(GetMasterDM().DBAccess().GetRecordCount(nullptr, "CollegeInfo",
                                                    "Client_Id=" + std::to_string(GetMasterDM().ClientID())),
            1);
}

TEST_F(CollegeFundingWindow, StudentsKeepAtLeastOneAndUniqueNames) {
  TfrmChildCollegeFunding* window = OpenCollegeFunding();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->btnDeleteStudent()->isEnabled());
  window->DeleteStudent();  // the last student stays
  EXPECT_EQ(window->Calcs().Students().Count(), 1);

  window->AddStudent();
  ASSERT_EQ(window->Calcs().Students().Count(), 2);
  EXPECT_TRUE(window->btnDeleteStudent()->isEnabled());
  EXPECT_EQ(window->edtStudentName()->text(), "Student Name #1");
  {
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk});
    Rename(*window, "STUDENT NAME");
    EXPECT_TRUE(dialogs.allAnswered());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].contains("Unable to rename student: student name already exists."))
        << dialogs.shown()[0].toStdString();
  }
  EXPECT_EQ(window->edtStudentName()->text(), "Student Name #1");
  EXPECT_EQ(window->Calcs().Students().Items(1).Name(), "Student Name #1");
  Rename(*window, "  Ann ");
  EXPECT_EQ(window->Calcs().Students().Items(1).Name(), "Ann");
  EXPECT_EQ(window->grdStudents()->item(1, 1)->text(), "Ann");

  {
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk});
    window->DeleteStudent();
    EXPECT_TRUE(dialogs.allAnswered());
  }
  ASSERT_EQ(window->Calcs().Students().Count(), 1);
  EXPECT_EQ(window->Calcs().Students().Items(0).Name(), "Student Name");
}

TEST_F(CollegeFundingWindow, AChildBornIn2020IsEnteredAndStartsCollegeAtEighteen) {
  TfrmChildCollegeFunding* window = OpenCollegeFunding();
  ASSERT_NE(window, nullptr);
  Type(*window->dteDOB(), "10/15/2020");
  const TCollegeStudent& student = window->Calcs().Students().Items(0);
  EXPECT_EQ(student.DOB(), EncodeDate(2020, 10, 15));
  // Born in October: the school year after the eighteenth birthday's.
  EXPECT_EQ(student.EnrollmentDate(), EncodeDate(2039, 9, 1));
  EXPECT_EQ(window->dteCollegeDate()->Value(), std::optional<TDateTime>(EncodeDate(2039, 9, 1)));
}

TEST_F(CollegeFundingWindow, AMissingTypeShowsOnlyErrorMessagesAndPrintingNeedsResults) {
  TfrmChildCollegeFunding* window = OpenCollegeFunding();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->PrintAvailable());  // "Data Entry"
  ShowCalculations(*window);
  ASSERT_EQ(window->CalcFrames().size(), 4u);
  EXPECT_EQ(window->VisiblePages(), (std::vector<bool>{true, true, true, false}));
  EXPECT_TRUE(window->PrintAvailable());
  auto* overview = dynamic_cast<TframeCFOverview*>(window->CalcFrames()[0]);
  ASSERT_NE(overview, nullptr);
  EXPECT_TRUE(overview->TotalExpenses()->text().startsWith("$")) << overview->TotalExpenses()->text().toStdString();

  ASSERT_TRUE(window->pgCtrl()->setCurrentIndex(0));
  Pump();
  // The student's type is no longer among the settings' types.
  window->Calcs().Students().Items(0).SetCollegeTypeID(4242);
  window->cbCollegeType()->setCurrentIndex(-1);
  ShowCalculations(*window);
  EXPECT_EQ(window->VisiblePages(), (std::vector<bool>{false, false, false, true}));
  EXPECT_FALSE(window->PrintAvailable());
  auto* messages = dynamic_cast<TframeCollegeCalcErrorMsgs*>(window->CalcFrames()[3]);
  ASSERT_NE(messages, nullptr);
  ASSERT_EQ(messages->Messages()->rowCount(), 1);
  EXPECT_EQ(messages->Messages()->item(0, 1)->text(), "College type not found for Student Name");
}

TEST_F(CollegeFundingWindow, TheEntryDateMovesByYearsAndTheTypeListOpensItsSettingsPage) {
  TfrmChildCollegeFunding* window = OpenCollegeFunding();
  ASSERT_NE(window, nullptr);
  Type(*window->dteDOB(), "8/15/2012");
  ASSERT_EQ(window->Calcs().Students().Items(0).EnrollmentDate(), EncodeDate(2030, 9, 1));
  QTest::keyClick(window->dteCollegeDate(), Qt::Key_Up);
  EXPECT_EQ(window->Calcs().Students().Items(0).EnrollmentDate(), EncodeDate(2031, 9, 1));
  QTest::keyClick(window->dteCollegeDate(), Qt::Key_Down);
  QTest::keyClick(window->dteCollegeDate(), Qt::Key_Down);
  EXPECT_EQ(window->Calcs().Students().Items(0).EnrollmentDate(), EncodeDate(2029, 9, 1));
  std::string asked;
  window->OnEditSetup = [&](TCalculateForm*, const std::string& aSetup, const std::string&) { asked = aSetup; };
  window->btnEditCollegeTypes()->click();
  EXPECT_EQ(asked, "College Types");
}

// The settings page over the open client database: built-in rows keep their
// names and costs, an appended row is stored, a removed one deleted.
TEST_F(CollegeFundingWindow, TheCollegeTypesPageStoresAndRemovesTheAdvisersTypes) {
  TCollegeSetup setup;
  TfrmSetupColleges page;
  page.SetSetup(&setup);
  page.LoadSettings();
  QTableWidget& grid = *page.grdTypes();
  ASSERT_EQ(grid.rowCount(), 8);
  EXPECT_FALSE(grid.item(0, 0)->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(grid.item(0, 1)->flags() & Qt::ItemIsUserCheckable);
  grid.item(1, 1)->setCheckState(Qt::Unchecked);
  page.AppendType();
  ASSERT_EQ(grid.rowCount(), 9);
  EXPECT_TRUE(grid.item(8, 0)->flags() & Qt::ItemIsEditable);
  grid.item(8, 0)->setText("Trade School");
  page.SaveSettings();
  ASSERT_EQ(setup.CollegeTypes().Count(), 9);
  EXPECT_FALSE(setup.CollegeTypes().GetByID(2)->Visible());
  TDBAccess& db = GetMasterDM().DBAccess();
  SaveCollegeTypesTable(db, setup.CollegeTypes());
  const int id = setup.CollegeTypes().Items(8).ID();
  EXPECT_GT(id, 100);
  EXPECT_EQ(db.GetRecordCount(nullptr, "CollegeTypes", "CollegeType_Id=" + std::to_string(id)), 1);
  page.LoadSettings();
  grid.removeRow(8);
  page.SaveSettings();
  SaveCollegeTypesTable(db, setup.CollegeTypes());
  EXPECT_EQ(db.GetRecordCount(nullptr, "CollegeTypes", "CollegeType_Id=" + std::to_string(id)), 0);
}

// Printing on "Calculations": the centre lists the college funding report,
// and the PDF holds the students and the savings the Overview page shows.
TEST_F(CollegeFundingWindow, TheCollegeReportPrintsTheStudentsAndTheRecommendedSavings) {
  TfrmChildCollegeFunding* window = OpenCollegeFunding();
  ASSERT_NE(window, nullptr);
  Rename(*window, "Ann");
  Type(*window->dteDOB(), "8/15/2012");
  window->AddStudent();
  Rename(*window, "Bob");
  Type(*window->dteDOB(), "10/15/2015");
  ShowCalculations(*window);
  ASSERT_TRUE(window->PrintAvailable());
  auto* overview = dynamic_cast<TframeCFOverview*>(window->CalcFrames()[0]);
  ASSERT_NE(overview, nullptr);
  const QString savings = overview->MonthlyStartingToday()->text();
  ASSERT_TRUE(savings.startsWith("$")) << savings.toStdString();
  // The Chart page shows only the expenses; the report shows every series.
  auto* chartPage = dynamic_cast<TframeCollegeCalcChart*>(window->CalcFrames()[1]);
  ASSERT_NE(chartPage, nullptr);
  chartPage->DisplayOption(1)->setChecked(true);
  const auto shown = [chartPage] {
    QStringList titles;
    kui::charts::Chart& chart = chartPage->Chart()->chart();
    for (int i = 0; i < chart.SeriesCount(); ++i)
      if (chart.SeriesAt(i).Visible) titles << chart.SeriesAt(i).Title;
    return titles;
  };
  EXPECT_EQ(shown(), QStringList{"College Expenses"});

  kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
  Pump();
  auto* centre = FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  EXPECT_NE(std::find(listed.begin(), listed.end(), "1306"), listed.end());
  EXPECT_EQ(CheckedReports(*centre), (std::vector<std::string>{"1306"}));
  WaitForPreview(*centre);
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  for (const QString& phrase : {QString("College Funding"), QString("Ann"), QString("Bob"),
                                "Monthly savings starting next month " + savings})
    EXPECT_TRUE(text.contains(phrase)) << phrase.toStdString() << "\n" << text.toStdString();
  // The "CollegeYears" picture keeps its texts: the legend names all three
  // series, and the footer under it explains the chart.
  for (const char* phrase : {"College Expenses", "Plan A - Balance for Proposed Scenario Savings",
                             "Balance for Current Savings Scenario", "This chart illustrates the interaction"})
    EXPECT_TRUE(text.contains(phrase)) << phrase << "\n" << text.toStdString();
  // The page still shows what the adviser chose.
  EXPECT_EQ(shown(), QStringList{"College Expenses"});
}

// The display options choose the balance areas beside the expense bars; the
// area that ends higher is drawn behind the other.
TEST_F(CollegeFundingWindow, TheChartShowsTheChosenSeries) {
  TfrmChildCollegeFunding* window = OpenCollegeFunding();
  ASSERT_NE(window, nullptr);
  Type(*window->dteDOB(), "8/15/2012");
  ShowCalculations(*window);
  auto* chartPage = dynamic_cast<TframeCollegeCalcChart*>(window->CalcFrames()[1]);
  ASSERT_NE(chartPage, nullptr);
  kui::charts::Chart& chart = chartPage->Chart()->chart();
  const auto visible = [&chart](const QString& aTitle) {
    for (int i = 0; i < chart.SeriesCount(); ++i)
      if (chart.SeriesAt(i).Title.trimmed() == aTitle) return chart.SeriesAt(i).Visible;
    ADD_FAILURE() << aTitle.toStdString();
    return false;
  };
  const QString expenses = "College Expenses", proposed = "Plan A - Balance for Proposed Scenario Savings",
                current = "Balance for Current Savings Scenario";
  struct Case {
    int Option;
    bool Proposed, Current;
  };
  for (const Case& c : {Case{0, true, true}, Case{1, false, false}, Case{2, false, true}, Case{3, true, false}}) {
    chartPage->DisplayOption(c.Option)->setChecked(true);
    EXPECT_TRUE(visible(expenses)) << c.Option;
    EXPECT_EQ(visible(proposed), c.Proposed) << c.Option;
    EXPECT_EQ(visible(current), c.Current) << c.Option;
  }
  // One point a month for each series.
  const int months = window->Calcs().MonthlyCashFlow().Count();
  ASSERT_GT(months, 0);
  for (int i = 0; i < chart.SeriesCount(); ++i) EXPECT_EQ(chart.SeriesAt(i).Count(), months);
  // No savings yet: the proposed balance ends higher and is drawn first.
  EXPECT_EQ(chart.SeriesAt(0).Title, proposed);
}

// The grid shows the expense, current and proposed pairs under their bands;
// waiting before saving is worked out but its band stays hidden. "Export
// Data" writes what shows to the file chosen in "Save College Data".
TEST_F(CollegeFundingWindow, TheGridShowsTheScenariosAndExportsWhatShows) {
  TfrmChildCollegeFunding* window = OpenCollegeFunding();
  ASSERT_NE(window, nullptr);
  Type(*window->dteDOB(), "8/15/2012");
  ShowCalculations(*window);
  auto* gridPage = dynamic_cast<TframeCollegeGrid*>(window->CalcFrames()[2]);
  ASSERT_NE(gridPage, nullptr);
  kui::GridView& grid = *gridPage->Grid();
  const TCollegeCashFlows& monthly = window->Calcs().MonthlyCashFlow();
  ASSERT_GT(monthly.Count(), 12);
  gridPage->ValueType()->setCurrentIndex(0);
  Pump();
  ASSERT_EQ(grid.gridModel()->recordCount(), monthly.Count());

  struct Band {
    const char* Caption;
    bool Shown;
    QStringList Columns;
  };
  for (const Band& b : {Band{"Current Scenario", true, {"Deposit", "Balance"}},
                        Band{"Plan A - Proposed Scenario", true, {"Deposit", "Balance"}},
                        Band{"Plan B - Wait 12 Months", false, {"Deposit", "Funding"}}}) {
    kui::GridBand* band = grid.bandByPath({b.Caption});
    ASSERT_NE(band, nullptr) << b.Caption;
    EXPECT_EQ(band->isShown(), b.Shown) << b.Caption;
    QStringList captions;
    for (const kui::GridColumn* column : band->columns()) captions << column->Caption;
    EXPECT_EQ(captions, b.Columns) << b.Caption;
  }
  // The last row with an expense, in whole dollars.
  int last = monthly.Count() - 1;
  while (last > 0 && monthly.Items(last).FExpense <= Currency()) --last;
  const TCollegeCashFlow& row = monthly.Items(last);
  EXPECT_EQ(grid.gridModel()->displayText(last, 0).toStdString(), DateToStr(row.FDate));
  EXPECT_EQ(grid.gridModel()->displayText(last, 1).toStdString(), FormatFloat("#,##0;(#,##0)", row.FExpense.ToExtended()));
  EXPECT_EQ(grid.gridModel()->displayText(last, 1).contains('.'), false);

  QTemporaryDir dir;
  {
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Save, mrOk, dir.filePath("college"), 3});
    gridPage->ExportButton()->click();
    Pump();
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(dialogs.lastFileSpec().Title, "Save College Data");
  }
  std::ifstream in(dir.filePath("college.TXT").toStdString(), std::ios::binary);
  ASSERT_TRUE(in.good());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  ASSERT_EQ(static_cast<int>(lines.size()), 1 + monthly.Count());
  EXPECT_EQ(lines[0], "Date\tCollege Expense\tDeposit\tBalance\tDeposit\tBalance") << "no wait columns";
  const std::string amount = FormatFloat("#,##0;(#,##0)", row.FExpense.ToExtended());
  EXPECT_EQ(lines[1 + last].substr(0, DateToStr(row.FDate).size() + 1 + amount.size()),
            DateToStr(row.FDate) + "\t" + amount);

  // Annual values: one row a year, the first column captioned "Year".
  gridPage->ValueType()->setCurrentIndex(1);
  Pump();
  EXPECT_EQ(grid.columns()[0].Caption, "Year");
  const TCollegeCashFlows& annual = window->Calcs().AnnualCashFlow();
  ASSERT_EQ(grid.gridModel()->recordCount(), annual.Count());
  EXPECT_EQ(grid.gridModel()->displayText(0, 0), QString::number(annual.Items(0).FYear));
  {
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Save, mrCancel, std::nullopt});
    EXPECT_EQ(gridPage->ExportData(), "");
  }
}

// With diagnostic logging on, the chart's rows go to the log as "Chart Data",
// one line a month; with it off nothing is written.
TEST_F(CollegeFundingWindow, TheChartRowsAreLoggedOnlyWithLoggingOn) {
  QTemporaryDir dir;
  const std::string logFile = dir.filePath("college.log").toStdString();
  const std::string oldFile = DiagLogger().LogFileName();
  DiagLogger().SetLogFileName(logFile);
  const auto logText = [&] {
    std::ifstream in(logFile, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  TfrmChildCollegeFunding* window = OpenCollegeFunding();
  ASSERT_NE(window, nullptr);
  Type(*window->dteDOB(), "8/15/2012");
  ShowCalculations(*window);
  EXPECT_EQ(logText().find("Chart Data"), std::string::npos);

  SetCommandLine(std::vector<std::string>{"kivu", "/CS"});
  InitCodeSiteLogging();
  window->CalcFrames()[1]->UpdateControls();
  SetCommandLine(std::vector<std::string>{"kivu"});
  InitCodeSiteLogging();
  DiagLogger().SetLogFileName(oldFile);

  const std::string text = logText();
  const size_t at = text.find("Chart Data");
  ASSERT_NE(at, std::string::npos) << text;
  const TCollegeCashFlows& monthly = window->Calcs().MonthlyCashFlow();
  ASSERT_GT(monthly.Count(), 0);
  const std::string rows = text.substr(at);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), monthly.Count() + 1) << "a line a month after the heading";
  const TCollegeCashFlow& first = monthly.Items(0);
  EXPECT_NE(rows.find("\n\t" + FormatDateTime("mm/yyyy", first.FDate) + "\tExpense " + CurrToStr(first.FExpense) +
                      "\tProposed " + CurrToStr(first.FProposedBalance) + "\tCurrent " +
                      CurrToStr(first.FCurrentBalance)),
            std::string::npos)
      << rows;
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

class CollegeFundingFigures : public CollegeFundingWindow {
protected:
  ScopedFixedClock FClock{EncodeDate(2026, 3, 15)};
};

// A new student is a child of ten today, not an adult.
TEST_F(CollegeFundingFigures, ANewStudentIsAChild) {
  TfrmChildCollegeFunding* window = OpenCollegeFunding();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->dteDOB()->Value(), std::optional<TDateTime>(EncodeDate(2016, 3, 15)));
  EXPECT_EQ(window->dteCollegeDate()->Value(), std::optional<TDateTime>(EncodeDate(2034, 9, 1)));
}

// Born 3/1/2015, college from 9/1/2033 for 4 years, the first built-in type
// (4-year private, 51,690.00 a year at 2021-22 prices, raised each
// 1 September), paid once a year.
//  0 %: the cost shown is 51,690.00 and the total 4 x 51,690 = 206,760.
//  5 %: four increases since (Sept. 2022-2025) make the cost shown
//   51,690 x 1.05^4 = 62,829.52; eight more to Sept. 2033 give the first
//   year 62,829.52 x 1.05^8 = 92,827.82, then 97,469.21, 102,342.67 and
//   107,459.80: 400,099.50, shown in whole dollars.
TEST_F(CollegeFundingFigures, TheTotalIsTheSumOfTheShownCostsOverTheYearsOfStudy) {
  TfrmChildCollegeFunding* window = OpenCollegeFunding();
  ASSERT_NE(window, nullptr);
  Type(*window->dteDOB(), "3/1/2015");
  ASSERT_EQ(window->dteCollegeDate()->Value(), std::optional<TDateTime>(EncodeDate(2033, 9, 1)));
  struct Case {
    const char* Increase;
    Currency Shown;
    const char* Total;
  } cases[] = {{"0", Currency(51690), "$206,760"}, {"5", Currency(62829.52), "$400,099"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Increase);
    ASSERT_TRUE(window->pgCtrl()->setCurrentIndex(0));
    Pump();
    Type(*window->pctCOLA(), c.Increase);
    EXPECT_EQ(window->curAnnualCost()->Value(), std::optional<Currency>(c.Shown));
    EXPECT_FALSE(window->curAnnualCost()->isEnabled());  // the type's cost, not an entry
    ShowCalculations(*window);
    auto* overview = dynamic_cast<TframeCFOverview*>(window->CalcFrames()[0]);
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->TotalExpenses()->text(), c.Total);
  }
}

}  // namespace
}  // namespace kivu
