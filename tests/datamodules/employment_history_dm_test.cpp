// Employment and plan histories stored per person and kind, on a copy of a
// current-schema database.
#include "datamodules/employment_history_dm.h"

#include <gtest/gtest.h>

#include "db/schema/current_schema_template.h"
#include "shared/rtl/datetime.h"

namespace kivu::test {
namespace {

class EmploymentHistoryDMTest : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    Exec("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (1, 'Ann', 'Test', 'F')");
    Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID) values (10, 1, 0)");
    Exec("insert into PERSONINFO (PERSON_ID, CLIENT_ID, PERSON_TYPE_ID) values (11, 1, 1)");
  }
  void Exec(const std::string& aSQL) { FDB->ExecuteSQL(aSQL, true); }
  TdmEmploymentHistory Module() { return TdmEmploymentHistory(FDB.get()); }
};

TEST_F(EmploymentHistoryDMTest, SavedTiersLoadBackInOrderWithOpenEndsAndWholeDays) {
  TEmploymentHistory history;
  history.AddTier(-1, EncodeDate(2009, 12, 31), 100);
  history.AddTier(EncodeDate(2010, 1, 1) + 0.75, -1, 62.5);
  Module().SetHistory(10, htEmployment, history);

  int notices = 0;
  TEmploymentHistory loaded(
      TNotifyEvent(&notices, [](void* aCount, TKIVUObject*) { ++*static_cast<int*>(aCount); }));
  Module().GetEmploymentHistory(10, loaded);
  ASSERT_EQ(loaded.Count(), 2);
  EXPECT_EQ(loaded.GetTier(0).StartDate(), -1);
  EXPECT_EQ(loaded.GetTier(0).EndDate(), EncodeDate(2009, 12, 31));
  EXPECT_EQ(loaded.GetTier(0).Percent(), 100);
  EXPECT_EQ(loaded.GetTier(1).StartDate(), EncodeDate(2010, 1, 1));  // the time of day is dropped
  EXPECT_EQ(loaded.GetTier(1).EndDate(), -1);
  EXPECT_EQ(loaded.GetTier(1).Percent(), 62.5);
  EXPECT_EQ(notices, 2);  // one a tier; the empty history sent none for its clearing
  EXPECT_EQ(CellText("select TEMPORARYSVC from EMPLOYMENTHISTORYINFO where PERSON_ID=10 and PERCENTEMPLOYED=100"), "F");
}

TEST_F(EmploymentHistoryDMTest, KindsAndPersonsStayApartAndAnEmptyHistoryDeletesOnlyItsOwnKind) {
  TEmploymentHistory employment, plan, spouse;
  employment.AddTier(-1, -1, 100);
  plan.AddTier(EncodeDate(2001, 5, 1), -1, 80);
  plan.AddTier(EncodeDate(2003, 5, 1), -1, 90);
  spouse.AddTier(-1, -1, 50);
  TdmEmploymentHistory module = Module();
  module.SetEmploymentHistory(10, employment);
  module.SetPlanHistory(10, plan);
  module.SetPlanHistory(11, spouse);

  TEmploymentHistory loaded;
  module.GetPlanHistory(10, loaded);
  EXPECT_EQ(loaded.Count(), 2);
  EXPECT_EQ(loaded.GetTier(0).Percent(), 80);
  module.GetEmploymentHistory(10, loaded);
  ASSERT_EQ(loaded.Count(), 1);
  EXPECT_EQ(loaded.GetTier(0).Percent(), 100);
  module.GetEmploymentHistory(11, loaded);
  EXPECT_EQ(loaded.Count(), 0);

  module.SetPlanHistory(10, TEmploymentHistory());
  EXPECT_FALSE(module.GetPlanHistoryExists(10));
  EXPECT_TRUE(module.GetEmploymentHistoryExists(10));
  EXPECT_TRUE(module.GetPlanHistoryExists(11));
  module.ClearEmploymentHistory(10);
  EXPECT_EQ(Count("EMPLOYMENTHISTORYINFO", "PERSON_ID=10"), 0);
  EXPECT_EQ(Count("EMPLOYMENTHISTORYINFO", "PERSON_ID=11"), 1);
}

TEST_F(EmploymentHistoryDMTest, AFailedInsertKeepsThePreviousRows) {
  TEmploymentHistory before;
  before.AddTier(-1, -1, 75);
  TdmEmploymentHistory module = Module();
  module.SetPlanHistory(10, before);
  FDB->ExecuteScript(
      "create exception E_TEST_REFUSED 'refused';\n"
      "SET TERM ^ ;\n"
      "create trigger TEST_REFUSE for EMPLOYMENTHISTORYINFO before insert as begin\n"
      "  if (new.PERCENTEMPLOYED = 13) then exception E_TEST_REFUSED;\n"
      "end^\n"
      "SET TERM ; ^\n");

  TEmploymentHistory after;
  after.AddTier(-1, EncodeDate(2005, 1, 1), 100);
  after.AddTier(EncodeDate(2005, 1, 2), -1, 13);
  EXPECT_THROW(module.SetPlanHistory(10, after), std::runtime_error);

  TEmploymentHistory loaded;
  module.GetPlanHistory(10, loaded);
  ASSERT_EQ(loaded.Count(), 1);
  EXPECT_EQ(loaded.GetTier(0).Percent(), 75);
}

}  // namespace
}  // namespace kivu::test
