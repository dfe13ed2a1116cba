// The federal life insurance page as a user reaches it: the program's own
// start-up on the embedded database, Jane and her spouse both entered on
// FERS, Gap Analysis opened from the main window, the Calculations page
// listing and opening the page, its elections stored in the client
// database, and its report printed through the report centre.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fstream>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "gap/fegli/data/fegli_data_dm.h"
#include "gap/fegli/data/fegli_grid_data.h"
#include "gap/fegli/data/fegli_inputs.h"
#include "gap/fegli/data/fegli_print_dm.h"
#include "gap/fegli/fegli_calculator.h"
#include "gap/fegli/fegli_codes_window.h"
#include "gap/fegli/fegli_page.h"
#include "gap/input/pages/setup_page.h"
#include "gap_core/settings/pension_config.h"
#include "pension/federal/fegli_codes.h"
#include "model/model_constants.h"
#include "reports/engine/report_graphics.h"
#include "shell/main/gap_window_session.h"
#include "ui/charts/chart.h"
#include "ui/framework/masked_edit.h"
#include "ui/framework/nav_bar.h"
#include "ui/grid/grid_view.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapFEGLIPage : public GapWindowSession {
protected:
  // Pay of $2,500 every two weeks: $65,000 a year.
  void EnterPerson(TfrmGapAnalysis& aGap, bool aSpouse, const QString& aDOB) {
    TframeFederalPerson* person = aSpouse ? static_cast<TframeFederalPerson*>(ShowPage<TframeFedSpouse>(aGap))
                                          : static_cast<TframeFederalPerson*>(ShowPage<TframeFedClient>(aGap));
    ASSERT_NE(person, nullptr);
    Type(*person->dbdteDOB(), aDOB);
    Type(*person->dbspnPayPerYear(), "26");
    Type(*person->dbcurPayrollIncome(), "2500");
    TframeFedBasePension* plan = aSpouse ? static_cast<TframeFedBasePension*>(ShowPage<TframeFedSpousePension>(aGap))
                                         : static_cast<TframeFedBasePension*>(ShowPage<TframeFedClientPension>(aGap));
    ASSERT_NE(plan, nullptr);
    Choose(*plan->dbicbPensionPlans(), FERS_ID);
    Type(*plan->dbdteDB_DOE(), "9/1/1996");
    FMaster->SaveData(false);
    Pump();
  }
  TfrmGapAnalysis* EnterCouple(TfrmGapAnalysis& aGap) {
    TframeFedSetup* setup = ShowPage<TframeFedSetup>(aGap);
    EXPECT_NE(setup, nullptr);
    if (!setup) return nullptr;
    setup->lrbSpouseInclude()->click();
    Pump();
    EnterPerson(aGap, false, "3/15/1976");
    EnterPerson(aGap, true, "6/1/1978");
    return &aGap;
  }
  TfrmDBCalcFEGLI* OpenPage(TfrmGapAnalysis& aGap, std::vector<std::string>* aLinks = nullptr) {
    kui::PageControl& tabs = *aGap.pgCtrl();
    for (int i = 0; i < tabs.count(); ++i)
      if (tabs.pageCaption(i) == "Calculations") EXPECT_TRUE(tabs.setCurrentIndex(i));
    Pump();
    TframeFederalCalcs* calcs = aGap.ActiveCalcsPage();
    if (!calcs) return nullptr;
    if (aLinks)
      for (int i = 0; i < calcs->CalcPagesGroup()->linkCount(); ++i)
        aLinks->push_back(calcs->CalcPagesGroup()->link(i)->caption().toStdString());
    calcs->SelectLinkByCaption("Federal Employee Group Life Insurance");
    Pump();
    return dynamic_cast<TfrmDBCalcFEGLI*>(calcs->ActiveCalculator());
  }
  static std::int64_t Rows(const std::string& aWhere) {
    return GetMasterDM().DBAccess().GetRecordCount(nullptr, "FEGLIInfo", aWhere);
  }
  // The first column of the first row, read in a transaction of its own.
  static std::string CellOf(const std::string& aSQL) {
    TDBAccess& db = GetMasterDM().DBAccess();
    auto tx = db.CreateTransaction(true);
    auto c = db.CreateCursor(tx.get(), aSQL);
    c->Open();
    const std::string v = c->Eof() ? "<none>" : c->Fields(0).AsString();
    c.reset();
    tx->Commit();
    return v;
  }
  static QCheckBox& Box(TframeFEGLICalculator& aCalc, const char* aName) {
    return *aCalc.findChild<QCheckBox*>(aName);
  }
  static QSpinBox& Spin(TframeFEGLICalculator& aCalc, const char* aName) {
    return *aCalc.findChild<QSpinBox*>(aName);
  }
  static QComboBox& Combo(TframeFEGLICalculator& aCalc, const char* aName) {
    return *aCalc.findChild<QComboBox*>(aName);
  }
  static int Stored(TframeFEGLICalculator& aCalc, const char* aField) {
    return static_cast<int>(aCalc.DataModule().dsqFEGLI().FieldByName(aField).AsInteger());
  }
};

