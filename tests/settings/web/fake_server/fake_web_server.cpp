#include "settings/web/fake_server/fake_web_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "settings/web/fake_server/test_certificates.h"
#include "settings/web/tcp_channel.h"

namespace kivu::testing {

namespace {

constexpr int kIoTimeoutMs = 5000;
constexpr std::size_t kMaxRequestBytes = 100u << 20;

void SetTimeouts(int aSocket) {
  timeval tv{kIoTimeoutMs / 1000, 0};
  setsockopt(aSocket, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  setsockopt(aSocket, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// Reads one HTTP request (headers and a body of Content-Length bytes).
template <class TRead>
bool ReadHttpRequest(TRead aRead, std::string& aBody, std::string& aRequestLine) {
  std::string data;
  char buf[8192];
  size_t headerEnd;
  while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
    const int n = aRead(buf, sizeof buf);
    if (n <= 0 || data.size() > 65536) return false;
    data.append(buf, n);
  }
  std::size_t length = 0;
  const std::string headers = data.substr(0, headerEnd);
  aRequestLine = headers.substr(0, std::min(headers.find("\r\n"), headers.size()));
  for (size_t pos = 0; pos < headers.size();) {
    const size_t eol = std::min(headers.find("\r\n", pos), headers.size());
    const std::string line = headers.substr(pos, eol - pos);
    if (line.size() > 15 && strncasecmp(line.c_str(), "content-length:", 15) == 0)
      length = std::strtoull(line.c_str() + 15, nullptr, 10);
    pos = eol + 2;
  }
  if (length > kMaxRequestBytes) return false;
  aBody = data.substr(headerEnd + 4);
  while (aBody.size() < length) {
    const int n = aRead(buf, sizeof buf);
    if (n <= 0) return false;
    aBody.append(buf, n);
  }
  aBody.resize(length);
  return true;
}

}  // namespace

TFakeWebServer::TFakeWebServer(TFakeServerOptions aOptions, TFakeHandler aHandler)
    : FOptions(aOptions), FHandler(std::move(aHandler)) {
  // TLS writes to a client that gave up must not end the test process.
  signal(SIGPIPE, SIG_IGN);
  FListen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  if (FListen < 0 || bind(FListen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(FListen, 8) != 0)
    throw std::runtime_error("the test server cannot listen on 127.0.0.1");
  socklen_t len = sizeof addr;
  getsockname(FListen, reinterpret_cast<sockaddr*>(&addr), &len);
  FPort = ntohs(addr.sin_port);

  if (FOptions.Transport == TFakeTransport::ftHttps) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kivu-ca-XXXXXX").string();
    FFolder = mkdtemp(pattern.data());
    const TKeyAndCert ca = MakeTestCA("kivu test CA");
    FCAFile = FFolder + "/ca.pem";
    WriteCertPEM(ca.Cert.get(), FCAFile);
    const TKeyAndCert other = MakeTestCA("kivu untrusted CA");
    const TKeyAndCert server = MakeServerCert(
        FOptions.Certificate == TFakeCertificate::fcUntrusted ? other : ca,
        FOptions.Certificate == TFakeCertificate::fcOtherHost ? "DNS:other.invalid" : "IP:127.0.0.1");
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(ctx, server.Cert.get());
    SSL_CTX_use_PrivateKey(ctx, server.Key.get());
    if (FOptions.OnlyTLS11) {
      SSL_CTX_set_security_level(ctx, 0);
      SSL_CTX_set_min_proto_version(ctx, TLS1_VERSION);
      SSL_CTX_set_max_proto_version(ctx, TLS1_1_VERSION);
    }
    FContext = ctx;
  }
  FThread = std::thread([this] { Run(); });
}

TFakeWebServer::~TFakeWebServer() {
  Stop();
  if (FContext) SSL_CTX_free(static_cast<SSL_CTX*>(FContext));
  if (!FFolder.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(FFolder, ignored);
  }
}

void TFakeWebServer::Stop() {
  FStop = true;
  if (FThread.joinable()) FThread.join();
  if (FListen >= 0) {
    close(FListen);
    FListen = -1;
  }
}

std::string TFakeWebServer::URL() const {
  return "https://127.0.0.1:" + std::to_string(FPort) + "/OsprelleReg1.DLL/Bin";
}

std::vector<std::string> TFakeWebServer::Requests() const {
  std::lock_guard lock(FLock);
  return FRequests;
}

void TFakeWebServer::Run() {
  while (!FStop) {
    pollfd p{FListen, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    const int s = accept4(FListen, nullptr, nullptr, SOCK_CLOEXEC);
    if (s < 0) continue;
    SetTimeouts(s);
    try {
      Serve(s);
    } catch (const std::exception&) {
      // A broken exchange ends that connection only.
    }
    close(s);
  }
}

std::string TFakeWebServer::Answer(const std::string& aRequest, bool& aClose, int& aStallMs, bool& aRaw,
                                   int& aDribbleMs) {
  {
    std::lock_guard lock(FLock);
    FRequests.push_back(aRequest);
  }
  const TFakeReply reply = FHandler(aRequest);
  aClose = reply.Action == TFakeReply::faClose || reply.Action == TFakeReply::faStall;
  aStallMs = reply.Action == TFakeReply::faStall ? reply.StallMs : 0;
  aRaw = reply.Action == TFakeReply::faRawHttp;
  aDribbleMs = reply.Action == TFakeReply::faDribble ? std::max(reply.StallMs, 1) : 0;
  return reply.Bytes;
}

void TFakeWebServer::Serve(int aSocket) {
  bool close = false, raw = false;
  int stallMs = 0, dribbleMs = 0;
  const auto stall = [&] {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(stallMs);
    while (!FStop && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  };
  // One byte at a time; false once the server stops or the peer is gone.
  const auto dribble = [&](const std::string& aBytes, const std::function<bool(const char*)>& aSendByte) {
    for (const char& byte : aBytes) {
      std::this_thread::sleep_for(std::chrono::milliseconds(dribbleMs));
      if (FStop || !aSendByte(&byte)) return;
    }
  };
  if (FOptions.Transport == TFakeTransport::ftTcp) {
    const std::string request = ReadFramedMessage(aSocket, kIoTimeoutMs);
    const std::string reply = Answer(request, close, stallMs, raw, dribbleMs);
    if (stallMs > 0) stall();
    if (close) return;
    if (dribbleMs > 0) {
      const std::uint32_t n = static_cast<std::uint32_t>(reply.size());
      const std::string framed = std::string{static_cast<char>(n >> 24), static_cast<char>(n >> 16),
                                             static_cast<char>(n >> 8), static_cast<char>(n)} + reply;
      dribble(framed, [&](const char* aByte) { return send(aSocket, aByte, 1, MSG_NOSIGNAL) == 1; });
      return;
    }
    if (raw) {
      send(aSocket, reply.data(), reply.size(), MSG_NOSIGNAL);
      return;
    }
    WriteFramedMessage(aSocket, reply, kIoTimeoutMs);
    return;
  }
  SSL* ssl = SSL_new(static_cast<SSL_CTX*>(FContext));
  SSL_set_fd(ssl, aSocket);
  if (SSL_accept(ssl) == 1) {
    std::string body, requestLine;
    const auto read = [&](char* aBuf, int aSize) { return SSL_read(ssl, aBuf, aSize); };
    if (ReadHttpRequest(read, body, requestLine)) {
      const std::string reply =
          Answer(FOptions.WithRequestLine ? requestLine + "\r\n" + body : body, close, stallMs, raw, dribbleMs);
      if (stallMs > 0) stall();
      if (!close) {
        const std::string http = raw ? reply
                                     : "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                                           std::to_string(reply.size()) + "\r\nConnection: close\r\n\r\n" + reply;
        if (dribbleMs > 0) dribble(http, [&](const char* aByte) { return SSL_write(ssl, aByte, 1) == 1; });
        for (size_t done = dribbleMs > 0 ? http.size() : 0; done < http.size();) {
          const int n = SSL_write(ssl, http.data() + done, static_cast<int>(std::min<size_t>(http.size() - done, 1 << 20)));
          if (n <= 0) break;
          done += static_cast<size_t>(n);
        }
      }
      SSL_shutdown(ssl);
    }
  }
  SSL_free(ssl);
  ERR_clear_error();
}

std::string FakeResponse(const std::vector<TWireField>& aValues) {
  TROMessageData m;
  m.Kind = TMessageKind::mkResponse;
  m.Values = aValues;
  return TROBinMessage().Encode(m);
}

std::string FakeFault(const std::string& aClassName, const std::string& aMessage) {
  TROMessageData m;
  m.Kind = TMessageKind::mkFault;
  m.FaultClass = aClassName;
  m.FaultMessage = aMessage;
  return TROBinMessage().Encode(m);
}

TROMessageData DecodeFakeRequest(const std::string& aBytes) { return TROBinMessage().Decode(aBytes); }

}  // namespace kivu::testing
