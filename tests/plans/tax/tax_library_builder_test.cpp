#include "plans/tax/tax_library_builder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "plans/container/builtin_resources.h"
#include "plans/container/builtin_tax_data.h"
#include "plans/tax/tax_table_manager.h"
#include "shared/rtl/exceptions.h"
#include "support/build_paths.h"

namespace kivu::test {
namespace {

namespace fs = std::filesystem;

std::string SourceLibrary() {
  return std::string(kivu::test::SourceTreeFolder()) + "/data/taxtables/library.ini";
}

class TMemoryTaxReader : public TTaxTableStreamReader {
public:
  explicit TMemoryTaxReader(std::string aBytes) : FData(std::move(aBytes)) {}

protected:
  void Reset() override { FBytes = FData; }

private:
  std::string FData;
};

void Write(const fs::path& aPath, const std::string& aText) { std::ofstream(aPath, std::ios::binary) << aText; }

TEST(TaxLibraryBuilder, TheBuiltLibraryReadsBackAndIsEmbedded) {
  TTaxLibrarySources sources = LoadTaxLibrarySources(SourceLibrary());
  std::string bytes = BuildTaxLibrary(SourceLibrary());
  TMemoryTaxReader reader(bytes);
  auto tables = reader.ReadTaxTables();
  ASSERT_EQ(tables->Count(), static_cast<int>(sources.Tables.size()));
  for (int i = 0; i < tables->Count(); ++i) {
    const TTaxTableItem& read = (*tables)[i];
    const TTaxTableItem& source = sources.Tables[static_cast<std::size_t>(i)];
    EXPECT_EQ(read.FTableId, source.FTableId);
    EXPECT_EQ(read.FTableName, source.FTableName);
    EXPECT_EQ(read.FDefaultYearID, source.FDefaultYearID);
    ASSERT_EQ(read.FYears.Count(), source.FYears.Count());
    for (int y = 0; y < read.FYears.Count(); ++y)
      EXPECT_EQ(read.FYears[y].SaveAsINIText(), source.FYears[y].SaveAsINIText());
  }
  ASSERT_NE(reader.TaxData(), nullptr);
  EXPECT_EQ(reader.TaxData()->FTaxYear, 2026);

  RegisterBuiltInTaxTableData();
  auto embedded = FindBuiltInResource(kTaxTableDataResource);
  ASSERT_TRUE(embedded.has_value());
  EXPECT_EQ(std::string(*embedded), bytes);
  TTaxTableManager manager;
  // The 2026 figures of Form 1040 (IRS Rev. Proc. 2025-32).
  EXPECT_DOUBLE_EQ(manager.GetFederalDeduction("S"), 16100);
  EXPECT_DOUBLE_EQ(manager.GetFederalDeduction("m"), 32200);
  EXPECT_EQ(manager.TaxTableSource(), ttsRes);
  EXPECT_EQ(manager.TaxYearStr(), "2026");
  UnregisterBuiltInResource(kTaxTableDataResource);
}

TEST(TaxLibraryBuilder, ScriptsFromPasFilesAndFaults) {
  fs::path dir = fs::temp_directory_path() / ("kivu_taxsrc_" + std::to_string(::getpid()));
  fs::create_directories(dir / "t");
  Write(dir / "library.ini", "[Library]\nTaxYear=2026\nLastUpdated=46024\n[Tables]\nCount=1\nFolder0=t\n");
  Write(dir / "t" / "table.ini",
        "[Table]\nID=120\nName=Ohio\nIsState=1\nStateID=39\nDefaultYearID=2\n[Years]\nCount=1\n"
        "[Year0]\nID=2\nDescription=Current\nLastModified=46000\nFile=y.ini\n");
  Write(dir / "t" / "y.ini", "[Main]\nScriptFile=year.pas\nStatusCount=1\n[Status_0]\nAbbr=S\nScriptFile=s.pas\n");
  Write(dir / "t" / "year.pas", "procedure BeforeCalculate;\nbegin\n  Taxes.Amount := 1.5; { 100% }\nend;\n");
  Write(dir / "t" / "s.pas", "begin end;");
  TTaxLibrarySources sources = LoadTaxLibrarySources((dir / "library.ini").string());
  ASSERT_EQ(sources.Tables.size(), 1u);
  const TTaxYearItem& year = sources.Tables[0].FYears[0];
  EXPECT_EQ(year.FScript, "procedure BeforeCalculate;\nbegin\n  Taxes.Amount := 1.5; { 100% }\nend;\n");
  EXPECT_EQ(year.FStatuses[0].FScript, "begin end;");
  EXPECT_EQ(year.SaveAsINIText().find("BeforeCalculate;\n"), std::string::npos);  // escaped in the text

  TMemoryTaxReader reader(BuildTaxLibrary((dir / "library.ini").string()));
  auto read = reader.ReadTaxTable(120);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->FYears[0].FScript, year.FScript);
  EXPECT_TRUE(read->FIsState);

  Write(dir / "t" / "table.ini", "[Table]\nID=120\n[Years]\nCount=1\n[Year0]\nID=2\nFile=y.ini\n");
  EXPECT_THROW(LoadTaxLibrarySources((dir / "library.ini").string()), EKIVUException);  // no LastModified
  Write(dir / "library.ini", "[Library]\nTaxYear=2026\nLastUpdated=46024\n[Tables]\nCount=2\nFolder0=t\nFolder1=t\n");
  Write(dir / "t" / "table.ini", "[Table]\nID=120\n");
  EXPECT_THROW(LoadTaxLibrarySources((dir / "library.ini").string()), EKIVUException);  // ID twice
  fs::remove_all(dir);
}

}  // namespace
}  // namespace kivu::test
