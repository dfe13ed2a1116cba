#pragma once
// Reader of one tax-table container: the "TDir" directory, the "TTbl" entries
// (one tax table each) and the "TDta" section (the library's tax year and
// last update). Every read goes through the bounded byte reader, so damaged
// bytes raise EContainerDamaged and never read outside the container.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plans/container/container_directory.h"
#include "plans/container/entry_cipher.h"
#include "plans/plan_name_list.h"
#include "plans/tax/tax_table_items.h"

namespace kivu {

inline constexpr const char* kTaxDirectoryTag = "TDir";
inline constexpr const char* kTaxEntrySectionTag = "TTbl";
inline constexpr const char* kTaxDataTag = "TDta";
inline constexpr const char* kDefaultTaxTableFile = "TaxTables.dat";

class TTaxTableItems : public TTaxItemList<TTaxTableItem> {
public:
  TTaxTableItem& Add(std::unique_ptr<TTaxTableItem> aItem) { return Append(std::move(aItem)); }
};

class TTaxTableStreamReader {
public:
  TTaxTableStreamReader();
  virtual ~TTaxTableStreamReader();
  TTaxTableStreamReader(const TTaxTableStreamReader&) = delete;
  TTaxTableStreamReader& operator=(const TTaxTableStreamReader&) = delete;

  // The table record of aId, or null. With aId below 1 only the directory and
  // the "TDta" section are loaded.
  std::unique_ptr<TTaxTableItem> ReadTaxTable(int aId);
  // The same without reading the years' texts (the table's own fields and
  // its years' IDs, descriptions and dates): for listings and lookups.
  std::unique_ptr<TTaxTableItem> ReadTaxTableHeader(int aId);
  void ReadTaxTableNames(TNamedIDList& aNames);
  // Every table record, by a front-to-back scan of the container.
  std::unique_ptr<TTaxTableItems> ReadTaxTables();

  // The table IDs in directory order.
  const std::vector<int>& Directory();
  // Null until the container's "TDta" section has been read.
  const TTaxDataItem* TaxData() const { return FData.get(); }
  std::uint16_t Encoding() const { return FEncode; }

protected:
  // Makes sure the container bytes are there. Raises on a source that cannot
  // be read.
  virtual void Reset() = 0;
  std::string_view FBytes;

private:
  std::unique_ptr<TTaxTableItem> ReadEntryRecord(class TByteReader& aReader, bool aReadYearTexts = true);
  std::unique_ptr<TTaxTableItem> Read(int aId, bool aReadYearTexts);

  TContainerDirectory FDirectory;
  std::vector<int> FIntDir;
  bool FIntDirBuilt = false;
  std::unique_ptr<TTaxDataItem> FData;
  std::uint16_t FEncode = 0;
  TLibraryKey FKey;  // the key derived from no key at all
};

// Reads the container built into the program as the resource TAXTABLE_DATA.
class TTaxTableResReader : public TTaxTableStreamReader {
public:
  static bool HasResource();

protected:
  void Reset() override;
};

// Reads a tax-table file, loaded whole into memory on first use.
class TTaxTableFileReader : public TTaxTableStreamReader {
public:
  explicit TTaxTableFileReader(const std::string& aFullPath);
  const std::string& Path() const { return FPath; }
  const std::string& FileName() const { return FFilename; }

protected:
  void Reset() override;

private:
  std::string FPath;
  std::string FFilename;
  std::unique_ptr<std::string> FData;
};

}  // namespace kivu
