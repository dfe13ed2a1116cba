#include "plans/container/container_directory.h"

#include <algorithm>

#include "plans/container/byte_reader.h"
#include "plans/container/container_errors.h"

namespace kivu {

bool TContainerDirectory::Read(TByteReader& aReader, const std::string& aTag) {
  aReader.Rewind();
  if (aReader.PeekTag(0) != aTag) return false;
  aReader.Seek(4);
  ReadItems(aReader);
  return true;
}

void TContainerDirectory::ReadItems(TByteReader& aReader) {
  std::int32_t count = aReader.ReadCount(8);
  std::vector<TDirEntry> entries(static_cast<std::size_t>(count));
  for (TDirEntry& entry : entries) {
    entry.Id = aReader.ReadInt32();
    entry.Location = aReader.ReadUInt32();
  }
  // Two entries at one location would let a small file decode one record
  // many times over.
  std::vector<std::uint32_t> locations;
  for (const TDirEntry& entry : entries)
    if (entry.Id > 0) locations.push_back(entry.Location);
  std::sort(locations.begin(), locations.end());
  if (std::adjacent_find(locations.begin(), locations.end()) != locations.end()) RaiseContainerDamaged();
  std::unordered_map<std::int32_t, int> firstIndex;
  firstIndex.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) firstIndex.emplace(entries[i].Id, static_cast<int>(i));
  FEntries = std::move(entries);
  FFirstIndex = std::move(firstIndex);
  FEndOfDirectory = aReader.Position();
}

void TContainerDirectory::Clear() {
  FEntries.clear();
  FFirstIndex.clear();
  FEndOfDirectory = 0;
}

int TContainerDirectory::IndexOf(std::int32_t aId) const {
  const auto it = FFirstIndex.find(aId);
  return it == FFirstIndex.end() ? -1 : it->second;
}

std::size_t TContainerDirectory::PositionAt(int aIndex, std::size_t aContainerSize) const {
  std::size_t position = FEndOfDirectory + FEntries.at(static_cast<std::size_t>(aIndex)).Location;
  if (position > aContainerSize) RaiseContainerDamaged();
  return position;
}

std::optional<std::size_t> TContainerDirectory::PositionOf(std::int32_t aId, std::size_t aContainerSize) const {
  int index = IndexOf(aId);
  if (index < 0) return std::nullopt;
  return PositionAt(index, aContainerSize);
}

}  // namespace kivu
