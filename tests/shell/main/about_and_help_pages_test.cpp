// The backstage tabs "About" and "Help && Support" in the running program:
// the real main window on a current-schema database with three rows in
// APPVERSIONLOG shows the About page with the version history newest first
// (read once) and the database information, and the help page's gallery.
#include <gtest/gtest.h>

#include "ui/gl/gl_2d_target.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "db/schema/current_schema_template.h"
#include "platform/host_names.h"
#include "shared/cmdline.h"
#include "shared/rtl/format.h"
#include "settings/sysinfo/system_info.h"
#include "shell/main/master_backstage.h"
#include "shell/main/master_form.h"
#include "shell/startup_registration.h"
#include "shell/tools/about_dm.h"
#include "shell/tools/about_form.h"
#include "shell/tools/support_frame.h"
#include "ui/framework/backstage.h"
#include "ui/framework/layout_control.h"
#include "ui/framework/ribbon.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "shell/main/build_outputs.h"

namespace kivu {
namespace {

class AboutAndHelpPages : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    RegisterStartupServices();
    FMaster = std::make_unique<TfrmMaster>();
    FMaster->DBAccess().SetConnectionParams(FParams);
    FMaster->DBAccess().Connect();
    ASSERT_TRUE(FMaster->DBAccess().Connected()) << FMaster->DBAccess().Error();
    FMaster->UpdateMenuControls(true, true);
    // Three versions; the connection may have logged this build's version first.
    TDBAccess& db = FMaster->DBAccess();
    auto tx = db.CreateTransaction(false);
    db.CreateDSQL(tx.get(), "Delete from APPVERSIONLOG")->Execute();
    const char* rows[][4] = {{"1.0.0.1", "2024-01-02", "2023-12-20", "RQN"},
                             {"1.1.0.4", "2025-03-04", "2025-02-27", "RQN"},
                             {"2.0.0.9", "2026-05-06", "2026-05-01", "BETA"}};
    for (const auto& row : rows) {
      auto insert = db.CreateDSQL(tx.get(),
                                  "Insert into APPVERSIONLOG(RUN_DATETIME, APPVERSION, EXE_DATE, APP_TYPE)\r"
                                  "values (:RunDate, :AppVersion, :ExeDate, :AppType)");
      insert->ParamByName("RunDate").SetAsDateTime(StrToDate(row[1]) + 0.5);
      insert->ParamByName("AppVersion").SetAsString(row[0]);
      insert->ParamByName("ExeDate").SetAsDateTime(StrToDate(row[2]));
      insert->ParamByName("AppType").SetAsString(row[3]);
      insert->Execute();
    }
    tx->Commit();
  }
  void TearDown() override {
    FMaster.reset();
    SetCommandLine(std::vector<std::string>{"kivu"});
    CurrentSchemaFixture::TearDown();
  }
  // Opens the backstage view the way the application button does, then the tab.
  void OpenTab(kui::BackstageTab* aTab) {
    if (!FMaster->isVisible()) {
      FMaster->resize(1100, 800);
      FMaster->show();
      QCoreApplication::processEvents();
    }
    emit FMaster->RibbonBar().ApplicationMenuRequested();
    ASSERT_TRUE(FMaster->BackstageView().IsShown());
    aTab->Button->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(FMaster->BackstageView().ActiveTab(), aTab);
  }
  std::vector<std::string> HistoryVersions(TfrmAboutKIVU& aAbout) {
    std::vector<std::string> versions;
    for (int r = 0; r < aAbout.VersionModel()->recordCount(); ++r)
      versions.push_back(aAbout.VersionModel()->value(r, 1).AsString());
    return versions;
  }
  std::unique_ptr<TfrmMaster> FMaster;
};

