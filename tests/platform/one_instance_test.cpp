#include "platform/instance/one_instance.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "platform/temp_folder.h"

extern char** environ;

namespace kivu {
namespace {

using testing::TTempFolder;

// Runs the real program with the runtime folder of the test; its exit code.
int RunProgram(const std::string& aRuntimeFolder) {
  const std::string runtime = "XDG_RUNTIME_DIR=" + aRuntimeFolder;
  // A first copy opens its main window: offscreen, closing once it is ready.
  std::vector<std::string> env = {runtime, "HOME=" + aRuntimeFolder, "QT_QPA_PLATFORM=offscreen"};
  // The sanitizer and database-engine settings of the test run still apply.
  for (char** e = environ; *e; ++e) {
    const std::string var = *e;
    for (const char* prefix : {"ASAN_OPTIONS=", "UBSAN_OPTIONS=", "LSAN_OPTIONS=", "FIREBIRD"})
      if (var.rfind(prefix, 0) == 0) env.push_back(var);
  }
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = KIVU_PROGRAM_PATH;
  std::string readyShot = "/TestReadyShot:" + aRuntimeFolder + "/ready";
  char* argv[] = {program.data(), readyShot.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class OneInstance : public ::testing::Test {
protected:
  void SetUp() override { chmod(FFolder.Path().c_str(), 0700); }
  TTempFolder FFolder;
};

TEST_F(OneInstance, SecondProcessExitsWithTwoAndTheFirstRecordsTheRequest) {
  TKIVUOneInstanceApp first(FFolder.Path());
  ASSERT_EQ(first.Result(), TKIVUOneInstanceApp::TCheckResult::crFirst);
  EXPECT_EQ(RunProgram(FFolder.Path()), 2);
  ASSERT_TRUE(first.WaitForRequests(1, 5000));
  EXPECT_EQ(first.PendingRequests(), 1);  // no main window yet: kept

  std::atomic<int> raised{0};
  first.SetActivateHandler([&] { ++raised; });
  EXPECT_EQ(raised, 1);  // the kept request is passed on
  EXPECT_EQ(first.PendingRequests(), 0);
  EXPECT_EQ(RunProgram(FFolder.Path()), 2);
  ASSERT_TRUE(first.WaitForRequests(2, 5000));
  for (int i = 0; i < 100 && raised < 2; ++i) usleep(10000);
  EXPECT_EQ(raised, 2);
}

TEST_F(OneInstance, ProgramRunsWhenNoOtherCopyHoldsTheLock) {
  EXPECT_EQ(RunProgram(FFolder.Path()), 0);
  // A copy that ended (or died) leaves its socket file behind: no matter.
  {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string path = FFolder / "APPLICATION-KIVU.sock";
    std::strcpy(addr.sun_path, path.c_str());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    close(fd);
  }
  TKIVUOneInstanceApp next(FFolder.Path());
  EXPECT_EQ(next.Result(), TKIVUOneInstanceApp::TCheckResult::crFirst);
  TKIVUOneInstanceApp second(FFolder.Path());  // in-process second copy
  EXPECT_TRUE(second.IsSecondInstance());
  EXPECT_TRUE(second.RequestDelivered());
  EXPECT_TRUE(next.WaitForRequests(1, 5000));
}

TEST_F(OneInstance, FolderOthersCanWriteToIsNotUsed) {
  chmod(FFolder.Path().c_str(), 0777);
  setenv("XDG_RUNTIME_DIR", FFolder.Path().c_str(), 1);
  EXPECT_NE(InstanceRuntimeFolder(), FFolder.Path());
  unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace kivu
