#pragma once
// The automatic backup's archives: "KIVU Backup1.zip" (the newest) to
// "KIVU Backup10.zip" in the automatic backup folder. The archives shift
// only through the backup job's own rotation, after the new archive passed
// its test, so a failed or cancelled run leaves every archive where it was.
#include <string>

#include "data/fb_backup_restore.h"

namespace kivu {

inline constexpr int kAutoBackupCopies = 10;
inline constexpr char kAutoBackupBaseName[] = "KIVU Backup";

// "<folder>/KIVU Backup<n>.zip"; a number below 1 gives no digits.
std::string AutoBackupArchiveName(const std::string& aFolder, int aNumber);

// What comes before the run: the folder is made with its missing parents
// and, when it cannot be made or written, the default backup folder takes
// its place. Returns archive 1's name. Raises EKIVUException when neither
// folder is writable.
std::string PrepareAutoBackup(const std::string& aFolder, const std::string& aDefaultFolder);
// Deletes the unnumbered "KIVU Backup.zip" of an older version when it is
// one of our archives; raises EKIVUException when it cannot.
void RemoveUnnumberedAutoBackup(const std::string& aFolder);

// The automatic backup through aJob: prepared as above, then backed up to
// archive 1 keeping ten copies; the unnumbered archive goes after a
// success. aFileName gets archive 1's name; a failure leaves its text in
// aErrorMsg.
void RunAutoBackup(TFBBackupData& aJob, const std::string& aSourceFile, const std::string& aFolder,
                   const std::string& aDefaultFolder, TProgressEvent aProgress, std::string& aFileName,
                   std::string& aErrorMsg);

}  // namespace kivu
