// The kept persons' months of one calculation: a key is claimed by one
// thread only, found as being walked until it is kept, found kept after,
// and a dropped key is never claimed again; a walk under way is waited for
// a moment only; room grows past the first table as keys are kept; threads
// claiming the same keys at once get one claim a key.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "model/social_security/ss_person_streams.h"

namespace kivu {
namespace {

std::vector<std::uint64_t> KeyOf(std::uint64_t aValue) { return {1, aValue, aValue * 7 + 3}; }

TSSPersonStreams::TStream StreamOf(double aIncome) {
  TSSPersonStreams::TStream stream;
  stream.Totals.Income = aIncome;
  return stream;
}

TEST(SSPersonStreams, AKeyIsClaimedOnceWalkedThenKeptOrDropped) {
  TSSPersonStreams streams(100);
  const auto kept = KeyOf(1), dropped = KeyOf(2), other = KeyOf(3);
  const std::uint64_t hKept = TSSPersonStreams::Hash(kept), hDropped = TSSPersonStreams::Hash(dropped),
                      hOther = TSSPersonStreams::Hash(other);
  bool walking = true;
  EXPECT_EQ(streams.Find(kept, hKept, &walking), nullptr);
  EXPECT_FALSE(walking) << "never claimed";

  TSSPersonStreams::TClaim* claim = streams.Claim(kept, hKept);
  ASSERT_NE(claim, nullptr);
  EXPECT_EQ(streams.Claim(kept, hKept), nullptr) << "claimed already";
  EXPECT_EQ(streams.Find(kept, hKept, &walking), nullptr);
  EXPECT_TRUE(walking) << "under way";
  streams.Keep(claim, StreamOf(1234.5));
  const TSSPersonStreams::TStream* found = streams.Find(kept, hKept, &walking);
  ASSERT_NE(found, nullptr);
  EXPECT_FALSE(walking);
  EXPECT_EQ(found->Totals.Income, 1234.5);
  EXPECT_EQ(found->Key, kept);
  EXPECT_EQ(streams.Claim(kept, hKept), nullptr) << "kept already";

  TSSPersonStreams::TClaim* gone = streams.Claim(dropped, hDropped);
  ASSERT_NE(gone, nullptr);
  streams.Drop(gone);
  EXPECT_EQ(streams.Find(dropped, hDropped, &walking), nullptr);
  EXPECT_FALSE(walking) << "a dropped key is walked by each scenario, not waited for";
  EXPECT_EQ(streams.Claim(dropped, hDropped), nullptr) << "a dropped key is not kept later";

  // A key of the same hash but other words is a key of its own.
  TSSPersonStreams::TClaim* same = streams.Claim(other, hKept);
  ASSERT_NE(same, nullptr);
  streams.Keep(same, StreamOf(99));
  EXPECT_EQ(streams.Find(other, hKept)->Totals.Income, 99);
  EXPECT_EQ(streams.Find(kept, hKept)->Totals.Income, 1234.5);
  EXPECT_EQ(streams.Find(other, hOther), nullptr);
}

TEST(SSPersonStreams, RoomGrowsAsKeysAreKeptUpToItsLimit) {
  struct TCase {
    int Scenarios;
    int Keys;
    int Kept;  // the keys there is room for
  };
  // Room for four streams a scenario, never fewer than the first table's
  // 1,024 places; a table takes no more than half its places before the next.
  for (const TCase& c : {TCase{100, 500, 500}, TCase{2000, 3000, 3000}, TCase{10, 3000, 512}}) {
    TSSPersonStreams streams(c.Scenarios);
    int claimed = 0;
    for (int k = 0; k < c.Keys; ++k) {
      const auto key = KeyOf(static_cast<std::uint64_t>(k));
      TSSPersonStreams::TClaim* claim = streams.Claim(key, TSSPersonStreams::Hash(key));
      if (!claim) continue;
      ++claimed;
      streams.Keep(claim, StreamOf(k));
    }
    EXPECT_GE(claimed, c.Kept) << c.Scenarios << " scenarios";
    EXPECT_LE(claimed, c.Scenarios * 4 > 1024 ? c.Scenarios * 4 : 1024);
    int found = 0;
    for (int k = 0; k < c.Keys; ++k) {
      const auto key = KeyOf(static_cast<std::uint64_t>(k));
      const TSSPersonStreams::TStream* s = streams.Find(key, TSSPersonStreams::Hash(key));
      if (!s) continue;
      ++found;
      EXPECT_EQ(s->Totals.Income, k);
    }
    EXPECT_EQ(found, claimed) << c.Scenarios << " scenarios";
  }
}

// A thread that meets a key being walked waits a moment for it: the
// stream kept meanwhile by the walking thread is found; a walk that never
// ends, or a dropped key, leaves it to walk the months itself.
TEST(SSPersonStreams, AWalkUnderWayIsAwaitedForAMomentOnly) {
  TSSPersonStreams streams(100);
  const auto key = KeyOf(5), stuck = KeyOf(6), dropped = KeyOf(7), never = KeyOf(8);
  const std::uint64_t hash = TSSPersonStreams::Hash(key);
  TSSPersonStreams::TClaim* claim = streams.Claim(key, hash);
  ASSERT_NE(claim, nullptr);
  std::atomic<bool> waiting{false};
  std::thread walker([&] {
    while (!waiting.load()) std::this_thread::yield();
    streams.Keep(claim, StreamOf(77));
  });
  waiting = true;
  // The walker keeps the stream at once; a slow start of its thread is
  // waited for again rather than failing the test.
  const TSSPersonStreams::TStream* found = nullptr;
  for (int tries = 0; !found && tries < 100000; ++tries) found = streams.Await(key, hash);
  walker.join();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Totals.Income, 77);

