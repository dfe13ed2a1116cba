// The printed gap analysis end to end, as a new user would meet it: a fresh
// data folder with the built report store, the program's own first start on
// the embedded database, the default client entered and saved, Gap Analysis
// opened with its shortcut, the Calculations tab chosen and its default
// reports printed to one PDF file.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <algorithm>

#include "datamodules/social_sec_data_dm.h"
#include "pension/db_account.h"
#include "pension/service_years_texts.h"
#include "pension/social_security_act.h"
#include "settings/agent_setup.h"
#include "shell/main/agent_editor_form.h"
#include "ui/grid/grid_model.h"
#include <QAction>
#include <QPushButton>
#include <QTimer>
#include "settings/config.h"
#include "shell/main/gap_window_session.h"

namespace kivu {
namespace {

using namespace kivu::test;
using GapReportPrint = GapWindowSession;

TEST_F(GapReportPrint, TheDefaultReportsPrintToOnePdf) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  // The store's table of contents is listed first; the window's defaults
  // leave it unchecked, and so the General Overview (1342), Retirement
  // Solutions (1340), Average Values (1343), Retirement Years (1363, 1364,
  // 1467) and Option Values at Various
  // Ages (1347), DB Option Cost Analysis (1365) and DB Account Income (1366)
  // pages' reports. A pension alone has no account balance at retirement: no
  // Accounts at Retirement.
  const std::vector<std::string> defaults{"1175", "1178", "1182", "1327", "1362"};
  const std::vector<std::string> listed{"1170", "1175", "1178", "1182", "1342", "1340", "1343", "1363",
                                        "1364", "1467", "1347", "1365", "1366", "1327", "1362"};
  EXPECT_EQ(ListedReports(*centre), listed);
  EXPECT_EQ(CheckedReports(*centre), defaults);
  // The preview a new user's centre makes on opening, with its page count.
  const int centrePages = WaitForPreview(*centre);
  EXPECT_GT(centrePages, 0);
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(QDir(FHome->path()).entryList({"*.pdf"}, QDir::Files).size(), 1);

  // The primary option and its monthly benefit as the Overview page holds them.
  auto* overview = gap->findChild<TfrmPensionOverview*>();
  ASSERT_NE(overview, nullptr);
  ASSERT_NE(overview->OptionData(), nullptr);
  const TDBAccountGridOptionList& options = overview->OptionData()->GridData();
  ASSERT_GT(options.Count(), 0);
  const TDBAccountGridOption& primary = options.Items(0);
  ASSERT_TRUE(primary.IsPrimary);
  EXPECT_GT(primary.BothIncome, Currency());
  const std::string benefit = FormatFloat("$#,##0", primary.BothIncome.ToDouble());
  const std::string retirement = FormatDateTime("m/d/yyyy", gap->RetireCalcs()->Client().RetireDate());

  const QString text = PdfText(pdf);
  // The first-start adviser has no name: the stamp leaves the agent out
  // rather than print an empty one.
  const std::string stamp = "Date: " + DateToStr(Now()) + "; KIVU Version: ";
  EXPECT_FALSE(PdfText(pdf).contains("Agent:")) << "an empty adviser is printed";
  for (const std::string& phrase :
       {std::string("Gap Analysis Report"), std::string("Jane's Data"), "Retirement: " + retirement,
        std::string("Retirement Plan Options"), primary.Name + " " + benefit, std::string("$24,500"),
        std::string("$8,000"), std::string("Calculated values from defined benefit plans are estimates only."), stamp})
    EXPECT_TRUE(text.contains(QString::fromStdString(phrase))) << phrase << "\n" << text.toStdString();
  const QString info = RunTool("pdfinfo", {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression("Subject: +WQH  Report"))) << info.toStdString();
  EXPECT_EQ(PdfPages(info), centrePages) << info.toStdString();
  // The report's own footers count the same pages.
  const QRegularExpressionMatch footer = QRegularExpression("Page \\d+ of (\\d+)").match(text);
  ASSERT_TRUE(footer.hasMatch());
  EXPECT_EQ(footer.captured(1).toInt(), centrePages);
}

// The calculator's cancel request reaches the report centre: a cancel while
// the reports generate stops the run and writes no PDF; the next print
// writes it whole.
TEST_F(GapReportPrint, ACalculatorsCancelStopsTheRunAndWritesNoPdf) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  ASSERT_GT(CheckedReports(*centre).size(), 1u);
  const int pages = WaitForPreview(*centre);
  // Without the preview's pages the print generates the reports again.
  centre->ResetPreview();
  int statuses = 0;
  centre->Generation().OnStatus = [&](const std::string&) {
    if (++statuses == 2) gap->DoCancelPrint();
  };
  const QString pdf = PrintToPdf(*centre);
  EXPECT_GE(statuses, 2);
  EXPECT_FALSE(centre->GeneratingReport());
  EXPECT_FALSE(QFile::exists(pdf)) << "a cancelled run left a PDF";
  centre->Generation().OnStatus = nullptr;
  const QString again = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(again));
  EXPECT_EQ(PdfPages(RunTool("pdfinfo", {again})), pages);
}

