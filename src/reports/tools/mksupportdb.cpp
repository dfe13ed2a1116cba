// kivu_mksupportdb: builds the report store from the report manifest.
//   kivu_mksupportdb reports <manifest.ini> <output WQHReports.FDB>
// Every template is parsed and every category checked first; a fault ends
// the build with a message naming the row or the category.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "reports/tools/report_manifest.h"
#include "reports/tools/report_store_writer.h"

int main(int argc, char** argv) {
  if (argc != 4 || std::string(argv[1]) != "reports") {
    std::fprintf(stderr, "usage: %s reports <manifest.ini> <output file>\n", argv[0]);
    return 2;
  }
  const std::string output = argv[3];
  const std::string building = output + ".building";
  std::error_code ec;
  try {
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
