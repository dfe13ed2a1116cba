// Report generation and output: one merged PDF with its properties and
// stamps, the status texts, cancelling, re-entry and the output files.
#include "ui/report_centre/report_generation.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "reports/centre/report_output_files.h"
#include "reports/engine/report_test_support.h"
#include "shared/rtl/exceptions.h"
#include "reports/centre/fake_printers.h"
#include "reports/engine/report_graphics.h"
#include "platform/file_size_limit.h"
#include "private_temp_folder.h"
#include "report_run_fixture.h"
#include "shared/file_routines.h"
#include "support/build_paths.h"

namespace kivu::test {
namespace {

namespace fs = std::filesystem;

int Occurrences(const std::string& aText, const std::string& aPart) {
  int count = 0;
  for (std::size_t at = aText.find(aPart); at != std::string::npos; at = aText.find(aPart, at + 1)) ++count;
  return count;
}

// The value of a pdfinfo line ("Title:   x" gives "x"), "" when absent.
std::string InfoValue(const std::string& aInfo, const std::string& aKey) {
  const std::size_t at = aInfo.find("\n" + aKey + ":");
  const std::size_t start = at == std::string::npos && aInfo.rfind(aKey + ":", 0) == 0 ? 0 : at + 1;
  if (at == std::string::npos && start != 0) return {};
  std::size_t from = aInfo.find(':', start) + 1;
  while (from < aInfo.size() && aInfo[from] == ' ') ++from;
  return aInfo.substr(from, aInfo.find('\n', from) - from);
}

std::vector<std::string> TempFiles(const std::string& aPrefix) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(GetTempFolder()))
    if (entry.path().filename().string().rfind(aPrefix, 0) == 0) names.push_back(entry.path().string());
  return names;
}

TEST(ReportGeneration, ACoverAndTwoReportsMakeOnePdfWithItsPropertiesAndAStampPerSection) {
  ReportRun run;
  run.AddReport("1175", "Income Summary", 0);
  run.AddReport("1178", "Expense Summary", 1);
  run.Check({"1175", "1178"});
  run.Generation().Cover = &run.CoverRecord;
  run.Generation().CoverChecked = true;
  run.Generation().LoadReports({trooPreview});
  ASSERT_EQ(run.Devices.Previews.size(), 1u);

  report::test::ScratchDir dir;
  const std::string pdf = dir.WriteFile("run.pdf", QByteArray::fromStdString(run.Devices.Previews[0]));
  const std::string info = report::test::PdfInfo(pdf, 3);
  EXPECT_EQ(InfoValue(info, "Subject"), "WQH  Report") << info;
  EXPECT_EQ(InfoValue(info, "Title"), "WQH Retirement Gap report for Jane Doe");
  EXPECT_EQ(InfoValue(info, "Author"), "Pat Adviser");
  EXPECT_EQ(InfoValue(info, "Keywords"), "Retirement Gap");
  EXPECT_EQ(InfoValue(info, "Pages"), "3");
  // Each page keeps its own size and orientation: landscape cover, portrait, landscape.
  EXPECT_EQ(InfoValue(info, "Page    1 size").substr(0, 9), "792 x 612") << info;
  EXPECT_EQ(InfoValue(info, "Page    2 size").substr(0, 9), "612 x 792");
  EXPECT_EQ(InfoValue(info, "Page    3 size").substr(0, 9), "792 x 612");
  const std::string text = report::test::PdfText(pdf);
  EXPECT_TRUE(report::test::InOrder(text, {"Cover Page Text", "Income Summary for Jane Doe",
                                           "Expense Summary for Jane Doe"}))
      << text;
  EXPECT_EQ(Occurrences(text, "Agent: Pat Adviser; Date: "), 3) << text;
  EXPECT_EQ(Occurrences(text, "; KIVU Version: " + ReportReleaseName()), 3) << text;
  EXPECT_EQ(run.Window.BeforePrints, 1);
  EXPECT_EQ(run.Window.AfterPrints, 1);
  EXPECT_EQ(run.Services.BeforePrints, 1);
  EXPECT_EQ(run.Generation().PreviewLog().Count(), 1);  // previewing counts into the preview log
  EXPECT_EQ(run.Generation().PrintLog().Count(), 0);
}

