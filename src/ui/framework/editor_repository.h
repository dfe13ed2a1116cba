#pragma once
// Named editor properties shared by editors (and grid columns): an editor
// that takes an item uses its limits, picture and validation handler.
#include <QObject>
#include <QString>

#include "ui/framework/choice_controls.h"
#include "ui/framework/editors.h"

namespace kivu::kui {

class EditorRepository : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  CurrencyRepositoryItem* addCurrency(const QString& aName);
  SpinRepositoryItem* addSpin(const QString& aName);
  // A spin item of floating percentages in the percent picture.
  SpinRepositoryItem* addPercent(const QString& aName);
  DateRepositoryItem* addDate(const QString& aName);
  ChoiceListRepositoryItem* addChoiceList(const QString& aName);
  // Raise the program's exception naming the item when there is none of that kind.
  QObject* item(const QString& aName) const;
  template <class T>
  T* itemAs(const QString& aName) const;

private:
  template <class T>
  T* Add(const QString& aName);
  [[noreturn]] void Missing(const QString& aName, const char* aKind) const;
};

template <class T>
T* EditorRepository::itemAs(const QString& aName) const {
  auto* found = qobject_cast<T*>(item(aName));
  if (!found) Missing(aName, T::staticMetaObject.className());
  return found;
}

}  // namespace kivu::kui
