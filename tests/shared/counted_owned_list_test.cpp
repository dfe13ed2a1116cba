#include "shared/counted_owned_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

struct TPair {
  explicit TPair(int aKey = 0, int aValue = 0) : Key(aKey), Value(aValue) {}
  int Key;
  int Value;
};

using TPairs = TCountedOwnedList<TPair>;

std::vector<int> Keys(const TPairs& aList) {
  std::vector<int> keys;
  for (const TPair* pair : aList) keys.push_back(pair->Key);
  return keys;
}

TEST(CountedOwnedList, ClearedItemsComeBackInOrderHoldingOnlyTheNewValues) {
  TPairs list;
  TPair* first = list.AppendNew(1, 10);
  TPair* second = list.AppendNew(2, 20);
  TPair* third = list.AppendNew(3, 30);
  second->Value = 99;
  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.begin(), list.end());

  EXPECT_EQ(list.AppendNew(4, 40), first);
  EXPECT_EQ(list.AppendNew(5), second);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[1]->Key, 5);
  EXPECT_EQ(list[1]->Value, 0);
  // The waiting third item is no item of the list: not walked, not indexed.
  EXPECT_EQ(Keys(list), (std::vector<int>{4, 5}));
  EXPECT_THROW(list.Items(2), EListError);

  EXPECT_EQ(list.AppendNew(6, 60), third);
  TPair* fourth = list.AppendNew(7, 70);
  EXPECT_NE(fourth, first);
  EXPECT_NE(fourth, second);
  EXPECT_NE(fourth, third);
  EXPECT_EQ(Keys(list), (std::vector<int>{4, 5, 6, 7}));
}

// Adds, inserts, deletes and sorts with items waiting past the list's own
// act on the list's items alone, the waiting ones kept for later appends.
TEST(CountedOwnedList, ChangesWithItemsWaitingLeaveTheWaitingOnesAside) {
  TPairs list;
  for (int key : {1, 2, 3, 4}) list.AppendNew(key);
  list.Clear();
  list.AppendNew(30);
  list.AppendNew(10);

  TPair* added = list.Add(std::make_unique<TPair>(20));
  EXPECT_EQ(list[2], added);
  list.Insert(0, std::make_unique<TPair>(40));
  list.Insert(list.Count(), std::make_unique<TPair>(5));
  EXPECT_THROW(list.Insert(list.Count() + 1, std::make_unique<TPair>(6)), EListError);
  EXPECT_EQ(Keys(list), (std::vector<int>{40, 30, 10, 20, 5}));

  list.Delete(1);
  EXPECT_THROW(list.Delete(list.Count()), EListError);
  EXPECT_EQ(Keys(list), (std::vector<int>{40, 10, 20, 5}));

  list.Sort([](const TPair& a, const TPair& b) { return a.Key < b.Key; });
  EXPECT_EQ(Keys(list), (std::vector<int>{5, 10, 20, 40}));

  // The two items still waiting take the next appends; a third is made.
  list.AppendNew(50);
  list.AppendNew(60);
  list.AppendNew(70);
  EXPECT_EQ(Keys(list), (std::vector<int>{5, 10, 20, 40, 50, 60, 70}));
  list.Clear();
  list.AppendNew(1);
  EXPECT_EQ(Keys(list), (std::vector<int>{1}));
}

TEST(CountedOwnedList, SortIsStableAmongTheListsItemsOnly) {
  TPairs list;
  for (int key : {0, 0, 0, 0, 0}) list.AppendNew(key, -1);
  list.Clear();
  list.AppendNew(2, 1);
  list.AppendNew(1, 2);
  list.AppendNew(2, 3);
  list.Sort([](const TPair& a, const TPair& b) { return a.Key < b.Key; });
  std::vector<int> values;
  for (const TPair* pair : list) values.push_back(pair->Value);
  EXPECT_EQ(values, (std::vector<int>{2, 1, 3}));
}

TEST(CountedOwnedList, AMovedListTakesTheItemsAndLeavesAnEmptyOne) {
  TPairs list;
  TPair* kept = list.AppendNew(1);
  list.AppendNew(2);
  list.Clear();
  list.AppendNew(3);
  TPairs moved(std::move(list));
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.begin(), list.end());
  EXPECT_EQ(Keys(moved), (std::vector<int>{3}));
  EXPECT_EQ(moved.AppendNew(4)->Key, 4);
  TPairs assigned;
  assigned.AppendNew(9);
  assigned = std::move(moved);
  EXPECT_TRUE(moved.IsEmpty());
  EXPECT_EQ(assigned[0], kept);
  EXPECT_EQ(Keys(assigned), (std::vector<int>{3, 4}));
  // A list moved from takes new items as a new list.
  moved.AppendNew(5);
  EXPECT_EQ(Keys(moved), (std::vector<int>{5}));
}

}  // namespace
}  // namespace kivu