// The stamp names the adviser; an adviser without a name (a new database)
// leaves the agent part out instead of printing "Agent: ;".
TEST(ReportGeneration, TheAdviserStampLeavesOutAnAdviserWithoutAName) {
  const struct {
    const char* Adviser;
    const char* Stamp;
  } cases[] = {
      {"Pat Adviser", "Agent: Pat Adviser; Date: 6/16/2025; KIVU Version: 1.2.0"},
      {"", "Date: 6/16/2025; KIVU Version: 1.2.0"},
      {"  ", "Date: 6/16/2025; KIVU Version: 1.2.0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AdviserStampText(c.Adviser, "6/16/2025", "1.2.0"), c.Stamp) << "[" << c.Adviser << "]";
}

// The x of the first word of a line holding the text, in points, from pdftotext -bbox.
double TextLeft(const std::string& aPdf, const std::string& aWord) {
  const std::string box = report::test::RunCommand("pdftotext -bbox '" + aPdf + "' -");
  const std::size_t word = box.find(">" + aWord + "<");
  const std::size_t x = box.rfind("xMin=\"", word);
  if (word == std::string::npos || x == std::string::npos) return -1;
  return std::stod(box.substr(x + 6));
}

TEST(ReportGeneration, ASectionThatClearsTheParentMarginsPrintsFromThePaperEdgeTheOthersKeepTheirMargins) {
  ReportRun run;
  run.AddReport("1175", "Edge").ClearParentMargins = true;
  run.AddReport("1178", "Inset");
  run.Check({"1175", "1178"});
  run.Generation().LoadReports({trooPreview});
  report::test::ScratchDir dir;
  const std::string pdf = dir.WriteFile("margins.pdf", QByteArray::fromStdString(run.Devices.Previews.at(0)));
  EXPECT_NEAR(TextLeft(pdf, "Edge"), 0, 1);
  EXPECT_NEAR(TextLeft(pdf, "Inset"), 36, 1);  // half an inch
}

TEST(ReportGeneration, TheOutlineNamesTheReportAndEachSectionAtItsFirstPage) {
  ReportRun run;
  run.AddReport("1175", "Income Summary");
  run.AddReport("1178", "Expense Summary");
  run.Check({"1175", "1178"});
  run.Generation().Cover = &run.CoverRecord;
  run.Generation().CoverChecked = true;
  run.Generation().LoadReports({trooPreview});
  report::test::ScratchDir dir;
  const std::string pdf = dir.WriteFile("outline.pdf", QByteArray::fromStdString(run.Devices.Previews.at(0)));
  const std::string xml = report::test::RunCommand("pdftohtml -xml -i -stdout -q '" + pdf + "'");
  EXPECT_TRUE(report::test::InOrder(xml, {"<outline>", ">Report</item>", "<outline>", "page=\"1\">Cover Page</item>",
                                          "page=\"2\">Income Summary</item>", "page=\"3\">Expense Summary</item>"}))
      << xml;
  EXPECT_EQ(InfoValue(report::test::PdfInfo(pdf), "Title"), "WQH Retirement Gap report for Jane Doe");

  run.Setup.OutlineVisible = false;
  run.Generation().LoadReports({trooPreview});
  const std::string plain = dir.WriteFile("plain.pdf", QByteArray::fromStdString(run.Devices.Previews.at(1)));
  EXPECT_EQ(report::test::RunCommand("pdftohtml -xml -i -stdout -q '" + plain + "'").find("<outline>"),
            std::string::npos);
}

TEST(ReportGeneration, StatusTextsComeInTheirSequence) {
  ReportRun run;
  run.AddReport("1175", "Income Summary");
  run.AddReport("1178", "Expense Summary");
  run.Check({"1175", "1178"});
  run.Generation().LoadReports({trooPreview});
  const std::vector<std::string>& s = run.Statuses;
  ASSERT_GE(s.size(), 6u);
  EXPECT_EQ(s[0], "Loading Reports");
  EXPECT_EQ(s[1], "Preparing Data");
  EXPECT_EQ(s[2], "Starting...");
  EXPECT_EQ(s[3].rfind("Pass 1 of 2: ", 0), 0u) << s[3];
  EXPECT_EQ(s[s.size() - 2], "Pass 2 of 2: Page 2 of 2...Complete");
  EXPECT_EQ(s.back(), "Wrapping Up...");
}

TEST(ReportGeneration, ACancelInThePreparationPublishesNothingAndLeavesNoTemporaryFile) {
  const PrivateTempFolder temp;
  ASSERT_TRUE(temp.Made());
  ReportRun run;
  run.AddReport("1175", "Income Summary");
  run.Check({"1175"});
  run.Window.UseFileStream = true;
  const std::vector<std::string> before = TempFiles("RPT");
  run.Window.OnBeforePrint = [&](TPrintSetStatus, TPrintGetCancel aCancelled) {
    run.Generation().CancelPrint();
    EXPECT_TRUE(aCancelled());
  };
  run.Generation().LoadReports({trooPreview, trooArchive});
  EXPECT_TRUE(run.Devices.Previews.empty());
  EXPECT_EQ(run.Generation().ReportGenIdx(), 0);
  EXPECT_FALSE(run.Generation().HasArchive());
  EXPECT_EQ(TempFiles("RPT"), before);
  EXPECT_EQ(run.Window.AfterPrints, 1);
  EXPECT_FALSE(run.Generation().GeneratingReport());
}

TEST(ReportGeneration, ALargeRunKeepsItsPagesInAPrivateTemporaryFileUntilReleased) {
  ReportRun run;
  run.AddReport("1175", "Income Summary");
  run.Check({"1175"});
  run.Window.UseFileStream = true;
  run.Generation().LoadReports({trooPreview});
  const std::string file = run.Generation().ArchiveFileName();
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(fs::path(file).filename().string().rfind("RPT", 0), 0u);
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(run.Devices.Previews.size(), 1u);
  EXPECT_TRUE(run.Generation().Republish({trooPrinter}));
  run.Generation().ResetPreview();
  EXPECT_TRUE(run.Generation().Republish({trooPrinter}) == false);
  EXPECT_FALSE(fs::exists(file));
}

TEST(ReportGeneration, ACancelledStandaloneReportStopsTheWholeRun) {
  ReportRun run;
  run.AddReport("1175", "Alone").PrintStandalone = true;
  run.AddReport("1178", "Combined");
  run.Check({"1175", "1178"});
  run.Window.OnBeforePrint = [&](TPrintSetStatus, TPrintGetCancel) { run.Generation().CancelPrint(); };
  run.Generation().LoadReports({trooPreview});
  EXPECT_EQ(run.Window.BeforePrints, 1);
  EXPECT_TRUE(run.Devices.Previews.empty());

  run.Window.OnBeforePrint = nullptr;
  run.Generation().LoadReports({trooPreview});
  EXPECT_EQ(run.Devices.Previews.size(), 2u);  // the stand-alone report, then the combined one
}

TEST(ReportGeneration, ASecondRunAskedForWhileOneRunsReturnsAtOnce) {
  ReportRun run;
  run.AddReport("1175", "Income Summary");
  run.Check({"1175"});
  bool generatingInside = false;
  run.Window.OnBeforePrint = [&](TPrintSetStatus, TPrintGetCancel) {
    generatingInside = run.Generation().GeneratingReport();
    run.Generation().LoadReports({trooPreview});  // a Print click processed meanwhile
  };
  run.Generation().LoadReports({trooPreview});
  EXPECT_TRUE(generatingInside);
  EXPECT_EQ(run.Window.BeforePrints, 1);
  EXPECT_EQ(run.Devices.Previews.size(), 1u);
  EXPECT_FALSE(run.Generation().GeneratingReport());
}

// The language the phrases come from while the windows prepare their data
// and after the run, whether it printed, failed or was cancelled.
TEST(ReportGeneration, TheChosenReportLanguageHoldsForTheRunAndTheDefaultOneAfterIt) {
  std::vector<int> selected;
  SetReportLanguageSelector([&](int aLanguage) { selected.push_back(aLanguage); });
  struct Uninstall {
    ~Uninstall() { SetReportLanguageSelector(nullptr); }
  } uninstall;
  ReportRun run;
  run.AddReport("1175", "Income Summary");
  run.Check({"1175"});
  std::vector<int> whilePreparing;
  run.Window.OnBeforePrint = [&](TPrintSetStatus, TPrintGetCancel) { whilePreparing.push_back(selected.back()); };

  run.Generation().LoadReports({trooPreview});
  EXPECT_EQ(selected, (std::vector<int>{16, 16})) << "no language chosen: the default one";
  run.Generation().ReportLanguage = 3;
  run.Generation().LoadReports({trooPreview});
  EXPECT_EQ(whilePreparing, (std::vector<int>{16, 3}));
  EXPECT_EQ(selected.back(), 16);
  EXPECT_EQ(run.Devices.Previews.size(), 2u);

  selected.clear();
  run.Window.OnBeforePrint = [&](TPrintSetStatus, TPrintGetCancel) { throw EKIVUException("The data failed"); };
  EXPECT_THROW(run.Generation().LoadReports({trooPreview}), EKIVUException);
  EXPECT_EQ(selected, (std::vector<int>{3, 16})) << "a failed print ends in the default language";

  selected.clear();
  run.Window.OnBeforePrint = [&](TPrintSetStatus, TPrintGetCancel) { run.Generation().CancelPrint(); };
  run.Generation().LoadReports({trooPreview});
  EXPECT_EQ(selected, (std::vector<int>{3, 16})) << "a cancelled print too";
  EXPECT_EQ(run.Devices.Previews.size(), 2u);
}

TEST(ReportGeneration, AnUnsupportedSourceIsRefused) {
  EXPECT_THROW(LoadReportToStream(4, "1"), EKIVUException);
  try {
    LoadReportToStream(1, "1");
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "Report type not supported");
  }
}

TEST(ReportGeneration, TheCommandLineFolderAndTheFileOutput) {
  ReportRun run;
  run.AddReport("1175", "Income Summary");
  run.Check({"1175"});
  report::test::ScratchDir dir;
  const std::string folder = dir.Path("100% pdf");
  fs::create_directories(folder);
  run.Generation().CmdLinePdfFolder = folder;
  run.Generation().LoadReports({trooPreview});
  run.Generation().LoadReports({trooPreview});
  EXPECT_TRUE(fs::exists(folder + "/KIVU Report1.PDF"));
  EXPECT_TRUE(fs::exists(folder + "/KIVU Report2.PDF"));

  // An unwritable target: the error box, and the older file stays.
  run.Generation().CmdLinePdfFolder.clear();
  fs::create_directories(dir.Path("Busy.pdf"));
  std::ofstream(dir.Path("Busy.pdf") + "/inside") << "kept";
  run.Generation().ReportFileName = dir.Path("Busy.PDF");
  run.Generation().LoadReports({trooPDF, trooPartnerServer});
  ASSERT_EQ(run.Devices.Errors.size(), 1u);
  EXPECT_EQ(run.Devices.Errors[0].rfind("Unable to Save Report to PDF: ", 0), 0u);
  EXPECT_TRUE(fs::exists(dir.Path("Busy.pdf") + "/inside"));
  ASSERT_EQ(run.Devices.Uploaded.size(), 1u);  // the upload still ran
  EXPECT_FALSE(fs::exists(run.Devices.Uploaded[0]));  // and its temporary file is gone

  run.Generation().ReportFileName = dir.Path("Jane Doe.PDF");
  run.Generation().LoadReports({trooPDF});
  EXPECT_TRUE(fs::exists(dir.Path("Jane Doe.pdf")));
}

// A batch run into a folder that holds an earlier "Save to PDF" of the same
// client writes the name it reserved, the next free number, and leaves the
// earlier file and no empty one behind.
TEST(ReportGeneration, ABatchPdfTakesTheNextFreeNameAndWritesIt) {
  ReportRun run;
  run.AddReport("1175", "Income Summary");
  run.Check({"1175"});
  report::test::ScratchDir dir;
  const std::string folder = dir.Path("batch");
  fs::create_directories(folder);
  std::ofstream(folder + "/Jane Doe.pdf") << "saved earlier";
  run.Generation().UseReservedReportFile(ReserveBatchPdfFileName(folder, "Jane Doe"));
  run.Generation().LoadReports({trooPDF});
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Jane Doe.pdf", "Jane Doe_1.pdf"}));
  std::ifstream earlier(folder + "/Jane Doe.pdf");
  EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(earlier), {}) == "saved earlier");
  std::ifstream written(folder + "/Jane Doe_1.pdf", std::ios::binary);
  EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(written), {}).rfind("%PDF", 0) == 0);
}

