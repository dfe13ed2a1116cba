#pragma once
// One person's months of a claiming scenario, kept for one calculation by
// everything they are worked out from: in a sweep, a person who draws no
// spousal benefit and shares none is paid the same months for each of the
// other person's claiming months, so the month engine walks them once and
// every other scenario with the same actions takes their totals and what the
// walk did to the actions (amounts paid first, notes, the earnings-test
// recalculation) from the kept stream.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "model/social_security/ss_actions.h"
#include "model/social_security/ss_scenario.h"

namespace kivu {

// The streams of one calculation, shared by the threads that calculate its
// scenarios: a stream, once kept, is only read, and threads find streams
// without waiting for one another (tables of atomic places, each written
// once). A thread claims a key before it walks the key's months, so that
// the others know the walk is under way and need not walk it too.
class TSSPersonStreams {
public:
  // What a walk did to one of the person's actions.
  struct TActionAfter {
    double Income = 0, IncomeFV = 0;
    int AdjMonths = -1;  // the withheld months of a recalculation action; -1 for any other
    std::vector<TSSNoteText> AddedNotes;
  };
  struct TStream {
    std::uint64_t Hash = 0;
    std::vector<std::uint64_t> Key;
    std::vector<TActionAfter> Actions;  // by place in the list before the walk
    std::vector<std::unique_ptr<TSSAction>> Added;  // actions the walk added, in list order
    TSSPersonTotals Totals;
    // For the months before a survivor benefit: the fold's state at its month.
    TSSMonthFold AtCut;
  };
  // A key's place in the streams: claimed by the thread walking its months,
  // then kept, or dropped when its stream is not to be kept.
  class TClaim;

  // Room for the streams of about aScenarios scenarios.
  explicit TSSPersonStreams(int aScenarios);
  ~TSSPersonStreams();
  TSSPersonStreams(const TSSPersonStreams&) = delete;
  TSSPersonStreams& operator=(const TSSPersonStreams&) = delete;
  // A number no other calculation's streams have.
  std::uint64_t Number() const { return FNumber; }
  // The streams of the calling thread's live scope; nil outside one.
  static TSSPersonStreams* Current();

  static std::uint64_t Hash(const std::vector<std::uint64_t>& aKey);
  // The stream kept for aKey, or nil; aWalking, when given, tells whether
  // another thread has claimed the key and is walking its months.
  const TStream* Find(const std::vector<std::uint64_t>& aKey, std::uint64_t aHash, bool* aWalking = nullptr) const;
  // Find, waiting while another thread walks aKey's months, up to a moment
  // (about as long as a walk takes): a walk under way ends sooner than the
  // same walk done again here.
  const TStream* Await(const std::vector<std::uint64_t>& aKey, std::uint64_t aHash) const;
  // The calling thread's claim on the walk of aKey; nil when the key was
  // claimed already (kept, dropped or under way) or there is no more room.
  TClaim* Claim(const std::vector<std::uint64_t>& aKey, std::uint64_t aHash);
  // Keeps the stream of a claimed key (aStream.Key and Hash are the claim's)
  // for every thread; the stream as kept.
  const TStream* Keep(TClaim* aClaim, TStream aStream);
  // Gives up a claim whose stream is not kept: the key's scenarios each walk
  // their months for the rest of the calculation.
  void Drop(TClaim* aClaim);

private:
  // The places of the streams: a small table first, for what a sweep
  // keeps (a stream or two for each claiming month of each person, a few
  // hundred), and twice as large ones after it as they fill. Making room
  // for four streams a scenario at once, thousands of places, took longer
  // than a pool's threads need for a tenth of their work.
  static constexpr int kMostTables = 12;
  struct TTable {
    std::size_t Mask = 0;
    std::unique_ptr<std::atomic<TClaim*>[]> Places;
  };
  // Makes the table after aTables; false when there is no more room. Under FClaimLock.
  bool Grow(int aTables);

  std::uint64_t FNumber;
  std::size_t FMostPlaces;
  TTable FTables[kMostTables];
  std::atomic<int> FTableCount{0};
  // Written at each claim, so on a cache line of their own, away from what
  // every lookup reads: the lock claims are made under, every claim (for
  // freeing), and the count of claims in the last table.
  alignas(64) std::mutex FClaimLock;
  TClaim* FClaims = nullptr;
  std::size_t FInLastTable = 0;
};

// While alive, the scenarios the thread calculates for their totals share
// the streams given. A deferring scope leaves a scenario uncalculated (still
// dirty) when another thread is walking one of its persons' months: its
// caller calculates it again once that walk is likely kept.
class TSSStreamScope {
public:
  explicit TSSStreamScope(TSSPersonStreams& aStreams, bool aDefer = false);
  ~TSSStreamScope();
  TSSStreamScope(const TSSStreamScope&) = delete;
  TSSStreamScope& operator=(const TSSStreamScope&) = delete;
  void SetDefer(bool aDefer);
  // Whether the last scenario calculated was deferred; clears the note.
  bool TakeDeferred();
  // For the month engine: whether the thread's scope defers, and the note
  // that it deferred a scenario.
  static bool Defers();
  static void NoteDeferred();
};

}  // namespace kivu
