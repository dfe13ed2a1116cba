// The TSP annuity interest rate in the running program: the real main
// window's start-up checks run the background check once against the
// loopback test server, a failure changes and shows nothing, a close during
// a slow answer stores nothing; and "Config..." offers and opens the
// federal plans page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "db/access/db_access.h"
#include "db/schema/current_schema_template.h"
#include "gap/setup_pages/setup_federal.h"
#include "model/tsp/settings/tsp_annuity_rate_config.h"
#include "model/tsp/settings/tsp_annuity_rate_updater.h"
#include "platform/async/process.h"
#include "settings/config.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"
#include "settings/web/called_service_types.h"
#include "settings/web/fake_server/fake_web_server.h"
#include "settings/web/server_comm.h"
#include "shell/main/machine_settings.h"
#include "shell/main/master_form.h"
#include "shell/startup_registration.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/editors.h"
#include "ui/framework/setup_form.h"
#include "ui/setup_pages/setup_window.h"

namespace kivu {
namespace {

using testing::FakeResponse;
using testing::TFakeReply;
using testing::TFakeWebServer;
using Updater = TTSPAnnuityInterestRateUpdater;

std::string RateReply(bool aResult, TDateTime aDate, double aRate) {
  TTSPAnnuityInterestRate rate;
  rate.SetRateDate(aDate);
  rate.SetROR(aRate);
  return FakeResponse({{"Result", WireBoolean(aResult)},
                       {"aRate", aResult ? rate.ToWire() : WireNil()},
                       {"aWarningMsg", WireText("")},
                       {"aErrorMsg", WireText(aResult ? "" : "No rate published")}});
}

class TSPAnnuityRateProgram : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    async::SetApplicationTerminating(false);
    RegisterStartupServices();
    FMaster = std::make_unique<TfrmMaster>();
    FMaster->DBAccess().SetConnectionParams(FParams);
    FMaster->DBAccess().Connect();
    ASSERT_TRUE(FMaster->DBAccess().Connected()) << FMaster->DBAccess().Error();
    FMaster->CreateProgramList(true);
    FMaster->UpdateMenuControls(true, true);
    // A rate typed in by hand long ago: due for a check at the next start.
    Annuity().SetUpdateAutomatically(true);
    Annuity().SetAnnuityRate(1.5);
    Annuity().SetAnnuityRateDate(EncodeDate(2021, 6, 1));
    Annuity().SetDataType(tartManual);
    Annuity().SetLastAutoUpdteChecked(0);
    FDialogs.OnUnexpected = [](const QString& aWhat) { ADD_FAILURE() << aWhat.toStdString(); };
  }
  void TearDown() override {
    Updater::WaitForRunning(kTSPAnnuityUpdaterCloseWait);
    FMaster.reset();
    SetServiceURLForTesting("");
    ServerCommSettings() = TServerCommSettings();
    async::SetApplicationTerminating(false);
    CurrentSchemaFixture::TearDown();
  }
  static TTSPAnnuityInterestRateConfig& Annuity() {
    return *GetConfig()->Get<TTSPAnnuityInterestRateConfig>("TSPAnnuity");
  }
  void Use(const TFakeWebServer& aServer) {
    SetServiceURLForTesting(aServer.URL());
    ServerCommSettings().CABundleFile = aServer.CAFile();
  }
  // An idle moment of the main window after the first login, past the start-up delay.
  void IdleAfterLogin() {
    FMaster->StartChecks().LoginSucceeded();
    FMaster->StartChecks().Idle(TStartChecks::TClock::now() + std::chrono::seconds(11), false);
  }
  void ExpectUnchanged() {
    EXPECT_DOUBLE_EQ(Annuity().AnnuityRate(), 1.5);
    EXPECT_EQ(Annuity().AnnuityRateDate(), EncodeDate(2021, 6, 1));
    EXPECT_EQ(Annuity().DataType(), tartManual);
    EXPECT_EQ(Annuity().LastAutoUpdteChecked(), 0);
  }

  kui::ScriptedDialogs FDialogs;
  std::unique_ptr<TfrmMaster> FMaster;
};