// The store's table of contents checked with the defaults: printed after the
// cover, it lists each report under its category with the pages it fills.
TEST_F(GapReportPrint, TheTableOfContentsListsEachReportWithItsPages) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  centre->Tree().FindReport("1170")->SetChecked(true);
  const int pages = WaitForPreview(*centre);
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  ASSERT_EQ(PdfPages(RunTool("pdfinfo", {pdf})), pages);
  // pdftotext keeps the layout of the contents page: each entry on its line.
  const QString contents = RunTool("pdftotext", {"-layout", "-f", "2", "-l", "2", pdf, "-"});
  ASSERT_TRUE(contents.contains("Retirement Gap")) << contents.toStdString();
  // The contents are page 2, after the cover; the client data follows them,
  // and the disclosure ends the report.
  for (const QString& entry : {QString("Table of Contents +2\n"), QString("Gap Analysis Client Data +3( - \\d+)?\n"),
                               QString("Retirement Plan Options +\\d+( - \\d+)?\n"),
                               QString("Retirement Overview +\\d+( - \\d+)?\n"),
                               QString("Retirement Plan Contribution Limits +\\d+( - \\d+)?\n"),
                               QString("Retirement Gap Disclosure +(\\d+ - )?%1\n").arg(pages)})
    EXPECT_TRUE(contents.contains(QRegularExpression(entry))) << entry.toStdString() << "\n" << contents.toStdString();
}

// The same client with a defined-contribution plan only, in a main window of
// its own: no options report, and the other four still print.
TEST_F(GapReportPrint, ADefinedContributionClientGetsTheOtherFourReports) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, false);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> four{"1175", "1182", "1327", "1362"};
  // The savings plan's balance at retirement brings Accounts at Retirement
  // (1344), and its accumulation the Account Accumulation tables and chart
  // (1357, 1360).
  EXPECT_EQ(ListedReports(*centre), (std::vector<std::string>{"1170", "1175", "1182", "1342", "1340", "1343", "1363",
                                                              "1364", "1467", "1344", "1357", "1360", "1327", "1362"}));
  EXPECT_EQ(CheckedReports(*centre), four);
  const int centrePages = WaitForPreview(*centre);
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_EQ(PdfPages(RunTool("pdfinfo", {pdf})), centrePages);
  const QString dcText = PdfText(pdf);
  EXPECT_FALSE(dcText.contains("Retirement Plan Options"));
  for (const char* phrase : {"Gap Analysis Client Data", "Retirement Overview", "Retirement Plan Contribution Limits",
                             "Retirement Gap Disclosure"})
    EXPECT_TRUE(dcText.contains(phrase)) << phrase;
}

