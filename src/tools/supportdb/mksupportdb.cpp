// kivu_mksupportdb: builds the support databases from their sources.
//   kivu_mksupportdb reports <manifest.ini> <output WQHReports.FDB>
//   kivu_mksupportdb languages <phrases.ini> <output WQHLanguages.FDB>
//   kivu_mksupportdb questionnaires <assetalloc.ini> <output ASSETALLOCATION.FDB>
// Every source is checked first (templates parsed, categories, book lines,
// keys and placeholders); a fault ends the build with a message naming the
// row, the category or the file and line, and writes nothing.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "calculators/asset_allocation/tools/aa_store_writer.h"
#include "languages/tools/phrase_sources.h"
#include "languages/tools/phrase_store_writer.h"
#include "reports/engine/report_text_measure.h"
#include "reports/functions/report_script_functions.h"
#include "reports/tools/report_manifest.h"
#include "reports/tools/report_store_writer.h"

int main(int argc, char** argv) {
  const std::string kind = argc == 4 ? argv[1] : "";
  if (kind != "reports" && kind != "languages" && kind != "questionnaires") {
    std::fprintf(stderr, "usage: %s reports <manifest.ini> <output file>\n"
                         "       %s languages <phrases.ini> <output file>\n"
                         "       %s questionnaires <assetalloc.ini> <output file>\n", argv[0], argv[0], argv[0]);
    return 2;
  }
  const std::string output = argv[3];
  const std::string building = output + ".building";
  std::error_code ec;
  try {
    if (kind == "questionnaires") {
      const auto sources = kivu::ReadAAStoreSources(argv[2]);
      std::filesystem::remove(building, ec);
      kivu::WriteAAStore(building, sources);
      std::filesystem::rename(building, output);
      std::printf("%s: %zu questionnaires\n", output.c_str(), sources.Questionnaires.size());
      return 0;
    }
    if (kind == "languages") {
      const auto sources = kivu::ReadPhraseSources(argv[2]);
      std::filesystem::remove(building, ec);
      kivu::WritePhraseStore(building, sources);
      std::filesystem::rename(building, output);
      std::printf("%s: %zu books\n", output.c_str(), sources.Books.size());
      return 0;
    }
    // Templates may call the program's report functions.
    kivu::RegisterReportScriptFunctions();
    kivu::report::RegisterReportMeasureFunctions();
    const auto rows = kivu::report::ReadReportManifest(argv[2]);
    kivu::report::CheckDisclosureReports(rows);
    std::filesystem::remove(building, ec);
    kivu::report::WriteReportStore(building, rows);
    std::filesystem::rename(building, output);
    std::printf("%s: %zu reports\n", output.c_str(), rows.size());
  } catch (const std::exception& e) {
    std::filesystem::remove(building, ec);
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
  return 0;
}
