#include "shared/owned_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

struct TItem {
  TItem(int aID, std::string aName) : FID(aID), FName(std::move(aName)) {}
  virtual ~TItem() { ++Destroyed; }
  int ID() const { return FID; }
  const std::string& Name() const { return FName; }
  int FID;
  std::string FName;
  static inline int Destroyed = 0;
};

struct TDerivedItem : TItem {
  using TItem::TItem;
};

std::vector<int> IDs(const TOwnedList<TItem>& aList) {
  std::vector<int> ids;
  for (const TItem* item : aList) ids.push_back(item->ID());
  return ids;
}

class OwnedListTest : public ::testing::Test {
protected:
  void SetUp() override {
    list.AddNew(3, "Gamma");
    list.AddNew(1, "alpha");
    list.Add(std::make_unique<TDerivedItem>(2, "Beta"));
    TItem::Destroyed = 0;
  }
  TOwnedList<TItem> list;
};

TEST_F(OwnedListTest, FindsByIDAndByNameWithoutRegardToCase) {
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.ByID(1)->Name(), "alpha");
  EXPECT_EQ(list.ByID(9), nullptr);
  EXPECT_EQ(list.ByName("ALPHA")->ID(), 1);
  EXPECT_EQ(list.ByName("beta")->ID(), 2);
  EXPECT_EQ(list.ByName("Gam"), nullptr);
  EXPECT_EQ(list.IndexOf(list.ByName("gamma")), 0);
  TItem stranger(5, "x");
  EXPECT_EQ(list.IndexOf(&stranger), -1);
}

TEST_F(OwnedListTest, SortsStablyByNameIDOrComparator) {
  list.SortByName();
  EXPECT_EQ(IDs(list), (std::vector<int>{1, 2, 3}));
  list.SortByID();
  EXPECT_EQ(IDs(list), (std::vector<int>{1, 2, 3}));
  list.AddNew(2, "second two");
  list.Sort([](const TItem& a, const TItem& b) { return a.ID() > b.ID(); });
  EXPECT_EQ(IDs(list), (std::vector<int>{3, 2, 2, 1}));
  EXPECT_EQ(list[1]->Name(), "Beta");  // equal keys keep their order
  EXPECT_EQ(list[2]->Name(), "second two");
}

TEST_F(OwnedListTest, DeleteRemoveAndClearFreeTheItems) {
  list.Delete(0);
  EXPECT_EQ(TItem::Destroyed, 1);
  EXPECT_EQ(list.Remove(list.ByID(2)), 1);
  EXPECT_EQ(TItem::Destroyed, 2);
  TItem stranger(5, "x");
  EXPECT_EQ(list.Remove(&stranger), -1);
  list.Clear();
  EXPECT_EQ(TItem::Destroyed, 3);
  EXPECT_TRUE(list.IsEmpty());
}

TEST_F(OwnedListTest, ExtractHandsOverOwnership) {
  std::unique_ptr<TItem> item = list.Extract(1);
  EXPECT_EQ(item->ID(), 1);
  EXPECT_EQ(TItem::Destroyed, 0);
  EXPECT_EQ(IDs(list), (std::vector<int>{3, 2}));
}

TEST_F(OwnedListTest, ExtractTailReversedHandsOverTheLastItemsLastFirst) {
  std::vector<std::unique_ptr<TItem>> taken;
  taken.push_back(std::make_unique<TItem>(9, "kept"));
  list.ExtractTailReversed(1, taken);
  EXPECT_EQ(IDs(list), (std::vector<int>{3}));
  ASSERT_EQ(taken.size(), 3u);
  EXPECT_EQ(taken[1]->ID(), 2);
  EXPECT_EQ(taken[2]->ID(), 1);
  list.ExtractTailReversed(5, taken);  // past the end: nothing
  list.ExtractTailReversed(-1, taken);
  EXPECT_TRUE(list.IsEmpty());
  ASSERT_EQ(taken.size(), 4u);
  EXPECT_EQ(taken[3]->ID(), 3);
  EXPECT_EQ(TItem::Destroyed, 0);
}

TEST_F(OwnedListTest, MoveInsertAndExchange) {
  list.Move(0, 2);
  EXPECT_EQ(IDs(list), (std::vector<int>{1, 2, 3}));
  list.Move(2, 0);
  EXPECT_EQ(IDs(list), (std::vector<int>{3, 1, 2}));
  list.Exchange(0, 2);
  EXPECT_EQ(IDs(list), (std::vector<int>{2, 1, 3}));
  list.Insert(3, std::make_unique<TItem>(7, "end"));
  list.Insert(0, std::make_unique<TItem>(8, "front"));
  EXPECT_EQ(IDs(list), (std::vector<int>{8, 2, 1, 3, 7}));
}

TEST_F(OwnedListTest, IndexesOutsideTheListRaise) {
  EXPECT_THROW(list.Items(3), EListError);
  EXPECT_THROW(list.Items(-1), EListError);
  EXPECT_THROW(list.Delete(3), EListError);
  EXPECT_THROW(list.Move(0, 3), EListError);
  EXPECT_THROW(list.Insert(5, std::make_unique<TItem>(9, "x")), EListError);
  EXPECT_THROW(list.Extract(-1), EListError);
  try {
    list.Items(7);
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (7)");
  }
  EXPECT_EQ(IDs(list), (std::vector<int>{3, 1, 2}));  // nothing lost
}

// A class whose keys are named otherwise brings its own key policy.
struct TAccountLike {
  int AccountID;
  std::string Title;
};
struct TAccountKeys {
  static int ID(const TAccountLike& a) { return a.AccountID; }
  static std::string_view Name(const TAccountLike& a) { return a.Title; }
};

TEST(OwnedList, KeyPolicyForOtherKeyNames) {
  TOwnedList<TAccountLike, TAccountKeys> accounts;
  accounts.AddNew(TAccountLike{10, "Roth IRA"});
  accounts.AddNew(TAccountLike{4, "403(b)"});
  EXPECT_EQ(accounts.ByID(4)->Title, "403(b)");
  EXPECT_EQ(accounts.ByName("roth ira")->AccountID, 10);
  accounts.SortByID();
  EXPECT_EQ(accounts[0]->AccountID, 4);
}

}  // namespace
}  // namespace kivu
