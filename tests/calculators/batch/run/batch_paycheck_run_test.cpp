// The batch run loop on generated clients, with loading and calculating
// replaced: files follow the printed reports, a cancel, a preview and an
// error stop the run as the adviser expects, retired clients are left out
// and the benchmark's finish runs only after a complete run.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_client.h"
#include "calculators/batch/model/bp_printing_config.h"
#include "calculators/batch/model/bp_report_layout.h"
#include "calculators/batch/register_batch_processing.h"
#include "calculators/batch/run/batch_paycheck_dm.h"
#include "calculators/batch/run/bp_benchmark_finish.h"
#include "calculators/batch/run/fake_report_centre.h"
#include "paycheck/paycheck_test_support.h"
#include "settings/config.h"
#include "shared/rtl/clock.h"
#include "shared/text_utils.h"
#include "support/batch_client_database.h"

namespace kivu::test {
namespace {

TBatchClientOptions TwentyFiveInOneGroup() {
  TBatchClientOptions o;
  o.ClientCount = 25;
  o.GroupCount = 1;
  o.SpousePercent = 0;
  return o;
}

class BatchRun : public BatchClientFixture {
protected:
  static void SetUpTestSuite() { UseBuiltInTaxTables(); }
  TBatchClientOptions Options() const override { return TwentyFiveInOneGroup(); }
  void SetUp() override {
    BatchClientFixture::SetUp();
    RegisterBatchProcessing();
    FreeConfig();
    FEngine.SetDBAccess(FDB.get());
    FEngine.SortOrder = bpsoID;
    FEngine.ClientsPerFileMethod = bprocManyPerFile;
    FEngine.ReportsPerFile = 10;
    TdmBatchPaycheck::TBatchClientSteps steps;
    steps.Load = [this](TBPClient& aClient, TPaycheck&, const TClientPersonPay& aRow) {
      Loaded.push_back(aRow.Client.ClientId);
      if (Unloadable.count(aRow.Client.ClientId)) return false;
      aClient.FirstName = aRow.Client.Firstname;
      aClient.LastName = aRow.Client.Lastname;
      aClient.KIVU_ID = aRow.Client.ClientId;
      aClient.SSN = SSNOf(aRow.Client.ClientId);
      aClient.SetDOB(aRow.Person.DOB);
      aClient.SetRetireAgeInt(aRow.Person.RetireAge);
      aClient.SetRetireMonth(static_cast<TMonth>(aRow.Person.RetireMonth - 1));
      return true;
    };
    steps.Calculate = [this](TBPClient& aClient, TPaycheck&) {
      Calculated.push_back(aClient.KIVU_ID);
      if (aClient.KIVU_ID == FailingClient) throw std::runtime_error("the projection did not converge");
    };
    steps.Finish = [this](const TBenchmarkFinishRun& aRun) {
      ++Finishes;
      FinishedWith = aRun.LastClient ? aRun.LastClient->KIVU_ID : 0;
      FinishEmployers = aRun.EmployersMet.size();
      FinishHadPaycheck = aRun.Paycheck != nullptr;
    };
    FEngine.SetClientSteps(steps);
  }
  void TearDown() override {
    FreeConfig();
    BatchClientFixture::TearDown();
  }
  std::string SSNOf(int aClient) const { return FPopulation.Clients[static_cast<std::size_t>(aClient - 1)].SSN; }
  TBPPrintingConfig& Printing() { return *GetConfig()->Get<TBPPrintingConfig>("BP_PRINTING"); }
  // The report titles of a file, as client ids.
  std::vector<int> ClientsOf(const TFakeReportCentre::TFile& aFile) const {
    std::vector<int> ids;
    for (const std::string& doc : aFile.Docs)
      for (const auto& c : FPopulation.Clients)
        if (doc == "WQH Contribution Analysis report for " + c.Firstname + " " + c.Lastname) {
          ids.push_back(c.ClientId);
          break;
        }
    return ids;
  }

