#include "shared/recycling_owned_list.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace kivu {
namespace {

struct TPair {
  TPair(int aKey, int aValue) : Key(aKey), Value(aValue) {}
  int Key;
  int Value;
};

class TPairs : public TRecyclingOwnedList<TPair> {
public:
  TPair* Append(int aKey, int aValue) { return AppendNew(aKey, aValue); }
  TPair* AppendCopy(const TPair& aPair) { return AppendNew(aPair); }
};

TEST(RecyclingOwnedList, ClearedItemsComeBackAsNewOnes) {
  TPairs list;
  TPair* first = list.Append(1, 10);
  TPair* second = list.Append(2, 20);
  second->Value = 99;
  list.Clear();
  EXPECT_TRUE(list.IsEmpty());

  // The kept items are used again, holding only what the new append says.
  std::vector<TPair*> again{list.Append(3, 30), list.Append(4, 40)};
  EXPECT_TRUE((again[0] == first || again[0] == second) && (again[1] == first || again[1] == second));
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[0]->Key, 3);
  EXPECT_EQ(list[0]->Value, 30);
  EXPECT_EQ(list[1]->Key, 4);
  EXPECT_EQ(list[1]->Value, 40);

  // Beyond the kept items new ones are made.
  TPair* third = list.Append(5, 50);
  EXPECT_NE(third, first);
  EXPECT_NE(third, second);
  EXPECT_EQ(list.Count(), 3);
}

TEST(RecyclingOwnedList, EmptyingWhileItemsWaitKeepsThemAll) {
  TPairs list;
  const std::set<TPair*> made{list.Append(1, 10), list.Append(2, 20), list.Append(3, 30)};
  list.Clear();
  list.Append(4, 40);
  // Two items still wait: the one in use joins them.
  list.Clear();
  const TPair source(6, 60);
  std::set<TPair*> again{list.Append(5, 50), list.AppendCopy(source), list.Append(7, 70)};
  EXPECT_EQ(again, made);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[1]->Key, 6);
  EXPECT_EQ(list[1]->Value, 60);
  EXPECT_EQ(list[2]->Key, 7);
}

class TKeptPairs : public TRecyclingOwnedList<TPair, true> {
public:
  TPair* Append(int aKey, int aValue) { return AppendNew(aKey, aValue); }
};

TEST(RecyclingOwnedList, OnlyTheItemsTheLastClearSetAsideComeBackWholeAsTheyWere) {
  struct TCase {
    const char* Name;
    void (*Between)(TKeptPairs&);
    bool Back;
  };
  const TCase cases[] = {
      {"nothing between", [](TKeptPairs&) {}, true},
      {"emptied again while empty", [](TKeptPairs& l) { l.Clear(); }, true},
      {"taken back and emptied again",
       [](TKeptPairs& l) {
         ASSERT_TRUE(l.TakeBackLastCleared());
         l.Clear();
       },
       true},
      {"an item in use", [](TKeptPairs& l) { l.Append(9, 90); }, false},
      // The item written over joins the others: they are not those set aside.
      {"an item used and emptied again",
       [](TKeptPairs& l) {
         l.Append(9, 90);
         l.Clear();
       },
       false},
      {"all used and emptied again",
       [](TKeptPairs& l) {
         for (int k = 0; k < 3; ++k) l.Append(k + 1, (k + 1) * 10);
         l.Clear();
       },
       true},
      {"taken back already",
       [](TKeptPairs& l) { ASSERT_TRUE(l.TakeBackLastCleared()); }, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TKeptPairs list;
    std::vector<TPair*> made;
    for (int k = 0; k < 3; ++k) made.push_back(list.Append(k + 1, (k + 1) * 10));
    list.Clear();
    c.Between(list);
    const int countBefore = list.Count();
    const bool back = list.TakeBackLastCleared();
    EXPECT_EQ(back, c.Back);
    if (!back) {
      EXPECT_EQ(list.Count(), countBefore);
      continue;
    }
    // The very items, as they stood in the list when it was last emptied.
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ((std::set<TPair*>{list[0], list[1], list[2]}), std::set<TPair*>(made.begin(), made.end()));
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(list[k]->Key, k + 1);
      EXPECT_EQ(list[k]->Value, (k + 1) * 10);
    }
  }
  // A list never emptied has nothing set aside.
  TKeptPairs fresh;
  EXPECT_FALSE(fresh.TakeBackLastCleared());
  fresh.Append(1, 10);
  EXPECT_FALSE(fresh.TakeBackLastCleared());
  EXPECT_EQ(fresh.Count(), 1);
}

}  // namespace
}  // namespace kivu
