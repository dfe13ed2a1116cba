#include "data/fb_backup_restore.h"

#include "data/fault_points.h"

#include "settings/conn_settings.h"
#include "settings/data_conn_settings.h"
#include "settings/ini_file_config.h"
#include "shared/rtl/clock.h"
#include "shared/text_utils.h"

namespace kivu {

const char* BackupRestoreActionCaption(TBackupRestoreStepType aStep) {
  switch (aStep) {
    case bratBackupDB: return "Backup Database";
    case bratCompressing: return "Compressing Backup";
    case bratDecompressing: return "Decompressing Backup";
    case bratRestoringDB: return "Restore Backup";
  }
  return "";
}

const char* BackupRestoreStepCaption(TBackupRestoreStepType aStep) {
  switch (aStep) {
    case bratBackupDB:
    case bratDecompressing: return "Step 1 of 2";
    case bratCompressing:
    case bratRestoringDB: return "Step 2 of 2";
  }
  return "";
}

const char* DatabaseRestoreActionCaption(TDatabaseRestoreAction aAction) {
  return aAction == draBackupExisting ? "Overwrite Existing Database" : "Change Database Name";
}

IBackupInteraction& SilentBackupInteraction() {
  static IBackupInteraction silent;
  return silent;
}

void AssignServiceAccountFromSettings(TFBBackupRestore& aJob) {
  TINIFileConfig& config = GetINIFileConfig();
  if (config.ActiveConnection() == dbctRemote) {
    const TDBRemoteSettings& remote = config.ConnSettings().DBRemoteSettings();
    aJob.SetDBUserName(remote.ClientDBUserName());
    aJob.SetDBPassword(remote.ClientDBPassword());
  } else {
    const TDBLocalSettings& local = config.ConnSettings().DBLocalSettings();
    aJob.SetDBUserName(local.LocalDBUserName());
    aJob.SetDBPassword(local.LocalDBPassword());
  }
}

TFBBackupRestore::TFBBackupRestore() {
  try {
    AssignServiceAccountFromSettings(*this);
  } catch (const std::exception&) {
    // Settings that cannot be read leave the account empty: the embedded
    // engine needs none, and a server refuses the job with its message.
  }
}

std::string TFBBackupRestore::ErrorsText() const {
  std::string text;
  for (const std::string& e : FErrors) {
    if (!text.empty()) text += "\r\n";
    text += e;
  }
  return text;
}

bool TFBBackupRestore::Progress(TBackupRestoreStepType aStep, const std::string& aFileName, double aPercent) {
  bool cancel = false;
  if (FOnProgress) FOnProgress(*this, aStep, aFileName, aPercent, cancel);
  return cancel;
}

TFBServiceParams TFBBackupRestore::ServiceParams(bool aUseServer) const {
  TFBServiceParams params;
  if (aUseServer) params.Server = FDBServerName;
  params.UserName = FDBUserName.empty() ? "SYSDBA" : FDBUserName;
  params.Password = FDBPassword;
  return params;
}

IBackupInteraction& TFBBackupRestore::Interaction() {
  return FInteraction ? *FInteraction : SilentBackupInteraction();
}

}  // namespace kivu

namespace kivu {

bool ApplyJobResultToSettings(const TFBBackupRestore& aJob, bool aAutomaticBackup, std::string& aError) {
  aError.clear();
  TINIFileConfig& config = GetINIFileConfig();
  if (const auto* backup = dynamic_cast<const TFBBackupData*>(&aJob)) {
    if (!backup->Succeeded()) {
      aError = "The backup did not succeed; the settings were left as they are.";
      return false;
    }
    std::vector<std::string>& files = config.BackupFiles();
    std::erase_if(files, [&](const std::string& f) { return SameText(f, backup->DestFileName()); });
    files.insert(files.begin(), backup->DestFileName());
    if (aAutomaticBackup) config.SetLastBackup(Now());
  } else if (const auto* restore = dynamic_cast<const TFBRestoreData*>(&aJob)) {
    if (!restore->Success()) {
      aError = "The restore did not succeed; the settings were left as they are.";
      return false;
    }
    config.ActiveConnSettings().SetClientDB(restore->DestFileName());
  } else {
    return false;
  }
  FaultPoint("settings-before");
  const bool saved = config.SaveSettings();
  FaultPoint("settings-after");
  if (!saved) {
    aError = "The settings could not be saved.";
    return false;
  }
  return true;
}

}  // namespace kivu
