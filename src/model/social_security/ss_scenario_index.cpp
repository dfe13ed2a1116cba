#include "model/social_security/ss_scenario_index.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <span>

namespace kivu {

namespace {

// An action's part of a key: its month's day number and type; 0 is "none".
std::uint32_t ActionKey(const TSSAction& aAction) {
  return static_cast<std::uint32_t>(aAction.DateInt()) * 16u + static_cast<std::uint32_t>(aAction.ActionType()) + 1u;
}

std::uint32_t FirstComparableKey(const TSSActions& aActions) {
  for (int i = 0; i < aActions.Count(); ++i)
    if (SSIsComparableAction(aActions.Items(i)->ActionType())) return ActionKey(*aActions.Items(i));
  return 0;
}

std::uint64_t Key(std::uint32_t aClient, std::uint32_t aSpouse) {
  return (static_cast<std::uint64_t>(aClient) << 32) | aSpouse;
}

// "None" and the key of every comparable action into aKeys (room for one
// more than the actions): a kept scenario filed under one of them may be
// matched by a list holding these actions. Their count.
std::size_t CandidateKeys(const TSSActions& aActions, std::uint32_t* aKeys) {
  std::size_t count = 0;
  aKeys[count++] = 0;
  for (int i = 0; i < aActions.Count(); ++i) {
    const TSSAction& a = *aActions.Items(i);
    if (!SSIsComparableAction(a.ActionType())) continue;
    const std::uint32_t k = ActionKey(a);
    if (std::find(aKeys, aKeys + count, k) == aKeys + count) aKeys[count++] = k;
  }
  return count;
}

// Room for the candidate keys of aActions: aInPlace when it holds them (a
// person has a few actions), else aMore.
template <std::size_t N>
std::uint32_t* KeyRoom(const TSSActions& aActions, std::uint32_t (&aInPlace)[N], std::vector<std::uint32_t>& aMore) {
  const std::size_t needed = static_cast<std::size_t>(aActions.Count()) + 1;
  if (needed <= N) return aInPlace;
  aMore.resize(needed);
  return aMore.data();
}

std::size_t Mix(std::uint64_t aKey) {
  aKey ^= aKey >> 33;
  aKey *= 0xff51afd7ed558ccdULL;
  aKey ^= aKey >> 33;
  return static_cast<std::size_t>(aKey);
}

}  // namespace

const TSSScenarioIndex::TSlot* TSSScenarioIndex::Find(std::uint64_t aKey) const {
  if (FSlots.empty()) return nullptr;
  const std::size_t mask = FSlots.size() - 1;
  for (std::size_t i = Mix(aKey) & mask;; i = (i + 1) & mask) {
    const TSlot& slot = FSlots[i];
    if (slot.First < 0) return nullptr;
    if (slot.Key == aKey) return &slot;
  }
}

TSSScenarioIndex::TSlot& TSSScenarioIndex::Slot(std::uint64_t aKey) {
  if ((FUsed + 1) * 2 > static_cast<int>(FSlots.size())) {
    std::vector<TSlot> old = std::move(FSlots);
    FSlots.assign(std::max<std::size_t>(64, old.size() * 2), TSlot{});
    FUsed = 0;
    for (const TSlot& slot : old)
      if (slot.First >= 0) Slot(slot.Key) = slot;
  }
  const std::size_t mask = FSlots.size() - 1;
  for (std::size_t i = Mix(aKey) & mask;; i = (i + 1) & mask) {
    TSlot& slot = FSlots[i];
    if (slot.First < 0) {
      slot.Key = aKey;
      ++FUsed;
      return slot;
    }
    if (slot.Key == aKey) return slot;
  }
}

void TSSScenarioIndex::Add(const TSSScenario& aScenario, int aIndex) {
  if (aIndex < 0) return;
  if (static_cast<std::size_t>(aIndex) >= FNext.size()) FNext.resize(static_cast<std::size_t>(aIndex) + 1, -1);
  FNext[static_cast<std::size_t>(aIndex)] = -1;
  // Filed without making actions a generator deferred: the first of those is an own filing.
  const auto firstKey = [&aScenario](TClientSpouse aCS) {
    if (!aScenario.ActionsDeferred()) return FirstComparableKey(aScenario.GetPerson(aCS).Actions());
    const TSSAction* first = aScenario.FirstAction(aCS);
    return first ? ActionKey(*first) : 0u;
  };
  const std::uint32_t client = firstKey(csClient);
  const std::uint32_t spouse = firstKey(csSpouse);
  if (client == 0) ++FClientNone;
  if (spouse == 0) ++FSpouseNone;
  const std::uint64_t key = Key(client, spouse);
  TSlot& slot = Slot(key);
  if (slot.First < 0)
    slot.First = aIndex;
  else
    FNext[static_cast<std::size_t>(slot.Last)] = aIndex;
  slot.Last = aIndex;
  ++FCount;
}

void TSSScenarioIndex::Reserve(int aScenarios) {
  if (aScenarios <= 0) return;
  FNext.reserve(static_cast<std::size_t>(aScenarios));
  // Room at most half full for a key each, made once rather than doubled
  // (and every key placed again) a dozen times while generation adds.
  const std::size_t slots = std::bit_ceil(static_cast<std::size_t>(aScenarios) * 2 + 2);
  if (slots <= FSlots.size()) return;
  std::vector<TSlot> old = std::move(FSlots);
  FSlots.assign(std::max<std::size_t>(64, slots), TSlot{});
  FUsed = 0;
  for (const TSlot& slot : old)
    if (slot.First >= 0) Slot(slot.Key) = slot;
}

void TSSScenarioIndex::Rebuild(const TSSScenarios& aList) {
  Clear();
  FNext.reserve(static_cast<std::size_t>(aList.Count()));
  for (int i = 0; i < aList.Count(); ++i) Add(*aList.Items(i), i);
}

int TSSScenarioIndex::FindMatching(const TSSScenarios& aList, const TSSScenario& aCandidate) const {
  if (FUsed == 0) return -1;
  thread_local std::vector<std::uint32_t> clientMore, spouseMore;
  std::uint32_t clientInPlace[8], spouseInPlace[8];
  const TSSActions& clientActions = aCandidate.Client().Actions();
  const TSSActions& spouseActions = aCandidate.Spouse().Actions();
  std::uint32_t* clientKeys = KeyRoom(clientActions, clientInPlace, clientMore);
  std::uint32_t* spouseKeys = KeyRoom(spouseActions, spouseInPlace, spouseMore);
  const std::size_t clientCount = CandidateKeys(clientActions, clientKeys);
  const std::size_t spouseCount = CandidateKeys(spouseActions, spouseKeys);
  int best = INT_MAX;
  for (const std::uint32_t c : std::span(clientKeys, clientCount)) {
    if (c == 0 && FClientNone == 0) continue;
    for (const std::uint32_t s : std::span(spouseKeys, spouseCount)) {
      if (s == 0 && FSpouseNone == 0) continue;
      const TSlot* found = Find(Key(c, s));
      if (!found) continue;
      // Each chain is in list order: its first match is its earliest.
      for (int index = found->First; index >= 0 && index < best; index = FNext[static_cast<std::size_t>(index)]) {
        if (TSSScenarios::SameScenario(*aList.Items(index), aCandidate)) {
          best = index;
          break;
        }
      }
    }
  }
  return best == INT_MAX ? -1 : best;
}

}  // namespace kivu