  ASSERT_NE(streams.Claim(stuck, TSSPersonStreams::Hash(stuck)), nullptr);  // never kept
  EXPECT_EQ(streams.Await(stuck, TSSPersonStreams::Hash(stuck)), nullptr);
  streams.Drop(streams.Claim(dropped, TSSPersonStreams::Hash(dropped)));
  EXPECT_EQ(streams.Await(dropped, TSSPersonStreams::Hash(dropped)), nullptr);
  EXPECT_EQ(streams.Await(never, TSSPersonStreams::Hash(never)), nullptr);
}

TEST(SSPersonStreams, ThreadsClaimingTheSameKeysGetOneClaimAKey) {
  constexpr int kThreads = 8, kKeys = 3000;
  TSSPersonStreams streams(kKeys);
  std::vector<std::vector<int>> claims(kThreads);
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      ready.fetch_add(1);
      while (ready.load() < kThreads) std::this_thread::yield();
      for (int k = 0; k < kKeys; ++k) {
        const auto key = KeyOf(static_cast<std::uint64_t>(k));
        const std::uint64_t hash = TSSPersonStreams::Hash(key);
        if (streams.Find(key, hash)) continue;
        if (TSSPersonStreams::TClaim* claim = streams.Claim(key, hash)) {
          claims[static_cast<std::size_t>(t)].push_back(k);
          streams.Keep(claim, StreamOf(k));
        }
      }
    });
  for (std::thread& t : threads) t.join();
  std::vector<int> owners(kKeys, 0);
  for (const auto& list : claims)
    for (int k : list) ++owners[static_cast<std::size_t>(k)];
  for (int k = 0; k < kKeys; ++k) {
    ASSERT_EQ(owners[static_cast<std::size_t>(k)], 1) << "key " << k;
    const auto key = KeyOf(static_cast<std::uint64_t>(k));
    const TSSPersonStreams::TStream* s = streams.Find(key, TSSPersonStreams::Hash(key));
    ASSERT_NE(s, nullptr) << "key " << k;
    EXPECT_EQ(s->Totals.Income, k);
  }
}

}  // namespace
}  // namespace kivu
