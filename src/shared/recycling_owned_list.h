#pragma once
// An owning list whose Clear keeps the items it held, to be made new again
// by later appends. The projection empties and refills its per-period lists
// on every recompute; with the items kept, a recompute of the same
// household allocates nothing for them after the first one.
//
// A list that KeepsLastCleared also knows whether its waiting items are
// still exactly those its last Clear set aside, so that a caller who knows
// what they held may take them back whole (TakeBackLastCleared) in place of
// writing the same items again.
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "shared/owned_list.h"

namespace kivu {

template <class T, bool KeepsLastCleared = false>
class TRecyclingOwnedList : public TOwnedList<T> {
public:
  TRecyclingOwnedList() = default;
  TRecyclingOwnedList(TRecyclingOwnedList&&) noexcept = default;
  TRecyclingOwnedList& operator=(TRecyclingOwnedList&&) noexcept = default;

  // Empties the list; its items wait for the next appends.
  void Clear() {
    // With none waiting, the items change places with the empty spare list
    // in one step: a list refilled to the same length every recompute
    // finds its spare list empty again when it is next emptied.
    if (this->FItems.empty()) return;
    if (FSpare.empty()) {
      FSpare.swap(this->FItems);
      if constexpr (KeepsLastCleared) FLastCleared.Whole = true;
      return;
    }
    if constexpr (KeepsLastCleared) FLastCleared.Whole = false;
    FSpare.insert(FSpare.end(), std::make_move_iterator(this->FItems.begin()),
                  std::make_move_iterator(this->FItems.end()));
    this->FItems.clear();
  }

  // Appends an item equal to T(aArgs...), made from a waiting one when
  // there is one.
  template <class... Args>
  T* AppendNew(Args&&... aArgs) {
    if (FSpare.empty()) return TOwnedList<T>::Add(std::make_unique<T>(std::forward<Args>(aArgs)...));
    if constexpr (KeepsLastCleared) FLastCleared.Whole = false;
    std::unique_ptr<T> item = std::move(FSpare.back());
    FSpare.pop_back();
    // A copy of an item is written over the waiting one without a temporary.
    if constexpr (sizeof...(Args) == 1 && (std::is_same_v<std::remove_cvref_t<Args>, T> && ...))
      ((*item = std::forward<Args>(aArgs)), ...);
    else
      *item = T(std::forward<Args>(aArgs)...);
    return TOwnedList<T>::Add(std::move(item));
  }

  // Of an empty list whose waiting items are all and only those the last
  // Clear set aside, in their order, none taken or added since: takes them
  // back as the list's items, as they were when set aside, and answers
  // true. Else false, the list left as it is.
  bool TakeBackLastCleared()
    requires KeepsLastCleared
  {
    if (!this->FItems.empty() || !FLastCleared.Whole || FSpare.empty()) return false;
    this->FItems.swap(FSpare);
    FLastCleared.Whole = false;
    return true;
  }

private:
  struct TNoNote {};
  struct TLastClearedNote {
    bool Whole = false;
  };
  std::vector<std::unique_ptr<T>> FSpare;
  [[no_unique_address]] std::conditional_t<KeepsLastCleared, TLastClearedNote, TNoNote> FLastCleared;
};

}  // namespace kivu
