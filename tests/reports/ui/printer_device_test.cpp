#include <gtest/gtest.h>

#include <QPrinter>
#include <QPrinterInfo>

#include "../engine/report_test_support.h"
#include "reports/engine/pdf_device.h"
#include "reports/engine/report_renderer.h"
#include "reports/engine/report_template.h"
#include "reports/ui/printer_device.h"

namespace kivu::report::ui {
namespace {

TEST(PrinterDevice, PrintsTheSameTextAsThePdfDevice) {
  const Template portrait = Template::Parse(R"(<report xmlns="urn:kivu:report:1">
      <detail pipeline="plRows" height="0.3"><text w="4" h="0.25">Printed {Name}</text></detail></report>)");
  const Template landscape = Template::Parse(R"(<report xmlns="urn:kivu:report:1" orientation="landscape">
      <title height="0.3"><text w="4" h="0.25">Across the page</text></title></report>)");
  test::FakePipelines pipes;
  pipes.Add("plRows", {"Name"}, {{"one"}, {"two"}});
  const PipelineSet set = pipes.Set();
  Report report;
  report.AddSection(portrait);
  report.AddSection(landscape);
  const PageArchive archive = report.Run(set);

  test::ScratchDir dir;
  const std::string viaPdf = dir.WriteFile("device.pdf", RenderPdf(archive, {}));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const std::string viaPrinter = dir.Path("printer.pdf");
  printer.setOutputFileName(QString::fromStdString(viaPrinter));
  PrinterSetup setup;
  setup.Copies = 150;
  setup.Color = false;
  setup.DocName = "WQH report";
  ASSERT_TRUE(PrintArchive(archive, printer, setup));
  EXPECT_EQ(printer.copyCount(), 99);
  EXPECT_EQ(printer.colorMode(), QPrinter::GrayScale);
  EXPECT_EQ(test::PdfText(viaPrinter), test::PdfText(viaPdf));
  EXPECT_NE(test::PdfInfo(viaPrinter, 2).find("Page    2 size:  792 x 612 pts"), std::string::npos);

  // The same report printed from its PDF: the pages and their sizes.
  QPrinter fromPdf(QPrinter::ScreenResolution);
  fromPdf.setOutputFormat(QPrinter::PdfFormat);
  const std::string viaPdfPrint = dir.Path("pdfprint.pdf");
  fromPdf.setOutputFileName(QString::fromStdString(viaPdfPrint));
  ASSERT_TRUE(PrintPdf(RenderPdf(archive, {}), fromPdf));
  const std::string info = test::PdfInfo(viaPdfPrint, 2);
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    2 size:  792 x 612 pts"), std::string::npos) << info;
  EXPECT_FALSE(PrintPdf("no pdf", fromPdf));
}

TEST(PrinterDevice, PrinterListStartsWithTheTwoPseudoEntries) {
  EXPECT_EQ(PrinterNames(QStringList{}), (QStringList{"Default", "Screen"}));
  EXPECT_EQ(PrinterNames(QStringList{"Office"}), (QStringList{"Default", "Screen", "Office"}));
  const QStringList installed = QPrinterInfo::availablePrinterNames();
  EXPECT_EQ(PrinterNames().size(), installed.size() + 2);
}

}  // namespace
}  // namespace kivu::report::ui
