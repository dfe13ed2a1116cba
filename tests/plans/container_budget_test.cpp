// Containers that are small on disk but would make the reader produce far
// more than any library holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plans/container/byte_writer.h"
#include "plans/container/container_errors.h"
#include "plans/container/entry_codec.h"
#include "plans/pension_plan_abstract.h"
#include "plans/pension_stream_reader.h"
#include "plans/plan_container_layout.h"
#include "shared/zlib_streams.h"

namespace kivu {
namespace {

class TBytesReader : public TPensionStreamReader {
public:
  explicit TBytesReader(std::string aBytes) : FData(std::move(aBytes)) {}

protected:
  void Reset() override { FBytes = FData; }

private:
  std::string FData;
};

// A compressed plan record whose plan text inflates to aTextSize bytes.
std::string BigPlanPayload(std::size_t aTextSize) {
  TPensionPlanAbstract plan(1, "Big", true, ppcUS, ppcState, 1, pptDB, 0, 0, 0, "");
  plan.SetPlanData(std::string(aTextSize, 'x'));
  TByteWriter record;
  plan.SaveToStream(record);
  return CompressBytes(record.Bytes());
}

// A container whose directory lists aIds at aLocations (indexes into the
// entries written), every entry holding the same compressed payload.
std::string Container(const std::string& aPayload, int aEntries, const std::vector<std::pair<int, int>>& aItems) {
  TByteWriter body;
  body.WriteBytes(kPlanEntrySectionTag);
  body.WriteInt32(aEntries);
  std::vector<std::uint32_t> offsets;
  for (int i = 0; i < aEntries; ++i) {
    offsets.push_back(static_cast<std::uint32_t>(body.Size()));
    body.WriteBytes("ev");
    body.WriteByte(0);
    body.WriteByte(eeZlib);
    body.WriteInt64(static_cast<std::int64_t>(aPayload.size()));
    body.WriteBytes(aPayload);
  }
  TByteWriter out;
  out.WriteBytes(kPlanDirectoryTag);
  out.WriteInt32(static_cast<std::int32_t>(aItems.size()));
  for (const auto& [id, entry] : aItems) {
    out.WriteInt32(id);
    out.WriteUInt32(offsets.at(static_cast<std::size_t>(entry)));
  }
  out.WriteBytes(body.Bytes());
  return out.TakeBytes();
}

TEST(ContainerBudget, EntriesThatTogetherInflateBeyondTheBudgetAreDamage) {
  EXPECT_EQ(TBytesReader("").OutputBudget(), 256u << 20);
  // Scaled down: each entry inflates to a fifth of the budget and a little.
  const std::string payload = BigPlanPayload(210u << 10);
  ASSERT_LT(payload.size(), 4u << 10);
  const auto reader = [&](int aEntries) {
    std::vector<std::pair<int, int>> items;
    for (int i = 0; i < aEntries; ++i) items.emplace_back(i + 1, i);
    auto r = std::make_unique<TBytesReader>(Container(payload, aEntries, items));
    r->SetOutputBudget(1u << 20);
    return r;
  };
  TNamedIDList names;
  auto fits = reader(4);
  fits->ReadPensionNames(names);
  EXPECT_EQ(names.size(), 4u);
  EXPECT_EQ(fits->ReadPensions()->Count(), 4);
  for (int id = 1; id <= 4; ++id) EXPECT_TRUE(fits->ReadPension(id));  // each read has its own budget

  auto tooMuch = reader(5);
  EXPECT_THROW(tooMuch->ReadPensionNames(names), EContainerDamaged);
  EXPECT_THROW(tooMuch->ReadPensions(), EContainerDamaged);
  EXPECT_TRUE(tooMuch->ReadPension(5));
}

TEST(ContainerBudget, TwoEntriesAtOneLocationAreDamage) {
  const std::string payload = BigPlanPayload(16);
  TBytesReader aliases(Container(payload, 2, {{1, 0}, {2, 1}, {3, 1}}));
  EXPECT_THROW(aliases.Directory(), EContainerDamaged);
  TNamedIDList names;
  EXPECT_THROW(aliases.ReadPensionNames(names), EContainerDamaged);
}

}  // namespace
}  // namespace kivu