TEST_F(GapFEGLIPage, TheCalculationsPageListsThePageWhichStoresBothPersonsElections) {
  TfrmGapAnalysis* gap = EnterCouple(*OpenGapAnalysis());
  ASSERT_NE(gap, nullptr);
  const std::int64_t client = GetMasterDM().GetPersonID(csClient);
  const std::int64_t spouse = GetMasterDM().GetPersonID(csSpouse);
  std::vector<std::string> links;
  TfrmDBCalcFEGLI* page = OpenPage(*gap, &links);
  EXPECT_NE(std::find(links.begin(), links.end(), "Federal Employee Group Life Insurance"), links.end());
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->AllowCS());
  // Both persons' rows exist once the page shows, one each.
  EXPECT_EQ(Rows("Person_ID = " + std::to_string(client)), 1);
  EXPECT_EQ(Rows("Person_ID = " + std::to_string(spouse)), 1);
  TframeFEGLICalculator& calc = page->Calculator();
  EXPECT_EQ(calc.ClientSpouse(), csClient);
  EXPECT_TRUE(calc.DataLoaded(csClient));
  EXPECT_TRUE(calc.DataLoaded(csSpouse));

  // Basic elected: the published premium of a $67,000 Basic amount.
  ASSERT_FALSE(Box(calc, "chkBasicCoverage").isChecked());
  Box(calc, "chkBasicCoverage").click();
  Pump();
  EXPECT_EQ(calc.FEGLICalcs().CurrentBiWeekly().Basic, Currency(10.72));
  EXPECT_EQ(calc.SummaryValue(0, 0, 0)->text(), "$10.72");
  EXPECT_EQ(calc.SummaryValue(0, 0, 1)->text(), "$23.23");
  EXPECT_EQ(CellOf("select BasicCoverage from FEGLIInfo where Person_ID = " + std::to_string(client)), "T");
  // The person's federal account holds the same figures as the summary.
  auto* person = dynamic_cast<TRetirePerson*>(&gap->RetireCalcs()->Persons(csClient));
  ASSERT_NE(person, nullptr);
  TFEGLIClass* account = FederalFEGLIOf(*person);
  ASSERT_NE(account, nullptr);
  account->Calculate();
  EXPECT_EQ(account->CostToday(), calc.FEGLICalcs().CostToday());
  EXPECT_EQ(account->CostAtRetire(), calc.FEGLICalcs().CostAtRetire());
  EXPECT_EQ(page->RetireMonthlyCost(csClient), FEGLIMonthlyOf(calc.FEGLICalcs().CostAtRetire()));

  // The spouse's cost leaves the client shown and nothing pending posted.
  calc.DataModule().dsqFEGLI().Edit();
  calc.DataModule().dsqFEGLI().FieldByName("YEARS").SetAsInteger(12);
  EXPECT_EQ(page->RetireMonthlyCost(csSpouse), Currency());
  EXPECT_EQ(calc.ClientSpouse(), csClient);
  EXPECT_EQ(calc.DataModule().dsqFEGLI().State(), dsEdit);
  calc.DataModule().dsqFEGLI().Cancel();
}

