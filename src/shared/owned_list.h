#pragma once
// The owning typed list behind the program's collections: it owns its items,
// keeps them in order, finds them by ID or by name (case ignored) and sorts
// them stably. Items may be of the element class or any class derived from it.
//
// ByID and ByName read an item's key through the Keys policy; by default that
// is the item's ID() and Name(). A class whose keys are named otherwise gives
// the list its own policy. Look-ups and sorts that a class cannot support are
// simply never instantiated for it.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/text_utils.h"
#include "shared/stable_sort.h"

namespace kivu {

// Raises EListError "List index out of bounds (n)".
[[noreturn]] void RaiseListIndexError(long long aIndex);

template <class T>
struct TOwnedListKeys {
  static auto ID(const T& aItem) { return aItem.ID(); }
  static std::string_view Name(const T& aItem) { return aItem.Name(); }
};

template <class T, class Keys = TOwnedListKeys<T>>
class TOwnedList {
  using Storage = std::vector<std::unique_ptr<T>>;

public:
  // Walks the items as plain pointers; the list keeps ownership.
  class const_iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T* const*;
    using reference = T*;
    const_iterator() = default;
    explicit const_iterator(typename Storage::const_iterator aIt) : FIt(aIt) {}
    T* operator*() const { return FIt->get(); }
    const_iterator& operator++() { ++FIt; return *this; }
    const_iterator operator++(int) { const_iterator old = *this; ++FIt; return old; }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.FIt == b.FIt; }

  private:
    typename Storage::const_iterator FIt;
  };

  TOwnedList() = default;
  TOwnedList(const TOwnedList&) = delete;
  TOwnedList& operator=(const TOwnedList&) = delete;
  TOwnedList(TOwnedList&&) noexcept = default;
  TOwnedList& operator=(TOwnedList&&) noexcept = default;
  virtual ~TOwnedList() = default;

  int Count() const { return static_cast<int>(FItems.size()); }
  bool IsEmpty() const { return FItems.empty(); }
  // Raises EListError for an index outside the list.
  T* Items(int aIndex) const { return FItems[CheckedIndex(aIndex)].get(); }
  T* operator[](int aIndex) const { return Items(aIndex); }
  // The items' slots in order, unchecked, for a loop over them that adds
  // or removes none.
  std::span<const std::unique_ptr<T>> Slots() const { return FItems; }
  const_iterator begin() const { return const_iterator(FItems.cbegin()); }
  const_iterator end() const { return const_iterator(FItems.cend()); }

  // Appends the item and hands it back; the list owns it from now on.
  template <class U>
  U* Add(std::unique_ptr<U> aItem) {
    U* item = aItem.get();
    FItems.push_back(std::move(aItem));
    return item;
  }
  template <class U = T, class... Args>
  U* AddNew(Args&&... aArgs) {
    return Add(std::make_unique<U>(std::forward<Args>(aArgs)...));
  }
  // aIndex may be Count() (append).
  template <class U>
  U* Insert(int aIndex, std::unique_ptr<U> aItem) {
    if (aIndex < 0 || aIndex > Count()) RaiseListIndexError(aIndex);
    U* item = aItem.get();
    FItems.insert(FItems.begin() + aIndex, std::move(aItem));
    return item;
  }

  // -1 when the item is not in the list.
  int IndexOf(const T* aItem) const {
    for (size_t i = 0; i < FItems.size(); ++i)
      if (FItems[i].get() == aItem) return static_cast<int>(i);
    return -1;
  }
  template <class K>
  int IndexOfID(const K& aID) const {
    for (size_t i = 0; i < FItems.size(); ++i)
      if (Keys::ID(*FItems[i]) == aID) return static_cast<int>(i);
    return -1;
  }
  int IndexOfName(std::string_view aName) const {
    for (size_t i = 0; i < FItems.size(); ++i)
      if (SameText(Keys::Name(*FItems[i]), aName)) return static_cast<int>(i);
    return -1;
  }
  // The first item with the ID or name, or null.
  template <class K>
  T* ByID(const K& aID) const {
    const int i = IndexOfID(aID);
    return i < 0 ? nullptr : FItems[i].get();
  }
  T* ByName(std::string_view aName) const {
    const int i = IndexOfName(aName);
    return i < 0 ? nullptr : FItems[i].get();
  }

  // Frees the item at the index.
  void Delete(int aIndex) { FItems.erase(FItems.begin() + CheckedIndex(aIndex)); }
  // Frees the item when it is in the list; its former index, or -1.
  int Remove(const T* aItem) {
    const int i = IndexOf(aItem);
    if (i >= 0) FItems.erase(FItems.begin() + i);
    return i;
  }
  // Takes the item out of the list without freeing it.
  std::unique_ptr<T> Extract(int aIndex) {
    auto it = FItems.begin() + CheckedIndex(aIndex);
    std::unique_ptr<T> item = std::move(*it);
    FItems.erase(it);
    return item;
  }
  // Takes the items from aIndex on out without freeing them, appending
  // them to aInto last first.
  void ExtractTailReversed(int aIndex, std::vector<std::unique_ptr<T>>& aInto) {
    const size_t from = aIndex <= 0 ? 0 : std::min(static_cast<size_t>(aIndex), FItems.size());
    aInto.reserve(aInto.size() + (FItems.size() - from));
    for (size_t i = FItems.size(); i > from; --i) aInto.push_back(std::move(FItems[i - 1]));
    FItems.resize(from);
  }
  void Clear() { FItems.clear(); }

  void Exchange(int aIndex1, int aIndex2) {
    std::swap(FItems[CheckedIndex(aIndex1)], FItems[CheckedIndex(aIndex2)]);
  }
  // Moves one item to a new position, the others closing up.
  void Move(int aCurIndex, int aNewIndex) {
    const auto first = FItems.begin();
    const auto cur = first + CheckedIndex(aCurIndex);
    const auto target = first + CheckedIndex(aNewIndex);
    if (cur < target) std::rotate(cur, cur + 1, target + 1);
    else if (target < cur) std::rotate(target, cur, cur + 1);
  }

  // Stable sort; aLess compares two items (const T&).
  template <class Less>
  void Sort(Less aLess) {
    kivu::StableSort(FItems.begin(), FItems.end(),
               [&aLess](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) { return aLess(*a, *b); });
  }
  void SortByID() {
    Sort([](const T& a, const T& b) { return Keys::ID(a) < Keys::ID(b); });
  }
  // By name, case ignored.
  void SortByName() {
    Sort([](const T& a, const T& b) { return CompareText(Keys::Name(a), Keys::Name(b)) < 0; });
  }

protected:
  size_t CheckedIndex(int aIndex) const {
    if (aIndex < 0 || aIndex >= Count()) RaiseListIndexError(aIndex);
    return static_cast<size_t>(aIndex);
  }

  Storage FItems;
};

}  // namespace kivu
