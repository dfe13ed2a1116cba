// A run's archive record and report log against a current-schema client database.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "db/access/db_statement.h"
#include "db/schema/current_schema_template.h"
#include "private_temp_folder.h"
#include "report_run_fixture.h"
#include "shared/file_routines.h"
#include "shared/zlib_streams.h"

namespace kivu::test {
namespace {

class ReportArchiveRun : public CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    FDB->ExecuteSQL("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (17, 'Jane', 'Doe', 'F')",
                    true);
    FRun.Services.DB = FDB.get();
    FRun.AddReport("1175", "Income Summary");
    FRun.AddReport("1178", "Expense Summary");
    FRun.Check({"1175", "1178"});
  }
  std::int64_t Count(const std::string& aTable) {
    auto c = FDB->CreateCursor(nullptr, "select count(*) from " + aTable);
    c->Open();
    return c->Fields(0).AsInteger();
  }
  ReportRun FRun;
};

TEST_F(ReportArchiveRun, OneRowPerPublicationHoldingThePublishedPdf) {
  FRun.Generation().LoadReports({trooPrinter, trooArchive});
  ASSERT_EQ(FRun.Devices.PrintedPdfs.size(), 1u);
  EXPECT_EQ(Count("ReportArchive"), 1);
  {
    auto c = FDB->CreateCursor(nullptr,
                               "select Compressed, ArchiveType_ID, Calculator, Printed_Reports, Print_Archive from "
                               "ReportArchive");
    c->Open();
    EXPECT_EQ(c->Fields(0).AsString(), "T");
    EXPECT_EQ(c->Fields(1).AsInteger(), 1);
    EXPECT_EQ(c->Fields(2).AsString(), "Retirement Gap");  // two reports, the calculator once
    EXPECT_EQ(c->Fields(3).AsString(), "Income Summary\r\nExpense Summary\r\n");
    EXPECT_EQ(DecompressBytes(c->Fields(4).AsString()), FRun.Devices.PrintedPdfs[0]);
  }
  EXPECT_EQ(Count("ReportLogInfo"), 1);  // one report type

  // Printing again without changes republishes the stored PDF and archives nothing more.
  EXPECT_TRUE(FRun.Generation().Republish({trooPrinter, trooArchive}));
  EXPECT_EQ(FRun.Devices.PrintedPdfs.size(), 2u);
  EXPECT_EQ(FRun.Devices.PrintedPdfs[1], FRun.Devices.PrintedPdfs[0]);
  EXPECT_EQ(Count("ReportArchive"), 1);

  // Previewing writes no report log.
  FRun.Generation().LoadReports({trooPreview});
  EXPECT_EQ(Count("ReportLogInfo"), 1);

  // Without a client nothing is archived or logged.
  FRun.Services.ClientNames.ClientID = 0;
  FRun.Generation().LoadReports({trooPrinter, trooArchive});
  EXPECT_EQ(Count("ReportArchive"), 1);
  EXPECT_EQ(Count("ReportLogInfo"), 1);
}

TEST_F(ReportArchiveRun, ACancelInTheFirstPassPublishesAndArchivesNothingAndLeavesNoTemporaryFile) {
  const PrivateTempFolder temp;
  ASSERT_TRUE(temp.Made());
  FRun.Window.UseFileStream = true;
  const auto pageArchives = [] {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GetTempFolder()))
      count += entry.path().filename().string().rfind("RPT", 0) == 0;
    return count;
  };
  const int before = pageArchives();
  FRun.Generation().OnStatus = [&](const std::string& aStatus) {
    if (aStatus.rfind("Pass 1 of 2: ", 0) == 0) FRun.Generation().CancelPrint();
  };
  FRun.Generation().LoadReports({trooPreview, trooPrinter, trooArchive});
  EXPECT_TRUE(FRun.Devices.PrintedPdfs.empty());
  EXPECT_TRUE(FRun.Devices.Previews.empty());
  EXPECT_EQ(Count("ReportArchive"), 0);
  EXPECT_EQ(Count("ReportLogInfo"), 0);
  EXPECT_FALSE(FRun.Generation().HasArchive());
  EXPECT_EQ(pageArchives(), before);
}


// A window that prints by itself, one job per participant (as a batch run
// does): each job names its participant, who gets the job's own report log
// row and archive entry; the open client gets neither.
TEST_F(ReportArchiveRun, EachJobOfAWindowThatPrintsByItselfLogsAndArchivesForItsOwnClient) {
  for (int id : {31, 32, 33})
    FDB->ExecuteSQL("insert into CLIENTINFO (CLIENT_ID, FIRSTNAME, LASTNAME, ENCRYPTED) values (" + std::to_string(id) +
                        ", 'P', 'Q', 'F')",
                    true);
  int ended = 0;
  FRun.Window.OnHandleCustomPrinting = [&](bool, bool& aCancel) {
    TReportGeneration& g = FRun.Generation();
    const int clients[] = {31, 32, 0, 33};
    for (int i = 0; i < 4 && !aCancel; ++i) {
      g.ClientID = clients[i];
      g.StartPrintJob = i == 0;
      g.EndPrintJob = false;  // the file is ended after the last job
      g.PrintReport("job " + std::to_string(i), false, aCancel);
    }
    ended = static_cast<int>(FRun.Devices.PrintedPdfs.size());
    g.EndOpenPrintJob();
    g.EndOpenPrintJob();  // nothing open any more
  };
  FRun.Generation().LoadReports({trooPrinter, trooArchive});
  EXPECT_EQ(ended, 0);
  ASSERT_EQ(FRun.Devices.PrintedPdfs.size(), 1u);  // one output for all four jobs
  EXPECT_EQ(Count("ReportArchive"), 3);
  EXPECT_EQ(Count("ReportLogInfo"), 3);  // one row per report type
  for (int id : {31, 32, 33}) {
    auto c = FDB->CreateCursor(nullptr, "select count(*) from ReportArchive where Client_Id=:id");
    c->ParamByName("id").SetAsInteger(id);
    c->Open();
    EXPECT_EQ(c->Fields(0).AsInteger(), 1) << id;
  }
  auto open = FDB->CreateCursor(nullptr, "select count(*) from ReportLogInfo where Client_Id=17");
  open->Open();
  EXPECT_EQ(open->Fields(0).AsInteger(), 0);

  // The next ordinary run goes to the open client again.
  FRun.Window.OnHandleCustomPrinting = nullptr;
  FRun.Generation().LoadReports({trooPrinter, trooArchive});
  auto again = FDB->CreateCursor(nullptr, "select count(*) from ReportArchive where Client_Id=17");
  again->Open();
  EXPECT_EQ(again->Fields(0).AsInteger(), 1);
}

}  // namespace
}  // namespace kivu::test
