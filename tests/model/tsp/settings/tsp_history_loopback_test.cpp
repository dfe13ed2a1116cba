// A refresh of the TSP fund history through the real proxy against the
// loopback test server: a good reply becomes the history, a server fault
// keeps the stored one.
#include <gtest/gtest.h>

#include "model/tsp/settings/tsp_historical_data.h"
#include "shared/ini_file.h"
#include "shared/rtl/datetime.h"
#include "settings/web/called_services.h"
#include "settings/web/fake_server/fake_web_server.h"
#include "settings/web/web_test_env.h"

namespace kivu {
namespace {

using testing::FakeFault;
using testing::FakeResponse;
using testing::TFakeReply;
using testing::TFakeWebServer;

class TSPHistoryLoopbackTest : public testing::WebTestEnv {
protected:
  void TearDown() override {
    SetTSPDataErrorReport(nullptr);
    testing::WebTestEnv::TearDown();
  }
};

TEST_F(TSPHistoryLoopbackTest, ARefreshTakesAGoodReplyAndKeepsTheHistoryOnAFault) {
  TTSPHistoricalInfoArray months;
  for (int m = 1; m <= 3; ++m) {
    TSPHistoricalInfo* r = months.Add();
    r->SetRateDate(EncodeDate(2025, m, 1));
    r->SetGRate(0.2);
    r->SetCRate(1.5);
  }
  std::string reply = FakeResponse({{"Result", WireBoolean(true)}, {"aRates", months.ToWire()}, {"aErrorMsg", WireText("")}});
  TFakeWebServer server({}, [&](const std::string&) { return TFakeReply::Reply(reply); });
  UseHttpsServer(server);
  std::vector<std::string> shown;
  SetTSPDataErrorReport([&](const std::string&, const std::string& aText) { shown.push_back(aText); });

  TTSPHistoricalData data;
  {
    TKIVUServerComm comm;
    auto proxy = CoTSPHistory::Create(comm.ROMessage(), comm.ROChannel());
    data.UpdateHistoricalData(*proxy);
  }
  EXPECT_TRUE(shown.empty());
  ASSERT_EQ(data.MonthlyData().Count(), 3);
  EXPECT_EQ(data.MonthlyData()[2].FDate, static_cast<int>(EncodeDate(2025, 3, 1)));
  TMemIniFile saved;
  data.SaveSettings(saved);
  EXPECT_EQ(saved.ReadInteger("TSPHistoricData", "Count", 0), 3);

  // The server fails: the message is shown and the history saved before is kept.
  reply = FakeFault("EDatabaseError", "History table locked");
  TTSPHistoricalData reloaded;
  reloaded.LoadSettings(saved);
  {
    TKIVUServerComm comm;
    auto proxy = CoTSPHistory::Create(comm.ROMessage(), comm.ROChannel());
    EXPECT_ANY_THROW(reloaded.UpdateHistoricalData(*proxy));
  }
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("History table locked"), std::string::npos) << shown[0];
  EXPECT_EQ(reloaded.MonthlyData().Count(), 3);
  TMemIniFile again;
  again.LoadFromText(saved.SaveToText());
  reloaded.SaveSettings(again);
  EXPECT_EQ(again.SaveToText(), saved.SaveToText());
}

}  // namespace
}  // namespace kivu
