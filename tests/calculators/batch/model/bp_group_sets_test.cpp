// Sets of client groups: their names in table order, the ids that stay
// unique after a delete, the choice that follows the lookup, and the
// cleaning of stored sets against the groups the database still has.
#include <gtest/gtest.h>

#include "calculators/batch/model/bp_group_sets.h"
#include "db/schema/current_schema_template.h"

namespace kivu {
namespace {

using Ids = std::vector<int>;

void AddGroups(TKIVUGroups& aGroups, const std::vector<std::pair<int, std::string>>& aRows) {
  for (const auto& [id, name] : aRows) aGroups.Add(id, name, 0);
}

class GroupSetsOnDatabase : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    // Group 3 is written first, so GroupInfo lists it before group 7 although
    // its name sorts after.
    FDB->ExecuteSQL("insert into GroupInfo (Group_Id, Group_Name) values (3, 'Zeta Staff')", true);
    FDB->ExecuteSQL("insert into GroupInfo (Group_Id, Group_Name) values (7, 'Alpha Office')", true);
    FDB->ExecuteSQL("insert into GroupInfo (Group_Id, Group_Name) values (9, 'Middle')", true);
    ReadClientGroupRows(*FDB, Groups);
  }
  TKIVUGroups Groups;
};

TEST_F(GroupSetsOnDatabase, ASetIsNamedInTableOrderAndKeepsTheChosenOrder) {
  ASSERT_EQ(Groups.Count(), 3);
  EXPECT_EQ(Groups[0]->ID(), 3);
  EXPECT_GT(Groups[0]->DateTime(), 0) << "the table stamps a new group";
  TBPGroupChoice choice;
  const int shown = choice.ChooseGroups({7, 3}, Groups);
  ASSERT_EQ(choice.Sets().Count(), 1);
  const TGroupedItem& set = choice.Sets().Items(0);
  EXPECT_EQ(set.Name, "Zeta Staff, Alpha Office");
  EXPECT_EQ(set.GroupIds, (Ids{7, 3}));
  EXPECT_EQ(set.ID, "1000000");
  EXPECT_EQ(shown, 1000000) << "the lookup shows the new set";

  EXPECT_EQ(choice.ChooseGroups({3, 7}, Groups), 1000000) << "the same groups find the set";
  EXPECT_EQ(choice.Sets().Count(), 1);
  EXPECT_EQ(choice.GroupIDs(), (Ids{3, 7})) << "the choice is the editor's order";
}

TEST_F(GroupSetsOnDatabase, OneGroupMakesNoSetAndTheLookupShowsIt) {
  TBPGroupChoice choice;
  EXPECT_EQ(choice.ChooseGroups({9}, Groups), 9);
  EXPECT_EQ(choice.Sets().Count(), 0);
  EXPECT_EQ(choice.SelectedGroupIDs(9), (Ids{9}));
}

TEST(GroupSets, SameIdSetComparesAsSets) {
  EXPECT_TRUE(SameIdSet({3, 7}, {7, 3}));
  EXPECT_TRUE(SameIdSet({3, 3, 7}, {7, 3}));
  EXPECT_FALSE(SameIdSet({3, 7}, {3}));
  EXPECT_FALSE(SameIdSet({3}, {3, 7}));
  EXPECT_FALSE(SameIdSet({}, {})) << "two empty lists are not one set";
  EXPECT_FALSE(SameIdSet({}, {3}));
}

TEST(GroupSets, AfterADeleteANewSetGetsAnIdNoSetHasHad) {
  TKIVUGroups groups;
  AddGroups(groups, {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}});
  TBPGroupChoice choice;
  choice.ChooseGroups({1, 2}, groups);
  const int second = choice.ChooseGroups({2, 3}, groups);
  const int third = choice.ChooseGroups({3, 4}, groups);
  EXPECT_EQ(second, 1000001);
  EXPECT_EQ(third, 1000002);

  EXPECT_EQ(choice.DeleteGroupSet(second), 2) << "the lookup goes to the deleted set's first group";
  ASSERT_EQ(choice.Sets().Count(), 2);
  const int added = choice.ChooseGroups({1, 4}, groups);
  EXPECT_EQ(added, 1000003);
  for (int i = 0; i < choice.Sets().Count() - 1; ++i)
    EXPECT_NE(choice.Sets().Items(i).NumericID(), added) << "one id per set";

  // The lookup that showed the third set still gives the third set's groups,
  // and so does the choice stored from it.
  EXPECT_EQ(choice.SelectedGroupIDs(third), (Ids{3, 4}));
  EXPECT_EQ(choice.LookupValueForIDs(), third);
  EXPECT_EQ(choice.SelectedGroupIDs(added), (Ids{1, 4}));
}