// A batch run that ends without writing its reserved name gives it back:
// cancelled, a write that fails (a file-size limit, as a full disk), or a
// folder that takes no file; each leaves no empty file, and a run that
// completes afterwards writes the name again.
TEST(ReportGeneration, AReservedBatchNameThatIsNotWrittenIsGivenBack) {
  report::test::ScratchDir dir;
  const std::string folder = dir.Path("batch");
  fs::create_directories(folder);
  const auto files = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  struct TCase {
    const char* Name;
    std::function<void(ReportRun&)> Run;
  } cases[] = {
      {"cancelled",
       [](ReportRun& r) {
         r.Window.OnBeforePrint = [&r](TPrintSetStatus, TPrintGetCancel) { r.Generation().CancelPrint(); };
         r.Generation().LoadReports({trooPDF});
       }},
      {"the write fails",
       [](ReportRun& r) {
         TFileSizeLimit limit(1024);
         r.Generation().LoadReports({trooPDF});
         EXPECT_EQ(r.Devices.Errors.size(), 1u);
       }},
      {"the preparation raises",
       [](ReportRun& r) {
         r.Window.OnBeforePrint = [](TPrintSetStatus, TPrintGetCancel) { throw EKIVUException("The data failed"); };
         try {
           r.Generation().LoadReports({trooPDF});
         } catch (const std::exception&) {
         }
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ReportRun run;
    run.AddReport("1175", "Income Summary");
    run.Check({"1175"});
    run.Generation().UseReservedReportFile(ReserveBatchPdfFileName(folder, "Jane Doe"));
    ASSERT_EQ(files(), std::vector<std::string>{"Jane Doe.pdf"});
    c.Run(run);
    EXPECT_TRUE(files().empty());
  }
  // A folder that takes no file reserves nothing, and the run writes nothing.
  std::ofstream(dir.Path("plain")) << "x";
  EXPECT_EQ(ReserveBatchPdfFileName(dir.Path("plain"), "Jane Doe"), "");
  {
    ReportRun run;
    run.AddReport("1175", "Income Summary");
    run.Check({"1175"});
    run.Generation().UseReservedReportFile(ReserveBatchPdfFileName(dir.Path("plain"), "Jane Doe"));
    run.Generation().LoadReports({trooPDF});
    EXPECT_TRUE(fs::is_regular_file(dir.Path("plain")));
  }
  ReportRun run;
  run.AddReport("1175", "Income Summary");
  run.Check({"1175"});
  run.Generation().UseReservedReportFile(ReserveBatchPdfFileName(folder, "Jane Doe"));
  run.Generation().LoadReports({trooPDF});
  ASSERT_EQ(files(), std::vector<std::string>{"Jane Doe.pdf"});
  std::ifstream written(folder + "/Jane Doe.pdf", std::ios::binary);
  EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(written), {}).rfind("%PDF", 0) == 0);
}

}  // namespace
}  // namespace kivu::test

