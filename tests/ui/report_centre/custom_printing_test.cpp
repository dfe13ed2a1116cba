// A window that prints by itself: it runs the prepared report once per job,
// several jobs may fill one archive, and one file per job is its own choice.
#include <gtest/gtest.h>

#include <filesystem>

#include "centre_window_world.h"
#include "ui/report_centre/kivu_print.h"
#include "ui/report_centre/report_generation.h"
#include "reports/engine/report_test_support.h"
#include "report_run_fixture.h"

namespace kivu::test {
namespace {

namespace fs = std::filesystem;

class CustomPrinting : public testing::Test {
protected:
  CustomPrinting() {
    run.AddReport("1175", "Income Summary");
    run.Check({"1175"});
  }
  // One job for the client of that name.
  bool Job(const std::string& aClient, bool aStart, bool aEnd) {
    run.Services.ClientNames.ClientName = aClient;
    run.Generation().StartPrintJob = aStart;
    run.Generation().EndPrintJob = aEnd;
    bool cancelled = false;
    run.Generation().PrintReport(aClient, false, cancelled);
    return cancelled;
  }
  std::string PreviewText(std::size_t aIndex) {
    const std::string pdf = dir.WriteFile("job.pdf", QByteArray::fromStdString(run.Devices.Previews.at(aIndex)));
    return report::test::PdfText(pdf);
  }

