#pragma once
// The adviser's word lists (note types, status types, keywords, contact
// types): one table of the client database per list, with an identifier
// and a name per word. A list class only names its table, its column
// prefix and its description; loading and saving are common.
//
// A save deletes only the rows this list loaded and the user then removed,
// so that a word another adviser added to a shared database after the load
// is kept.
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kivu {

class TDBAccess;

class TKIVUWord {
public:
  TKIVUWord(int aID, std::string aWord) : FID(aID), FWord(std::move(aWord)) {}
  int ID() const { return FID; }
  void SetID(int aValue) { FID = aValue; }
  const std::string& Word() const { return FWord; }
  // A text that differs exactly (letter case counts) is stored and marks
  // the word changed.
  void SetWord(const std::string& aValue);
  bool Changed() const { return FChanged; }
  void SetChanged(bool aValue) { FChanged = aValue; }

private:
  int FID;
  std::string FWord;
  bool FChanged = false;
};

class TBaseWords {
public:
  TBaseWords() = default;
  virtual ~TBaseWords() = default;
  TBaseWords(const TBaseWords&) = delete;
  TBaseWords& operator=(const TBaseWords&) = delete;

  virtual std::string FieldPrefix() const = 0;
  virtual std::string TableName() const = 0;
  virtual std::string Description() const = 0;
  // On the client database of DBAccess() unless one is given.
  virtual void LoadWords();
  virtual void SaveWords();

  void SetDBAccess(TDBAccess* aDB) { FDB = aDB; }

  int Count() const { return static_cast<int>(FItems.size()); }
  TKIVUWord* Items(int aIndex) const { return FItems.at(static_cast<std::size_t>(aIndex)).get(); }
  TKIVUWord* Add(int aID, const std::string& aWord);
  void Delete(int aIndex);
  void Clear() { FItems.clear(); }
  bool IDExists(int aID) const;
  // Copies of the other list's words (Changed false) and what it loaded.
  void Assign(const TBaseWords& aSource);
  // Temporary identifiers for new words: 0, -1, -2, ...
  int NextAvailableID() { return FNewWordID--; }

  std::string IDColumn() const { return FieldPrefix() + "_ID"; }
  std::string NameColumn() const { return FieldPrefix() + "_Name"; }
  std::string GeneratorName() const { return "GEN_" + FieldPrefix() + "_ID"; }

private:
  TDBAccess& DB() const;

  std::vector<std::unique_ptr<TKIVUWord>> FItems;
  // The identifiers of the rows this list read or wrote.
  std::set<int> FLoadedIDs;
  int FNewWordID = 0;
  TDBAccess* FDB = nullptr;
};

// What the register knows of a list class before an instance exists.
struct TBaseWordsClass {
  std::string Description;
  std::unique_ptr<TBaseWords> (*Create)();
};

template <class T>
const TBaseWordsClass* WordsClassOf() {
  static const TBaseWordsClass cls{T::ClassDescription(), [] { return std::unique_ptr<TBaseWords>(new T()); }};
  return &cls;
}

#define KIVU_WORD_LIST(TClass, aDescription, aTable, aPrefix)                     \
  class TClass final : public TBaseWords {                                        \
  public:                                                                          \
    static std::string ClassDescription() { return aDescription; }                \
    std::string FieldPrefix() const override { return aPrefix; }                  \
    std::string TableName() const override { return aTable; }                     \
    std::string Description() const override { return ClassDescription(); }      \
  }

KIVU_WORD_LIST(TNoteTypes, "Note Types", "NoteTypes", "NoteType");
KIVU_WORD_LIST(TStatusTypes, "Status Type", "StatusTypes", "StatusType");
KIVU_WORD_LIST(TKeywordTypes, "Keywords", "KeywordTypes", "KeywordType");
KIVU_WORD_LIST(TContactTypes, "Contact Types", "ContactTypes", "ContactType");

class TWordListClasses {
public:
  void Add(const TBaseWordsClass* aClass);
  int Count() const { return static_cast<int>(FItems.size()); }
  const TBaseWordsClass* Items(int aIndex) const { return FItems.at(static_cast<std::size_t>(aIndex)); }
  // The first class whose description equals the name, case ignored; null for none.
  const TBaseWordsClass* ClassByName(const std::string& aName) const;
  void Clear() { FItems.clear(); }

private:
  std::vector<const TBaseWordsClass*> FItems;
};

class TWordTypesMgr {
public:
  // The loaded list of that description, case ignored; null for none.
  TBaseWords* ListByName(const std::string& aName) const;
  // The list of that description, loaded on first use; null for a name no
  // class has.
  TBaseWords* GetWordList(const std::string& aName);
  void Clear() { FItems.clear(); }

private:
  std::vector<std::unique_ptr<TBaseWords>> FItems;
};

TWordListClasses& GetWordListClasses();
TWordTypesMgr& GetWordTypesMgr();
// Appends each class to the register, in order.
void RegisterWordListClasses(const std::vector<const TBaseWordsClass*>& aClasses);
// The four lists of the program, in their order.
void RegisterProgramWordLists();

}  // namespace kivu
