#pragma once
// Choice editors: a drop-down list of texts with values whose choices can be
// shared through the editor repository, and a combo of values with texts and
// pictures.
#include <QComboBox>
#include <QIcon>
#include <QObject>
#include <QVariant>
#include <vector>

namespace kivu::kui {

struct ChoiceItem {
  QString Text;
  QVariant Value;
};

class ChoiceListRepositoryItem : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  std::vector<ChoiceItem> Items;
  int DropDownRows = 8;
};

// A fixed list; the value is that of the chosen item (invalid for none).
class ChoiceEdit : public QComboBox {
  Q_OBJECT
public:
  explicit ChoiceEdit(QWidget* aParent = nullptr);
  // Takes the item's choices; the value stays when a choice still has it, else none is chosen.
  void SetRepositoryItem(ChoiceListRepositoryItem* aItem);
  ChoiceListRepositoryItem* RepositoryItem() const { return FItem; }
  QVariant Value() const { return currentData(); }
  void SetValue(const QVariant& aValue);

private:
  ChoiceListRepositoryItem* FItem = nullptr;
};

// Values with texts and pictures. Values compare as numbers when both are.
class ImageComboBox : public QComboBox {
  Q_OBJECT
public:
  explicit ImageComboBox(QWidget* aParent = nullptr);
  int AddImageItem(const QVariant& aValue, const QString& aText, const QIcon& aImage = {});
  // Removes every item of the value; true when one was there.
  bool RemoveValue(const QVariant& aValue);
  int IndexOfValue(const QVariant& aValue) const;
  // The item whose numeric value lies nearest (the first of equals); -1 when empty.
  int NearestIndex(double aValue) const;
  QVariant Value() const { return currentData(); }
  void SetValue(const QVariant& aValue) { setCurrentIndex(IndexOfValue(aValue)); }
};

}  // namespace kivu::kui
