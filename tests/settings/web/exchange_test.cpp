// Exchanges with the loopback test server, over HTTPS and plain TCP.
#include <gtest/gtest.h>

#include "platform/temp_folder.h"
#include "shared/cmdline.h"
#include "shared/diag_logger.h"
#include "settings/web/called_services.h"
#include "settings/web/fake_server/fake_web_server.h"
#include "settings/web/https_channel.h"
#include "settings/web/tcp_channel.h"
#include "settings/web/type_registry.h"
#include "settings/web/web_errors.h"
#include "settings/web/web_test_env.h"

namespace kivu {
namespace {

using testing::DecodeFakeRequest;
using testing::FakeFault;
using testing::FakeResponse;
using testing::TFakeCertificate;
using testing::TFakeReply;
using testing::TFakeServerOptions;
using testing::TFakeTransport;
using testing::TFakeWebServer;

class WebExchangeTest : public testing::WebTestEnv {};

TWireValue CurrentRate(TDateTime aDate, double aROR) {
  TTSPAnnuityInterestRate rate;
  rate.SetRateID(12);
  rate.SetRateDate(aDate);
  rate.SetROR(aROR);
  return rate.ToWire();
}

TEST_F(WebExchangeTest, GetCurrentRateReturnsTheDateAndTheRate) {
  TFakeWebServer server({}, [](const std::string&) {
    return TFakeReply::Reply(FakeResponse({{"Result", WireBoolean(true)},
                                           {"aRate", CurrentRate(46000, 4.625)},
                                           {"aWarningMsg", WireText("")},
                                           {"aErrorMsg", WireText("")}}));
  });
  UseHttpsServer(server);
  TKIVUServerComm comm;
  auto proxy = CoTSPAnnuityInterestSvc::Create(comm.ROMessage(), comm.ROChannel());
  std::unique_ptr<TTSPAnnuityInterestRate> rate;
  std::string warning, error;
  ASSERT_TRUE(proxy->GetCurrentRate(rate, warning, error));
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(rate->RateDate(), 46000);
  EXPECT_EQ(rate->ROR(), 4.625);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  const TROMessageData request = DecodeFakeRequest(requests[0]);
  EXPECT_EQ(request.LibraryName, "KIVURegLib");
  EXPECT_EQ(request.InterfaceName, "TSPAnnuityInterestSvc");
  EXPECT_EQ(request.MessageName, "GetCurrentRate");
  EXPECT_TRUE(request.Values.empty());
}

TEST_F(WebExchangeTest, RefusalsAndFaults) {
  std::string reply;
  TFakeWebServer server({}, [&](const std::string&) { return TFakeReply::Reply(reply); });
  UseHttpsServer(server);
  TKIVUServerComm comm;
  auto proxy = CoTSPAnnuityInterestSvc::Create(comm.ROMessage(), comm.ROChannel());
  std::unique_ptr<TTSPAnnuityInterestRate> rate;
  std::string warning, error;

  reply = FakeResponse({{"Result", WireBoolean(false)},
                        {"aRate", WireNil()},
                        {"aWarningMsg", WireText("")},
                        {"aErrorMsg", WireText("No rate yet")}});
  EXPECT_FALSE(proxy->GetCurrentRate(rate, warning, error));
  EXPECT_EQ(error, "No rate yet");
  EXPECT_EQ(rate, nullptr);

  reply = FakeFault("ENotLoggedIn", "Please log in");
  EXPECT_THROW(proxy->GetCurrentRate(rate, warning, error), ENotLoggedIn);
  reply = FakeFault("EDatabaseError", "Table locked");
  try {
    proxy->GetCurrentRate(rate, warning, error);
    FAIL();
  } catch (const EROServerFault& e) {
    EXPECT_EQ(e.ClassName(), "EDatabaseError");
    EXPECT_STREQ(e.what(), "Table locked");
  }
  // A reply whose values do not match the declaration.
  for (const std::string& bad :
       {FakeResponse({{"Result", WireBoolean(true)}}),
        FakeResponse({{"Result", WireInt32(1)}, {"aRate", WireNil()}, {"aWarningMsg", WireText("")},
                      {"aErrorMsg", WireText("")}}),
        FakeResponse({{"Result", WireBoolean(true)}, {"aRate", WireText("x")}, {"aWarningMsg", WireText("")},
                      {"aErrorMsg", WireText("")}}),
        std::string("not a message")}) {
    reply = bad;
    EXPECT_THROW(proxy->GetCurrentRate(rate, warning, error), EROCodecError);
  }
}

TEST_F(WebExchangeTest, UploadWithoutScreenshotSendsItAsNil) {
  TFakeWebServer server({}, [](const std::string&) {
    return TFakeReply::Reply(FakeResponse({{"Result", WireBoolean(true)}, {"aErrorMsg", WireText("")}}));
  });
  UseHttpsServer(server);
  TKIVUServerComm comm;
  auto proxy = CoKIVUExceptionsSvc::Create(comm.ROMessage(), comm.ROChannel());
  TKIVUExceptionInfo info;
  info.SetHeader("Access violation [EAccessViolation]");
  info.Details() = "";  // the report file, empty
  std::string error;
  ASSERT_TRUE(proxy->UploadException(&info, error));
  const TROMessageData request = DecodeFakeRequest(server.Requests().at(0));
  ASSERT_EQ(request.Values.size(), 1u);
  EXPECT_EQ(request.Values[0].first, "aExceptionInfo");
  TKIVUExceptionInfo sent;
  sent.FromWire(request.Values[0].second);
  EXPECT_TRUE(sent.HasDetails());
  EXPECT_EQ(sent.Details(), "");
  EXPECT_FALSE(sent.HasScreenShot());
  EXPECT_EQ(sent.Header(), "Access violation [EAccessViolation]");
}

TEST_F(WebExchangeTest, TransportFailuresRaiseTheNetworkError) {
  struct Case {
    const char* Name;
    TFakeServerOptions Options;
    TFakeReply Reply;
    const char* Why;
  };
  const Case cases[] = {
      {"certificate for another host", {TFakeTransport::ftHttps, TFakeCertificate::fcOtherHost, false}, {}, "host name"},
      {"untrusted certificate", {TFakeTransport::ftHttps, TFakeCertificate::fcUntrusted, false}, {}, "certificate"},
      {"only TLS 1.1", {TFakeTransport::ftHttps, TFakeCertificate::fcGood, true}, {}, "protocol version"},
      {"stalls past the read time-out", {}, TFakeReply::Stall(4000), "in time"},
      {"closes without a reply", {}, TFakeReply::Close(), "reached"},
      {"redirects", {}, TFakeReply::RawHttp("HTTP/1.1 302 Found\r\nLocation: https://127.0.0.1:1/\r\n"
                                             "Content-Length: 0\r\n\r\n"),
       "302"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const TFakeReply reply = c.Reply;
    TFakeWebServer server(c.Options, [reply](const std::string&) { return reply; });
    UseHttpsServer(server);
    ServerCommSettings().ReadTimeoutMs = 1000;
    TKIVUServerComm comm;
    auto proxy = CoTSPHistory::Create(comm.ROMessage(), comm.ROChannel());
    std::unique_ptr<TTSPHistoricalInfoArray> rates;
    std::string error;
    try {
      proxy->GetTSPRateList(-1.0, rates, error);
      ADD_FAILURE() << "no error";
    } catch (const EROTransportError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Why), std::string::npos) << e.what();
    }
    EXPECT_EQ(rates, nullptr);
  }
}

TEST_F(WebExchangeTest, AnExchangeEndsAtItsDeadlineHoweverSteadilyBytesArrive) {
  // A byte every 20 ms never trips the 2 s wait for data; the whole
  // answer would take seconds, past the exchange's 300 ms.
  const std::string reply = FakeResponse({{"Result", WireBoolean(true)}, {"aErrorMsg", WireText(std::string(100, 'e'))}});
  for (const TFakeTransport transport : {TFakeTransport::ftTcp, TFakeTransport::ftHttps}) {
    SCOPED_TRACE(transport == TFakeTransport::ftTcp ? "tcp" : "https");
    TFakeWebServer server({transport, TFakeCertificate::fcGood, false},
                          [&](const std::string&) { return TFakeReply::Dribble(reply, 20); });
    std::unique_ptr<TROTransportChannel> channel;
    if (transport == TFakeTransport::ftTcp) {
      TTCPChannelOptions options;
      options.Port = server.Port();
      options.ReadTimeoutMs = 2000;
      options.ExchangeTimeoutMs = 300;
      channel = std::make_unique<TROTCPChannel>(options);
    } else {
      THTTPChannelOptions options;
      options.TargetURL = server.URL();
      options.CABundleFile = server.CAFile();
      options.ReadTimeoutMs = 2000;
      options.ExchangeTimeoutMs = 300;
      channel = std::make_unique<TROHTTPChannel>(options);
    }
    try {
      channel->Dispatch(FakeResponse({}));
      ADD_FAILURE() << "no error";
    } catch (const EROTransportError& e) {
      EXPECT_NE(std::string(e.what()).find("in time"), std::string::npos) << e.what();
    }
    server.Stop();
  }
}

TEST_F(WebExchangeTest, CheckedListCallsGiveAListOnlyOnSuccess) {
  std::string reply;
  TFakeWebServer server({}, [&](const std::string&) { return TFakeReply::Reply(reply); });
  UseHttpsServer(server);
  TKIVUServerComm comm;
  auto svc = CoSeventTDSvcs::Create(comm.ROMessage(), comm.ROChannel());
  auto history = CoTSPHistory::Create(comm.ROMessage(), comm.ROChannel());
  TSeventy2TRateArray rates;
  rates.Add()->SetROR(5.1);
  TTSPHistoricalInfoArray funds;
  funds.Add()->SetCRate(1.2);
  struct Case {
    bool Result;
    bool WithArray;
    const char* Message;
    bool Ok;
    const char* Reason;
  };
  for (const Case& c : {Case{false, false, "", false, kNoListFromServer}, Case{true, false, "", false, kNoListFromServer},
                        Case{false, true, "Server busy", false, "Server busy"}, Case{true, true, "", true, ""}}) {
    SCOPED_TRACE(std::to_string(c.Result) + std::to_string(c.WithArray));
    reply = FakeResponse({{"Result", WireBoolean(c.Result)},
                          {"aRates", c.WithArray ? rates.ToWire() : WireNil()},
                          {"aErrorMsg", WireText(c.Message)}});
    const TCheckedRateList list = GetRateListChecked(*svc, 0.0);
    EXPECT_EQ(list.Ok(), c.Ok);
    EXPECT_EQ(list.Reason, c.Reason);
    if (c.Ok) EXPECT_EQ(list.Rates->Items(0)->ROR(), 5.1);
    reply = FakeResponse({{"Result", WireBoolean(c.Result)},
                          {"aRates", c.WithArray ? funds.ToWire() : WireNil()},
                          {"aErrorMsg", WireText(c.Message)}});
    const TCheckedTSPRateList tsp = GetTSPRateListChecked(*history, -1.0);
    EXPECT_EQ(tsp.Ok(), c.Ok);
    EXPECT_EQ(tsp.Reason, c.Reason);
  }
  const TROMessageData request = DecodeFakeRequest(server.Requests().back());
  EXPECT_EQ(request.Values.at(0), (TWireField{"aStartDate", WireDateTime(-1.0)}));
}

TEST_F(WebExchangeTest, PlainTcpWorksOnlyToLoopback) {
  TFakeWebServer server({TFakeTransport::ftTcp, TFakeCertificate::fcGood, false}, [](const std::string&) {
    return TFakeReply::Reply(FakeResponse({{"Result", WireBoolean(true)},
                                           {"aRate", WireDouble(3.5)},
                                           {"aDate", WireDateTime(45500)},
                                           {"aWarning", WireText("")},
                                           {"aErrorMsg", WireText("")}}));
  });
  UseTcpServer(server.Port());
  double rate = 0;
  TDateTime date = 0;
  std::string warning, error;
  {
    TKIVUServerComm comm;
    auto proxy = CoSeventTDSvcs::Create(comm.ROMessage(), comm.ROChannel());
    ASSERT_TRUE(proxy->GetCurrentRate(rate, date, warning, error));
    EXPECT_EQ(rate, 3.5);
    EXPECT_EQ(date, 45500);
  }
  {
    auto proxy = CoSeventTDSvcs::Create("tcp://127.0.0.1:" + std::to_string(server.Port()), kKIVURegLibName);
    EXPECT_TRUE(proxy->GetCurrentRate(rate, date, warning, error));
  }
  const size_t served = server.Requests().size();
  for (const auto& [address, port] : std::vector<std::pair<std::string, int>>{{"10.0.0.5", server.Port()},
                                                                            {"127.0.0.1", 70000},
                                                                            {"127.0.0.1", 0}}) {
    SCOPED_TRACE(address + ":" + std::to_string(port));
    ServerCommSettings().TCPIPAddress = address;
    ServerCommSettings().TCPIPPort = port;
    TKIVUServerComm comm;
    auto proxy = CoSeventTDSvcs::Create(comm.ROMessage(), comm.ROChannel());
    EXPECT_THROW(proxy->GetCurrentRate(rate, date, warning, error), EROTransportError);
  }
  EXPECT_EQ(server.Requests().size(), served);
}

TEST_F(WebExchangeTest, TcpReplyOverTheBoundIsNotRead) {
  TFakeWebServer server({TFakeTransport::ftTcp, TFakeCertificate::fcGood, false},
                        [](const std::string&) { return TFakeReply::RawHttp(std::string("\x7F\xFF\xFF\xFF", 4)); });
  UseTcpServer(server.Port());
  TKIVUServerComm comm;
  auto proxy = CoTSPHistory::Create(comm.ROMessage(), comm.ROChannel());
  std::unique_ptr<TTSPHistoricalInfoArray> rates;
  std::string error;
  EXPECT_THROW(proxy->GetTSPRateList(-1.0, rates, error), EROTransportError);
}

TEST_F(WebExchangeTest, TracesTheModeAndTheReplySizeWhileLogging) {
  testing::TTempFolder logs;
  SetCommandLine(std::vector<std::string>{"kivu", "/CS"});
  InitCodeSiteLogging();
  const std::string oldFile = DiagLogger().LogFileName();
  DiagLogger().SetLogFileName(logs / "trace.log");
  const std::string reply = FakeResponse({{"Result", WireBoolean(true)}, {"aErrorMsg", WireText("")}});
  {
    TFakeWebServer server({}, [&](const std::string&) { return TFakeReply::Reply(reply); });
    UseHttpsServer(server);
    TKIVUServerComm comm;
    std::string error;
    CoTSPHistory::Create(comm.ROMessage(), comm.ROChannel())->DeleteTSPValues("1", "PC", nullptr, error);
  }
  SetCommandLine(std::vector<std::string>{"kivu"});
  InitCodeSiteLogging();
  DiagLogger().SetLogFileName(oldFile);
  const std::string log = testing::ReadWholeFile(logs / "trace.log");
  EXPECT_NE(log.find("UseTCPIP"), std::string::npos) << log;
  EXPECT_NE(log.find("Received Stream Size"), std::string::npos);
  EXPECT_NE(log.find(std::to_string(reply.size())), std::string::npos);
}

TEST_F(WebExchangeTest, ProxiesAreRegisteredUnderTheirIdentifiers) {
  TFakeWebServer server({}, [](const std::string&) {
    return TFakeReply::Reply(FakeResponse({{"Result", WireBoolean(true)}, {"aErrorMsg", WireText("")}}));
  });
  UseHttpsServer(server);
  TKIVUServerComm comm;
  auto proxy = ROTypeRegistry().CreateProxy(ITSPHistory::kInterfaceID, comm.ROMessage(), comm.ROChannel());
  EXPECT_EQ(proxy->GetInterfaceName(), "TSPHistory");
  IntegerArray ids;
  ids.Add(3);
  EXPECT_EQ(proxy->Call("DeleteTSPValues", {WireText("12.1"), WireText("PC"), ids.ToWire()}).size(), 2u);
  EXPECT_THROW(proxy->Call("Nothing", {}), EROCodecError);
  EXPECT_THROW(proxy->Call("DeleteTSPValues", {WireText("12.1")}), EROCodecError);
  UnregisterKIVURegLibTypes();
  EXPECT_EQ(ROTypeRegistry().Count(), 0u);
  EXPECT_THROW(ROTypeRegistry().CreateProxy(ITSPHistory::kInterfaceID, comm.ROMessage(), comm.ROChannel()),
               EROCodecError);
}

}  // namespace
}  // namespace kivu
