#include "shared/stable_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace kivu {
namespace {

using Keyed = std::pair<int, int>;  // key, original place

bool KeyLess(const Keyed& a, const Keyed& b) { return a.first < b.first; }

// Short ranges go through the insertion sort, long ones to std::stable_sort:
// both give exactly the order std::stable_sort gives, ties in input order.
TEST(StableSort, GivesStableSortsOrderOnShortAndLongRanges) {
  std::mt19937 random(7);
  for (int size : {0, 1, 2, 3, 17, 31, 32, 33, 100}) {
    for (int keys : {1, 3, 1000}) {
      std::vector<Keyed> items;
      for (int i = 0; i < size; ++i) items.emplace_back(static_cast<int>(random() % keys), i);
      std::vector<Keyed> expected = items;
      std::stable_sort(expected.begin(), expected.end(), KeyLess);
      StableSort(items.begin(), items.end(), KeyLess);
      EXPECT_EQ(items, expected) << "size " << size << ", keys " << keys;
    }
  }
}

TEST(StableSort, MovesOwnedItems) {
  std::vector<std::unique_ptr<int>> items;
  for (int v : {5, 1, 4, 1, 3}) items.push_back(std::make_unique<int>(v));
  const int* firstOne = items[1].get();
  StableSort(items.begin(), items.end(), [](const auto& a, const auto& b) { return *a < *b; });
  std::vector<int> values;
  for (const auto& item : items) values.push_back(*item);
  EXPECT_EQ(values, (std::vector<int>{1, 1, 3, 4, 5}));
  EXPECT_EQ(items[0].get(), firstOne);  // the earlier of the two 1s stays first
}

TEST(StableSortByIntKey, KeysWorkedOutOnceAndTiesKeepTheirOrder) {
  for (int size : {5, 40}) {
    std::vector<int> values;
    for (int i = 0; i < size; ++i) values.push_back((i * 7) % 5 * 100 + i);  // key = value / 100
    int calls = 0;
    std::vector<int> expected = values;
    std::stable_sort(expected.begin(), expected.end(), [](int a, int b) { return a / 100 < b / 100; });
    StableSortByIntKey(values, [&](int aValue) {
      ++calls;
      return aValue / 100;
    });
    EXPECT_EQ(values, expected) << "size " << size;
    EXPECT_EQ(calls, size);
  }
}

}  // namespace
}  // namespace kivu
