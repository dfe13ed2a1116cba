#pragma once
// The duplicate lookup of scenario generation. A monthly couple makes some
// eighteen thousand candidates; comparing each with every kept scenario is
// quadratic. The index files every kept scenario under its first comparable
// action of each person (type and month, or none), so a candidate is compared
// only with the few kept scenarios filed under actions it has itself. It
// gives exactly what a scan of the list in order gives: the first kept
// scenario whose comparable actions the candidate all matches.
#include <cstdint>
#include <vector>

#include "model/social_security/ss_scenarios.h"

namespace kivu {

class TSSScenarioIndex {
public:
  void Clear() {
    FSlots.clear();
    FUsed = 0;
    FNext.clear();
    FCount = 0;
    FClientNone = FSpouseNone = 0;
  }
  // How many scenarios were filed (the list's count while in step with it).
  int Count() const { return FCount; }
  // Files the scenario kept at aIndex of the list; indexes only grow.
  void Add(const TSSScenario& aScenario, int aIndex);
  // Makes room for about aScenarios scenarios at once.
  void Reserve(int aScenarios);
  // Files every scenario of the list.
  void Rebuild(const TSSScenarios& aList);
  // The position in aList (the list the index was built over) of the first
  // scenario that aCandidate matches, -1 for none.
  int FindMatching(const TSSScenarios& aList, const TSSScenario& aCandidate) const;

private:
  // Each key's first and last position in an open-addressed table (First
  // -1: a free slot); the positions under one key are chained in list order
  // through FNext (-1 ends a chain). One array each, however many keys.
  struct TSlot {
    std::uint64_t Key = 0;
    int First = -1, Last = -1;
  };
  const TSlot* Find(std::uint64_t aKey) const;
  TSlot& Slot(std::uint64_t aKey);
  std::vector<TSlot> FSlots;
  int FUsed = 0;
  std::vector<int> FNext;
  int FCount = 0;
  // How many were filed without a comparable client or spouse action: a
  // candidate looks under "none" only when some were.
  int FClientNone = 0, FSpouseNone = 0;
};

}  // namespace kivu
