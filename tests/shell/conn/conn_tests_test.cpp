// The connection tests against real databases (embedded, and through the
// loopback server for the remote ones), the administrator rule of the
// diagnostics and the Exec SQL page.
#include "shell/conn/conn_tests.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <filesystem>

#include "db/access/db_transaction.h"
#include "datamodules/master_dm.h"
#include "db/schema/current_schema_template.h"
#include "shared/cmdline.h"
#include "shell/conn/conn_settings_frame.h"
#include "shell/conn/setup_database_config.h"
#include "shell/startup_registration.h"
#include "ui/framework/setup_form.h"

namespace kivu {
namespace {

using test::TestParams;
using test::TestServer;

// A client database and a support folder holding "WQHReports.FDB", on the
// embedded engine or, when the test server runs, on it.
class ConnTests : public test::DBFixture {
protected:
  void SetUp() override {
    DBFixture::SetUp();
    FSupport = FFolder->Path() + "/support";
    std::filesystem::create_directories(FSupport);
    TDBConnectionParams reports = TestParams(FSupport + "/WQHReports.FDB");
    reports.Server.clear();  // support files are opened locally in these tests
    reports.Port.clear();
    test::CreateTestDatabase(reports);
  }
  std::string FSupport;
};

TEST_F(ConnTests, TheLocalTestReportsSuccessOrWhichDatabaseFailed) {
  if (TestServer().Active()) GTEST_SKIP() << "local tests use the embedded engine";
  TConnTestOutcome ok = TestLocalConnections(FPath, FParams.UserName, FParams.Password, FSupport);
  EXPECT_TRUE(ok.Ok) << ok.Text;
  EXPECT_EQ(ok.Text, "The attempt to connect to the local databases was successful.");
  EXPECT_EQ(ok.Caption, "Connections Successful");

  TConnTestOutcome missing =
      TestLocalConnections(FFolder->Path() + "/absent.fdb", FParams.UserName, FParams.Password, FSupport);
  EXPECT_FALSE(missing.Ok);
  EXPECT_EQ(missing.Caption, "Unable to Connect to Local Client Database");
  EXPECT_EQ(missing.Text.rfind("An exception occurred attempting to connect to the client database file: ", 0), 0u)
      << missing.Text;

  TConnTestOutcome noSupport =
      TestLocalConnections(FPath, FParams.UserName, FParams.Password, FFolder->Path() + "/empty");
  EXPECT_FALSE(noSupport.Ok);
  EXPECT_EQ(noSupport.Caption, "Unable to Connect to Local Support Database");
  EXPECT_EQ(noSupport.Text.rfind("The support data file (WQHReports.FDB) could not be opened: ", 0),
            0u)
      << noSupport.Text;
}

TEST_F(ConnTests, RemoteTestsGoThroughTheServerAndLocalSupportFilesIgnoreTheSupportServer) {
  if (!TestServer().Active()) GTEST_SKIP() << "needs the loopback Firebird server (KIVU_FB_SERVER_STATE)";
  TRemoteConnTest test;
  test.Server = TestServer().Port.empty() ? TestServer().Host : TestServer().Host + "/" + TestServer().Port;
  test.ClientDB = FPath;
  test.UserName = FParams.UserName;
  test.Password = FParams.Password;
  test.SupportDBsAreLocal = true;
  test.SupportServer = "no-such-support-server.invalid";
  test.SupportFolder = FSupport;
  test.SupportUserName = FParams.UserName;
  test.SupportPassword = FParams.Password;
  TConnTestOutcome ok = TestRemoteConnections(test);
  EXPECT_TRUE(ok.Ok) << ok.Text;
  EXPECT_EQ(ok.Text, "The attempt to connect to the remote databases was successful.");

  test.SupportDBsAreLocal = false;
  TConnTestOutcome viaServer = TestRemoteConnections(test);
  EXPECT_FALSE(viaServer.Ok);
  EXPECT_EQ(viaServer.Caption, "Unable to Connect to Remote Support Database");

  test.ClientDB = FFolder->Path() + "/absent.fdb";
  EXPECT_EQ(TestRemoteConnections(test).Caption, "Unable to Connect to Remote Client Database");
}

// An adviser logged in on a current-schema database.
class ConnDiagnostics : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    RegisterStartupServices();
    SetMasterDBAccess(FDB.get());
    FDB->ExecuteSQL("insert into AGENTINFO (AGENT_ID, LOGINNAME, LOGINPASSWORD, ADMINRIGHTS) values (7, 'admin', 'x', 'T')",
                    true);
    FDB->ExecuteSQL("insert into AGENTINFO (AGENT_ID, LOGINNAME, LOGINPASSWORD, ADMINRIGHTS) values (8, 'plain', 'x', 'F')",
                    true);
  }
  void TearDown() override {
    SetCommandLine({"kivu"});
    FreeMasterDM();
    SetMasterDBAccess(nullptr);
    CurrentSchemaFixture::TearDown();
  }
  static bool PageOffered() {
    for (const TSetupFormClass* page : SetupFormsToOffer(true))
      if (page == &TfrmSetupDatabaseConfig::Class()) return true;
    return false;
  }
};

