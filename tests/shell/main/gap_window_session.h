#pragma once
// A session as a new user has it: a fresh data folder with the built report
// store, the database the program's first start makes (a copy), the
// default client, and the Gap Analysis window opened with its shortcut; with
// the steps a user takes in it (typing, choosing, printing to PDF).

#include <algorithm>
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QRegularExpression>
#include <cstdlib>
#include <iostream>

#include "db/access/db_dataset.h"
#include "datamodules/master_dm.h"
#include "datamodules/init/new_row_settings.h"
#include "db/upgrade/client_db_builder.h"
#include "shell/main/build_data_folder.h"
#include "shell/main/first_start_database.h"
#include "shell/main/fresh_program_home.h"
#include "engine/retire_calcs.h"
#include "pension/retire_person/retire_person.h"
#include "gap_core/results/db_option_data.h"
#include "gap/results/pages/pension_overview.h"
#include "gap/input/pages/person_page.h"
#include "gap/input/pages/retirement_plan_page.h"
#include "gap/input/pages/setup_page.h"
#include "gap/windows/federal_calcs_page.h"
#include "gap/windows/gap_analysis_window.h"
#include "reports/centre/report_tree.h"
#include "ui/report_centre/kivu_print.h"
#include "ui/report_centre/report_generation.h"
#include "settings/data_folders.h"
#include "settings/reports_setup.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/format.h"
#include "shell/main/master_backstage.h"
#include "shell/main/master_form.h"
#include "shell/main/support_databases.h"
#include "shell/startup_registration.h"
#include "ui/framework/backstage.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/editors.h"
#include "ui/framework/mdi_host.h"
#include "ui/framework/nav_bar.h"
#include "ui/framework/messages.h"
#include "ui/framework/page_control.h"
#include "shell/main/event_pump.h"

