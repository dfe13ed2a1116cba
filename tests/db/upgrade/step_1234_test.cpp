// Step 1234: the advisers' login password column widens for the protected form.
#include <gtest/gtest.h>

#include <string>

#include "db/upgrade/db_upgrade_classes.h"
#include "step_fixture.h"

namespace kivu::test {
namespace {

class Step1234 : public StepFixture {};

TEST_F(Step1234, WidensLoginPasswordKeepingValuesAndNotNull) {
  BuildBefore(1234);
  ASSERT_EQ(FieldSource("AGENTINFO", "LOGINPASSWORD"), "DM_VARCHAR20");
  Exec("insert into AgentInfo (Agent_Id, LoginName, LoginPassword) values (1, 'Ann', 'Clear Pass 20 chars!')");
  Exec("insert into AgentInfo (Agent_Id, LoginName, LoginPassword) values (2, 'Bob', '')");
  ASSERT_TRUE(RunThrough(1234));
  EXPECT_EQ(FieldSource("AGENTINFO", "LOGINPASSWORD"), "DM_VARCHAR128");
  EXPECT_EQ(Text("select list(LoginPassword, '|') from (select LoginPassword from AgentInfo order by Agent_Id)"),
            "Clear Pass 20 chars!|");
  const std::string wide(128, 'p');
  Exec("update AgentInfo set LoginPassword = '" + wide + "' where Agent_Id = 1");
  EXPECT_EQ(Text("select LoginPassword from AgentInfo where Agent_Id = 1"), wide);
  EXPECT_ANY_THROW(Exec("update AgentInfo set LoginPassword = null where Agent_Id = 1"));
}

}  // namespace
}  // namespace kivu::test
