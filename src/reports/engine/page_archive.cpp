#include "reports/engine/page_archive.h"

#include <QDataStream>

#include "shared/rtl/exceptions.h"

namespace kivu::report {

namespace {
constexpr quint32 kArchiveMagic = 0x4B565241;  // "KVRA"
constexpr quint32 kArchiveVersion = 2;
constexpr quint32 kMaxArchivePages = 100000;
}  // namespace

void PageArchive::SaveTo(QIODevice& aDevice) const {
  QDataStream out(&aDevice);
  out.setVersion(QDataStream::Qt_6_4);
  out << kArchiveMagic << kArchiveVersion << static_cast<quint32>(FPages.size());
  for (const auto& page : FPages) {
    const QSizeF size = page.Layout.pageSize().size(QPageSize::Point);
    out << size.width() << size.height() << static_cast<qint32>(page.Layout.orientation())
        << QString::fromStdString(page.Outline) << page.SectionStart << page.Content;
  }
}

PageArchive PageArchive::LoadFrom(QIODevice& aDevice) {
  QDataStream in(&aDevice);
  in.setVersion(QDataStream::Qt_6_4);
  quint32 magic = 0, version = 0, count = 0;
  in >> magic >> version >> count;
  if (in.status() != QDataStream::Ok || magic != kArchiveMagic || version != kArchiveVersion || count > kMaxArchivePages)
    throw EStreamError("The stream is not a report page archive");
  PageArchive archive;
  for (quint32 i = 0; i < count; ++i) {
    double width = 0, height = 0;
    qint32 orientation = 0;
    QString outline;
    Page page;
    in >> width >> height >> orientation >> outline >> page.SectionStart >> page.Content;
    if (in.status() != QDataStream::Ok || width <= 0 || height <= 0)
      throw EStreamError("The report page archive is damaged");
    page.Layout = QPageLayout(QPageSize(QSizeF(width, height), QPageSize::Point),
                              orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
    page.Outline = outline.toStdString();
    archive.Add(std::move(page));
  }
  return archive;
}

}  // namespace kivu::report
