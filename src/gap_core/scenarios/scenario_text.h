#pragma once
// The stored form of a scenario's item list: "Version=2" and one line per
// item, each line ending in CR LF, the whole text URL-escaped into one INI
// value. Numbers are written with a period; older texts written with a
// decimal comma still read.
#include <string>

namespace kivu {

inline constexpr int kScenarioTextVersion = 2;
// The reader refuses longer texts and texts of more lines (a scenario holds
// at most a few hundred items).
inline constexpr std::size_t kMaxScenarioTextSize = 1024 * 1024;
inline constexpr int kMaxScenarioTextLines = 10000;

inline constexpr char STR_SCENARIO_VERSION_NOT_SUPPORTED[] = "Scenario verison data number not supported: %d [%s].";

// A number of a stored line: the period form, else the older comma form.
bool TryStrToScenarioFloat(const std::string& aText, double& aValue);

}  // namespace kivu
