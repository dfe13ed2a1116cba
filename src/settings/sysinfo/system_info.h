#pragma once
// What the About window, crash and backup reports and the connection
// settings say about the machine and the program. Nothing here raises or
// keeps state: a source that cannot be read gives an empty text, 0,
// "Unavailable" or an "Error: " text.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/registry/registry.h"
#include "shared/rtl/datetime.h"

namespace kivu {

// The program's version followed by "Dorvalia" ("Dorvalia" alone without one).
std::string GetAppVersion();
std::string FormatAppVersion(const std::string& aVersion);
// The program file's last modification; 0 when it cannot be read.
TDateTime GetEXEDate();

// The root with the program's key opened (created when missing and
// writable); the caller owns it.
std::unique_ptr<TRegistry> OpenProgramRegistry(TRegRoot aRoot, bool aReadOnly);
// The value's text; empty when the key or value cannot be read.
std::string ReadRegistryString(TRegRoot aRoot, const std::string& aKeyPath, const std::string& aValueName);

// From /proc/cpuinfo: the trimmed model name, and "<n>MHz" ("Unavailable"
// when unreadable). The text forms take the file's content.
std::string GetProcessorName();
std::string GetCPUSpeed();
std::string ProcessorNameFrom(std::string_view aCpuInfo);
std::string CPUSpeedFrom(std::string_view aCpuInfo);

// The name table indexed by version class + 1; every system this program
// runs on is of class -1, "Unknown".
std::string WindowsVersionName(int aVersionClass);
std::string GetWindowsVersionName();

std::string GetLocalIPAddress();
// The login account's name, trimmed; "Error: " + the system's text when it
// cannot be had.
std::string GetWindowsUserName();
// The account's full name (the part of its comment before the first comma),
// trimmed; empty when the account has none or only repeats its login name,
// as system accounts do ("root").
std::string GetAccountFullName();
std::string AccountFullNameFrom(std::string_view aComment, std::string_view aLoginName);

// "Total Physical Memory: n MB" CR LF "Phys Memory Available: n MB" from
// /proc/meminfo; the text form takes the file's content.
std::string GetMemoryInfoText();
std::string MemoryInfoTextFrom(std::string_view aMemInfo);

// Each byte from 32 to 121 as its character, any other as " $" + two
// upper-case hexadecimal digits.
std::string BytesToPrintable(std::string_view aBytes);

enum TMachineInfoPart : unsigned { mipOwner = 1, mipProcessor = 2, mipDrives = 8 };
// The owner (the account's full name as "RegisteredOwner"), the processor
// bytes ("System:") and the volume identifiers of fixed file systems
// ("Drive C:" onwards), one line each.
std::string GetMachineInfoText(unsigned aParts = mipOwner | mipProcessor | mipDrives);

// The sources of the system report; each may raise, which only marks its
// own line unavailable.
struct TSystemInfoSources {
  std::function<std::string()> CPUSpeed = GetCPUSpeed;
  std::function<std::string()> ProcessorName = GetProcessorName;
  std::function<std::pair<int, int>()> ScreenSize;  // the screen metrics when empty
  std::function<std::string()> MemoryInfo = GetMemoryInfoText;
  std::function<std::string()> VersionName = GetWindowsVersionName;
  std::function<TDateTime()> EXEDate = GetEXEDate;
  std::function<std::string()> MachineInfo = [] { return GetMachineInfoText(); };
};
std::string GetSystemInfoText(const TSystemInfoSources& aSources = {});

}  // namespace kivu
