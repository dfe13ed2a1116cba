#include "plans/tax/tax_library_builder.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "plans/container/byte_writer.h"
#include "plans/container/container_writer.h"
#include "plans/container/entry_codec.h"
#include "plans/tax/tax_table_manager.h"
#include "plans/tax/tax_table_stream_reader.h"
#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

namespace fs = std::filesystem;

std::string ReadSourceFile(const fs::path& aPath) {
  std::ifstream in(aPath, std::ios::binary);
  if (!in) throw EKIVUException("Cannot read \"" + aPath.string() + "\"");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

[[noreturn]] void Fault(const fs::path& aFile, const std::string& aWhat) {
  throw EKIVUException(aFile.string() + ": " + aWhat);
}

TMemIniFile ReadIni(const fs::path& aPath) {
  TMemIniFile ini;
  ini.LoadFromText(ReadSourceFile(aPath));
  return ini;
}

// A script kept beside the texts, named by the key "ScriptFile".
void ReadScriptFile(const TMemIniFile& aIni, const std::string& aSection, const fs::path& aFolder,
                    const fs::path& aTextFile, std::string& aScript, std::vector<TTaxScriptSource>& aScripts) {
  std::string name = aIni.ReadString(aSection, "ScriptFile", "");
  fs::path file = aTextFile;
  if (!name.empty()) {
    file = aFolder / name;
    aScript = ReadSourceFile(file);
  }
  if (HasNonBlankScript(aScript)) aScripts.push_back({file.string(), aScript});
}

void LoadYear(const TMemIniFile& aTableIni, const std::string& aSection, const fs::path& aTableFile,
              TTaxTableItem& aTable, std::vector<TTaxScriptSource>& aScripts) {
  fs::path folder = aTableFile.parent_path();
  int id = aTableIni.ReadInteger(aSection, "ID", 0);
  if (id <= 0) Fault(aTableFile, "[" + aSection + "] ID must be above 0");
  if (aTable.FYears.ByID(id)) Fault(aTableFile, "year ID " + std::to_string(id) + " is given twice");
  // A fixed date keeps the container the same on every build.
  if (!aTableIni.ValueExists(aSection, "LastModified")) Fault(aTableFile, "[" + aSection + "] LastModified is missing");
  std::string file = aTableIni.ReadString(aSection, "File", "");
  if (file.empty()) Fault(aTableFile, "[" + aSection + "] File is missing");
  TTaxYearItem& year = aTable.FYears.Add(id);
  year.FDescription = aTableIni.ReadString(aSection, "Description", "");
  year.FLastModified = aTableIni.ReadFloat(aSection, "LastModified", 0);
  year.FTaxTableId = aTable.FTableId;
  TMemIniFile text = ReadIni(folder / file);
  year.LoadFromINIFile(text);
  ReadScriptFile(text, "Main", folder, folder / file, year.FScript, aScripts);
  // The custom prompt definitions kept beside the texts, unescaped.
  std::string prompts = text.ReadString("Main", "CustomPromptsFile", "");
  if (!prompts.empty()) year.FCustomPromptsData = ReadSourceFile(folder / prompts);
  for (int s = 0; s < year.FStatuses.Count(); ++s)
    ReadScriptFile(text, "Status_" + std::to_string(s), folder, folder / file, year.FStatuses[s].FScript, aScripts);
}

TTaxTableItem LoadTable(const fs::path& aTableFile, std::vector<TTaxScriptSource>& aScripts) {
  TMemIniFile ini = ReadIni(aTableFile);
  TTaxTableItem table;
  table.FTableId = ini.ReadInteger("Table", "ID", 0);
  if (table.FTableId <= 0) Fault(aTableFile, "[Table] ID must be above 0");
  table.FTableName = ini.ReadString("Table", "Name", "");
  table.FTableAbbr = ini.ReadString("Table", "Abbr", "");
  table.FIsState = ini.ReadBool("Table", "IsState", false);
  table.FStateId = ini.ReadInteger("Table", "StateID", 0);
  table.FVisible = ini.ReadBool("Table", "Visible", true);
  table.FRedirectID = ini.ReadInteger("Table", "RedirectID", 0);
  table.FDefaultYearID = ini.ReadInteger("Table", "DefaultYearID", 0);
  int count = ini.ReadInteger("Years", "Count", 0);
  for (int i = 0; i < count; ++i) LoadYear(ini, "Year" + std::to_string(i), aTableFile, table, aScripts);
  return table;
}

}  // namespace

TTaxLibrarySources LoadTaxLibrarySources(const std::string& aManifestPath) {
  fs::path manifest(aManifestPath);
  TMemIniFile ini = ReadIni(manifest);
  TTaxLibrarySources sources;
  if (!ini.ValueExists("Library", "TaxYear")) Fault(manifest, "[Library] TaxYear is missing");
  if (!ini.ValueExists("Library", "LastUpdated")) Fault(manifest, "[Library] LastUpdated is missing");
  sources.Data.FTaxYear = ini.ReadInteger("Library", "TaxYear", 0);
  sources.Data.FLastUpdated = ini.ReadFloat("Library", "LastUpdated", 0);
  sources.Encoding = static_cast<std::uint16_t>(ini.ReadInteger("Library", "Encoding", 1));
  std::set<int> ids;
  int count = ini.ReadInteger("Tables", "Count", 0);
  for (int i = 0; i < count; ++i) {
    std::string folder = ini.ReadString("Tables", "Folder" + std::to_string(i), "");
    if (folder.empty()) Fault(manifest, "[Tables] Folder" + std::to_string(i) + " is missing");
    fs::path tableFile = manifest.parent_path() / folder / "table.ini";
    TTaxTableItem table = LoadTable(tableFile, sources.Scripts);
    if (!ids.insert(table.FTableId).second)
      Fault(tableFile, "table ID " + std::to_string(table.FTableId) + " is given twice");
    sources.Tables.push_back(std::move(table));
  }
  return sources;
}

std::string WriteTaxTableContainer(const std::vector<TTaxTableItem>& aTables, const TTaxDataItem* aData,
                                   std::uint16_t aEncoding) {
  TContainerWriter writer(kTaxDirectoryTag, kTaxEntrySectionTag);
  writer.SetKey(DeriveEntryKey({}));
  for (const TTaxTableItem& table : aTables) {
    TByteWriter record;
    table.SaveToStream(record);
    writer.AddEntry(table.FTableId, record.TakeBytes(), aEncoding);
  }
  if (aData) {
    TByteWriter body;
    aData->SaveToStream(body);
    writer.AddSection(0, kTaxDataTag, body.TakeBytes());
  }
  return writer.Build();
}

std::string BuildTaxLibrary(const std::string& aManifestPath) {
  TTaxLibrarySources sources = LoadTaxLibrarySources(aManifestPath);
  return WriteTaxTableContainer(sources.Tables, &sources.Data, sources.Encoding);
}

}  // namespace kivu
