#include "shell/conn/conn_tests.h"

#include <QApplication>

#include "db/access/db_access.h"
#include "db/access/db_connection.h"
#include "db/access/db_errors.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "db/access/fb_client_lib.h"
#include "datamodules/master_dm.h"
#include "settings/fb_conn_lib_config.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

struct TWaitCursor {
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

std::string WithDelimiter(std::string aFolder) {
  if (!aFolder.empty() && aFolder.back() != '/') aFolder += '/';
  return aFolder;
}

bool TestClient(const std::string& aServer, const std::string& aPath, const std::string& aUserName,
                const std::string& aPassword, std::string& aError) {
  TWaitCursor wait;
  TDBAccess access;
  if (access.TestConnection(aServer, "", aPath, aUserName, aPassword)) return true;
  aError = access.TestError();
  return false;
}

}  // namespace

bool TestSupportConnection(const TSupportTest& aTest, std::string& aError) {
  TWaitCursor wait;
  try {
    std::string reason;
    if (!FBLibAvailable(GetFBConnLibConfig().SupportDBLibFileType(), &reason)) throw EDBClientLibError(reason);
    TDBConnection conn;
    conn.SetDatabaseName(BuildConnectionString(aTest.LocalProtocol ? std::string() : aTest.Server, "",
                                               WithDelimiter(aTest.Folder) + kReportsDBFileName));
    conn.SetUserName(aTest.UserName);
    conn.SetPassword(aTest.Password);
    conn.Connect();
    conn.Disconnect();
    return true;
  } catch (const std::exception& e) {
    aError = Format("The support data file (%s) could not be opened: %s",
                    {std::string(kReportsDBFileName), std::string(e.what())});
    return false;
  }
}

TConnTestOutcome TestLocalConnections(const std::string& aClientDB, const std::string& aUserName,
                                      const std::string& aPassword, const std::string& aSupportFolder) {
  TConnTestOutcome outcome;
  std::string error;
  if (!TestClient("", aClientDB, aUserName, aPassword, error)) {
    outcome.Text = "An exception occurred attempting to connect to the client database file: " + error;
    outcome.Caption = "Unable to Connect to Local Client Database";
    return outcome;
  }
  if (!TestSupportConnection({true, "localhost", aUserName, aPassword, aSupportFolder}, error)) {
    outcome.Text = error;
    outcome.Caption = "Unable to Connect to Local Support Database";
    return outcome;
  }
  return {true, "The attempt to connect to the local databases was successful.", "Connections Successful"};
}

TConnTestOutcome TestRemoteConnections(const TRemoteConnTest& aTest) {
  TConnTestOutcome outcome;
  std::string error;
  // A remote test always goes over TCP/IP, even to this machine.
  const std::string server = aTest.Server.empty() ? std::string("localhost") : aTest.Server;
  if (!TestClient(server, aTest.ClientDB, aTest.UserName, aTest.Password, error)) {
    outcome.Text = "An exception occurred attempting to connect to the client database file: " + error;
    outcome.Caption = "Unable to Connect to Remote Client Database";
    return outcome;
  }
  const TSupportTest support{aTest.SupportDBsAreLocal, aTest.SupportDBsAreLocal ? "localhost" : aTest.SupportServer,
                             aTest.SupportUserName, aTest.SupportPassword, aTest.SupportFolder};
  if (!TestSupportConnection(support, error)) {
    outcome.Text = error;
    outcome.Caption = "Unable to Connect to Remote Support Database";
    return outcome;
  }
  return {true, "The attempt to connect to the remote databases was successful.", "Connections Successful"};
}

bool AdviserHasAdminRights() {
  try {
    TdmMaster& master = GetMasterDM();
    if (master.AgentID() <= 0 || !master.DBAccess().Connected()) return false;
    TDBAccess& db = master.DBAccess();
    auto tx = db.CreateTransaction(true);
    auto cursor = db.CreateCursor(tx.get(), "select ADMINRIGHTS from AGENTINFO where AGENT_ID = :AGENT_ID");
    cursor->ParamByName("AGENT_ID").SetAsInteger(master.AgentID());
    cursor->Open();
    const bool admin = !cursor->Eof() && !cursor->Fields(0).IsNull() && cursor->Fields(0).AsString() == "T";
    cursor.reset();
    tx->Commit();
    return admin;
  } catch (const std::exception&) {
    return false;
  }
}

void ExecuteClientSQL(const std::string& aSQL, bool aAutoCommit) { GetMasterDM().DBAccess().ExecuteSQL(aSQL, aAutoCommit); }

}  // namespace kivu
