// The rate list's update through the real rate-service proxy against the
// loopback test server: an answer becomes the list sorted by date; a server
// reason, an unreachable service or a build without a service host leaves
// the list as it was and says why.
#include <gtest/gtest.h>

#include "calculators/seventy2t/model/seventy2t_rate_update.h"
#include "calculators/seventy2t/model/seventy2t_setup.h"
#include "shared/rtl/datetime.h"
#include "settings/web/called_services.h"
#include "settings/web/fake_server/fake_web_server.h"
#include "settings/web/web_errors.h"
#include "settings/web/web_test_env.h"

namespace kivu {
namespace {

using testing::FakeResponse;
using testing::TFakeReply;
using testing::TFakeWebServer;

class Seventy2tRateUpdate : public testing::WebTestEnv {
protected:
  static T72tSetup SetupWithOneRate() {
    T72tSetup setup;
    setup.Rates().Add(4.5, EncodeDate(2020, 1, 1));
    return setup;
  }
};

std::string RateListReply(const std::vector<std::pair<TDateTime, double>>& aRates, const std::string& aError) {
  TSeventy2TRateArray rates;
  for (const auto& [date, value] : aRates) {
    TSeventy2TRate* r = rates.Add();
    r->SetRateDate(date);
    r->SetROR(value);
  }
  return FakeResponse(
      {{"Result", WireBoolean(aError.empty())}, {"aRates", rates.ToWire()}, {"aErrorMsg", WireText(aError)}});
}

TEST_F(Seventy2tRateUpdate, AnAnswerReplacesTheListSortedByDate) {
  const std::string reply = RateListReply(
      {{EncodeDate(2025, 12, 1), 5.2}, {EncodeDate(2025, 10, 1), 4.9}, {EncodeDate(2025, 11, 1), 5.0}}, "");
  TFakeWebServer server({}, [&](const std::string&) { return TFakeReply::Reply(reply); });
  UseHttpsServer(server);
  T72tSetup setup = SetupWithOneRate();
  const T72tRateUpdate update = UpdateRatesFromService(setup);
  EXPECT_TRUE(update.Updated) << update.Message;
  ASSERT_EQ(setup.Rates().Count(), 3);
  EXPECT_EQ(setup.Rates()[0].Date(), EncodeDate(2025, 10, 1));
  EXPECT_DOUBLE_EQ(setup.Rates()[2].Value(), 5.2);
}

TEST_F(Seventy2tRateUpdate, AServerReasonLeavesTheListAsItWas) {
  const std::string reply = RateListReply({{EncodeDate(2025, 12, 1), 5.2}}, "Rate table is being rebuilt");
  TFakeWebServer server({}, [&](const std::string&) { return TFakeReply::Reply(reply); });
  UseHttpsServer(server);
  T72tSetup setup = SetupWithOneRate();
  const T72tRateUpdate update = UpdateRatesFromService(setup);
  EXPECT_FALSE(update.Updated);
  EXPECT_EQ(update.Message, "Rate table is being rebuilt");
  ASSERT_EQ(setup.Rates().Count(), 1);
  EXPECT_DOUBLE_EQ(setup.Rates()[0].Value(), 4.5);
}

TEST_F(Seventy2tRateUpdate, AReplyWithoutUsableRatesLeavesTheListAsItWas) {
  const std::string reply = RateListReply({{EncodeDate(2025, 12, 1), -3}, {EncodeDate(2025, 11, 1), 1e300}}, "");
  TFakeWebServer server({}, [&](const std::string&) { return TFakeReply::Reply(reply); });
  UseHttpsServer(server);
  T72tSetup setup = SetupWithOneRate();
  const T72tRateUpdate update = UpdateRatesFromService(setup);
  EXPECT_FALSE(update.Updated);
  EXPECT_EQ(update.Message, kNoRatesInReply);
  EXPECT_EQ(setup.Rates().Count(), 1);
}

TEST_F(Seventy2tRateUpdate, NoServiceHostOrNoAnswerLeavesTheListAndSaysWhy) {
  T72tSetup setup = SetupWithOneRate();
  ServerCommSettings().WebServiceHost = "";
  const T72tRateUpdate unconfigured = UpdateRatesFromService(setup);
  EXPECT_FALSE(unconfigured.Updated);
  EXPECT_EQ(unconfigured.Message, kWebServicesNotConfigured);
  EXPECT_EQ(setup.Rates().Count(), 1);

  // A port nothing listens on.
  UseTcpServer(1);
  const T72tRateUpdate unreachable = UpdateRatesFromService(setup);
  EXPECT_FALSE(unreachable.Updated);
  EXPECT_FALSE(unreachable.Message.empty());
  EXPECT_EQ(setup.Rates().Count(), 1);
}

}  // namespace
}  // namespace kivu
