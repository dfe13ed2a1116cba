#pragma once
// Where the report store is, as the connection settings say. The settings'
// connection parameters and the database layer's share a name, so their
// headers never meet in one file: this bridge hands the answer on in a form
// of its own.
#include <string>

#include "shared/fb_lib_file_type.h"

namespace kivu {

inline constexpr const char* kReportStoreDBFileName = "WQHReports.FDB";

struct TReportStoreConnTarget {
  std::string Server;  // empty for the embedded engine
  std::string DatabasePath;
  std::string UserName;
  std::string Password;
  std::string Description;  // for the log: server, protocol, path and user
  TFBLibFileType LibType = flft12;
};

// The report store through TINIFileConfig::ConfigSupportConn (tdbctReports,
// "WQHReports.FDB", so "/SupportPath" and "/SupportServer" apply) and the
// client library the settings name for support databases.
TReportStoreConnTarget ConfigReportStoreConn();

}  // namespace kivu
