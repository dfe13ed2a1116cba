#pragma once
// The languages of the phrase-book database.
#include <string>
#include <utility>
#include <vector>

#include "shared/owned_list.h"

namespace kivu {

// The language ids the program itself knows; every other id and every name
// comes from the database.
inline constexpr int kSpanishLanguageID = 13;
inline constexpr int kDefaultLanguageID = 16;

class TLanguage {
public:
  TLanguage(int aID, std::string aName) : FID(aID), FName(std::move(aName)) {}
  int ID() const { return FID; }
  const std::string& Name() const { return FName; }

private:
  int FID;
  std::string FName;
};

class TLanguageList : public TOwnedList<TLanguage> {
public:
  TLanguage* Add(int aID, const std::string& aName) { return AddNew(aID, aName); }
  // The id of the last language with the name (case ignored), or -1.
  int GetLanguageID(const std::string& aLangName) const;
  // Empty when no language has the id.
  std::string GetLanguageName(int aID) const;
  // Clears aNames and adds every name with its id.
  void GetLanguageNames(std::vector<std::pair<std::string, int>>& aNames) const;
};

}  // namespace kivu
