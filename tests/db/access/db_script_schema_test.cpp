// Scripts, schema questions, the program-version log and the upgrade run.
#include <gtest/gtest.h>

#include "db_fixture.h"

namespace kivu::test {
namespace {

const char* const kSchemaScript = R"(
/* A small schema in the style of the client database. */
create domain DM_KEY as integer;
create domain DM_BOOL as char(1) default 'F' check (value in ('T', 'F'));
create generator GEN_CLIENT_ID;
create table CLIENTINFO (
  CLIENT_ID DM_KEY not null,
  LASTNAME varchar(40),
  ACTIVE DM_BOOL,
  CREATED date,
  constraint PK_CLIENTINFO primary key (CLIENT_ID));
create table PERSONINFO (
  PERSON_ID integer not null primary key,
  CLIENT_ID DM_KEY,
  constraint FK_PERSON_CLIENT foreign key (CLIENT_ID) references CLIENTINFO (CLIENT_ID) on delete cascade);
SET TERM ^ ;
create trigger TRIG_CLIENTINFO_BI for CLIENTINFO before insert as
begin
  if (new.CLIENT_ID is null) then new.CLIENT_ID = gen_id(GEN_CLIENT_ID, 1); -- keys; from the generator
  new.CREATED = 'NOW';
end^
create procedure NEXT_CLIENT returns (ID integer) as
declare variable N integer;
begin
  select gen_id(GEN_CLIENT_ID, 0) from rdb$database into :N;
  ID = :N + 1;
  suspend;
end^
SET TERM ; ^
commit;
insert into CLIENTINFO (LASTNAME) values ('Smith; Jr.');
insert into CLIENTINFO (LASTNAME, ACTIVE) values ('O''Hara', 'T');
)";

class DBScriptTest : public DBFixture {
protected:
  void SetUp() override {
    DBFixture::SetUp();
    ConnectOrFail();
  }
};

TEST_F(DBScriptTest, ScriptWithSetTermBuildsTheSchema) {
  FDB->ExecuteScript(kSchemaScript);
  EXPECT_EQ(Count("CLIENTINFO"), 2);
  auto c = FDB->CreateCursor(nullptr, "select CLIENT_ID, LASTNAME, ACTIVE, CREATED from CLIENTINFO order by CLIENT_ID");
  c->First();
  EXPECT_EQ(c->Fields(0).AsInteger(), 1);
  EXPECT_EQ(c->Fields(1).AsString(), "Smith; Jr.");
  EXPECT_FALSE(c->Fields(2).AsBoolean());  // the domain's default "F"
  EXPECT_GT(c->Fields(3).AsDateTime(), 40000.0);
  c->Next();
  EXPECT_EQ(c->Fields(1).AsString(), "O'Hara");
  EXPECT_TRUE(c->Fields(2).AsBoolean());
  c.reset();
  auto p = FDB->CreateCursor(nullptr, "select ID from NEXT_CLIENT");
  p->First();
  EXPECT_EQ(p->Fields(0).AsInteger(), 3);
}

TEST_F(DBScriptTest, BrokenScriptRaisesAndCommitsNothing) {
  FDB->ExecuteSQL("create table T (A integer not null)", true);
  const std::string script =
      "insert into T values (1);\n"
      "insert into T values (2);\n"
      "insert into T values (null);\n"
      "insert into T values (4);\n";
  try {
    FDB->ExecuteScript(script);
    FAIL() << "the script should fail";
  } catch (const EKIVUException& e) {
    const std::string message = e.what();
    EXPECT_EQ(message.rfind("Script Error:", 0), 0u) << message;
    EXPECT_NE(message.find("Line 3: insert into T values (null)"), std::string::npos) << message;
    EXPECT_NE(message.find("\"T\".\"A\""), std::string::npos) << message;  // the engine's own error lines
  }
  EXPECT_EQ(Count("T"), 0);

  EXPECT_THROW(FDB->ExecuteScript("create table U (A integer);\ncreate tabel V (B integer);"), EKIVUException);
  EXPECT_FALSE(FDB->TableExists("U"));
}

TEST_F(DBScriptTest, SchemaQuestions) {
  FDB->ExecuteScript(kSchemaScript);
  EXPECT_TRUE(FDB->TableExists("clientinfo"));
  EXPECT_FALSE(FDB->TableExists("NOSUCHTABLE"));
  EXPECT_TRUE(FDB->FieldExists("ClientInfo", "lastname"));
  EXPECT_FALSE(FDB->FieldExists("ClientInfo", "FIRSTNAME"));
  EXPECT_FALSE(FDB->FieldExists("ClientInfo' or '1'='1", "LASTNAME"));

  std::string text;
  EXPECT_TRUE(FDB->FieldDomain("clientinfo", "active", text));
  EXPECT_EQ(text, "DM_BOOL");
  EXPECT_TRUE(FDB->GetFieldSource("CLIENTINFO", "CLIENT_ID", text));
  EXPECT_EQ(text, "DM_KEY");
  EXPECT_FALSE(FDB->GetFieldSource("CLIENTINFO", "NOPE", text));
  EXPECT_EQ(text, "");
  EXPECT_TRUE(FDB->DomainExists("dm_bool", text));
  EXPECT_EQ(text, "check (value in ('T', 'F'))");
  EXPECT_FALSE(FDB->DomainExists("DM_NONE", text));

  EXPECT_TRUE(FDB->GeneratorExists("gen_client_id"));
  EXPECT_FALSE(FDB->GeneratorExists("GEN_NONE"));
  std::string table, source;
  EXPECT_TRUE(FDB->TriggerExists("trig_clientinfo_bi", table, source));
  EXPECT_EQ(table, "CLIENTINFO");
  EXPECT_EQ(source.rfind("as", 0), 0u) << source;
  EXPECT_FALSE(FDB->TriggerExists("TRIG_NONE", table, source));
  EXPECT_EQ(table, "");
  EXPECT_EQ(source, "");

  EXPECT_TRUE(FDB->GetConstraintExists("CLIENTINFO", "PK_CLIENTINFO", text));
  EXPECT_EQ(text, "PRIMARY KEY");
  EXPECT_TRUE(FDB->FKExists("PERSONINFO", "FK_PERSON_CLIENT"));
  EXPECT_FALSE(FDB->FKExists("PERSONINFO", "PK_CLIENTINFO"));

  std::vector<std::string> names;
  EXPECT_TRUE(FDB->GetPrimaryKeys("CLIENTINFO", names));
  EXPECT_EQ(names, std::vector<std::string>{"PK_CLIENTINFO"});
  EXPECT_TRUE(FDB->TableFields("clientinfo", names));
  EXPECT_EQ(names, (std::vector<std::string>{"CLIENT_ID", "LASTNAME", "ACTIVE", "CREATED"}));
  EXPECT_EQ(FDB->TablePK("CLIENTINFO"), "CLIENT_ID");
  EXPECT_EQ(FDB->GetKeyField("PERSONINFO"), "PERSON_ID");
  EXPECT_EQ(FDB->GetTableFields("CLIENTINFO", "client_id, Created"), "LASTNAME,ACTIVE");

  // Questions leave no transaction of their own open.
  EXPECT_FALSE(FDB->IBConn().DefaultTransaction().InTransaction());

  EXPECT_GT(FDB->GetMaxDateTime("CLIENTINFO", "CREATED"), 40000.0);
  EXPECT_EQ(FDB->GetMaxDateTime("CLIENTINFO", "NOPE"), -1.0);
  EXPECT_EQ(FDB->GetMaxDateTime("PERSONINFO", "CLIENT_ID"), -1.0);  // no rows: null maximum
}

TEST_F(DBScriptTest, ProgramVersionIsLoggedOncePerVersion) {
  FDB->ExecuteScript(R"(
create generator GEN_MISC_ID;
create table APPVERSIONLOG (APPVERSION_ID integer not null primary key, APPVERSION varchar(40),
  EXE_DATE date, APP_TYPE varchar(10));
SET TERM ^ ;
create trigger TRIG_APPVERSIONLOG_BI for APPVERSIONLOG before insert as
begin
  if (new.APPVERSION_ID is null) then new.APPVERSION_ID = gen_id(GEN_MISC_ID, 1);
end^
SET TERM ; ^
)");
  FDB->Disconnect();

  for (int run = 0; run < 2; ++run) {
    auto db = MakeAccess("1.4.0.12Dorvalia");
    db->Connect();
    ASSERT_EQ(db->ErrorCode(), 0) << db->Error();
    db->Disconnect();
    db->Connect();  // once per run only
  }
  auto db = MakeAccess("1.5.0.1Dorvalia");
  db->Connect();
  auto c = db->CreateCursor(nullptr, "select APPVERSION, EXE_DATE, APP_TYPE from APPVERSIONLOG order by APPVERSION_ID");
  std::vector<std::string> versions;
  for (c->First(); !c->Eof(); c->Next()) {
    versions.push_back(c->Fields(0).AsString());
    EXPECT_DOUBLE_EQ(c->Fields(1).AsDateTime(), 45000.5);
    EXPECT_EQ(c->Fields(2).AsString(), "RQN");
  }
  EXPECT_EQ(versions, (std::vector<std::string>{"1.4.0.12Dorvalia", "1.5.0.1Dorvalia"}));
}

TEST_F(DBScriptTest, NoVersionLogDuringTheUpgrade) {
  FDB->Disconnect();
  auto db = MakeAccess("2.0.0.1Dorvalia");
  db->UpdateDB(false, {}, [](TDBAccess& aDB, bool, const TDBStatusProc&) {
    aDB.ExecuteScript(
        "create table APPVERSIONLOG (APPVERSION_ID integer, APPVERSION varchar(40), EXE_DATE date, "
        "APP_TYPE varchar(10));");
    return true;
  });
  ASSERT_EQ(db->ErrorCode(), 0) << db->Error();
  db->Connect();
  ASSERT_EQ(db->ErrorCode(), 0) << db->Error();
  EXPECT_EQ(db->GetRecordCount(nullptr, "APPVERSIONLOG", ""), 1);  // written at the connect after it
}

TEST_F(DBScriptTest, FailedVersionLogLeavesTheModuleDisconnected) {
  FDB->Disconnect();
  auto db = MakeAccess("1.4.0.12Dorvalia");  // this database has no APPVERSIONLOG
  db->Connect();
  EXPECT_EQ(db->ErrorCode(), 100);
  EXPECT_NE(db->Error().find("APPVERSIONLOG"), std::string::npos) << db->Error();
  EXPECT_FALSE(db->Connected());
}

TEST_F(DBScriptTest, UpgradeRunsOnItsOwnConnectionAndMapsFailures) {
  FDB->Disconnect();
  bool ran = false;
  std::vector<std::string> messages;
  FDB->UpdateDB(
      true, [&](const std::string& m) { messages.push_back(m); },
      [&](TDBAccess& db, bool aCheckAll, const TDBStatusProc& status) {
        ran = true;
        EXPECT_TRUE(aCheckAll);
        EXPECT_TRUE(db.Connected());
        db.ExecuteSQL("create table STEP1 (A integer)", true);
        status("Step 1001");
        return true;
      });
  EXPECT_TRUE(ran);
  EXPECT_EQ(messages, std::vector<std::string>{"Step 1001"});
  EXPECT_FALSE(FDB->Connected());
  EXPECT_EQ(FDB->ErrorCode(), 0);

  EXPECT_THROW(FDB->UpdateDB(false, {}, [](TDBAccess&, bool, const TDBStatusProc&) -> bool {
    throw EEncryptedDatabase("the file is enciphered");
  }),
               EEncryptedDatabase);
  EXPECT_EQ(FDB->ErrorCode(), 200);
  EXPECT_EQ(FDB->Error(), "Encrypted Database the file is enciphered");
  EXPECT_FALSE(FDB->Connected());

  EXPECT_THROW(FDB->UpdateDB(false, {}, [](TDBAccess&, bool, const TDBStatusProc&) -> bool {
    throw ENotSingleConnection("2 users are connected");
  }),
               ENotSingleConnection);
  EXPECT_EQ(FDB->Error(), "Exception in Update DB: 2 users are connected");

  FDB->UpdateDB(false, {}, [](TDBAccess& db, bool, const TDBStatusProc&) -> bool {
    db.ExecuteSQL("alter table NOSUCH add X integer", true);
    return true;
  });
  EXPECT_EQ(FDB->ErrorCode(), 200);
  EXPECT_EQ(FDB->Error().rfind("Exception in Update DB: ", 0), 0u) << FDB->Error();
  EXPECT_FALSE(FDB->Connected());

  FDB->Connect();
  EXPECT_TRUE(FDB->TableExists("STEP1"));
}

// A database the upgrade cannot reach keeps the connection's own code, so
// start-up can tell a missing file from a failed upgrade step.
TEST(UpdateDBReach, AFileThatIsNotThereKeepsItsConnectionCode) {
  TDBAccess db(TestParams("/nonexistent-kivu-folder/none.fdb"));
  bool ran = false;
  db.UpdateDB(false, {}, [&ran](TDBAccess&, bool, const TDBStatusProc&) -> bool { return ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_EQ(db.ErrorCode(), 101) << db.Error();
  EXPECT_EQ(db.Error().rfind("Exception in Update DB: ", 0), 0u) << db.Error();
  EXPECT_FALSE(db.Connected());
}

}  // namespace
}  // namespace kivu::test