TEST_F(AboutAndHelpPages, AboutShowsTheVersionHistoryNewestFirstReadOnceAndTheDatabaseInformation) {
  EXPECT_EQ(FMaster->Backstage().AboutPage(), nullptr);
  OpenTab(FMaster->Backstage().AboutTab());
  TfrmAboutKIVU* about = FMaster->Backstage().AboutPage();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(about->parentWidget(), FMaster->BackstageView().Page(FMaster->Backstage().AboutTab()));

  about->SetGroupExpanded(TfrmAboutKIVU::agVersionHistory, true);
  EXPECT_EQ(HistoryVersions(*about), (std::vector<std::string>{"2.0.0.9", "1.1.0.4", "1.0.0.1"}));
  EXPECT_EQ(about->VersionModel()->displayText(0, 3), "BETA");
  EXPECT_EQ(about->VersionModel()->displayText(0, 2).toStdString(), DateToStr(StrToDate("2026-05-01")));
  EXPECT_EQ(about->VersionLogReads(), 1);
  // The grid shows every row (two to six).
  EXPECT_EQ(about->VersionGrid()->height(), about->VersionGrid()->heightForRows(3));
  about->SetGroupExpanded(TfrmAboutKIVU::agVersionHistory, false);
  about->SetGroupExpanded(TfrmAboutKIVU::agVersionHistory, true);
  EXPECT_EQ(about->VersionLogReads(), 1);

  TDBAccess& db = FMaster->DBAccess();
  const QLabel* info = about->findChild<QLabel*>("lblDBInfo");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->text().toStdString(), DatabaseInfoText([&db] { return db.Info(); }, false));
  EXPECT_TRUE(info->text().startsWith("Connection: DB File: "));

  EXPECT_EQ(about->Value("Computer Name").toStdString(), ComputerName());
  EXPECT_EQ(about->Value("Processor").toStdString(), GetProcessorName());
  EXPECT_EQ(about->Value("Version Number").toStdString(), GetAppVersion());
  EXPECT_EQ(about->Value("OpenGL Version").toStdString(), kGLSurfaceVersionText);
  EXPECT_NE(about->Value("CPU Speed"), "Calculating...");
  EXPECT_NE(about->Value("Available Disk Space"), TfrmAboutKIVU::kPending);
  EXPECT_EQ(about->CommandLineMemo()->toPlainText(), "#0: " + QCoreApplication::applicationFilePath());
  EXPECT_TRUE(about->Group(TfrmAboutKIVU::agSystem)->frame()->isEnabled());
  QCoreApplication::processEvents();  // the queued layout
  QDir().mkpath(test::ArtifactFolder());
  EXPECT_TRUE(FMaster->grab().save(test::ArtifactFolder() + "/about_page.png"));

  // The data module alone reads the same rows, newest first.
  TAppVersions versions;
  TdmKIVUAbout(db).GetAppVersionLog(versions);
  ASSERT_EQ(versions.Count(), 3);
  EXPECT_EQ(versions[0].AppVersion, "2.0.0.9");
  EXPECT_DOUBLE_EQ(versions[2].FirstRunDate, StrToDate("2024-01-02") + 0.5);
}

TEST_F(AboutAndHelpPages, ThePlanFilesAgeShowsInDebugModeOnly) {
  OpenTab(FMaster->Backstage().AboutTab());
  TfrmAboutKIVU& about = *FMaster->Backstage().AboutPage();
  const TDateTime now = 46000.5;
  about.Clock = [now] { return now; };
  about.SetPensionFileDate(now - 1 - 2.0 / 24 - 1.0 / 86400);
  about.UpdateControls();
  EXPECT_FALSE(about.RowVisible("Pension File Last Update"));  // not in debug mode
  TKIVUBaseForm::SetDebugMode(true);
  about.UpdateControls();
  EXPECT_TRUE(about.RowVisible("Pension File Last Update"));
  EXPECT_EQ(about.Value("Pension File Last Update"), "1 day, 2 hours, 1 second");
  about.SetPensionFileDate(now - 0.4 / 86400);
  about.UpdateControls();
  EXPECT_FALSE(about.RowVisible("Pension File Last Update"));
  TKIVUBaseForm::SetDebugMode(false);
}

TEST_F(AboutAndHelpPages, MonitorInformationFromTheScreens) {
  OpenTab(FMaster->Backstage().AboutTab());
  TfrmAboutKIVU& about = *FMaster->Backstage().AboutPage();
  about.MonitorSource = [] { return std::vector<TMonitorInfo>{{1280, 800, true, 96}}; };
  about.UpdateControls();
  EXPECT_EQ(about.Value("Monitor Information"), "1280 x 800");
  about.MonitorSource = [] { return std::vector<TMonitorInfo>{{1920, 1080, false, 96}, {1280, 800, true, 120}}; };
  about.UpdateControls();
  EXPECT_EQ(about.Value("Monitor Information"), "Monitor Count 2\r#1: 1920 x 1080\r#2 (Primary) : 1280 x 800");
}

TEST_F(AboutAndHelpPages, HelpAndSupportShowsTheGallery) {
  EXPECT_EQ(FMaster->Backstage().SupportPage(), nullptr);
  OpenTab(FMaster->Backstage().HelpTab());
  TframeKIVUSupport* help = FMaster->Backstage().SupportPage();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->Ribbon(), &FMaster->RibbonBar());
  for (auto item : {TframeKIVUSupport::siContents, TframeKIVUSupport::siUserManual, TframeKIVUSupport::siEmail})
    EXPECT_TRUE(help->Item(item)->isVisible());
  EXPECT_EQ(help->Item(TframeKIVUSupport::siUserManual)->text(), "WQH User Manual");
  QDir().mkpath(test::ArtifactFolder());
  EXPECT_TRUE(FMaster->grab().save(test::ArtifactFolder() + "/help_page.png"));
  // No address is set in a new installation: the support items are disabled.
  EXPECT_FALSE(help->Item(TframeKIVUSupport::siEmail)->isEnabled());
  // Shown again, the same page.
  OpenTab(FMaster->Backstage().ClientTab());
  OpenTab(FMaster->Backstage().HelpTab());
  EXPECT_EQ(FMaster->Backstage().SupportPage(), help);
}

}  // namespace
}  // namespace kivu
