#pragma once
// Texts a report shortened to fit their labels, remembered so that a report
// can list what it shortened: one unnamed list and lists by name, each for
// the whole program.
#include <memory>
#include <string>
#include <vector>

namespace kivu {

class TTruncatedName {
public:
  TTruncatedName(std::string aOriginalName, std::string aNewName)
      : FNewName(std::move(aNewName)), FOriginalName(std::move(aOriginalName)) {}
  const std::string& OriginalName() const { return FOriginalName; }
  const std::string& NewName() const { return FNewName; }
  void SetNewName(std::string aNewName) { FNewName = std::move(aNewName); }

private:
  std::string FNewName;
  std::string FOriginalName;
};

class TTruncatedNames {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  TTruncatedName* Items(int aIndex) const { return FItems.at(static_cast<std::size_t>(aIndex)).get(); }
  // The entry with both names (case ignored), -1 when none.
  int IndexOfNames(const std::string& aOriginalName, const std::string& aNewName) const;
  // Appends the pair unless it is already there.
  void Add(const std::string& aOriginalName, const std::string& aNewName);
  // The first entry with that full text, or null.
  TTruncatedName* FindByOriginalName(const std::string& aOriginalName) const;
  void Delete(TTruncatedName* aItem);
  // Some entry has that shortened text (case ignored).
  bool AltTextExists(const std::string& aAltText) const;
  void Clear() { FItems.clear(); }
  // "  full: new" and a line break per entry.
  std::string CommaText() const;
  // `"full" is "new"` per entry, joined by "; ".
  std::string RenamedText() const;

private:
  std::vector<std::unique_ptr<TTruncatedName>> FItems;
};

class TNamedTruncatedNames {
public:
  explicit TNamedTruncatedNames(std::string aName) : FName(std::move(aName)) {}
  const std::string& Name() const { return FName; }
  TTruncatedNames& TruncatedNames() { return FTruncatedNames; }
  const TTruncatedNames& TruncatedNames() const { return FTruncatedNames; }
  // The name, a line of 27 dashes, then the entries.
  std::string CommaText() const;

private:
  std::string FName;
  TTruncatedNames FTruncatedNames;
};

class TNamedTruncatedNamesList {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  // The entry of that name, appended when there is none.
  TNamedTruncatedNames* Add(const std::string& aName);
  // The entry of that name (case ignored), or null.
  TNamedTruncatedNames* GetByName(const std::string& aName) const;
  void Clear() { FItems.clear(); }
  std::string CommaText() const;

private:
  std::vector<std::unique_ptr<TNamedTruncatedNames>> FItems;
};

// The program's lists, made on first use. UI thread only.
TTruncatedNames& UnnamedTruncatedNames();
TNamedTruncatedNamesList& NamedTruncatedNamesList();

}  // namespace kivu
