// kivu-dbjob backup <database> <archive> [--password <p>]
// kivu-dbjob autobackup <database> <folder> <default folder>
// kivu-dbjob restore <archive> [--password <p>]    (over the configured client database)
// kivu-dbjob recover | show | set-clientdb <file>
// Options: --server <host> (with KIVU_DBJOB_USER and KIVU_DBJOB_PASSWORD)
// runs the services through that server instead of the embedded engine.
// Exit status 0 on success, 1 when the job failed, 2 for a wrong command.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "data/auto_backup.h"
#include "data/backup_journal.h"
#include "data/fb_backup_restore.h"
#include "settings/conn_settings.h"
#include "settings/ini_file_config.h"

namespace {

using namespace kivu;

struct TOptions {
  std::vector<std::string> Args;
  std::string Password;
  std::string Server;
};

TOptions ParseOptions(int argc, char** argv) {
  TOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--password" && i + 1 < argc) o.Password = argv[++i];
    else if (a == "--server" && i + 1 < argc) o.Server = argv[++i];
    else o.Args.push_back(a);
  }
  return o;
}

void SetAccount(TFBBackupRestore& aJob, const TOptions& aOptions, bool& aRemote) {
  aRemote = !aOptions.Server.empty();
  const char* user = std::getenv("KIVU_DBJOB_USER");
  const char* password = std::getenv("KIVU_DBJOB_PASSWORD");
  aJob.SetDBUserName(user ? user : "SYSDBA");
  aJob.SetDBPassword(password ? password : "");
  if (aRemote) aJob.SetDBServerName(aOptions.Server);
  aJob.SetPassword(aOptions.Password);
}

int Finish(const TFBBackupRestore& aJob, bool aSucceeded, bool aAutomatic, const std::string& aErrorMsg) {
  if (!aSucceeded) {
    std::cerr << (aErrorMsg.empty() ? "The job did not succeed." : aErrorMsg) << "\n";
    return 1;
  }
  std::string error;
  if (!ApplyJobResultToSettings(aJob, aAutomatic, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  std::cout << aJob.DestFileName() << "\n";
  return 0;
}

int Backup(const TOptions& o, bool aAutomatic) {
  TFBBackupData job;
  bool remote = false;
  SetAccount(job, o, remote);
  job.SetRemotePorocal(remote);
  job.SetEncrypt(!o.Password.empty());
  std::string errorMsg;
  if (aAutomatic) {
    std::string fileName;
    RunAutoBackup(job, o.Args[1], o.Args[2], o.Args[3], {}, fileName, errorMsg);
  } else {
    try {
      job.BackupData(o.Args[1], o.Args[2], {}, errorMsg);
    } catch (const std::exception& e) {
      errorMsg = e.what();
    }
  }
  return Finish(job, job.Succeeded(), aAutomatic, errorMsg);
}

int Restore(const TOptions& o) {
  TFBRestoreData job;
  bool remote = false;
  SetAccount(job, o, remote);
  job.SetRemotePorocal(remote);
  job.SetSourceFileName(o.Args[1]);
  job.SetDestFileName(GetINIFileConfig().ActiveConnSettings().ClientDB());
  job.SetDatabaseAction(draBackupExisting);
  std::string errorMsg;
  try {
    job.Execute(false, errorMsg);
  } catch (const std::exception& e) {
    errorMsg = e.what();
  }
  return Finish(job, job.Success(), false, errorMsg);
}

int Show() {
  TINIFileConfig& config = GetINIFileConfig();
  std::cout << "ClientDB=" << config.ActiveConnSettings().ClientDB() << "\n";
  std::printf("LastBackup=%.9f\n", static_cast<double>(config.LastBackup()));
  for (const std::string& f : config.BackupFiles()) std::cout << "BackupFile=" << f << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const TOptions o = ParseOptions(argc, argv);
  const std::string command = o.Args.empty() ? std::string() : o.Args[0];
  const std::size_t n = o.Args.size();
  try {
    if (command == "backup" && n == 3) return Backup(o, false);
    if (command == "autobackup" && n == 4) return Backup(o, true);
    if (command == "restore" && n == 2) return Restore(o);
    if (command == "show" && n == 1) return Show();
    if (command == "set-clientdb" && n == 2) {
      GetINIFileConfig().ActiveConnSettings().SetClientDB(o.Args[1]);
      return GetINIFileConfig().SaveSettings() ? 0 : 1;
    }
    if (command == "recover" && n == 1) {
      const std::vector<std::string> problems = RecoverBackupJobs();
      for (const std::string& p : problems) std::cerr << p << "\n";
      return problems.empty() ? 0 : 1;
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  std::cerr << "usage: kivu-dbjob backup <database> <archive> | autobackup <database> <folder> <default folder> | "
               "restore <archive> | recover | show | set-clientdb <file> [--password <p>] [--server <host>]\n";
  return 2;
}
