#include "reports/engine/pdf_device.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <algorithm>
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

namespace {

struct PdfTrailer {
  int Size = 0;
  std::string Root;  // "n g"
  std::string Prev;  // offset of the last cross-reference section
};

PdfTrailer ReadTrailer(const QByteArray& aPdf) {
  const qsizetype startxref = aPdf.lastIndexOf("startxref");
  const qsizetype trailer = aPdf.lastIndexOf("trailer");
  if (startxref < 0 || trailer < 0 || trailer > startxref) throw EStreamError("The PDF has no trailer to update");
  const QString tail = QString::fromLatin1(aPdf.mid(trailer));
  const auto size = QRegularExpression(R"(/Size\s+(\d+))").match(tail);
  const auto root = QRegularExpression(R"(/Root\s+(\d+\s+\d+)\s+R)").match(tail);
  const auto prev = QRegularExpression(R"(startxref\s+(\d+))").match(tail);
  if (!size.hasMatch() || !root.hasMatch() || !prev.hasMatch()) throw EStreamError("The PDF trailer cannot be read");
  return {size.captured(1).toInt(), root.captured(1).toStdString(), prev.captured(1).toStdString()};
}

// Where an object starts, from the classic cross-reference section at aXref.
qsizetype ObjectOffset(const QByteArray& aPdf, qsizetype aXref, int aNumber) {
  QByteArray section = aPdf.mid(aXref);
  if (!section.startsWith("xref")) throw EStreamError("The PDF cross-reference cannot be read");
  const QList<QByteArray> lines = section.split('\n');
  for (qsizetype i = 1; i < lines.size();) {
    const QList<QByteArray> header = lines[i].trimmed().split(' ');
    if (header.size() != 2) break;
    const int start = header[0].toInt();
    const int count = header[1].toInt();
    if (aNumber >= start && aNumber < start + count && i + 1 + (aNumber - start) < lines.size())
      return lines[i + 1 + (aNumber - start)].left(10).toLongLong();
    i += 1 + count;
  }
  throw EStreamError("The PDF object " + std::to_string(aNumber) + " cannot be found");
}

// The dictionary text of an object ("<< ... >>").
std::string ObjectDictionary(const QByteArray& aPdf, const PdfTrailer& aTrailer, const std::string& aRef) {
  const int number = std::stoi(aRef);
  const qsizetype at = ObjectOffset(aPdf, std::stoll(aTrailer.Prev), number);
  const qsizetype open = aPdf.indexOf("obj", at);
  const qsizetype end = open < 0 ? -1 : aPdf.indexOf("endobj", open);
  if (open < 0 || end < 0) throw EStreamError("The PDF object " + aRef + " cannot be read");
  const QByteArray body = aPdf.mid(open + 3, end - open - 3).trimmed();
  if (!body.startsWith("<<") || !body.endsWith(">>")) throw EStreamError("The PDF object " + aRef + " is no dictionary");
  return body.toStdString();
}

// The page objects in page order, from the catalog's flat page list.
std::vector<std::string> PageRefs(const QByteArray& aPdf, const PdfTrailer& aTrailer, const std::string& aCatalog) {
  const auto pages = QRegularExpression(R"(/Pages\s+(\d+\s+\d+)\s+R)").match(QString::fromStdString(aCatalog));
  if (!pages.hasMatch()) throw EStreamError("The PDF catalog names no pages");
  const QString tree = QString::fromStdString(ObjectDictionary(aPdf, aTrailer, pages.captured(1).toStdString()));
  const auto kids = QRegularExpression(R"(/Kids\s*\[([^\]]*)\])").match(tree);
  if (!kids.hasMatch()) throw EStreamError("The PDF page list cannot be read");
  std::vector<std::string> refs;
  for (auto it = QRegularExpression(R"((\d+\s+\d+)\s+R)").globalMatch(kids.captured(1)); it.hasNext();)
    refs.push_back(it.next().captured(1).toStdString());
  return refs;
}

// The outline's objects, numbered from aFirst: the outline dictionary, then
// every bookmark depth first.
class OutlineWriter {
public:
  OutlineWriter(const std::vector<std::string>& aPages, int aFirst) : FPages(aPages), FNext(aFirst) {}

  std::vector<std::pair<int, std::string>> Write(const std::vector<PdfOutlineItem>& aItems) {
    const int outline = FNext++;
    FObjects.emplace_back(outline, std::string());
    const auto [first, last, count] = Items(aItems, outline);
    FObjects.front().second = "<<\n/Type /Outlines\n/First " + Ref(first) + "\n/Last " + Ref(last) + "\n/Count " +
                              std::to_string(count) + "\n>>";
    return std::move(FObjects);
  }

private:
  struct Range {
    int First, Last, Count;
  };
  static std::string Ref(int aObject) { return std::to_string(aObject) + " 0 R"; }