// A client on the generic defined-benefit plan, whose plan describes itself
// in the plan summary: the summary is offered, and printed it carries the
// plan's COLA, retirement and payment option paragraphs.
TEST_F(GapReportPrint, ThePlanSummaryOfADefinedBenefitPlanPrints) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true, 900);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  ASSERT_NE(std::find(listed.begin(), listed.end(), "1320"), listed.end());
  for (TReportTreeNode* row : centre->Tree().LeafReportRows()) row->SetChecked(row->ReportID() == "1320");
  WaitForPreview(*centre);

  TDBAccount* account = dynamic_cast<TRetirePerson&>(gap->RetireCalcs()->Client()).DBAct();
  ASSERT_NE(account, nullptr);
  ASSERT_NE(account->DBPlan(), nullptr);
  // The plan's inflation script makes its COLA; the account says so.
  EXPECT_EQ(account->RetireCOLADescrip(), "COLA customized by scripting");

  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  for (const std::string& phrase :
       {std::string("Defined Benefit Plan Summary"), std::string("Generic Defined Benefit Plan"),
        // The plan's own COLA rule is a script: its paragraph is left to the plan's author.
        std::string("Cost of Living Adjustment (COLA) The COLA description must be defined manually."),
        // Normal retirement at 65 with 5 years, early from 55 with 10 years.
        std::string("Normal retirement (no penalty) is available at age 65 with 5 years of service (YOS)."),
        std::string("Early retirement requires a retirement age of 55 and 10 YOS."),
        // The start-up script's own text for the final average salary.
        std::string("Final average salary: the average of the highest five consecutive years of pay."),
        std::string("Retirement Payout Options"), std::string("Single Life Annuity"),
        std::string("Joint and Survivor 50%"),
        std::string("Pension plan information and analyses are deemed reliable, but are not guaranteed.")})
    EXPECT_TRUE(text.contains(QString::fromStdString(phrase))) << phrase << "\n" << text.toStdString();
  // Jane has no spouse: the plan's script withholds its full survivor option.
  EXPECT_FALSE(gap->RetireCalcs()->Client().HasSpouse());
  EXPECT_FALSE(text.contains("Joint and Survivor 100%")) << text.toStdString();
}

// A client on the stored claiming-scenario method: the client data prints the
// benefit at full retirement age from the client's Social Security data and
// the client's claim in the chosen scenario.
TEST_F(GapReportPrint, TheScenarioMethodPrintsTheStoredFullRetirementAgeBenefit) {
  // The client's Social Security data: $2,345 at full retirement age and one
  // stored scenario claiming the retirement benefit in June 2031.
  TdmSocialSecData& ss = GetSocialSecDataDM();
  ss.LoadClient(GetMasterDM().ClientID(), nullptr);
  ss.dsqSocialSect().Edit();
  ss.dsqSocialSect().FieldByName("ClientSSFRA").SetAsFloat(2345);
  ss.dsqSocialSect().FieldByName("Storage").SetAsString(
      "[Scenario1]\nScenarioID=1\nScenarioTagName=Claim at 65\nClientActionCount=1\nClientAction0=0|2031-06-01|0\n");
  ss.SaveClient(GetMasterDM().ClientID(), nullptr);

  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  // Opened again, the window lists the scenario for Jane's own dates.
  gap->close();
  Pump();
  gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedClient* person = ShowPage<TframeFedClient>(*gap);
  ASSERT_NE(person, nullptr);
  Choose(*person->dbicbSSStartMethod(), static_cast<int>(sssmScenario));
  Choose(*person->dbicbSocialSecurityModels(), 1);
  FMaster->SaveData(false);
  Pump();
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  ASSERT_EQ(dynamic_cast<TRetirePerson&>(gap->RetireCalcs()->Client()).SocialSecurity().StartMethod(), sssmScenario);
  for (TReportTreeNode* row : centre->Tree().LeafReportRows()) row->SetChecked(row->ReportID() == "1175");
  WaitForPreview(*centre);
  const QString text = PdfText(PrintToPdf(*centre));
  EXPECT_TRUE(text.contains("Full Retirement Age Annuity $2,345")) << text.toStdString();
  // Born 15 March 1966, claiming in June 2031.
  EXPECT_TRUE(text.contains("At 65 and 3 months (Jun 2031) file a standard application")) << text.toStdString();
}

