// kivu_container_tool: builds the built-in data containers from their
// readable sources, and embeds a container into a C++ source.
//   kivu_container_tool plans <library.ini> <out.dat>
//   kivu_container_tool tax <library.ini> <out.dat>
//   kivu_container_tool embed <in.dat> <out.cpp> <resource name> <function name>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "plans/plan_library_builder.h"
#include "plans/tax/tax_library_builder.h"
#include "script/functions/scripted_functions.h"
#include "bindings/plan_script_check.h"
#include "bindings/program_script_libraries.h"
#include "bindings/tax_script_check.h"
#include "script/stdlib/script_stdlib.h"

namespace {

bool WriteFile(const std::string& aPath, const std::string& aBytes) {
  std::ofstream out(aPath, std::ios::binary | std::ios::trunc);
  out.write(aBytes.data(), static_cast<std::streamsize>(aBytes.size()));
  return static_cast<bool>(out);
}

int Usage() {
  std::cerr << "usage: kivu_container_tool plans <library.ini> <out.dat>\n"
               "       kivu_container_tool tax <library.ini> <out.dat>\n"
               "       kivu_container_tool embed <in.dat> <out.cpp> <resource name> <function name>\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "plans" && argc == 4) {
      // Every plan script must compile before the library is written.
      kivu::RegisterProgramScriptLibraries();
      kivu::CheckPlanScriptsCompile(argv[2]);
      if (!WriteFile(argv[3], kivu::BuildPlanLibrary(argv[2]))) throw std::runtime_error("cannot write the container");
      return 0;
    }
    if (command == "tax" && argc == 4) {
      // Every tax script must compile before the library is written.
      kivu::RegisterScriptStandardLibraries();
      kivu::RegisterScriptedFunctionsLibrary();
      kivu::RegisterProgramScriptLibraries();
      kivu::TTaxLibrarySources sources = kivu::LoadTaxLibrarySources(argv[2]);
      kivu::CheckTaxScriptsCompile(sources.Scripts);
      if (!WriteFile(argv[3], kivu::WriteTaxTableContainer(sources.Tables, &sources.Data, sources.Encoding)))
        throw std::runtime_error("cannot write the container");
      return 0;
    }
    if (command == "embed" && argc == 6) {
      std::ifstream in(argv[2], std::ios::binary);
      if (!in) throw std::runtime_error(std::string("cannot read ") + argv[2]);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      if (!WriteFile(argv[3], kivu::EmbedResourceSource(bytes.str(), argv[4], argv[5])))
        throw std::runtime_error("cannot write the source");
      return 0;
    }
    return Usage();
  } catch (const std::exception& e) {
    std::cerr << "kivu_container_tool: " << e.what() << "\n";
    return 1;
  }
}
