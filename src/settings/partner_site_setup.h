#pragma once
// Where the partner site's upload goes: the site's HTTPS host, the FTP
// server and its upload account. Nothing of it is built in: without a host
// the upload sends nothing. The FTP password is kept only in its protected
// form (stored_password.h); a clear value found in the settings text is
// replaced by the protected form when next saved.
#include <string>

#include "settings/base_config.h"

namespace kivu {

class TPartnerSiteSetup : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TPartnerSiteSetup";
  static constexpr const char* kSection = "PartnerSite";
  // The partner site's upload account.
  static constexpr const char* kDefaultFTPUser = "WQHFileUpload";

  explicit TPartnerSiteSetup(TMemIniFile* aDBINIFile = nullptr) : TBaseConfig(aDBINIFile) {}
  std::string ClassName() const override { return ClassNameText; }

  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  // Host names, with ":port" when the port is not the usual one.
  std::string HTTPSHost;
  std::string FTPHost;
  std::string FTPUser = kDefaultFTPUser;
  // The partner's FTP server offers no encryption: files go as clear text.
  bool PlainFTP = false;

  bool HasFTPPassword() const { return !FStoredFTPPassword.empty(); }
  // Raises ESecretError when the user's key cannot be had.
  std::string FTPPassword() const;
  void SetFTPPassword(const std::string& aPlain);
  void ClearFTPPassword() { FStoredFTPPassword.clear(); }

  // Empty when the text is a host name with an optional port, else why not.
  static std::string CheckHostName(const std::string& aHost);

private:
  std::string FStoredFTPPassword;
};

}  // namespace kivu
