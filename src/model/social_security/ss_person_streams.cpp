#include "model/social_security/ss_person_streams.h"

#include <algorithm>
#include <bit>
#include <chrono>

namespace kivu {

namespace {

// Places looked at for one stream in a table before the next is made.
constexpr std::size_t kMostProbes = 64;
// The first table's places: room for a sweep's streams at half full.
constexpr std::size_t kFirstPlaces = 1024;
// A sweep keeps a stream or two for a scenario; room for four, and never
// more than this many places.
constexpr std::size_t kMostPlaces = std::size_t{1} << 20;

// The longest wait for another thread's walk: a few walks' time, past
// which the thread that walks is likely not running.
constexpr auto kMostWait = std::chrono::microseconds(50);

enum : int { kWalking, kKept, kDropped };

// The claims' lock is held for a few probes and a small allocation, and
// threads that start together claim their first keys at once: it is spun
// for a while before the thread blocks, since a thread put to sleep on a
// busy host can wait milliseconds for a processor again once woken.
constexpr int kClaimLockSpins = 1024;

std::unique_lock<std::mutex> LockClaims(std::mutex& aLock) {
  for (int i = 0; i < kClaimLockSpins; ++i) {
    if (aLock.try_lock()) return std::unique_lock<std::mutex>(aLock, std::adopt_lock);
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }
  return std::unique_lock<std::mutex>(aLock);
}

thread_local TSSPersonStreams* tCurrent = nullptr;
thread_local bool tDefer = false;
thread_local bool tDeferred = false;

}  // namespace

class TSSPersonStreams::TClaim {
public:
  // The key and its hash are written before the claim is placed and never
  // after; the rest when the stream is kept.
  TStream Stream;
  std::atomic<int> State{kWalking};
  TClaim* Next = nullptr;

