#pragma once
// The printer device: replays a page archive on a QPrinter, page by page in
// each page's own size and orientation, and the printer and paper lists.
#include <QByteArray>
#include <QStringList>
#include <string>

#include "reports/engine/page_archive.h"

class QPrinter;

namespace kivu::report::ui {

// The two entries the printer list starts with, so it always holds more
// than two names when any printer is installed.
inline constexpr const char* kDefaultPrinterEntry = "Default";
inline constexpr const char* kScreenPrinterEntry = "Screen";

struct PrinterSetup {
  std::string PrinterName;  // empty or a pseudo entry: the system's default printer
  std::string PaperName;    // empty: each page's own size
  int Orientation = -1;     // -1: each page's own; 0 portrait, 1 landscape
  int Copies = 1;           // 1 to 99
  bool Color = true;        // false prints in grey
  std::string DocName;
};

QStringList PrinterNames(const QStringList& aInstalled);
QStringList PrinterNames();  // with the installed printers
QStringList PaperNames(const QString& aPrinter);

// Applies a setup to a printer (the printer's output format is left as it is).
void ApplyPrinterSetup(QPrinter& aPrinter, const PrinterSetup& aSetup);
// Replays the archive on the printer; false when the printer cannot start.
bool PrintArchive(const PageArchive& aArchive, QPrinter& aPrinter, const PrinterSetup& aSetup = {});
// Prints the pages of a PDF held in memory (drawn as pictures at the
// printer's resolution); false when the bytes are no PDF or the printer
// cannot start.
bool PrintPdf(const QByteArray& aPdf, QPrinter& aPrinter, const PrinterSetup& aSetup = {});
// Prints on the named (or default) printer, without a dialog.
bool Print(const PageArchive& aArchive, const PrinterSetup& aSetup);

}  // namespace kivu::report::ui
