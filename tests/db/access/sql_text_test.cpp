#include <gtest/gtest.h>

#include "db/access/db_access.h"
#include "db/access/sql_text.h"

namespace kivu {
namespace {

using sqltext::ParseNamedParams;

TEST(SQLTextTest, NamedParametersBecomeMarkers) {
  struct Case {
    const char* SQL;
    const char* Expected;
    std::vector<std::string> Names;
  };
  const Case cases[] = {
      {"select * from T where SSN = :ssn or ALT = :ssn", "select * from T where SSN = ? or ALT = ?", {"ssn", "ssn"}},
      {"insert into T (A, B) values (:A,:B)", "insert into T (A, B) values (?,?)", {"A", "B"}},
      {"update T set N = ':x' where ID = :ID", "update T set N = ':x' where ID = ?", {"ID"}},
      {"select \"a:b\" from T where X=:X_1$", "select \"a:b\" from T where X=?", {"X_1$"}},
      {"select 1 from T -- :c\nwhere A = :A", "select 1 from T -- :c\nwhere A = ?", {"A"}},
      {"select 1 /* :c */ from T where A = :A", "select 1 /* :c */ from T where A = ?", {"A"}},
      {"select 'it''s :x' from T where A=:A", "select 'it''s :x' from T where A=?", {"A"}},
      {"select 1 from T where A = :1", "select 1 from T where A = :1", {}},
      {"select ':unterminated", "select ':unterminated", {}},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseNamedParams(c.SQL);
    EXPECT_EQ(parsed.SQL, c.Expected) << c.SQL;
    EXPECT_EQ(parsed.Names, c.Names) << c.SQL;
  }
}

// Field and parameter names match whatever their case, and only whole: a
// name that starts another, or differs in one letter at its end, is another.
TEST(SQLTextTest, SameTextIgnoresCaseOnly) {
  struct Case {
    const char* A;
    const char* B;
    bool Same;
  };
  const Case cases[] = {
      {"FirstName", "FIRSTNAME", true}, {"firstname", "FirstName", true}, {"", "", true},
      {"GEN_ID_1$", "gen_id_1$", true}, {"FirstName", "FirstNames", false}, {"FirstNames", "FirstName", false},
      {"DOB", "DOC", false},            {"DOB", "", false},               {"A_B", "A-B", false},
  };
  for (const Case& c : cases) EXPECT_EQ(sqltext::SameText(c.A, c.B), c.Same) << c.A << " / " << c.B;
}

TEST(SQLTextTest, ProcedureBodiesAreNotScannedForParameters) {
  EXPECT_TRUE(sqltext::IsDefinitionStatement("CREATE TRIGGER TRIG_T_BI FOR T ..."));
  EXPECT_TRUE(sqltext::IsDefinitionStatement("create or alter procedure P returns (x integer) as ..."));
  EXPECT_TRUE(sqltext::IsDefinitionStatement("/* c */ recreate trigger X ..."));
  EXPECT_TRUE(sqltext::IsDefinitionStatement("execute block as begin end"));
  EXPECT_FALSE(sqltext::IsDefinitionStatement("create table T (A integer)"));
  EXPECT_FALSE(sqltext::IsDefinitionStatement("update T set A = :A"));
}

TEST(SQLTextTest, IdentifiersAndConditions) {
  for (const char* good : {"T", "CLIENTINFO", "Client_Id", "RDB$RELATIONS", "A123456789012345678901234567890"}) {
    EXPECT_TRUE(sqltext::IsIdentifier(good)) << good;
  }
  for (const char* bad : {"", "1T", "_T", "T;", "T T", "T--", "\"T\"", "A12345678901234567890123456789012", "T'"}) {
    EXPECT_FALSE(sqltext::IsIdentifier(bad)) << bad;
  }
}

TEST(SQLTextTest, ConditionsAreColumnComparisonsAndNothingElse) {
  // The program's own conditions.
  for (const char* good : {"Client_Id = :Client_Id and (A in (1, 2) or B is null) and C <> 3", "PERSON_ID = :PERSON_ID",
                           "NAME is not null and PERSON_ID > 1", "VERSION_ID >= 1001", "ID = 1", "Config_Id=:Config_Id",
                           "not (A = :A) or B not in (:B1, :B2) and C != -1 and C.PLAN_ID <= D", "A<=:A AND B>=2"}) {
    EXPECT_NO_THROW(sqltext::CheckCondition(good)) << good;
  }
  for (const char* bad : {"A = 'x'", "A = \"x\"", "A = 1; drop table T", "A = 1 -- c", "A = 1 /* c */",
                          ":ID or 1=1", "ID = :ID or 1=1", "1 = 1",
                          "ID in (select RDB$RELATION_ID from RDB$RELATIONS)",
                          "exists (select 1 from RDB$USERS)", "ID = (select max(ID) from T)",
                          "ID = gen_id(GEN_T, 1)", "ID = 1 union select PASSWD from USERS",
                          "ID = 1 or ID = ID + 1", "NAME like :N", "ID between 1 and 2", "ID = 1e5", "ID = 0x10",
                          "ID = :ID)", "(ID = :ID", "ID =", "and ID = 1", "ID = null", "ID in ()", "ID in (A)",
                          "ID = :", "T..ID = 1", "ID = 1 ||", "ID\x01= 1"}) {
    EXPECT_THROW(sqltext::CheckCondition(bad), EDBNameError) << bad;
  }
  EXPECT_THROW(sqltext::CheckCondition(std::string(100, '(') + "A = 1" + std::string(100, ')')), EDBNameError);
}

TEST(SQLTextTest, ScriptStatementsAndSetTerm) {
  const std::string script =
      "/* header; with a semicolon */\n"
      "create table T (A integer, B varchar(10));\n"
      "insert into T values (1, 'a;b');\n"
      "-- a comment; here\n"
      "SET TERM ^ ;\n"
      "create trigger TR for T before insert as begin new.A = 2; end^\n"
      "SET TERM ; ^\n"
      "commit;\n"
      "insert into T values (3, 'x')";
  const auto st = sqltext::SplitScript(script);
  ASSERT_EQ(st.size(), 5u);
  EXPECT_EQ(st[0].SQL, "create table T (A integer, B varchar(10))");
  EXPECT_EQ(st[0].Line, 2);
  EXPECT_EQ(st[1].SQL, "insert into T values (1, 'a;b')");
  EXPECT_EQ(st[2].SQL, "create trigger TR for T before insert as begin new.A = 2; end");
  EXPECT_EQ(st[2].Line, 6);
  EXPECT_EQ(st[3].SQL, "commit");
  EXPECT_EQ(st[4].SQL, "insert into T values (3, 'x')");
  EXPECT_EQ(st[4].Line, 9);
}

TEST(SQLTextTest, BuildInsertAndUpdateTexts) {
  EXPECT_EQ(TDBAccess::BuildInsert("T", "A, B"), "insert into T (A, B) values (:A,:B)");
  EXPECT_EQ(TDBAccess::BuildInsert("T", "A,B ,  C"), "insert into T (A,B ,  C) values (:A,:B,:C)");
  EXPECT_EQ(TDBAccess::BuildUpdate("T", "A, B", "ID = 1"), "update T set A=:A,B=:B where ID = 1");
  EXPECT_EQ(TDBAccess::BuildUpdate("T", "A", "ID = :ID"), "update T set A=:A where ID = :ID");
  std::string sql;
  TDBAccess::BuildInsert("SavingsInfo", "Savings_Id,\r\n  Client_Id", sql);
  EXPECT_EQ(sql, "insert into SavingsInfo (Savings_Id,\r\n  Client_Id) values (:Savings_Id,:Client_Id)");
  TDBAccess::BuildUpdate("ConfigInfo", "Config_Name", sql, "Config_Id=:Config_Id");
  EXPECT_EQ(sql, "update ConfigInfo set Config_Name=:Config_Name where Config_Id=:Config_Id");
  EXPECT_THROW(TDBAccess::BuildInsert("T; drop table X", "A"), EDBNameError);
  EXPECT_THROW(TDBAccess::BuildInsert("T", "A, B)--"), EDBNameError);
  EXPECT_THROW(TDBAccess::BuildUpdate("T", "A", "ID = 'x' or 1=1"), EDBNameError);
}

TEST(SQLTextTest, GeneratorLinks) {
  EXPECT_EQ(TDBAccess::GeneratorLinks().size(), 57u);
  const std::string text = TDBAccess::GeneratorLinksText();
  EXPECT_EQ(text.rfind("ACTINFO.ACT_ID=GEN_ACT_ID,AGENTINFO.AGENT_ID=GEN_AGENT_ID,", 0), 0u);
  EXPECT_NE(text.find(",RetireTaxTableInfo.RetireTaxTable_ID=GEN_RetireTaxTable_ID,"), std::string::npos);
  const std::string last = ",TSPCUSTOMALLOCINFO.TSPCUSTOMALLOC_ID=GEN_TSPCUSTOMALLOC_ID";
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
  EXPECT_EQ(TDBAccess::TableGenerator("pensioninfo"), "GEN_PENSION_ID");
  EXPECT_EQ(TDBAccess::TableGenerator("RATEOFRETURNINFO"), "GEN_ROR_ID");
  EXPECT_EQ(TDBAccess::TableGenerator("TSPCONTRIBTIERINFO"), "");
}

TEST(SQLTextTest, ConnectionStringsAndLocalHosts) {
  EXPECT_EQ(BuildConnectionString("", "3050", "/data/x.fdb"), "/data/x.fdb");
  EXPECT_EQ(BuildConnectionString("srv", "", "/data/x.fdb"), "srv:/data/x.fdb");
  EXPECT_EQ(BuildConnectionString("srv", "3051", "/data/x.fdb"), "srv/3051:/data/x.fdb");
  EXPECT_TRUE(IsLocalHost(""));
  EXPECT_TRUE(IsLocalHost("LocalHost"));
  EXPECT_TRUE(IsLocalHost("127.0.0.1"));
  EXPECT_FALSE(IsLocalHost("db.example.invalid"));
}

TEST(SQLTextTest, BooleanFlagTexts) {
  EXPECT_STREQ(DBBoolChars[0], "F");
  EXPECT_STREQ(DBBoolChars[1], "T");
  EXPECT_STREQ(DBBoolChar(true), "T");
}

}  // namespace
}  // namespace kivu

#include "db/access/fb_client_lib.h"

namespace kivu {
namespace {

TEST(ClientLibTest, OnlyTheFirebird3LibraryIsAvailable) {
  std::string reason;
  EXPECT_TRUE(FBLibAvailable(flft12, &reason));
  EXPECT_FALSE(FBLibAvailable(flft10, &reason));
  EXPECT_EQ(reason.rfind("The Firebird client library for on-disk structure 10.1 is not available", 0), 0u);
  EXPECT_EQ(FBLibODSVersion(flft10), "10.1");
  EXPECT_EQ(FBLibODSVersion(flft12), "12.0");
  EXPECT_EQ(OtherFBLibType(flft10), flft12);
}

}  // namespace
}  // namespace kivu