namespace kivu::test {

inline QString RunTool(const QString& aProgram, const QStringList& aArgs) {
  QProcess process;
  process.start(aProgram, aArgs);
  if (!process.waitForFinished(30000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The result page's link in the Calculations page is there and visible.
inline bool ResultPageListed(TframeFederalCalcs& aCalcs, const QString& aCaption) {
  kui::NavGroup& group = *aCalcs.CalcPagesGroup();
  for (int i = 0; i < group.linkCount(); ++i)
    if (group.link(i)->caption() == aCaption) return group.link(i)->isVisible();
  return false;
}

class GapWindowSession : public ::testing::Test {
protected:
  static void SetUpTestSuite() { FHome = new FreshProgramHome; }
  static void TearDownTestSuite() {
    delete FHome;
    FHome = nullptr;
  }
  void SetUp() override {
    FDialogsBefore = &kui::Dialogs::current();
    ASSERT_TRUE(FHome->isValid());
    // What the program's start-up does before its main window: the shipped
    // report store and phrase books into the data folder, then the client
    // database on the embedded engine (a copy of the one it makes).
    const std::string folder = GetDataFolder();
    ASSERT_TRUE(InstallShippedSupportDatabases({BuildDataFolder()}, folder).empty());
    ASSERT_TRUE(test::PlaceFirstStartDatabase(folder));
    RegisterStartupServices();
    FMaster = std::make_unique<TfrmMaster>();
    FMaster->ConnectionDialog = [](std::string&, std::string&) { return false; };
    FMaster->resize(1200, 800);
    FMaster->DoShow();
    for (int i = 0; i < 50 && !FMaster->AfterShowDone(); ++i) Pump(1);
    ASSERT_TRUE(FMaster->AfterShowDone());
    ASSERT_TRUE(MasterDMCreated());
    // The centre's automatic preview stays on, as a new user has it: closing
    // the print view and the calculators before its timer fires must not
    // run it on closed windows.
    NewRowSettings<TReportsSetup>("Reports").AutoGeneratePreview = true;
  }
  void TearDown() override {
    FMaster.reset();
    Pump();
    QFile::remove(FHome->path() + "/Gap.pdf");
    // The dialogs the test found, whatever it installed: the process's own
    // refuse every dialog nobody expected, and a real one would wait for an
    // answer for ever.
    kui::Dialogs::install(FDialogsBefore);
  }

  // Chooses the first tab whose sheet holds a page of the class, as a click
  // on the tab does, and gives that page.
  template <class TPage>
  static TPage* ShowPage(TfrmGapAnalysis& aGap) {
    kui::PageControl& tabs = *aGap.pgCtrl();
    for (int i = 0; i < tabs.count(); ++i) {
      if (!tabs.isPageVisible(i) || !tabs.setCurrentIndex(i)) continue;
      Pump();
      if (auto* page = tabs.sheet(i)->findChild<TPage*>()) return page;
    }
    return nullptr;
  }
  // Types the text into the editor and leaves it, as the user does.
  static void Type(kui::ValueEdit& aEditor, const QString& aText) {
    aEditor.setFocus();
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(&aEditor, &in);
    aEditor.selectAll();
    QTest::keyClicks(&aEditor, aText);
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&aEditor, &out);
    Pump();
  }
  static void Choose(QComboBox& aList, const QVariant& aValue) {
    const int index = aList.findData(aValue);
    ASSERT_GE(index, 0) << aValue.toString().toStdString();
    aList.setCurrentIndex(index);
    emit aList.activated(index);
    Pump();
  }

  // Jane's data typed into the Gap Analysis window's input pages, then the
  // main window's save.
  // aPlanID, when given, in place of the usual plan of the kind.
  void EnterJane(TfrmGapAnalysis& aGap, bool aDefinedBenefit, int aPlanID = 0) {
    const int planID = aPlanID ? aPlanID : aDefinedBenefit ? 156 : 901;
    ASSERT_EQ(GetMasterDM().dsqMaster().FieldByName("FIRSTNAME").AsString(), "Jane");
    TframeFedClient* person = ShowPage<TframeFedClient>(aGap);
    ASSERT_NE(person, nullptr);
    Type(*person->dbdteDOB(), "3/15/1966");
    ASSERT_EQ(person->dbdteDOB()->Value(), std::optional<TDateTime>(EncodeDate(1966, 3, 15)));
    Type(*person->dbspnPayPerYear(), "12");
    Type(*person->dbcurPayrollIncome(), "6500");
    Choose(*person->dbicbSSValueMethod(), 2);  // the value at full retirement age in today's dollars
    Type(*person->dbcurSSFRAValuePresent(), "2400");

    TframeFedClientPension* plan = ShowPage<TframeFedClientPension>(aGap);
    ASSERT_NE(plan, nullptr);
    Choose(*plan->dbicbPensionPlans(), planID);
    Type(aDefinedBenefit ? *plan->dbdteDB_DOE() : *plan->dbdteDC_DOE(), "9/1/1996");
    FMaster->SaveData(false);
    Pump();
    TDBDataSet& row = GetMasterDM().GetCSDataset(csClient);
    EXPECT_EQ(row.FieldByName("DOB").AsDateTime(), EncodeDate(1966, 3, 15));
    EXPECT_EQ(row.FieldByName("PENSIONPLAN_ID").AsInteger(), planID);
    EXPECT_EQ(row.FieldByName("PAYCHECKVALUE").AsFloat(), 6500);
    EXPECT_EQ(row.FieldByName("FirstName").AsString(), "Jane");
  }

  // Jane with her husband Walter (born 4 July 1968) in the Gap Analysis, both
  // in plan 156, opened from the ribbon; then the main window's save.
  TfrmGapAnalysis* OpenJaneAndWalter() {
    TdmMaster& master = GetMasterDM();
    master.DBAccess().ExecuteSQL(
        "update CLIENTINFO set SPOUSENAME='Walter' where CLIENT_ID=" + std::to_string(master.ClientID()), true);
    master.RefreshData();
    TfrmGapAnalysis* gap = OpenGapAnalysis();
    if (!gap) return nullptr;
    TframeFedSetup* setup = ShowPage<TframeFedSetup>(*gap);
    if (!setup) return nullptr;
    if (!setup->lrbSpouseInclude()->isChecked()) setup->lrbSpouseInclude()->click();
    Pump();
    EnterJane(*gap, true);
    TframeFedSpouse* spouse = ShowPage<TframeFedSpouse>(*gap);
    if (!spouse) return nullptr;
    Type(*spouse->dbdteDOB(), "7/4/1968");
    Type(*spouse->dbspnPayPerYear(), "26");
    Type(*spouse->dbcurPayrollIncome(), "2750");
    TframeFedSpousePension* plan = ShowPage<TframeFedSpousePension>(*gap);
    if (!plan) return nullptr;
    Choose(*plan->dbicbPensionPlans(), 156);
    Type(*plan->dbdteDB_DOE(), "9/1/1998");
    FMaster->SaveData(false);
    Pump();
    return gap;
  }

  TfrmGapAnalysis* OpenGapAnalysis() {
    FMaster->activateWindow();
    QApplication::setActiveWindow(FMaster.get());
    QTest::keyClick(FMaster.get(), Qt::Key_G, Qt::ControlModifier);
    for (int i = 0; i < 20 && FMaster->Mdi().ChildCount() == 0; ++i) Pump(1);
    for (QWidget* child : FMaster->Mdi().Children())
      if (auto* gap = qobject_cast<TfrmGapAnalysis*>(child)) return gap;
    return nullptr;
  }

  TfrmKIVUPrint* ShowCalculationsAndRequestPrint(TfrmGapAnalysis& aGap) {
    kui::PageControl& tabs = *aGap.pgCtrl();
    int calcs = -1;
    for (int i = 0; i < tabs.count(); ++i)
      if (tabs.pageCaption(i) == "Calculations") calcs = i;
    EXPECT_GE(calcs, 0);
    EXPECT_TRUE(tabs.setCurrentIndex(calcs));
    Pump();
    EXPECT_NE(aGap.ActiveCalcsPage(), nullptr);
    kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
    Pump();
    return FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  }

  // Jane on a defined-contribution plan: the Calculations page does not
  // list the result page, nor does the report centre offer its report.
  void ExpectNotOfferedOnADefinedContributionPlan(const QString& aPageCaption, const std::string& aReportID) {
    TfrmGapAnalysis* gap = OpenGapAnalysis();
    ASSERT_NE(gap, nullptr);
    EnterJane(*gap, false);
    TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
    ASSERT_NE(centre, nullptr);
    TframeFederalCalcs* calcs = gap->ActiveCalcsPage();
    ASSERT_NE(calcs, nullptr);
    EXPECT_FALSE(ResultPageListed(*calcs, aPageCaption));
    const std::vector<std::string> listed = ListedReports(*centre);
    EXPECT_EQ(std::find(listed.begin(), listed.end(), aReportID), listed.end());
  }

  static std::vector<std::string> CheckedReports(TfrmKIVUPrint& aCentre) {
    std::vector<std::string> ids;
    for (TReportTreeNode* row : aCentre.Tree().LeafReportRows())
      if (row->Checked()) ids.push_back(row->ReportID());
    return ids;
  }
  static std::vector<std::string> ListedReports(TfrmKIVUPrint& aCentre) {
    std::vector<std::string> ids;
    for (TReportTreeNode* row : aCentre.Tree().LeafReportRows()) ids.push_back(row->ReportID());
    return ids;
  }

  // The page count of the preview the centre generates on opening, once the
  // generation is over (the centre takes no print request while it runs, and a
  // sanitizer build on a busy machine can take several seconds).
  static int WaitForPreview(TfrmKIVUPrint& aCentre) {
    for (int i = 0; i < 6000 && (aCentre.PreviewPageCount() == 0 || aCentre.GeneratingReport()); ++i) {
      QTest::qWait(10);
      Pump(1);
    }
    return aCentre.PreviewPageCount();
  }

  // Checks only the report and waits for the centre's preview of it.
  static void PreviewOnly(TfrmKIVUPrint& aCentre, const std::string& aReportID) {
    const int allPages = WaitForPreview(aCentre);
    for (TReportTreeNode* row : aCentre.Tree().LeafReportRows()) row->SetChecked(row->ReportID() == aReportID);
    Pump();
    aCentre.GeneratePreview();
    for (int i = 0; i < 1000 && aCentre.PreviewPageCount() == allPages; ++i) {
      QTest::qWait(10);
      Pump(1);
    }
  }
  // Prints the checked reports to one PDF file and gives its path.
  QString PrintToPdf(TfrmKIVUPrint& aCentre) {
    const QString pdf = FHome->path() + "/Gap.pdf";
    // The centre takes no print request while a preview is being made (a
    // changed choice of reports starts one; a sanitizer build is slow).
    for (int i = 0; i < 6000 && aCentre.GeneratingReport(); ++i) {
      QTest::qWait(10);
      Pump(1);
    }
    QFile::remove(pdf);  // an earlier test's file is never read as this one's
    aCentre.Generation().ShowCancelDialog = false;
    aCentre.SelectOutput(rcoPDF);
    kui::ScriptedDialogs saveAs;
    saveAs.expect({kui::ScriptedDialogs::Kind::Save, mrOk, pdf});
    aCentre.ExecutePrint();
    Pump();
    EXPECT_TRUE(saveAs.allAnswered());
    return pdf;
  }

  static inline FreshProgramHome* FHome = nullptr;
  std::unique_ptr<TfrmMaster> FMaster;
  kui::Dialogs* FDialogsBefore = nullptr;
};

// The text of a PDF file on one line; pdftotext writes ligatures as one character.
inline QString PdfText(const QString& aFile) {
  return RunTool("pdftotext", {aFile, "-"})
      .replace(QChar(0xFB01), "fi")
      .replace(QChar(0xFB00), "ff")
      .replace(QChar(0xFB02), "fl")
      .replace(QChar(0xFB03), "ffi")
      .simplified();
}

inline int PdfPages(const QString& aInfo) {
  const QRegularExpressionMatch pages = QRegularExpression("Pages: +(\\d+)").match(aInfo);
  return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}


}  // namespace kivu::test