  ScopedFixedClock FClock{EncodeDate(2027, 1, 1) + 0.5};
  TdmBatchPaycheck FEngine;
  TFakeReportCentre FCentre;
  std::set<int> Unloadable;
  int FailingClient = 0;
  std::vector<int> Loaded, Calculated;
  int Finishes = 0, FinishedWith = 0;
  std::size_t FinishEmployers = 0;
  bool FinishHadPaycheck = false;
};

std::vector<int> Range(int aFirst, int aLast, std::set<int> aSkip = {}) {
  std::vector<int> ids;
  for (int i = aFirst; i <= aLast; ++i)
    if (!aSkip.count(i)) ids.push_back(i);
  return ids;
}

TEST_F(BatchRun, TwentyFiveReportsAtTenPerFileMakeThreeNumberedFiles) {
  FCentre.ToFile = true;
  FEngine.PreparePrint(FCentre);
  ASSERT_EQ(FCentre.Files.size(), 3u);
  EXPECT_EQ(FCentre.Files[0].Name, "/reports/base.pdf");
  EXPECT_EQ(FCentre.Files[1].Name, "/reports/base_2");
  EXPECT_EQ(FCentre.Files[2].Name, "/reports/base_3");
  EXPECT_EQ(ClientsOf(FCentre.Files[0]), Range(1, 10));
  EXPECT_EQ(ClientsOf(FCentre.Files[1]), Range(11, 20));
  EXPECT_EQ(ClientsOf(FCentre.Files[2]), Range(21, 25));
  for (const auto& f : FCentre.Files) {
    EXPECT_EQ(f.Starts, 1) << f.Name;
    EXPECT_EQ(f.Ends, 1) << f.Name;
  }
  EXPECT_EQ(FCentre.OpenJobsEnded, 0);  // row 25 ended the last file itself
  EXPECT_EQ(FEngine.RecordCount(), 25);
  EXPECT_EQ(FEngine.ActiveClient(), nullptr);
  EXPECT_EQ(FEngine.GetReportFileName(nullptr), "BatchProcessingReport");
}

TEST_F(BatchRun, RowsThatDoNotLoadCountForNoFileAndEveryFileStillStartsAndEndsOnce) {
  FCentre.ToFile = true;
  Unloadable = {10, 25};
  FEngine.PreparePrint(FCentre);
  ASSERT_EQ(FCentre.Files.size(), 3u);
  EXPECT_EQ(ClientsOf(FCentre.Files[0]), Range(1, 11, {10}));
  EXPECT_EQ(ClientsOf(FCentre.Files[1]), Range(12, 21));
  EXPECT_EQ(ClientsOf(FCentre.Files[2]), Range(22, 24));
  for (const auto& f : FCentre.Files) {
    EXPECT_EQ(f.Starts, 1) << f.Name;
    EXPECT_EQ(f.Ends, 1) << f.Name;
  }
  EXPECT_EQ(FCentre.OpenJobsEnded, 1);  // the last file, after the loop
  EXPECT_EQ(Loaded.size(), 25u);
  EXPECT_EQ(Calculated.size(), 23u);
}

TEST_F(BatchRun, OneFilePerClientIsNamedForTheClientInThePrintDirectory) {
  FCentre.ToFile = true;
  FEngine.ClientsPerFileMethod = bprocOnePerFile;
  Printing().FileNameConvention = rfncLastFirstID;
  Printing().IncludeReportTypePrefix = bpirtinSuffix;
  FEngine.PreparePrint(FCentre);
  ASSERT_EQ(FCentre.Files.size(), 25u);
  const auto& first = FPopulation.Clients[0];
  EXPECT_EQ(FCentre.Files[0].Name, "/reports/" + first.Lastname + " " + first.Firstname + "_1_Contrib");
  for (const auto& f : FCentre.Files) {
    EXPECT_EQ(f.Docs.size(), 1u);
    EXPECT_EQ(f.Ends, 1);
    EXPECT_EQ(f.Name.find(SSNOf(1)), std::string::npos);
  }
}

TEST_F(BatchRun, FileNamesFollowTheConventionPrefixOrSuffixAndPadding) {
  TBatchGapReportLayout layout(0, "Default");
  TBPClient client(layout);
  client.FirstName = " Al ";
  client.LastName = "Li";
  client.KIVU_ID = 7;
  struct TCase {
    TReportFielNameConvention Convention;
    TBPIncludeReportTypeInName Type;
    TBatchProcessType Process;
    std::string Expected;
  };
  const std::vector<TCase> cases = {
      {rfncFirstLastID, bpirtinNone, bptPaycheck, "Al Li_7"},
      {rfncLastFirstID, bpirtinNone, bptPaycheck, "Li Al_7"},
      {rfncFirstLastID, bpirtinPrefix, bptPaycheck, "Contrib_Al Li_7"},
      {rfncFirstLastID, bpirtinPrefix, bptGap, "Gap_Al Li_7"},
      {rfncFirstLastID, bpirtinSuffix, bptGapWithPay, "Al Li_7_Gap"},
      {rfncFirstLastID, bpirtinSuffix, bptGapSummary, "Al Li_7"},
  };
  for (const TCase& c : cases) {
    Printing().FileNameConvention = c.Convention;
    Printing().IncludeReportTypePrefix = c.Type;
    FEngine.SetProcessType(c.Process);
    EXPECT_EQ(FEngine.GetReportFileName(&client), c.Expected);
  }
  // Short names are padded; characters a file name must not hold go.
  Printing().IncludeReportTypePrefix = bpirtinPrefix;
  FEngine.SetProcessType(bptPaycheck);
  client.FirstName = "";
  client.LastName = "";
  client.KIVU_ID = 4;
  EXPECT_EQ(FEngine.GetReportFileName(&client), "Contrib__4___");
  client.FirstName = "A/B";
  client.LastName = "C:D";
  client.KIVU_ID = 12;
  EXPECT_EQ(FEngine.GetReportFileName(&client).find_first_of("/:"), std::string::npos);
  EXPECT_EQ(FEngine.GetReportFileName(nullptr), "BatchProcessingReport");
}

TEST_F(BatchRun, ACancelFromTheProgressHandlerOnTheThirdRowPrintsTwoClients) {
  std::vector<std::string> progress;
  FEngine.OnCalcProgress = [&](int aNumber, int aCount, const std::string& aName, bool& aCancel) {
    progress.push_back(std::to_string(aNumber) + "/" + std::to_string(aCount) + " " + aName);
    aCancel = aNumber == 3;
  };
  FEngine.PreparePrint(FCentre);
  EXPECT_EQ(FCentre.Jobs.size(), 2u);
  ASSERT_EQ(progress.size(), 3u);
  const auto& second = FPopulation.Clients[1];
  EXPECT_EQ(progress[1], "2/25 " + second.Firstname + " " + second.Lastname + " [KIVU ID: 2]");
  EXPECT_EQ(FEngine.ActiveClient(), nullptr);

  // A benchmark run stopped the same way does not finish the summary ...
  FEngine.SetProcessType(bptGapSummary);
  Calculated.clear();
  FEngine.PreparePrint(FCentre);
  EXPECT_EQ(Calculated.size(), 2u);
  EXPECT_EQ(Finishes, 0);
  EXPECT_EQ(FCentre.Jobs.size(), 2u);  // and prints nothing per client
  // ... a complete one does, with the last calculated client.
  FEngine.OnCalcProgress = nullptr;
  Unloadable = {25};
  FEngine.PreparePrint(FCentre);
  EXPECT_EQ(Finishes, 1);
  EXPECT_EQ(FinishedWith, 24);
  EXPECT_TRUE(FinishHadPaycheck);
  EXPECT_EQ(FCentre.Jobs.size(), 2u);
  EXPECT_EQ(FCentre.ClientID(), 0);
}

TEST_F(BatchRun, APreviewShowsTheFirstClientOnly) {
  FEngine.PreviewingReports = true;
  FCentre.Preview = true;
  FEngine.PreparePrint(FCentre);
  ASSERT_EQ(FCentre.Jobs.size(), 1u);
  EXPECT_TRUE(FCentre.Jobs[0].Start);
  EXPECT_TRUE(FCentre.Jobs[0].End);
  // A participant gap preview too.
  FEngine.SetProcessType(bptGap);
  FEngine.PreparePrint(FCentre);
  EXPECT_EQ(FCentre.Jobs.size(), 2u);
}

TEST_F(BatchRun, ACancelByTheReportCentreStopsTheRun) {
  FCentre.CancelAtJob = 4;
  FEngine.PreparePrint(FCentre);
  EXPECT_EQ(FCentre.Jobs.size(), 4u);
  EXPECT_TRUE(FEngine.CancelPrinting());
}

TEST_F(BatchRun, AnErrorInAClientsCalculationEndsTheRunNamingTheClientWithoutTheSSN) {
  FailingClient = 5;
  EXPECT_THROW(FEngine.PreparePrint(FCentre), std::runtime_error);
  EXPECT_EQ(FEngine.ActiveClient(), nullptr);
  EXPECT_EQ(FCentre.Jobs.size(), 4u);
  const auto& c = FPopulation.Clients[4];
  const std::string expected = c.Firstname + " " + c.Lastname + " [ID: 5]";
  bool named = false;
  for (const std::string& line : FEngine.GenerationLog()) {
    named |= line.find(expected) != std::string::npos && line.find("did not converge") != std::string::npos;
    for (const auto& client : FPopulation.Clients) EXPECT_EQ(line.find(client.SSN), std::string::npos) << line;
  }
  EXPECT_TRUE(named);
}

TEST_F(BatchRun, EachArchivedParticipantReportGoesToItsOwnClient) {
  Printing().ArchiveParticipantReports = true;
  FEngine.PreparePrint(FCentre);
  ASSERT_EQ(FCentre.Jobs.size(), 25u);
  for (std::size_t i = 0; i < FCentre.Jobs.size(); ++i) EXPECT_EQ(FCentre.Jobs[i].ClientID, static_cast<int>(i) + 1);
  Printing().ArchiveParticipantReports = false;
  FEngine.PreparePrint(FCentre);
  EXPECT_EQ(FCentre.Jobs.back().ClientID, 0);
}

TEST_F(BatchRun, RetiredClientsAreLeftOutAndEarlyRetirementDatesMoveToTheMinimum) {
  {
    auto tx = FDB->CreateTransaction(false);
    // Client 3 retired at 65 in 2015; client 4 retires this month.
    FDB->CreateDSQL(tx.get(), "update PERSONINFO set DOB='1950-03-10', RETIREMONTH=3 where CLIENT_ID=3")->ExecSQL();
    FDB->CreateDSQL(tx.get(), "update PERSONINFO set DOB='1962-01-10', RETIREMONTH=1 where CLIENT_ID=4")->ExecSQL();
    tx->Commit();
  }
  FEngine.BatchPayReportLayout().RetireAge().CloseToRetireAction = bgcraPush6Months;
  FEngine.PreparePrint(FCentre);
  EXPECT_EQ(FEngine.RecordCount(), 24);
  EXPECT_EQ(std::count(Loaded.begin(), Loaded.end(), 3), 0);
  const auto& three = FPopulation.Clients[2];
  const auto& four = FPopulation.Clients[3];
  const std::vector<std::string>& log = FEngine.GenerationLog();
  EXPECT_NE(std::find(log.begin(), log.end(),
                      three.Firstname + " " + three.Lastname +
                          " [ID: 3]: Removed because they are already retired (retire date: 3/31/2015)."),
            log.end());
  EXPECT_NE(std::find(log.begin(), log.end(),
                      four.Firstname + " " + four.Lastname +
                          " [ID: 4]: Retirement date before minimum date. Changed from 1/31/2027 to 7/31/2027"),
            log.end());
}

TEST_F(BatchRun, RowsAreSortedByLastAndFirstName) {
  FEngine.SortOrder = bpsoLastFirstName;
  FEngine.PreparePrint(FCentre);
  std::vector<std::pair<std::string, std::string>> names;
  for (int id : Loaded)
    names.emplace_back(FPopulation.Clients[id - 1].Lastname, FPopulation.Clients[id - 1].Firstname);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const auto& a, const auto& b) {
    const int last = CompareText(a.first, b.first);
    return last != 0 ? last < 0 : CompareText(a.second, b.second) < 0;
  }));
  EXPECT_EQ(names.size(), 25u);
}

