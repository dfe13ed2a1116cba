// The backup job end to end with the embedded engine: the archive other
// programs read, the rotation after the test, failures that change nothing
// and recovery after a run stopped part-way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "backup_fixture.h"
#include "data/backup_archive.h"
#include "data/backup_files.h"
#include "data/backup_journal.h"

namespace kivu::test {
namespace {

// Markers of copies 2 to 10 after one shift.
std::vector<std::string> CopiesShiftedOnce() {
  std::vector<std::string> m;
  for (int n = 1; n <= 9; ++n) m.push_back("copy " + std::to_string(n));
  return m;
}

std::vector<std::string> Copies2To10(const std::vector<std::string>& aMarkers) {
  return std::vector<std::string>(aMarkers.begin() + 1, aMarkers.end());
}

std::vector<std::string> CopiesAsMade() {
  std::vector<std::string> m;
  for (int n = 1; n <= 10; ++n) m.push_back("copy " + std::to_string(n));
  return m;
}

struct TStopRun {};  // ends a run where a crash would, past the job's clean-up

class BackupJob : public BackupJobTest {
protected:
  // Runs the job to the destination name; aErrorMsg and the job's errors.
  std::string Run(TFBBackupData& aJob, const std::string& aDest, std::string* aErrors = nullptr) {
    std::string errorMsg;
    aJob.BackupData(LiveFile(), aDest, {}, errorMsg);
    if (aErrors) {
      aErrors->clear();
      for (const auto& e : aJob.Errors()) *aErrors += e + "\n";
    }
    return errorMsg;
  }
  bool JournalsEmpty() const {
    return !std::filesystem::exists(JournalFolder()) || std::filesystem::is_empty(JournalFolder());
  }
  std::string ExtractedEntryDump(const std::string& aArchive, const std::string& aPassword) {
    const std::string fbk = FFolder->Path() + "/entry.fbk", fdb = FFolder->Path() + "/entry.fdb";
    std::filesystem::remove(fbk);
    std::filesystem::remove(fdb);
    TBackupArchiveReader reader(aArchive);
    reader.ReadEntry(0, aPassword, fbk);
    std::string output;
    EXPECT_EQ(RunCommand("gbak -c -user SYSDBA " + ShellQuote(fbk) + " " + ShellQuote(fdb), &output), 0) << output;
    return DumpClientRows(fdb);
  }
};

TEST_F(BackupJob, ArchiveIsReadByOtherProgramsAndRestoresTheSameRows) {
  MakeTenCopies("KIVU Backup");
  auto job = MakeJob();
  std::string errors;
  ASSERT_EQ(Run(*job, BackupFolder() + "KIVU Backup1.zip", &errors), "") << errors;
  ASSERT_TRUE(job->Succeeded()) << errors;
  const std::string archive = BackupFolder() + "KIVU Backup1.zip";
  EXPECT_EQ(job->DestFileName(), archive);
  EXPECT_EQ(FileModeBits(archive), 0600);
  // Copy 10 deleted, 1 to 9 moved up once, the new archive copy 1.
  EXPECT_EQ(Copies2To10(CopyMarkers("KIVU Backup")), CopiesShiftedOnce());
  EXPECT_EQ(BackupFolderEntries().size(), 10u) << "no private folder or .fbk left";
  EXPECT_TRUE(JournalsEmpty());

  std::string out;
  EXPECT_EQ(RunCommand("unzip -t " + ShellQuote(archive), &out), 0) << out;
  EXPECT_EQ(RunCommand("zipinfo -1 " + ShellQuote(archive), &out), 0);
  EXPECT_EQ(out, "KIVU Backup1.fbk\n");
  EXPECT_EQ(RunCommand("unzip -z " + ShellQuote(archive), &out), 0);
  EXPECT_NE(out.find("DB_NAME:" + LiveFile()), std::string::npos) << out;
  EXPECT_NE(out.find("BACKUP_FILE=KIVU Backup1.fbk"), std::string::npos) << out;
  EXPECT_NE(out.find("Agent: Jos\xC3\xA9 N\xC3\xBA\xC3\xB1" "ez."), std::string::npos) << out;
  EXPECT_NE(out.find("CPU Speed: "), std::string::npos) << out;
  EXPECT_EQ(job->BackupCounts().at("CLIENTINFO"), 200);
  EXPECT_EQ(job->BackupCounts().at("PERSONINFO"), 400);
  EXPECT_EQ(ExtractedEntryDump(archive, ""), DumpClientRows(LiveFile()));
}

TEST_F(BackupJob, EncryptedArchivePassesSevenZipAndKeepsTheSystemReportOut) {
  auto job = MakeJob();
  job->SetEncrypt(true);
  job->SetPassword("geheim-\xC3\xA4");
  std::string errors;
  ASSERT_EQ(Run(*job, BackupFolder() + "Mine7.zip", &errors), "") << errors;
  const std::string archive = BackupFolder() + "Mine1.zip";
  ASSERT_TRUE(std::filesystem::exists(archive));
  std::string out;
  EXPECT_EQ(RunCommand("7zz t -p" + ShellQuote("geheim-\xC3\xA4") + " " + ShellQuote(archive), &out), 0) << out;
  EXPECT_NE(RunCommand("7zz t -pwrong " + ShellQuote(archive), &out), 0);
  EXPECT_EQ(RunCommand("unzip -z " + ShellQuote(archive), &out), 0);
  EXPECT_NE(out.find("DB_NAME:"), std::string::npos);
  EXPECT_NE(out.find("BACKUP_FILE=Mine1.fbk"), std::string::npos);
  EXPECT_EQ(out.find("CPU Speed: "), std::string::npos) << out;
  EXPECT_EQ(out.find("OS: "), std::string::npos) << out;
  EXPECT_EQ(ExtractedEntryDump(archive, "geheim-\xC3\xA4"), DumpClientRows(LiveFile()));
}

TEST_F(BackupJob, PlainBackupFileIsTestedAndNamedLikeTheDestination) {
  auto job = MakeJob();
  job->SetCompressBackup(false);
  std::string errors;
  ASSERT_EQ(Run(*job, BackupFolder() + "KIVUClientData.FBK", &errors), "") << errors;
  const std::string fbk = BackupFolder() + "KIVUClientData1.fbk";
  EXPECT_EQ(job->DestFileName(), fbk);
  EXPECT_TRUE(IsFirebirdBackupFile(fbk));
  EXPECT_EQ(job->BackupCounts().at("CLIENTINFO"), 200);
  EXPECT_EQ(BackupFolderEntries(), std::vector<std::string>{"KIVUClientData1.fbk"});
  // A second run keeps the first as copy 2: a backup file is ours to move.
  ASSERT_EQ(Run(*job, BackupFolder() + "KIVUClientData.FBK", &errors), "") << errors;
  EXPECT_EQ(BackupFolderEntries(), (std::vector<std::string>{"KIVUClientData1.fbk", "KIVUClientData2.fbk"}));
}

TEST_F(BackupJob, ForeignFileUnderACopyNameStopsTheRotation) {
  MakeTenCopies("Report");
  std::ofstream(BackupFolder() + "Report10.zip") << "somebody's report";
  auto job = MakeJob();
  std::string errors;
  const std::string message = Run(*job, BackupFolder() + "Report.zip", &errors);
  EXPECT_NE(message.find(BackupFolder() + "Report10.zip"), std::string::npos) << message;
  EXPECT_NE(message.find("NOTE: Backup not created."), std::string::npos);
  EXPECT_FALSE(job->Succeeded());
  std::vector<std::string> expected = CopiesAsMade();
  expected[9] = "";  // not an archive: no marker to read
  std::ifstream in(BackupFolder() + "Report10.zip");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "somebody's report");
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(ReadMarker(BackupFolder() + "Report" + std::to_string(n) + ".zip"), expected[n - 1]);
  EXPECT_EQ(BackupFolderEntries().size(), 10u);
}

// Each failure leaves copies 1 to 10 as they were, no .fbk, no private
// folder and no journal.
TEST_F(BackupJob, FailuresLeaveTheCopiesAsTheyWere) {
  struct Case {
    const char* Name;
    std::function<void(TFBBackupData&)> Arrange;
    const char* ExpectedText;
    bool MessageExpected;
  };
  const std::vector<Case> cases = {
      {"service fails", [](TFBBackupData& j) { j.SetSourceFileName("/nonexistent/folder/KIVUClientData.FDB"); },
       "/nonexistent/folder/KIVUClientData.FDB", true},
      {"cancel during the service",
       [](TFBBackupData& j) { j.SetOnBackupProcess([](TFBBackupRestore&, bool& aCancel) { aCancel = true; }); },
       "User cancelled backup.", false},
      {"cancel during packing",
       [](TFBBackupData& j) {
         j.SetOnProgress([](TFBBackupRestore&, TBackupRestoreStepType aStep, const std::string&, double aPercent,
                            bool& aCancel) { aCancel = aStep == bratCompressing && aPercent > 0; });
       },
       "User cancelled backup.", false},
      {"backup file damaged after the service",
       [](TFBBackupData& j) {
         TBackupJobHooks hooks;
         hooks.AfterService = [](const std::string& aFile) {
           std::filesystem::resize_file(aFile, std::filesystem::file_size(aFile) / 2);
         };
         j.SetTestHooks(hooks);
       },
       "NOTE: Backup not created.", true},
      {"test restore count differs",
       [](TFBBackupData& j) {
         TBackupJobHooks hooks;
         hooks.AdjustBackupCounts = [](TTableCounts& aCounts) { aCounts["PERSONINFO"] += 1; };
         j.SetTestHooks(hooks);
       },
       "PERSONINFO", true},
  };
  MakeTenCopies("KIVU Backup");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto job = MakeJob();
    job->SetSourceFileName(LiveFile());
    job->SetDestFileName(BackupFolder() + "KIVU Backup1.zip");
    c.Arrange(*job);
    std::string errorMsg;
    job->Execute(errorMsg);
    std::string all = errorMsg;
    for (const auto& e : job->Errors()) all += "\n" + e;
    EXPECT_FALSE(job->Succeeded());
    EXPECT_NE(all.find(c.ExpectedText), std::string::npos) << all;
    EXPECT_EQ(!errorMsg.empty(), c.MessageExpected) << errorMsg;
    EXPECT_EQ(CopyMarkers("KIVU Backup"), CopiesAsMade());
    EXPECT_EQ(BackupFolderEntries().size(), 10u);
    EXPECT_TRUE(JournalsEmpty());
  }
}

