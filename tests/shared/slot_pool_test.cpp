#include "shared/slot_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace kivu {
namespace {

// Each test's classes get pools of their own, so no other test's blocks
// sit between the ones a test makes.
template <int N>
struct TRowLike : TPooled<TRowLike<N>> {
  virtual ~TRowLike() = default;
  double Values[5] = {};
};

struct TWiderRow : TRowLike<2> {
  double More[3] = {};
};

struct alignas(64) TLineEntry : TPooled<TLineEntry> {
  double Values[20] = {};
};

struct THandedOver : TPooled<THandedOver> {
  double Values[3] = {};
};

struct TShared : TPooled<TShared> {
  explicit TShared(int aValue) : Value(aValue) {}
  int Value;
};

TEST(SlotPool, ObjectsMadeInTurnLieSideBySideAndAFreedBlockIsReused) {
  std::vector<std::unique_ptr<TRowLike<1>>> rows;
  for (int i = 0; i < 4; ++i) rows.push_back(std::make_unique<TRowLike<1>>());
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(reinterpret_cast<char*>(rows[i].get()) - reinterpret_cast<char*>(rows[i - 1].get()),
              static_cast<std::ptrdiff_t>(sizeof(TRowLike<1>)));
  TRowLike<1>* freed = rows[2].get();
  rows[2].reset();
  rows[2] = std::make_unique<TRowLike<1>>();
  EXPECT_EQ(rows[2].get(), freed);
  EXPECT_EQ(rows[2]->Values[4], 0.0);
}

TEST(SlotPool, ADerivedClassOfAnotherSizeTakesTheOrdinaryAllocator) {
  auto pooled = std::make_unique<TRowLike<2>>();
  // Freed through the base, which learns the size from the destructor.
  std::unique_ptr<TRowLike<2>> wider = std::make_unique<TWiderRow>();
  static_cast<TWiderRow&>(*wider).More[2] = 7;
  auto next = std::make_unique<TRowLike<2>>();
  EXPECT_EQ(reinterpret_cast<char*>(next.get()) - reinterpret_cast<char*>(pooled.get()),
            static_cast<std::ptrdiff_t>(sizeof(TRowLike<2>)));
  wider.reset();
  SUCCEED();
}

TEST(SlotPool, OverAlignedObjectsKeepTheirAlignmentAcrossChunks) {
  // More than one chunk's worth, so that a new chunk starts on the way.
  std::vector<std::unique_ptr<TLineEntry>> entries;
  for (int i = 0; i < 2000; ++i) entries.push_back(std::make_unique<TLineEntry>());
  for (const auto& entry : entries) ASSERT_EQ(reinterpret_cast<std::uintptr_t>(entry.get()) % 64, 0u);
  std::set<TLineEntry*> distinct;
  for (const auto& entry : entries) distinct.insert(entry.get());
  EXPECT_EQ(distinct.size(), entries.size());
}

TEST(SlotPool, ThreadsMakeAndFreeObjectsAtOnce) {
  std::vector<std::thread> threads;
  std::vector<long> sums(4, 0);
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t, &sums] {
      std::vector<std::unique_ptr<TShared>> made;
      for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 100; ++i) made.push_back(std::make_unique<TShared>(t * 1000 + i));
        for (const auto& item : made) sums[static_cast<size_t>(t)] += item->Value;
        made.clear();
      }
    });
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < 4; ++t) EXPECT_EQ(sums[static_cast<size_t>(t)], 50L * (100L * t * 1000 + 4950));
}

// Blocks move between threads: those one thread made and another freed,
// and those of a thread that ended, are made again, never handed to two
// objects at once; the pool grows by at most the few blocks a thread had
// taken ahead.
TEST(SlotPool, BlocksFreedOnAnotherThreadOrLeftByAnEndedThreadAreReused) {
  constexpr int kCount = 1000;
  std::vector<std::unique_ptr<THandedOver>> made;
  std::thread maker([&made] {
    for (int i = 0; i < kCount; ++i) made.push_back(std::make_unique<THandedOver>());
  });
  maker.join();
  std::set<THandedOver*> first;
  for (const auto& item : made) first.insert(item.get());
  ASSERT_EQ(first.size(), static_cast<std::size_t>(kCount));
  // Freed here, made here again: the same blocks.
  made.clear();
  for (int i = 0; i < kCount; ++i) made.push_back(std::make_unique<THandedOver>());
  const auto beyond = [&first](const auto& aBlocks) {
    int count = 0;
    for (const auto& p : aBlocks) count += first.count(&*p) ? 0 : 1;
    return count;
  };
  std::set<THandedOver*> distinct;
  for (const auto& item : made) distinct.insert(item.get());
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kCount));
  EXPECT_LT(beyond(made), kCount / 10);
  // A thread that frees them and ends leaves them to the next thread.
  std::thread freer([&made] { made.clear(); });
  freer.join();
  std::set<THandedOver*> again;
  std::thread remaker([&again] {
    std::vector<std::unique_ptr<THandedOver>> items;
    for (int i = 0; i < kCount; ++i) items.push_back(std::make_unique<THandedOver>());
    for (const auto& item : items) again.insert(item.get());
  });
  remaker.join();
  EXPECT_EQ(again.size(), static_cast<std::size_t>(kCount));
  EXPECT_LT(beyond(again), kCount / 10);
}

}  // namespace
}  // namespace kivu
