#include "ui/setup_pages/setup_qualified_plans.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "model/contrib/settings/qualified_plans_setup.h"

namespace kivu {

TfrmSetupQualifiedPlans::TfrmSetupQualifiedPlans(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  auto* layout = new QVBoxLayout(this);
  FCaption = new QLabel("Select which type of qualified plans to HIDE in KIVU (they will not be selectable)", this);
  FCaption->setWordWrap(true);
  FList = new QListWidget(this);
  FList->setObjectName("chkHiddenQualifiedPlans");
  for (TBaseRetireFundTypeClass fund : OfferedQualifiedPlanTypes()) {
    auto* item = new QListWidgetItem(QString::fromStdString(fund->FundName()), FList);
    item->setData(Qt::UserRole, fund->ID());
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(Qt::Unchecked);
  }
  layout->addWidget(FCaption);
  layout->addWidget(FList, 1);
  connect(FList, &QListWidget::itemChanged, this,
          [this](QListWidgetItem* aItem) { chkHiddenQualifiedPlansEditValueChanged(aItem); });
}

const TSetupFormClass& TfrmSetupQualifiedPlans::Class() {
  static const TSetupFormClassOf<TfrmSetupQualifiedPlans> info("TfrmSetupQualifiedPlans");
  return info;
}

TQualifiedPlansSetup* TfrmSetupQualifiedPlans::Setup() const { return FSetup ? FSetup : QualifiedPlansSetup(); }

void TfrmSetupQualifiedPlans::LoadSettings() {
  const TQualifiedPlansSetup* setup = Setup();
  FUpdating = true;
  for (int i = 0; i < FList->count(); ++i) {
    QListWidgetItem* item = FList->item(i);
    const bool hidden = setup && setup->IsHidden(item->data(Qt::UserRole).toInt());
    item->setCheckState(hidden ? Qt::Checked : Qt::Unchecked);
  }
  FUpdating = false;
  UpdateCheckStates();
}

void TfrmSetupQualifiedPlans::SaveSettings() {
  TQualifiedPlansSetup* setup = Setup();
  if (!setup) return;
  setup->HiddenPlanIds().Clear();
  for (int i = 0; i < FList->count(); ++i)
    if (FList->item(i)->checkState() == Qt::Checked) setup->HiddenPlanIds().Add(FList->item(i)->data(Qt::UserRole).toInt());
}

void TfrmSetupQualifiedPlans::UpdateCheckStates() {
  if (FList->count() == 0) return;
  FUpdating = true;
  int checked = 0;
  for (int i = 0; i < FList->count(); ++i) {
    QListWidgetItem* item = FList->item(i);
    item->setFlags(item->flags() | Qt::ItemIsEnabled);
    if (item->checkState() == Qt::Checked) ++checked;
  }
  if (checked == FList->count()) {
    QListWidgetItem* first = FList->item(0);
    first->setCheckState(Qt::Unchecked);
    first->setFlags(first->flags() & ~Qt::ItemIsEnabled);
  } else if (checked == FList->count() - 1) {
    for (int i = 0; i < FList->count(); ++i) {
      QListWidgetItem* item = FList->item(i);
      if (item->checkState() != Qt::Checked) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
  }
  FUpdating = false;
}

void TfrmSetupQualifiedPlans::chkHiddenQualifiedPlansEditValueChanged(QListWidgetItem*) {
  if (!FUpdating) UpdateCheckStates();
}

void RegisterQualifiedPlansSetupForm() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSetupForm(TfrmSetupQualifiedPlans::Class());
}

}  // namespace kivu
