#include "settings/web/ftp_upload.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kivu {

namespace {

[[noreturn]] void Refuse(const std::string& aWhy) { throw ETransferError(aWhy, "BadFTPDirectory", 0); }

struct TUpload {
  int File = -1;
  std::uint64_t Sent = 0;
  const TFTPProgress* Progress = nullptr;
  bool Aborted = false;
  bool ReadFailed = false;
};

size_t ReadFile(char* aBuffer, size_t aSize, size_t aCount, void* aUser) {
  auto* upload = static_cast<TUpload*>(aUser);
  if (upload->Progress && *upload->Progress && !(*upload->Progress)(upload->Sent)) {
    upload->Aborted = true;
    return CURL_READFUNC_ABORT;
  }
  for (;;) {
    const ssize_t n = ::read(upload->File, aBuffer, aSize * aCount);
    if (n >= 0) {
      upload->Sent += static_cast<std::uint64_t>(n);
      return static_cast<size_t>(n);
    }
    if (errno == EINTR) continue;
    upload->ReadFailed = true;
    return CURL_READFUNC_ABORT;
  }
}

int Progress(void* aUser, curl_off_t, curl_off_t, curl_off_t, curl_off_t aUpNow) {
  auto* upload = static_cast<TUpload*>(aUser);
  if (upload->Progress && *upload->Progress && !(*upload->Progress)(static_cast<std::uint64_t>(aUpNow))) {
    upload->Aborted = true;
    return 1;  // stops the transfer
  }
  return 0;
}

}  // namespace

void CheckFTPDirectory(const std::string& aDirectory) {
  for (char c : aDirectory)
    if (c == '\r' || c == '\n' || c == '\0')
      Refuse("The upload directory named by the server holds a line break or a NUL character.");
  std::size_t start = 0;
  while (start <= aDirectory.size()) {
    // A backslash separates folders on some servers.
    std::size_t end = aDirectory.find_first_of("/\\", start);
    if (end == std::string::npos) end = aDirectory.size();
    if (aDirectory.compare(start, end - start, "..") == 0)
      Refuse("The upload directory named by the server leads out of its folder (\"..\").");
    start = end + 1;
  }
}

std::string FTPDirectoryPath(const std::string& aDirectory) {
  std::string path = !aDirectory.empty() && aDirectory[0] == '/' ? "%2F/" : "";
  std::size_t start = 0;
  while (start < aDirectory.size()) {
    std::size_t end = aDirectory.find('/', start);
    if (end == std::string::npos) end = aDirectory.size();
    if (end > start) path += URLEscapeComponent(aDirectory.substr(start, end - start)) + "/";
    start = end + 1;
  }
  return path;
}

TFTPUploadSession::TFTPUploadSession(TFTPOptions aOptions) : FOptions(std::move(aOptions)) {}

TFTPUploadSession::~TFTPUploadSession() = default;

void TFTPUploadSession::Perform(const std::string& aURL) {
  CURL* h = FCurl.get();
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(h, CURLOPT_URL, aURL.c_str());
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
  const CURLcode rc = curl_easy_perform(h);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, nullptr);
  if (rc != CURLE_OK)
    throw ETransferError(error[0] ? std::string(error) : std::string(curl_easy_strerror(rc)), CurlErrorName(rc), rc);
}

void TFTPUploadSession::Connect() {
  for (char c : FOptions.Host)
    if (c == '/' || c == '@' || c == '?' || c == '#' || c == ' ' || static_cast<unsigned char>(c) < 32)
      throw ETransferError("The FTP server's address \"" + FOptions.Host + "\" is no host name.", "BadFTPHost", 0);
  if (FOptions.Host.empty()) throw ETransferError("No FTP server is set up.", "BadFTPHost", 0);
  FCurl = NewCurlHandle();
  CURL* h = FCurl.get();
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(h, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(FOptions.PlainFTP ? CURLUSESSL_NONE : CURLUSESSL_ALL));
  curl_easy_setopt(h, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
  // TLS 1.2 exactly: under TLS 1.3 a server may send session tickets on the
  // data connection after the handshake; an upload never reads them, so the
  // close resets the connection and the server loses the file's tail while
  // the transfer looks complete (seen with libcurl 7.88 against OpenSSL).
  curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2 | CURL_SSLVERSION_MAX_TLSv1_2));
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!FOptions.CABundleFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, FOptions.CABundleFile.c_str());
  curl_easy_setopt(h, CURLOPT_USERNAME, FOptions.User.c_str());
  curl_easy_setopt(h, CURLOPT_PASSWORD, FOptions.Password.c_str());
  curl_easy_setopt(h, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_NONE));
  curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(FOptions.ResponseTimeoutMs + 999) / 1000);
  ApplyTransferLimits(h, FOptions.ConnectTimeoutMs, FOptions.LowSpeedTimeMs, FOptions.ExchangeTimeoutMs);
  curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
  FDirPath.clear();
  Perform("ftp://" + FOptions.Host + "/");
}

