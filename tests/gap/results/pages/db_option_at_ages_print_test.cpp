// The printed data of the Option Values at Various Ages page: its pipelines
// linked per person and per row, and its template rendered to PDF for a
// couple who both have a defined-benefit plan.
#include "gap/results/pages/db_option_at_ages_print.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "datamodules/master_report_pipelines.h"
#include "report_test_support.h"
#include "reports/engine/pdf_device.h"
#include "reports/engine/report_renderer.h"
#include "reports/engine/report_template.h"
#include "reports/functions/truncated_names.h"
#include "settings/report_defs.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

const std::string kTemplateFile = std::string(kivu::test::SourceTreeFolder()) + "/data/reports/templates/1347_gap_db_options_at_ages.kvr";

report::Template OptionsTemplate() {
  std::ifstream in(kTemplateFile, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return report::Template::Parse(bytes, "1347_gap_db_options_at_ages.kvr");
}

// Ann with three dates and one note, Bob with two dates and two notes.
void FillCouple(TdmDBOptionAtAges& aData, bool aBobNotes = true) {
  aData.FirstName = [](TClientSpouse aCS) { return std::string(aCS == csClient ? "Ann" : ""); };
  aData.AddPerson(csClient);
  for (const char* c : {"1 Year  Before", "Planned Retirement", "1 Year  After"})
    aData.AddColumnHeader(csClient, c, std::string(c) == "Planned Retirement");
  int id = aData.AddRecord(csClient, "Calculations", "Age");
  for (const char* v : {"61y", "62y", "63y"}) aData.AddColumnValue(id, v, std::string(v) == "62y");
  id = aData.AddRecord(csClient, "Single Life Annuity", "Initial Monthly Annuity");
  for (const char* v : {"$2,100", "$2,400", "$2,750"}) aData.AddColumnValue(id, v, std::string(v) == "$2,400");
  aData.SetColumnCount(csClient, 3);
  aData.AddFootnotes(csClient, {"The Planned Retirement date is the same date as the earliest retirement date "
                                "without a penalty."});
  aData.AddPerson(csSpouse);
  for (const char* c : {"Planned Retirement", "2 Years 6 Months  After"})
    aData.AddColumnHeader(csSpouse, c, std::string(c) == "Planned Retirement");
  id = aData.AddRecord(csSpouse, "Calculations", "Years of Service");
  for (const char* v : {"20y 4m", "22y 10m"}) aData.AddColumnValue(id, v, false);
  aData.SetColumnCount(csSpouse, 2);
  aData.SetShowDeferredElectionNote(csSpouse, true);
  if (aBobNotes) aData.AddFootnotes(csSpouse, {"First note of Bob.", "Second note of Bob."});
  aData.PreparePrint();
}

TEST(DBOptionAtAgesPrint, PipelinesFollowTheirPersonAndRecord) {
  TdmDBOptionAtAges data;
  FillCouple(data);
  EXPECT_EQ(data.plDBOptionValuePeople.RecordCount(), 2);
  EXPECT_EQ(data.RecordValues()[0].RecordID, 2);
  EXPECT_EQ(data.RecordValues()[2].RecordID, 4);
  data.plDBOptionValueRecords.SetRecordIndex(2);
  EXPECT_EQ(data.plDBOptionValueRecords.GetFieldValue("ValuesCount"), Variant(2));
  EXPECT_EQ(data.plDBOptionValueRecords.GetFieldValue("name"), Variant("Spouse"));
  data.plDBOptionValueRecords.SetRecordIndex(0);
  EXPECT_EQ(data.plDBOptionValueRecords.GetFieldValue("ValuesCount"), Variant(3));
  EXPECT_EQ(data.plDBOptionValueRecords.GetFieldValue("Name"), Variant("Ann"));
  data.plDBOptionValueFootnotes.SetRecordIndex(0);
  EXPECT_EQ(data.plDBOptionValueFootnotes.GetFieldValue("Caption"), Variant("Note"));
  data.plDBOptionValueFootnotes.SetRecordIndex(2);
  EXPECT_EQ(data.plDBOptionValueFootnotes.GetFieldValue("Caption"), Variant("Notes"));
  data.plDBOptionValueColumns.SetRecordIndex(99);
  EXPECT_EQ(data.plDBOptionValueColumns.GetFieldValue("Value"), Variant(std::string()));
  EXPECT_EQ(data.plDBOptionValuesConfig.GetFieldValue("DeferredEleectionNote"),
            Variant("Values are calculated without the deferred retirement election."));
  data.plDBOptionValuePeople.SetRecordIndex(1);
  EXPECT_EQ(data.ActivePerson(), csSpouse);
  data.plDBOptionValuePeople.SetRecordIndex(5);
  EXPECT_EQ(data.ActivePerson(), csClient);
  // A new run starts empty, the record IDs run on.
  data.Reset();
  data.PreparePrint();
  EXPECT_EQ(data.plDBOptionValuePeople.RecordCount(), 0);
  EXPECT_EQ(data.AddRecord(csClient, "Calculations", "Age"), 5);
}

TEST(DBOptionAtAgesPrint, TheTemplateReadsOnlyDeclaredFields) {
  report::PipelineDecls decls = TdmDBOptionAtAges::Declarations();
  for (const report::PipelineDecl& decl : MasterReportDeclarations()) decls.push_back(decl);
  const std::vector<std::string> faults = report::CheckTemplateContract(OptionsTemplate(), decls);
  EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST(DBOptionAtAgesPrint, ACoupleRendersToPdf) {
  TdmDBOptionAtAges data;
  FillCouple(data);
  const report::Template tpl = OptionsTemplate();
  report::Report run;
  std::ifstream in(std::string(kivu::test::SourceTreeFolder()) + "/data/reports/templates/1001_page_frame.kvr", std::ios::binary);
  const report::Template frame = report::Template::Parse(
      std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "1001");
  report::SectionOptions options;
  options.Frame = &frame;
  run.AddSection(tpl, options);
  report::PipelineSet pipes;
  for (report::Pipeline* p : data.Pipelines()) pipes.Add(*p);
  const TReportDef style = TReportDefs::DefaultDef();
  TOnDemandPipeline def("plReportDef", [&style](std::string_view f) { return ReportDefStyleValue(style, f); });
  pipes.Add(def);
  report::test::ScratchDir dir;
  const std::string file = dir.WriteFile("options.pdf", report::RenderPdf(run.Run(pipes), {}));
  const std::string text = report::test::PdfText(file);
  std::string missing;
  EXPECT_TRUE(report::test::InOrder(text, {"Option Values at Various Ages", "Ann", "Planned", "Calculations", "Age",
                                           "62y", "Single Life Annuity", "Initial Monthly Annuity", "$2,750", "Note:",
                                           "without a penalty", "Spouse", "2 Years 6", "without the deferred retirement election",
                                           "Years of Service", "22y 10m", "Notes:", "Second note of Bob."},
                                    &missing))
      << missing << "\n"
      << text;
  // Only Bob's values carry the deferred-election note.
  const std::string note = "without the deferred retirement election";
  EXPECT_EQ(text.find(note), text.rfind(note));

  // A person without notes still prints his values.
  TdmDBOptionAtAges noNotes;
  FillCouple(noNotes, false);
  report::PipelineSet pipes2;
  for (report::Pipeline* p : noNotes.Pipelines()) pipes2.Add(*p);
  pipes2.Add(def);
  const std::string file2 = dir.WriteFile("options2.pdf", report::RenderPdf(run.Run(pipes2), {}));
  const std::string text2 = report::test::PdfText(file2);
  EXPECT_TRUE(report::test::InOrder(text2, {"Ann", "62y", "Spouse", "Years of Service", "22y 10m"}, &missing))
      << missing << "\n" << text2;
}

// A survivor row whose header is too long for its column prints shortened,
// and the note under the report names it in full; a shortened text that is
// no row header of the report is left out of the note.
TEST(DBOptionAtAgesPrint, AShortenedRowHeaderIsSpelledOutInTheNote) {
  const std::string longHeader = "Initial Monthly Annuity of the Surviving Spouse after the Member";
  NamedTruncatedNamesList().Clear();
  NamedTruncatedNamesList().Add("DBOptionGridRecords")->TruncatedNames().Add("Not a Row of This Report", "Not a...");
  TdmDBOptionAtAges data;
  data.FirstName = [](TClientSpouse) { return std::string("Ann"); };
  data.AddPerson(csClient);
  data.AddColumnHeader(csClient, "Planned Retirement", true);
  const int id = data.AddRecord(csClient, "Joint and Survivor 50%", longHeader);
  data.AddColumnValue(id, "$1,200", true);
  data.SetColumnCount(csClient, 1);
  data.PreparePrint();
  const report::Template tpl = OptionsTemplate();
  report::Report run;
  run.AddSection(tpl);
  report::PipelineSet pipes;
  for (report::Pipeline* p : data.Pipelines()) pipes.Add(*p);
  const TReportDef style = TReportDefs::DefaultDef();
  TOnDemandPipeline def("plReportDef", [&style](std::string_view f) { return ReportDefStyleValue(style, f); });
  pipes.Add(def);
  report::test::ScratchDir dir;
  const std::string text = report::test::PdfText(dir.WriteFile("short.pdf", report::RenderPdf(run.Run(pipes), {})));
  const TNamedTruncatedNames* list = NamedTruncatedNamesList().GetByName("DBOptionGridRecords");
  ASSERT_NE(list, nullptr);
  const TTruncatedName* shortened = list->TruncatedNames().FindByOriginalName(longHeader);
  ASSERT_NE(shortened, nullptr) << text;
  std::string flat;
  for (char c : text) {
    const bool blank = static_cast<unsigned char>(c) <= ' ';
    if (blank && (flat.empty() || flat.back() == ' ')) continue;
    flat += blank ? ' ' : c;
  }
  std::string missing;
  EXPECT_TRUE(report::test::InOrder(flat, {"Joint and Survivor 50%", shortened->NewName(), "$1,200",
                                           "Description of Row Header Abbreviation(s):",
                                           "\"" + shortened->NewName() + "\" is \"" + longHeader + "\""},
                                    &missing))
      << missing << "\n" << flat;
  EXPECT_EQ(flat.find("Not a Row of This Report"), std::string::npos) << flat;

  // Asked again with the list unchanged the note stays; a list that names
  // no row of the report keeps the earlier note.
  const std::string note = data.TruncatedNames();
  EXPECT_FALSE(note.empty());
  data.UpdateTruncatedNames();
  EXPECT_EQ(data.TruncatedNames(), note);
  NamedTruncatedNamesList().GetByName("DBOptionGridRecords")->TruncatedNames().Add("Another Stranger", "Anoth...");
  data.UpdateTruncatedNames();
  EXPECT_EQ(data.TruncatedNames(), note);
  // Without the list there is nothing to explain.
  NamedTruncatedNamesList().Clear();
  data.UpdateTruncatedNames();
  EXPECT_TRUE(data.TruncatedNames().empty());
}

}  // namespace
}  // namespace kivu
