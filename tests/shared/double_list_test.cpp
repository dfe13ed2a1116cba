#include "shared/double_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shared/integer_list.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

using Doubles = std::vector<double>;

TEST(DoubleList, AcceptsDuplicatesAfterCreation) {
  TDoubleList list;
  EXPECT_EQ(list.Duplicates(), dupAccept);
  EXPECT_FALSE(list.Sorted());
  list.Add(2.5);
  EXPECT_EQ(list.Add(2.5), 1);
  EXPECT_EQ(list.Count(), 2);
}

TEST(DoubleList, IgnoreRuleReturnsTheExistingIndexAndFreesAGivenValue) {
  TDoubleList list;
  list.SetDuplicates(dupIgnore);
  list.Add(Doubles{1, 2.5});
  EXPECT_EQ(list.Add(2.5), 1);
  EXPECT_EQ(list.Add(std::make_unique<TDoubleClass>(1)), 0);
  EXPECT_EQ(list.Add(2.5000001), 2);  // only an exact value is a duplicate
  TDoubleClass* zero = list.Add();
  EXPECT_EQ(zero->Value(), 0);
  EXPECT_EQ(list.Add(), zero);  // the zero already there
  EXPECT_EQ(list.Count(), 4);
}

TEST(DoubleList, IncludeAddsAsAddDoes) {
  // The same values, again right after themselves and after others, under
  // each rule; a list with an equal value not last, put there by Insert.
  const Doubles values{1, 1, 2.5, 1, 2.5, 2.5, 0.0, -0.0, 3};
  for (const TDuplicates rule : {dupAccept, dupIgnore}) {
    TDoubleList added;
    TDoubleList included;
    added.SetDuplicates(rule);
    included.SetDuplicates(rule);
    added.Insert(0, 3);
    included.Insert(0, 3);
    for (const double v : values) {
      added.Add(v);
      included.Include(v);
    }
    EXPECT_EQ(included.ToAnArray(), added.ToAnArray()) << static_cast<int>(rule);
  }
  TDoubleList strict;
  strict.SetDuplicates(dupError);
  strict.Include(1);
  EXPECT_THROW(strict.Include(1), EListError);
  EXPECT_EQ(strict.Count(), 1);
}

// An emptied list keeps its boxes for the next values: none of the values
// before may show through a shorter refill, a search, a sort or a duplicate
// check.
TEST(DoubleList, ARefilledListHoldsOnlyItsNewValues) {
  TDoubleList list(true);
  list.SetDuplicates(dupIgnore);
  list.Add(Doubles{4, 1, 3, 2});
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Sum(), 0);
  EXPECT_EQ(list.IndexOf(4), -1);
  list.Include(3);
  list.Add(0.5);
  EXPECT_EQ(list.Add(4), 2);  // not found among the boxes waiting
  EXPECT_EQ(list.ToAnArray(), (Doubles{0.5, 3, 4}));
  EXPECT_EQ(list.Sum(), 7.5);
  EXPECT_EQ(list.GetCommaText(), "0.5,3,4");
  EXPECT_THROW(list.Values(3), EListError);
  list.Delete(0);
  list.Insert(0, 2);
  EXPECT_EQ(list.ToAnArray(), (Doubles{2, 3, 4}));
  list.Clear();
  for (const double v : Doubles{9, 8, 7, 6, 5}) list.Add(v);
  EXPECT_EQ(list.ToAnArray(), (Doubles{5, 6, 7, 8, 9}));
}

TEST(DoubleList, ErrorRuleRaisesWithTheValue) {
  TDoubleList list;
  list.SetDuplicates(dupError);
  list.Add(2.5);
  try {
    list.Add(2.5);
    FAIL() << "no error";
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "Value already exists in list (2.50)");
  }
  EXPECT_THROW(list.Add(std::make_unique<TDoubleClass>(2.5)), EListError);
  EXPECT_EQ(list.Count(), 1);
}

TEST(DoubleList, SortedListAndHold) {
  TDoubleList list(true);
  EXPECT_EQ(list.Add(3.0), 0);
  EXPECT_EQ(list.Add(1.0), 1);
  EXPECT_EQ(list.ToAnArray(), (Doubles{1, 3}));
  TDoubleClass* added = list.Add();  // the new zero, wherever sorting puts it
  EXPECT_EQ(added, list.Items(0));
  list.BeginUpdate();
  list.Add(-1.0);
  list.Insert(0, 9.0);
  EXPECT_EQ(list.ToAnArray(), (Doubles{9, 0, 1, 3, -1}));
  list.EndUpdate();
  EXPECT_EQ(list.ToAnArray(), (Doubles{-1, 0, 1, 3, 9}));
}

