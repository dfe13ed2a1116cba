#pragma once
// A real one-page PDF saying the text, for the archive tests.
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <string>

namespace kivu::test {

inline std::string OnePagePdf(const char* aText) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  QPainter painter(&writer);
  painter.drawText(QPoint(100, 100), aText);
  painter.end();
  return bytes.toStdString();
}

}  // namespace kivu::test
