#pragma once
// The archive comment of a backup: what it says about the backup and how the
// restore finds the entry from it.
#include <functional>
#include <string>
#include <vector>

#include "shared/rtl/datetime.h"

namespace kivu {

inline constexpr const char* kBackupProductName = "WQH";
inline constexpr const char* kDBNameKey = "DB_NAME:";
inline constexpr const char* kBackupFileKey = "BACKUP_FILE";

// "WQH backup data.\r\nDate: …\r\nAgent: ….\r\nDB_NAME:<path>\r\n<system
// report>\r\nBACKUP_FILE=<entry>\r\n". The comment of an encrypted archive
// can be read without the password, so it leaves the system report out.
std::string BuildBackupComment(TDateTime aDate, const std::string& aAgentName, const std::string& aDBName,
                               const std::string& aSystemInfo, const std::string& aEntryName, bool aEncrypted);

// True when the comment marks one of our backups.
bool IsBackupComment(const std::string& aComment);

// The file-name part of a stored name: "/" and "\" both separate.
std::string StoredBaseName(const std::string& aName);

// The entry to restore: the name after "BACKUP_FILE=", else the last part
// of the "DB_NAME:" path, else the first "*.fdb", else the first "*.fbk"
// among the entries; matched on base names without regard to case. The
// index of the entry, or -1.
// The entry name the comment's keys give ("" when it has neither key).
std::string BackupEntryNameFromComment(const std::string& aComment);
int FindBackupEntry(const std::string& aComment, const std::vector<std::string>& aEntryNames);

// The adviser's name for the "Agent:" line and the system report; both
// can be replaced (tests, and the settings once they provide them).
using TTextProvider = std::function<std::string()>;
void SetBackupAgentNameProvider(TTextProvider aProvider);
std::string BackupAgentName();
void SetSystemInfoTextProvider(TTextProvider aProvider);
std::string GetSystemInfoText();

}  // namespace kivu
