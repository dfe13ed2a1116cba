#pragma once
// The five parameters a database connection needs, as the connection
// settings prepare them. The database layer fills its connection from them
// (DatabaseName: "host:path" over TCP/IP, the plain path for the embedded
// engine).
#include <string>

namespace kivu {

enum class TDBProtocol { dbpLocal, dbpTCPIP };

struct TDBConnectionParams {
  std::string Server;
  TDBProtocol Protocol = TDBProtocol::dbpLocal;
  std::string DatabasePath;
  std::string UserName;
  std::string Password;

  std::string DatabaseName() const {
    return Protocol == TDBProtocol::dbpTCPIP && !Server.empty() ? Server + ":" + DatabasePath : DatabasePath;
  }
  // For the log: everything but the password.
  std::string Describe() const {
    return "Server: " + Server + "; Protocol: " + (Protocol == TDBProtocol::dbpTCPIP ? "TCP/IP" : "Local") +
           "; Database: " + DatabasePath + "; User: " + UserName;
  }
};

}  // namespace kivu
