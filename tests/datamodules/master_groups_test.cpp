// Client groups and the program event log of the main data module.
#include <gtest/gtest.h>

#include "datamodules/init/small_plan_library.h"
#include "datamodules/agent_fixture.h"
#include "shared/client_groups.h"
#include "shared/integer_list.h"

namespace kivu::test {
namespace {

class MasterGroupsTest : public AgentFixture {
protected:
  void SetUp() override {
    RegisterSmallPlanLibrary();
    AgentFixture::SetUp();
    for (int id = 1; id <= 6; ++id)
      Exec("insert into ClientInfo (Client_Id, LastName) values (" + std::to_string(id) + ", 'C" +
           std::to_string(id) + "')");
  }
  std::string Clients() { return Text("select list(Client_Id) from (select Client_Id from ClientInfo order by 1)"); }
  static TIntegerList List(std::initializer_list<int> aValues) {
    TIntegerList l;
    for (int v : aValues) l.Add(v);
    return l;
  }
};

TEST_F(MasterGroupsTest, AddGroupWithClientsAndTheQuestionsAboutMembers) {
  FMaster->AddGroupWithClients("Empty", {});
  EXPECT_FALSE(FMaster->HasGroups());
  FMaster->AddGroupWithClients("Zed", {3});
  FMaster->AddGroupWithClients("Alpha", {1, 2});
  EXPECT_TRUE(FMaster->HasGroups());
  TKIVUGroups groups;
  FMaster->GetGroups(groups);
  ASSERT_EQ(groups.Count(), 2);
  EXPECT_EQ(groups.Items(0)->Name(), "Alpha");
  EXPECT_GT(groups.Items(0)->DateTime(), 40000);
  const int zed = groups.Items(1)->ID();
  TIntegerList members;
  FMaster->GetGroupClientIDs(zed, members);
  EXPECT_EQ(members.CommaText(), "3");
  EXPECT_TRUE(FMaster->IsClientInGroups(3, List({zed})));
  EXPECT_FALSE(FMaster->IsClientInGroups(1, List({zed})));
  EXPECT_TRUE(FMaster->AreClientsInGroups(List({5, 1}), List({groups.Items(0)->ID()})));
  EXPECT_FALSE(FMaster->AreClientsInGroups(List({5, 6}), List({groups.Items(0)->ID(), zed})));
}

TEST_F(MasterGroupsTest, DeleteGroupsWithClientsKeepsTheOpenClientAndReportsProgress) {
  FMaster->LoadFile(2);
  ASSERT_EQ(FMaster->ClientID(), 2);
  FMaster->AddGroupWithClients("One", {1});
  FMaster->AddGroupWithClients("Two", {2, 3, 4, 5});
  TKIVUGroups groups;
  FMaster->GetGroups(groups);
  FMaster->DeleteGroups(List({groups.Items(0)->ID(), groups.Items(1)->ID()}), true);
  ASSERT_EQ(FPrompts.Questions.size(), 1u);
  EXPECT_EQ(FPrompts.Questions[0],
            "You are about to delete the group(s) \"One, Two\" AND all client's associated with those group(s). "
            "Continue?\r\rNote: This can NOT be undone.");
  EXPECT_FALSE(FPrompts.LastDefaultYes);
  EXPECT_EQ(FPrompts.ProgressTitle, "Delete Group(s) and Clients");
  EXPECT_EQ(FPrompts.Statuses,
            (std::vector<std::string>{"", "Deleting Group 1 of 2", "Deleting Group 1 of 2, Deleting Client 1 of 1",
                                      "Deleting Group 2 of 2", "Deleting Group 2 of 2, Deleting Client 1 of 3",
                                      "Deleting Group 2 of 2, Deleting Client 2 of 3",
                                      "Deleting Group 2 of 2, Deleting Client 3 of 3"}));
  EXPECT_EQ(Clients(), "2,6");
  EXPECT_FALSE(FMaster->HasGroups());
}

TEST_F(MasterGroupsTest, AFailurePartWayOrANoCommitsNothing) {
  FMaster->AddGroupWithClients("One", {1, 2});
  FMaster->AddGroupWithClients("Two", {3, 4});
  TKIVUGroups groups;
  FMaster->GetGroups(groups);
  const TIntegerList ids = List({groups.Items(0)->ID(), groups.Items(1)->ID()});
  FPrompts.Answer = false;
  FMaster->DeleteGroups(ids, true);
  FPrompts.Answer = true;
  FPrompts.FailAtProgress = 100;  // the second group's status
  EXPECT_ANY_THROW(FMaster->DeleteGroups(ids, true));
  EXPECT_EQ(Clients(), "1,2,3,4,5,6");
  EXPECT_EQ(Text("select count(*) from GroupInfo"), "2");
  FPrompts.FailAtProgress = 0;
  // One group without its clients; a group that is gone is ignored.
  FMaster->DeleteGroup(groups.Items(0)->ID(), false);
  EXPECT_EQ(FPrompts.Questions.back(),
            "Confirm the deletion of the group \"One\".\r\nNote: The client files associated with this group will NOT "
            "be deleted.");
  FMaster->DeleteGroup(groups.Items(0)->ID(), false);
  EXPECT_EQ(Text("select count(*) from GroupInfo"), "1");
  EXPECT_EQ(Clients(), "1,2,3,4,5,6");
}

TEST_F(MasterGroupsTest, LogProgramEventWritesOneRowWithNullDetailsForAnEmptyText) {
  FMaster->LogProgramEvent(0, 12, 3, "");
  FMaster->LogProgramEvent(0, 5, 0, "opened");
  EXPECT_EQ(Text("select list(EventType_Id || '/' || Calcualtor_Id || '/' || Client_Id || '/' || "
                 "coalesce(Details, '<null>'), ' ') from (select * from CalculatorUseLog order by CalculatorUse_Id)"),
            "0/12/3/<null> 0/5/0/opened");
}

}  // namespace
}  // namespace kivu::test
