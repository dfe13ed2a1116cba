// A command line: the input split at NUL bytes into the parameters, then
// every switch and value the program asks for at start-up.
#include <vector>

#include "fuzz_input.h"
#include "shared/cmdline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  const std::string_view bytes = fuzz::Bytes(aData, aSize);
  std::vector<std::string> params{"kivu"};
  std::size_t start = 0;
  while (start <= bytes.size()) {
    const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
    params.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  fuzz::Expect([&] {
    SetCommandLine(params);
    for (int i = -1; i <= ParamCount() + 1; ++i) ParamStr(i);
    for (const char* name : {"/Debug", "/Details", "/NoSkin", "/TaxTableFile", "/PensionFile", "/INI", "DB"}) {
      HasCmdLineSwitch(name);
      HasCmdLineParam(name);
      GetCmdLineValue(name);
    }
    if (params.size() > 1) {
      HasCmdLineSwitch(params[1]);
      GetCmdLineValue(params[1]);
    }
    IsDebugMode();
    IsShowStartDetails();
    SkinsAllowed();
  });
  // The held parameters go with the input: a run that leaves them allocated
  // looks like a leak to the fuzzer, which then reruns it under leak checks.
  SetCommandLine(std::vector<std::string>{"kivu"});
  return 0;
}