// The texts beside a caption of the Overview's header grid: today and at retirement.
std::pair<QString, QString> OverviewHeaderRow(QWidget& aOverview, const QString& aCaption) {
  for (QLabel* label : aOverview.findChildren<QLabel*>()) {
    if (label->text() != aCaption || !label->parentWidget() || !label->parentWidget()->layout()) continue;
    auto* grid = qobject_cast<QGridLayout*>(label->parentWidget()->layout());
    const int index = grid ? grid->indexOf(label) : -1;
    if (index < 0) continue;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    const auto text = [&](int aColumn) {
      QLayoutItem* item = grid->itemAtPosition(row, aColumn);
      auto* cell = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
      return cell ? cell->text() : QString();
    };
    return {text(1), text(2)};
  }
  return {};
}

// A named adviser prints Jane's report: the cover names the client and the
// adviser, the hidden stamp carries the adviser's name, and the years of
// service print as the Overview shows them, from the account's crediting
// service.
TEST_F(GapReportPrint, TheCoverAndStampNameTheAdviserAndServicePrintsAsShown) {
  // The first-start adviser is named in the advisers editor, from "Agents..."
  // on the "Setup" tab (the first start's adviser is an administrator).
  QAction* agents = FMaster->findChild<QAction*>("actAgents");
  ASSERT_NE(agents, nullptr);
  ASSERT_TRUE(agents->isVisible());
  bool named = false;
  QTimer::singleShot(0, FMaster.get(), [&] {
    Pump();
    TfrmAgentEditor* editor = FMaster->findChild<TfrmAgentEditor*>();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->Model().recordCount(), 1);
    for (int column : {TfrmAgentEditor::clmPassword, TfrmAgentEditor::clmPasswordAgain})
      editor->Model().setValue(0, column, std::string("pat1"));
    editor->Model().setValue(0, TfrmAgentEditor::clmFirstName, std::string("Pat"));
    editor->Model().setValue(0, TfrmAgentEditor::clmLastName, std::string("Quill"));
    ASSERT_TRUE(editor->OKButton().isEnabled());
    editor->OKButton().click();
    named = true;
  });
  agents->trigger();
  Pump();
  ASSERT_TRUE(named);
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  WaitForPreview(*centre);
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf);
  const QString cover = RunTool("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
  EXPECT_TRUE(cover.contains(QRegularExpression("Prepared for Jane\\b"))) << cover.toStdString();
  EXPECT_TRUE(cover.contains("Prepared by Pat Quill")) << cover.toStdString();
  const std::string stamp = "Agent: Pat Quill; Date: " + DateToStr(Now()) + "; KIVU Version: ";
  EXPECT_TRUE(text.contains(QString::fromStdString(stamp))) << text.toStdString();

  auto* overview = gap->findChild<TfrmPensionOverview*>();
  ASSERT_NE(overview, nullptr);
  TPensionAccount* account = dynamic_cast<TRetirePerson&>(gap->RetireCalcs()->Client()).DefaultPensionAct();
  ASSERT_NE(account, nullptr);
  const TServiceYearsTexts service = CreditingServiceTexts(*account, Date());
  // The plan names its service "Years of Service (YOS)" or, with qualifying
  // service beside it, "Crediting YOS"; either way the figures agree.
  std::pair<QString, QString> shown = OverviewHeaderRow(*overview, "Years of Service (YOS)");
  if (shown.first.isEmpty()) shown = OverviewHeaderRow(*overview, "Crediting YOS");
  EXPECT_EQ(shown.first.toStdString(), service.Current);
  EXPECT_EQ(shown.second.toStdString(), service.Retirement);
  const QString printed = QString::fromStdString(service.Current + " " + service.Retirement);
  EXPECT_TRUE(text.contains(QRegularExpression("YOS " + QRegularExpression::escape(printed)))) << text.toStdString();
}

}  // namespace
}  // namespace kivu
