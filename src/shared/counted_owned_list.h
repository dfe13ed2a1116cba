#pragma once
// An owning list whose Clear keeps every item in place: the list's items are
// the first Count() of the items it holds, the rest waiting for the next
// appends, which write over them in order. Emptying a list is one store and
// an append into a waiting item no move of its pointer, for lists that the
// projection empties and refills for every period of every recompute.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "shared/owned_list.h"
#include "shared/owned_ptr_iterator.h"
#include "shared/stable_sort.h"

namespace kivu {

template <class T>
class TCountedOwnedList {
  using Storage = std::vector<std::unique_ptr<T>>;

public:
  // Walks the list's items as plain pointers.
  using const_iterator = TOwnedPtrIterator<T>;

  TCountedOwnedList() = default;
  TCountedOwnedList(const TCountedOwnedList&) = delete;
  TCountedOwnedList& operator=(const TCountedOwnedList&) = delete;
  // A list moved from is empty, as a moved-from vector is.
  TCountedOwnedList(TCountedOwnedList&& aOther) noexcept
      : FItems(std::move(aOther.FItems)), FCount(std::exchange(aOther.FCount, 0)) {
    aOther.FItems.clear();
  }
  TCountedOwnedList& operator=(TCountedOwnedList&& aOther) noexcept {
    if (this != &aOther) {
      FItems = std::move(aOther.FItems);
      FCount = std::exchange(aOther.FCount, 0);
      aOther.FItems.clear();
    }
    return *this;
  }

  int Count() const { return static_cast<int>(FCount); }
  bool IsEmpty() const { return FCount == 0; }
  // Raises EListError for an index outside the list.
  T* Items(int aIndex) const { return FItems[CheckedIndex(aIndex)].get(); }
  T* operator[](int aIndex) const { return Items(aIndex); }
  const_iterator begin() const { return const_iterator(FItems.data()); }
  const_iterator end() const { return const_iterator(FItems.data() + FCount); }

  // Empties the list; its items wait for the next appends.
  void Clear() { FCount = 0; }

  // Appends an item equal to T(aArgs...), written over the first waiting
  // one when there is one.
  template <class... Args>
  T* AppendNew(Args&&... aArgs) {
    if (FCount == FItems.size()) return Add(std::make_unique<T>(std::forward<Args>(aArgs)...));
    T* item = FItems[FCount].get();
    *item = T(std::forward<Args>(aArgs)...);
    ++FCount;
    return item;
  }
  // Appends the item and hands it back; the list owns it from now on.
  T* Add(std::unique_ptr<T> aItem) { return InsertAt(FCount, std::move(aItem)); }
  // aIndex may be Count() (append).
  T* Insert(int aIndex, std::unique_ptr<T> aItem) {
    if (aIndex < 0 || aIndex > Count()) RaiseListIndexError(aIndex);
    return InsertAt(static_cast<std::size_t>(aIndex), std::move(aItem));
  }
  // Frees the item at the index.
  void Delete(int aIndex) {
    FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(aIndex)));
    --FCount;
  }

  // Stable sort of the list's items; aLess compares two items (const T&).
  template <class Less>
  void Sort(Less aLess) {
    kivu::StableSort(FItems.begin(), FItems.begin() + static_cast<std::ptrdiff_t>(FCount),
                     [&aLess](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) { return aLess(*a, *b); });
  }

private:
  std::size_t CheckedIndex(int aIndex) const {
    if (aIndex < 0 || aIndex >= Count()) RaiseListIndexError(aIndex);
    return static_cast<std::size_t>(aIndex);
  }
  T* InsertAt(std::size_t aIndex, std::unique_ptr<T> aItem) {
    T* item = aItem.get();
    if (aIndex == FItems.size())
      FItems.push_back(std::move(aItem));
    else
      FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(aIndex), std::move(aItem));
    ++FCount;
    return item;
  }

  // The list's items first, then those waiting.
  Storage FItems;
  std::size_t FCount = 0;
};

}  // namespace kivu
