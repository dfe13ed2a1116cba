#include "ui/framework/masked_edit.h"

#include <QRegularExpressionValidator>

namespace kivu::kui {

MaskPattern& MaskPattern::literal(const QString& aText) {
  FRegex += QRegularExpression::escape(aText);
  return *this;
}

MaskPattern& MaskPattern::anyOf(const QStringList& aTexts) {
  QStringList escaped;
  for (const QString& text : aTexts) escaped << QRegularExpression::escape(text);
  FRegex += "(?:" + escaped.join('|') + ")";
  return *this;
}

MaskPattern& MaskPattern::pattern(const QString& aRegex) {
  FRegex += "(?:" + aRegex + ")";
  return *this;
}

MaskPattern& MaskPattern::orElse(const MaskPattern& aOther) {
  FRegex = "(?:" + FRegex + ")|(?:" + aOther.FRegex + ")";
  return *this;
}

bool MaskPattern::matches(const QString& aEntry) const {
  const QRegularExpression whole(QRegularExpression::anchoredPattern(FRegex));
  return whole.isValid() && whole.match(aEntry).hasMatch();
}

MaskedEdit::MaskedEdit(QWidget* aParent) : QLineEdit(aParent) {}

void MaskedEdit::setMask(const MaskPattern& aMask) {
  FMask = aMask;
  setValidator(new QRegularExpressionValidator(QRegularExpression(aMask.regex()), this));
}

}  // namespace kivu::kui
