// The archive record, the report log and the print event log against a
// copy of a current-schema client database.
#include "reports/centre/report_db_records.h"

#include <gtest/gtest.h>

#include "db/access/db_statement.h"
#include "db/schema/current_schema_template.h"
#include "reports/store/report_count_log.h"
#include "shared/zlib_streams.h"

namespace kivu::test {
namespace {

class ReportDBRecords : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    FDB->ExecuteSQL("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (7, 'Jane', 'Doe', 'F')",
                    true);
  }
  std::int64_t Count(const std::string& aTable) {
    auto c = FDB->CreateCursor(nullptr, "select count(*) from " + aTable);
    c->Open();
    return c->Fields(0).AsInteger();
  }
};

TEST_F(ReportDBRecords, AnArchiveRowHoldsTheCompressedPdfAndTheJoinedTitles) {
  TReportArchiveEntry entry;
  entry.ClientID = 7;
  entry.CalculatorTitles = {"Retirement Gap", "Retirement Gap", "", "Thrift Savings Plan"};
  entry.ReportCaptions = {"Income", "Expenses", "Loose", "Growth"};
  static constexpr char kPdf[] = "%PDF-1.4\n\0\xff binary";
  entry.Pdf = std::string(kPdf, sizeof kPdf - 1);  // with the NUL inside, without the terminator
  const std::int64_t id = SendPDFStreamToArchive(*FDB, entry);
  auto c = FDB->CreateCursor(nullptr,
                             "select Client_Id, Calculator, Printed_Reports, Encrypted, Compressed, ArchiveErased, "
                             "ArchiveType_ID, Print_Archive, Print_Datetime from ReportArchive where ReportArchive_Id=" +
                                 std::to_string(id));
  c->Open();
  ASSERT_FALSE(c->Eof());
  EXPECT_EQ(c->Fields(0).AsInteger(), 7);
  EXPECT_EQ(c->Fields(1).AsString(), "Retirement Gap, Unassigned Calculator, Thrift Savings Plan");
  EXPECT_EQ(c->Fields(2).AsString(), "Income\r\nExpenses\r\nLoose\r\nGrowth\r\n");
  EXPECT_EQ(c->Fields(3).AsString(), "F");
  EXPECT_EQ(c->Fields(4).AsString(), "T");
  EXPECT_EQ(c->Fields(5).AsString(), "F");
  EXPECT_EQ(c->Fields(6).AsInteger(), 1);
  EXPECT_EQ(DecompressBytes(c->Fields(7).AsString()), entry.Pdf);
  EXPECT_FALSE(c->Fields(8).IsNull());
}

TEST_F(ReportDBRecords, TheCalculatorColumnTakesTheLongestJoinedTitles) {
  TReportArchiveEntry entry;
  entry.ClientID = 7;
  // Every calculator title the program registers, well within the column.
  entry.CalculatorTitles = {"Retirement Gap Analysis", "Federal Employee Retirement", "Thrift Savings Plan",
                            "Paycheck Calculator", "Social Security Benefits", "Income Annuity Comparison",
                            "Required Minimum Distributions", "Roth Conversion Analysis"};
  entry.Pdf = "%PDF";
  const std::string joined = JoinCalculatorTitles(entry.CalculatorTitles);
  ASSERT_GT(joined.size(), 200u);
  ASSERT_LE(joined.size(), 255u);
  const std::int64_t id = SendPDFStreamToArchive(*FDB, entry);
  auto c = FDB->CreateCursor(nullptr, "select Calculator from ReportArchive where ReportArchive_Id=" + std::to_string(id));
  c->Open();
  EXPECT_EQ(c->Fields(0).AsString(), joined);
}

TEST_F(ReportDBRecords, TheReportLogHasOneRowPerDistinctReportType) {
  SaveReportLog(*FDB, 7, {"PENSION", "", "TSP", "PENSION"});
  EXPECT_EQ(Count("ReportLogInfo"), 2);
  SaveReportLog(*FDB, 7, {""});
  EXPECT_EQ(Count("ReportLogInfo"), 2);
}

TEST_F(ReportDBRecords, ThePrintEventLogIsEmptiedOnlyAfterTheCommit) {
  TKIVUCalculatorREportCountLog log;
  log.Add("PENSION", "1183", "1175");
  log.Add("PENSION", "1183", "1175");
  log.Add("PENSION", "1183", "1178");
  log.Add("TSP", "", "2001");
  SavePrintEventLog(*FDB, log);
  EXPECT_EQ(log.Count(), 0);
  EXPECT_EQ(Count("PrintEventLog"), 2);
  EXPECT_EQ(Count("PrintEventLogReports"), 3);
  {
    auto c = FDB->CreateCursor(nullptr,
                             "select r.PrintCount, e.ReportType, e.CoverId, e.Version_ID, e.Event_Datetime from "
                             "PrintEventLogReports r join PrintEventLog e on e.PrintEvent_Id=r.PrintEvent_Id where "
                             "r.Report_Id='1175'");
  c->Open();
  ASSERT_FALSE(c->Eof());
  EXPECT_EQ(c->Fields(0).AsInteger(), 2);
  EXPECT_EQ(c->Fields(1).AsString(), "PENSION");
  EXPECT_EQ(c->Fields(2).AsString(), "1183");
  EXPECT_EQ(c->Fields(3).AsInteger(), 1);
    EXPECT_FALSE(c->Fields(4).IsNull());  // stamped by the trigger
  }
  FDB->Disconnect();
  ConnectOrFail();

  log.Add("PENSION", "1183", "1175");
  FDB->ExecuteSQL("drop table PrintEventLogReports", true);
  EXPECT_ANY_THROW(SavePrintEventLog(*FDB, log));
  EXPECT_EQ(log.Count(), 1);
  EXPECT_EQ(Count("PrintEventLog"), 2);  // the event row of the failed attempt was rolled back
}

}  // namespace
}  // namespace kivu::test
