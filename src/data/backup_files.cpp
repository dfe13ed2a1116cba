#include "data/backup_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/backup_archive.h"
#include "data/backup_comment.h"
#include "shared/file_routines.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

std::string NumberedCopyName(const std::string& aFileName, int aNumber) {
  const std::string folder = ExtractFilePath(aFileName);
  std::string name = ExtractFileName(aFileName);
  const size_t dot = name.rfind('.');
  const std::string ext = dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
  std::string base = name.substr(0, name.size() - ext.size());
  while (!base.empty() && base.back() >= '0' && base.back() <= '9') base.pop_back();
  return folder + base + std::to_string(aNumber) + ext;
}

std::string ChangeFileExtension(const std::string& aFileName, const std::string& aExt) {
  const size_t sep = aFileName.find_last_of('/');
  const size_t dot = aFileName.rfind('.');
  if (dot == std::string::npos || (sep != std::string::npos && dot < sep) || dot == sep + 1)
    return aFileName + aExt;
  return aFileName.substr(0, dot) + aExt;
}

bool RenameNoReplace(const std::string& aSource, const std::string& aTarget) {
  if (::renameat2(AT_FDCWD, aSource.c_str(), AT_FDCWD, aTarget.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
  if (::link(aSource.c_str(), aTarget.c_str()) != 0) return false;
  if (::unlink(aSource.c_str()) != 0) {
    const int saved = errno;
    ::unlink(aTarget.c_str());
    errno = saved;
    return false;
  }
  return true;
}

bool LinkNoReplace(const std::string& aSource, const std::string& aTarget) {
  return ::link(aSource.c_str(), aTarget.c_str()) == 0;
}

bool SyncPath(const std::string& aPath) {
  const int fd = ::open(aPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool SyncFolderOf(const std::string& aPath) {
  std::string folder = ExtractFilePath(aPath);
  if (folder.empty()) folder = ".";
  return SyncPath(folder);
}

std::string MakePrivateFolder(const std::string& aParent, const std::string& aTag) {
  std::string parent = aParent;
  if (!parent.empty() && parent.back() != '/') parent += '/';
  std::string pattern = parent + ".kivu-" + aTag + "-XXXXXX";
  if (!::mkdtemp(pattern.data()))
    throw EKIVUException("Unable to create a private working folder in " + aParent + ": " + SystemErrorText(errno));
  ::chmod(pattern.c_str(), 0700);
  return pattern;
}

void RemoveFolderTree(const std::string& aFolder) {
  if (aFolder.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(aFolder, ec);
}

bool IsFirebirdDatabaseFile(const std::string& aFileName) {
  std::FILE* f = std::fopen(aFileName.c_str(), "rb");
  if (!f) return false;
  unsigned char header[20] = {};
  const size_t got = std::fread(header, 1, sizeof header, f);
  std::fclose(f);
  if (got < sizeof header || header[0] != 1) return false;  // page type 1: the header page
  const unsigned pageSize = header[16] | (header[17] << 8);
  const unsigned ods = header[18] | (header[19] << 8);
  const bool pageSizeOk = pageSize >= 1024 && pageSize <= 32768 && (pageSize & (pageSize - 1)) == 0;
  return pageSizeOk && (ods & 0x8000) != 0;
}

bool IsFirebirdBackupFile(const std::string& aFileName) {
  std::FILE* f = std::fopen(aFileName.c_str(), "rb");
  if (!f) return false;
  unsigned char head[7] = {};
  const size_t got = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  // The first record: the backup-format attribute with its 4-byte version.
  return got == sizeof head && head[0] == 0 && head[1] == 2 && head[2] == 4 && head[3] > 0 && head[3] < 64 &&
         head[4] == 0 && head[5] == 0 && head[6] == 0;
}

bool IsOurBackupFile(const std::string& aFileName) {
  if (IsFirebirdDatabaseFile(aFileName) || IsFirebirdBackupFile(aFileName)) return true;
  try {
    TBackupArchiveReader reader(aFileName);
    return IsBackupComment(reader.Comment());
  } catch (const std::exception&) {
    return false;
  }
}

int FileModeBits(const std::string& aFileName) {
  struct stat st{};
  if (::lstat(aFileName.c_str(), &st) != 0) return -1;
  return static_cast<int>(st.st_mode & 07777);
}

std::string SystemErrorText(int aErrno) { return std::strerror(aErrno); }

}  // namespace kivu
