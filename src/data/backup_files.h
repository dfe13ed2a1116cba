#pragma once
// File steps of the backup and restore jobs: numbered copy names, moves that
// never replace, syncing, private working folders and recognising files that
// are ours to move or delete.
#include <string>

namespace kivu {

// folder + base name without its trailing digits + aNumber + extension:
// "/b/Mine7.zip" with 1 gives "/b/Mine1.zip".
std::string NumberedCopyName(const std::string& aFileName, int aNumber);
std::string ChangeFileExtension(const std::string& aFileName, const std::string& aExt);

// Renames without ever replacing a file at aTarget (renameat2 with
// RENAME_NOREPLACE; where the file system lacks it, link then unlink).
// False with errno set on failure (EEXIST when the target exists).
bool RenameNoReplace(const std::string& aSource, const std::string& aTarget);
// A hard link under a new name; false with errno set on failure.
bool LinkNoReplace(const std::string& aSource, const std::string& aTarget);
// fsync of a file or of a folder (its entries); false on failure.
bool SyncPath(const std::string& aPath);
bool SyncFolderOf(const std::string& aPath);

// A new folder (mode 0700) inside aParent, named ".kivu-<aTag>-XXXXXX".
// Raises EKIVUException with a message naming aParent when it cannot.
std::string MakePrivateFolder(const std::string& aParent, const std::string& aTag);
// Removes a folder and all in it; quiet when it is gone already.
void RemoveFolderTree(const std::string& aFolder);

// A backup archive of ours (its comment begins "WQH backup data."), a
// Firebird database by its header page, or a Firebird backup file by its
// first record.
bool IsOurBackupFile(const std::string& aFileName);
bool IsFirebirdDatabaseFile(const std::string& aFileName);
bool IsFirebirdBackupFile(const std::string& aFileName);

// The mode bits of a file, or -1 when it cannot be examined.
int FileModeBits(const std::string& aFileName);
std::string SystemErrorText(int aErrno);

}  // namespace kivu
