#pragma once
// A list of check items, each with a value of its own, that reports real
// check changes only (not the other item changes Qt reports alike).
#include <QListWidget>
#include <QVariant>

namespace kivu::kui {

class CheckListBox : public QListWidget {
  Q_OBJECT
public:
  explicit CheckListBox(QWidget* aParent = nullptr);

  // Adds an unchecked, enabled item; returns its index.
  int AddCheckItem(const QString& aText, const QVariant& aValue);
  QVariant ItemValue(int aIndex) const;
  bool Checked(int aIndex) const;
  void SetChecked(int aIndex, bool aChecked);
  bool ItemEnabled(int aIndex) const;
  void SetItemEnabled(int aIndex, bool aEnabled);
  int CheckedCount() const;
  // The values of the checked items, in list order.
  QVariantList CheckedValues() const;

signals:
  // A check mark was set or cleared, by the user or by code.
  void checkChanged(int aIndex);

private:
  void ItemChanged(QListWidgetItem* aItem);
};

}  // namespace kivu::kui
