#pragma once
// Reads of stored settings values that the gap settings share: ordinals
// kept in their range, and numbered lists bounded by the keys that exist.
#include <string>
#include <utility>
#include <vector>

namespace kivu {

class TMemIniFile;

// A stored property with its field and default: Name() reads, SetName(v) writes.
#define KIVU_SETTING(Type, Name, Default)          \
public:                                            \
  Type Name() const { return F##Name; }            \
  void Set##Name(Type aValue) { F##Name = aValue; } \
                                                   \
private:                                           \
  Type F##Name = Default;                          \
                                                   \
public:

// The stored integer when it lies in aLow..aHigh, aOutOfRange when it does
// not, aDefault when the key is missing or not a number.
int ReadRangedInteger(const TMemIniFile& aIni, const std::string& aSection, const std::string& aKey, int aDefault,
                      int aLow, int aHigh, int aOutOfRange);
inline int ReadRangedInteger(const TMemIniFile& aIni, const std::string& aSection, const std::string& aKey,
                             int aDefault, int aLow, int aHigh) {
  return ReadRangedInteger(aIni, aSection, aKey, aDefault, aLow, aHigh, aDefault);
}
template <class E>
E ReadRangedEnum(const TMemIniFile& aIni, const std::string& aSection, const std::string& aKey, E aDefault, E aLow,
                 E aHigh) {
  return static_cast<E>(ReadRangedInteger(aIni, aSection, aKey, aDefault, aLow, aHigh));
}

// The entries aPrefix + n of a section whose n lies in aFirst..aFirst+aCount-1,
// ordered by n, as (n, value). The stored count is outside input: only keys
// that exist are visited, so a huge or negative count costs nothing.
std::vector<std::pair<int, std::string>> ReadNumberedEntries(const TMemIniFile& aIni, const std::string& aSection,
                                                             const std::string& aPrefix, int aFirst, int aCount);

}  // namespace kivu

namespace kivu {
// Removes every key of the section but keeps the section where it stands,
// so that saving the same values twice gives the same text.
void ClearSection(TMemIniFile& aIni, const std::string& aSection);
}  // namespace kivu
