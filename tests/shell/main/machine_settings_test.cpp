// What the main window keeps in the machine settings at shutdown.
#include "shell/main/machine_settings.h"

#include <gtest/gtest.h>

#include "settings/ini_file_config.h"

namespace kivu {
namespace {

TEST(MachineSettings, TheStoredWindowBoundsReachTheSettingsFile) {
  StoreMainFormPosition(130, 140, 1000, 700, 0);
  TINIFileConfig reread;  // loads what was written
  EXPECT_EQ(reread.MainForm().Left(), 130);
  EXPECT_EQ(reread.MainForm().Top(), 140);
  EXPECT_EQ(reread.MainForm().Width(), 1000);
  EXPECT_EQ(reread.MainForm().Height(), 700);
  EXPECT_EQ(reread.MainForm().WindowState(), 0);
}

TEST(MachineSettings, OnlyALocalDatabaseOrAServerOnThisMachineCountsAsHere) {
  TINIFileConfig& ini = GetINIFileConfig();
  const std::string server = ini.ConnSettings().DBRemoteSettings().Server();
  ini.SetActiveConnection(dbctLocal);
  EXPECT_TRUE(ClientDatabaseOnThisMachine());
  ini.SetActiveConnection(dbctRemote);
  ini.ConnSettings().DBRemoteSettings().SetServer("db.elsewhere.example");
  EXPECT_FALSE(ClientDatabaseOnThisMachine());
  ini.ConnSettings().DBRemoteSettings().SetServer("localhost");
  EXPECT_TRUE(ClientDatabaseOnThisMachine());
  ini.ConnSettings().DBRemoteSettings().SetServer(server);
  ini.SetActiveConnection(dbctLocal);
}

}  // namespace
}  // namespace kivu
