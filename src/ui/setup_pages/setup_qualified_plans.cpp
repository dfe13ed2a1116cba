#include "ui/setup_pages/setup_qualified_plans.h"

#include <QLabel>
#include <QVBoxLayout>

#include "model/contrib/settings/qualified_plans_setup.h"
#include "ui/framework/check_list_box.h"
#include "ui/framework/layout_control.h"
#include "ui/framework/layout_laf.h"

namespace kivu {

TfrmSetupQualifiedPlans::TfrmSetupQualifiedPlans(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  FLayout = new kui::LayoutControl(this, "lcMain");
  outer->addWidget(FLayout);
  FLayout->setLookAndFeel(kui::GetLayoutLAF()->Skin);
  kui::LayoutGroup& root = FLayout->root();
  root.setShowBorder(false);
  kui::LayoutItem* caption =
      root.addLabel("lciCaption", "Select which type of qualified plans to HIDE in KIVU (they will not be selectable)");
  FCaption = static_cast<QLabel*>(caption->control());
  FList = new kui::CheckListBox(this);
  FList->setObjectName("chkHiddenQualifiedPlans");
  for (TBaseRetireFundTypeClass fund : OfferedQualifiedPlanTypes())
    FList->AddCheckItem(QString::fromStdString(fund->FundName()), fund->ID());
  kui::LayoutItem* list = root.addItem("lciHiddenQualifiedPlans", "", FList);
  list->setCaptionVisible(false);
  connect(FList, &kui::CheckListBox::checkChanged, this, [this] { chkHiddenQualifiedPlansEditValueChanged(); });
}

const TSetupFormClass& TfrmSetupQualifiedPlans::Class() {
  static const TSetupFormClassOf<TfrmSetupQualifiedPlans> info("TfrmSetupQualifiedPlans");
  return info;
}

TQualifiedPlansSetup* TfrmSetupQualifiedPlans::Setup() const { return FSetup ? FSetup : QualifiedPlansSetup(); }

void TfrmSetupQualifiedPlans::LoadSettings() {
  const TQualifiedPlansSetup* setup = Setup();
  FUpdating = true;
  for (int i = 0; i < FList->count(); ++i) FList->SetChecked(i, setup && setup->IsHidden(FList->ItemValue(i).toInt()));
  FUpdating = false;
  UpdateCheckStates();
}

void TfrmSetupQualifiedPlans::SaveSettings() {
  TQualifiedPlansSetup* setup = Setup();
  if (!setup) return;
  setup->HiddenPlanIds().Clear();
  for (const QVariant& id : FList->CheckedValues()) setup->HiddenPlanIds().Add(id.toInt());
}

void TfrmSetupQualifiedPlans::UpdateCheckStates() {
  const int count = FList->count();
  if (count == 0) return;
  FUpdating = true;
  for (int i = 0; i < count; ++i) FList->SetItemEnabled(i, true);
  const int checked = FList->CheckedCount();
  if (checked == count) {
    FList->SetChecked(0, false);
    FList->SetItemEnabled(0, false);
  } else if (checked == count - 1) {
    for (int i = 0; i < count; ++i)
      if (!FList->Checked(i)) FList->SetItemEnabled(i, false);
  }
  FUpdating = false;
}

void TfrmSetupQualifiedPlans::chkHiddenQualifiedPlansEditValueChanged() {
  if (!FUpdating) UpdateCheckStates();
}

void RegisterQualifiedPlansSetupForm() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSetupForm(TfrmSetupQualifiedPlans::Class());
}

}  // namespace kivu
