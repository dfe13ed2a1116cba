// A plan definition whose sections name script files beside it, as the plan
// library build reads it: a damaged definition is refused in the build's own
// words, and a definition without script files comes back unchanged.
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include "fuzz_input.h"
#include "plans/plan_script_files.h"
#include "shared/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  // One script the definitions may name ("a.pas"), in a folder of this run.
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("kivu_fuzz_plan_scripts_" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    std::ofstream(path / "a.pas") << "procedure InitializePlan;\nbegin\nend;\n";
    return path;
  }();
  const std::string text(fuzz::Bytes(aData, aSize));
  fuzz::Expect([&] {
    const std::string expanded = ExpandPlanScriptFiles(text, folder / "plan.ini");
    TMemIniFile ini;
    ini.LoadFromText(expanded);
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text.find('\r') == std::string::npos && lower.find("scriptfile") == std::string::npos && !text.empty() &&
        text.back() == '\n' && expanded != text)
      __builtin_trap();  // nothing to expand: the text stays as it is
  });
  return 0;
}
