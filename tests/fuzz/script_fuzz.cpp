// A script text compiled with the standard libraries and, when it compiles,
// its main block and every routine without parameters run under a small
// step budget, as a plan's or report's script is.
#include "fuzz_input.h"
#include "script/engine/scripter.h"
#include "script/stdlib/script_stdlib.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  static const bool registered = (RegisterScriptStandardLibraries(), true);
  (void)registered;
  TatPascalScripter scripter;
  scripter.Limits().MaxSteps = 20'000;
  scripter.Limits().MaxStringLength = 1u << 20;
  scripter.Limits().MaxHeldBytes = 32u << 20;
  scripter.SetSourceCode(std::string(fuzz::Bytes(aData, aSize)));
  bool compiled = false;
  fuzz::Expect([&] { compiled = scripter.Compile(); });
  if (!compiled) return 0;
  fuzz::Expect([&] { scripter.Execute(); });
  std::vector<std::string> routines;
  fuzz::Expect([&] { routines = scripter.RoutineNames(); });
  for (const std::string& name : routines) fuzz::Expect([&] { scripter.ExecuteFunction(name); });
  return 0;
}
