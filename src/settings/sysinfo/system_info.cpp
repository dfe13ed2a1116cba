#include "settings/sysinfo/system_info.h"
#include "shared/rtl/class_name.h"

#include <netdb.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <pwd.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <typeinfo>
#include <vector>

#include "platform/host_names.h"
#include "shared/file_routines.h"
#include "shared/rtl/format.h"
#include "settings/program_key.h"
#include "settings/screen_metrics.h"

#ifndef KIVU_APP_VERSION
#define KIVU_APP_VERSION ""
#endif

namespace kivu {

namespace {

constexpr const char* kCRLF = "\r\n";

std::string ReadTextFile(const char* aFileName) {
  std::ifstream in(aFileName, std::ios::binary);
  if (!in) return std::string();
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Trim(std::string_view aText) {
  const size_t first = aText.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::string();
  const size_t last = aText.find_last_not_of(" \t\r\n");
  return std::string(aText.substr(first, last - first + 1));
}

// The value of the first "key : value" line of a /proc text; false when absent.
bool ProcValue(std::string_view aText, std::string_view aKey, std::string& aValue) {
  size_t pos = 0;
  while (pos < aText.size()) {
    const size_t eol = std::min(aText.find('\n', pos), aText.size());
    const std::string_view line = aText.substr(pos, eol - pos);
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos && Trim(line.substr(0, colon)) == aKey) {
      aValue = Trim(line.substr(colon + 1));
      return true;
    }
    pos = eol + 1;
  }
  return false;
}

std::string WithThousands(std::uint64_t aValue) {
  std::string digits = std::to_string(aValue);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
  return digits;
}

// The class name of an error as the report shows it, without namespaces.
std::string ClassNameOf(const std::exception& aError) { return ShortClassName(typeid(aError)); }

std::string LittleEndian(std::uint64_t aValue, int aBytes) {
  std::string bytes;
  for (int i = 0; i < aBytes; ++i) bytes.push_back(static_cast<char>(aValue >> (8 * i)));
  return bytes;
}

}  // namespace

std::string FormatAppVersion(const std::string& aVersion) { return aVersion + "Dorvalia"; }
std::string GetAppVersion() { return FormatAppVersion(KIVU_APP_VERSION); }

TDateTime GetEXEDate() {
  TDateTime created = 0, written = 0, accessed = 0;
  const std::string exe = GetExeFileName();
  if (exe.empty() || !GetFileDates(exe, created, written, accessed)) return 0;
  return written;
}

std::unique_ptr<TRegistry> OpenProgramRegistry(TRegRoot aRoot, bool aReadOnly) {
  auto reg = std::make_unique<TRegistry>(aRoot, aReadOnly);
  if (aReadOnly)
    reg->OpenKeyReadOnly(kProgramRegistryKey);
  else
    reg->OpenKey(kProgramRegistryKey, true);
  return reg;
}

std::string ReadRegistryString(TRegRoot aRoot, const std::string& aKeyPath, const std::string& aValueName) {
  try {
    TRegistry reg(aRoot, true);
    const std::string key = aKeyPath.empty() || aKeyPath[0] == '\\' ? aKeyPath : "\\" + aKeyPath;
    if (!reg.OpenKeyReadOnly(key) || !reg.ValueExists(aValueName)) return std::string();
    return reg.ReadString(aValueName);
  } catch (const std::exception&) {
    return std::string();
  }
}

std::string ProcessorNameFrom(std::string_view aCpuInfo) {
  std::string value;
  return ProcValue(aCpuInfo, "model name", value) ? value : std::string();
}

std::string CPUSpeedFrom(std::string_view aCpuInfo) {
  std::string value;
  if (!ProcValue(aCpuInfo, "cpu MHz", value) || value.empty()) return "Unavailable";
  char* end = nullptr;
  const double mhz = std::strtod(value.c_str(), &end);
  if (end == value.c_str()) return "Unavailable";
  return std::to_string(static_cast<long long>(mhz)) + "MHz";
}

std::string GetProcessorName() { return ProcessorNameFrom(ReadTextFile("/proc/cpuinfo")); }
std::string GetCPUSpeed() { return CPUSpeedFrom(ReadTextFile("/proc/cpuinfo")); }

std::string WindowsVersionName(int aVersionClass) {
  static const char* const kNames[] = {"Unknown",    "Windows 95",      "Windows 98",   "Windows 98 SE", "Windows ME",
                                       "Windows NT 4.0", "Windows 2000", "Windows XP", "Vista"};
  const int index = aVersionClass + 1;
  return index >= 0 && index < 9 ? kNames[index] : kNames[0];
}

std::string GetWindowsVersionName() { return WindowsVersionName(-1); }

std::string GetLocalIPAddress() {
  const std::string host = ComputerName();
  if (host.empty()) return std::string();
  addrinfo hints{};
  hints.ai_family = AF_INET;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return std::string();
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, text, sizeof text);
  freeaddrinfo(found);
  return text;
}

std::string GetWindowsUserName() {
  errno = 0;
  const passwd* pw = getpwuid(geteuid());
  if (!pw || !pw->pw_name) return std::string("Error: ") + std::strerror(errno ? errno : ENOENT);
  return Trim(pw->pw_name);
}

