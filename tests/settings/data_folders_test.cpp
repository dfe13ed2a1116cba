#include "settings/data_folders.h"

#include <gtest/gtest.h>

#include "settings/settings_env.h"

namespace kivu {
namespace {

class DataFolders : public testing::SettingsEnv {};

TEST_F(DataFolders, FoldersLieBelowTheXdgFoldersWithOneFinalSeparator) {
  const std::string data = FFolder / "XDG_DATA_HOME";
  const std::string home = FFolder / "HOME";
  EXPECT_EQ(GetDataFolder(), data + "/Kestwind/Data/");
  EXPECT_EQ(GetCommonAppDataFolder(), data + "/Kestwind/");
  EXPECT_EQ(GetLocalAppDataFolder(), FFolder / "XDG_STATE_HOME/Kestwind/");
  EXPECT_EQ(GetMyDocumentsFolder(), home + "/Documents/Kestwind/");
  EXPECT_EQ(GetBackupFolder(), home + "/Documents/Kestwind/Backup/");
  EXPECT_EQ(GetSharedDocumentsFolder(), home + "/Public/Osprelle Solutions/Documents/");
  EXPECT_EQ(GetSampleImportDataFolder(), home + "/Public/Osprelle Solutions/Sample Import Data/");

  setenv("XDG_DATA_HOME", (data + "/Mixed Case//").c_str(), 1);  // a trailing separator, twice
  EXPECT_EQ(GetDataFolder(), data + "/Mixed Case/Kestwind/Data/");
  setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: the XDG default
  EXPECT_EQ(GetDataFolder(), home + "/.local/share/Kestwind/Data/");
}

TEST_F(DataFolders, DocumentsFolderComesFromTheUserDirsFile) {
  testing::WriteWholeFile(FFolder / "XDG_CONFIG_HOME/user-dirs.dirs",
                          "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  EXPECT_EQ(GetMyDocumentsFolder(), FFolder / "HOME/Dokumente/Kestwind/");
  setenv("XDG_DOCUMENTS_DIR", (FFolder / "Docs").c_str(), 1);
  EXPECT_EQ(GetMyDocumentsFolder(), FFolder / "Docs/Kestwind/");
}

TEST_F(DataFolders, OnlyTheScriptErrorsFolderIsCreated) {
  EXPECT_FALSE(std::filesystem::exists(GetDataFolder()));
  const std::string errors = GetScriptErrorsFolder();
  EXPECT_EQ(errors, FFolder / "HOME/Documents/Kestwind/Script Errors/");
  EXPECT_TRUE(std::filesystem::is_directory(errors));
}

TEST_F(DataFolders, LongFullPathResolvesAgainstTheCurrentFolder) {
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(FFolder.Path());
  std::filesystem::create_directories(FFolder / "a/b");
  const std::string canonical = std::filesystem::canonical(FFolder.Path()).string();
  EXPECT_EQ(GetLongFullPath("a/b/../file.txt"), canonical + "/a/file.txt");
  EXPECT_EQ(GetLongFullPath(""), "");
  std::filesystem::current_path(old);
}

}  // namespace
}  // namespace kivu
