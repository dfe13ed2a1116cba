#include "languages/books.h"

#include <algorithm>

#include "shared/text_utils.h"

namespace kivu {

std::string TBook::GetValue(const std::string& aKey) const {
  const auto it = FData.find(aKey);
  return it == FData.end() ? std::string() : it->second;
}

TBook* TBooks::GetBook(const std::string& aType, const std::string& aLanguage) const {
  if (!FLanguages) return nullptr;
  const int language = FLanguages->GetLanguageID(aLanguage);
  if (language == -1 && !FLanguages->ByID(-1)) return nullptr;  // no language of that name
  TBook* found = nullptr;
  for (TBook* book : *this)
    if (book->Language() == language && SameText(book->BookType(), aType)) found = book;
  return found;
}

int TBooks::GetBookID(const std::string& aType, const std::string& aLanguage) const {
  const TBook* book = GetBook(aType, aLanguage);
  return book ? book->ID() : -1;
}

void TBooks::GetBookTypes(std::vector<std::string>& aList) const {
  aList.clear();
  for (const TBook* book : *this)
    if (std::none_of(aList.begin(), aList.end(), [&](const std::string& t) { return t == book->BookType(); }))
      aList.push_back(book->BookType());
}

void TBooks::GetLanguagesForBookType(const std::string& aType, std::vector<std::string>& aStrs) const {
  aStrs.clear();
  for (const TBook* book : *this)
    if (SameText(book->BookType(), aType))
      aStrs.push_back(FLanguages ? FLanguages->GetLanguageName(book->Language()) : std::string());
}

}  // namespace kivu
