// Editable data sets: posting by key with generator keys, changed columns
// only, failed posts, master-detail, calculated and lookup fields.
#include <gtest/gtest.h>

#include "db_fixture.h"

namespace kivu::test {
namespace {

class DBDataSetTest : public DBFixture {
protected:
  void SetUp() override {
    DBFixture::SetUp();
    ConnectOrFail();
    for (const char* ddl : {
             "create table PENSIONINFO (PENSION_ID integer not null primary key, NAME varchar(40), "
        "AMOUNT double precision, STARTDATE date, CHECK_OK integer check (CHECK_OK is null or CHECK_OK > 0))",
             "create generator GEN_PENSION_ID", "set generator GEN_PENSION_ID to 41",
             "create table AGENTINFO (AGENT_ID integer not null primary key, NAME varchar(40))",
             "create table CLIENTINFO (CLIENT_ID integer not null primary key, FIRSTNAME varchar(20), "
             "LASTNAME varchar(20), AGENT_ID integer)",
             "create table PERSONINFO (PERSON_ID integer not null primary key, CLIENT_ID integer, "
             "PERSON_TYPE_ID integer, FIRSTNAME varchar(20))"}) {
      FDB->ExecuteSQL(ddl, true);
    }
    FDB->ExecuteScript(
        "insert into AGENTINFO values (1, 'Ann Agent');\n"
        "insert into AGENTINFO values (2, 'Bob O''Brien');\n"
        "insert into CLIENTINFO values (10, 'Carl', 'Client', 2);\n"
        "insert into CLIENTINFO values (11, 'Dora', 'Doe', 1);\n"
        "insert into PERSONINFO values (100, 10, 0, 'Carl');\n"
        "insert into PERSONINFO values (101, 10, 1, 'Cathy');\n"
        "insert into PERSONINFO values (102, 11, 0, 'Dora');\n");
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

TEST_F(DBDataSetTest, InsertTakesTheGeneratorKeyEditUpdatesByKeyDeleteRemovesCancelWritesNothing) {
  auto tx = FDB->CreateTransaction(false);
  auto ds = FDB->CreateDataset(tx.get(), "PENSIONINFO", "");
  ds->Open();
  EXPECT_TRUE(ds->IsEmpty());

  ds->Append();
  EXPECT_EQ(ds->State(), dsInsert);
  ds->FieldByName("NAME").SetAsString("it's; drop table PENSIONINFO");
  ds->FieldByName("AMOUNT").SetAsFloat(1234.5);
  ds->Post();
  EXPECT_EQ(ds->State(), dsBrowse);
  EXPECT_EQ(ds->FieldByName("PENSION_ID").AsInteger(), 42);

  ds->Append();
  ds->FieldByName("NAME").SetAsString("never");
  ds->Cancel();
  EXPECT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(ds->FieldByName("NAME").AsString(), "it's; drop table PENSIONINFO");

  ds->Edit();
  ds->FieldByName("AMOUNT").SetAsFloat(99);
  ds->Post();
  tx->Commit();
  EXPECT_EQ(Cell("select count(*) from PENSIONINFO"), "1");
  EXPECT_EQ(Cell("select NAME from PENSIONINFO where PENSION_ID=42"), "it's; drop table PENSIONINFO");
  EXPECT_EQ(Cell("select AMOUNT from PENSIONINFO where PENSION_ID=42"), "99");

  ds->Refresh();
  ds->Delete();
  EXPECT_TRUE(ds->IsEmpty());
  tx->Commit();
  EXPECT_EQ(Cell("select count(*) from PENSIONINFO"), "0");
}

TEST_F(DBDataSetTest, TwoSetsOverOneRowEachWriteOnlyTheColumnTheyChanged) {
  auto tx = FDB->CreateTransaction(false);
  auto a = FDB->CreateDataset(tx.get(), "CLIENTINFO", "CLIENT_ID=:CLIENT_ID");
  auto b = FDB->CreateDataset(tx.get(), "CLIENTINFO", "CLIENT_ID=:CLIENT_ID");
  a->SetParam("CLIENT_ID", std::int64_t{10});
  b->SetParam("CLIENT_ID", std::int64_t{10});
  a->Open();
  b->Open();
  a->Edit();
  a->FieldByName("FIRSTNAME").SetAsString("Carlos");
  a->Post();
  b->Edit();
  b->FieldByName("LASTNAME").SetAsString("Cliente");
  b->Post();
  tx->Commit();
  EXPECT_EQ(Cell("select FIRSTNAME || ' ' || LASTNAME from CLIENTINFO where CLIENT_ID=10"), "Carlos Cliente");
}

TEST_F(DBDataSetTest, AFailedPostRaisesKeepsTheTypedValuesAndWritesNothing) {
  auto tx = FDB->CreateTransaction(false);
  auto ds = FDB->CreateDataset(tx.get(), "PENSIONINFO", "");
  ds->Open();
  ds->Append();
  ds->FieldByName("PENSION_ID").SetAsInteger(7);
  ds->FieldByName("NAME").SetAsString("typed");
  ds->FieldByName("CHECK_OK").SetAsInteger(-1);
  EXPECT_THROW(ds->Post(), EDBError);
  EXPECT_EQ(ds->State(), dsInsert);
  EXPECT_EQ(ds->FieldByName("NAME").AsString(), "typed");
  EXPECT_EQ(ds->FieldByName("CHECK_OK").AsInteger(), -1);
  EXPECT_TRUE(tx->InTransaction());
  tx->Rollback();
  EXPECT_EQ(Cell("select count(*) from PENSIONINFO"), "0");
}

TEST_F(DBDataSetTest, ATextLongerThanItsColumnIsRefusedAndTheRowKeepsItsValue) {
  auto tx = FDB->CreateTransaction(false);
  auto ds = FDB->CreateDataset(tx.get(), "CLIENTINFO", "");
  ds->Open();
  ASSERT_TRUE(ds->Locate("CLIENT_ID", std::int64_t{10}));
  ds->Edit();
  ds->FieldByName("FIRSTNAME").SetAsString(std::string(20, 'x'));  // exactly fits
  ds->FieldByName("FIRSTNAME").DisplayLabel = "First Name";
  try {
    ds->FieldByName("FIRSTNAME").SetAsString(std::string(19, 'y') + "\xC3\xA9");  // 21 bytes
    ADD_FAILURE() << "a text longer than the column was taken";
  } catch (const EDBValueError& e) {
    EXPECT_STREQ(e.what(), "The text for First Name is too long: it can hold 20 characters.");
  }
  EXPECT_EQ(ds->FieldByName("FIRSTNAME").AsString(), std::string(20, 'x'));
  ds->Post();
  tx->Commit();
  EXPECT_EQ(Cell("select FIRSTNAME from CLIENTINFO where CLIENT_ID = 10"), std::string(20, 'x'));
}

TEST_F(DBDataSetTest, NamesAndConditionsAreCheckedBeforeAnySQLRuns) {
  const size_t linesBefore = MonitorLines.size();
  for (const std::string table : {"CLIENT INFO", "CLIENTINFO'", "CLIENTINFO;drop"}) {
    EXPECT_THROW(FDB->CreateDataset(nullptr, table, ""), EDBNameError) << table;
  }
  EXPECT_THROW(FDB->CreateDataset(nullptr, "CLIENTINFO", "LASTNAME='Doe'"), EDBNameError);
  EXPECT_THROW(FDB->CreateDataset(nullptr, "CLIENTINFO", {"FIRSTNAME", "1=1 or x"}, ""), EDBNameError);
  EXPECT_EQ(MonitorLines.size(), linesBefore);
}

TEST_F(DBDataSetTest, DetailFollowsTheMasterAndExtraFieldsAreCalculatedPerRow) {
  auto agents = FDB->CreateDataset(nullptr, "AGENTINFO", "");
  auto clients = FDB->CreateDatasetSQL(nullptr, "select * from CLIENTINFO order by CLIENT_ID");
  auto persons = FDB->CreateDataset(nullptr, "PERSONINFO", "Person_Type_Id=0 and client_Id=:client_Id");
  persons->SetMasterSource(clients.get());

  TDataSetField* full = TDBAccess::CreateCalculatedField(*clients, TDBFieldKind::String, "FullName", "", 0);
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->Size, 20);
  EXPECT_EQ(full->DisplayLabel, "FullName");
  EXPECT_EQ(TDBAccess::CreateCalculatedField(*clients, TDBFieldKind::String, "FULLNAME", "x", 5), nullptr);
  TDataSetField* agent = TDBAccess::CreateLookupField(*clients, TDBFieldKind::String, "AgentName", "Agent",
                                                      agents.get(), "AGENT_ID", "AGENT_ID", "NAME", 40);
  ASSERT_NE(agent, nullptr);
  int calcs = 0;
  clients->OnCalcFields = [&](TDBDataSet& aDS) {
    ++calcs;
    aDS.FieldByName("FullName")
        .SetAsString(aDS.FieldByName("FIRSTNAME").AsString() + " " + aDS.FieldByName("LASTNAME").AsString());
  };

  agents->Open();
  clients->Open();
  persons->Open();
  EXPECT_EQ(full->AsString(), "Carl Client");
  EXPECT_EQ(agent->AsString(), "Bob O'Brien");
  ASSERT_EQ(persons->RecordCount(), 1);
  EXPECT_EQ(persons->FieldByName("FIRSTNAME").AsString(), "Carl");

  ASSERT_TRUE(clients->Locate("CLIENT_ID", std::int64_t{11}));
  EXPECT_EQ(full->AsString(), "Dora Doe");
  EXPECT_EQ(agent->AsString(), "Ann Agent");
  ASSERT_EQ(persons->RecordCount(), 1);
  EXPECT_EQ(persons->FieldByName("PERSON_ID").AsInteger(), 102);

  clients->Edit();
  clients->FieldByName("FIRSTNAME").SetAsString("Dorothy");
  EXPECT_EQ(full->AsString(), "Dorothy Doe");
  EXPECT_THROW(full->SetAsString("typed"), EDBUsageError);
  clients->Cancel();
  EXPECT_GT(calcs, 0);
  EXPECT_EQ(full->AsString(), "Dora Doe");
}

TEST_F(DBDataSetTest, NavigationBookmarksAndObserversSwitchedOff) {
  struct Counter : IDataSetObserver {
    int Data = 0, Records = 0;
    void DataSetChanged(TDBDataSet&) override { ++Data; }
    void RecordChanged(TDBDataSet&) override { ++Records; }
  } counter;
  auto ds = FDB->CreateDatasetSQL(nullptr, "select * from PERSONINFO order by PERSON_ID");
  ds->AddObserver(&counter);
  ds->Open();
  EXPECT_TRUE(ds->Bof());
  ds->Last();
  const auto mark = ds->GetBookmark();
  EXPECT_EQ(ds->FieldByName("PERSON_ID").AsInteger(), 102);
  ds->Next();
  EXPECT_TRUE(ds->Eof());
  EXPECT_EQ(ds->FieldByName("PERSON_ID").AsInteger(), 102);
  ds->First();
  ds->Prior();
  EXPECT_TRUE(ds->Bof());
  EXPECT_EQ(ds->FieldByName("PERSON_ID").AsInteger(), 100);
  ds->GotoBookmark(mark);
  EXPECT_EQ(ds->RecNo(), 2);
  EXPECT_FALSE(ds->Locate("FIRSTNAME", std::string("Nobody")));
  EXPECT_EQ(ds->RecNo(), 2);
  EXPECT_THROW(ds->FieldByName("FIRSTNAME").SetAsString("x"), EDBUsageError);

  ds->DisableControls();
  const int data = counter.Data, records = counter.Records;
  ds->First();
  ds->Refresh();
  EXPECT_EQ(counter.Data, data);
  EXPECT_EQ(counter.Records, records);
  ds->EnableControls();
  EXPECT_EQ(counter.Data, data + 1);
  ds->RemoveObserver(&counter);
}

}  // namespace
}  // namespace kivu::test
