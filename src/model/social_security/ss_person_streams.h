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
#include <vector>

#include "model/social_security/ss_actions.h"
#include "model/social_security/ss_scenario.h"

namespace kivu {

// The streams of one calculation, shared by the threads that calculate its
// scenarios: a stream, once kept, is only read, and threads find and keep
// streams without waiting for one another (a table of atomic places, each
// written once).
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
  const TStream* Find(const std::vector<std::uint64_t>& aKey, std::uint64_t aHash) const;
  // Keeps a stream for every thread; the one kept (another thread's when
  // it kept the same first), nil when there is no more room.
  const TStream* Keep(TStream aStream);

private:
  struct TNode {
    TStream Stream;
    TNode* Next = nullptr;
  };
  std::uint64_t FNumber;
  std::size_t FMask;
  std::unique_ptr<std::atomic<const TStream*>[]> FPlaces;
  // Every stream kept, for freeing: written at each keep, so on a cache
  // line of its own, away from what every lookup reads.
  alignas(64) std::atomic<TNode*> FNodes{nullptr};
};

// While alive, the scenarios the thread calculates for their totals share
// the streams given.
class TSSStreamScope {
public:
  explicit TSSStreamScope(TSSPersonStreams& aStreams);
  ~TSSStreamScope();
  TSSStreamScope(const TSSStreamScope&) = delete;
  TSSStreamScope& operator=(const TSSStreamScope&) = delete;
};

}  // namespace kivu
