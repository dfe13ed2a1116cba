// The TSP annuity rate check against the loopback test server: the worker
// stores a good rate on the UI thread, and every failure, a closing program
// included, leaves the stored rate as it was.
#include <gtest/gtest.h>

#include "model/tsp/settings/tsp_annuity_rate_config.h"
#include "model/tsp/settings/tsp_annuity_rate_updater.h"
#include "platform/async/process.h"
#include "platform/async/ui_queue.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"
#include "settings/web/called_service_types.h"
#include "settings/web/fake_server/fake_web_server.h"
#include "settings/web/web_test_env.h"

namespace kivu {
namespace {

using testing::FakeResponse;
using testing::TFakeReply;
using testing::TFakeWebServer;
using Updater = TTSPAnnuityInterestRateUpdater;

std::string RateReply(TDateTime aDate, double aRate) {
  TTSPAnnuityInterestRate rate;
  rate.SetRateID(7);
  rate.SetRateDate(aDate);
  rate.SetROR(aRate);
  return FakeResponse({{"Result", WireBoolean(true)},
                       {"aRate", rate.ToWire()},
                       {"aWarningMsg", WireText("")},
                       {"aErrorMsg", WireText("")}});
}

std::string NoRateReply(const std::string& aError) {
  return FakeResponse({{"Result", WireBoolean(false)},
                       {"aRate", WireNil()},
                       {"aWarningMsg", WireText("")},
                       {"aErrorMsg", WireText(aError)}});
}

class TSPAnnuityRateUpdaterTest : public testing::WebTestEnv {
protected:
  void SetUp() override {
    testing::WebTestEnv::SetUp();
    async::SetApplicationTerminating(false);
    // A hand-entered rate from long ago: due for a check.
    FSetup.SetAnnuityRate(1.25);
    FSetup.SetAnnuityRateDate(EncodeDate(2020, 3, 4));
    FSetup.SetDataType(tartManual);
  }
  void TearDown() override {
    async::SetApplicationTerminating(false);
    testing::WebTestEnv::TearDown();
  }
  Updater::TSettingsLookup Lookup() {
    return [this] { return &FSetup; };
  }
  void ExpectUnchanged() {
    EXPECT_DOUBLE_EQ(FSetup.AnnuityRate(), 1.25);
    EXPECT_EQ(FSetup.AnnuityRateDate(), EncodeDate(2020, 3, 4));
    EXPECT_EQ(FSetup.DataType(), tartManual);
    EXPECT_EQ(FSetup.LastAutoUpdteChecked(), 0);
  }

  async::ManualUiDispatcher FUi;
  TTSPAnnuityInterestRateConfig FSetup;
};

TEST_F(TSPAnnuityRateUpdaterTest, AGoodReplyReplacesAHandEnteredRateAndStampsTheCheckTime) {
  const TDateTime rateDate = EncodeDate(2026, 11, 1);
  TFakeWebServer server({}, [&](const std::string&) { return TFakeReply::Reply(RateReply(rateDate, 4.625)); });
  UseHttpsServer(server);
  const TDateTime before = Now();
  ASSERT_TRUE(Updater::StartWhenDue(Lookup()));
  ASSERT_TRUE(Updater::WaitForRunning(std::chrono::seconds(30)));
  EXPECT_DOUBLE_EQ(FSetup.AnnuityRate(), 4.625);
  EXPECT_EQ(FSetup.AnnuityRateDate(), rateDate);
  EXPECT_EQ(FSetup.DataType(), tartAutomatic);
  // The time of the update, not the rate's date.
  EXPECT_GE(FSetup.LastAutoUpdteChecked(), before);
  EXPECT_LE(FSetup.LastAutoUpdteChecked(), Now());
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(TSPAnnuityRateUpdaterTest, FailuresKeepTheStoredRate) {
  struct Case {
    const char* Name;
    TFakeReply Reply;
  };
  const Case cases[] = {
      {"service says no", TFakeReply::Reply(NoRateReply("No rate for this month"))},
      {"connection closed", TFakeReply::Close()},
      {"rate out of range", TFakeReply::Reply(RateReply(EncodeDate(2026, 11, 1), 250.0))},
      {"rate without a date", TFakeReply::Reply(RateReply(0, 3.0))},
      {"garbage", TFakeReply::Reply(std::string("\x01\x02garbage", 9))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeWebServer server({}, [&](const std::string&) { return c.Reply; });
    UseHttpsServer(server);
    ASSERT_TRUE(Updater::StartWhenDue(Lookup()));
    ASSERT_TRUE(Updater::WaitForRunning(std::chrono::seconds(30)));
    EXPECT_EQ(FUi.runPending(), 0);
    ExpectUnchanged();
    // Nothing marks the check as made, so the next start checks again.
    EXPECT_TRUE(FSetup.AutoCheckForUpdate());
  }
}

TEST_F(TSPAnnuityRateUpdaterTest, NoWorkerStartsWhenAutomaticUpdatingIsOffOrTheRateIsCurrent) {
  FSetup.SetUpdateAutomatically(false);
  EXPECT_FALSE(Updater::StartWhenDue(Lookup()));
  FSetup.SetUpdateAutomatically(true);
  FSetup.SetDataType(tartAutomatic);
  FSetup.SetAnnuityRateDate(Date());
  EXPECT_FALSE(Updater::StartWhenDue(Lookup()));
  EXPECT_EQ(Updater::RunningCount(), 0);
}

TEST_F(TSPAnnuityRateUpdaterTest, UpdateNowRaisesTheServicesTextAndReportsAConnectionFailure) {
  TFakeWebServer server({}, [&](const std::string&) { return TFakeReply::Reply(NoRateReply("Rate table empty")); });
  UseHttpsServer(server);
  TDateTime date = 1;
  std::string error;
  bool success = true;
  double rate = 1;
  try {
    Updater::UpdateAnnuityRate(true, date, error, success, rate);
    ADD_FAILURE() << "no exception";
  } catch (const ETSPAnnuityRateError& e) {
    EXPECT_STREQ(e.what(), "Exception accessing current TSP Annuity Rate: Rate table empty");
  }
  EXPECT_FALSE(success);
  server.Stop();
  Updater::UpdateAnnuityRate(true, date, error, success, rate);
  EXPECT_FALSE(success);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(date, 0);
}

TEST_F(TSPAnnuityRateUpdaterTest, AProgramClosingWhileTheServiceIsSlowStoresNothing) {
  const TDateTime rateDate = EncodeDate(2026, 11, 1);
  TFakeWebServer server({}, [&](const std::string&) { return TFakeReply::Dribble(RateReply(rateDate, 4.0), 2); });
  UseHttpsServer(server);
  ASSERT_TRUE(Updater::StartWhenDue(Lookup()));
  async::SetApplicationTerminating();
  EXPECT_TRUE(Updater::WaitForRunning(kTSPAnnuityUpdaterCloseWait));
  ExpectUnchanged();
}

}  // namespace
}  // namespace kivu
