#include "reports/engine/pdf_device.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <cstdio>

#include "shared/rtl/exceptions.h"

namespace kivu::report {

std::string PdfTextString(const std::string& aUtf8) {
  bool ascii = true;
  for (unsigned char c : aUtf8) ascii = ascii && c >= 0x20 && c < 0x7F;
  if (ascii) {
    std::string text = "(";
    for (char c : aUtf8) {
      if (c == '(' || c == ')' || c == '\\') text += '\\';
      text += c;
    }
    return text + ")";
  }
  const QString wide = QString::fromStdString(aUtf8);
  std::string text = "<FEFF";
  char hex[8];
  for (QChar c : wide) {
    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(c.unicode()));
    text += hex;
  }
  return text + ">";
}

QByteArray UpdatePdfInfo(const QByteArray& aPdf, const PdfProperties& aProperties) {
  const qsizetype startxref = aPdf.lastIndexOf("startxref");
  const qsizetype trailer = aPdf.lastIndexOf("trailer");
  if (startxref < 0 || trailer < 0 || trailer > startxref) throw EStreamError("The PDF has no trailer to update");
  const QString tail = QString::fromLatin1(aPdf.mid(trailer));
  const auto size = QRegularExpression(R"(/Size\s+(\d+))").match(tail);
  const auto root = QRegularExpression(R"(/Root\s+(\d+\s+\d+)\s+R)").match(tail);
  const auto prev = QRegularExpression(R"(startxref\s+(\d+))").match(tail);
  if (!size.hasMatch() || !root.hasMatch() || !prev.hasMatch()) throw EStreamError("The PDF trailer cannot be read");
  const int object = size.captured(1).toInt();
  QByteArray out = aPdf;
  if (!out.endsWith('\n')) out += '\n';
  const qsizetype infoOffset = out.size();
  std::string info = std::to_string(object) + " 0 obj\n<<\n";
  auto entry = [&info](const char* aKey, const std::string& aValue) {
    if (!aValue.empty()) info += std::string("/") + aKey + " " + PdfTextString(aValue) + "\n";
  };
  entry("Title", aProperties.Title);
  entry("Author", aProperties.Author);
  entry("Subject", aProperties.Subject);
  entry("Keywords", aProperties.Keywords);
  entry("Creator", aProperties.Creator);
  entry("Producer", "WQH report engine");
  info += ">>\nendobj\n";
  out += QByteArray::fromStdString(info);
  const qsizetype xref = out.size();
  char line[64];
  std::snprintf(line, sizeof line, "%010lld 00000 n \n", static_cast<long long>(infoOffset));
  std::string update = "xref\n" + std::to_string(object) + " 1\n" + line + "trailer\n<<\n/Size " +
                       std::to_string(object + 1) + "\n/Root " + root.captured(1).toStdString() + " R\n/Info " +
                       std::to_string(object) + " 0 R\n/Prev " + prev.captured(1).toStdString() + "\n>>\nstartxref\n" +
                       std::to_string(xref) + "\n%%EOF\n";
  out += QByteArray::fromStdString(update);
  return out;
}

QByteArray RenderPdf(const PageArchive& aArchive, const PdfProperties& aProperties) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(static_cast<int>(kLayoutDpi));
    writer.setTitle(QString::fromStdString(aProperties.Title));
    writer.setCreator(QString::fromStdString(aProperties.Creator));
    if (aArchive.Empty()) {
      writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
      QPainter painter(&writer);
    } else {
      writer.setPageLayout(aArchive.Pages().front().Layout);
      QPainter painter(&writer);
      bool first = true;
      for (const auto& page : aArchive.Pages()) {
        if (!first) {
          writer.setPageLayout(page.Layout);
          writer.newPage();
        }
        first = false;
        painter.drawPicture(0, 0, page.Content);
      }
    }
  }
  return UpdatePdfInfo(bytes, aProperties);
}

}  // namespace kivu::report