TEST_F(GapFEGLIPage, CodesReductionsDependentsAndTheYearsView) {
  TfrmGapAnalysis* gap = EnterCouple(*OpenGapAnalysis());
  ASSERT_NE(gap, nullptr);
  TfrmDBCalcFEGLI* page = OpenPage(*gap);
  ASSERT_NE(page, nullptr);
  TframeFEGLICalculator& calc = page->Calculator();

  TfrmFEGLICodes* codes = calc.ShowFEGLICodes();
  ASSERT_NE(codes, nullptr);
  codes->edtFEGLICode()->setFocus();
  QTest::keyClicks(codes->edtFEGLICode(), "z");
  EXPECT_EQ(codes->edtFEGLICode()->text(), "Z");
  EXPECT_EQ(codes->VisibleCodes(), (QStringList{"Z1", "Z2", "Z3", "Z4", "Z5"}));
  codes->edtFEGLICode()->clear();
  QTest::keyClicks(codes->edtFEGLICode(), "9");
  EXPECT_EQ(codes->VisibleCodes(), QStringList{"90"});
  codes->edtFEGLICode()->clear();
  codes->tblvwFELIGCodes()->setCurrentCell(0, 0);
  QTest::keyClicks(codes->edtFEGLICode(), "q3");
  codes->findChild<QPushButton*>("btnOK")->click();
  Pump();
  EXPECT_EQ(Stored(calc, "OPTIONBMULTIPLIER"), 3);
  EXPECT_EQ(Stored(calc, "OPTIONCMULTIPLIER"), 3);
  EXPECT_TRUE(calc.DataModule().dsqFEGLI().FieldByName("OPTIONB").AsBoolean());

  // Full reduction stores the multiple; partial keeps it and allows 0.
  Combo(calc, "cmbOptionBReduce").setCurrentIndex(2);
  Pump();
  EXPECT_EQ(Stored(calc, "OPTIONBAGE65MULTIREDUCE"), 3);
  Combo(calc, "cmbOptionBReduce").setCurrentIndex(1);
  Pump();
  EXPECT_EQ(Stored(calc, "OPTIONBAGE65MULTIREDUCE"), 3);
  EXPECT_EQ(Spin(calc, "spnOptionBMultiReduce").minimum(), 0);
  Spin(calc, "spnOptionBMultiplier").setValue(2);
  Pump();
  EXPECT_EQ(Stored(calc, "OPTIONBAGE65MULTIREDUCE"), 2);

  // C0 then Option B ticked: one times pay.
  calc.ApplyFEGLICode(FindFEGLICode("C0") - FEGLICodes().data());
  Pump();
  EXPECT_EQ(Stored(calc, "OPTIONBMULTIPLIER"), 0);
  Box(calc, "chkOptionB").click();
  Pump();
  EXPECT_EQ(calc.FEGLICalcs().OptionBMultiplier, 1);
  EXPECT_GT(calc.FEGLICalcs().CurrentBiWeekly().OptionB, Currency());

  // Dependents: two default rows; lowering past edited rows asks first.
  Box(calc, "chkOptionC").click();
  Pump();
  calc.SetDependentCount(3);
  Pump();
  ASSERT_EQ(calc.DataModule().dsqDependents().RecordCount(), 3);
  EXPECT_EQ(calc.DependentsGrid()->item(1, 0)->text(), "Dependent");
  EXPECT_EQ(calc.DependentsGrid()->item(1, 2)->text(), "1/1/1980");
  calc.DependentsGrid()->item(1, 0)->setText("Ann");
  calc.DependentsGrid()->item(2, 1)->setCheckState(Qt::Checked);
  Pump();
  EXPECT_EQ(calc.DependentsGrid()->item(2, 2)->text(), "N/A");
  {
    kui::ScriptedDialogs answers;
    answers.expect({kui::ScriptedDialogs::Kind::Message, mrNo});
    calc.SetDependentCount(1);
    EXPECT_TRUE(answers.allAnswered());
  }
  EXPECT_EQ(calc.DataModule().dsqDependents().RecordCount(), 3);
  calc.UpdateCalcs();
  ASSERT_EQ(calc.FEGLICalcs().OptionCDependents.size(), 3u);
  EXPECT_EQ(calc.FEGLICalcs().OptionCDependents[2].DOB, EncodeDate(1980, 1, 1));

  // The years view: every paycheck shows dates and premiums per paycheck.
  Box(calc, "chkShowPremiumDetails").setChecked(true);
  Box(calc, "chkShowCoverageDetails").setChecked(true);
  calc.SetDisplayValues(fydmPerPaycheck);
  Pump();
  kui::GridView& grid = *calc.Grid();
  EXPECT_EQ(grid.columns()[TFEGILGridData::fgiYear].Caption, "Date");
  EXPECT_EQ(grid.columns()[TFEGILGridData::fgiPremium].Caption, "Per Paycheck");
  EXPECT_EQ(calc.GridData().RecordCount(), static_cast<int>(calc.FEGLICalcs().Paychecks().size()));
  calc.SetDisplayValues(fydmShowYears);
  Pump();
  EXPECT_EQ(grid.columns()[TFEGILGridData::fgiYear].Caption, "Year");
  EXPECT_EQ(grid.columns()[TFEGILGridData::fgiPremium].Caption, "Annual");
  EXPECT_TRUE(grid.isColumnShown(grid.columns()[TFEGILGridData::fgiBasicPremium]));
  Box(calc, "chkBasicCoverage").click();
  Pump();
  for (int c = TFEGILGridData::fgiBasicPremium; c <= TFEGILGridData::fgiOptionCPremium; ++c)
    EXPECT_FALSE(grid.isColumnShown(grid.columns()[c])) << c;
  for (int c = TFEGILGridData::fgiBasicCoverage; c <= TFEGILGridData::fgiOptionCCoverage; ++c)
    EXPECT_FALSE(grid.isColumnShown(grid.columns()[c])) << c;

  // The coverage picture asked in lower case; the screen stays on its kind.
  Box(calc, "chkBasicCoverage").click();
  Pump();
  TKIVUReportGraphic graphic("fegliamount", QRect(0, 0, 500, 300));
  EXPECT_TRUE(calc.GetGraphic(graphic, true));
  EXPECT_FALSE(graphic.GraphicIsEmpty());
  EXPECT_EQ(calc.CheckedChartKind(), fivPremium);
  EXPECT_EQ(calc.Chart().Style().Title.Text, "Annual Premium by Age");
}

