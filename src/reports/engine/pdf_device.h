#pragma once
// The PDF device: replays a page archive through QPdfWriter at 1200 dpi and
// adds the document properties the writer cannot set itself.
#include <QByteArray>
#include <string>
#include <vector>

#include "reports/engine/page_archive.h"
#include "reports/pipeline/pdf_file_kind.h"

namespace kivu::report {

inline constexpr const char* kReportSubject = "WQH  Report";

// A bookmark of the PDF's outline: its title, the page it opens (0 is the
// first) and the bookmarks under it.
struct PdfOutlineItem {
  std::string Title;
  int Page = 0;
  std::vector<PdfOutlineItem> Children;
};

struct PdfProperties {
  std::string Title;
  std::string Author;
  std::string Subject = kReportSubject;
  std::string Keywords;
  std::string Creator = "WQH";
  // The outline shown beside the pages; none when empty.
  std::vector<PdfOutlineItem> Outline;
};

QByteArray RenderPdf(const PageArchive& aArchive, const PdfProperties& aProperties);

// Appends an incremental update with a new Info dictionary (Title, Author,
// Subject, Keywords, Creator, Producer) and, when asked, the outline to a
// PDF whose trailer is a classic one. Raises EStreamError when the trailer
// (or, for an outline, the catalog or the page list) cannot be read.
QByteArray UpdatePdfInfo(const QByteArray& aPdf, const PdfProperties& aProperties);

// A PDF text string: literal with escapes for ASCII, UTF-16BE hex otherwise.
std::string PdfTextString(const std::string& aUtf8);

}  // namespace kivu::report