TEST_F(ConnDiagnostics, OnlyAnAdministratorInDebugModeSeesThem) {
  struct TCase {
    bool Debug;
    int Agent;
    bool Allowed;
  };
  for (const TCase& c : {TCase{false, 7, false}, TCase{true, 8, false}, TCase{true, 7, true}}) {
    SetCommandLine(c.Debug ? std::vector<std::string>{"kivu", "/debug"} : std::vector<std::string>{"kivu"});
    GetMasterDM().SetAgentID(c.Agent);
    EXPECT_EQ(ConnDiagnosticsAllowed(), c.Allowed) << c.Debug << " " << c.Agent;
    EXPECT_EQ(PageOffered(), c.Allowed);
  }
}

TEST_F(ConnDiagnostics, TheAdvisersRightsAreAskedWithTheIdentifierBound) {
  SetCommandLine({"kivu", "/debug"});
  GetMasterDM().SetAgentID(7);
  MonitorLines.clear();
  ASSERT_TRUE(ConnDiagnosticsAllowed());
  bool asked = false;
  for (const std::string& line : MonitorLines) {
    if (line.find("from AGENTINFO where AGENT_ID") == std::string::npos) continue;
    asked = true;
    EXPECT_EQ(line.find('7'), std::string::npos) << line;
    EXPECT_NE(line.find(':'), std::string::npos) << line;
  }
  EXPECT_TRUE(asked);
}

TEST_F(ConnDiagnostics, ExecSQLWithoutAutoCommitLeavesTheStatementUncommitted) {
  SetCommandLine({"kivu", "/debug"});
  GetMasterDM().SetAgentID(7);
  TfrmSetupDatabaseConfig page;
  EXPECT_TRUE(page.chkAutoCommit->isChecked());
  page.memSQL->setPlainText("insert into AGENTINFO (AGENT_ID, LOGINNAME, LOGINPASSWORD) values (20, 'typed', 'x')");
  page.chkAutoCommit->setChecked(false);
  page.ExecSQL();
  const std::string count = "select count(*) from AGENTINFO where AGENT_ID = 20";
  EXPECT_EQ(Count("AGENTINFO", "AGENT_ID = 20"), 1);  // the statement ran, in the open transaction
  EXPECT_EQ(CellText(count), "0");                    // a transaction of its own does not see it
  FDB->IBConn().DefaultTransaction().Rollback();
  EXPECT_EQ(CellText(count), "0");
  page.chkAutoCommit->setChecked(true);
  page.ExecSQL();
  EXPECT_EQ(CellText(count), "1");
}

}  // namespace
}  // namespace kivu