// The person data keeps at least one pay period, so a stored row past the
// 50 years the model takes is what reaches the error list here.
TEST_F(GapFEGLIPage, AModelErrorShowsOnlyTheErrorMessages) {
  TfrmGapAnalysis* gap = EnterCouple(*OpenGapAnalysis());
  ASSERT_NE(gap, nullptr);
  TfrmDBCalcFEGLI* page = OpenPage(*gap);
  ASSERT_NE(page, nullptr);
  TframeFEGLICalculator& calc = page->Calculator();
  TDBDataSet& row = calc.DataModule().dsqFEGLI();
  row.Edit();
  row.FieldByName("YEARS").SetAsInteger(60);
  calc.DataModule().PostPending(row);
  calc.UpdateCalcs();
  QTabWidget& tabs = *calc.ResultTabs();
  EXPECT_FALSE(tabs.isTabVisible(0));
  EXPECT_FALSE(tabs.isTabVisible(1));
  EXPECT_FALSE(tabs.isTabVisible(2));
  EXPECT_TRUE(tabs.isTabVisible(3));
  EXPECT_EQ(calc.ErrorMemo()->toPlainText(), "1) Years after retirement must be between 0 and 50.");
  row.Edit();
  row.FieldByName("YEARS").SetAsInteger(30);
  calc.DataModule().PostPending(row);
  calc.UpdateCalcs();
  EXPECT_TRUE(tabs.isTabVisible(0));
  EXPECT_FALSE(tabs.isTabVisible(3));
}

// The years table's export: a folder that cannot take the file shows the
// box and leaves nothing; a new spreadsheet and a text file are written.
TEST_F(GapFEGLIPage, TheYearsTableExports) {
  TfrmGapAnalysis* gap = EnterCouple(*OpenGapAnalysis());
  ASSERT_NE(gap, nullptr);
  TfrmDBCalcFEGLI* page = OpenPage(*gap);
  ASSERT_NE(page, nullptr);
  TframeFEGLICalculator& calc = page->Calculator();
  calc.SetDisplayValues(fydmShowYears);
  Pump();
  QTemporaryDir dir;
  std::ofstream(dir.filePath("plain").toStdString()) << "x";
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Save, mrOk, dir.filePath("plain/Years.xlsx")});
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt});
  EXPECT_EQ(calc.ExportData(), "");
  ASSERT_FALSE(dialogs.shown().isEmpty());
  EXPECT_TRUE(dialogs.shown().last().contains("Unable to save the data to the file.")) << dialogs.shown().last().toStdString();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  dialogs.expect({kui::ScriptedDialogs::Kind::Save, mrOk, dir.filePath("Years.xlsx")});
  EXPECT_EQ(calc.ExportData(), dir.filePath("Years.xlsx"));
  EXPECT_GT(QFileInfo(dir.filePath("Years.xlsx")).size(), 0);
  dialogs.expect({kui::ScriptedDialogs::Kind::Save, mrOk, dir.filePath("Years"), 3});
  EXPECT_EQ(calc.ExportData(), dir.filePath("Years.TXT"));
  QFile text(dir.filePath("Years.TXT"));
  ASSERT_TRUE(text.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromLatin1(text.readAll()).split('\n', Qt::SkipEmptyParts);
  // A caption line or two over one line per year of the model.
  EXPECT_GE(lines.size(), static_cast<int>(calc.FEGLICalcs().Years().size()) + 1);
  EXPECT_LE(lines.size(), static_cast<int>(calc.FEGLICalcs().Years().size()) + 2);
  EXPECT_TRUE(dialogs.allAnswered());
}

