#include "gap_core/settings/settings_ini_reads.h"

#include <algorithm>
#include <charconv>

#include "shared/ini_file.h"
#include "shared/text_utils.h"

namespace kivu {

int ReadRangedInteger(const TMemIniFile& aIni, const std::string& aSection, const std::string& aKey, int aDefault,
                      int aLow, int aHigh, int aOutOfRange) {
  if (!aIni.ValueExists(aSection, aKey)) return aDefault;
  const std::int64_t value = aIni.ReadInt64(aSection, aKey, aDefault);
  if (value < aLow || value > aHigh) return aOutOfRange;
  return static_cast<int>(value);
}

std::vector<std::pair<int, std::string>> ReadNumberedEntries(const TMemIniFile& aIni, const std::string& aSection,
                                                             const std::string& aPrefix, int aFirst, int aCount) {
  std::vector<std::pair<int, std::string>> result;
  if (aCount <= 0) return result;
  const long long last = static_cast<long long>(aFirst) + aCount - 1;
  for (const std::string& rawKey : aIni.ReadSection(aSection)) {
    const std::string key = Trim(rawKey);
    if (key.size() <= aPrefix.size() || !SameText(key.substr(0, aPrefix.size()), aPrefix)) continue;
    const std::string digits = key.substr(aPrefix.size());
    int index = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (ec != std::errc() || end != digits.data() + digits.size() || index < aFirst || index > last) continue;
    if (std::any_of(result.begin(), result.end(), [index](const auto& e) { return e.first == index; })) continue;
    result.emplace_back(index, aIni.ReadString(aSection, key, ""));
  }
  std::sort(result.begin(), result.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return result;
}

}  // namespace kivu

namespace kivu {

void ClearSection(TMemIniFile& aIni, const std::string& aSection) {
  for (const std::string& key : aIni.ReadSection(aSection))
    while (aIni.ValueExists(aSection, key)) aIni.DeleteKey(aSection, key);
}

}  // namespace kivu
