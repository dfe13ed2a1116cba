#include "plans/tax/tax_table_stream_reader.h"

#include <algorithm>

#include "plans/container/builtin_resources.h"
#include "plans/container/byte_reader.h"
#include "plans/container/container_errors.h"
#include "plans/container/container_file.h"
#include "plans/container/entry_codec.h"

namespace kivu {

TTaxTableStreamReader::TTaxTableStreamReader() : FKey(DeriveEntryKey({})) {}
TTaxTableStreamReader::~TTaxTableStreamReader() = default;

std::unique_ptr<TTaxTableItem> TTaxTableStreamReader::ReadEntryRecord(TByteReader& aReader, bool aReadYearTexts) {
  std::string record = ReadEntry(aReader, FKey, &FEncode);
  TByteReader recordReader(record);
  auto table = std::make_unique<TTaxTableItem>();
  table->LoadFromStream(recordReader, aReadYearTexts);
  return table;
}

std::unique_ptr<TTaxTableItem> TTaxTableStreamReader::ReadTaxTable(int aId) { return Read(aId, true); }
std::unique_ptr<TTaxTableItem> TTaxTableStreamReader::ReadTaxTableHeader(int aId) { return Read(aId, false); }

std::unique_ptr<TTaxTableItem> TTaxTableStreamReader::Read(int aId, bool aReadYearTexts) {
  Reset();
  TByteReader reader(FBytes);
  if (FDirectory.Empty() && FDirectory.Read(reader, kTaxDirectoryTag)) FIntDirBuilt = false;
  if (!FData) {
    std::size_t position = FDirectory.PositionOf(0, reader.Size()).value_or(0);
    if (reader.PeekTag(position) == kTaxDataTag) {
      reader.Seek(position + 4);
      auto data = std::make_unique<TTaxDataItem>();
      data->LoadFromStream(reader);
      FData = std::move(data);
    }
  }
  if (aId < 1) return nullptr;
  auto position = FDirectory.PositionOf(aId, reader.Size());
  if (!position) return nullptr;
  reader.Seek(*position);
  return ReadEntryRecord(reader, aReadYearTexts);
}

const std::vector<int>& TTaxTableStreamReader::Directory() {
  if (FDirectory.Empty()) ReadTaxTable(0);
  if (!FIntDirBuilt) {
    FIntDir.clear();
    for (const TDirEntry& entry : FDirectory.Entries())
      if (entry.Id != 0) FIntDir.push_back(entry.Id);
    FIntDirBuilt = true;
  }
  return FIntDir;
}

void TTaxTableStreamReader::ReadTaxTableNames(TNamedIDList& aNames) {
  aNames.clear();
  std::vector<int> ids = Directory();
  for (int id : ids) {
    auto table = ReadTaxTableHeader(id);
    if (table) aNames.push_back({table->FTableName, id});
  }
}

std::unique_ptr<TTaxTableItems> TTaxTableStreamReader::ReadTaxTables() {
  Reset();
  TByteReader reader(FBytes);
  auto tables = std::make_unique<TTaxTableItems>();
  while (!reader.AtEnd()) {
    std::string tag(reader.ReadBytes(std::min<std::size_t>(4, reader.Remaining())));
    if (tag == kTaxDirectoryTag) {
      FDirectory.ReadItems(reader);
      FIntDirBuilt = false;
    } else if (tag == kTaxEntrySectionTag) {
      std::int32_t count = reader.ReadCount(8);
      for (std::int32_t i = 0; i < count; ++i) tables->Add(ReadEntryRecord(reader));
    } else if (tag == kTaxDataTag) {
      auto data = std::make_unique<TTaxDataItem>();
      data->LoadFromStream(reader);
      FData = std::move(data);
    } else {
      break;
    }
  }
  return tables;
}

bool TTaxTableResReader::HasResource() { return FindBuiltInResource(kTaxTableDataResource).has_value(); }

void TTaxTableResReader::Reset() {
  if (FBytes.data() == nullptr) {
    auto bytes = FindBuiltInResource(kTaxTableDataResource);
    if (!bytes) throw EStreamError("The program carries no resource TAXTABLE_DATA");
    FBytes = *bytes;
  }
}

TTaxTableFileReader::TTaxTableFileReader(const std::string& aFullPath) {
  SplitContainerPath(aFullPath, FPath, FFilename);
}

void TTaxTableFileReader::Reset() {
  if (FData) return;
  FData = LoadContainerFile(FPath + FFilename);
  FBytes = *FData;
}

}  // namespace kivu