namespace kivu::test {
namespace {

// The table of contents the report store ships, as the first section of a
// merged report: each entry shows the first and last page its report
// printed on, under its category.
TEST(ReportGeneration, TheTableOfContentsShowsEachReportsPages) {
  ReportRun run;
  std::ifstream in(std::string(kivu::test::SourceTreeFolder()) + "/data/reports/templates/1170_table_of_contents.kvr", std::ios::binary);
  ASSERT_TRUE(in);
  run.Templates["1170"] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // One page for each entry of the table of contents: three pages.
  run.Templates["1200"] =
      "<report xmlns=\"urn:kivu:report:1\" paper=\"Letter\"><detail pipeline=\"plTableOfContents\" height=\"0.3\">"
      "<group by=\"{ReportName}\" new-page=\"true\"/><text x=\"0\" y=\"0\" w=\"6\" h=\"0.25\">Long "
      "{ReportName}</text></detail></report>";
  run.AddReport("1170", "Table of Contents", 0, "Retirement Gap");
  run.AddReport("1175", "Income Summary", 0, "Retirement Gap");
  run.AddReport("1200", "Long Report", 0, "Retirement Gap");
  run.Check({"1170", "1175", "1200"});
  run.Generation().LoadReports({trooPreview});
  report::test::ScratchDir dir;
  const std::string pdf = dir.WriteFile("contents.pdf", QByteArray::fromStdString(run.Devices.Previews.at(0)));
  const std::string contents = report::test::PdfText(pdf, 1);
  for (const char* line : {"Table of Contents\\s+1\\n", "Income Summary\\s+2\\n", "Long Report\\s+3 ?- ?5\\n"})
    EXPECT_TRUE(QString::fromStdString(contents).contains(QRegularExpression(line))) << line << "\n" << contents;
  EXPECT_TRUE(report::test::InOrder(contents, {"Table of Contents", "Page", "Retirement Gap", "Table of Contents",
                                               "Income Summary", "Long Report"}))
      << contents;
  // The long report's three pages, one per entry.
  const std::string text = report::test::PdfText(pdf);
  EXPECT_TRUE(report::test::InOrder(text, {"Long Table of Contents", "Long Income Summary", "Long Long Report"})) << text;
  EXPECT_EQ(InfoValue(report::test::PdfInfo(pdf), "Pages"), "5");
}

TEST(ReportGeneration, TwoSectionsOfOneParentShareItsFrame) {
  ReportRun run;
  run.AddReport("1175", "Income Summary").ParentReportID = "900";
  run.AddReport("1178", "Expense Summary").ParentReportID = "900";
  run.Templates["900"] =
      "<report xmlns=\"urn:kivu:report:1\" role=\"frame\"><header height=\"0.4\"><text w=\"4\" h=\"0.3\">Frame "
      "Header</text></header><section-body/></report>";
  int frameLoads = 0;
  auto load = run.Generation().LoadTemplate;
  run.Generation().LoadTemplate = [&](int aSource, const std::string& aID) {
    if (aID == "900") ++frameLoads;
    return load(aSource, aID);
  };
  run.Check({"1175", "1178"});
  run.Generation().LoadReports({trooPreview});
  EXPECT_EQ(frameLoads, 1);
  report::test::ScratchDir dir;
  const std::string pdf = dir.WriteFile("framed.pdf", QByteArray::fromStdString(run.Devices.Previews.at(0)));
  EXPECT_EQ(Occurrences(report::test::PdfText(pdf), "Frame Header"), 2);
}

struct PaperCase {
  const char* settings;
  const char* pageSize;  // pdfinfo's size of page 1
};

class ReportPrinterSettings : public testing::TestWithParam<PaperCase> {};

TEST_P(ReportPrinterSettings, TheRowsPaperIsAppliedOnlyFromAValidText) {
  ReportRun run;
  run.AddReport("1175", "Income Summary", 0);
  run.Check({"1175"});
  TReportTreeNode& row = *run.Tree.FindReport("1175");
  row.SetValue(rtcCustomPrinterCfg, true);
  row.SetValue(rtcPrinterSettings, std::string(GetParam().settings));
  const FakePrinterCatalog printers = OfficePrinters();
  run.Generation().Printers = &printers;
  run.Generation().LoadReports({trooPreview});
  report::test::ScratchDir dir;
  const std::string pdf = dir.WriteFile("paper.pdf", QByteArray::fromStdString(run.Devices.Previews.at(0)));
  EXPECT_EQ(InfoValue(report::test::PdfInfo(pdf, 1), "Page    1 size").substr(0, 10), GetParam().pageSize);
}

INSTANTIATE_TEST_SUITE_P(ReportGeneration, ReportPrinterSettings,
                         testing::Values(PaperCase{"Office%20Jet,Legal,1", "612 x 1008"},  // orientation stays
                                         PaperCase{"Office%20Jet,Legal,2", "612 x 792 "},
                                         PaperCase{"Gone,Legal,0", "612 x 792 "},
                                         PaperCase{"Office%20Jet,Legal", "612 x 792 "}),
                         [](const auto& aInfo) { return "Case" + std::to_string(aInfo.index); });

}  // namespace
}  // namespace kivu::test

