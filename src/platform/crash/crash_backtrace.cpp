#include "platform/crash/crash_backtrace.h"

#include <cxxabi.h>
#include <elfutils/libdw.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace kivu::crash {

namespace {

std::string Demangle(const char* aName) {
  if (!aName) return {};
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(aName, nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(aName);
}

std::string UnitOf(const char* aPath) {
  if (!aPath || !*aPath) return "(unknown)";
  std::string unit(aPath);
  if (const size_t slash = unit.find_last_of('/'); slash != std::string::npos) unit.erase(0, slash + 1);
  if (const size_t dot = unit.rfind('.'); dot != std::string::npos && dot > 0) unit.erase(dot);
  return unit;
}

// A frame's line: libdw finds its compile unit by the address ranges
// section, which clang leaves out (or, at -O0, writes without the unit's
// own functions); the units' own ranges answer where it does not.
bool FindLine(Dwfl_Module* aModule, Dwarf_Addr aPc, const char*& aFile, int& aLine) {
  if (Dwfl_Line* line = dwfl_module_getsrc(aModule, aPc)) {
    aFile = dwfl_lineinfo(line, nullptr, &aLine, nullptr, nullptr, nullptr);
    if (aFile) return true;
  }
  Dwarf_Addr bias = 0;
  for (Dwarf_Die* unit = dwfl_module_nextcu(aModule, nullptr, &bias); unit;
       unit = dwfl_module_nextcu(aModule, unit, &bias)) {
    if (dwarf_haspc(unit, aPc - bias) != 1) continue;
    Dwarf_Line* line = dwarf_getsrc_die(unit, aPc - bias);
    if (!line || dwarf_lineno(line, &aLine) != 0) return false;
    aFile = dwarf_linesrc(line, nullptr, nullptr);
    return aFile != nullptr;
  }
  return false;
}

// libdw's session over this process's modules; reading them is not
// thread-safe, so one caller at a time.
std::mutex& DwflLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace

std::vector<TStackFrame> DescribeAddresses(const std::vector<void*>& aAddresses) {
  std::vector<TStackFrame> frames;
  frames.reserve(aAddresses.size());
  std::lock_guard guard(DwflLock());
  static char* debugPath = nullptr;
  static const Dwfl_Callbacks callbacks = {dwfl_linux_proc_find_elf, dwfl_standard_find_debuginfo, nullptr,
                                           &debugPath};
  Dwfl* dwfl = dwfl_begin(&callbacks);
  if (dwfl) {
    dwfl_report_begin(dwfl);
    if (dwfl_linux_proc_report(dwfl, getpid()) != 0) {
      dwfl_end(dwfl);
      dwfl = nullptr;
    } else {
      dwfl_report_end(dwfl, nullptr, nullptr);
    }
  }
  for (size_t i = 0; i < aAddresses.size(); ++i) {
    TStackFrame f;
    f.Address = reinterpret_cast<std::uintptr_t>(aAddresses[i]);
    // A return address points past its call: look up the call itself.
    const Dwarf_Addr pc = i == 0 ? f.Address : f.Address - 1;
    if (Dwfl_Module* module = dwfl ? dwfl_addrmodule(dwfl, pc) : nullptr) {
      f.Function = Demangle(dwfl_module_addrname(module, pc));
      const char* file = nullptr;
      int lineNo = -1;
      if (FindLine(module, pc, file, lineNo)) {
        f.Unit = UnitOf(file);
        f.Line = lineNo;
      }
    }
    frames.push_back(std::move(f));
  }
  if (dwfl) dwfl_end(dwfl);
  return frames;
}

std::vector<TStackFrame> CaptureBacktrace(int aSkip, int aMaxFrames) {
  if (aMaxFrames < 1) return {};
  std::vector<void*> addresses(static_cast<size_t>(aMaxFrames + aSkip + 1));
  const int n = backtrace(addresses.data(), static_cast<int>(addresses.size()));
  const int first = std::min(n, aSkip + 1);
  std::vector<void*> mine(addresses.begin() + first, addresses.begin() + n);
  if (static_cast<int>(mine.size()) > aMaxFrames) mine.resize(static_cast<size_t>(aMaxFrames));
  return DescribeAddresses(mine);
}

std::string FormatBacktrace(const std::vector<TStackFrame>& aFrames) {
  std::string text;
  for (const TStackFrame& f : aFrames) {
    char address[32];
    std::snprintf(address, sizeof address, "0x%016llx", static_cast<unsigned long long>(f.Address));
    text += "  " + std::string(address) + " " + f.Unit + " line " + std::to_string(f.Line) + " " +
            (f.Function.empty() ? "?" : f.Function) + "\r\n";
  }
  return text;
}

std::string DemangledName(const std::type_info& aType) { return Demangle(aType.name()); }

std::string ShortTypeName(const std::type_info& aType) {
  std::string name = DemangledName(aType);
  // The last component outside template arguments.
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    else if (name[i] == '>') --depth;
    else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
  }
  return name.substr(start);
}

}  // namespace kivu::crash
