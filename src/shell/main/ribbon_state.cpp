#include "shell/main/ribbon_state.h"

#include "settings/quick_access_ini.h"
#include "shared/ini_file.h"
#include "ui/framework/ribbon.h"

namespace kivu {

namespace {
const char* const kRibbonSection = "RibbonBar";
}

void ReadRibbonBarState(const TMemIniFile& aIni, kui::Ribbon& aRibbon) {
  aRibbon.SetAutoHideMode(aIni.ReadBool(kRibbonSection, "AutoHideMode", aRibbon.AutoHideMode()));
  aRibbon.SetMinimized(!aIni.ReadBool(kRibbonSection, "ShowTabGroups", !aRibbon.Minimized()));
}

void WriteRibbonBarState(TMemIniFile& aIni, const kui::Ribbon& aRibbon) {
  aIni.WriteBool(kRibbonSection, "AutoHideMode", aRibbon.AutoHideMode());
  aIni.WriteBool(kRibbonSection, "ShowTabGroups", !aRibbon.Minimized());
}

void RestoreQuickAccessToolbar(const TMemIniFile& aIni, kui::Ribbon& aRibbon) {
  QStringList names;
  for (const std::string& name : ReadQuickAccessItems(aIni)) names << QString::fromStdString(name);
  aRibbon.Qat().Load(names);
}

void SaveQuickAccessToolbar(TMemIniFile& aIni, kui::Ribbon& aRibbon) {
  std::vector<std::string> names;
  for (const QString& name : aRibbon.Qat().Items()) names.push_back(name.toStdString());
  WriteQuickAccessItems(aIni, names);
}

bool SaveShownQuickAccessToolbar(TMemIniFile& aIni, kui::Ribbon& aRibbon, bool aShown) {
  if (!aShown) return false;
  SaveQuickAccessToolbar(aIni, aRibbon);
  return true;
}

bool RestoreShownQuickAccessToolbar(const TMemIniFile& aIni, kui::Ribbon& aRibbon, bool aShown) {
  aRibbon.Qat().setVisible(aShown);
  if (!aShown) return false;
  RestoreQuickAccessToolbar(aIni, aRibbon);
  return true;
}

}  // namespace kivu
