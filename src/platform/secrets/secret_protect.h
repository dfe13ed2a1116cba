#pragma once
// Protection of stored secrets (remembered and database passwords): AES-256-GCM
// with a key of the current user, kept in a file that only the user may read
// ($XDG_CONFIG_HOME/Kestwind/secret.key, mode 0600, made on first use). The
// protected form is printable:
//
//   "KVS1:" + base64(12-byte nonce, cipher text, 16-byte tag)
//
// A protected value only opens with the key that made it; a damaged or
// foreign value opens to nothing.
#include <string>

#include "shared/rtl/exceptions.h"

namespace kivu {

class ESecretError : public EKIVUException {
public:
  using EKIVUException::EKIVUException;
};

inline constexpr const char* kProtectedSecretPrefix = "KVS1:";

// The key file; "" restores the default. The key read from it is held until
// the name changes.
std::string SecretKeyFileName();
void SetSecretKeyFileName(const std::string& aFileName);

// The protected form ("" for an empty secret). Makes the key when the user
// has none yet. Raises ESecretError when the key cannot be read or made (the
// message says why).
std::string ProtectSecret(const std::string& aPlain);
bool IsProtectedSecret(const std::string& aStored);
// The secret of a protected form. Raises ESecretError when the key file is
// missing, damaged, unreadable or not the user's (a key is never made here:
// it could not open what was protected before), or when the text is damaged
// or was made with another key.
std::string OpenProtectedSecret(const std::string& aStored);
// The same, false instead of raising.
bool UnprotectSecret(const std::string& aStored, std::string& aPlain);

}  // namespace kivu
