#pragma once
// The program's registry key and the names below it that several settings
// classes share.
namespace kivu {

inline constexpr const char* kProgramRegistryKey = "\\Software\\Kestwind, Inc.";
inline constexpr const char* kProgramRegistryPath = "Software\\Kestwind, Inc.";
inline constexpr const char* kDatabaseSubKey = "Database";

}  // namespace kivu
