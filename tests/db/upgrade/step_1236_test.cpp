// Step 1236: the report archive's calculator column becomes text.
#include <gtest/gtest.h>

#include <string>

#include "step_fixture.h"

namespace kivu::test {
namespace {

class Step1236 : public StepFixture {};

TEST_F(Step1236, AnIntegerCalculatorColumnBecomesTextKeepingItsValues) {
  BuildBefore(1236);
  // A database made while the column was a number.
  Exec("alter table ReportArchive drop Calculator");
  Exec("alter table ReportArchive add Calculator INTEGER");
  const std::int64_t client = AddClient("Doe");
  Exec("insert into ReportArchive (ReportArchive_ID, Client_ID, Calculator) values (1, " + std::to_string(client) +
       ", 3)");
  ASSERT_TRUE(RunThrough(1236));
  EXPECT_EQ(Text("select Calculator from ReportArchive where ReportArchive_ID = 1"), "3");
  const std::string titles = "Retirement Gap, Federal Pension, " + std::string(200, 'x');
  Exec("insert into ReportArchive (ReportArchive_ID, Client_ID, Calculator) values (2, " + std::to_string(client) +
       ", '" + titles + "')");
  EXPECT_EQ(Text("select Calculator from ReportArchive where ReportArchive_ID = 2"), titles);

  // Run again, every step asked whether it is due: nothing changes.
  const std::string schema = SchemaWithoutTriggerStates();
  EXPECT_FALSE(RunThrough(1236));
  RunThrough(1236, true);
  EXPECT_EQ(SchemaWithoutTriggerStates(), schema);
  EXPECT_EQ(Text("select Calculator from ReportArchive where ReportArchive_ID = 1"), "3");
}

}  // namespace
}  // namespace kivu::test
