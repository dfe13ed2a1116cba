#include "ui/framework/editor_repository.h"

#include "shared/rtl/exceptions.h"

namespace kivu::kui {

template <class T>
T* EditorRepository::Add(const QString& aName) {
  for (QObject* child : children())
    if (child->objectName().compare(aName, Qt::CaseInsensitive) == 0)
      throw EKIVUException(("An editor item named \"" + aName + "\" already exists").toStdString());
  auto* added = new T(this);
  added->setObjectName(aName);
  return added;
}

CurrencyRepositoryItem* EditorRepository::addCurrency(const QString& aName) { return Add<CurrencyRepositoryItem>(aName); }
SpinRepositoryItem* EditorRepository::addSpin(const QString& aName) { return Add<SpinRepositoryItem>(aName); }
DateRepositoryItem* EditorRepository::addDate(const QString& aName) { return Add<DateRepositoryItem>(aName); }
ChoiceListRepositoryItem* EditorRepository::addChoiceList(const QString& aName) {
  return Add<ChoiceListRepositoryItem>(aName);
}

SpinRepositoryItem* EditorRepository::addPercent(const QString& aName) {
  SpinRepositoryItem* added = addSpin(aName);
  added->Properties.IsInteger = false;
  added->Properties.DisplayFormat = PercentEdit::kDefaultFormat;
  return added;
}

QObject* EditorRepository::item(const QString& aName) const {
  for (QObject* child : children())
    if (child->objectName().compare(aName, Qt::CaseInsensitive) == 0) return child;
  Missing(aName, "editor");
}

void EditorRepository::Missing(const QString& aName, const char* aKind) const {
  throw EKIVUException(QString("No %1 item named \"%2\" in the editor repository").arg(aKind, aName).toStdString());
}

}  // namespace kivu::kui
