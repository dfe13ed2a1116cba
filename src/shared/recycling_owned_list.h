#pragma once
// An owning list whose Clear keeps the items it held, to be made new again
// by later appends. The projection empties and refills its per-period lists
// on every recompute; with the items kept, a recompute of the same
// household allocates nothing for them after the first one.
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "shared/owned_list.h"

namespace kivu {

template <class T>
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
      return;
    }
    FSpare.insert(FSpare.end(), std::make_move_iterator(this->FItems.begin()),
                  std::make_move_iterator(this->FItems.end()));
    this->FItems.clear();
  }

  // Appends an item equal to T(aArgs...), made from a waiting one when
  // there is one.
  template <class... Args>
  T* AppendNew(Args&&... aArgs) {
    if (FSpare.empty()) return TOwnedList<T>::Add(std::make_unique<T>(std::forward<Args>(aArgs)...));
    std::unique_ptr<T> item = std::move(FSpare.back());
    FSpare.pop_back();
    // A copy of an item is written over the waiting one without a temporary.
    if constexpr (sizeof...(Args) == 1 && (std::is_same_v<std::remove_cvref_t<Args>, T> && ...))
      ((*item = std::forward<Args>(aArgs)), ...);
    else
      *item = T(std::forward<Args>(aArgs)...);
    return TOwnedList<T>::Add(std::move(item));
  }

private:
  std::vector<std::unique_ptr<T>> FSpare;
};

}  // namespace kivu
