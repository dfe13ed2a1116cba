#pragma once
// A private world for the update tests: XDG folders (so the download folder
// and the registry files) in a temporary folder, a fresh registry, and no
// test signing key left from another test.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/registry/registry.h"
#include "platform/temp_folder.h"
#include "settings/web/server_comm.h"
#include "shell/services/update_signing.h"
#include "shell/services/update_threads.h"

namespace kivu::testing {

class UpdateTestEnv : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME"}) {
      const char* old = std::getenv(name);
      FSaved.push_back({name, old ? std::string(old) : std::string(), old != nullptr});
      const std::string folder = FFolder / name;
      std::filesystem::create_directories(folder);
      setenv(name, folder.c_str(), 1);
    }
    ResetRegistryStores();
    SetRegistryFileName(TRegRoot::CurrentUser, "");
  }
  void TearDown() override {
    EXPECT_TRUE(TBaseKIVUUpdate::WaitForRunning(std::chrono::seconds(30)));
    SetUpdatePublicKeyForTesting("");
    ServerCommSettings().CABundleFile.clear();
    ResetRegistryStores();
    for (const auto& saved : FSaved) {
      if (saved.Set) setenv(saved.Name, saved.Value.c_str(), 1);
      else unsetenv(saved.Name);
    }
  }
  struct TSaved {
    const char* Name;
    std::string Value;
    bool Set;
  };
  std::vector<TSaved> FSaved;
  TTempFolder FFolder;
};

}  // namespace kivu::testing

#include <QEvent>
#include <QObject>

namespace kivu::testing {

// Notes whether the watched window was ever shown.
class TShowSpy : public QObject {
public:
  explicit TShowSpy(bool* aShown) : FShown(aShown) {}
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
    if (aEvent->type() == QEvent::Show) *FShown = true;
    return QObject::eventFilter(aWatched, aEvent);
  }

private:
  bool* FShown;
};

}  // namespace kivu::testing
