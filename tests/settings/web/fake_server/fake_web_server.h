#pragma once
// A stand-in for the web-service server on 127.0.0.1 and a free port, for
// tests only: HTTPS with a certificate from a test CA made at run time, or
// TCP with the channel's framing. A handler answers each request; the
// server records what it received. Each test starts and stops its own.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "settings/web/bin_message.h"

namespace kivu::testing {

enum class TFakeTransport { ftHttps, ftTcp };
enum class TFakeCertificate {
  fcGood,        // for 127.0.0.1, signed by the test CA
  fcOtherHost,   // for another host name, signed by the test CA
  fcUntrusted,   // for 127.0.0.1, signed by a CA the client does not know
};

struct TFakeReply {
  enum TAction { faReply, faClose, faStall, faRawHttp, faDribble };
  TAction Action = faReply;
  std::string Bytes;   // the message (faReply, faDribble) or the whole HTTP answer (faRawHttp)
  int StallMs = 0;     // faStall: wait this long (or until the server stops), then close;
                       // faDribble: the pause before each byte of the answer

  static TFakeReply Reply(std::string aBytes) { return {faReply, std::move(aBytes), 0}; }
  static TFakeReply Close() { return {faClose, {}, 0}; }
  static TFakeReply Stall(int aMs) { return {faStall, {}, aMs}; }
  static TFakeReply RawHttp(std::string aBytes) { return {faRawHttp, std::move(aBytes), 0}; }
  // The whole answer, one byte at a time (until the server stops).
  static TFakeReply Dribble(std::string aBytes, int aMsPerByte) { return {faDribble, std::move(aBytes), aMsPerByte}; }
};

using TFakeHandler = std::function<TFakeReply(const std::string& aRequest)>;

struct TFakeServerOptions {
  TFakeTransport Transport = TFakeTransport::ftHttps;
  TFakeCertificate Certificate = TFakeCertificate::fcGood;
  bool OnlyTLS11 = false;  // the server offers nothing newer than TLS 1.1
  // HTTPS: the handler's text is the request line ("GET /path HTTP/1.1"),
  // then CR LF and the body, for servers that answer by path.
  bool WithRequestLine = false;
};

class TFakeWebServer {
public:
  TFakeWebServer(TFakeServerOptions aOptions, TFakeHandler aHandler);
  ~TFakeWebServer();
  TFakeWebServer(const TFakeWebServer&) = delete;
  TFakeWebServer& operator=(const TFakeWebServer&) = delete;

  int Port() const { return FPort; }
  // "https://127.0.0.1:<port>/OsprelleReg1.DLL/Bin"
  std::string URL() const;
  // The PEM file of the test CA (what the client is told to trust).
  const std::string& CAFile() const { return FCAFile; }
  std::vector<std::string> Requests() const;
  void Stop();

private:
  void Run();
  void Serve(int aSocket);
  std::string Answer(const std::string& aRequest, bool& aClose, int& aStallMs, bool& aRaw, int& aDribbleMs);

  TFakeServerOptions FOptions;
  TFakeHandler FHandler;
  int FListen = -1;
  int FPort = 0;
  std::string FFolder;
  std::string FCAFile;
  void* FContext = nullptr;  // SSL_CTX
  std::atomic<bool> FStop{false};
  mutable std::mutex FLock;
  std::vector<std::string> FRequests;
  std::thread FThread;
};

// Messages the handlers answer with.
std::string FakeResponse(const std::vector<TWireField>& aValues);
std::string FakeFault(const std::string& aClassName, const std::string& aMessage);
TROMessageData DecodeFakeRequest(const std::string& aBytes);

}  // namespace kivu::testing
