#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "reports/engine/report_template.h"
#include "reports/store/register_report_store.h"
#include "reports/tools/report_manifest.h"
#include "reports/tools/report_store_writer.h"
#include "shared/rtl/exceptions.h"
#include "support/build_paths.h"

namespace kivu::report {
namespace {

namespace fs = std::filesystem;

class TempFolder {
public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "kivu-store-XXXXXX").string();
    if (mkdtemp(pattern.data())) FPath = pattern;
    const std::string lock = (fs::temp_directory_path() / ("kivu-fb-lock-" + std::to_string(getuid()))).string();
    fs::create_directories(lock);
    setenv("FIREBIRD_LOCK", lock.c_str(), 0);
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(FPath, ignored);
  }
  std::string Write(const std::string& aName, const std::string& aText) const {
    const fs::path path = fs::path(FPath) / aName;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << aText;
    return path.string();
  }
  const std::string& Path() const { return FPath; }

private:
  std::string FPath;
};

const std::string kTemplate = "<report xmlns=\"urn:kivu:report:1\"><title height=\"1\"/></report>";

std::string Row(int aID, const std::string& aName, const std::string& aCategory, const std::string& aTemplate) {
  return "[" + std::to_string(aID) + "]\nReportName=" + aName + "\nCategory=" + aCategory +
         "\nTypeOfReport=tsp\nRevisedDate=2026-03-01 10:00:00\nProperties=COVER\\nShade=1\nTemplate=" + aTemplate + "\n";
}

TEST(ReportStore, BuiltStoreHoldsTheManifestRows) {
  TempFolder data;
  InstallReportStore(std::string(kivu::test::BuildTreeFolder()) + "/data/WQHReports.FDB", data.Path());
  TDBConnectionParams params;
  params.DatabasePath = (fs::path(data.Path()) / kReportStoreFileName).string();
  TDBAccess db(params);
  db.Connect();
  ASSERT_TRUE(db.Connected()) << db.Error();
  std::vector<std::string> columns;
  {
    auto cursor = db.CreateCursor(nullptr,
                                  "SELECT TRIM(RDB$FIELD_NAME) AS NAME FROM RDB$RELATION_FIELDS "
                                  "WHERE RDB$RELATION_NAME = 'REPORTS' ORDER BY RDB$FIELD_POSITION");
    for (cursor->Open(); !cursor->Eof(); cursor->Next()) columns.push_back(cursor->FieldByName("NAME").AsString());
  }
  EXPECT_EQ(columns, (std::vector<std::string>{"REPORT_ID", "REPORTNAME", "CATEGORY", "TYPEOFREPORT", "REPORTORDER",
                                               "ISPARENTREPORT", "PARENTREPORT_ID", "ORIENTATION", "FIXED_ORIENTATION",
                                               "PARAMS", "PROPERTIES", "REVISEDDATE", "STANDALONE", "GROUPNAME",
                                               "VISIBLE", "CLEARPARENTMARGINS", "ICON", "ICON_UPDATED", "THEREPORT"}));
  const auto rows = ReadReportManifest(std::string(kivu::test::SourceTreeFolder()) + "/data/reports/reports.ini");
  auto cursor = db.CreateCursor(nullptr, "SELECT * FROM Reports ORDER BY Report_ID");
  std::size_t count = 0;
  for (cursor->Open(); !cursor->Eof(); cursor->Next(), ++count) {
    ASSERT_LT(count, rows.size());
    const ReportStoreRow& row = rows[count];
    EXPECT_EQ(cursor->FieldByName("Report_ID").AsInteger(), row.ReportID);
    EXPECT_EQ(cursor->FieldByName("ReportName").AsString(), row.ReportName);
    EXPECT_EQ(cursor->FieldByName("IsParentReport").AsString(), row.IsParentReport ? "T" : "F");
    EXPECT_EQ(cursor->FieldByName("Visible").AsString(), row.Visible ? "T" : "F");
    EXPECT_EQ(cursor->FieldByName("TheReport").AsBytes(), row.TheReport);
    EXPECT_EQ(cursor->FieldByName("ICON_UPDATED").IsNull(), !row.Icon.has_value());
    EXPECT_NO_THROW(Template::Parse(cursor->FieldByName("TheReport").AsBytes()));
  }
  EXPECT_EQ(count, rows.size());
}

TEST(ReportStore, WritesRowsWithIconsFlagsAndProperties) {
  TempFolder folder;
  folder.Write("t/a.kvr", kTemplate);
  folder.Write("i/a.png", std::string("\x89PNG\r\n", 6));
  const std::string manifest = folder.Write("reports.ini", Row(2001, "TSP Disclosure", "TSP", "t/a.kvr") + "Icon=i/a.png\nStandalone=T\n");
  const auto rows = ReadReportManifest(manifest);
  const std::string file = (fs::path(folder.Path()) / "store.fdb").string();
  WriteReportStore(file, rows);
  TDBConnectionParams params;
  params.DatabasePath = file;
  TDBAccess db(params);
  db.Connect();
  auto cursor = db.CreateCursor(nullptr, "SELECT * FROM Reports");
  cursor->Open();
  ASSERT_FALSE(cursor->Eof());
  EXPECT_EQ(cursor->FieldByName("TypeOfReport").AsString(), "TSP");
  EXPECT_EQ(cursor->FieldByName("Standalone").AsString(), "T");
  EXPECT_EQ(cursor->FieldByName("Properties").AsString(), "COVER\r\nShade=1");
  EXPECT_EQ(cursor->FieldByName("Icon").AsBytes().size(), 6u);
  EXPECT_FALSE(cursor->FieldByName("ICON_UPDATED").IsNull());
  EXPECT_THROW(WriteReportStore(file, rows), EKIVUException);  // never over an existing file
}

