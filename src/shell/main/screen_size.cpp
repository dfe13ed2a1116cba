#include "shell/main/screen_size.h"

namespace kivu {

namespace {

int ReadNumber(const QString& aText) {
  bool ok = false;
  const int value = aText.trimmed().toInt(&ok);
  return ok ? value : -1;
}

}  // namespace

std::variant<TScreenSize, QString> ReadScreenSize(const QString& aText) {
  const qsizetype x = aText.indexOf(QChar(0x78));
  if (x < 0) return QString("Screen size must be entered as : [width] x [height]");
  const int width = ReadNumber(aText.left(x));
  const int height = ReadNumber(aText.mid(x + 1));
  if (width < 0 || height < 0)
    return QString::asprintf(
        "Invalid input for screen size.  Screen size must be entered as : [width] x [height].  Size read was (%dx%d)",
        width, height);
  return TScreenSize{width, height};
}

}  // namespace kivu
