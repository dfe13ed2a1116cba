// A 30-page report of 40 detail rows a page with 12 text cells each, from a
// JIT pipeline, rendered in two passes and written to PDF.
// Target: under 1.5 s on one core.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <string>

#include "reports/engine/pdf_device.h"
#include "reports/engine/report_renderer.h"
#include "reports/engine/report_template.h"

namespace {

QGuiApplication& App() {
  static int argc = 1;
  static char name[] = "kivu_report_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return new QGuiApplication(argc, argv);
  }();
  return *app;
}

std::string BenchTemplate() {
  std::string cells;
  for (int c = 0; c < 12; ++c)
    cells += "<text x=\"" + std::to_string(c * 0.62) + "\" w=\"0.6\" h=\"0.2\" align=\"right\">{FormatFloat('#,##0.00', C" +
             std::to_string(c) + ")}</text>";
  return "<report xmlns=\"urn:kivu:report:1\" margins=\"0.5 0.5 0.5 0.5\" font=\"Arial\" size=\"8\">"
         "<header height=\"0.4\"><text w=\"5\" h=\"0.3\" size=\"14\">Benchmark report</text></header>"
         "<detail pipeline=\"plRows\" height=\"0.23\">" + cells + "</detail>"
         "<footer height=\"0.3\"><sysvar kind=\"page-of\" w=\"2\" h=\"0.2\"/></footer></report>";
}

void BM_RenderThirtyPagesToPdf(benchmark::State& aState) {
  App();
  const kivu::report::Template tpl = kivu::report::Template::Parse(BenchTemplate(), "bench.kvr");
  kivu::report::JitPipeline rows("plRows");
  for (int c = 0; c < 12; ++c) rows.AddField({"C" + std::to_string(c), kivu::report::FieldType::Double});
  rows.SetRecordCount(30 * 40);
  rows.OnGetFieldValue = [](kivu::report::JitPipeline& p, std::string_view aField) {
    return kivu::Variant(p.RecordIndex() * 13.25 + static_cast<double>(aField.back() - '0'));
  };
  kivu::report::PipelineSet set;
  set.Add(rows);
  int pages = 0;
  for (auto _ : aState) {
    kivu::report::Report report;
    report.AddSection(tpl);
    const kivu::report::PageArchive archive = report.Run(set);
    pages = archive.PageCount();
    benchmark::DoNotOptimize(kivu::report::RenderPdf(archive, {}));
  }
  aState.counters["pages"] = pages;
}
BENCHMARK(BM_RenderThirtyPagesToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
