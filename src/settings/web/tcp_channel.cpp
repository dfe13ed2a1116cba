#include "settings/web/tcp_channel.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "settings/web/bin_message.h"
#include "settings/web/web_errors.h"

namespace kivu {

namespace {

[[noreturn]] void Fail(const std::string& aWhy) {
  throw EROTransportError("The web service could not be reached: " + aWhy);
}

class TSocket {
public:
  explicit TSocket(int aFd) : FFd(aFd) {}
  ~TSocket() {
    if (FFd >= 0) close(FFd);
  }
  TSocket(const TSocket&) = delete;
  TSocket& operator=(const TSocket&) = delete;
  int Fd() const { return FFd; }

private:
  int FFd;
};

bool IsLoopback(const sockaddr* aAddr) {
  if (aAddr->sa_family == AF_INET) {
    const auto* in = reinterpret_cast<const sockaddr_in*>(aAddr);
    return (ntohl(in->sin_addr.s_addr) >> 24) == 127;
  }
  if (aAddr->sa_family == AF_INET6) {
    const auto* in6 = reinterpret_cast<const sockaddr_in6*>(aAddr);
    return IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr);
  }
  return false;
}

// The wait allowed now: the idle time-out, cut to what is left of the
// exchange; raises once the exchange is past its deadline.
int WaitMs(int aTimeoutMs, TExchangeDeadline aDeadline) {
  if (aDeadline.At == std::chrono::steady_clock::time_point::max()) return aTimeoutMs;
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(aDeadline.At - std::chrono::steady_clock::now()).count();
  if (left <= 0) Fail("the server did not answer in time.");
  return static_cast<int>(std::min<long long>(aTimeoutMs, left));
}

void WaitFor(int aSocket, short aEvents, int aTimeoutMs, TExchangeDeadline aDeadline) {
  pollfd p{aSocket, aEvents, 0};
  for (;;) {
    const int rc = poll(&p, 1, WaitMs(aTimeoutMs, aDeadline));
    if (rc > 0) return;
    if (rc == 0) Fail("the server did not answer in time.");
    if (errno != EINTR) Fail(std::strerror(errno));
  }
}

void SendAll(int aSocket, const char* aData, size_t aSize, int aTimeoutMs, TExchangeDeadline aDeadline) {
  while (aSize > 0) {
    WaitFor(aSocket, POLLOUT, aTimeoutMs, aDeadline);
    const ssize_t n = send(aSocket, aData, aSize, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      Fail(std::strerror(errno));
    }
    aData += n;
    aSize -= static_cast<size_t>(n);
  }
}

// Some bytes, at most aSize; never none.
size_t ReceiveSome(int aSocket, char* aData, size_t aSize, int aTimeoutMs, TExchangeDeadline aDeadline) {
  for (;;) {
    WaitFor(aSocket, POLLIN, aTimeoutMs, aDeadline);
    const ssize_t n = recv(aSocket, aData, aSize, 0);
    if (n == 0) Fail("the server closed the connection.");
    if (n > 0) return static_cast<size_t>(n);
    if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) Fail(std::strerror(errno));
  }
}

void ReceiveAll(int aSocket, char* aData, size_t aSize, int aTimeoutMs, TExchangeDeadline aDeadline) {
  while (aSize > 0) {
    const size_t n = ReceiveSome(aSocket, aData, aSize, aTimeoutMs, aDeadline);
    aData += n;
    aSize -= n;
  }
}

// The block a read of the body asks for at a time.
constexpr size_t kReceiveChunk = 64u << 10;

}  // namespace

void WriteFramedMessage(int aSocket, const std::string& aMessage, int aTimeoutMs, TExchangeDeadline aDeadline) {
  if (aMessage.size() > kMaxWireMessageBytes) throw EROCodecError("The message is too large.");
  const std::uint32_t length = static_cast<std::uint32_t>(aMessage.size());
  const unsigned char header[4] = {static_cast<unsigned char>(length >> 24), static_cast<unsigned char>(length >> 16),
                                   static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length)};
  SendAll(aSocket, reinterpret_cast<const char*>(header), 4, aTimeoutMs, aDeadline);
  SendAll(aSocket, aMessage.data(), aMessage.size(), aTimeoutMs, aDeadline);
}

std::string ReadFramedMessage(int aSocket, int aTimeoutMs, TExchangeDeadline aDeadline) {
  unsigned char header[4];
  ReceiveAll(aSocket, reinterpret_cast<char*>(header), 4, aTimeoutMs, aDeadline);
  const std::uint32_t length = (std::uint32_t{header[0]} << 24) | (std::uint32_t{header[1]} << 16) |
                               (std::uint32_t{header[2]} << 8) | std::uint32_t{header[3]};
  if (length > kMaxWireMessageBytes) Fail("the reply is too large.");
  // The length is the peer's word: the message grows only by what arrived.
  std::string message;
  char chunk[kReceiveChunk];
  while (message.size() < length) {
    const size_t n =
        ReceiveSome(aSocket, chunk, std::min<size_t>(sizeof chunk, length - message.size()), aTimeoutMs, aDeadline);
    message.append(chunk, n);
  }
  return message;
}

TROTCPChannel::TROTCPChannel(TTCPChannelOptions aOptions) : FOptions(std::move(aOptions)) {}

std::string TROTCPChannel::Dispatch(const std::string& aRequest) {
  if (FOptions.Port < 1 || FOptions.Port > 65535)
    throw EROTransportError("The TCP port " + std::to_string(FOptions.Port) +
                            " of the web services lies outside 1 to 65535.");
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(FOptions.Port);
  if (getaddrinfo(FOptions.Host.c_str(), port.c_str(), &hints, &found) != 0 || !found)
    Fail("the host " + FOptions.Host + " is unknown.");
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(found, &freeaddrinfo);
  for (const addrinfo* a = found; a; a = a->ai_next)
    if (!IsLoopback(a->ai_addr))
      throw EROTransportError("Plain TCP to the web services is only allowed to this computer's loopback address; " +
                              FOptions.Host + " is refused.");

  const TExchangeDeadline deadline = TExchangeDeadline::In(FOptions.ExchangeTimeoutMs);
  std::string lastError = "no address to connect to.";
  for (const addrinfo* a = found; a; a = a->ai_next) {
    TSocket s(socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol));
    if (s.Fd() < 0) {
      lastError = std::strerror(errno);
      continue;
    }
    if (connect(s.Fd(), a->ai_addr, a->ai_addrlen) != 0) {
      if (errno != EINPROGRESS) {
        lastError = std::strerror(errno);
        continue;
      }
      pollfd p{s.Fd(), POLLOUT, 0};
      if (poll(&p, 1, WaitMs(FOptions.ConnectTimeoutMs, deadline)) <= 0) {
        lastError = "the connection was not made in time.";
        continue;
      }
      int soError = 0;
      socklen_t len = sizeof soError;
      getsockopt(s.Fd(), SOL_SOCKET, SO_ERROR, &soError, &len);
      if (soError != 0) {
        lastError = std::strerror(soError);
        continue;
      }
    }
    WriteFramedMessage(s.Fd(), aRequest, FOptions.ReadTimeoutMs, deadline);
    std::string reply = ReadFramedMessage(s.Fd(), FOptions.ReadTimeoutMs, deadline);
    ReceivedStream(reply.size());
    return reply;
  }
  Fail(lastError);
}

}  // namespace kivu
