// The framing of the plain TCP channel on a socket pair.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "settings/web/allocation_probe.h"
#include "settings/web/bin_message.h"
#include "settings/web/tcp_channel.h"
#include "settings/web/web_errors.h"

namespace kivu {
namespace {

class WebTcpFraming : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, FPair), 0); }
  void TearDown() override {
    for (int fd : FPair)
      if (fd >= 0) close(fd);
  }
  // The server's side sends aBytes and closes.
  void ServerSendsAndCloses(const std::string& aBytes) {
    ASSERT_EQ(send(FPair[0], aBytes.data(), aBytes.size(), 0), static_cast<ssize_t>(aBytes.size()));
    close(FPair[0]);
    FPair[0] = -1;
  }
  static std::string Header(std::uint32_t aLength) {
    return {static_cast<char>(aLength >> 24), static_cast<char>(aLength >> 16), static_cast<char>(aLength >> 8),
            static_cast<char>(aLength)};
  }
  int FPair[2] = {-1, -1};
};

TEST_F(WebTcpFraming, AnAdvertisedLengthIsNotAllocatedBeforeItsBytesArrive) {
  // The largest length allowed, and a few bytes of it.
  ServerSendsAndCloses(Header(kMaxWireMessageBytes) + std::string(100, 'x'));
  testing::TAllocationProbe probe;
  EXPECT_THROW(ReadFramedMessage(FPair[1], 2000), EROTransportError);
  EXPECT_LT(probe.Largest(), 1u << 20);
}

TEST_F(WebTcpFraming, AMessageArrivesWhole) {
  const std::string message(3u << 20, 'm');
  std::thread writer([&] { WriteFramedMessage(FPair[0], message, 2000); });
  const std::string read = ReadFramedMessage(FPair[1], 2000);
  writer.join();
  EXPECT_EQ(read, message);
}

}  // namespace
}  // namespace kivu