  Range Items(const std::vector<PdfOutlineItem>& aItems, int aParent) {
    std::vector<int> numbers;
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < aItems.size(); ++i) {
      numbers.push_back(FNext++);
      places.push_back(FObjects.size());
      FObjects.emplace_back(numbers.back(), std::string());
    }
    int count = static_cast<int>(aItems.size());
    for (std::size_t i = 0; i < aItems.size(); ++i) {
      const PdfOutlineItem& item = aItems[i];
      const int page = std::clamp(item.Page, 0, static_cast<int>(FPages.size()) - 1);
      std::string text = "<<\n/Title " + PdfTextString(item.Title) + "\n/Parent " + Ref(aParent) + "\n/Dest [" +
                         FPages[page] + " R /Fit]\n";
      if (i > 0) text += "/Prev " + Ref(numbers[i - 1]) + "\n";
      if (i + 1 < aItems.size()) text += "/Next " + Ref(numbers[i + 1]) + "\n";
      if (!item.Children.empty()) {
        const Range children = Items(item.Children, numbers[i]);
        // Open bookmarks count their visible descendants.
        text += "/First " + Ref(children.First) + "\n/Last " + Ref(children.Last) + "\n/Count " +
                std::to_string(children.Count) + "\n";
        count += children.Count;
      }
      FObjects[places[i]].second = text + ">>";
    }
    return {numbers.front(), numbers.back(), count};
  }

  const std::vector<std::string>& FPages;
  int FNext;
  std::vector<std::pair<int, std::string>> FObjects;
};

}  // namespace

QByteArray UpdatePdfInfo(const QByteArray& aPdf, const PdfProperties& aProperties) {
  const PdfTrailer trailer = ReadTrailer(aPdf);
  std::string info = "<<\n";
  auto entry = [&info](const char* aKey, const std::string& aValue) {
    if (!aValue.empty()) info += std::string("/") + aKey + " " + PdfTextString(aValue) + "\n";
  };
  entry("Title", aProperties.Title);
  entry("Author", aProperties.Author);
  entry("Subject", aProperties.Subject);
  entry("Keywords", aProperties.Keywords);
  entry("Creator", aProperties.Creator);
  entry("Producer", "WQH report engine");
  info += ">>";
  // New objects are numbered on from the old size; the catalog keeps its number.
  const int infoObject = trailer.Size;
  std::vector<std::pair<int, std::string>> objects{{infoObject, info}};
  std::string catalogUpdate;
  if (!aProperties.Outline.empty()) {
    const std::string catalog = ObjectDictionary(aPdf, trailer, trailer.Root);
    const std::vector<std::string> pages = PageRefs(aPdf, trailer, catalog);
    if (pages.empty()) throw EStreamError("The PDF has no pages to outline");
    std::vector<std::pair<int, std::string>> outline = OutlineWriter(pages, infoObject + 1).Write(aProperties.Outline);
    catalogUpdate = catalog.substr(0, catalog.size() - 2) + "/Outlines " + std::to_string(outline.front().first) +
                    " 0 R\n/PageMode /UseOutlines\n>>";
    objects.insert(objects.end(), outline.begin(), outline.end());
  }
  QByteArray out = aPdf;
  if (!out.endsWith('\n')) out += '\n';
  std::vector<qsizetype> offsets;
  for (const auto& [number, body] : objects) {
    offsets.push_back(out.size());
    out += QByteArray::fromStdString(std::to_string(number) + " 0 obj\n" + body + "\nendobj\n");
  }
  const qsizetype catalogOffset = out.size();
  const std::string root = trailer.Root;
  if (!catalogUpdate.empty()) out += QByteArray::fromStdString(root + " obj\n" + catalogUpdate + "\nendobj\n");
  const qsizetype xref = out.size();
  char line[64];
  std::string update = "xref\n";
  if (!catalogUpdate.empty()) {
    std::snprintf(line, sizeof line, "%010lld 00000 n \n", static_cast<long long>(catalogOffset));
    update += root.substr(0, root.find(' ')) + " 1\n" + line;
  }
  update += std::to_string(infoObject) + " " + std::to_string(objects.size()) + "\n";
  for (qsizetype offset : offsets) {
    std::snprintf(line, sizeof line, "%010lld 00000 n \n", static_cast<long long>(offset));
    update += line;
  }
  update += "trailer\n<<\n/Size " + std::to_string(infoObject + static_cast<int>(objects.size())) + "\n/Root " +
            root + " R\n/Info " + std::to_string(infoObject) + " 0 R\n/Prev " + trailer.Prev + "\n>>\nstartxref\n" +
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
