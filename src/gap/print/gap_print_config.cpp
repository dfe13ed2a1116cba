#include "gap/print/gap_print_config.h"

#include <QCheckBox>
#include <QRadioButton>

#include "gap_core/settings/pension_config.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/layout_control.h"

namespace kivu {

namespace {

QRadioButton* TransparentRadio(QWidget* aOwner, const QString& aName, const QString& aCaption) {
  auto* button = new QRadioButton(aCaption, aOwner);
  button->setObjectName(aName);
  button->setAttribute(Qt::WA_TranslucentBackground);
  // One of them is checked at a time, but UpdateControls must be able to
  // uncheck a button whose report is no longer allowed.
  button->setAutoExclusive(false);
  button->hide();
  return button;
}

}  // namespace

TBaseGapPrintConfig::TBaseGapPrintConfig(QWidget* aOwner, TPensionConfig& aConfig)
    : QObject(aOwner), FOwner(aOwner), FConfig(aConfig) {
  FVerticalSpacing = new kui::ImageComboBox(aOwner);
  FVerticalSpacing->setObjectName("cbxVerticalSpacing");
  FVerticalSpacing->setFixedWidth(120);
  FVerticalSpacing->AddImageItem(static_cast<int>(grvlNormal), "Normal");
  FVerticalSpacing->AddImageItem(static_cast<int>(grvlTight), "Tight");
  FVerticalSpacing->AddImageItem(static_cast<int>(grvlVeryTight), "Very Tight");
  FVerticalSpacing->hide();
  connect(FVerticalSpacing, &QComboBox::activated, this, [this](int aIndex) {
    FConfig.SetReportVerticalLayout(static_cast<TGapReportVertLayout>(FVerticalSpacing->itemData(aIndex).toInt()));
  });
  FClient = TransparentRadio(aOwner, "rbPrintPMaxClient", "Client");
  FSpouse = TransparentRadio(aOwner, "rbPrintPMaxSpouse", "Spouse");
  FBoth = TransparentRadio(aOwner, "rbPrintPMaxBoth", "Both Client and Spouse");
  FClient->setChecked(true);
  for (QRadioButton* button : {FClient, FSpouse, FBoth})
    connect(button, &QRadioButton::toggled, this, [this, button](bool aChecked) {
      if (!aChecked) return;
      for (QRadioButton* other : {FClient, FSpouse, FBoth})
        if (other != button) other->setChecked(false);
    });
}

bool TBaseGapPrintConfig::PrintClientPensionMaxRpt() const {
  return AllowClientPensionMaxRpt && (FClient->isChecked() || FBoth->isChecked());
}

bool TBaseGapPrintConfig::PrintSpousePensionMaxRpt() const {
  return AllowSpousePensionMaxRpt && (FSpouse->isChecked() || FBoth->isChecked());
}

void TBaseGapPrintConfig::AddVerticalSpacingItem(kui::LayoutGroup& aParentGroup) {
  FVerticalSpacing->SetValue(static_cast<int>(FConfig.ReportVerticalLayout()));
  aParentGroup.addItem("liVerticalSpacing", "Vertical Spacing", FVerticalSpacing);
  HoldUntilLayoutGoes(aParentGroup, FVerticalSpacing);
  FVerticalSpacing->show();
}

void TBaseGapPrintConfig::HoldUntilLayoutGoes(kui::LayoutGroup& aParentGroup, QWidget* aControl) {
  // A widget tells of its end before it frees its children, so the control
  // is taken out of the layout while it still exists.
  QPointer<QWidget> control(aControl);
  connect(aParentGroup.layoutControl(), &QObject::destroyed, this, [this, control] {
    if (!control || !FOwner) return;
    control->hide();
    control->setParent(FOwner);
  });
}

void TBaseGapPrintConfig::AddPensionMaxGroup(kui::LayoutGroup& aParentGroup) {
  FPensionMaxGroup =
      aParentGroup.addGroup("lgPensionMaxReports", "Pension Max. Reports to Print", kui::LayoutGroup::Orientation::Vertical);
  FPensionMaxGroup->addItem("liPrintPMaxClient", QString(), FClient);
  FPensionMaxGroup->addItem("liPrintPMaxSpouse", QString(), FSpouse);
  FPensionMaxGroup->addItem("liPrintPMaxBoth", QString(), FBoth);
  for (QRadioButton* button : {FClient, FSpouse, FBoth}) {
    HoldUntilLayoutGoes(aParentGroup, button);
    button->show();
  }
}

void TBaseGapPrintConfig::UpdateControls() {
  const bool client = AllowClientPensionMaxRpt, spouse = AllowSpousePensionMaxRpt;
  const bool shown = client || spouse;
  if (FPensionMaxGroup) FPensionMaxGroup->setVisible(shown);
  if (!shown) return;
  FBoth->setEnabled(client && spouse);
  FClient->setEnabled(client);
  FSpouse->setEnabled(spouse);
  if (!(client && spouse)) FBoth->setChecked(false);
  if (!client) FClient->setChecked(false);
  if (!spouse) FSpouse->setChecked(false);
  if (!FClient->isChecked() && !FSpouse->isChecked() && !FBoth->isChecked()) {
    if (client && spouse) FBoth->setChecked(true);
    else if (client) FClient->setChecked(true);
    else FSpouse->setChecked(true);
  }
}

void TQuickGapPrintConfig::PrepareLayout(kui::LayoutGroup& aParentGroup) {
  AddVerticalSpacingItem(aParentGroup);
  AddPensionMaxGroup(aParentGroup);
}

TGapAnalysisPrintConfig::TGapAnalysisPrintConfig(QWidget* aOwner, TPensionConfig& aConfig)
    : TBaseGapPrintConfig(aOwner, aConfig) {
  FScenarios = new QCheckBox("Print All Scenarios", aOwner);
  FScenarios->setObjectName("cbPrintAllScenarios");
  FScenarios->setAttribute(Qt::WA_TranslucentBackground);
  FScenarios->hide();
}

bool TGapAnalysisPrintConfig::PrintAllScenarios() const { return FScenarios->isChecked(); }

void TGapAnalysisPrintConfig::PrepareLayout(kui::LayoutGroup& aParentGroup) {
  AddVerticalSpacingItem(aParentGroup);
  FScenariosItem = aParentGroup.addItem("liPrintAllScenarios", QString(), FScenarios);
  HoldUntilLayoutGoes(aParentGroup, FScenarios);
  FScenarios->show();
  AddPensionMaxGroup(aParentGroup);
}

void TGapAnalysisPrintConfig::UpdateControls() {
  if (FScenariosItem) FScenariosItem->setVisible(AllowPrintScenarios);
  TBaseGapPrintConfig::UpdateControls();
}

}  // namespace kivu