TEST(ReportStore, BadManifestsFailNamingTheRowOrCategory) {
  struct Case {
    const char* Name;
    std::string Manifest;
    std::vector<std::string> Phrases;
  };
  const std::vector<Case> cases = {
      {"template that does not parse", Row(2002, "TSP Disclosure", "TSP", "t/bad.kvr"),
       {"Report 2002", "bad.kvr: line 1", "does not parse"}},
      {"category without a disclosure", Row(2003, "TSP Disclosure", "TSP", "t/a.kvr") + Row(2004, "Balances", "Loans", "t/a.kvr"),
       {"category \"Loans\"", "type \"TSP\""}},
      {"template outside the data folder", Row(2005, "TSP Disclosure", "TSP", "../a.kvr"), {"Report 2005", "inside"}},
      {"missing template file", Row(2006, "TSP Disclosure", "TSP", "t/none.kvr"), {"Report 2006", "cannot be read"}},
      {"unknown parent", Row(2007, "TSP Disclosure", "TSP", "t/a.kvr") + "ParentReport_ID=42\n", {"Report 2007", "42"}},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    folder.Write("t/a.kvr", kTemplate);
    folder.Write("t/bad.kvr", "<report xmlns=\"urn:kivu:report:1\"><title>");
    const std::string manifest = folder.Write("reports.ini", c.Manifest);
    std::string message;
    try {
      CheckDisclosureReports(ReadReportManifest(manifest));
    } catch (const EKIVUException& e) {
      message = e.what();
    }
    for (const auto& phrase : c.Phrases) EXPECT_NE(message.find(phrase), std::string::npos) << c.Name << ": " << message;
  }
  // The build step itself fails and writes nothing.
  TempFolder folder;
  const std::string manifest = folder.Write("reports.ini", Row(2008, "Balances", "Loans", "t/a.kvr"));
  folder.Write("t/a.kvr", kTemplate);
  const std::string output = folder.Path() + "/out.fdb";
  const int status = std::system((std::string(kivu::test::SupportDatabaseTool()) + " reports '" + manifest + "' '" + output + "' 2>/dev/null").c_str());
  EXPECT_NE(status, 0);
  EXPECT_FALSE(fs::exists(output));
}

TEST(ReportTemplates, EveryTemplateReadsDeclaredFields) {
  RegisterReportStoreServices();
  std::vector<std::string> faults;
  int templates = 0;
  for (const auto& entry : fs::recursive_directory_iterator(std::string(kivu::test::SourceTreeFolder()) + "/data/reports")) {
    if (entry.path().extension() != ".kvr") continue;
    ++templates;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const Template tpl = Template::Parse(bytes, entry.path().filename().string());
    for (auto& fault : CheckTemplateContract(tpl, RegisteredPipelineDeclarations())) faults.push_back(fault);
  }
  EXPECT_GT(templates, 0);
  EXPECT_TRUE(faults.empty()) << faults.front();
}

// The Social Security templates read what the report data declares; a
// misspelt field in a copy of one is found with its line.
TEST(ReportTemplates, SocialSecurityTemplatesFailForAMisspeltField) {
  RegisterReportStoreServices();
  const std::string folder = std::string(kivu::test::SourceTreeFolder()) + "/data/reports/templates/";
  int checked = 0;
  for (const char* name : {"1386_social_security_data.kvr", "1387_social_security_scenarios.kvr",
                           "1400_social_security_income_grid.kvr", "1401_social_security_accumulated_grid.kvr",
                           "1391_social_security_definitions.kvr", "1388_social_security_taxation.kvr"}) {
    std::ifstream in(folder + name, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty()) << name;
    EXPECT_TRUE(CheckTemplateContract(Template::Parse(bytes, name), RegisteredPipelineDeclarations()).empty()) << name;
    ++checked;
  }
  EXPECT_EQ(checked, 6);
  std::ifstream in(folder + "1386_social_security_data.kvr", std::ios::binary);
  std::string scratch((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t at = scratch.find("{ProjectedEarnings1}");
  ASSERT_NE(at, std::string::npos);
  scratch.replace(at, 20, "{ProjectedEarning1}");
  const auto faults = CheckTemplateContract(Template::Parse(scratch, "scratch.kvr"), RegisteredPipelineDeclarations());
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults.front().find("plSSHistoricalIncome.ProjectedEarning1 is not declared"), std::string::npos) << faults.front();
}

// The templates read each field as the type its pipeline declares: a copy
// of the Social Security data report that prints the client's text field
// "ClientHasSSEarnings" as money is caught, with the field's declared type.
TEST(ReportTemplates, ATextFieldPrintedAsMoneyFailsTheContract) {
  RegisterReportStoreServices();
  std::ifstream in(std::string(kivu::test::SourceTreeFolder()) + "/data/reports/templates/1386_social_security_data.kvr",
                   std::ios::binary);
  std::string scratch((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string money = "FormatFloat('$#,##0', Earnings1)";
  const std::size_t at = scratch.find(money);
  ASSERT_NE(at, std::string::npos);
  EXPECT_TRUE(CheckTemplateContract(Template::Parse(scratch, "scratch.kvr"), RegisteredPipelineDeclarations()).empty());
  scratch.replace(at, money.size(), "FormatFloat('$#,##0', plSSData.ClientHasSSEarnings)");
  const auto faults = CheckTemplateContract(Template::Parse(scratch, "scratch.kvr"), RegisteredPipelineDeclarations());
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults.front().find("plSSData.ClientHasSSEarnings is read as a number but declared string"),
            std::string::npos)
      << faults.front();
}

}  // namespace
}  // namespace kivu::report
