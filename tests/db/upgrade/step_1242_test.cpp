// Step 1242: PersonInfo gains the Roth TSP account's own contribution method,
// empty for the rows written before and for new rows that do not set it.
#include <gtest/gtest.h>

#include <string>

#include "step_fixture.h"

namespace kivu::test {
namespace {

class Step1242 : public StepFixture {};

TEST_F(Step1242, AddsAnEmptyRothTSPMethodThatNewRowsLeaveEmptyToo) {
  BuildBefore(1242);
  Exec("insert into ClientInfo (CLIENT_ID, LASTNAME) values (1, 'Kept')");
  Exec("insert into PersonInfo (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID, TSPContribMethod_ID) values (10, 1, 0, 1)");
  ASSERT_TRUE(RunThrough(1242));
  // Empty, not the percent of pay an integer column's default would give.
  Exec("insert into PersonInfo (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID) values (11, 1, 1)");
  EXPECT_EQ(Text("select list(PERSON_ID || '/' || coalesce(TSPRothContribMethod_ID, -1), ',') from "
                 "(select * from PersonInfo order by PERSON_ID)"),
            "10/-1,11/-1");
  Exec("update PersonInfo set TSPRothContribMethod_ID = 1 where PERSON_ID = 10");
  EXPECT_EQ(Text("select TSPContribMethod_ID || '/' || TSPRothContribMethod_ID from PersonInfo where PERSON_ID = 10"),
            "1/1");

  const std::string schema = SchemaWithoutTriggerStates();
  EXPECT_FALSE(RunThrough(1242));
  RunThrough(1242, true);
  EXPECT_EQ(SchemaWithoutTriggerStates(), schema);
}

}  // namespace
}  // namespace kivu::test
