#include "settings/stored_password.h"

#include "platform/secrets/secret_protect.h"
#include "shared/password_scramble.h"
#include "shared/rtl/exceptions.h"
#include "shared/url_escape.h"

namespace kivu {

namespace {

std::string Unescaped(const std::string& aStored) {
  try {
    return URLDecodeStr(aStored);
  } catch (const EConvertError&) {
    return aStored;  // an older value that was never escaped
  }
}

}  // namespace

std::string EncodeStoredPassword(const std::string& aPlain) { return URLEncodeStr(ProtectSecret(aPlain)); }

bool IsProtectedStoredPassword(const std::string& aStored) { return IsProtectedSecret(Unescaped(aStored)); }

std::string DecodeStoredPassword(const std::string& aStored, TLegacyPasswordForm aLegacyForm) {
  const std::string text = Unescaped(aStored);
  if (IsProtectedSecret(text)) return OpenProtectedSecret(text);
  return aLegacyForm == TLegacyPasswordForm::lpfScrambled ? ScramblePassword(text) : text;
}

}  // namespace kivu
