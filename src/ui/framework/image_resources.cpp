#include "ui/framework/image_resources.h"

#include <QFile>

#include "shared/rtl/exceptions.h"

namespace kivu::kui {

void LoadPNGResource(QPixmap& aPicture, const QString& aResourceName) {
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

}  // namespace kivu::kui
