#pragma once
// The main window's ribbon state that lasts from one run to the next, kept in
// the adviser's settings INI: the auto-hide mode and tab-group display
// (section "RibbonBar") and the quick access toolbar's items.
namespace kivu {

class TMemIniFile;
namespace kui {
class Ribbon;
}

// Each state defaults to the ribbon's current one.
void ReadRibbonBarState(const TMemIniFile& aIni, kui::Ribbon& aRibbon);
void WriteRibbonBarState(TMemIniFile& aIni, const kui::Ribbon& aRibbon);
// Stored names the ribbon no longer knows are skipped.
void RestoreQuickAccessToolbar(const TMemIniFile& aIni, kui::Ribbon& aRibbon);
void SaveQuickAccessToolbar(TMemIniFile& aIni, kui::Ribbon& aRibbon);
// The toolbar as the system settings show it: saved only while shown (a
// hidden toolbar leaves the stored items alone); restoring shows or hides
// it and reads the items only when shown. True when the items were written or read.
bool SaveShownQuickAccessToolbar(TMemIniFile& aIni, kui::Ribbon& aRibbon, bool aShown);
bool RestoreShownQuickAccessToolbar(const TMemIniFile& aIni, kui::Ribbon& aRibbon, bool aShown);

}  // namespace kivu
