#include "calculators/split_annuity/ntier_options_panel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "calculators/split_annuity/model/ntier_setup.h"
#include "shared/scoped_count.h"

namespace kivu {

TfrmNTierAnnuityConfig::TfrmNTierAnnuityConfig(QWidget* aOwner, bool aSettingsPage, TNTierAnnuitySetup* aSetup)
    : QWidget(aOwner), FSettingsPage(aSettingsPage), FSetup(aSetup) {
  setObjectName("frmNTierAnnuityConfig");
  setProperty("helpContext", 62900);
  auto* main = new QVBoxLayout(this);

  FSetupGroup = new QGroupBox(this);
  auto* setupLayout = new QVBoxLayout(FSetupGroup);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel(QStringLiteral("Calculator Name"), FSetupGroup));
  FCalcName = new QComboBox(FSetupGroup);
  FCalcName->addItem(QString::fromUtf8(NTierCalcNameText(ntcnSplitAnnuity)));
  FCalcName->addItem(QString::fromUtf8(NTierCalcNameText(ntcnSplitIncome)));
  nameRow->addWidget(FCalcName);
  nameRow->addWidget(new QLabel(QStringLiteral("Note:"), FSetupGroup));
  nameRow->addWidget(new QLabel(QStringLiteral("Program name change will occur after restarting WQH"), FSetupGroup));
  nameRow->addStretch(1);
  setupLayout->addLayout(nameRow);
  FChartImage = AddBox(FSetupGroup, "In the Calculation's Flow Chart, display the Image in last (right-most) tier");
  setupLayout->addWidget(
      new QLabel(QStringLiteral("The settings below configure the default values for new client files."), FSetupGroup));
  main->addWidget(FSetupGroup);

  // Side by side on the settings page, one under the other on the form.
  auto* groups = aSettingsPage ? static_cast<QBoxLayout*>(new QHBoxLayout) : new QVBoxLayout;
  auto* entry = new QGroupBox(QStringLiteral("Data Entry Configuration"), this);
  auto* entryLayout = new QVBoxLayout(entry);
  auto* methodRow = new QHBoxLayout;
  methodRow->addWidget(new QLabel(QStringLiteral("Tier Distribution Method"), entry));
  FPayoutMethod = new QComboBox(entry);
  FPayoutMethod->addItem(QString::fromUtf8(PayoutMethodText(ntpmAnnuityRate)));
  FPayoutMethod->addItem(QString::fromUtf8(PayoutMethodText(ntpmInterestRate)));
  methodRow->addWidget(FPayoutMethod);
  entryLayout->addLayout(methodRow);
  FEditNames = AddBox(entry, "Allow Editing Allocation's Name");
  FDelay = AddBox(entry, "Allow Delay of Payments from Initial Allocation");
  FPerTierInflation = AddBox(entry, "Allow Editing Inflation per Allocation");
  FBonus = AddBox(entry, "Allow for Premium Payout Bonus in Allocations");
  groups->addWidget(entry);

  auto* display = new QGroupBox(QStringLiteral("Allocation Display Options"), this);
  auto* displayLayout = new QVBoxLayout(display);
  FYears = AddBox(display, "Show Start/End Year");
  FAges = AddBox(display, "Show Start/End Age");
  FFutureBalance = AddBox(display, "Show Future Balance");
  FMonthlyIncome = AddBox(display, "Show Monthly Income");
  FExclusionRatio = AddBox(display, "Show Exclusion Ratio");
  groups->addWidget(display);

  auto* options = new QGroupBox(QStringLiteral("Configuration Options"), this);
  auto* optionsLayout = new QVBoxLayout(options);
  FSetAsDefault = new QPushButton(QStringLiteral("Make Settings Default"), options);
  optionsLayout->addWidget(FSetAsDefault);
  groups->addWidget(options);
  main->addLayout(groups);
  main->addStretch(1);

