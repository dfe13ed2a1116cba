// The records of a database data set as a grid sees them, over a table of
// an embedded database in a temporary folder.
#include <gtest/gtest.h>

#include "db/access/db_fixture.h"
#include "platform/griddata/db_record_set.h"

namespace kivu::test {
namespace {

using griddata::DBRecordSet;

class DBRecordSetTest : public DBFixture {
protected:
  void SetUp() override {
    DBFixture::SetUp();
    ConnectOrFail();
    FDB->ExecuteSQL("create table INCOMECHANGEINFO (INCOMECHANGE_ID integer not null primary key, STARTDATE date, PERCENT double precision)", true);
    FDB->ExecuteSQL("create generator GEN_INCOMECHANGE_ID", true);
    FDB->ExecuteSQL("set generator GEN_INCOMECHANGE_ID to 10", true);
    FDB->ExecuteScript("insert into INCOMECHANGEINFO values (1, '2001-01-01', 100);\ninsert into INCOMECHANGEINFO values (2, '2005-07-01', 50);\n");
  }
  std::string Cell(const std::string& aSQL) {
    auto c = FDB->CreateCursor(nullptr, aSQL);
    c->Open();
    std::string text = c->Eof() ? "<none>" : (c->Fields(0).IsNull() ? "<null>" : c->Fields(0).AsString());
    c.reset();
    FDB->IBConn().DefaultTransaction().Commit();
    return text;
  }
};

TEST_F(DBRecordSetTest, ValuesEditsInsertsAndDeletesGoThroughTheDataSet) {
  auto tx = FDB->CreateTransaction(false);
  auto ds = FDB->CreateDatasetSQL(tx.get(), "select * from INCOMECHANGEINFO order by INCOMECHANGE_ID");
  ds->Open();
  ds->MoveTo(1);
  DBRecordSet records(*ds);
  int resets = 0;
  records.AddResetListener([&] { ++resets; });
  ASSERT_EQ(records.RecordCount(), 2);
  EXPECT_EQ(ds->RecNo(), 1);  // reading the rows leaves the data set where it was
  const int percent = records.FindField("percent");
  const int start = records.FindField("STARTDATE");
  EXPECT_EQ(records.Value(1, percent), Variant(50.0));
  EXPECT_EQ(records.Value(0, start).Kind(), Variant::vkDate);

  records.SetValue(0, percent, Variant(Currency(75)));
  EXPECT_EQ(records.EditingRecord(), 0);
  EXPECT_EQ(records.Value(0, percent), Variant(75.0));
  records.Post();
  EXPECT_EQ(records.EditingRecord(), -1);
  EXPECT_EQ(records.Value(0, percent), Variant(75.0));

  records.InsertRecord(1);
  EXPECT_EQ(records.RecordCount(), 3);
  EXPECT_EQ(records.EditingRecord(), 1);
  records.SetValue(1, percent, Variant(25.0));
  EXPECT_EQ(records.Value(2, percent), Variant(50.0));
  records.Post();
  EXPECT_EQ(records.RecordCount(), 3);
  EXPECT_EQ(records.Value(1, percent), Variant(25.0));
  EXPECT_EQ(records.Value(1, records.FindField("INCOMECHANGE_ID")), Variant(std::int64_t{11}));

  records.DeleteRecord(2);
  EXPECT_EQ(records.RecordCount(), 2);
  tx->Commit();
  EXPECT_EQ(Cell("select PERCENT from INCOMECHANGEINFO where INCOMECHANGE_ID=1"), "75");
  EXPECT_EQ(Cell("select PERCENT from INCOMECHANGEINFO where INCOMECHANGE_ID=11"), "25");
  EXPECT_EQ(Cell("select count(*) from INCOMECHANGEINFO"), "2");
  EXPECT_GE(resets, 2);

  records.InsertRecord(records.RecordCount());
  EXPECT_EQ(records.RecordCount(), 3);
  records.Cancel();
  EXPECT_EQ(records.RecordCount(), 2);
}

}  // namespace
}  // namespace kivu::test
