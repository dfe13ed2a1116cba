#include <cerrno>
#include <filesystem>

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
#include "db/access/db_connection.h"
#include "shared/diag_logger.h"
#include "shared/file_routines.h"
#include "shared/text_utils.h"

namespace kivu {
namespace {

void TraceRestore(const std::string& aMessage, const std::string& aValue = {}) {
  if (!IsLoggingOn()) return;
  DebugMessage("TFBRestoreData.Execute", 0x00FFFFFF, aValue.empty() ? aMessage : aMessage + ": " + aValue);
}

std::string LowerExt(const std::string& aName) {
  const std::string base = StoredBaseName(aName);
  const size_t dot = base.rfind('.');
  return dot == std::string::npos ? std::string() : LowerCase(base.substr(dot));
}

// An entry name that would leave the extraction folder: absolute, with a
// drive, or with a ".." step.
bool LeavesFolder(const std::string& aName) {
  if (aName.empty() || aName[0] == '/' || aName[0] == '\\') return true;
  if (aName.size() > 1 && aName[1] == ':') return true;
  size_t start = 0;
  while (start <= aName.size()) {
    const size_t sep = aName.find_first_of("/\\", start);
    const std::string part = aName.substr(start, sep == std::string::npos ? std::string::npos : sep - start);
    if (part == "..") return true;
    if (sep == std::string::npos) break;
    start = sep + 1;
  }
  return false;
}

const char* const kPasswordInvalid = "Password is invalid. Unable to continue.";

}  // namespace

struct TFBRestoreData::TSource {
  bool IsArchive = false;
  int EntryIndex = -1;
  std::string EntryName;
  bool IsDatabase = false;  // a database file (".fdb") rather than a backup file
  bool HaveCounts = false;
  TTableCounts Counts;
};

TFBRestoreData::TFailKind TFBRestoreData::CheckSource(TSource& aSource, std::string& aErrorMsg) {
  const std::string ext = LowerExt(SourceFileName());
  if (ext != ".zip") {
    if (ext != ".fbk" && ext != ".fdb") {
      aErrorMsg = "Source file is not a ZIP or FBK file.";
      return TFailKind::Other;
    }
    aSource.IsDatabase = ext == ".fdb";
    return TFailKind::None;
  }
  aSource.IsArchive = true;
  try {
    TBackupArchiveReader reader(SourceFileName());
    const std::string comment = reader.Comment();
    const auto entries = reader.Entries();
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.Name);
    const std::string wanted = BackupEntryNameFromComment(comment);
    if (!wanted.empty() && LowerExt(wanted) != ".fbk" && LowerExt(wanted) != ".fdb") {
      aErrorMsg = "Database not found in comprssed file.";
      return TFailKind::Other;
    }
    const int index = FindBackupEntry(comment, names);
    if (index < 0) {
      aErrorMsg = wanted.empty() ? "Database not found in comprssed file."
                                 : "Backup file not found in ZIP file.  Unable to proceed.";
      return TFailKind::Other;
    }
    const TBackupArchiveEntryInfo& entry = entries[static_cast<size_t>(index)];
    if (LeavesFolder(entry.Name) || entry.IsLink) {
      aErrorMsg = "The archive entry \"" + entry.Name + "\" is not a plain file. Unable to proceed.";
      return TFailKind::Other;
    }
    // Deflate packs at most about 1:1032; an entry claiming more than that
    // (or more bytes than the archive has) is not a genuine one.
    const std::int64_t archiveSize = GetFileSizeByName(SourceFileName());
    if (entry.CompressedSize > static_cast<std::uint64_t>(archiveSize) ||
        entry.Size > entry.CompressedSize * 1040 + 65536) {
      aErrorMsg = "The archive entry \"" + entry.Name + "\" is larger than the archive can hold. Unable to proceed.";
      return TFailKind::Other;
    }
    aSource.EntryIndex = index;
    aSource.EntryName = StoredBaseName(entry.Name);
    aSource.IsDatabase = LowerExt(entry.Name) == ".fdb";
    aSource.HaveCounts = reader.EntryCounts(static_cast<size_t>(index), aSource.Counts);
    if (entry.Encrypted && !reader.PasswordFits(static_cast<size_t>(index), Password())) {
      aErrorMsg = kPasswordInvalid;
      return TFailKind::Password;
    }
  } catch (const EBackupArchiveError& e) {
    aErrorMsg = std::string("Unable to process archive file: ") + e.what() + " [EBackupArchiveError]";
    return TFailKind::Other;
  }
  return TFailKind::None;
}

