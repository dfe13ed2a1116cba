#include "languages/language_list.h"

#include "shared/text_utils.h"

namespace kivu {

int TLanguageList::GetLanguageID(const std::string& aLangName) const {
  int id = -1;
  for (const TLanguage* language : *this)
    if (SameText(language->Name(), aLangName)) id = language->ID();
  return id;
}

std::string TLanguageList::GetLanguageName(int aID) const {
  const TLanguage* language = ByID(aID);
  return language ? language->Name() : std::string();
}

void TLanguageList::GetLanguageNames(std::vector<std::pair<std::string, int>>& aNames) const {
  aNames.clear();
  for (const TLanguage* language : *this) aNames.emplace_back(language->Name(), language->ID());
}

}  // namespace kivu
