#pragma once
// Settings of the installation that the program only reads, from the
// "Database" key of the registry scope in use:
//
// - "DBAPassword": the database administrator's default password (stored
//   password form); missing, it is "plumvetro", the password a new Firebird
//   installation of the program is set up with. It is never written or logged.
// - "PasswordScrambleKey": the 20-character key with which older versions
//   scrambled the passwords they stored (only needed to read those).
#include <string>

namespace kivu {

class TRegistry;

inline constexpr const char* kDefaultDBAPasswordValue = "plumvetro";

// The current default DBA password (the built-in default until loaded).
const std::string& DefaultDBAPassword();
void SetDefaultDBAPassword(const std::string& aPassword);
// Reads both settings from the registry (positioned anywhere in the scope).
void LoadInstallationSettings(TRegistry& aRegistry);

}  // namespace kivu
