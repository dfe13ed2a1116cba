#pragma once
// The controls the Tab key can stop at inside a page, in the window's focus
// order (hidden and disabled ones too, as the order holds them for when
// they show), each named by its object name or by its class beside the
// nearest named parent.

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace kivu::test {

inline QString TabStopName(const QWidget& aWidget) {
  if (!aWidget.objectName().isEmpty()) return aWidget.objectName();
  const QWidget* named = aWidget.parentWidget();
  while (named && named->objectName().isEmpty()) named = named->parentWidget();
  return (named ? named->objectName() : QString()) + "/" + aWidget.metaObject()->className();
}

inline QStringList TabStops(const QWidget& aPage) {
  QStringList stops;
  for (const QWidget* w = aPage.nextInFocusChain(); w && w != &aPage; w = w->nextInFocusChain())
    if (aPage.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) stops << TabStopName(*w);
  return stops;
}

// A list of stops written as names apart by spaces and line breaks.
inline QStringList TabStopList(const char* aNames) {
  return QString::fromUtf8(aNames).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

}  // namespace kivu::test
