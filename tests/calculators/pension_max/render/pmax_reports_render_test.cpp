// The Pension Max reports and the client letter rendered from the report
// store's templates over a calculated couple, through the report engine and
// the PDF device, read back with pdftotext.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <fstream>
#include <iterator>
#include <regex>

#include "calculators/pension_max/print/pmax_calcs_report.h"
#include "calculators/pension_max/print/pmax_letter_fixture.h"
#include "datamodules/master_report_pipelines.h"
#include "report_test_support.h"
#include "reports/engine/pdf_device.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "reports/engine/report_renderer.h"
#include "reports/engine/report_template.h"
#include "reports/functions/report_script_functions.h"
#include "settings/report_defs.h"
#include "shared/rtl/format.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

using pmax_test::kJoint100;
using pmax_test::kSingle;

std::string ReadFile(const std::string& aPath) {
  std::ifstream in(aPath, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The file of a report ID in the templates folder.
std::string TemplateFile(int aID) {
  const QDir dir(QString(kivu::test::SourceTreeFolder()) + "/data/reports/templates");
  const QStringList found = dir.entryList({QString::number(aID) + "_*.kvr"});
  return found.isEmpty() ? std::string() : dir.filePath(found.front()).toStdString();
}

// The stand-alone calculator's defaults, in the order it prints them.
const int kStandAloneReports[] = {1185, 1191, 1192, 1193, 1194, 1195, 1196, 1197, 1199, 1224, 1331, 1369};
const int kLetterReports[] = {1419, 1420, 1421, 1422, 1423, 1424, 1457, 1425, 1430, 1426, 1428, 1429};

struct PMaxReportsRender : pmax_test::PMaxLetter {
  // The report centre's functions, as the program registers them at start-up.
  static void SetUpTestSuite() { RegisterReportScriptFunctions(); }
  std::unique_ptr<TdmPMaxCalcs> Data = std::make_unique<TdmPMaxCalcs>(*PMax, &Names);
  report::test::ScratchDir Dir;
  ~PMaxReportsRender() override { Data.reset(); }

  void Prepare() {
    Calculate(csClient, kSingle, kJoint100, pmmpmInterest, 5);
    Data->PreparePrint({csClient});
    Letter->PreparePrint({csClient});
  }
  // The PDF of the reports in order, framed like the report centre frames them.
  std::string Render(const std::vector<int>& aIDs, const std::string& aName) {
    const report::Template frame = report::Template::Parse(ReadFile(TemplateFile(1001)), "1001");
    std::vector<report::Template> templates;
    templates.reserve(aIDs.size());
    for (int id : aIDs) templates.push_back(report::Template::Parse(ReadFile(TemplateFile(id)), std::to_string(id)));
    report::Report run;
    for (const report::Template& tpl : templates) {
      report::SectionOptions options;
      options.Frame = &frame;
      run.AddSection(tpl, options);
    }
    report::PipelineSet pipes;
    for (report::Pipeline* p : Data->Pipelines()) pipes.Add(*p);
    for (report::Pipeline* p : Letter->Pipelines()) pipes.Add(*p);
    pipes.Add(Def);
    return Dir.WriteFile(aName, report::RenderPdf(run.Run(pipes), {}));
  }

  const TReportDef Style = TReportDefs::DefaultDef();
  TOnDemandPipeline Def{"plReportDef", [this](std::string_view f) { return ReportDefStyleValue(Style, f); }};
};

TEST_F(PMaxReportsRender, EveryTemplateReadsOnlyDeclaredFields) {
  report::PipelineDecls decls = TdmPMaxCalcs::Declarations();
  for (const report::PipelineDecl& d : TdmPMaxPrinting::Declarations()) decls.push_back(d);
  for (const report::PipelineDecl& d : MasterReportDeclarations()) decls.push_back(d);
  std::vector<int> ids(std::begin(kStandAloneReports), std::end(kStandAloneReports));
  ids.insert(ids.end(), std::begin(kLetterReports), std::end(kLetterReports));
  for (int id : ids) {
    const std::string file = TemplateFile(id);
    ASSERT_FALSE(file.empty()) << id;
    const std::vector<std::string> faults =
        report::CheckTemplateContract(report::Template::Parse(ReadFile(file), file), decls);
    EXPECT_TRUE(faults.empty()) << id << ": " << faults.front();
  }
  // A misspelt field is caught.
  std::string broken = ReadFile(TemplateFile(1185));
  broken.replace(broken.find("{PlanName}"), 10, "{PlanNmae}");
  EXPECT_FALSE(report::CheckTemplateContract(report::Template::Parse(broken, "scratch"), decls).empty());
}

TEST_F(PMaxReportsRender, TheStandAloneDefaultsPrintTheCouplesFigures) {
  Prepare();
  const TPMaxLifeInsOption& selected = *Member().Options().SelectedOption();
  const std::string text = report::test::PdfText(Render(
      std::vector<int>(std::begin(kStandAloneReports), std::end(kStandAloneReports)), "standalone.pdf"));
  std::string missing;
  const std::string insurance = Format("%.0m", {selected.InsNeeded.TotalInsurance()});
  EXPECT_TRUE(report::test::InOrder(text, {"Pension Maximization Summary", "Ann Smith", kSingle, kJoint100,
                                           "Life insurance needed", insurance, "Option Comparison", kJoint100,
                                           "Retirement Objectives", "a.", "Maximize your retirement income", "g.",
                                           "charitable organization or estate", "Advantages", "Disadvantages",
                                           "Disclosure", "Disclaimer", "When retiring, important decisions"},
                                    &missing))
      << missing << "\n"
      << text;
  // The options' values, the survivor's totals and the insurance need, each
  // as the engine worked it out for the selected option (pdftotext reads "fi"
  // as one glyph, so the phrases checked avoid it).
  const std::string reduction = Format("%.0m", {-selected.DollarReduction});
  const std::string survivorTotal = Format("%.0m", {selected.InsNeeded.SpouseMonths.TotalOption2PreTax()});
  const std::string lifetimeCost = Format("%.0m", {selected.LifetimeCost});
  const std::string firstMonth = Format("%.0m", {selected.InitialInvestmentMonthlyIncome()});
  EXPECT_TRUE(report::test::InOrder(text, {"Option Values", "Reduction from", kJoint100, reduction,
                                           "if the member dies", "Over the survivor's life expectancy",
                                           kJoint100, survivorTotal, "Insurance Need Details",
                                           "To the member's life expectancy", lifetimeCost, "Life insurance needed",
                                           insurance, "First month's income from the proceeds", firstMonth,
                                           "Option Comparison"},
                                    &missing))
      << missing << "\n"
      << text;

  // The cost table's first and last both-alive years.
  const TPMaxBothYears& years = selected.InsNeeded.BothYears;
  ASSERT_GT(years.Count(), 1);
  EXPECT_TRUE(report::test::InOrder(text, {"Cost of the Survivor Option", std::to_string(years[0]->Year),
                                           std::to_string(years[years.Count() - 1]->Year)},
                                    &missing))
      << missing;
  // The interest method has no annuitized years: that report prints no person.
  EXPECT_EQ(text.find("annuity (dollars"), std::string::npos);

  Config->UseCustomDisclaimer = true;
  Config->CustomDisclaimerHeader = "Our Own Terms";
  Config->CustomDisclaimer = "<p>Figures are estimates prepared for Ann alone.</p>";
  Letter->PreparePrint({csClient});
  const std::string custom = report::test::PdfText(Render({1369}, "custom.pdf"));
  EXPECT_TRUE(report::test::InOrder(custom, {"Our Own Terms", "Figures are estimates prepared for Ann alone."}, &missing))
      << missing << "\n"
      << custom;
  EXPECT_EQ(custom.find("When retiring, important decisions"), std::string::npos);
}

TEST_F(PMaxReportsRender, TheLetterSpeaksToTheClientAndLeavesNoVariable) {
  Prepare();
  const std::string file =
      Render(std::vector<int>(std::begin(kLetterReports), std::end(kLetterReports)), "letter.pdf");
  const std::string text = report::test::PdfText(file);
  std::string missing;
  EXPECT_TRUE(report::test::InOrder(text, {"Dear Mrs. Smith,", "Congratulations on your upcoming retirement",
                                           "Rationale for Selecting a Retirement Strategy", "a.", "g.",
                                           "Evaluating the Survivor", "Advantages", "Risks",
                                           "The Cumulative Costs of the Survivor",
                                           "Understanding the Estimated Cash Flow", "Final Considerations",
                                           "Cost Analysis Summary", "Disclaimer"},
                                    &missing))
      << missing << "\n"
      << text;
  // %heshe% and %HeShe% are both filled with the survivor's pronoun (pdftotext
  // reads the ligatures of "fi", "fl" and "ti" as one glyph, so the phrases
  // checked avoid them).
  EXPECT_NE(text.find("if he outlives you"), std::string::npos) << text;
  EXPECT_NE(text.find("he decides how to invest"), std::string::npos) << text;
  const std::regex variable("%[A-Za-z_0-9]+%");
  std::smatch left;
  EXPECT_FALSE(std::regex_search(text, left, variable)) << left.str();

  // Page 1 for a person to look at.
  const QImage page = report::test::PdfPageImage(file, 1, 100, Dir);
  ASSERT_FALSE(page.isNull());
  QDir().mkpath(kivu::test::ArtifactsFolder());
  EXPECT_TRUE(page.save(QString(kivu::test::ArtifactsFolder()) + "/pension_max_letter_page1.png"));
}

}  // namespace
}  // namespace kivu
