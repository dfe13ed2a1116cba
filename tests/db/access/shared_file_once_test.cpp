// Test processes started together share one template database: only the
// first builds it, the others wait and copy the finished file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "test_database.h"

namespace kivu::test {
namespace {

namespace fs = std::filesystem;

int CountLines(const fs::path& aFile) {
  std::ifstream in(aFile);
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  return lines;
}

TEST(SharedFileOnce, ProcessesStartedTogetherBuildItOnceAndAllFindItWhole) {
  TTempFolder folder;
  const fs::path target = fs::path(folder.Path()) / "template.fdb";
  const fs::path builds = fs::path(folder.Path()) / "builds.txt";
  std::vector<pid_t> children;
  for (int i = 0; i < 4; ++i) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int status = 0;
      try {
        BuildSharedFileOnce(target.string(), [&](const std::string& aBuilding) {
          std::ofstream(builds, std::ios::app) << getpid() << "\n";
          std::ofstream out(aBuilding);
          out << "half";
          out.flush();
          // Long enough for every other process to arrive while it builds.
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
          out << " and whole";
        });
        std::ifstream in(target);
        std::string text;
        std::getline(in, text);
        status = text == "half and whole" ? 0 : 2;
      } catch (...) {
        status = 3;
      }
      _exit(status);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a process found the file unfinished";
  }
  EXPECT_EQ(CountLines(builds), 1);

  // A file already made is taken as it is.
  BuildSharedFileOnce(target.string(), [&](const std::string&) { ADD_FAILURE() << "built again"; });
}

TEST(SharedFileOnce, ABuildThatFailsLeavesNoFileAndTheNextOneBuildsIt) {
  TTempFolder folder;
  const fs::path target = fs::path(folder.Path()) / "template.fdb";
  EXPECT_THROW(BuildSharedFileOnce(target.string(),
                                   [](const std::string& aBuilding) {
                                     std::ofstream(aBuilding) << "part";
                                     throw std::runtime_error("the engine refused");
                                   }),
               std::runtime_error);
  EXPECT_FALSE(fs::exists(target));
  BuildSharedFileOnce(target.string(), [](const std::string& aBuilding) { std::ofstream(aBuilding) << "whole"; });
  std::ifstream in(target);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "whole");
}

}  // namespace
}  // namespace kivu::test
