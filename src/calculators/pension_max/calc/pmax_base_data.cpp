#include "calculators/pension_max/calc/pmax_base_data.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QTimer>
#include <algorithm>

#include "calculators/pension_max/model/pension_max_calcs.h"
#include "calculators/pension_max/pages/pmax_config_frame.h"
#include "calculators/pension_max/print/pmax_calcs_report.h"
#include "datamodules/master_dm.h"
#include "gap_core/settings/pension_max_config.h"
#include "ui/data/db_field_data_set.h"
#include "ui/framework/editors.h"
#include "ui/framework/field_link.h"

namespace kivu {

void TframePMaxBaseDataClasses::Add(const TframePMaxBaseDataClass& aClass) {
  if (std::find(FItems.begin(), FItems.end(), &aClass) != FItems.end()) return;
  FItems.push_back(&aClass);
  std::stable_sort(FItems.begin(), FItems.end(), [](const TframePMaxBaseDataClass* a, const TframePMaxBaseDataClass* b) {
    return a->SortOrder() < b->SortOrder();
  });
}

TframePMaxBaseDataClasses& PMaxDataFrameClasses() {
  static TframePMaxBaseDataClasses classes;
  return classes;
}

void RegisterPMaxDataFrames(const TframePMaxBaseDataClass& aClass) { PMaxDataFrameClasses().Add(aClass); }

TframePMaxBaseData::TframePMaxBaseData(QWidget* aOwner, TdmPMaxCalcs* aCalcs, TdmPMaxData* aData)
    : QWidget(aOwner), FdmPMData(aData), FdmPMCalcs(aCalcs) {
  FPMConfig = FindPMaxConfig();
  if (!FPMConfig) {
    FOwnConfig = std::make_unique<TPensionMaxConfig>();
    FPMConfig = FOwnConfig.get();
  }
  if (FdmPMCalcs) FPerson = FdmPMCalcs->GetPerson(csClient).RetirePerson();
  if (MasterDMCreated()) {
    FClientRow = std::make_unique<kui::DBFieldDataSet>(GetMasterDM().dsqClient());
    FClientRow->setFlagFields({"FedCBPOOptOut", "FERSSuppHasCOLA", "FED40SSQUATERS", "DBOverrideCOLA"});
  }
  FGridTimer = new QTimer(this);
  FGridTimer->setSingleShot(true);
  FGridTimer->setInterval(10);
  connect(FGridTimer, &QTimer::timeout, this, [this] { DoDataChanged(); });
  QTimer::singleShot(0, this, [this] { AfterCreate(); });
}

struct TframePMaxBaseData::TBinding {
  QWidget* Editor;
  kui::FieldDataSet* Row;
  QString Column;
  std::unique_ptr<kui::FieldLink> Link;  // none for a list
};

TframePMaxBaseData::~TframePMaxBaseData() = default;

kui::FieldDataSet* TframePMaxBaseData::ClientRow() const { return FClientRow.get(); }

void TframePMaxBaseData::Bind(QWidget* aEditor, kui::FieldDataSet* aRow, const char* aColumn) {
  auto b = std::make_unique<TBinding>();
  b->Editor = aEditor;
  b->Row = aRow;
  b->Column = QString::fromLatin1(aColumn);
  if (aRow && !qobject_cast<QComboBox*>(aEditor)) b->Link = std::make_unique<kui::FieldLink>(aEditor, aRow, b->Column);
  TBinding* binding = b.get();
  FBindings.push_back(std::move(b));
  if (auto* list = qobject_cast<QComboBox*>(aEditor)) {
    connect(list, &QComboBox::activated, this, [this, binding] {
      if (FLoading > 0) return;
      StoreBound(*binding);
      DoDataChanged();
    });
  } else if (auto* check = qobject_cast<QAbstractButton*>(aEditor)) {
    connect(check, &QAbstractButton::clicked, this, [this, binding] {
      if (FLoading > 0) return;
      StoreBound(*binding);
      DoDataChanged();
    });
  } else if (auto* edit = qobject_cast<kui::ValueEdit*>(aEditor)) {
    // Emitted only when the entry was changed since it was entered.
    connect(edit, &kui::ValueEdit::exited, this, [this, binding] {
      if (FLoading > 0) return;
      StoreBound(*binding);
      DoDataChanged();
    });
  }
}

void TframePMaxBaseData::StoreBound(TBinding& aBinding) {
  if (!aBinding.Row) return;
  if (aBinding.Link) {
    aBinding.Link->store();
    return;
  }
  if (auto* list = qobject_cast<QComboBox*>(aBinding.Editor))
    kui::WriteIfDiffers(*aBinding.Row, aBinding.Column, list->currentData());
}

void TframePMaxBaseData::LoadBound() {
  TLoadingScope loading(FLoading);
  for (const auto& b : FBindings) {
    if (!b->Row) continue;
    if (b->Link) {
      b->Link->load();
    } else if (auto* list = qobject_cast<QComboBox*>(b->Editor)) {
      const int field = b->Row->findField(b->Column);
      const QVariant v = field >= 0 ? b->Row->value(field) : QVariant();
      const int index = v.isValid() && !v.isNull() ? list->findData(v.toInt()) : -1;
      list->setCurrentIndex(index);
    }
  }
}

QVariant TframePMaxBaseData::BoundValue(QWidget* aEditor) const {
  for (const auto& b : FBindings)
    if (b->Editor == aEditor && b->Row) {
      const int field = b->Row->findField(b->Column);
      return field >= 0 ? b->Row->value(field) : QVariant();
    }
  return {};
}

void TframePMaxBaseData::ShowRow(QWidget* aEditor, bool aVisible) {
  auto* form = aEditor->parentWidget() ? qobject_cast<QFormLayout*>(aEditor->parentWidget()->layout()) : nullptr;
  if (form && form->indexOf(aEditor) >= 0) form->setRowVisible(aEditor, aVisible);
  else aEditor->setVisible(aVisible);
}

bool TframePMaxBaseData::RowShown(const QWidget* aEditor) { return !aEditor->isHidden(); }

void TframePMaxBaseData::ReportClicks(QWidget* aEditor) {
  if (auto* list = qobject_cast<QComboBox*>(aEditor))
    connect(list, &QComboBox::activated, this, [this] { Changed(); });
  else if (auto* button = qobject_cast<QAbstractButton*>(aEditor))
    connect(button, &QAbstractButton::clicked, this, [this] { Changed(); });
}

void TframePMaxBaseData::ReportExits(QWidget* aEditor) {
  if (auto* edit = qobject_cast<kui::ValueEdit*>(aEditor))
    connect(edit, &kui::ValueEdit::exited, this, [this] { Changed(); });
}

TPMaxPerson& TframePMaxBaseData::PMaxPerson() const { return FdmPMCalcs->GetPerson(csClient); }

void TframePMaxBaseData::DoDataChanged() {
  if (OnDataChanged) OnDataChanged(this);
}

void TframePMaxBaseData::GridChanged() {
  if (FLoading == 0) FGridTimer->start();
}

}  // namespace kivu
