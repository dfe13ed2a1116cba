#include "reports/centre/report_db_records.h"

#include <algorithm>

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "reports/store/report_count_log.h"
#include "shared/rtl/clock.h"
#include "shared/zlib_streams.h"

namespace kivu {

std::string JoinCalculatorTitles(const std::vector<std::string>& aTitles) {
  std::vector<std::string> unique;
  for (const std::string& title : aTitles) {
    const std::string& name = title.empty() ? std::string(kUnassignedCalculator) : title;
    if (std::find(unique.begin(), unique.end(), name) == unique.end()) unique.push_back(name);
  }
  std::string joined;
  for (const std::string& name : unique) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

std::int64_t SendPDFStreamToArchive(TDBAccess& aDB, const TReportArchiveEntry& aEntry) {
  auto tx = aDB.CreateTransaction(false);
  auto insert = aDB.CreateDSQL(
      tx.get(), TDBAccess::BuildInsert("ReportArchive",
                                       "Client_Id,Print_Datetime,Print_Archive,Calculator,Printed_Reports,Encrypted,"
                                       "Compressed,ArchiveErased,ArchiveType_ID,ReportArchive_Id"));
  const std::int64_t id = aDB.GeneratorValue("GEN_REPORTARCHIVE_ID", 1);
  std::string captions;
  for (const std::string& caption : aEntry.ReportCaptions) captions += caption + "\r\n";
  insert->ParamByName("ReportArchive_Id").SetAsInteger(id);
  insert->ParamByName("Client_Id").SetAsInteger(aEntry.ClientID);
  insert->ParamByName("Print_Datetime").SetAsDateTime(Now());
  insert->ParamByName("Print_Archive").SetAsBytes(CompressBytes(aEntry.Pdf));
  insert->ParamByName("Calculator").SetAsString(JoinCalculatorTitles(aEntry.CalculatorTitles));
  insert->ParamByName("Printed_Reports").SetAsString(captions);
  insert->ParamByName("Encrypted").SetAsString("F");
  insert->ParamByName("Compressed").SetAsString("T");
  insert->ParamByName("ArchiveErased").SetAsString("F");
  insert->ParamByName("ArchiveType_ID").SetAsInteger(1);
  insert->Execute();
  tx->Commit();
  return id;
}

void SaveReportLog(TDBAccess& aDB, std::int64_t aClientID, const std::vector<std::string>& aReportTypes) {
  std::vector<std::string> types;
  for (const std::string& type : aReportTypes)
    if (!type.empty() && std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
  if (types.empty()) return;
  auto tx = aDB.CreateTransaction(false);
  auto insert = aDB.CreateDSQL(
      tx.get(), TDBAccess::BuildInsert("ReportLogInfo", "ReportLog_Id,Client_ID,Report_Timestamp,ReportType"));
  for (const std::string& type : types) {
    insert->ParamByName("ReportLog_Id").SetAsInteger(aDB.GeneratorValue("GEN_REPORTLOG_ID", 1));
    insert->ParamByName("Client_ID").SetAsInteger(aClientID);
    insert->ParamByName("Report_Timestamp").SetAsDateTime(Now());
    insert->ParamByName("ReportType").SetAsString(type);
    insert->Execute();
  }
  tx->Commit();
}

void SavePrintEventLog(TDBAccess& aDB, TKIVUCalculatorREportCountLog& aPrintLog) {
  if (aPrintLog.Count() == 0) return;
  auto tx = aDB.CreateTransaction(false);
  auto event = aDB.CreateDSQL(tx.get(), TDBAccess::BuildInsert("PrintEventLog", "ReportType,CoverId,PrintEvent_Id,Version_ID"));
  auto report = aDB.CreateDSQL(tx.get(),
                               TDBAccess::BuildInsert("PrintEventLogReports", "Report_Id,PrintCount,PrintEvent_Id"));
  for (int i = 0; i < aPrintLog.Count(); ++i) {
    const TKIVUReportTypeReportCounts& entry = *aPrintLog.Items(i);
    const std::int64_t id = aDB.GeneratorValue("GEN_PRINTEVENT_ID", 1);
    // Event_Datetime is left to the table's trigger, which stamps the time.
    event->ParamByName("PrintEvent_Id").SetAsInteger(id);
    event->ParamByName("ReportType").SetAsString(entry.ReportType());
    event->ParamByName("CoverId").SetAsString(entry.CoverID());
    event->ParamByName("Version_ID").SetAsInteger(1);
    event->Execute();
    for (int r = 0; r < entry.Count(); ++r) {
      report->ParamByName("PrintEvent_Id").SetAsInteger(id);
      report->ParamByName("Report_Id").SetAsString(entry.Items(r)->ReportID());
      report->ParamByName("PrintCount").SetAsInteger(entry.Items(r)->PrintCount());
      report->Execute();
    }
  }
  tx->Commit();
  aPrintLog.Clear();
}

}  // namespace kivu
