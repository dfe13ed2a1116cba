// The backup job through the loopback Firebird server (ctest fixture
// FirebirdServer); skipped when no server was started for the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backup_fixture.h"
#include "data/backup_archive.h"
#include "data/backup_files.h"
#include "db/access/db_access.h"
#include "shared/cmdline.h"
#include "shared/diag_logger.h"

namespace kivu::test {
namespace {

class ServerBackup : public BackupJobTest {
protected:
  void SetUp() override {
    if (!TestServer().Active()) GTEST_SKIP() << "no Firebird test server for this run";
    BackupJobTest::SetUp();
  }
  std::unique_ptr<TFBBackupData> ServerJob(const std::string& aPassword) const {
    auto job = MakeJob();
    job->SetRemotePorocal(true);
    job->SetDBServerName(TestServer().Host + "/" + TestServer().Port);
    job->SetDBPassword(aPassword);
    return job;
  }
};

TEST_F(ServerBackup, WritesTheSameArchiveAndAWrongPasswordChangesNothing) {
  const std::string log = FFolder->Path() + "/diagnostics.log";
  DiagLogger().SetLogFileName(log);
  SetCommandLine({"kivu", "/CS"});
  InitCodeSiteLogging();
  MakeTenCopies("KIVU Backup");

  auto bad = ServerJob("not-" + TestServer().Password);
  std::string errorMsg;
  bad->BackupData(LiveFile(), BackupFolder() + "KIVU Backup1.zip", {}, errorMsg);
  EXPECT_FALSE(bad->Succeeded());
  EXPECT_NE(errorMsg.find("password"), std::string::npos) << errorMsg;
  EXPECT_EQ(BackupFolderEntries().size(), 10u);
  std::vector<std::string> asMade;
  for (int n = 1; n <= 10; ++n) asMade.push_back("copy " + std::to_string(n));
  EXPECT_EQ(CopyMarkers("KIVU Backup"), asMade);

  auto good = ServerJob(TestServer().Password);
  good->BackupData(LiveFile(), BackupFolder() + "KIVU Backup1.zip", {}, errorMsg);
  ASSERT_TRUE(good->Succeeded()) << errorMsg;
  std::string out;
  EXPECT_EQ(RunCommand("unzip -t " + ShellQuote(BackupFolder() + "KIVU Backup1.zip"), &out), 0) << out;
  TBackupArchiveReader reader(BackupFolder() + "KIVU Backup1.zip");
  EXPECT_EQ(reader.Entries().at(0).Name, "KIVU Backup1.fbk");
  TTableCounts counts;
  ASSERT_TRUE(reader.EntryCounts(0, counts));
  EXPECT_EQ(counts.at("CLIENTINFO"), 200);
  EXPECT_EQ(ReadMarker(BackupFolder() + "KIVU Backup2.zip"), "copy 1");

  SetCommandLine({"kivu"});
  InitCodeSiteLogging();
  std::ifstream in(log);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("starting service"), std::string::npos);
  EXPECT_EQ(text.find(TestServer().Password), std::string::npos);
}

TEST_F(ServerBackup, RestoreOverADatabaseWithAnotherAttachmentIsRefused) {
  TDBConnectionParams params = TestParams(LiveFile());
  TDBAccess other(params);
  other.Connect();
  ASSERT_TRUE(other.Connected()) << other.Error();
  const std::string before = DumpClientRows(LiveFile(), &params);
  TFBRestoreData job;
  job.SetDBUserName("SYSDBA");
  job.SetDBPassword(TestServer().Password);
  job.SetRemotePorocal(true);
  job.SetDBServerName(TestServer().Host + "/" + TestServer().Port);
  job.SetSourceFileName(SourceArchiveFile());
  job.SetDestFileName(LiveFile());
  std::string errorMsg;
  job.Execute(false, errorMsg);
  EXPECT_FALSE(job.Success());
  EXPECT_NE(errorMsg.find("is in use"), std::string::npos) << errorMsg;
  EXPECT_FALSE(std::filesystem::exists(NumberedCopyName(LiveFile(), 1)));
  EXPECT_EQ(DumpClientRows(LiveFile(), &params), before);
  other.Disconnect();

  // Alone, the restore goes through and the old database is copy 1.
  job.Execute(false, errorMsg);
  EXPECT_TRUE(job.Success()) << errorMsg;
  EXPECT_TRUE(std::filesystem::exists(NumberedCopyName(LiveFile(), 1)));
  EXPECT_EQ(DumpClientRows(LiveFile(), &params), DumpClientRows(SourceDatabaseFile()));
}

}  // namespace
}  // namespace kivu::test
