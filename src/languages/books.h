#pragma once
// Phrase books: the key/value texts of one book type in one language.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "languages/language_list.h"
#include "shared/owned_list.h"

namespace kivu {

class TBook {
public:
  TBook() = default;
  TBook(int aID, std::string aBookType, int aLanguage, bool aVisible)
      : FID(aID), FBookType(std::move(aBookType)), FLanguage(aLanguage), FVisible(aVisible) {}

  int ID() const { return FID; }
  const std::string& BookType() const { return FBookType; }
  int Language() const { return FLanguage; }
  bool Visible() const { return FVisible; }
  // Keys compare exactly (case counts).
  std::map<std::string, std::string>& Data() { return FData; }
  const std::map<std::string, std::string>& Data() const { return FData; }
  bool DataLoaded() const { return FDataLoaded; }
  void SetDataLoaded(bool aValue) { FDataLoaded = aValue; }

  // The text stored under the key; empty without data or without the key.
  std::string GetValue(const std::string& aKey) const;

private:
  int FID = 0;
  std::string FBookType;
  int FLanguage = 0;
  bool FVisible = false;
  std::map<std::string, std::string> FData;
  bool FDataLoaded = false;
};

class TBooks : public TOwnedList<TBook> {
public:
  // aLanguages turns language names into ids; it is not owned.
  explicit TBooks(const TLanguageList* aLanguages = nullptr) : FLanguages(aLanguages) {}
  const TLanguageList* Languages() const { return FLanguages; }
  void SetLanguages(const TLanguageList* aLanguages) { FLanguages = aLanguages; }

  TBook* Add(int aID, const std::string& aBookType, int aLanguage, bool aVisible) {
    return AddNew(aID, aBookType, aLanguage, aVisible);
  }
  // The last book of the type (case ignored) in the language named (case
  // ignored); null when the language or the book is missing.
  TBook* GetBook(const std::string& aType, const std::string& aLanguage) const;
  // The book's id, or -1.
  int GetBookID(const std::string& aType, const std::string& aLanguage) const;
  // Clears aList and adds every distinct book type once, in list order.
  void GetBookTypes(std::vector<std::string>& aList) const;
  // Clears aStrs and adds the language name of every book of the type.
  void GetLanguagesForBookType(const std::string& aType, std::vector<std::string>& aStrs) const;

private:
  const TLanguageList* FLanguages;
};

}  // namespace kivu
