#include "plans/container/container_directory.h"

#include <gtest/gtest.h>

#include "plans/container/byte_reader.h"
#include "plans/container/byte_writer.h"
#include "plans/container/container_errors.h"

namespace kivu {
namespace {

std::string DirectoryBytes(const std::vector<TDirEntry>& aEntries) {
  TByteWriter writer;
  writer.WriteBytes("PDir");
  writer.WriteInt32(static_cast<std::int32_t>(aEntries.size()));
  for (const TDirEntry& entry : aEntries) {
    writer.WriteInt32(entry.Id);
    writer.WriteUInt32(entry.Location);
  }
  return writer.TakeBytes();
}

TEST(ContainerDirectory, AnIdNamesItsFirstItem) {
  const std::string bytes = DirectoryBytes({{7, 0}, {0, 40}, {7, 10}, {-2, 40}, {9, 20}});
  TByteReader reader(bytes);
  TContainerDirectory directory;
  ASSERT_TRUE(directory.Read(reader, "PDir"));
  EXPECT_EQ(directory.IndexOf(7), 0);
  EXPECT_EQ(directory.IndexOf(0), 1);
  EXPECT_EQ(directory.IndexOf(-2), 3);
  EXPECT_EQ(directory.IndexOf(9), 4);
  EXPECT_EQ(directory.IndexOf(8), -1);
  EXPECT_EQ(directory.PositionOf(9, 1000), bytes.size() + 20);
  EXPECT_FALSE(directory.PositionOf(8, 1000).has_value());
  EXPECT_THROW(directory.PositionOf(9, bytes.size() + 19), EContainerDamaged);

  directory.Clear();
  EXPECT_EQ(directory.IndexOf(7), -1);
}

TEST(ContainerDirectory, AReadDirectoryReplacesTheEarlierOne) {
  const std::string first = DirectoryBytes({{1, 0}, {2, 10}});
  const std::string second = DirectoryBytes({{2, 0}, {3, 10}});
  TContainerDirectory directory;
  TByteReader firstReader(first), secondReader(second);
  ASSERT_TRUE(directory.Read(firstReader, "PDir"));
  ASSERT_TRUE(directory.Read(secondReader, "PDir"));
  EXPECT_EQ(directory.IndexOf(1), -1);
  EXPECT_EQ(directory.IndexOf(2), 0);
  EXPECT_EQ(directory.IndexOf(3), 1);
}

// A large plan file's directory is looked up once per entry when every plan
// is listed; each lookup must not walk the whole directory.
TEST(ContainerDirectory, EveryIdOfALargeDirectoryIsFound) {
  constexpr int kCount = 200'000;
  std::vector<TDirEntry> entries;
  entries.reserve(kCount);
  for (int i = 0; i < kCount; ++i) entries.push_back({i + 1, static_cast<std::uint32_t>(i) * 16});
  const std::string bytes = DirectoryBytes(entries);
  TByteReader reader(bytes);
  TContainerDirectory directory;
  ASSERT_TRUE(directory.Read(reader, "PDir"));
  int found = 0;
  for (int i = 0; i < kCount; ++i) found += directory.IndexOf(i + 1) == i;
  EXPECT_EQ(found, kCount);
}

}  // namespace
}  // namespace kivu
