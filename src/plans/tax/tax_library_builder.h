#pragma once
// Builds the tax-table container from the readable sources of a tax-table
// library: a manifest (library.ini) with the library's tax year and last
// update and the folders of its tables; each folder holds table.ini (the
// table's header and its years) and one tax-year text per year, with the
// scripts as plain .pas files and custom prompt definitions as plain INI
// files beside them (keys "ScriptFile" and "CustomPromptsFile"). Used by the container tool at build
// time and by tests.
#include <cstdint>
#include <string>
#include <vector>

#include "plans/tax/tax_table_items.h"

namespace kivu {

// One script of the sources and the file it was read from.
struct TTaxScriptSource {
  std::string File;
  std::string Text;
};

struct TTaxLibrarySources {
  TTaxDataItem Data;
  std::uint16_t Encoding = 1;
  std::vector<TTaxTableItem> Tables;
  std::vector<TTaxScriptSource> Scripts;
};

// Raises EKIVUException with the file and the fault on a source that cannot
// be used (missing file, a table or year ID missing or given twice, a year
// without its modification date, a library without its tax year or update).
TTaxLibrarySources LoadTaxLibrarySources(const std::string& aManifestPath);

// The container: "TDir", "TTbl" with one entry per table in ID order, then
// "TDta" (left out when aData is null).
std::string WriteTaxTableContainer(const std::vector<TTaxTableItem>& aTables, const TTaxDataItem* aData,
                                   std::uint16_t aEncoding = 1);

std::string BuildTaxLibrary(const std::string& aManifestPath);

}  // namespace kivu
