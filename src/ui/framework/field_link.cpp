#include "ui/framework/field_link.h"

#include <QCheckBox>
#include <cmath>

#include "shared/rtl/exceptions.h"
#include "ui/framework/editors.h"

namespace kivu::kui {

namespace {

constexpr double kSameValue = 0.0001;

bool IsNumber(const QVariant& aValue) {
  switch (aValue.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      return true;
    default:
      return false;
  }
}

bool SameValue(const QVariant& aStored, const QVariant& aNew) {
  if (aStored.isNull() || aNew.isNull()) return aStored.isNull() == aNew.isNull();
  if (IsNumber(aStored) && IsNumber(aNew)) return std::fabs(aStored.toDouble() - aNew.toDouble()) < kSameValue;
  return aStored == aNew;
}

}  // namespace

int FieldDataSet::findField(const QString& aName) const {
  const QStringList names = fieldNames();
  for (int i = 0; i < names.size(); ++i)
    if (names[i].compare(aName, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int FieldDataSet::fieldIndex(const QString& aName) const {
  const int index = findField(aName);
  if (index < 0) throw EKIVUException(("Field \"" + aName + "\" not found").toStdString());
  return index;
}

MemDataSet::MemDataSet(const QStringList& aFields) : FFields(aFields), FRow(static_cast<size_t>(aFields.size())) {}

QVariant MemDataSet::value(int aField) const {
  if (aField < 0 || aField >= FFields.size())
    throw EKIVUException(QString("Field index %1 is out of range").arg(aField).toStdString());
  return FRow[static_cast<size_t>(aField)];
}

void MemDataSet::setValue(int aField, const QVariant& aValue) {
  value(aField);
  if (FState == DataSetState::Browse) FState = DataSetState::Edit;
  FRow[static_cast<size_t>(aField)] = aValue;
  ++FWrites;
}

void MemDataSet::load(const std::vector<QVariant>& aRow) {
  FRow = aRow;
  FRow.resize(static_cast<size_t>(FFields.size()));
  FState = DataSetState::Browse;
}

bool WriteIfDiffers(FieldDataSet& aDataSet, const QString& aField, const QVariant& aValue) {
  const int index = aDataSet.fieldIndex(aField);
  if (SameValue(aDataSet.value(index), aValue)) return false;
  aDataSet.setValue(index, aValue);
  return true;
}

QString BlobText(const FieldDataSet& aDataSet, const QString& aField) {
  const QVariant stored = aDataSet.value(aDataSet.fieldIndex(aField));
  return stored.typeId() == QMetaType::QByteArray ? QString::fromUtf8(stored.toByteArray()) : stored.toString();
}

bool WriteBlobText(FieldDataSet& aDataSet, const QString& aField, const QString& aText) {
  if (BlobText(aDataSet, aField) == aText) return false;
  aDataSet.setValue(aDataSet.fieldIndex(aField), aText.toUtf8());
  return true;
}

FieldLink::FieldLink(QWidget* aEditor, FieldDataSet* aDataSet, const QString& aField) : FEditor(aEditor) {
  rebind(aDataSet, aField);
}

void FieldLink::rebind(FieldDataSet* aDataSet, const QString& aField) {
  if (!aDataSet) throw EKIVUException(("Field \"" + aField + "\" has no data set to link to").toStdString());
  aDataSet->fieldIndex(aField);
  FDataSet = aDataSet;
  FField = aField;
  load();
}

void FieldLink::load() {
  if (!FEditor) return;
  const QVariant stored = FDataSet->value(FDataSet->fieldIndex(FField));
  if (auto* currency = qobject_cast<CurrencyEdit*>(FEditor)) {
    currency->SetValue(stored.isNull() ? std::nullopt : std::optional<Currency>(Currency(stored.toDouble())));
  } else if (auto* spin = qobject_cast<SpinEdit*>(FEditor)) {
    spin->SetValue(stored.isNull() ? std::nullopt : std::optional<double>(stored.toDouble()));
  } else if (auto* date = qobject_cast<DateEdit*>(FEditor)) {
    date->SetValue(stored.isNull() ? std::nullopt : std::optional<TDateTime>(stored.toDouble()));
  } else if (auto* check = qobject_cast<QCheckBox*>(FEditor)) {
    check->setChecked(stored.toBool());
  } else if (auto* line = qobject_cast<QLineEdit*>(FEditor)) {
    line->setText(stored.typeId() == QMetaType::QByteArray ? QString::fromUtf8(stored.toByteArray())
                                                           : stored.toString());
  }
}

QVariant FieldLink::editorValue() const {
  if (!FEditor) return {};
  auto fromOptional = [](const auto& aValue) {
    return aValue ? QVariant(static_cast<double>(*aValue)) : QVariant();
  };
  if (auto* currency = qobject_cast<CurrencyEdit*>(FEditor)) {
    const auto v = currency->Value();
    return v ? QVariant(v->ToDouble()) : QVariant();
  }
  if (auto* spin = qobject_cast<SpinEdit*>(FEditor)) return fromOptional(spin->Value());
  if (auto* date = qobject_cast<DateEdit*>(FEditor)) return fromOptional(date->Value());
  if (auto* check = qobject_cast<QCheckBox*>(FEditor)) return check->isChecked();
  if (auto* line = qobject_cast<QLineEdit*>(FEditor)) return line->text();
  return {};
}

bool FieldLink::store() {
  if (!FEditor) return false;
  return WriteIfDiffers(*FDataSet, FField, editorValue());
}

}  // namespace kivu::kui
