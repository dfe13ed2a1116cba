#pragma once
// The five parameters a database connection needs, as the connection
// settings prepare them. The database layer fills its connection from them
// (DatabaseName: "host:path" over TCP/IP, the plain path for the embedded
// engine).
#include <string>

namespace kivu {

enum class TDBProtocol { dbpLocal, dbpTCPIP };

// The database layer has a struct of the same spelling (db/access/db_types.h)
// with other members. This one lives in a namespace of its own so the two
// never share a mangled name: with one name, the linker would keep one
// copy of each implicit member function for both layouts. The two headers
// still cannot meet in one source file; code that needs both keeps them in
// separate files.
namespace conn_setup {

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

}  // namespace conn_setup

using conn_setup::TDBConnectionParams;

}  // namespace kivu
