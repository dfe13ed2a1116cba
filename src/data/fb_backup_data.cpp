#include <sys/stat.h>
#include <unistd.h>

#include "data/backup_archive.h"
#include "data/backup_comment.h"
#include "data/backup_files.h"
#include "data/backup_journal.h"
#include "data/backup_rotation.h"
#include "data/fault_points.h"
#include "data/fb_backup_restore.h"
#include "data/path_exists.h"
#include "data/restored_db_verification.h"
#include "db/access/db_access.h"
#include "shared/diag_logger.h"
#include "shared/file_routines.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

void Trace(const std::string& aMessage, const std::string& aValue = {}) {
  if (!IsLoggingOn()) return;
  DebugMessage("Execute", 0x00FFFFFF, aValue.empty() ? aMessage : aMessage + ": " + aValue);
}

}  // namespace

TFBBackupData::TFBBackupData() = default;

void TFBBackupData::BackupData(const std::string& aSourceFile, const std::string& aDestFile,
                               TProgressEvent aProgressCallback, std::string& aErrorMsg) {
  if (!aSourceFile.empty()) SetSourceFileName(aSourceFile);
  // Kept copies are numbered from 1; a single destination keeps its name.
  if (!aDestFile.empty()) SetDestFileName(BackupDestFile() ? NumberedCopyName(aDestFile, 1) : aDestFile);
  SetOnProgress(std::move(aProgressCallback));
  std::string folder = ExtractFilePath(DestFileName());
  if (folder.empty()) folder = "./";
  if (!CanWriteToFolder(folder))
    throw EKIVUException("Destination directory (" + RemoveTrailingBackslash(folder) + ") not writable");
  TBackupWaitCursor wait(Interaction());
  Execute(aErrorMsg);
}

bool TFBBackupData::RunService(const std::string& aBackupFile) {
  const TFBServiceParams params = ServiceParams(FRemotePorocal);
  Progress(bratBackupDB, "", 0);
  Trace("starting service");
  int lines = 0;
  const TFBServiceRun run = FBServiceBackup(params, SourceFileName(), aBackupFile, [&](const std::string&) {
    if (lines == 0) FaultPoint("service-start");
    FaultPoint("service-line");
    if (++lines % 10 != 0 || !FOnBackupProcess) return true;
    bool cancel = false;
    FOnBackupProcess(*this, cancel);
    return !cancel;
  });
  FaultPoint("service-end");
  Trace("Freeing DB Backup");
  Trace("Freed DB Backup");
  if (run.Cancelled) {
    FCancelled = true;
    return false;
  }
  if (!run.Succeeded(kBackupClosingLine)) {
    std::string text = run.ErrorText();
    if (text.empty()) text = "The backup of " + SourceFileName() + " did not finish.";
    AddError(text);
    if (FRemotePorocal && IsLocalHost(DBServerName()) && !PathExists(aBackupFile))
      AddError("The database server could not write into the folder " + ExtractFilePath(aBackupFile) +
               ", which only this user may open.");
    return false;
  }
  ::chmod(aBackupFile.c_str(), 0600);
  FBackupCounts = ParseBackupCounts(run.Lines);
  return true;
}

bool TFBBackupData::Pack(const std::string& aBackupFile, const std::string& aArchive) {
  if (Progress(bratCompressing, "", 0)) {
    FCancelled = true;
    return false;
  }
  Trace("Starting Zipper");
  const bool protect = FEncrypt && !Password().empty();
  Trace("Encrypt?", protect ? "True" : "False");
  const std::string entry = ExtractFileName(aBackupFile);
  const std::string comment =
      BuildBackupComment(Now(), BackupAgentName(), SourceFileName(), GetSystemInfoText(), entry, protect);
  bool halfWay = false;
  try {
    WriteBackupArchive(aArchive, aBackupFile, entry, comment, FBackupCounts, protect ? Password() : std::string(),
                       [&](double aPercent) {
                         if (!halfWay && aPercent >= 50) {
                           halfWay = true;
                           FaultPoint("pack-half");
                         }
                         return !Progress(bratCompressing, "", aPercent);
                       });
  } catch (const EBackupArchiveError& e) {
    if (e.Kind() == EBackupArchiveError::akCancelled) {
      FCancelled = true;
    } else {
      AddError("Failure compressing " + aBackupFile + ": " + e.what() + " [Operation: poAdd; Native Error: 0; Error Code: " +
               std::to_string(static_cast<int>(e.Kind())) + "]");
    }
    return false;
  }
  FaultPoint("pack-end");
  return true;
}