TFBRestoreData::TFailKind TFBRestoreData::RestoreOnce(TSource& aSource, std::string& aErrorMsg) {
  const std::string dest = DestFileName();
  std::string folder = ExtractFilePath(dest);
  if (folder.empty()) folder = "./";
  const TFBServiceParams params = ServiceParams(FRemotePorocal);

  std::string privateFolder, journalFile;
  TBackupJournal journal;
  journal.Kind = "restore";
  try {
    journalFile = StartBackupJournal(journal, folder, "restore");
    privateFolder = journal.PrivateFolder;
  } catch (const std::exception& e) {
    RemoveFolderTree(privateFolder);
    aErrorMsg = e.what();
    return TFailKind::Other;
  }
  auto fail = [&](const std::string& aText, TFailKind aKind = TFailKind::Other) {
    RemoveFolderTree(privateFolder);
    RemoveBackupJournal(journalFile);
    aErrorMsg = aText;
    return aKind;
  };

  const std::string side = privateFolder + "/restored.fdb";
  std::string backupFile = SourceFileName();
  if (aSource.IsArchive) {
    const std::string target = aSource.IsDatabase ? side : privateFolder + "/" + aSource.EntryName;
    try {
      TBackupArchiveReader reader(SourceFileName());
      bool halfWay = false;
      reader.ReadEntry(static_cast<size_t>(aSource.EntryIndex), Password(), target, [&](double aPercent) {
        if (!halfWay && aPercent >= 50) {
          halfWay = true;
          FaultPoint("extract-mid");
        }
        return !Progress(bratDecompressing, "", aPercent);
      });
    } catch (const EBackupArchiveError& e) {
      switch (e.Kind()) {
        case EBackupArchiveError::akPassword:
          return fail("Unable to extract database: Incorrect password assigned for compressed file.",
                      TFailKind::Password);
        case EBackupArchiveError::akCancelled:
          return fail("User cancelled restore.");
        default:
          return fail("Failure uncompressing " + aSource.EntryName + ": " + e.what() +
                      " [Operation: poExtract; Native Error: 0; Error Code: " + std::to_string(e.Kind()) + "]");
      }
    }
    Progress(bratDecompressing, "", 100);
    TraceRestore("Database extracted from ZIP file");
    backupFile = target;
  } else if (aSource.IsDatabase) {
    std::error_code ec;
    std::filesystem::copy_file(SourceFileName(), side, ec);
    if (ec) return fail("Unable to copy " + SourceFileName() + ": " + ec.message());
    ::chmod(side.c_str(), 0600);
  }
  FaultPoint("extract-end");
  AtStep("extracted");

  TFBServiceRun run;
  if (!aSource.IsDatabase) {
    Progress(bratRestoringDB, "", 101);
    int lines = 0;
    FaultPoint("restore-service-before");
    run = FBServiceRestore(params, backupFile, side, [&](const std::string& aLine) {
      if (++lines % 10 == 0) Progress(bratRestoringDB, aLine, 101);
      return true;
    });
    FaultPoint("restore-service-after");
    if (aSource.IsArchive) ::unlink(backupFile.c_str());
    if (!PathExists(side))
      return fail("Exception restoring data: " + run.ErrorText() + " [Exception Class: EDBError]");
    ::chmod(side.c_str(), 0600);
  }
  AtStep("restored");

  const TTableCounts* counts = aSource.HaveCounts ? &aSource.Counts : FHaveExpectedCounts ? &FExpectedCounts : nullptr;
  FaultPoint("verify-before");
  const TRestoreVerification check =
      VerifyRestoredDatabase(params, side, aSource.IsDatabase ? nullptr : &run, counts);
  FaultPoint("verify-after");
  if (!check.Passed) return fail(check.Reason);
  AtStep("verified");

  // Nothing else may use the live database from here until the swap is done.
  const bool destExists = PathExists(dest);
  const std::string copy1 = NumberedCopyName(dest, 1);
  std::unique_ptr<TDBConnection> hold;
  bool shutDown = false;
  const std::string inUse = "The database " + dest +
                            " is in use by another program or user and cannot be replaced now. Close it there, "
                            "then restore again.";
  if (FDatabaseAction == draRename && destExists)
    return fail("Target database already exists. Unable to restore database");
  if (FDatabaseAction == draBackupExisting && destExists) {
    if (FRemotePorocal) {
      // Take it to full shutdown without forcing: that fails while any other
      // attachment exists. A file the server cannot open does not block.
      bool opens = false;
      try {
        TDBConnection probe;
        probe.SetDatabaseName(params.Server + ":" + dest);
        probe.SetUserName(params.UserName);
        probe.SetPassword(params.Password);
        probe.Connect();
        probe.Disconnect();
        opens = true;
      } catch (const EDBError&) {
      }
      if (opens) {
        // Journalled before the shutdown, so a run stopped from here on
        // still has the database brought back online by the recovery.
        journal.Server = params.Server;
        journal.ServerDatabase = dest;
        try {
          WriteBackupJournal(journalFile, journal);
        } catch (const EKIVUException& e) {
          return fail(e.what());
        }
        try {
          FaultPoint("shutdown-before");
          FBServiceShutdownFull(params, dest, 0);
          shutDown = true;
          FaultPoint("shutdown-after");
        } catch (const EDBError&) {
          return fail(inUse);
        }
      }
    } else {
      hold = std::make_unique<TDBConnection>();
      hold->SetDatabaseName(dest);
      hold->SetUserName(params.UserName);
      try {
        hold->Connect();
        if (hold->Info().Users.size() > 1) return fail(inUse);
      } catch (const EDBError& e) {
        hold.reset();
        if (std::string(e.what()).find("Database already opened with engine instance") != std::string::npos)
          return fail(inUse);
        // Damaged or of an older structure: restoring over it is the point.
      }
    }
  }
  auto release = [&] {
    hold.reset();
    if (shutDown) {
      try {
        FBServiceBringOnline(params, PathExists(copy1) ? copy1 : dest);
      } catch (const EDBError&) {
      }
    }
  };

  try {
    std::vector<TJournalOp> ops;
    if (FDatabaseAction == draBackupExisting) ops = PlanRotation(dest, BackupCount(), true);
    // The restored database is the user's alone, whatever mode the file it
    // replaces had.
    ::chmod(side.c_str(), 0600);
    if (destExists) ops.push_back({TJournalOp::okReplace, side, dest, copy1});
    else ops.push_back({TJournalOp::okMove, side, dest, {}});
    SyncPath(side);
    journal.Ops = std::move(ops);
    journal.State = "verified";
    journal.Next = 0;
    if (shutDown) {
      journal.Server = params.Server;
      journal.ServerDatabase = copy1;
    }
    RunJournalOps(journalFile, journal, [&](std::size_t aIndex) { AtStep("op" + std::to_string(aIndex + 1)); });
  } catch (const ERotationRefused& e) {
    release();
    return fail(e.what());
  } catch (const EKIVUException& e) {
    // The verified file stays in the private folder and the journal keeps
    // the remaining steps for the next start.
    release();
    aErrorMsg = e.what();
    return TFailKind::Other;
  }
  release();
  SyncFolderOf(dest);
  RemoveFolderTree(privateFolder);
  RemoveBackupJournal(journalFile);
  return TFailKind::None;
}

