#include "model/social_security/ss_person_streams.h"

#include <algorithm>
#include <bit>

namespace kivu {

namespace {

// Places looked at for one stream before the table counts as full.
constexpr std::size_t kMostProbes = 64;
// A sweep keeps a stream or two for a scenario; room for four, and never
// more than this many places.
constexpr std::size_t kMostPlaces = std::size_t{1} << 20;

thread_local TSSPersonStreams* tCurrent = nullptr;

}  // namespace

TSSPersonStreams::TSSPersonStreams(int aScenarios) {
  static std::atomic<std::uint64_t> last{0};
  FNumber = last.fetch_add(1, std::memory_order_relaxed) + 1;
  const std::size_t wanted = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(aScenarios, 0)) * 4, 64, kMostPlaces);
  const std::size_t places = std::bit_ceil(wanted);
  FMask = places - 1;
  FPlaces = std::make_unique<std::atomic<const TStream*>[]>(places);
  for (std::size_t i = 0; i < places; ++i) FPlaces[i].store(nullptr, std::memory_order_relaxed);
}

TSSPersonStreams::~TSSPersonStreams() {
  for (TNode* node = FNodes.load(std::memory_order_acquire); node;) {
    TNode* next = node->Next;
    delete node;
    node = next;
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

const TSSPersonStreams::TStream* TSSPersonStreams::Find(const std::vector<std::uint64_t>& aKey,
                                                        std::uint64_t aHash) const {
  for (std::size_t i = 0; i < kMostProbes; ++i) {
    const TStream* s = FPlaces[(aHash + i) & FMask].load(std::memory_order_acquire);
    if (!s) return nullptr;
    if (s->Hash == aHash && s->Key == aKey) return s;
  }
  return nullptr;
}

const TSSPersonStreams::TStream* TSSPersonStreams::Keep(TStream aStream) {
  auto node = std::make_unique<TNode>();
  node->Stream = std::move(aStream);
  const TStream* own = &node->Stream;
  const std::uint64_t hash = own->Hash;
  for (std::size_t i = 0; i < kMostProbes; ++i) {
    std::atomic<const TStream*>& place = FPlaces[(hash + i) & FMask];
    const TStream* s = place.load(std::memory_order_acquire);
    if (!s) {
      if (place.compare_exchange_strong(s, own, std::memory_order_acq_rel, std::memory_order_acquire)) {
        TNode* kept = node.release();
        kept->Next = FNodes.load(std::memory_order_relaxed);
        while (!FNodes.compare_exchange_weak(kept->Next, kept, std::memory_order_release, std::memory_order_relaxed)) {
        }
        return own;
      }
      // Another thread took the place first: s is its stream.
    }
    // The same stream kept by another thread meanwhile is the same.
    if (s->Hash == hash && s->Key == own->Key) return s;
  }
  return nullptr;
}

TSSStreamScope::TSSStreamScope(TSSPersonStreams& aStreams) { tCurrent = &aStreams; }

TSSStreamScope::~TSSStreamScope() { tCurrent = nullptr; }

}  // namespace kivu
