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

}  // namespace
}  // namespace kivu