  ReportRun run;
  report::test::ScratchDir dir;
};

TEST_F(CustomPrinting, TwoJobsFillOneArchivePublishedAfterTheLastJob) {
  std::vector<bool> previewing;
  run.Window.OnHandleCustomPrinting = [&](bool aPreview, bool& aCancel) {
    previewing.push_back(aPreview);
    EXPECT_TRUE(run.Generation().RunPreviews());
    EXPECT_FALSE(run.Generation().RunPrintsToFile());
    EXPECT_FALSE(Job("Jane Doe", true, false));
    EXPECT_TRUE(run.Devices.Previews.empty());  // nothing is published before the last job
    EXPECT_FALSE(Job("John Roe", false, true));
    aCancel = false;
  };
  run.Generation().LoadReports({trooPreview});
  EXPECT_EQ(previewing, std::vector<bool>{true});
  ASSERT_EQ(run.Devices.Previews.size(), 1u);
  EXPECT_TRUE(report::test::InOrder(PreviewText(0), {"Income Summary for Jane Doe", "Income Summary for John Roe"}));
  EXPECT_EQ(run.Generation().ReportGenIdx(), 1);
  EXPECT_EQ(run.Generation().DocumentName(), "John Roe");
  EXPECT_EQ(run.Window.BeforePrints, 1);  // data is prepared once for all jobs
  EXPECT_EQ(run.Window.AfterPrints, 1);
  EXPECT_EQ(run.Generation().PreviewLog().Count(), 1);  // both jobs count the same report
}

TEST_F(CustomPrinting, EveryJobThatStartsAndEndsIsItsOwnFile) {
  run.Generation().PrintDirectory = dir.Path("");
  run.Window.OnHandleCustomPrinting = [&](bool aPreview, bool&) {
    EXPECT_FALSE(aPreview);
    EXPECT_TRUE(run.Generation().RunPrintsToFile());
    EXPECT_FALSE(run.Generation().RunPreviews());
    for (const char* client : {"Jane Doe", "John Roe"}) {
      run.Generation().ReportFileName = run.Generation().PrintDirectory + client + ".PDF";
      Job(client, true, true);
    }
  };
  run.Generation().LoadReports({trooPDF});
  EXPECT_FALSE(run.Generation().RunPrintsToFile());  // only while the window prints
  EXPECT_TRUE(fs::exists(dir.Path("Jane Doe.pdf")));
  EXPECT_TRUE(fs::exists(dir.Path("John Roe.pdf")));
  EXPECT_EQ(run.Generation().ReportGenIdx(), 2);
}

TEST_F(CustomPrinting, ACancelledJobOrACancelAnsweredByTheWindowPublishesNothing) {
  run.Window.OnHandleCustomPrinting = [&](bool, bool& aCancel) {
    run.Window.OnBeforePrint = nullptr;
    run.Generation().CancelPrint();
    aCancel = true;
  };
  run.Generation().LoadReports({trooPreview, trooArchive});
  EXPECT_TRUE(run.Devices.Previews.empty());
  EXPECT_FALSE(run.Generation().HasArchive());

  // Cancelled from the dialog while the second job runs.
  run.Window.OnHandleCustomPrinting = [&](bool, bool& aCancel) {
    Job("Jane Doe", true, false);
    run.Services.ClientNames.ClientName = "John Roe";
    run.Generation().StartPrintJob = false;
    run.Generation().EndPrintJob = true;
    run.Generation().CancelPrint();
    bool cancelled = false;
    run.Generation().PrintReport("second", false, cancelled);
    EXPECT_FALSE(cancelled);  // PrintReport starts each job afresh ...
    aCancel = cancelled;
  };
  run.Generation().LoadReports({trooPreview});
  EXPECT_EQ(run.Devices.Previews.size(), 1u);  // ... so the run goes on
}

TEST_F(CustomPrinting, APreparedReportIsNeededAndTheReportIsAlwaysMadeAnew) {
  bool cancelled = true;
  run.Generation().PrintReport("outside a run", true, cancelled);
  EXPECT_FALSE(cancelled);
  EXPECT_TRUE(run.Devices.Previews.empty());

  int jobs = 0;
  run.Window.OnHandleCustomPrinting = [&](bool, bool&) {
    ++jobs;
    Job("Jane Doe", true, true);
  };
  EXPECT_EQ(run.Generation().CustomPrintingWindow(), &run.Window);
  run.Generation().LoadReports({trooPreview});
  run.Generation().LoadReports({trooPreview});
  EXPECT_EQ(jobs, 2);
}

// Prints itself through the report centre it is handed, one job per client.
class SelfPrintingWindow : public TestPrintable {
public:
  SelfPrintingWindow() : TestPrintable("Batch Letters") {}
  bool CustomHandlePrinting() const override { return true; }
  void HandleCustomPrinting(QObject* aSender, bool, bool& aCancel) override {
    auto* centre = qobject_cast<TfrmKIVUPrint*>(aSender);
    ASSERT_NE(centre, nullptr);
    // What a window knows only through the contract matches the run.
    auto* contract = dynamic_cast<IKIVUReportCentre*>(aSender);
    ASSERT_EQ(contract, centre);
    SeenToFile.push_back(contract->PrintingToFile());
    SeenPreview.push_back(contract->PreviewingReport());
    for (std::size_t i = 0; i < Clients.size() && !aCancel; ++i) {
      Services->ClientNames.ClientName = Clients[i];
      centre->Generation().StartPrintJob = i == 0;
      centre->Generation().EndPrintJob = i + 1 == Clients.size();
      centre->PrintReport(Clients[i], false, aCancel);
    }
    ++Runs;
  }
  std::vector<std::string> Clients{"Jane Doe", "John Roe"};
  std::vector<bool> SeenToFile, SeenPreview;
  FixtureServices* Services = nullptr;
  int Runs = 0;
};

class SelfPrintingCentre : public testing::Test, protected CentreWindowWorld {};

TEST_F(SelfPrintingCentre, PrintingAlwaysGoesThroughTheWindowAndItsJobsMakeOnePrint) {
  SelfPrintingWindow self;
  self.Services = &FServices;
  TfrmKIVUPrint centre(nullptr, FContext);
  TKIVUReportCategory* general = centre.Reports().Add(&self, "LETTERS", "Batch Letters")->Categories().Add("");
  general->Reports().Add()->SetValues("1175", "", "Letter", "", 0, false, false, "", trsDBReport, true, false, false,
                                      "", false, 0, true);
  general->Reports().Add()->SetValues("1400", "", "Letter Disclosure", "", 0, true, false, "", trsDBReport, true,
                                      false, false, "", false, 0, true);
  centre.PrepareDisplay();
  centre.Tree().FindReport("1175")->SetChecked(true);
  centre.Generation().LoadTemplate = [](int, const std::string& aID) { return SectionTemplate("Report " + aID); };
  centre.SelectOutput(rcoPrint);
  centre.ExecutePrint();
  centre.ExecutePrint();  // no republishing of the last PDF: the window prints anew
  EXPECT_EQ(self.Runs, 2);
  EXPECT_EQ(self.SeenToFile, (std::vector<bool>{false, false}));
  EXPECT_EQ(self.SeenPreview, (std::vector<bool>{false, false}));
  ASSERT_EQ(FDevices.PrintedPdfs.size(), 2u);
  report::test::ScratchDir dir;
  const std::string pdf = dir.WriteFile("batch.pdf", QByteArray::fromStdString(FDevices.PrintedPdfs[1]));
  // Both jobs in one document, each with its own client.
  EXPECT_TRUE(report::test::InOrder(report::test::PdfText(pdf),
                                    {"Report 1175 for Jane Doe", "Report 1175 for John Roe"}));
}

}  // namespace
}  // namespace kivu::test
