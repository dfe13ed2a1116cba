#include "db/access/db_program_options.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "db_fixture.h"
#include "shared/cmdline.h"
#include "shared/diag_logger.h"
#include "shared/file_routines.h"

namespace kivu::test {
namespace {

class DBProgramOptionsTest : public DBFixture {
protected:
  void SetUp() override {
    DBFixture::SetUp();
    FLog = MakeTempFileName("kivu_dbmon");
    FOldLog = DiagLogger().LogFileName();
    DiagLogger().SetLogFileName(FLog);
    DiagLogger().SetCategory("Main");
  }
  void TearDown() override {
    FDB.reset();
    SetCommandLine(std::vector<std::string>{"kivu"});
    InitCodeSiteLogging();
    DiagLogger().SetLogFileName(FOldLog);
    std::remove(FLog.c_str());
    DBFixture::TearDown();
  }
  // Connects with the program's options under the switches and inserts a row
  // whose value must never reach the trace.
  void RunWith(std::vector<std::string> aSwitches) {
    aSwitches.insert(aSwitches.begin(), "kivu");
    SetCommandLine(aSwitches);
    InitCodeSiteLogging();
    FDB = std::make_unique<TDBAccess>(FParams, ProgramDBAccessOptions());
    ConnectOrFail();
    FDB->ExecuteSQL("create table NOTES (NOTE_ID integer not null primary key, BODY varchar(40))", true);
    auto tx = FDB->CreateTransaction(false);
    auto ins = FDB->CreateDSQL(tx.get(), TDBAccess::BuildInsert("NOTES", "NOTE_ID, BODY"));
    ins->ParamByName("NOTE_ID").SetAsInteger(1);
    ins->ParamByName("BODY").SetAsString("SECRET_VALUE_42");
    ins->Execute();
    tx->Commit();
  }
  std::string LogText() const {
    std::ifstream in(FLog, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::string FLog, FOldLog;
};

TEST_F(DBProgramOptionsTest, StatementTextsReachTheLogUnderDBMonitorWithoutValues) {
  RunWith({"/DBMonitor", "/CS"});
  const std::string log = LogText();
  EXPECT_NE(log.find("DB Monitor"), std::string::npos) << log;
  EXPECT_NE(log.find("NOTES"), std::string::npos) << log;
  EXPECT_EQ(log.find("SECRET_VALUE_42"), std::string::npos) << log;
  EXPECT_EQ(DiagLogger().Category(), "Main");
}

TEST_F(DBProgramOptionsTest, NothingIsWrittenWhileLoggingIsOffOrWithoutTheSwitch) {
  RunWith({"/DBMonitor"});
  EXPECT_EQ(LogText(), "");
  EXPECT_TRUE(ProgramDBAccessOptions().DBMonitor);
  SetCommandLine(std::vector<std::string>{"kivu", "/CS"});
  const TDBAccessOptions options = ProgramDBAccessOptions();
  EXPECT_FALSE(options.DBMonitor);
  EXPECT_FALSE(options.MonitorProc);
}

}  // namespace
}  // namespace kivu::test
