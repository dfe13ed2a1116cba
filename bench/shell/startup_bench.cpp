// From process start to the ready main window with the last client loaded
// (the splash fade included),
// on a client database that already exists at the current schema. The
// program runs offscreen and closes itself once ready (its test switch), so
// each iteration is one whole start of the real program.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program once in aHome; its exit code, -1 when it did not exit.
int StartProgramToReady(const std::string& aHome) {
  std::vector<std::string> env = {"HOME=" + aHome, "XDG_RUNTIME_DIR=" + aHome + "/run", "QT_QPA_PLATFORM=offscreen"};
  for (char** e = environ; *e; ++e) {
    const std::string var = *e;
    if (var.rfind("FIREBIRD", 0) == 0) env.push_back(var);
  }
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = KIVU_PROGRAM_PATH;
  std::string readyShot = "/TestReadyShot:" + aHome + "/ready";
  char* argv[] = {program.data(), readyShot.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ReachedReady(const std::string& aHome) {
  std::ifstream state(aHome + "/ready.txt");
  std::stringstream text;
  text << state.rdbuf();
  return text.str().find("Client=") != std::string::npos;
}

void BM_StartToReadyMainWindow(benchmark::State& aState) {
  char pattern[] = "/tmp/kivu-startup-XXXXXX";
  const char* folder = mkdtemp(pattern);
  if (!folder) {
    aState.SkipWithError("no temporary folder");
    return;
  }
  const std::string home = folder;
  std::filesystem::create_directories(home + "/run");
  ::chmod((home + "/run").c_str(), 0700);
  // The first start creates the database; it is not what is measured.
  if (StartProgramToReady(home) != 0 || !ReachedReady(home)) {
    aState.SkipWithError("the first start did not reach the ready window");
    std::filesystem::remove_all(home);
    return;
  }
  // Timed from the spawn to the moment the ready state is written, so the
  // program's own shutdown after the test switch is not counted.
  const std::string readyFile = home + "/ready.txt";
  for (auto _ : aState) {
    std::filesystem::remove(readyFile);
    const auto started = std::filesystem::file_time_type::clock::now();
    if (StartProgramToReady(home) != 0 || !std::filesystem::exists(readyFile)) {
      aState.SkipWithError("the program did not reach its ready window");
      break;
    }
    const auto ready = std::filesystem::last_write_time(readyFile);
    aState.SetIterationTime(std::chrono::duration<double>(ready - started).count());
  }
  if (!ReachedReady(home)) aState.SkipWithError("the last start did not reach the ready window");
  std::filesystem::remove_all(home);
}
BENCHMARK(BM_StartToReadyMainWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
