#pragma once
// Settings texts in the diagnostics log: their layout only. A settings text
// holds every setting of the adviser (a protected backup password among
// them), so values never reach the log.
#include <string>
#include <vector>

namespace kivu {

class TMemIniFile;

// "[Section]" lines, each followed by its key names.
std::vector<std::string> IniLayoutLines(const TMemIniFile& aIni);
// Sends the layout under the message when the log is on.
void LogIniLayout(const std::string& aMessage, const TMemIniFile& aIni);

}  // namespace kivu
