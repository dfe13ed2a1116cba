#include "reports/ui/printer_device.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfDocument>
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

bool PrintPdf(const QByteArray& aPdf, QPrinter& aPrinter, const PrinterSetup& aSetup) {
  QByteArray bytes = aPdf;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument document;
  document.load(&buffer);
  if (document.status() != QPdfDocument::Status::Ready || document.pageCount() == 0) return false;
  ApplyPrinterSetup(aPrinter, aSetup);
  auto layoutOf = [&](int aPage) {
    const QSizeF points = document.pagePointSize(aPage);
    const bool landscape = points.width() > points.height();
    PageArchive::Page page;
    page.Layout = QPageLayout(QPageSize(landscape ? points.transposed() : points, QPageSize::Point),
                              landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
    return LayoutFor(page, aSetup);
  };
  aPrinter.setPageLayout(layoutOf(0));
  QPainter painter;
  if (!painter.begin(&aPrinter)) return false;
  for (int page = 0; page < document.pageCount(); ++page) {
    if (page > 0) {
      aPrinter.setPageLayout(layoutOf(page));
      aPrinter.newPage();
    }
    const QRect target = aPrinter.pageLayout().fullRectPixels(aPrinter.resolution());
    QImage image = document.render(page, target.size());
    if (!aSetup.Color) image = image.convertToFormat(QImage::Format_Grayscale8);
    painter.drawImage(target, image);
  }
  return painter.end();
}

bool Print(const PageArchive& aArchive, const PrinterSetup& aSetup) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::NativeFormat);
  return PrintArchive(aArchive, printer, aSetup);
}

}  // namespace kivu::report::ui