TEST_F(BatchRun, AMissingDefaultStateStopsBeforeAnythingRuns) {
  FEngine.DefaultStateID = 9999;
  try {
    FEngine.PreparePrint(FCentre);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Default State not found: 9999");
  }
  EXPECT_TRUE(Loaded.empty());
}

}  // namespace
}  // namespace kivu::test

namespace kivu::test {
namespace {

TEST(BatchEngine, ANewEngineHasTheBuiltInDefaultContributionLayout) {
  TdmBatchPaycheck engine;
  const TBPReportLayout& layout = engine.BatchPayReportLayout();
  EXPECT_EQ(layout.Paycheck().ContribValues, (std::vector<double>{0, 2.5, 5, 7.5, 10, 12.5, 15}));
  EXPECT_TRUE(layout.Paycheck().ShowCurrentContrib);
  EXPECT_FALSE(layout.Paycheck().ShowMaxContrib);
  ASSERT_EQ(layout.Projections().Rates.Count(), 5);
  EXPECT_EQ(layout.Projections().Rates.Items(0).Rate, 4);
  EXPECT_EQ(layout.Projections().Rates.Items(4).Rate, 12);
  EXPECT_EQ(layout.Projections().Years, (std::vector<int>{20, 25}));
  EXPECT_EQ(layout.Projections().RemoveYearsCloseToRetire, 2.0);
  EXPECT_EQ(layout.Projections().DisplayMethod, bprdmBoth);
  EXPECT_EQ(layout.Payout().Rates, (std::vector<double>{1.5, 2.5, 3.5, 5.5}));
  EXPECT_EQ(layout.Payout().DisplayMethod, bprdmBoth);
  EXPECT_EQ(engine.BatchGapReportLayout().Name(), "Default");
}

}  // namespace
}  // namespace kivu::test
