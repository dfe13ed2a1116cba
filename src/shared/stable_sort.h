#pragma once
// Stable sorts for the short lists the projection sorts every month (tax
// tiers, brackets, accounts): std::stable_sort takes a temporary buffer from
// the heap on every call, while an insertion sort of a few dozen items needs
// none and is as fast. Longer ranges still go to std::stable_sort. Equal
// items keep their order, so the result is the one std::stable_sort gives.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace kivu {

inline constexpr std::ptrdiff_t kShortSortLimit = 32;

template <class It, class Less>
void StableSort(It aFirst, It aLast, Less aLess) {
  if (aLast - aFirst > kShortSortLimit) {
    std::stable_sort(aFirst, aLast, aLess);
    return;
  }
  if (aFirst == aLast) return;
  for (It i = std::next(aFirst); i != aLast; ++i) {
    if (!aLess(*i, *std::prev(i))) continue;
    auto value = std::move(*i);
    It j = i;
    do {
      *j = std::move(*std::prev(j));
      --j;
    } while (j != aFirst && aLess(value, *std::prev(j)));
    *j = std::move(value);
  }
}

// Stable sort of aItems by the int key aKeyOf(item), worked out once per
// item. The keyed copy of a short list lives on the stack and is not
// zero-filled first (every slot used is written); a list already in key
// order, as most are when sorted again, is left as it is.
template <class P, class KeyOf>
void StableSortByIntKey(std::vector<P>& aItems, KeyOf aKeyOf) {
  const std::size_t n = aItems.size();
  if (n < 2) return;
  struct TKeyed {
    int Key;
    P Item;
  };
  auto sortKeyed = [&](TKeyed* aKeyed) {
    bool inOrder = true;
    for (std::size_t i = 0; i < n; ++i) {
      aKeyed[i].Key = aKeyOf(aItems[i]);
      aKeyed[i].Item = aItems[i];
      if (i > 0 && aKeyed[i].Key < aKeyed[i - 1].Key) inOrder = false;
    }
    if (inOrder) return;
    StableSort(aKeyed, aKeyed + n, [](const TKeyed& a, const TKeyed& b) { return a.Key < b.Key; });
    for (std::size_t i = 0; i < n; ++i) aItems[i] = aKeyed[i].Item;
  };
  if (n <= static_cast<std::size_t>(kShortSortLimit)) {
    TKeyed keyed[kShortSortLimit];
    sortKeyed(keyed);
  } else {
    std::vector<TKeyed> keyed(n);
    sortKeyed(keyed.data());
  }
}

}  // namespace kivu
