#include "reports/centre/report_output_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "shared/file_routines.h"
#include "shared/rtl/exceptions.h"
#include "shared/text_rules.h"
#include "shared/text_utils.h"

namespace kivu {
namespace {

// Creates the file only when it does not exist yet; false when it does or cannot be made.
bool CreateExclusive(const std::string& aFileName) {
  const int fd = ::open(aFileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::string Folder(const std::string& aFolder) {
  return aFolder.empty() || aFolder.back() == '/' ? aFolder : aFolder + "/";
}

bool WriteAll(int aFd, const std::string& aBytes) {
  std::size_t done = 0;
  while (done < aBytes.size()) {
    const ssize_t n = ::write(aFd, aBytes.data() + done, aBytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void WritePdfFile(const std::string& aFileName, const std::string& aPdf) {
  const std::string folder = ExtractFilePath(aFileName);
  std::string pattern = (folder.empty() ? std::string("./") : Folder(folder)) + ".kivu-pdf-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) throw EKIVUException("Cannot create " + aFileName + ": " + std::strerror(errno));
  const std::string temp(name.data());
  // The private name is 0600; the finished file gets the usual mode for new files.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  const bool written = WriteAll(fd, aPdf);
  const int error = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ::unlink(temp.c_str());
    throw EKIVUException("Cannot write " + aFileName + ": " + std::strerror(written ? errno : error));
  }
  try {
    if (!SafeRenameFile(temp, aFileName)) throw EKIVUException("Cannot replace " + aFileName);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
}

bool UsablePdfFolder(const std::string& aFolder) {
  return aFolder.size() >= 2 && DirectoryExists(aFolder) && CanWriteToFolder(aFolder);
}

std::string SaveReportToPDFFolder(const std::string& aFolder, const std::string& aPdf) {
  const std::string base = Folder(aFolder) + "KIVU Report";
  for (int i = 1; i < 1000000; ++i) {
    const std::string name = base + std::to_string(i) + ".PDF";
    if (FileExists(name) || !CreateExclusive(name)) continue;
    try {
      WritePdfFile(name, aPdf);
    } catch (...) {
      ::unlink(name.c_str());
      throw;
    }
    return name;
  }
  throw EKIVUException("No free file name in " + aFolder);
}

std::string ReserveBatchPdfFileName(const std::string& aFolder, const std::string& aBaseName) {
  const std::string base = Folder(aFolder) + aBaseName;
  if (CreateExclusive(base + ".PDF")) return base + ".PDF";
  for (int i = 1; i < 1000000; ++i) {
    const std::string name = base + "_" + std::to_string(i) + ".PDF";
    if (CreateExclusive(name)) return name;
    if (errno != EEXIST) return "";
  }
  return "";
}

std::string UploadPDFFileName(const std::string& aClientName, const std::string& aDescription) {
  // Cleaning drops "/" and "\\" too, so neither part can name a folder.
  return Trim(CleanFileName(aClientName)) + "_" + Trim(CleanFileName(aDescription)) + ".pdf";
}

TUploadPdfFile::TUploadPdfFile(const std::string& aUploadName, const std::string& aPdf) {
  std::string pattern = Folder(GetTempFolder()) + "kivu-upload-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data())) throw EKIVUException(std::string("Cannot create the upload folder: ") + std::strerror(errno));
  FFolder = name.data();
  FFileName = Folder(FFolder) + aUploadName;
  const int fd = ::open(FFileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  bool written = fd >= 0 && WriteAll(fd, aPdf);
  int error = errno;
  if (fd >= 0 && ::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (!written) {
    ::unlink(FFileName.c_str());
    ::rmdir(FFolder.c_str());
    throw EKIVUException("Cannot write " + FFileName + ": " + std::strerror(error));
  }
}

TUploadPdfFile::~TUploadPdfFile() {
  ::unlink(FFileName.c_str());
  ::rmdir(FFolder.c_str());
}

}  // namespace kivu
