#pragma once
// A private world for settings tests: XDG folders, registry files and the
// key of stored passwords in a temporary folder, an empty command line, no
// program configuration or settings root left from another test, and the
// messages the settings show collected instead of printed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/secrets/secret_protect.h"
#include "platform/temp_folder.h"
#include "shared/cmdline.h"
#include "shared/password_scramble.h"
#include "settings/config.h"
#include "settings/ini_file_config.h"
#include "settings/installation_settings.h"
#include "settings/settings_messages.h"

namespace kivu::testing {

class SettingsEnv : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_DIRS", "HOME"}) {
      const std::string folder = FFolder / name;
      std::filesystem::create_directories(folder);
      setenv(name, folder.c_str(), 1);
    }
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_PUBLICSHARE_DIR");
    ResetRegistryStores();
    SetRegistryFileName(TRegRoot::CurrentUser, "");
    SetRegistryFileName(TRegRoot::LocalMachine, "");
    SetSecretKeyFileName("");
    SetPasswordScrambleKey("");
    SetDefaultDBAPassword(kDefaultDBAPasswordValue);
    SetCommandLine(std::vector<std::string>{"kivu"});
    FreeINIFileConfig();
    FreeConfig();
    SetSettingsMessageHandler([this](const std::string& aMessage) { FMessages.push_back(aMessage); });
  }
  void TearDown() override {
    FreeINIFileConfig();
    FreeConfig();
    SetSettingsMessageHandler(nullptr);
    ResetRegistryStores();
    SetSecretKeyFileName("");
    SetPasswordScrambleKey("");
  }
  void SetArgs(std::vector<std::string> aArgs) {
    aArgs.insert(aArgs.begin(), "kivu");
    SetCommandLine(aArgs);
  }
  std::string UserRegistryFile() const { return RegistryFileName(TRegRoot::CurrentUser); }
  std::string MachineRegistryFile() const { return RegistryFileName(TRegRoot::LocalMachine); }
  // Writes a registry file of the scope and forgets what was loaded.
  void WriteRegistry(TRegRoot aRoot, const std::string& aText) {
    const std::string file = RegistryFileName(aRoot);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    WriteWholeFile(file, aText);
    ResetRegistryStores();
  }
  // Every file below the temporary folder, concatenated.
  std::string AllFiles() const {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FFolder.Path()))
      if (entry.is_regular_file()) all += ReadWholeFile(entry.path().string());
    return all;
  }

  TTempFolder FFolder;
  std::vector<std::string> FMessages;
};

}  // namespace kivu::testing
