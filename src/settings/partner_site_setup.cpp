#include "settings/partner_site_setup.h"

#include <cctype>

#include "settings/stored_password.h"
#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"
#include "shared/text_utils.h"

namespace kivu {

void TPartnerSiteSetup::LoadSettings(TMemIniFile& aIni) {
  HTTPSHost = Trim(aIni.ReadString(kSection, "HTTPSHost", ""));
  FTPHost = Trim(aIni.ReadString(kSection, "FTPHost", ""));
  FTPUser = aIni.ReadString(kSection, "FTPUser", kDefaultFTPUser);
  PlainFTP = aIni.ReadBool(kSection, "PlainFTP", false);
  FStoredFTPPassword = aIni.ReadString(kSection, "FTPPassword", "");
}

void TPartnerSiteSetup::SaveSettings(TMemIniFile& aIni) {
  aIni.WriteString(kSection, "HTTPSHost", HTTPSHost);
  aIni.WriteString(kSection, "FTPHost", FTPHost);
  aIni.WriteString(kSection, "FTPUser", FTPUser);
  aIni.WriteBool(kSection, "PlainFTP", PlainFTP);
  if (!FStoredFTPPassword.empty() && !IsProtectedStoredPassword(FStoredFTPPassword)) {
    try {
      FStoredFTPPassword = EncodeStoredPassword(DecodeStoredPassword(FStoredFTPPassword, TLegacyPasswordForm::lpfClear));
    } catch (const std::exception&) {
      // Never written in clear: the password has to be entered again.
      FStoredFTPPassword.clear();
    }
  }
  if (FStoredFTPPassword.empty())
    aIni.DeleteKey(kSection, "FTPPassword");
  else
    aIni.WriteString(kSection, "FTPPassword", FStoredFTPPassword);
}

std::string TPartnerSiteSetup::FTPPassword() const {
  return FStoredFTPPassword.empty() ? std::string()
                                    : DecodeStoredPassword(FStoredFTPPassword, TLegacyPasswordForm::lpfClear);
}

void TPartnerSiteSetup::SetFTPPassword(const std::string& aPlain) {
  FStoredFTPPassword = aPlain.empty() ? std::string() : EncodeStoredPassword(aPlain);
}

std::string TPartnerSiteSetup::CheckHostName(const std::string& aHost) {
  if (aHost.empty()) return "No host is set.";
  const std::size_t colon = aHost.rfind(':');
  const std::string name = colon == std::string::npos ? aHost : aHost.substr(0, colon);
  if (name.empty()) return "\"" + aHost + "\" names no host.";
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '-' && c != '.')
      return "\"" + aHost + "\" is no host name: give the name alone, without \"https://\" or a path.";
  if (colon != std::string::npos) {
    const std::string port = aHost.substr(colon + 1);
    if (port.empty() || port.size() > 5) return "\"" + aHost + "\" has no valid port.";
    for (unsigned char c : port)
      if (!std::isdigit(c)) return "\"" + aHost + "\" has no valid port.";
    const long value = std::stol(port);
    if (value < 1 || value > 65535) return "\"" + aHost + "\" has no valid port.";
  }
  return {};
}

}  // namespace kivu
