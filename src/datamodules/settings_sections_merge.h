#pragma once
// The merge by section of a settings text that two windows share (the gap
// analysis and the stand-alone Pension Max calculator keep their sections in
// one PensionInfo.Settings column).
#include <string>

namespace kivu {

class TMemIniFile;

// aStored with every section of aCurrent that differs from (or is not in)
// aLoaded written over it, and the sections aCurrent dropped since aLoaded
// removed. The other sections, and any line before the first section, stay
// exactly as stored; aStored unchanged when nothing differs.
std::string MergeSettingsSections(const std::string& aStored, const std::string& aLoaded, const TMemIniFile& aCurrent);

}  // namespace kivu