void TFTPUploadSession::ChangeDir(const std::string& aDirectory) {
  CheckFTPDirectory(aDirectory);
  if (!FCurl) throw ETransferError("The FTP session is not connected.", "NotConnected", 0);
  const std::string path = FTPDirectoryPath(aDirectory);
  curl_easy_setopt(FCurl.get(), CURLOPT_NOBODY, 1L);
  curl_easy_setopt(FCurl.get(), CURLOPT_UPLOAD, 0L);
  Perform("ftp://" + FOptions.Host + "/" + path);
  FDirPath = path;
}

void TFTPUploadSession::Store(const std::string& aLocalFile, const std::string& aRemoteName,
                              const TFTPProgress& aProgress) {
  if (!FCurl) throw ETransferError("The FTP session is not connected.", "NotConnected", 0);
  if (aRemoteName.empty() || aRemoteName.find_first_of(std::string("/\r\n\0", 4)) != std::string::npos)
    throw ETransferError("The file name \"" + aRemoteName + "\" cannot be stored on the server.", "BadFileName", 0);
  TUpload upload;
  upload.Progress = &aProgress;
  upload.File = ::open(aLocalFile.c_str(), O_RDONLY | O_CLOEXEC);
  if (upload.File < 0)
    throw ETransferError("Cannot open " + aLocalFile + ": " + std::strerror(errno), "FileOpenError", 0);
  struct TCloser {
    int File;
    ~TCloser() { ::close(File); }
  } closer{upload.File};
  struct stat info {};
  const curl_off_t size = ::fstat(upload.File, &info) == 0 ? static_cast<curl_off_t>(info.st_size) : -1;
  CURL* h = FCurl.get();
  curl_easy_setopt(h, CURLOPT_NOBODY, 0L);
  curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(h, CURLOPT_APPEND, 0L);
  curl_easy_setopt(h, CURLOPT_READFUNCTION, &ReadFile);
  curl_easy_setopt(h, CURLOPT_READDATA, &upload);
  curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, size);
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Progress);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &upload);
  struct TReset {
    CURL* Handle;
    ~TReset() {
      curl_easy_setopt(Handle, CURLOPT_UPLOAD, 0L);
      curl_easy_setopt(Handle, CURLOPT_NOPROGRESS, 1L);
      curl_easy_setopt(Handle, CURLOPT_XFERINFOFUNCTION, nullptr);
      curl_easy_setopt(Handle, CURLOPT_XFERINFODATA, nullptr);
      curl_easy_setopt(Handle, CURLOPT_READFUNCTION, nullptr);
      curl_easy_setopt(Handle, CURLOPT_READDATA, nullptr);
    }
  } reset{h};
  try {
    Perform("ftp://" + FOptions.Host + "/" + FDirPath + URLEscapeComponent(aRemoteName));
  } catch (const ETransferError& e) {
    if (upload.Aborted)
      throw ETransferError("The transfer was aborted.", CurlErrorName(CURLE_ABORTED_BY_CALLBACK),
                           CURLE_ABORTED_BY_CALLBACK);
    if (upload.ReadFailed) throw ETransferError("Cannot read " + aLocalFile + ".", "FileReadError", 0);
    throw;
  }
}

void TFTPUploadSession::Close() { FCurl.reset(); }

}  // namespace kivu
