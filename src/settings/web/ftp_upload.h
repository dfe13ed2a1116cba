#pragma once
// Uploads files to an FTP server through libcurl: explicit FTPS (AUTH TLS)
// with TLS 1.2 required on the control and the data connection (not 1.3,
// see Connect), the server's chain and host name checked as for HTTPS.
// Plain FTP only when the caller says the server offers nothing else. The
// credentials go in the login commands, never into an address. One
// connection serves the login, the directory change and every file.
#include <cstdint>
#include <functional>
#include <string>

#include "settings/web/curl_handle.h"
#include "settings/web/https_requests.h"

namespace kivu {

struct TFTPOptions {
  // A host name or address, with ":port" when it is not 21.
  std::string Host;
  std::string User;
  std::string Password;
  // No encryption at all: for a server that offers nothing else.
  bool PlainFTP = false;
  int ConnectTimeoutMs = 15000;
  // The longest wait for a command's answer, and the longest stall of a transfer.
  int ResponseTimeoutMs = 30000;
  int LowSpeedTimeMs = 30000;
  int ExchangeTimeoutMs = 600000;
  // Trusted roots in place of the system's; empty: the system's.
  std::string CABundleFile;
};

// Told the bytes of the current file sent so far; false aborts the transfer.
using TFTPProgress = std::function<bool(std::uint64_t aBytesSent)>;

// ETransferError for a directory name that must not reach an FTP command: a
// CR, LF or NUL in it, or a ".." segment.
void CheckFTPDirectory(const std::string& aDirectory);
// The directory as the path of a transfer address: each segment escaped, a
// "/" after each, an absolute directory starting with "%2F/".
std::string FTPDirectoryPath(const std::string& aDirectory);

class TFTPUploadSession {
public:
  explicit TFTPUploadSession(TFTPOptions aOptions);
  ~TFTPUploadSession();
  TFTPUploadSession(const TFTPUploadSession&) = delete;
  TFTPUploadSession& operator=(const TFTPUploadSession&) = delete;

  // Connects and logs in. ETransferError on failure (as every step).
  void Connect();
  // Checks the name (CheckFTPDirectory) and changes to it.
  void ChangeDir(const std::string& aDirectory);
  // Stores the local file as a new file of that name in the current
  // directory. A progress answer of false aborts with ETransferError whose
  // code is CURLE_ABORTED_BY_CALLBACK.
  void Store(const std::string& aLocalFile, const std::string& aRemoteName, const TFTPProgress& aProgress);
  // Says goodbye and closes the connection.
  void Close();

private:
  void Perform(const std::string& aURL);
  TFTPOptions FOptions;
  TCurlHandle FCurl;
  std::string FDirPath;
};

}  // namespace kivu
