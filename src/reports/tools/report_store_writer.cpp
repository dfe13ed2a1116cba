#include "reports/tools/report_store_writer.h"

#include <filesystem>

#include "db/access/db_access.h"
#include "db/access/db_connection.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "db/access/support_db_file.h"
#include "shared/rtl/exceptions.h"

namespace kivu::report {

namespace fs = std::filesystem;

namespace {

const char* kCreateReports =
    "CREATE TABLE Reports ("
    " Report_ID INTEGER NOT NULL PRIMARY KEY,"
    " ReportName VARCHAR(120),"
    " Category VARCHAR(120),"
    " TypeOfReport VARCHAR(40),"
    " ReportOrder INTEGER,"
    " IsParentReport CHAR(1),"
    " ParentReport_ID INTEGER,"
    " Orientation INTEGER,"
    " Fixed_Orientation CHAR(1),"
    " Params VARCHAR(2000),"
    " Properties BLOB SUB_TYPE TEXT,"
    " RevisedDate TIMESTAMP,"
    " Standalone CHAR(1),"
    " GroupName VARCHAR(120),"
    " Visible CHAR(1),"
    " ClearParentMargins CHAR(1),"
    " Icon BLOB SUB_TYPE BINARY,"
    " ICON_UPDATED TIMESTAMP,"
    " TheReport BLOB SUB_TYPE BINARY)";

const char* kInsertReport =
    "INSERT INTO Reports (Report_ID, ReportName, Category, TypeOfReport, ReportOrder, IsParentReport,"
    " ParentReport_ID, Orientation, Fixed_Orientation, Params, Properties, RevisedDate, Standalone, GroupName,"
    " Visible, ClearParentMargins, Icon, ICON_UPDATED, TheReport) VALUES (:Report_ID, :ReportName, :Category,"
    " :TypeOfReport, :ReportOrder, :IsParentReport, :ParentReport_ID, :Orientation, :Fixed_Orientation, :Params,"
    " :Properties, :RevisedDate, :Standalone, :GroupName, :Visible, :ClearParentMargins, :Icon, :ICON_UPDATED,"
    " :TheReport)";

}  // namespace

void WriteReportStore(const std::string& aFile, const std::vector<ReportStoreRow>& aRows) {
  const auto store = CreateSupportDatabase(aFile, "report store");
  TDBAccess& db = *store;
  db.ExecuteSQL(kCreateReports, true);
  auto tx = db.CreateTransaction(false);
  tx->StartTransaction();
  {
    auto insert = db.CreateDSQL(tx.get(), kInsertReport);
    for (const auto& row : aRows) {
      auto flag = [&](const char* aName, bool aValue) { insert->ParamByName(aName).SetAsBoolean(aValue); };
      insert->ParamByName("Report_ID").SetAsInteger(row.ReportID);
      insert->ParamByName("ReportName").SetAsString(row.ReportName);
      insert->ParamByName("Category").SetAsString(row.Category);
      insert->ParamByName("TypeOfReport").SetAsString(row.TypeOfReport);
      insert->ParamByName("ReportOrder").SetAsInteger(row.ReportOrder);
      flag("IsParentReport", row.IsParentReport);
      insert->ParamByName("ParentReport_ID").SetAsInteger(row.ParentReportID);
      insert->ParamByName("Orientation").SetAsInteger(row.Orientation);
      flag("Fixed_Orientation", row.FixedOrientation);
      insert->ParamByName("Params").SetAsString(row.Params);
      insert->ParamByName("Properties").SetAsString(row.Properties);
      insert->ParamByName("RevisedDate").SetAsDateTime(row.RevisedDate);
      flag("Standalone", row.Standalone);
      insert->ParamByName("GroupName").SetAsString(row.GroupName);
      flag("Visible", row.Visible);
      flag("ClearParentMargins", row.ClearParentMargins);
      if (row.Icon) {
        insert->ParamByName("Icon").SetAsBytes(*row.Icon);
        insert->ParamByName("ICON_UPDATED").SetAsDateTime(row.RevisedDate);
      } else {
        insert->ParamByName("Icon").Clear();
        insert->ParamByName("ICON_UPDATED").Clear();
      }
      insert->ParamByName("TheReport").SetAsBytes(row.TheReport);
      insert->ExecSQL();
    }
  }
  tx->Commit();
  db.Disconnect();
}

void InstallReportStore(const std::string& aBuiltFile, const std::string& aDataFolder) {
  InstallBuiltDatabase(aBuiltFile, (fs::path(aDataFolder) / kReportStoreFileName).string(), "report store");
}

}  // namespace kivu::report
