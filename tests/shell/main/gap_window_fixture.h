#pragma once
// The program's own start on a fresh data folder, made once per test suite:
// the shipped support databases, the client database on the embedded
// engine, the start-up registrations and the real main window, from which
// a test opens the Gap Analysis window as the user does (Ctrl+G).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>

#include "db/upgrade/client_db_builder.h"
#include "shell/main/build_data_folder.h"
#include "shell/main/first_start_database.h"
#include "shell/main/fresh_program_home.h"
#include "gap/windows/gap_analysis_window.h"
#include "settings/data_folders.h"
#include "shell/main/master_form.h"
#include "shell/main/support_databases.h"
#include "shell/startup_registration.h"
#include "ui/framework/mdi_host.h"
#include "shell/main/event_pump.h"

namespace kivu::test {

class GapWindowFixture : public ::testing::Test {
protected:
  static void SetUpTestSuite() { FHome = new FreshProgramHome; }
  static void TearDownTestSuite() {
    delete FHome;
    FHome = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(FHome->isValid());
    const std::string folder = GetDataFolder();
    ASSERT_TRUE(InstallShippedSupportDatabases({BuildDataFolder()}, folder).empty());
    // The database is made once for the run; each test starts its main window on it.
    ASSERT_TRUE(test::PlaceFirstStartDatabase(folder));
    RegisterStartupServices();
    StartMaster();
  }
  void TearDown() override {
    FMaster.reset();
    Pump();
  }
  void StartMaster() {
    FMaster = std::make_unique<TfrmMaster>();
    FMaster->ConnectionDialog = [](std::string&, std::string&) { return false; };
    FMaster->resize(1200, 800);
    FMaster->DoShow();
    for (int i = 0; i < 50 && !FMaster->AfterShowDone(); ++i) Pump(1);
    ASSERT_TRUE(FMaster->AfterShowDone());
  }
  void RestartMaster() {
    FMaster.reset();
    Pump();
    StartMaster();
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
  void CloseGapAnalysis() {
    FMaster->SaveData(false);
    Pump();
    FMaster->CloseChildren();
    Pump();
  }

  static inline FreshProgramHome* FHome = nullptr;
  std::unique_ptr<TfrmMaster> FMaster;
};

}  // namespace kivu::test
