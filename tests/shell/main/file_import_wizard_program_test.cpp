// The file import wizard in the running program: the page "Other"'s
// "Import from File..." opens it over the dimmed main window; five people
// of a text file taken through every page as a new user would are added
// and logged; cancelling the run with Yes stores nothing of it, and while
// it runs neither closing the wizard nor another command does anything.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <fstream>

#include "calculators/asset_allocation/store/asset_allocate_dm.h"
#include "client_windows_fixture.h"
#include "data/import/import_data_module.h"
#include "settings/data_conn_settings.h"
#include "settings/ini_file_config.h"
#include "shell/main/master_backstage.h"
#include "shell/main/master_form.h"
#include "shell/main/other_backstage_page.h"
#include "ui/framework/backstage.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/import_windows.h"
#include "ui/framework/modal_display.h"
#include "ui/framework/ribbon.h"
#include "ui/framework/wizard_control.h"
#include "ui/import/smi_column_pages.h"
#include "ui/import/smi_finish_page.h"
#include "ui/import/smi_group_pages.h"
#include "ui/import/smi_import_log.h"
#include "ui/import/smi_import_progress.h"
#include "ui/import/smi_import_wizard.h"
#include "ui/import/smi_option_pages.h"
#include "ui/import/smi_source_pages.h"

namespace kivu {
namespace {

using Kind = kui::ScriptedDialogs::Kind;

const char* kPeople =
    "FirstName,LastName,Income\r\n"
    "Wren,Quillby,1500\r\nXavi,Quillby,1600\r\nYara,Quillby,1700\r\nZeno,Quillby,1800\r\nAbel,Quillby,1900\r\n";

class FileImportWizardProgram : public test::ClientListFixture {
protected:
  void SetUp() override {
    ClientListFixture::SetUp();
    // Only the main window holds the database, connected as at start-up.
    FreeMasterDM();
    SetMasterDBAccess(nullptr);
    FDB->ExecuteSQL("insert into EmployerInfo (Employer_Id, Employer_Name) values (905, 'Quill Works')", true);
    // The sample database's rows carry fixed keys below these.
    for (const char* gen : {"GEN_CLIENT_ID", "GEN_PERSON_ID", "GEN_PAYCHECK_ID", "GEN_PENSION_ID", "GEN_KNOWNINCOME_ID"})
      FDB->ExecuteSQL(std::string("set generator ") + gen + " to 100000", true);
    FDB->Disconnect();
    TINIFileConfig& config = GetINIFileConfig();
    FSavedClientDB = config.ActiveConnSettings().ClientDB();
    FSavedActive = config.ActiveConnection();
    config.SetActiveConnection(dbctLocal);
    config.ConnSettings().DBLocalSettings().SetClientDB(FPath);
    FMaster = std::make_unique<TfrmMaster>();
    ASSERT_TRUE(FMaster->ConnectAndLogin(true, test::fcOpen));
    FMaster->resize(1100, 800);
    FMaster->show();
    test::PumpEvents();
    ASSERT_TRUE(FDir.isValid());
    FFile = FDir.path().toStdString() + "/people.csv";
    std::ofstream(FFile, std::ios::binary) << kPeople;
  }
  void TearDown() override {
    TframeSMIPageFinished::LogShownHook() = nullptr;
    FMaster.reset();
    TINIFileConfig& config = GetINIFileConfig();
    config.ConnSettings().DBLocalSettings().SetClientDB(FSavedClientDB);
    config.SetActiveConnection(FSavedActive);
    ClientListFixture::TearDown();
    // New clients took the default risk profile from the questionnaire
    // store of this test's data folder.
    FreeAssetAllocateDM();
  }
  static TfrmSMIImportEx* OpenWizard() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* wizard = qobject_cast<TfrmSMIImportEx*>(w); wizard && wizard->isVisible()) return wizard;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* wizard = qobject_cast<TfrmSMIImportEx*>(w); wizard && wizard->isVisible()) return wizard;
    return nullptr;
  }
  // Clicks "Import from File..." with aWhile queued to run in the wizard's
  // modal run.
  void ClickImportFromFile(const std::function<void()>& aWhile) {
    emit FMaster->RibbonBar().ApplicationMenuRequested();
    FMaster->Backstage().OtherTab()->Button->click();
    QCoreApplication::processEvents();
    TframeOtherBackStageView* page = FMaster->Backstage().OtherPage();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->btnImportFromFile()->isHidden()) << "the wizard is installed";
    QTimer::singleShot(0, FMaster.get(), aWhile);
    page->btnImportFromFile()->click();
  }
  // Every page up to the finish, as a new user fills them in.
  static void Walk(TfrmSMIImportEx& aWizard, const std::string& aFile) {
    kui::WizardControl& w = aWizard.WizardCtrl();
    auto next = [&] {
      w.nextButton()->click();
      test::PumpEvents();
    };
    auto at = [&] { return aWizard.ActiveFrame()->ImportPageType(); };
    EXPECT_EQ(at(), ipWelcome);
    next();
    aWizard.Page<TframeSMIPageFileType>()->Buttons()[1]->click();
    next();
    aWizard.Page<TframeSMIPageFileName>()->cmbFileName()->setEditText(QString::fromStdString(aFile));
    next();
    auto* text = aWizard.Page<TframeSMIPageTextFileSettings>();
    text->rbDelimited->click();
    text->rbComma->click();
    next();
    auto* formats = aWizard.Page<TframeSMIPageDataConfig>();
    formats->spnFirstRow->setValue(2);
    formats->spnFieldNameRow->setValue(1);
    next();
    auto* employer = aWizard.Page<TframeSMIPageEmployer>();
    employer->cmbEmployer->setCurrentIndex(employer->cmbEmployer->findData(905));
    next();
    ASSERT_EQ(at(), ipColumnAsso);
    auto* assn = aWizard.Page<TframeSMIPageFieldAssn>();
    for (int c = 0; c < assn->DataColumnCount(); ++c) assn->Assign(c, assn->ColumnName(c));
    for (int i = 0; i < 5; ++i) next();  // associations, options, defaults, preview, group
    ASSERT_EQ(at(), ipImportAction);
    aWizard.Page<TframeSMIPageImportAction>()->rbActions[iatAlwaysAdd]->click();
    next();
    ASSERT_EQ(at(), ipFinished);
  }
  int Quillbys() {
    auto c = FMaster->DBAccess().CreateCursor(nullptr, "select count(*) from ClientInfo where Lastname='Quillby'");
    c->Open();
    return static_cast<int>(c->Fields(0).AsInteger());
  }

  QTemporaryDir FDir;
  std::string FFile;
  std::string FSavedClientDB;
  TDBConnType FSavedActive{};
  std::unique_ptr<TfrmMaster> FMaster;
};