bool TFBBackupData::TestResult(const std::string& aBackupFile, const std::string& aArchive,
                               const std::string& aPrivateFolder) {
  if (!aArchive.empty()) {
    try {
      TBackupArchiveReader reader(aArchive);
      const auto entries = reader.Entries();
      if (entries.size() != 1 || entries[0].Name != ExtractFileName(aBackupFile))
        throw EBackupArchiveError(EBackupArchiveError::akDamaged, "the archive does not hold the backup file alone");
      const std::int64_t size = GetFileSizeByName(aBackupFile);
      if (size < 0 || entries[0].Size != static_cast<std::uint64_t>(size))
        throw EBackupArchiveError(EBackupArchiveError::akDamaged, "the archive's entry differs in size from the backup");
      reader.ReadEntry(0, FEncrypt ? Password() : std::string());
    } catch (const EBackupArchiveError& e) {
      AddError(std::string("The backup archive failed its test: ") + e.what());
      return false;
    }
  }
  const TFBServiceParams params = ServiceParams(FRemotePorocal);
  const std::string testDatabase = aPrivateFolder + "/verify.fdb";
  FaultPoint("test-restore-before");
  const TFBServiceRun run = FBServiceRestore(params, aBackupFile, testDatabase);
  FaultPoint("test-restore-after");
  TRestoreVerification check;
  if (PathExists(testDatabase)) {
    ::chmod(testDatabase.c_str(), 0600);
    FaultPoint("verify-before");
    check = VerifyRestoredDatabase(params, testDatabase, &run, &FBackupCounts);
    FaultPoint("verify-after");
  } else {
    check.Reason = "The test restore made no database: " + run.ErrorText();
  }
  ::unlink(testDatabase.c_str());
  if (!check.Passed) {
    AddError("The backup failed its test restore. " + check.Reason);
    return false;
  }
  return true;
}

void TFBBackupData::Execute(std::string& aErrorMsg) {
  ClearErrors();
  aErrorMsg.clear();
  FCancelled = false;
  FSucceeded = false;
  FBackupCounts.clear();
  Trace("FSourceFileName", SourceFileName());
  for (const std::string& problem : RecoverBackupJobs()) Trace("Recovery", problem);

  const std::string dest = DestFileName();
  std::string folder = ExtractFilePath(dest);
  if (folder.empty()) folder = "./";
  const std::string finalTarget = FCompressBackup ? dest : ChangeFileExtension(dest, ".fbk");

  std::string privateFolder, journalFile;
  TBackupJournal journal;
  journal.Kind = "backup";
  try {
    journalFile = StartBackupJournal(journal, folder, "backup");
    privateFolder = journal.PrivateFolder;
  } catch (const std::exception& e) {
    RemoveFolderTree(privateFolder);
    AddError(e.what());
    aErrorMsg = ErrorsText();
    return;
  }
  auto abandon = [&] {
    RemoveFolderTree(privateFolder);
    RemoveBackupJournal(journalFile);
  };
  auto notCreated = [&] {
    abandon();
    if (FCancelled) {
      AddError("User cancelled backup.");
      return;
    }
    InsertError("NOTE: Backup not created.");
    aErrorMsg = ErrorsText();
  };

  const std::string backupFile = privateFolder + "/" + ExtractFileName(ChangeFileExtension(dest, ".fbk"));
  const std::string archive = privateFolder + "/" + ExtractFileName(dest);
  Trace("Temp backup file", backupFile);
  if (!RunService(backupFile)) {
    abandon();
    if (FCancelled) AddError("User cancelled backup.");
    else aErrorMsg = ErrorsText();
    return;
  }
  AtStep("service");
  if (FHooks.AfterService) FHooks.AfterService(backupFile);
  if (FHooks.AdjustBackupCounts) FHooks.AdjustBackupCounts(FBackupCounts);

  if (FCompressBackup) {
    if (!Pack(backupFile, archive)) return notCreated();
    AtStep("packed");
  }
  if (!TestResult(backupFile, FCompressBackup ? archive : std::string(), privateFolder)) return notCreated();
  AtStep("tested");

  const std::string result = FCompressBackup ? archive : backupFile;
  if (FCompressBackup) ::unlink(backupFile.c_str());
  ::chmod(result.c_str(), 0600);
  SyncPath(result);
  SyncPath(privateFolder);

  if (FUseTempFile && FCompressBackup) {
    // The caller takes the tested archive from the private folder.
    RemoveBackupJournal(journalFile);
    SetDestFileName(result);
    FSucceeded = true;
    return;
  }

  try {
    std::vector<TJournalOp> ops;
    if (FBackupDestFile) {
      ops = PlanRotation(finalTarget, BackupCount());
    } else if (PathExists(finalTarget)) {
      if (!IsOurBackupFile(finalTarget))
        throw ERotationRefused("Unable to delete existing file: " + finalTarget + "\r\nBackup not created");
      ops.push_back({TJournalOp::okDelete, finalTarget, {}});
    }
    ops.push_back({TJournalOp::okMove, result, finalTarget});
    journal.Ops = std::move(ops);
    journal.State = "verified";
    journal.Next = 0;
    RunJournalOps(journalFile, journal, [&](std::size_t aIndex) { AtStep("op" + std::to_string(aIndex + 1)); });
  } catch (const ERotationRefused& e) {
    AddError(e.what());
    return notCreated();
  } catch (const EKIVUException& e) {
    // The tested archive stays in the private folder and the journal keeps
    // the remaining moves; the next job or start-up finishes them.
    AddError(e.what());
    InsertError("NOTE: Backup not created.");
    aErrorMsg = ErrorsText();
    return;
  }
  SyncFolderOf(finalTarget);
  RemoveFolderTree(privateFolder);
  RemoveBackupJournal(journalFile);
  SetDestFileName(finalTarget);
  FSucceeded = true;
}

}  // namespace kivu