// Printed through the report centre: offered for the federal couple, its
// PDF holds both names, the Basic premium, the year rows and the charts.
TEST_F(GapFEGLIPage, TheReportCentrePrintsTheFEGLIReport) {
  TfrmGapAnalysis* gap = EnterCouple(*OpenGapAnalysis());
  ASSERT_NE(gap, nullptr);
  TfrmDBCalcFEGLI* page = OpenPage(*gap);
  ASSERT_NE(page, nullptr);
  if (!Box(page->Calculator(), "chkBasicCoverage").isChecked()) Box(page->Calculator(), "chkBasicCoverage").click();
  Pump();
  TPensionConfig& config = NewRowSettings<TPensionConfig>("PENSION_CONFIG");
  config.SetPrintFEGLIPremium(true);
  config.SetPrintFEGLICoverage(true);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  ASSERT_NE(std::find(listed.begin(), listed.end(), "1345"), listed.end());
  for (TReportTreeNode* row : centre->Tree().LeafReportRows()) row->SetChecked(row->ReportID() == "1345");
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  EXPECT_EQ(page->PrintData().PersonCount(), 2);
  EXPECT_GT(page->PrintData().plFEGLIYears.RecordCount(), 0);
  ASSERT_FALSE(page->PrintData().FEGLIYears(csClient).empty());
  const std::string client = GetMasterDM().GetPersonName(csClient);
  const std::string spouse = GetMasterDM().GetPersonName(csSpouse);
  for (const std::string& phrase :
       {std::string("Federal Employee Group Life Insurance"), client, spouse, std::string("$10.72"),
        std::string("Total Insurance"),
        Format("%.0m", {page->PrintData().FEGLIYears(csClient).front().TotalCoverage()}), std::string("Annual premiums are based on age and not calendar year."),
        std::string("Annual Premium by Age"), std::string("FEGLI Coverage by Age")})
    EXPECT_TRUE(text.contains(QString::fromStdString(phrase))) << phrase << "\n" << text.toStdString();
  // Each person's charts, titled with the person's name, print in that
  // person's part of the report: the client's before the spouse's name.
  const auto at = [&](const std::string& aPhrase) { return text.indexOf(QString::fromStdString(aPhrase)); };
  ASSERT_FALSE(spouse.empty());
  const int spouseName = at(spouse);
  for (const char* title : {"Annual Premium by Age", "FEGLI Coverage by Age"}) {
    const int clientChart = at(client + ": " + title);
    const int spouseChart = at(spouse + ": " + title);
    ASSERT_GE(clientChart, 0) << title << "\n" << text.toStdString();
    ASSERT_GE(spouseChart, 0) << title << "\n" << text.toStdString();
    EXPECT_LT(clientChart, spouseName) << title;
    EXPECT_GT(spouseChart, spouseName) << title;
  }
  EXPECT_FALSE(text.contains("Accumulated Premium by Age"));
}

// A client without a federal plan is not offered the report.
TEST_F(GapFEGLIPage, TheReportIsNotOfferedWithoutAFederalPlan) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedSetup* setup = ShowPage<TframeFedSetup>(*gap);
  ASSERT_NE(setup, nullptr);
  setup->lrbSpouseExclude()->click();
  Pump();
  EnterJane(*gap, true);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  EXPECT_EQ(std::find(listed.begin(), listed.end(), "1345"), listed.end());
}

}  // namespace
}  // namespace kivu
