#pragma once
// An edit whose entries must match a regular expression. Masks are built
// from parts: literal parts (which may come from data, such as a plan's
// option texts) are always escaped, so they can never act as a pattern.
#include <QLineEdit>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace kivu::kui {

class MaskPattern {
public:
  MaskPattern& literal(const QString& aText);
  // One of the texts, each taken literally.
  MaskPattern& anyOf(const QStringList& aTexts);
  // A pattern written by the program itself, never from data.
  MaskPattern& pattern(const QString& aRegex);
  // This mask or the other one.
  MaskPattern& orElse(const MaskPattern& aOther);
  QString regex() const { return FRegex; }
  bool matches(const QString& aEntry) const;

private:
  QString FRegex;
};

class MaskedEdit : public QLineEdit {
  Q_OBJECT
public:
  explicit MaskedEdit(QWidget* aParent = nullptr);
  void setMask(const MaskPattern& aMask);
  const MaskPattern& mask() const { return FMask; }
  // True when the text matches the whole mask.
  bool isComplete() const { return FMask.matches(text()); }

private:
  MaskPattern FMask;
};

}  // namespace kivu::kui
