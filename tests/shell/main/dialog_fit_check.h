#pragma once
// What a user sees cut in a window: a caption, check box, radio button,
// group title or button whose text is wider than the widget shows, and a
// window larger than a 1366x768 screen.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QWidget>

namespace kivu::test {

// The text as drawn: "&&" is one ampersand, a single "&" marks a mnemonic.
inline QString ShownText(QString aText) {
  aText.replace("&&", "\x01");
  aText.remove('&');
  aText.replace("\x01", "&");
  return aText;
}

inline int WidestLine(const QFontMetrics& aMetrics, const QString& aText) {
  int widest = 0;
  for (const QString& line : aText.split('\n')) widest = std::max(widest, aMetrics.horizontalAdvance(line));
  return widest;
}

inline QString Describe(const QWidget& aWidget, const QString& aText, int aNeeds, int aHas) {
  return QString("%1 %2 \"%3\": needs %4, has %5")
      .arg(aWidget.metaObject()->className(), aWidget.objectName(), aText)
      .arg(aNeeds)
      .arg(aHas);
}

// The texts of the visible widgets that do not fit, in a window or in a view
// a window holds (the report centre in the backstage), not in the windows
// the view owns.
inline QStringList CutTexts(QWidget& aWindow) {
  QStringList cuts;
  for (QWidget* widget : aWindow.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&aWindow) || widget->window() != aWindow.window()) continue;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (label->wordWrap() || label->text().isEmpty()) continue;
      const bool rich = label->textFormat() == Qt::RichText ||
                        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
      int needs = 0;
      if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        needs = static_cast<int>(document.idealWidth());
      } else {
        needs = WidestLine(label->fontMetrics(), label->buddy() ? ShownText(label->text()) : label->text());
      }
      const int has = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
      if (needs > has) cuts << Describe(*label, label->text(), needs, has);
    } else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
      // The indicator, its spacing and the text, as the style lays them out.
      auto* button = static_cast<QAbstractButton*>(widget);
      if (button->text().isEmpty()) continue;
      if (button->width() < button->sizeHint().width())
        cuts << Describe(*button, button->text(), button->sizeHint().width(), button->width());
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      if (button->text().isEmpty()) continue;
      const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
      const int needs = WidestLine(button->fontMetrics(), ShownText(button->text())) + icon;
      // The room inside the button's bevel, as the style draws the text.
      QStyleOptionButton option;
      option.initFrom(button);
      const int has = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
      if (needs > has) cuts << Describe(*button, button->text(), needs, has);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      if (group->title().isEmpty()) continue;
      const int box = group->isCheckable() ? 20 : 0;
      const int needs = group->fontMetrics().horizontalAdvance(ShownText(group->title())) + box + 8;
      if (needs > group->width()) cuts << Describe(*group, group->title(), needs, group->width());
    }
  }
  return cuts;
}

// The window, with its frame, on a 1366x768 screen.
inline bool FitsTheScreen(const QWidget& aWindow) {
  const QSize size = aWindow.frameGeometry().size().expandedTo(aWindow.size());
  return size.width() <= 1366 && size.height() <= 768;
}

}  // namespace kivu::test
