#pragma once
// The directory at the head of a container: its tag, an int32 count and that
// many (int32 Id, uint32 Location) items. Locations count from the end of the
// directory; IDs above 0 are entries, 0 and below special sections.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kivu {

class TByteReader;

struct TDirEntry {
  std::int32_t Id = 0;
  std::uint32_t Location = 0;
};

class TContainerDirectory {
public:
  // At the reader's start: when the first 4 bytes are aTag, reads the
  // directory (replacing any earlier one) and returns true; otherwise the
  // directory is left as it was and false returned.
  bool Read(TByteReader& aReader, const std::string& aTag);
  // Reads the directory items at the reader's position (after the tag). Two
  // entries (IDs above 0) at one location are damage.
  void ReadItems(TByteReader& aReader);
  void Clear();

  bool Empty() const { return FEntries.empty(); }
  const std::vector<TDirEntry>& Entries() const { return FEntries; }
  std::size_t EndOfDirectory() const { return FEndOfDirectory; }
  // Index of the first item with that ID; -1 when none.
  int IndexOf(std::int32_t aId) const;
  // The absolute position an item names, checked to lie inside the container
  // (a location outside it is damage); nullopt when the ID is not listed.
  std::optional<std::size_t> PositionOf(std::int32_t aId, std::size_t aContainerSize) const;
  std::size_t PositionAt(int aIndex, std::size_t aContainerSize) const;

private:
  std::vector<TDirEntry> FEntries;
  // ID -> index of its first item: reading every entry by ID (as the plan
  // lists do) stays linear in the directory's size.
  std::unordered_map<std::int32_t, int> FFirstIndex;
  std::size_t FEndOfDirectory = 0;
};

}  // namespace kivu