TEST_F(FileImportWizardProgram, FivePeopleAreAddedAndLogged) {
  kui::ScriptedDialogs dialogs;
  bool reached = false;
  bool dimmed = false;
  int added = -1;
  QString message;
  TframeSMIPageFinished::LogShownHook() = [&](TfrmSMIImportLog& aLog) {
    QTimer::singleShot(0, &aLog, [&] {
      test::PumpEvents();
      const TImportClientsNotes* log = nullptr;
      if (TfrmSMIImportEx* wizard = OpenWizard()) log = &wizard->ImportData().ImportLog();
      aLog.SetView(TfrmSMIImportLog::lvComplete);
      aLog.ToggleLog();
      added = 0;
      if (log)
        for (int i = 0; i < log->Count(); ++i) added += log->Items(i).ClientRecordAction == iraAdded;
      message = aLog.lblMessage()->text();
      aLog.SetModalResult(mrOk);
    });
  };
  ClickImportFromFile([&] {
    test::PumpEvents();
    TfrmSMIImportEx* wizard = OpenWizard();
    ASSERT_NE(wizard, nullptr);
    reached = true;
    dimmed = kui::CurrentModalBackground() != nullptr;
    Walk(*wizard, FFile);
    wizard->Page<TframeSMIPageFinished>()->btnImport->click();
    test::PumpEvents();
    if (wizard->ModalResult() == mrNone) wizard->SetModalResult(mrCancel);
  });
  test::PumpEvents();
  ASSERT_TRUE(reached);
  EXPECT_TRUE(dimmed) << "the wizard runs over the backdrop";
  EXPECT_EQ(added, 5);
  EXPECT_TRUE(message.startsWith("Data imported into database.")) << message.toStdString();
  EXPECT_EQ(Quillbys(), 5);
  EXPECT_EQ(OpenWizard(), nullptr) << "the finished import closed the wizard";
  EXPECT_TRUE(FMaster->isEnabled());
  EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(FileImportWizardProgram, CancelledRunStoresNothingAndGuardsTheWindows) {
  kui::ScriptedDialogs dialogs;
  bool cancelled = false;
  bool guarded = false;
  bool logShown = false;
  TframeSMIPageFinished::LogShownHook() = [&](TfrmSMIImportLog& aLog) {
    logShown = true;
    aLog.SetModalResult(mrOk);
  };
  ClickImportFromFile([&] {
    test::PumpEvents();
    TfrmSMIImportEx* wizard = OpenWizard();
    ASSERT_NE(wizard, nullptr);
    Walk(*wizard, FFile);
    TframeSMIPageFinished* finish = wizard->Page<TframeSMIPageFinished>();
    // Runs inside the first progress step of the run.
    QTimer::singleShot(0, wizard, [&, wizard, finish] {
      ASSERT_NE(finish->Progress(), nullptr) << "the run is under way";
      guarded = LongRunInProgress() && !FMaster->isEnabled();
      EXPECT_FALSE(wizard->close()) << "the wizard refuses to close";
      FMaster->ImportFromFile();
      EXPECT_EQ(OpenWizard(), wizard) << "no second wizard";
      dialogs.expect({Kind::Message, mrNo});
      finish->Progress()->btnCancel()->click();
      EXPECT_FALSE(finish->Progress()->Abort());
      dialogs.expect({Kind::Message, mrYes});
      finish->Progress()->btnCancel()->click();
      cancelled = finish->Progress()->Abort();
    });
    finish->btnImport->click();
    test::PumpEvents();
    EXPECT_EQ(wizard->ModalResult(), mrNone) << "the wizard stays open after a cancelled run";
    wizard->SetModalResult(mrCancel);
  });
  test::PumpEvents();
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(guarded);
  EXPECT_FALSE(logShown);
  EXPECT_EQ(Quillbys(), 0) << "nothing of the run is stored";
  EXPECT_FALSE(LongRunInProgress());
  EXPECT_TRUE(FMaster->isEnabled());
  ASSERT_EQ(dialogs.shown().size(), 2);
  EXPECT_TRUE(dialogs.shown()[1].contains("Do you wish to cancel importing the data?"));
}

}  // namespace
}  // namespace kivu
