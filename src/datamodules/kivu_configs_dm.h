#pragma once
// Named configurations: user-named sets of options (the batch report
// layouts) kept one row each in CONFIGINFO as INI text. The entries of one
// kind (what a picker lists), the abstract configuration that turns itself
// into INI text and back, the owning lists of both, and the data module that
// is the only reader and writer of the table.
//
// A configuration not yet stored carries a negative temporary ID, unique in
// its list; the first save gives it the generator's key. Names are trimmed,
// and two configurations of one kind never share a name, whatever its case.
#include <algorithm>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "shared/text_utils.h"

namespace kivu {

class TDBAccess;
class TMemIniFile;

// The ordinal is CONFIG_TYPE_ID.
enum TKIVUConfigItemType { tcitBatchGap, tcitContribAnalysis, tcitSeqOfReturnBlendConfig };
// -10000, -20000 or -30000.
int FirstTemporaryConfigID(TKIVUConfigItemType aType);
// The longest name CONFIG_NAME holds.
inline constexpr std::size_t kMaxConfigNameLength = 50;

class TKIVUConfigItem {
public:
  TKIVUConfigItem(int aConfigID, const std::string& aName) : FConfigID(aConfigID), FName(Trim(aName)) {}
  virtual ~TKIVUConfigItem() = default;

  const std::string& Name() const { return FName; }
  int ConfigID() const { return FConfigID; }
  void Assign(const TKIVUConfigItem& aItem) {
    FConfigID = aItem.FConfigID;
    FName = aItem.FName;
  }
  void UpdateConfigID(int aNewID) { FConfigID = aNewID; }
  void UpdateConfigName(const std::string& aNewName) { FName = Trim(aNewName); }

private:
  int FConfigID;
  std::string FName;
};

// A configuration that reads and writes its options as INI text.
class TBaseKIVUConfig : public TKIVUConfigItem {
public:
  using TKIVUConfigItem::TKIVUConfigItem;
  virtual void LoadSettings(TMemIniFile& aIni) = 0;
  virtual void SaveSettings(TMemIniFile& aIni) = 0;
  // The INI text of the stream, read from its start.
  void LoadConfig(std::istream& aData);
  // The INI text written at the stream's position.
  void SaveConfig(std::ostream& aData);
};

// The owning list of one kind's configurations (T: an entry or a
// configuration class). Look-ups run from the last entry to the first, so
// of two equal entries the later is found.
template <class T>
class TKIVUConfigList {
public:
  explicit TKIVUConfigList(TKIVUConfigItemType aConfigType) : FConfigType(aConfigType) {}
  virtual ~TKIVUConfigList() = default;
  TKIVUConfigList(const TKIVUConfigList&) = delete;
  TKIVUConfigList& operator=(const TKIVUConfigList&) = delete;

  TKIVUConfigItemType ConfigType() const { return FConfigType; }
  int Count() const { return static_cast<int>(FItems.size()); }
  T* Items(int aIndex) const { return FItems.at(static_cast<std::size_t>(aIndex)).get(); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }
  void Clear() { FItems.clear(); }

  T* Add(int aConfigID, const std::string& aName) {
    FItems.push_back(std::make_unique<T>(aConfigID, aName));
    return FItems.back().get();
  }
  int IndexByID(int aConfigID) const {
    for (int i = Count() - 1; i >= 0; --i)
      if (FItems[static_cast<std::size_t>(i)]->ConfigID() == aConfigID) return i;
    return -1;
  }
  int IndexByName(const std::string& aName) const {
    const std::string name = Trim(aName);
    for (int i = Count() - 1; i >= 0; --i)
      if (SameText(FItems[static_cast<std::size_t>(i)]->Name(), name)) return i;
    return -1;
  }
  T* ByID(int aConfigID) const {
    const int i = IndexByID(aConfigID);
    return i < 0 ? nullptr : Items(i);
  }
  T* ByName(const std::string& aName) const {
    const int i = IndexByName(aName);
    return i < 0 ? nullptr : Items(i);
  }
  // Frees the entry when it is in the list.
  void Delete(const T* aItem) {
    auto it = std::find_if(FItems.begin(), FItems.end(), [aItem](const auto& p) { return p.get() == aItem; });
    if (it != FItems.end()) FItems.erase(it);
  }
  // A name the list does not hold changes nothing.
  void Delete(const std::string& aName) {
    if (T* item = ByName(aName)) Delete(item);
  }
  virtual void DeleteByID(int aConfigID) {
    if (T* item = ByID(aConfigID)) Delete(item);
  }
  void SortByName() {
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const auto& a, const auto& b) { return CompareText(a->Name(), b->Name()) < 0; });
  }
  // The kind's first temporary ID, lowered while an entry has it.
  int NewID() const {
    int id = FirstTemporaryConfigID(FConfigType);
    while (IndexByID(id) >= 0) --id;
    return id;
  }

protected:
  TKIVUConfigItemType FConfigType;
  std::vector<std::unique_ptr<T>> FItems;
};

// The entries (ID and name) of one kind, as a picker lists them.
class TKIVUConfigItems : public TKIVUConfigList<TKIVUConfigItem> {
public:
  using TKIVUConfigList::TKIVUConfigList;
  // The kind's CONFIG_TYPE_ID.
  int ConfigID() const { return static_cast<int>(FConfigType); }
  void Assign(const TKIVUConfigItems& aConfigs);
};

// The configuration objects of one class.
template <class T>
class TBaseKIVUConfigs : public TKIVUConfigList<T> {
public:
  using TKIVUConfigList<T>::TKIVUConfigList;
};

// The one reader and writer of CONFIGINFO. Each operation runs in a
// transaction of its own; values travel as parameters.
class TdmKIVUConfigs {
public:
  explicit TdmKIVUConfigs(TDBAccess& aDBAccess) : FDB(aDBAccess) {}
  TDBAccess& DBAccess() const { return FDB; }

  // Emptied first; the rows of the list's kind in the database's order.
  void LoadConfigList(TKIVUConfigItems& aConfigs);
  // The row's INI text at the stream's position; "Unable to load KIVU
  // Config #<id>" when there is no row.
  void LoadConfig(int aConfigID, std::ostream& aStream);
  void LoadConfig(TBaseKIVUConfig& aItem);
  // Inserts (a temporary ID) or updates the item's row. The new key reaches
  // the item only once the row is committed. A name that is empty, too long
  // or another configuration's of the kind is refused before any SQL.
  void SaveConfig(TKIVUConfigItemType aConfig, TBaseKIVUConfig& aItem);
  // Only the name changes; an ID without a row changes nothing. The name is
  // checked as SaveConfig checks it.
  void RenameConfig(int aConfigID, const std::string& aNewName);
  // An ID without a row deletes nothing.
  void DeleteConfig(int aConfigID);
  // Whether another configuration of the kind (not aIgnoreID) has the name,
  // case and surrounding blanks ignored.
  bool ConfigNameExists(TKIVUConfigItemType aConfig, const std::string& aName, int aIgnoreID);

private:
  void CheckName(TKIVUConfigItemType aConfig, const std::string& aName, int aConfigID);
  TDBAccess& FDB;
};

// The module of the open client database (made, or made again for another
// connection, on use); raises when no client database is open.
TdmKIVUConfigs& GetKIVUConfigsDM();

}  // namespace kivu