  FSetupGroup->setVisible(aSettingsPage);
  options->setVisible(!aSettingsPage);
  for (QCheckBox* box : findChildren<QCheckBox*>()) connect(box, &QCheckBox::toggled, this, [this] { Changed(); });
  connect(FPayoutMethod, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
  connect(FSetAsDefault, &QPushButton::clicked, this, [this] {
    if (FSetup) SaveConfig(*FSetup);
  });
}

QCheckBox* TfrmNTierAnnuityConfig::AddBox(QWidget* aGroup, const char* aCaption) {
  auto* box = new QCheckBox(QString::fromUtf8(aCaption), aGroup);
  aGroup->layout()->addWidget(box);
  return box;
}

QCheckBox& TfrmNTierAnnuityConfig::Box(const QString& aCaption) const {
  for (QCheckBox* box : findChildren<QCheckBox*>())
    if (box->text() == aCaption) return *box;
  return *FEditNames;
}

void TfrmNTierAnnuityConfig::Changed() {
  if (FLoading == 0 && OnConfigChanged) OnConfigChanged();
}

void TfrmNTierAnnuityConfig::LoadConfig(const TNTierAnnuitySetup& aSetup) {
  TLoading loading(FLoading);
  if (FSettingsPage) {
    FCalcName->setCurrentIndex(aSetup.CalcNameType);
    FChartImage->setChecked(aSetup.ChartLastClmImageVisible);
  }
  TNTierDisplayOptions options = TNTierDisplayOptions::FromSettings(aSetup);
  LoadOptions(options);
}

void TfrmNTierAnnuityConfig::SaveConfig(TNTierAnnuitySetup& aSetup) const {
  if (FSettingsPage) {
    aSetup.CalcNameType = FCalcName->currentIndex() == 1 ? ntcnSplitIncome : ntcnSplitAnnuity;
    aSetup.ChartLastClmImageVisible = FChartImage->isChecked();
  }
  Options().SaveToSettings(aSetup);
}

void TfrmNTierAnnuityConfig::LoadOptions(const TNTierDisplayOptions& aOptions) {
  TLoading loading(FLoading);
  FClientOnly = aOptions;
  FPayoutMethod->setCurrentIndex(aOptions.PayoutMethod);
  FDelay->setChecked(aOptions.AllowAnnuityPaymentDelay);
  FEditNames->setChecked(aOptions.EditTiersName);
  FBonus->setChecked(aOptions.AllowPayoutPremiumBonus);
  FPerTierInflation->setChecked(aOptions.InflationMethod == ntimPerTier);
  FYears->setChecked(aOptions.ShowStartEndYears);
  FAges->setChecked(aOptions.ShowStartEndAge);
  FFutureBalance->setChecked(aOptions.ShowFutureBalance);
  FMonthlyIncome->setChecked(aOptions.ShowMonthlyIncome);
  FExclusionRatio->setChecked(aOptions.ShowExclusionRatio);
}

TNTierDisplayOptions TfrmNTierAnnuityConfig::Options() const {
  TNTierDisplayOptions o = FClientOnly;
  o.PayoutMethod = FPayoutMethod->currentIndex() == 1 ? ntpmInterestRate : ntpmAnnuityRate;
  o.AllowAnnuityPaymentDelay = FDelay->isChecked();
  o.EditTiersName = FEditNames->isChecked();
  o.AllowPayoutPremiumBonus = FBonus->isChecked();
  o.InflationMethod = FPerTierInflation->isChecked() ? ntimPerTier : ntimSingle;
  o.ShowStartEndYears = FYears->isChecked();
  o.ShowStartEndAge = FAges->isChecked();
  o.ShowFutureBalance = FFutureBalance->isChecked();
  o.ShowMonthlyIncome = FMonthlyIncome->isChecked();
  o.ShowExclusionRatio = FExclusionRatio->isChecked();
  return o;
}

}  // namespace kivu
