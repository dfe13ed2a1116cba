#include "shell/main/program_list.h"

#include <cctype>

#include "ui/framework/ribbon_bar_setup.h"

namespace kivu {

std::string MakeComponentName(const std::string& aText, const TComponentNameTaken& aOwner,
                              const TComponentNameTaken& aSecondOwner) {
  std::string name;
  for (const char c : "pr" + aText) {
    switch (c) {
      case '/': case ' ': case ')': case '(': name += '_'; break;
      case '#': name += "Hash"; break;
      case '&': name += "Ampersand"; break;
      case '+': name += "Plus"; break;
      case '.': case '-': name += "Period"; break;
      default: name += c;
    }
  }
  int count = 0;
  const auto makeUnique = [&](const TComponentNameTaken& aTaken) {
    if (!aTaken) return;
    while (aTaken(name)) name += std::to_string(++count);
  };
  makeUnique(aOwner);
  makeUnique(aSecondOwner);
  return name;
}

void ShortenKeyTips(std::vector<std::string>& aKeyTips) {
  const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  const std::vector<std::string> original = aKeyTips;
  for (size_t i = 0; i < aKeyTips.size(); ++i) {
    if (original[i].size() != 2) continue;
    bool shared = false;
    for (size_t j = 0; j < original.size() && !shared; ++j)
      shared = j != i && !original[j].empty() && lower(original[j][0]) == lower(original[i][0]);
    if (!shared) aKeyTips[i] = original[i].substr(0, 1);
  }
}

std::vector<TProgramListEntry> ProgramListEntries(const TCalculateFormClassList& aRegistry,
                                                  const TProgramListOptions& aOptions) {
  const bool custom = aOptions.RibbonBarSetup && aOptions.RibbonBarSetup->CustomizePrograms();
  TCalculateFormClassList ordered = aRegistry;
  if (custom) ordered.CustomSort(aOptions.RibbonBarSetup->ToolOrder());
  else ordered.Sort();
  std::vector<TProgramListEntry> entries;
  int clientCount = 0;
  int groupCount = 0;
  for (const TCalculateFormClass* cls : ordered) {
    if (custom && !aOptions.RibbonBarSetup->GetVisibleOnRibbon(*cls)) continue;
    if (!aOptions.ShowArchivedCalculators && cls->ClassArchived()) continue;
    TProgramListEntry entry;
    entry.Class = cls;
    entry.Group = cls->ClassCalcGroup() == tcgGroup;
    entry.Small = !entry.Group && clientCount >= aOptions.LargeIconCount;
    entry.Position = entry.Group ? groupCount++ : clientCount++;
    entries.push_back(entry);
  }
  return entries;
}

bool ProgramLinkLargeOnly(const TProgramListEntry& aEntry, int aLargeIconCount) {
  return aEntry.Group || aEntry.Position < aLargeIconCount;
}

}  // namespace kivu