  bool Holds(const std::vector<std::uint64_t>& aKey, std::uint64_t aHash) const {
    return Stream.Hash == aHash && Stream.Key == aKey;
  }
};

TSSPersonStreams::TSSPersonStreams(int aScenarios) {
  static std::atomic<std::uint64_t> last{0};
  FNumber = last.fetch_add(1, std::memory_order_relaxed) + 1;
  const std::size_t wanted = static_cast<std::size_t>(std::max(aScenarios, 0)) * 4;
  FMostPlaces = std::clamp<std::size_t>(std::bit_ceil(std::max<std::size_t>(wanted, 1)), kFirstPlaces, kMostPlaces);
  Grow(0);
}

TSSPersonStreams::~TSSPersonStreams() {
  for (TClaim* claim = FClaims; claim;) {
    TClaim* next = claim->Next;
    delete claim;
    claim = next;
  }
}

TSSPersonStreams* TSSPersonStreams::Current() { return tCurrent; }

std::uint64_t TSSPersonStreams::Hash(const std::vector<std::uint64_t>& aKey) {
  std::uint64_t h = 1469598103934665603ULL;
  for (std::uint64_t word : aKey) {
    h ^= word;
    h *= 1099511628211ULL;
    h ^= h >> 29;
  }
  return h;
}

bool TSSPersonStreams::Grow(int aTables) {
  if (aTables == kMostTables) return false;
  std::size_t places = kFirstPlaces << aTables, before = 0;
  for (int t = 0; t < aTables; ++t) before += FTables[t].Mask + 1;
  if (aTables > 0 && before + places > FMostPlaces) return false;
  TTable& table = FTables[aTables];
  table.Places = std::make_unique<std::atomic<TClaim*>[]>(places);
  for (std::size_t i = 0; i < places; ++i) table.Places[i].store(nullptr, std::memory_order_relaxed);
  table.Mask = places - 1;
  FInLastTable = 0;
  FTableCount.store(aTables + 1, std::memory_order_release);
  return true;
}

const TSSPersonStreams::TStream* TSSPersonStreams::Find(const std::vector<std::uint64_t>& aKey, std::uint64_t aHash,
                                                        bool* aWalking) const {
  if (aWalking) *aWalking = false;
  const int tables = FTableCount.load(std::memory_order_acquire);
  for (int t = 0; t < tables; ++t) {
    const TTable& table = FTables[t];
    for (std::size_t i = 0; i < kMostProbes; ++i) {
      const TClaim* c = table.Places[(aHash + i) & table.Mask].load(std::memory_order_acquire);
      if (!c) break;
      if (!c->Holds(aKey, aHash)) continue;
      const int state = c->State.load(std::memory_order_acquire);
      if (state == kKept) return &c->Stream;
      if (aWalking) *aWalking = state == kWalking;
      return nullptr;
    }
  }
  return nullptr;
}

const TSSPersonStreams::TStream* TSSPersonStreams::Await(const std::vector<std::uint64_t>& aKey,
                                                         std::uint64_t aHash) const {
  const auto until = std::chrono::steady_clock::now() + kMostWait;
  for (unsigned i = 1;; ++i) {
    bool walking = false;
    if (const TStream* s = Find(aKey, aHash, &walking)) return s;
    if (!walking) return nullptr;
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
    if (i % 64 == 0 && std::chrono::steady_clock::now() >= until) return nullptr;
  }
}

TSSPersonStreams::TClaim* TSSPersonStreams::Claim(const std::vector<std::uint64_t>& aKey, std::uint64_t aHash) {
  // Claims are few (one a key) beside the lookups, and under the lock a key
  // is never claimed twice, not even in two tables while one is made.
  const std::unique_lock lock = LockClaims(FClaimLock);
  for (;;) {
    const int tables = FTableCount.load(std::memory_order_relaxed);
    for (int t = 0; t + 1 < tables; ++t) {
      const TTable& table = FTables[t];
      for (std::size_t i = 0; i < kMostProbes; ++i) {
        const TClaim* c = table.Places[(aHash + i) & table.Mask].load(std::memory_order_relaxed);
        if (!c) break;
        if (c->Holds(aKey, aHash)) return nullptr;
      }
    }
    const TTable& table = FTables[tables - 1];
    for (std::size_t i = 0; i < kMostProbes; ++i) {
      std::atomic<TClaim*>& place = table.Places[(aHash + i) & table.Mask];
      const TClaim* c = place.load(std::memory_order_relaxed);
      if (c) {
        if (c->Holds(aKey, aHash)) return nullptr;
        continue;
      }
      // A table more than half full is followed by one twice as large.
      if (2 * (FInLastTable + 1) > table.Mask + 1 && Grow(tables)) break;
      auto claim = std::make_unique<TClaim>();
      claim->Stream.Key = aKey;
      claim->Stream.Hash = aHash;
      claim->Next = FClaims;
      FClaims = claim.get();
      ++FInLastTable;
      place.store(claim.get(), std::memory_order_release);
      return claim.release();
    }
    if (FTableCount.load(std::memory_order_relaxed) == tables && !Grow(tables)) return nullptr;
  }
}

const TSSPersonStreams::TStream* TSSPersonStreams::Keep(TClaim* aClaim, TStream aStream) {
  TStream& kept = aClaim->Stream;
  kept.Actions = std::move(aStream.Actions);
  kept.Added = std::move(aStream.Added);
  kept.Totals = aStream.Totals;
  kept.AtCut = aStream.AtCut;
  aClaim->State.store(kKept, std::memory_order_release);
  return &kept;
}

void TSSPersonStreams::Drop(TClaim* aClaim) { aClaim->State.store(kDropped, std::memory_order_release); }

TSSStreamScope::TSSStreamScope(TSSPersonStreams& aStreams, bool aDefer) {
  tCurrent = &aStreams;
  tDefer = aDefer;
  tDeferred = false;
}

TSSStreamScope::~TSSStreamScope() {
  tCurrent = nullptr;
  tDefer = false;
  tDeferred = false;
}

void TSSStreamScope::SetDefer(bool aDefer) { tDefer = aDefer; }

bool TSSStreamScope::TakeDeferred() {
  const bool deferred = tDeferred;
  tDeferred = false;
  return deferred;
}

bool TSSStreamScope::Defers() { return tDefer; }

void TSSStreamScope::NoteDeferred() { tDeferred = true; }

}  // namespace kivu
