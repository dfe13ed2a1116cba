#pragma once
// The PDF device: replays a page archive through QPdfWriter at 1200 dpi and
// adds the document properties the writer cannot set itself.
#include <QByteArray>
#include <string>

#include "reports/engine/page_archive.h"

namespace kivu::report {

inline constexpr const char* kReportSubject = "WQH  Report";

struct PdfProperties {
  std::string Title;
  std::string Author;
  std::string Subject = kReportSubject;
  std::string Keywords;
  std::string Creator = "WQH";
};

QByteArray RenderPdf(const PageArchive& aArchive, const PdfProperties& aProperties);

// Appends an incremental update with a new Info dictionary (Title, Author,
// Subject, Keywords, Creator, Producer) to a PDF whose trailer is a classic
// one. Raises EStreamError when the trailer cannot be found.
QByteArray UpdatePdfInfo(const QByteArray& aPdf, const PdfProperties& aProperties);

// A PDF text string: literal with escapes for ASCII, UTF-16BE hex otherwise.
std::string PdfTextString(const std::string& aUtf8);

}  // namespace kivu::report
