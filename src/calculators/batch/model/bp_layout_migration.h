#pragma once
// The contribution analysis layouts a batch run chooses from are named
// configurations. Older versions kept them in the adviser's settings
// ("BatchPaycheck" with "BatchPaycheck_" + n sections); the first time the
// batch processing window finds none in the client database they are moved
// there, or the five preset layouts are stored.
namespace kivu {

class TdmKIVUConfigs;
class TMemIniFile;

// When the database holds no contribution analysis layout: every older
// layout of aSettingsIni becomes a named configuration (names made unique
// and held to the column's length) and the older sections leave
// aSettingsIni; without an older layout the presets "Default", "Simple",
// "No Graphics", "Graphical" and "Short" are stored, each with its preset's
// values. True when aSettingsIni changed.
bool PrepareContribAnalysisLayouts(TdmKIVUConfigs& aDM, TMemIniFile& aSettingsIni);
// The same on the open client database and the logged-in adviser's
// settings, which are stored when they changed.
void PrepareContribAnalysisLayouts();

}  // namespace kivu
