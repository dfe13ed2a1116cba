#include "settings/quick_access_ini.h"

#include <algorithm>

#include "shared/ini_file.h"

namespace kivu {

namespace {

const char* const kQuickAccessSection = "QuickAccessToolbar";

std::string Key(std::size_t aPosition, const char* aSuffix) {
  return "QATComponent" + std::to_string(aPosition) + aSuffix;
}

}  // namespace

std::vector<TQuickAccessItem> ReadQuickAccessItems(const TMemIniFile& aIni) {
  const int stored = aIni.ReadInteger(kQuickAccessSection, "Count", 0);
  if (stored <= 0) return {};
  // Each position takes at least its name's line.
  const std::size_t count =
      std::min<std::size_t>(static_cast<std::size_t>(stored), aIni.ReadSection(kQuickAccessSection).size());
  std::vector<TQuickAccessItem> items;
  for (std::size_t n = 0; n < count; ++n) {
    std::string name = aIni.ReadString(kQuickAccessSection, Key(n, "_NAME"), "");
    if (!name.empty()) items.push_back({std::move(name), aIni.ReadBool(kQuickAccessSection, Key(n, "_VISIBLE"), true)});
  }
  return items;
}

void WriteQuickAccessItems(TMemIniFile& aIni, const std::vector<TQuickAccessItem>& aItems) {
  aIni.EraseSection(kQuickAccessSection);
  aIni.WriteInteger(kQuickAccessSection, "Count", static_cast<std::int64_t>(aItems.size()));
  for (std::size_t n = 0; n < aItems.size(); ++n) {
    aIni.WriteString(kQuickAccessSection, Key(n, "_NAME"), aItems[n].Name);
    aIni.WriteBool(kQuickAccessSection, Key(n, "_VISIBLE"), aItems[n].Visible);
  }
}

}  // namespace kivu
