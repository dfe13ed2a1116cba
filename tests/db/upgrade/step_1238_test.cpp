// Step 1238: tax deferral rows gain their deposits per year and percent of income.
#include <gtest/gtest.h>

#include <string>

#include "step_fixture.h"

namespace kivu::test {
namespace {

class Step1238 : public StepFixture {};

TEST_F(Step1238, AddsTheColumnsAndOlderRowsTakeTheDefaults) {
  BuildBefore(1238);
  const std::int64_t client = AddClient("Doe");
  Exec("insert into TaxDeferralInfo (TAXDEFERRAL_ID, CLIENT_ID, DEPOSITTYPE_ID, DEPOSIT) values (3, " +
       std::to_string(client) + ", 1, 300)");
  ASSERT_TRUE(RunThrough(1238));
  EXPECT_EQ(Text("select cast(DEPOSIT as integer) || '/' || DEPOSITS_PER_YEAR || '/' || cast(PERCENT_OF_INCOME as integer) from TaxDeferralInfo"),
            "300/12/5");

  // Run again, every step asked whether it is due: nothing changes.
  Exec("update TaxDeferralInfo set Deposits_Per_Year = 26 where TAXDEFERRAL_ID = 3");
  const std::string schema = SchemaWithoutTriggerStates();
  EXPECT_FALSE(RunThrough(1238));
  RunThrough(1238, true);
  EXPECT_EQ(SchemaWithoutTriggerStates(), schema);
  EXPECT_EQ(Text("select DEPOSITS_PER_YEAR from TaxDeferralInfo"), "26");
}

}  // namespace
}  // namespace kivu::test
