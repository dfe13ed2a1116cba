#include "model/social_security/ss_person_streams.h"

#include <atomic>

namespace kivu {

namespace {

// A sweep keeps a stream or two per claiming month of each person; a list
// far larger than any sweep's starts afresh rather than grow without end.
constexpr std::size_t kMostStreams = 65536;

thread_local TSSPersonStreams* tCurrent = nullptr;

TSSPersonStreams& ThreadStreams() {
  thread_local TSSPersonStreams streams;
  return streams;
}

}  // namespace

std::uint64_t TSSStreamScope::NewCalculation() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

TSSStreamScope::TSSStreamScope(std::uint64_t aCalculation) {
  TSSPersonStreams& streams = ThreadStreams();
  if (streams.Calculation() != aCalculation) {
    streams.Clear();
    streams.SetCalculation(aCalculation);
  }
  tCurrent = &streams;
}

TSSStreamScope::~TSSStreamScope() { tCurrent = nullptr; }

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
  const auto head = FHeads.find(aHash);
  if (head == FHeads.end()) return nullptr;
  for (int i = head->second; i >= 0; i = FStreams[static_cast<std::size_t>(i)].Next)
    if (FStreams[static_cast<std::size_t>(i)].Key == aKey) return &FStreams[static_cast<std::size_t>(i)];
  return nullptr;
}

void TSSPersonStreams::Keep(std::uint64_t aHash, TStream aStream) {
  if (FStreams.size() >= kMostStreams) {
    const std::uint64_t calculation = FCalculation;
    Clear();
    FCalculation = calculation;
  }
  auto [head, added] = FHeads.try_emplace(aHash, -1);
  aStream.Next = head->second;
  head->second = static_cast<int>(FStreams.size());
  FStreams.push_back(std::move(aStream));
}

void TSSPersonStreams::Clear() {
  FStreams.clear();
  FHeads.clear();
  FCalculation = 0;
}

}  // namespace kivu