TEST(GroupSets, TheChoiceFollowsTheLookup) {
  TKIVUGroups groups;
  AddGroups(groups, {{1, "A"}, {2, "B"}, {3, "C"}});
  TBPGroupChoice choice;
  choice.ChooseGroups({1, 2}, groups);
  choice.SetGroupIDs({2, 1});
  EXPECT_EQ(choice.SelectedGroupIDs(1000000), (Ids{2, 1})) << "the same set in another order stays as chosen";
  EXPECT_EQ(choice.SelectedGroupIDs(3), (Ids{3}));
  EXPECT_EQ(choice.SelectedGroupIDs(0), (Ids{0})) << "an empty lookup counts as group 0";
  EXPECT_EQ(choice.SelectedGroupIDs(1000000), (Ids{1, 2}));
  choice.SetGroupIDs({3});
  EXPECT_EQ(choice.SelectedGroupIDs(1000007), (Ids{3})) << "a value that names no set leaves the choice";

  choice.GroupSelectionChanged(2);
  EXPECT_EQ(choice.GroupIDs(), (Ids{2}));
  choice.GroupSelectionChanged(1000000);
  EXPECT_EQ(choice.GroupIDs(), (Ids{1, 2}));
  choice.GroupSelectionChanged(0);
  EXPECT_EQ(choice.GroupIDs(), (Ids{1, 2})) << "nothing chosen takes the first set";

  choice.SetGroupIDs({});
  EXPECT_EQ(choice.LookupValueForIDs(), 0);
  choice.SetGroupIDs({2, 3});
  EXPECT_EQ(choice.LookupValueForIDs(), 2) << "ids of no set show their first group";
}

TEST(GroupSets, CleaningStoredSets) {
  struct Case {
    const char* What;
    std::vector<std::vector<int>> Stored;
    int LookupBefore;
    std::vector<std::vector<int>> Left;
    std::vector<std::string> Names;
    int LookupAfter;
  };
  // Groups 1, 2 and 3 exist; 8, 9 and 10 were deleted from the database.
  const std::vector<Case> cases = {
      {"untouched sets stay", {{1, 2}, {2, 3}}, 1000001, {{1, 2}, {2, 3}}, {"A, B", "B, C"}, 1000001},
      {"deleted groups leave the set", {{9, 1, 8, 2}}, 1000000, {{1, 2}}, {"A, B"}, 1000000},
      {"all groups deleted: the set stays unnamed", {{8, 9}, {1, 2}}, 1000000, {{}, {1, 2}}, {"", "A, B"}, 1000000},
      {"down to one group: removed, the lookup shows the group", {{1, 9}, {2, 3}}, 1000000, {{2, 3}}, {"B, C"}, 1},
      {"equal to an earlier set: removed, the lookup shows the earlier", {{1, 2}, {2, 9, 1}}, 1000001, {{1, 2}},
       {"A, B"}, 1000000},
      {"two unnamed sets both stay", {{8, 9}, {9, 10}}, 0, {{}, {}}, {"", ""}, 0},
      {"a lookup on a group is left alone", {{1, 9}}, 3, {}, {}, 3},
  };
  TKIVUGroups groups;
  AddGroups(groups, {{1, "A"}, {2, "B"}, {3, "C"}});
  for (const Case& c : cases) {
    TBPGroupSets sets;
    TKIVUGroups stored;  // the names the sets were made with
    AddGroups(stored, {{1, "A"}, {2, "B"}, {3, "C"}, {8, "H"}, {9, "I"}, {10, "J"}});
    for (const auto& ids : c.Stored) ASSERT_TRUE(sets.AddGroupSet(ids, stored)) << c.What;
    int lookup = c.LookupBefore;
    sets.CleanGroupSets(groups, lookup);
    EXPECT_EQ(sets.IdLists(), c.Left) << c.What;
    std::vector<std::string> names;
    for (int i = 0; i < sets.Count(); ++i) names.push_back(sets.Items(i).Name);
    EXPECT_EQ(names, c.Names) << c.What;
    EXPECT_EQ(lookup, c.LookupAfter) << c.What;
  }
}

TEST(GroupSets, LoadingTheSettingsAddsTheStoredChoiceAsASet) {
  TKIVUGroups groups;
  AddGroups(groups, {{1, "A"}, {2, "B"}, {3, "C"}});
  TBPGroupChoice choice;
  choice.Load({{1, 2}, {2, 1}, {3}}, {2, 3}, groups);
  EXPECT_EQ(choice.Sets().IdLists(), (std::vector<Ids>{{1, 2}, {2, 3}}));
  EXPECT_EQ(choice.GroupIDs(), (Ids{2, 3}));
  EXPECT_EQ(choice.LookupValueForIDs(), 1000001);

  // An emptied set deletes to an empty lookup.
  TBPGroupChoice emptied;
  emptied.Load({{8, 9}}, {}, groups);
  ASSERT_EQ(emptied.Sets().Count(), 1);
  EXPECT_EQ(emptied.DeleteGroupSet(1000000), 0);
  EXPECT_EQ(emptied.DeleteGroupSet(2), 2) << "a group is no set to delete";
}

}  // namespace
}  // namespace kivu