std::string AccountFullNameFrom(std::string_view aComment, std::string_view aLoginName) {
  const std::string name = Trim(aComment.substr(0, aComment.find(',')));
  const std::string login = Trim(aLoginName);
  return name.empty() || strcasecmp(name.c_str(), login.c_str()) == 0 ? std::string() : name;
}

std::string GetAccountFullName() {
  const passwd* pw = getpwuid(geteuid());
  if (!pw || !pw->pw_gecos) return std::string();
  return AccountFullNameFrom(pw->pw_gecos, pw->pw_name ? pw->pw_name : "");
}

std::string MemoryInfoTextFrom(std::string_view aMemInfo) {
  const auto megabytes = [&](std::string_view aKey) -> std::uint64_t {
    std::string value;
    if (!ProcValue(aMemInfo, aKey, value)) return 0;
    return std::strtoull(value.c_str(), nullptr, 10) * 1024 / 1048576;  // the file gives kB
  };
  return "Total Physical Memory: " + WithThousands(megabytes("MemTotal")) + " MB" + kCRLF +
         "Phys Memory Available: " + WithThousands(megabytes("MemAvailable")) + " MB";
}

std::string GetMemoryInfoText() { return MemoryInfoTextFrom(ReadTextFile("/proc/meminfo")); }

std::string BytesToPrintable(std::string_view aBytes) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string text;
  for (const char c : aBytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 32 && b <= 121) {
      text.push_back(static_cast<char>(b));
    } else {
      text += " $";
      text.push_back(kHex[b >> 4]);
      text.push_back(kHex[b & 15]);
    }
  }
  return text;
}

std::string GetMachineInfoText(unsigned aParts) {
  std::string text;
  if (aParts & mipOwner) {
    const passwd* pw = getpwuid(geteuid());
    if (pw && pw->pw_gecos) {
      std::string owner = pw->pw_gecos;
      owner = owner.substr(0, owner.find(','));  // the full name before the other fields
      if (!owner.empty()) text += "RegisteredOwner:" + BytesToPrintable(owner) + kCRLF;
    }
  }
  if (aParts & mipProcessor) {
    // Architecture word, reserved word, processor type: the values the
    // other platform gives for these machines.
    utsname u{};
    std::uint16_t architecture = 0xFFFF;
    std::uint32_t type = 0;
    if (uname(&u) == 0) {
      const std::string machine = u.machine;
      if (machine == "x86_64") architecture = 9, type = 8664;
      else if (machine.size() == 4 && machine[0] == 'i' && machine.substr(2) == "86") architecture = 0, type = 586;
      else if (machine == "aarch64") architecture = 12;
    }
    text += "System:" + BytesToPrintable(LittleEndian(architecture, 2) + LittleEndian(0, 2) + LittleEndian(type, 4)) +
            kCRLF;
  }
  if (aParts & mipDrives) {
    std::istringstream mounts(ReadTextFile("/proc/mounts"));
    std::string device, point, rest;
    char letter = 'C';
    while (letter <= 'Z' && mounts >> device >> point && std::getline(mounts, rest)) {
      if (device.rfind("/dev/", 0) != 0 || device.rfind("/dev/loop", 0) == 0) continue;
      struct statvfs vfs{};
      if (statvfs(point.c_str(), &vfs) != 0) continue;
      text += std::string("Drive ") + letter + ":" +
              BytesToPrintable(std::string(1, letter) + LittleEndian(static_cast<std::uint32_t>(vfs.f_fsid), 4)) +
              kCRLF;
      ++letter;
    }
  }
  return text;
}

std::string GetSystemInfoText(const TSystemInfoSources& aSources) {
  std::string text;
  try {
    text += "CPU Speed: " + aSources.CPUSpeed() + kCRLF;
  } catch (const std::exception& e) {
    text += "CPU Speed: Unavailable (" + ClassNameOf(e) + ")" + kCRLF;
  }
  try {
    text += "Processor: " + aSources.ProcessorName() + kCRLF;
  } catch (const std::exception& e) {
    text += "Unable to get processor information & count. (" + std::string(e.what()) + " [" + ClassNameOf(e) + "])";
  }
  try {
    const auto [width, height] =
        aSources.ScreenSize ? aSources.ScreenSize()
                            : std::pair<int, int>(ScreenMetrics().MonitorWidth, ScreenMetrics().MonitorHeight);
    text += "Screen: " + std::to_string(width) + ", " + std::to_string(height) + kCRLF;
  } catch (const std::exception& e) {
    text += "Screen: Unavailable (" + ClassNameOf(e) + ")" + kCRLF;
  }
  try {
    text += aSources.MemoryInfo() + kCRLF;
  } catch (const std::exception& e) {
    text += "Physcal Memory: Unavailable (" + ClassNameOf(e) + ")" + kCRLF;
  }
  try {
    text += "OS: " + aSources.VersionName() + kCRLF;
  } catch (const std::exception& e) {
    text += "OS: Unavailable (" + ClassNameOf(e) + ")" + kCRLF;
  }
  try {
    text += "EXE Date: " + DateToStr(aSources.EXEDate());
  } catch (const std::exception& e) {
    text += "EXE Date: Unavailable (" + ClassNameOf(e) + ")";
  }
  try {
    text += std::string(kCRLF) + aSources.MachineInfo();
  } catch (const std::exception&) {
    // The machine lines are left out.
  }
  return text;
}

}  // namespace kivu