TEST(DoubleList, NaNSortsLastWithoutBreakingTheOrder) {
  TDoubleList list(true);
  list.Add(Doubles{2, std::numeric_limits<double>::quiet_NaN(), 1, 3});
  EXPECT_EQ(list.Values(0), 1);
  EXPECT_EQ(list.Values(1), 2);
  EXPECT_EQ(list.Values(2), 3);
  EXPECT_TRUE(std::isnan(list.Values(3)));
}

TEST(DoubleList, IndexOfWithTolerance) {
  TDoubleList list;
  list.Add(Doubles{1.0, 2.0, 2.05, 3.0});
  struct Case {
    double value, tolerance;
    int index;
  };
  const Case cases[] = {
      {2.0, 0, 1}, {2.04, 0, -1}, {2.04, 0.05, 1}, {2.06, 0.02, 2}, {2.5, 0.5, 1}, {4.0, 0.5, -1}, {3.0, -1, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(list.IndexOf(c.value, c.tolerance), c.index) << c.value << "±" << c.tolerance;
  int index = -7;
  EXPECT_TRUE(list.Find(3.0, index));
  EXPECT_EQ(index, 3);
  EXPECT_FALSE(list.Find(3.01, index));
  EXPECT_EQ(index, -1);
}

TEST(DoubleList, SumAndBoxedValues) {
  TDoubleList list;
  EXPECT_EQ(list.Sum(), 0);
  list.Add(Doubles{1.25, 2.5});
  list.Items(0)->Add(0.25);
  EXPECT_DOUBLE_EQ(list.Sum(), 4.0);
  EXPECT_DOUBLE_EQ(list.Total(), 4.0);
}

TEST(DoubleList, CommaTexts) {
  TDoubleList list;
  EXPECT_EQ(list.GetCommaText("%.4f"), "");
  list.Add(Doubles{0, 0.6, 12.5, 3, 1.23456});
  EXPECT_EQ(list.GetCommaText("%.4f"), "0.0000,0.6000,12.5000,3.0000,1.2346");
  EXPECT_EQ(list.GetCommaText(), "0,0.6,12.5,3,1.2346");
  EXPECT_EQ(list.TrimmedCommaText(1), "0,0.6,12.5,3,1.2");

  list.SetCommaText("1.5, 2,\"3.25\" -4");
  EXPECT_EQ(list.ToAnArray(), (Doubles{1.5, 2, 3.25, -4}));
  list.SetCommaText("");
  EXPECT_TRUE(list.IsEmpty());
}

TEST(DoubleList, CommaTextWithANonNumberRaisesAndKeepsTheList) {
  TDoubleList list;
  list.Add(Doubles{7, 8});
  EXPECT_THROW(list.SetCommaText("1,abc,3"), EConvertError);
  EXPECT_THROW(list.SetCommaText("1,,3"), EConvertError);  // an empty item is not a number
  EXPECT_EQ(list.ToAnArray(), (Doubles{7, 8}));
}

TEST(DoubleList, AssignCopiesValuesOnly) {
  TDoubleList source;
  source.Add(Doubles{3, 1});
  TDoubleList target(true);
  target.Add(9.0);
  target.Assign(source);
  EXPECT_EQ(target.ToAnArray(), (Doubles{1, 3}));
  target.Assign(target);
  EXPECT_EQ(target.ToAnArray(), (Doubles{1, 3}));
  TIntegerList ints;
  ints.AssignFromArray({5, -2});
  target.Assign(ints);
  EXPECT_EQ(target.ToAnArray(), (Doubles{-2, 5}));
  EXPECT_THROW(target.Values(2), EListError);
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

TEST(ValueLists, AreRootObjectsThatScriptsCanHold) {
  TObjectHandle handle;
  {
    TDoubleList list;
    EXPECT_EQ(list.ClassName(), "TDoubleList");
    handle = list.Handle();
    EXPECT_EQ(handle.As<TDoubleList>(), &list);
  }
  EXPECT_TRUE(handle.IsFreed());
  EXPECT_EQ(TIntegerList().ClassName(), "TIntegerList");
}

}  // namespace
}  // namespace kivu
