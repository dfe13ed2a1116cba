#include "ui/framework/image_resources.h"

#include <QFile>
#include <QImage>

#include "shared/rtl/exceptions.h"

// Outside any namespace, as the resource's registration function is.
static void InitProgramIconResources() { Q_INIT_RESOURCE(kivu_ui_icons); }

namespace kivu::kui {

void EnsureProgramResources() {
  static const bool done = (InitProgramIconResources(), true);
  (void)done;
}

void LoadPNGResource(QPixmap& aPicture, const QString& aResourceName) {
  EnsureProgramResources();
  aPicture = QPixmap();
  QString path = ":/res/" + aResourceName + ".png";
  if (!QFile::exists(path)) path = ":/res/" + aResourceName;
  QFile file(path);
  if (aResourceName.isEmpty() || !file.exists()) return;
  if (!file.open(QIODevice::ReadOnly))
    throw EKIVUException("The picture \"" + aResourceName.toStdString() + "\" cannot be read.");
  const QByteArray bytes = file.readAll();
  static const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
  if (!bytes.startsWith(kSignature) || !aPicture.loadFromData(bytes, "PNG")) {
    aPicture = QPixmap();
    throw EKIVUException("The picture \"" + aResourceName.toStdString() + "\" is not a valid PNG image.");
  }
}

int TImageList::Add(const QPixmap& aImage) {
  FImages.push_back(aImage);
  return Count() - 1;
}

int AddMaskedBitmap(TImageList& aList, const QPixmap& aBitmap) {
  QPixmap sized(aList.ImageSize());
  sized.fill(Qt::transparent);
  if (!aBitmap.isNull()) {
    // Scaling without smoothing keeps the magenta pixels exactly magenta.
    QImage image = aBitmap.toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.size() != aList.ImageSize()) image = image.scaled(aList.ImageSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x)
        if ((line[x] | 0xFF000000) == kMaskColor && qAlpha(line[x]) == 255) line[x] = qRgba(0, 0, 0, 0);
    }
    sized = QPixmap::fromImage(image);
  }
  return aList.Add(sized);
}

int AddPNGResourceToImageList(TImageList& aList, const QString& aResourceName) {
  QPixmap picture;
  LoadPNGResource(picture, aResourceName);
  return AddMaskedBitmap(aList, picture);
}

}  // namespace kivu::kui