TEST_F(TSPAnnuityRateProgram, TheStartChecksRunOneUpdaterThatStoresTheServersRate) {
  TFakeWebServer server({}, [](const std::string&) {
    return TFakeReply::Reply(RateReply(true, EncodeDate(2026, 12, 1), 4.25));
  });
  Use(server);
  const TDateTime before = Now();
  IdleAfterLogin();
  ASSERT_TRUE(Updater::WaitForRunning(std::chrono::seconds(30)));
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_DOUBLE_EQ(Annuity().AnnuityRate(), 4.25);
  EXPECT_EQ(Annuity().AnnuityRateDate(), EncodeDate(2026, 12, 1));
  EXPECT_EQ(Annuity().DataType(), tartAutomatic);
  EXPECT_GE(Annuity().LastAutoUpdteChecked(), before);
  // Written with the adviser's other settings.
  const std::string stored = GetConfig()->SaveToText();
  EXPECT_NE(stored.find("DATA_TYPE=0"), std::string::npos);
  EXPECT_NE(stored.find("LastAutoUpdateChecked="), std::string::npos);
  // A second idle moment of the run starts none.
  FMaster->StartChecks().Idle(TStartChecks::TClock::now() + std::chrono::seconds(20), false);
  EXPECT_EQ(Updater::RunningCount(), 0);
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(TSPAnnuityRateProgram, AServiceThatSaysNoOrIsNotThereChangesAndShowsNothing) {
  {
    TFakeWebServer server({}, [](const std::string&) { return TFakeReply::Reply(RateReply(false, 0, 0)); });
    Use(server);
    IdleAfterLogin();
    ASSERT_TRUE(Updater::WaitForRunning(std::chrono::seconds(30)));
    EXPECT_EQ(server.Requests().size(), 1u);
  }
  QCoreApplication::processEvents();
  ExpectUnchanged();
  EXPECT_TRUE(FDialogs.shown().empty());
  // The next start checks again; this time nothing answers.
  EXPECT_TRUE(Annuity().AutoCheckForUpdate());
  EXPECT_TRUE(Updater::StartWhenDue([] { return &Annuity(); }));
  ASSERT_TRUE(Updater::WaitForRunning(std::chrono::seconds(30)));
  ExpectUnchanged();
  EXPECT_TRUE(FDialogs.shown().empty());
}

TEST_F(TSPAnnuityRateProgram, WithAutomaticUpdatingOffNoCheckRuns) {
  TFakeWebServer server({}, [](const std::string&) {
    return TFakeReply::Reply(RateReply(true, EncodeDate(2026, 12, 1), 4.25));
  });
  Use(server);
  Annuity().SetUpdateAutomatically(false);
  IdleAfterLogin();
  EXPECT_EQ(Updater::RunningCount(), 0);
  EXPECT_TRUE(server.Requests().empty());
  ExpectUnchanged();
}

TEST_F(TSPAnnuityRateProgram, ClosingTheProgramDuringASlowAnswerEndsInTimeAndStoresNothing) {
  TFakeWebServer server({}, [](const std::string&) {
    return TFakeReply::Dribble(RateReply(true, EncodeDate(2026, 12, 1), 4.25), 3);
  });
  Use(server);
  IdleAfterLogin();
  ASSERT_EQ(Updater::RunningCount(), 1);
  SetLastBackup(Now());  // no automatic backup due at this close
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(FMaster->close()) << FDialogs.shown().join("|").toStdString();
  EXPECT_EQ(Updater::RunningCount(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, kTSPAnnuityUpdaterCloseWait + std::chrono::seconds(5));
  EXPECT_TRUE(async::ApplicationTerminating());
  ExpectUnchanged();
}

TEST_F(TSPAnnuityRateProgram, ConfigOffersAndOpensTheFederalPlansPageAndOKStoresIt) {
  std::vector<std::string> offered;
  for (const TSetupFormClass* cls : SetupFormsToOffer(true)) offered.push_back(cls->ClassCalculatorName());
  EXPECT_NE(std::find(offered.begin(), offered.end(), "Gap Analysis:Federal Plans"), offered.end());
  const TSetupFormClass* cls = FindSetupFormClass("TfrmSetupFederal");
  ASSERT_NE(cls, nullptr);
  EXPECT_NE(dynamic_cast<TfrmSetupFederal*>(cls->Create(nullptr).get()), nullptr);

  bool reached = false;
  QTimer::singleShot(0, FMaster.get(), [&] {
    auto* setup = FMaster->findChild<TfrmSetup*>();
    ASSERT_NE(setup, nullptr);
    auto* page = dynamic_cast<TfrmSetupFederal*>(setup->ActivePage());
    if (page) {
      reached = true;
      EXPECT_EQ(page->lliTSPAnnuityRateNote3()->text().toStdString(),
                "The TSP Annuity Interest Rate has not been updated from the server.");
      page->curTSPAnnuityInterstRate()->SetValue(2.75);
      page->curTSPAnnuityInterstRateExit();
    }
    setup->btnOK()->click();
  });
  FMaster->EditSetup("Gap Analysis:Federal Plans");
  ASSERT_TRUE(reached);
  EXPECT_DOUBLE_EQ(Annuity().AnnuityRate(), 2.75);
  EXPECT_EQ(Annuity().DataType(), tartManual);
  EXPECT_EQ(Annuity().AnnuityRateDate(), Date());
}

}  // namespace
}  // namespace kivu
