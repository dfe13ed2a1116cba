// Step 1239: RMDInfo gains the RMD calculator's typed input columns.
#include <gtest/gtest.h>

#include <string>

#include "step_fixture.h"

namespace kivu::test {
namespace {

class Step1239 : public StepFixture {};

TEST_F(Step1239, AddsTheColumnsAndOlderRowsReadThemAsEmpty) {
  BuildBefore(1239);
  const std::int64_t client = AddClient("Doe");
  Exec("insert into RMDInfo (RMD_ID, CLIENT_ID, BALANCE) values (3, " + std::to_string(client) + ", 1000)");
  ASSERT_TRUE(RunThrough(1239));
  EXPECT_EQ(Text("select cast(BALANCE as integer) || '/' || coalesce(cast(ACTVALUE as integer), -1) from RMDInfo"), "1000/-1");
  Exec("update RMDInfo set ActValue = 500000, BenesDOB = '2015-05-01', ActDepIncMethod = 2 where RMD_ID = 3");
  EXPECT_EQ(Text("select cast(ACTVALUE as integer) || '/' || ACTDEPINCMETHOD from RMDInfo"), "500000/2");

  const std::string schema = SchemaWithoutTriggerStates();
  EXPECT_FALSE(RunThrough(1239));
  RunThrough(1239, true);
  EXPECT_EQ(SchemaWithoutTriggerStates(), schema);
}

}  // namespace
}  // namespace kivu::test
