#include "reports/ui/printer_device.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace kivu::report::ui {

namespace {

bool IsPseudoEntry(const std::string& aName) {
  return aName.empty() || aName == kDefaultPrinterEntry || aName == kScreenPrinterEntry;
}

QPageLayout LayoutFor(const PageArchive::Page& aPage, const PrinterSetup& aSetup) {
  QPageLayout layout = aPage.Layout;
  if (!aSetup.PaperName.empty()) {
    for (const QPageSize& size : QPrinterInfo::defaultPrinter().supportedPageSizes()) {
      if (size.name() == QString::fromStdString(aSetup.PaperName)) layout.setPageSize(size);
    }
  }
  if (aSetup.Orientation == 0) layout.setOrientation(QPageLayout::Portrait);
  if (aSetup.Orientation == 1) layout.setOrientation(QPageLayout::Landscape);
  layout.setMargins(QMarginsF());
  return layout;
}

}  // namespace

QStringList PrinterNames(const QStringList& aInstalled) {
  QStringList names{kDefaultPrinterEntry, kScreenPrinterEntry};
  names += aInstalled;
  return names;
}

QStringList PrinterNames() { return PrinterNames(QPrinterInfo::availablePrinterNames()); }

QStringList PaperNames(const QString& aPrinter) {
  const QPrinterInfo info = aPrinter.isEmpty() || aPrinter == kDefaultPrinterEntry || aPrinter == kScreenPrinterEntry
                                ? QPrinterInfo::defaultPrinter()
                                : QPrinterInfo::printerInfo(aPrinter);
  QStringList names;
  for (const QPageSize& size : info.supportedPageSizes()) names << size.name();
  return names;
}

void ApplyPrinterSetup(QPrinter& aPrinter, const PrinterSetup& aSetup) {
  if (!IsPseudoEntry(aSetup.PrinterName) && aPrinter.outputFormat() == QPrinter::NativeFormat)
    aPrinter.setPrinterName(QString::fromStdString(aSetup.PrinterName));
  aPrinter.setCopyCount(std::clamp(aSetup.Copies, 1, 99));
  aPrinter.setColorMode(aSetup.Color ? QPrinter::Color : QPrinter::GrayScale);
  if (!aSetup.DocName.empty()) aPrinter.setDocName(QString::fromStdString(aSetup.DocName));
  aPrinter.setFullPage(true);
}

bool PrintArchive(const PageArchive& aArchive, QPrinter& aPrinter, const PrinterSetup& aSetup) {
  if (aArchive.Empty()) return false;
  ApplyPrinterSetup(aPrinter, aSetup);
  aPrinter.setPageLayout(LayoutFor(aArchive.Pages().front(), aSetup));
  QPainter painter;
  if (!painter.begin(&aPrinter)) return false;
  bool first = true;
  for (const auto& page : aArchive.Pages()) {
    if (!first) {
      aPrinter.setPageLayout(LayoutFor(page, aSetup));
      aPrinter.newPage();
    }
    first = false;
    painter.drawPicture(0, 0, page.Content);
  }
  return painter.end();
}

bool Print(const PageArchive& aArchive, const PrinterSetup& aSetup) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::NativeFormat);
  return PrintArchive(aArchive, printer, aSetup);
}

}  // namespace kivu::report::ui