namespace kivu::test {
namespace {

class ChartWindow : public TestPrintable {
public:
  ChartWindow() : TestPrintable("Charts") {}
  void GetReportGraphics(TKIVUReportGraphics& aGraphics) override {
    for (int i = 0; i < aGraphics.Count(); ++i) {
      TKIVUReportGraphic& g = aGraphics.Items(i);
      Asked.push_back(g.Name() + (g.UseBitmap() ? ":bitmap" : ":metafile"));
      g.Bitmap() = QImage(g.Rect().size(), QImage::Format_RGB32);
    }
  }
  std::vector<std::string> Asked;
};

TEST(ReportGeneration, ChartPicturesForReportScripts) {
  ChartWindow window;
  TKIVUCalculatorReports catalogue;
  catalogue.Add(&window, "PENSION", "Charts");
  TKIVUReportGraphic target("Growth_B", QRect(0, 0, 40, 20));
  DrawRAPChartImage(catalogue, "Growth_B", target);
  TKIVUReportGraphic other("Income", QRect(0, 0, 40, 20));
  DrawRAPChartImage(catalogue, "Income", other);
  EXPECT_EQ(window.Asked, (std::vector<std::string>{"Growth:bitmap", "Income:metafile"}));
  EXPECT_TRUE(target.UseBitmap());
  EXPECT_EQ(target.Bitmap().size(), QSize(40, 20));
  EXPECT_FALSE(other.UseBitmap());
}

}  // namespace
}  // namespace kivu::test
