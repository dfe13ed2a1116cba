#include "shared/web/tcp_channel.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "shared/web/bin_message.h"
#include "shared/web/web_errors.h"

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

void WaitFor(int aSocket, short aEvents, int aTimeoutMs) {
  pollfd p{aSocket, aEvents, 0};
  for (;;) {
    const int rc = poll(&p, 1, aTimeoutMs);
    if (rc > 0) return;
    if (rc == 0) Fail("the server did not answer in time.");
    if (errno != EINTR) Fail(std::strerror(errno));
  }
}

void SendAll(int aSocket, const char* aData, size_t aSize, int aTimeoutMs) {
  while (aSize > 0) {
    WaitFor(aSocket, POLLOUT, aTimeoutMs);
    const ssize_t n = send(aSocket, aData, aSize, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      Fail(std::strerror(errno));
    }
    aData += n;
    aSize -= static_cast<size_t>(n);
  }
}

void ReceiveAll(int aSocket, char* aData, size_t aSize, int aTimeoutMs) {
  while (aSize > 0) {
    WaitFor(aSocket, POLLIN, aTimeoutMs);
    const ssize_t n = recv(aSocket, aData, aSize, 0);
    if (n == 0) Fail("the server closed the connection.");
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      Fail(std::strerror(errno));
    }
    aData += n;
    aSize -= static_cast<size_t>(n);
  }
}

}  // namespace

void WriteFramedMessage(int aSocket, const std::string& aMessage, int aTimeoutMs) {
  if (aMessage.size() > kMaxWireMessageBytes) throw EROCodecError("The message is too large.");
  const std::uint32_t length = static_cast<std::uint32_t>(aMessage.size());
  const unsigned char header[4] = {static_cast<unsigned char>(length >> 24), static_cast<unsigned char>(length >> 16),
                                   static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length)};
  SendAll(aSocket, reinterpret_cast<const char*>(header), 4, aTimeoutMs);
  SendAll(aSocket, aMessage.data(), aMessage.size(), aTimeoutMs);
}

std::string ReadFramedMessage(int aSocket, int aTimeoutMs) {
  unsigned char header[4];
  ReceiveAll(aSocket, reinterpret_cast<char*>(header), 4, aTimeoutMs);
  const std::uint32_t length = (std::uint32_t{header[0]} << 24) | (std::uint32_t{header[1]} << 16) |
                               (std::uint32_t{header[2]} << 8) | std::uint32_t{header[3]};
  if (length > kMaxWireMessageBytes) Fail("the reply is too large.");
  std::string message(length, '\0');
  ReceiveAll(aSocket, message.data(), length, aTimeoutMs);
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
      if (poll(&p, 1, FOptions.ConnectTimeoutMs) <= 0) {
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
    WriteFramedMessage(s.Fd(), aRequest, FOptions.ReadTimeoutMs);
    std::string reply = ReadFramedMessage(s.Fd(), FOptions.ReadTimeoutMs);
    ReceivedStream(reply.size());
    return reply;
  }
  Fail(lastError);
}

}  // namespace kivu
