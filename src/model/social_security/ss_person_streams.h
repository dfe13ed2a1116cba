#pragma once
// One person's months of a claiming scenario, kept by the calculating thread
// by everything they are worked out from: in a sweep, a person who draws no
// spousal benefit and shares none is paid the same months for each of the
// other person's claiming months, so the month engine walks them once and
// every other scenario with the same actions takes their totals and what the
// walk did to the actions (amounts paid first, notes, the earnings-test
// recalculation) from the kept stream.
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "model/social_security/ss_actions.h"
#include "model/social_security/ss_scenario.h"

namespace kivu {

// Scenarios calculated on this thread while a scope is alive share the
// streams kept in it; each new scope of a calculation (a number of its own)
// starts the thread's streams afresh, so streams never outlive the data and
// moment they were worked out for.
class TSSStreamScope {
public:
  explicit TSSStreamScope(std::uint64_t aCalculation);
  ~TSSStreamScope();
  TSSStreamScope(const TSSStreamScope&) = delete;
  TSSStreamScope& operator=(const TSSStreamScope&) = delete;
  // A number no calculation has had before.
  static std::uint64_t NewCalculation();
};

class TSSPersonStreams {
public:
  // What a walk did to one of the person's actions.
  struct TActionAfter {
    double Income = 0, IncomeFV = 0;
    int AdjMonths = -1;  // the withheld months of a recalculation action; -1 for any other
    std::vector<TSSNoteText> AddedNotes;
  };
  struct TStream {
    std::vector<std::uint64_t> Key;
    std::vector<TActionAfter> Actions;  // by place in the list before the walk
    std::vector<std::unique_ptr<TSSAction>> Added;  // actions the walk added, in list order
    TSSPersonTotals Totals;
    // For the months before a survivor benefit: the fold's state at its month.
    TSSMonthFold AtCut;
    int Next = -1;
  };
  // The streams of the thread's live scope; nil outside one.
  static TSSPersonStreams* Current();

  const TStream* Find(const std::vector<std::uint64_t>& aKey, std::uint64_t aHash) const;
  void Keep(std::uint64_t aHash, TStream aStream);
  static std::uint64_t Hash(const std::vector<std::uint64_t>& aKey);
  void Clear();
  std::uint64_t Calculation() const { return FCalculation; }
  void SetCalculation(std::uint64_t aValue) { FCalculation = aValue; }

private:
  std::uint64_t FCalculation = 0;
  std::deque<TStream> FStreams;
  std::unordered_map<std::uint64_t, int> FHeads;
};

}  // namespace kivu
