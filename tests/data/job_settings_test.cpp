// The settings that follow a job: changed only after its success.
#include <gtest/gtest.h>

#include <filesystem>

#include <stdlib.h>

#include "data/backup_journal.h"
#include "data/fb_backup_restore.h"
#include "settings/conn_settings.h"
#include "settings/settings_env.h"

namespace kivu::test {
// From the fixture (its header brings the access layer's types, which the
// settings headers declare their own way).
void CopySourceDatabase(const std::string& aTarget);
namespace {

class JobSettings : public kivu::testing::SettingsEnv {};

TEST_F(JobSettings, BackupFilesLastBackupAndClientDBChangeOnlyAfterSuccess) {
  std::string base = std::filesystem::temp_directory_path().string() + "/kivu-settings-job-XXXXXX";
  ASSERT_NE(::mkdtemp(base.data()), nullptr);
  struct TFolder {
    std::string P;
    const std::string& Path() const { return P; }
    ~TFolder() { std::filesystem::remove_all(P); }
  } folder{base};
  SetBackupJournalFolder(folder.Path() + "/journals");
  const std::string live = folder.Path() + "/KIVUClientData.FDB";
  CopySourceDatabase(live);
  TINIFileConfig& config = GetINIFileConfig();
  config.BackupFiles() = {"/old/a.zip", folder.Path() + "/Mine1.zip"};
  const TDateTime lastBefore = config.LastBackup();

  TFBBackupData failed;
  std::string error;
  EXPECT_FALSE(ApplyJobResultToSettings(failed, true, error));
  EXPECT_EQ(config.BackupFiles().size(), 2u);
  EXPECT_EQ(config.LastBackup(), lastBefore);

  TFBBackupData backup;
  backup.SetDBUserName("SYSDBA");
  std::string errorMsg;
  backup.BackupData(live, folder.Path() + "/Mine.zip", {}, errorMsg);
  ASSERT_TRUE(backup.Succeeded()) << errorMsg;
  EXPECT_TRUE(ApplyJobResultToSettings(backup, true, error)) << error;
  EXPECT_EQ(config.BackupFiles(), (std::vector<std::string>{folder.Path() + "/Mine1.zip", "/old/a.zip"}));
  EXPECT_GT(config.LastBackup(), lastBefore);

  const std::string clientDBBefore = config.ActiveConnSettings().ClientDB();
  TFBRestoreData restore;
  restore.SetDBUserName("SYSDBA");
  restore.SetSourceFileName(folder.Path() + "/missing.zip");
  restore.SetDestFileName(folder.Path() + "/Restored.FDB");
  restore.SetDatabaseAction(draRename);
  restore.Execute(false, errorMsg);
  EXPECT_FALSE(ApplyJobResultToSettings(restore, false, error));
  EXPECT_EQ(config.ActiveConnSettings().ClientDB(), clientDBBefore);
  restore.SetSourceFileName(folder.Path() + "/Mine1.zip");
  restore.Execute(false, errorMsg);
  ASSERT_TRUE(restore.Success()) << errorMsg;
  EXPECT_TRUE(ApplyJobResultToSettings(restore, false, error)) << error;
  EXPECT_EQ(config.ActiveConnSettings().ClientDB(), folder.Path() + "/Restored.FDB");
  SetBackupJournalFolder({});
}

}  // namespace
}  // namespace kivu::test
