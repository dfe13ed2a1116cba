// Creating a DC plan from a large definition: 20 calculations, 10 includes
// and 5 lookup tables of 50 x 50 cells, about 200 KB of text. Scripts are
// compiled on first run, so compiling is not part of the creation.
// Target: under 20 ms per plan.
#include <benchmark/benchmark.h>

#include <string>

#include "plans/factory/definition_reader.h"
#include "plans/factory/pension_factory.h"
#include "shared/url_escape.h"

namespace kivu {
namespace {

std::string LargeDCDefinition() {
  std::string text = "[Main]\r\nPlanType=2\r\nPlanName=Bench Plan (Large)\r\n[ERContrib]\r\nCustomValues=0\r\n"
                     "MatchPercent=50\r\nMaxPercent=6\r\n[CustomCalcIncludes]\r\nCount=10\r\n";
  for (int i = 0; i < 10; ++i) {
    std::string script;
    for (int l = 0; l < 40; ++l) script += "function Inc" + std::to_string(i) + "_" + std::to_string(l) + ": Integer;\r\nbegin\r\n  Result := " + std::to_string(l) + ";\r\nend;\r\n";
    text += "[CustomCalcIncludes_" + std::to_string(i) + "]\r\nName=Inc" + std::to_string(i) + "\r\nScript=" +
            URLEncodeStr(script) + "\r\n";
  }
  text += "[PensionLookupTables]\r\nCount=5\r\n";
  std::string axis;
  for (int v = 1; v <= 50; ++v) axis += (v > 1 ? "," : "") + std::to_string(v);
  for (int t = 0; t < 5; ++t) {
    text += "[PensionLookupTables_" + std::to_string(t) + "]\r\nName=Table" + std::to_string(t) + "\r\nXAxisValues=" + axis +
            "\r\nYAxisValues=" + axis + "\r\n";
    for (int x = 0; x < 50; ++x) {
      text += "TableRow" + std::to_string(x) + "=";
      for (int y = 0; y < 50; ++y) text += (y ? "," : "") + std::to_string(x * 0.5 + y * 0.25);
      text += "\r\n";
    }
  }
  text += "[CustomCalcs]\r\nCount=20\r\n";
  for (int c = 0; c < 20; ++c) {
    std::string script = "{#Inc" + std::to_string(c % 10) + "}\r\nprocedure Calculate;\r\nvar i: Integer;\r\nbegin\r\n";
    for (int l = 0; l < 130; ++l) script += "  i := i + " + std::to_string(l) + ";\r\n";
    script += "end;\r\n";
    text += "[CustomCalcs" + std::to_string(c) + "]\r\nCalcType=4\r\nTMSScript=" + URLEncodeStr(script) + "\r\n";
  }
  return text;
}

void BM_CreatePensionLargeDC(benchmark::State& aState) {
  TMemIniFile definition;
  const std::string text = LargeDCDefinition();
  LoadDefinitionText(definition, text);
  TPensionFactory factory;
  for (auto _ : aState) benchmark::DoNotOptimize(factory.CreatePension(1, definition));
  aState.counters["definition_KB"] = static_cast<double>(text.size()) / 1024;
}
BENCHMARK(BM_CreatePensionLargeDC)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kivu