TEST_F(BackupJob, NothingTheJobMakesIsReadableByOthers) {
  auto job = MakeJob();
  std::vector<std::string> seen;
  TBackupJobHooks hooks;
  hooks.AtStep = [&](const std::string& aStep) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(BackupFolder())) {
      const int mode = FileModeBits(e.path().string());
      if (mode & 077) seen.push_back(aStep + ": " + e.path().string() + " " + std::to_string(mode));
    }
    for (const auto& e : std::filesystem::directory_iterator(JournalFolder()))
      if (FileModeBits(e.path().string()) & 077) seen.push_back(aStep + ": " + e.path().string());
    if (FileModeBits(JournalFolder()) != 0700) seen.push_back("journal folder");
  };
  job->SetTestHooks(hooks);
  std::string errors;
  ASSERT_EQ(Run(*job, BackupFolder() + "KIVU Backup1.zip", &errors), "") << errors;
  EXPECT_TRUE(seen.empty()) << seen.front();
  EXPECT_EQ(FileModeBits(BackupFolder() + "KIVU Backup1.zip"), 0600);
}

TEST_F(BackupJob, RecoveryUndoesAnUntestedRunAndFinishesATestedOne) {
  MakeTenCopies("KIVU Backup");
  {
    auto job = MakeJob();
    TBackupJobHooks hooks;
    hooks.AtStep = [](const std::string& aStep) {
      if (aStep == "packed") throw TStopRun{};
    };
    job->SetTestHooks(hooks);
    std::string errorMsg;
    EXPECT_THROW(Run(*job, BackupFolder() + "KIVU Backup1.zip"), TStopRun);
    EXPECT_EQ(BackupFolderEntries().size(), 11u) << "the stopped run left its private folder";
    EXPECT_TRUE(RecoverBackupJobs().empty());
    EXPECT_EQ(BackupFolderEntries().size(), 10u);
    EXPECT_EQ(CopyMarkers("KIVU Backup"), CopiesAsMade());
    EXPECT_TRUE(JournalsEmpty());
  }
  {
    auto job = MakeJob();
    TBackupJobHooks hooks;
    hooks.AtStep = [](const std::string& aStep) {
      if (aStep == "op3") throw TStopRun{};  // copy 10 deleted, 9 and 8 moved up
    };
    job->SetTestHooks(hooks);
    EXPECT_THROW(Run(*job, BackupFolder() + "KIVU Backup1.zip"), TStopRun);
    // The next job's recovery finishes the moves from where they stopped.
    auto next = MakeJob();
    next->SetSourceFileName("/nonexistent.fdb");
    next->SetDestFileName(BackupFolder() + "Other1.zip");
    std::string errorMsg;
    next->Execute(errorMsg);
    EXPECT_FALSE(errorMsg.empty());
    EXPECT_EQ(Copies2To10(CopyMarkers("KIVU Backup")), CopiesShiftedOnce());
    TBackupArchiveReader reader(BackupFolder() + "KIVU Backup1.zip");
    EXPECT_EQ(reader.Entries().at(0).Name, "KIVU Backup1.fbk");
    EXPECT_EQ(BackupFolderEntries().size(), 10u);
    EXPECT_TRUE(JournalsEmpty());
  }
}

}  // namespace
}  // namespace kivu::test
