#pragma once
// The protected form of an adviser's login password: PBKDF2-HMAC-SHA256 with
// a random 16-byte salt, kept as one text
//   "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>".
// A stored value is protected only when it parses completely in that form;
// any other value is a clear password from an older database.
#include <string>

namespace kivu {

inline constexpr int kAgentPasswordIterations = 600000;

// The protected form of a password; "" (no password) stays "".
std::string ProtectAgentPassword(const std::string& aPassword);
bool IsProtectedAgentPassword(const std::string& aStored);
// Whether the entry verifies against the stored value: a protected value by
// its hash, a clear value when it equals the entry exactly (case included);
// an adviser without a password only with an empty entry.
bool VerifyAgentPassword(const std::string& aStored, const std::string& aEntry);
// The value to store for what is stored now: a clear password becomes its
// protected form, anything else is kept.
std::string AgentPasswordToStore(const std::string& aStored);

}  // namespace kivu
