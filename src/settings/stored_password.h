#pragma once
// The stored form of a password in the machine settings: protected with the
// user's key (platform/secrets), then escaped URL-style. Older installations
// stored the scrambled password (or, for the custom databases, the clear
// one); those forms are still read, and the next save writes the protected
// form in their place.
#include <string>

namespace kivu {

enum class TLegacyPasswordForm { lpfScrambled, lpfClear };

// Raises ESecretError when the user's key cannot be had.
std::string EncodeStoredPassword(const std::string& aPlain);
// A protected value that does not open (the key file is missing, damaged or
// not the user's; the value is damaged or made with another key) raises
// ESecretError: reading it as empty would let the next save wipe it, so the
// settings scope fails to load instead and its saves are refused.
std::string DecodeStoredPassword(const std::string& aStored, TLegacyPasswordForm aLegacyForm);
// True for the protected form (after unescaping).
bool IsProtectedStoredPassword(const std::string& aStored);

}  // namespace kivu
