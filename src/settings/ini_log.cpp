#include "settings/ini_log.h"

#include "shared/diag_logger.h"
#include "shared/ini_file.h"

namespace kivu {

std::vector<std::string> IniLayoutLines(const TMemIniFile& aIni) {
  std::vector<std::string> lines;
  for (const std::string& section : aIni.ReadSections()) {
    lines.push_back("[" + section + "]");
    for (const std::string& key : aIni.ReadSection(section)) lines.push_back(key);
  }
  return lines;
}

void LogIniLayout(const std::string& aMessage, const TMemIniFile& aIni) {
  if (IsLoggingOn()) DiagLogger().SendLines(aMessage, IniLayoutLines(aIni));
}

}  // namespace kivu