void TFBRestoreData::Execute(bool aOnlyCheckZip, std::string& aErrorMsg) {
  ClearErrors();
  aErrorMsg.clear();
  FSuccess = false;
  TraceRestore("start");
  if (!FileExists(SourceFileName())) {
    aErrorMsg = "File \"" + SourceFileName() + "\" does not exist\r\nRestore failed.";
    if (!aOnlyCheckZip) AddError(aErrorMsg);
    return;
  }
  if (!aOnlyCheckZip && FDatabaseAction == draRename && PathExists(DestFileName()))
    throw EKIVUException("Target database already exists. Unable to restore database");
  if (!aOnlyCheckZip)
    for (const std::string& problem : RecoverBackupJobs()) TraceRestore("Recovery", problem);
  for (;;) {
    ClearErrors();
    aErrorMsg.clear();
    TSource source;
    TFailKind kind = CheckSource(source, aErrorMsg);
    if (aOnlyCheckZip) return;
    if (kind == TFailKind::None) kind = RestoreOnce(source, aErrorMsg);
    if (kind == TFailKind::None) {
      FSuccess = true;
      return;
    }
    AddError(aErrorMsg);
    if (kind == TFailKind::Password) {
      // Only the extraction is repeated: nothing was moved yet.
      std::string password;
      if (Interaction().AskPassword(aErrorMsg, password)) {
        SetPassword(password);
        continue;
      }
      return;
    }
    Interaction().ShowError("Exception Occurred Restoring Data", aErrorMsg);
    return;
  }
}

}  // namespace kivu
