#include "gap/windows/setup_pension_max.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "gap_core/settings/pension_max_config.h"
#include "settings/config.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/color_box.h"

namespace kivu {

namespace {

// The ten colours in the order of the page's boxes.
std::array<TColor*, 10> ColorFields(TPMChartColors& aColors) {
  return {&aColors.CashFlowPensionPreTax,   &aColors.CashFlowPensionAfterTax,
          &aColors.CashFlowAnnuityPreTax,   &aColors.CashFlowAnnuityAfterTax,
          &aColors.CashFlowSideFundWithdrawalDeposit, &aColors.CashFlowAccumDifference,
          &aColors.CashFlowSideFundBalance, &aColors.CostOfOptionPirmary,
          &aColors.CostOfOptionAltOption,   &aColors.CostOfOptionAccumDiff};
}

kui::ImageComboBox* NewChoice(const QString& aName, std::initializer_list<const char*> aItems) {
  auto* choice = new kui::ImageComboBox;
  choice->setObjectName(aName);
  int value = 0;
  for (const char* item : aItems) choice->AddImageItem(value++, QString::fromUtf8(item));
  return choice;
}

int ChosenOrdinal(const kui::ImageComboBox* aChoice) {
  return aChoice->currentIndex() < 0 ? 0 : aChoice->Value().toInt();
}

}  // namespace

TfrmSetupPensionMax::TfrmSetupPensionMax(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  setProperty("helpContext", kHelpContext);
  auto* outer = new QVBoxLayout(this);
  FTabs = new QTabWidget(this);
  FTabs->setObjectName("tabsPensionMax");
  outer->addWidget(FTabs);

  auto* colorsTab = new QWidget;
  auto* colorsLayout = new QVBoxLayout(colorsTab);
  static constexpr const char* captions[] = {"Pension Pre-Tax",
                                             "Pension After-Tax",
                                             "Annuity Pre-Tax",
                                             "Annuity After-Tax",
                                             "Side Fund Withdrawals/(Deposits)",
                                             "Accumulative Difference",
                                             "Side Fund Balance",
                                             "Primary Option",
                                             "Alternative Option",
                                             "Accumulative Difference"};
  auto* cashFlow = new QGroupBox("Cash Flow Chart");
  auto* cashFlowForm = new QFormLayout(cashFlow);
  auto* costOfOption = new QGroupBox("Cost of Option Chart");
  auto* costForm = new QFormLayout(costOfOption);
  for (int i = 0; i < 10; ++i) {
    FColors[i] = new kui::ColorBox;
    FColors[i]->setObjectName(QString("clrPMax%1").arg(i));
    (i < 7 ? cashFlowForm : costForm)->addRow(captions[i], FColors[i]);
    connect(FColors[i], &kui::ColorBox::colorChanged, this, [this] { MarkChanged(); });
  }
  colorsLayout->addWidget(cashFlow);
  colorsLayout->addWidget(costOfOption);
  FDefaultColors = new QPushButton("Assign Default Colors");
  FDefaultColors->setObjectName("btnAssignDefaultColors");
  colorsLayout->addWidget(FDefaultColors);
  colorsLayout->addStretch(1);
  FTabs->addTab(colorsTab, "Chart Series Colors");

  auto* disclaimerTab = new QWidget;
  auto* disclaimerLayout = new QVBoxLayout(disclaimerTab);
  FUseCustom = new QCheckBox("Use Custom Disclaimer");
  FUseCustom->setObjectName("chkUseCustomDisclaimer");
  disclaimerLayout->addWidget(FUseCustom);
  auto* form = new QFormLayout;
  FHeader = new QLineEdit;
  FHeader->setObjectName("edtDisclaimerHeader");
  form->addRow("Header", FHeader);
  FDisclaimer = new QTextEdit;
  FDisclaimer->setObjectName("redDisclaimer");
  FDisclaimer->setAcceptRichText(true);
  form->addRow("Disclaimer", FDisclaimer);
  disclaimerLayout->addLayout(form, 1);
  FDefaultDisclaimer = new QPushButton("Assign Default Disclaimer");
  FDefaultDisclaimer->setObjectName("btnAssignDefaultDisclaimer");
  disclaimerLayout->addWidget(FDefaultDisclaimer);
  FTabs->addTab(disclaimerTab, "Disclaimer");

  auto* miscTab = new QWidget;
  auto* miscLayout = new QVBoxLayout(miscTab);
  auto* names = new QGroupBox("Nomenclature");
  auto* namesForm = new QFormLayout(names);
  FPensionMaxName = NewChoice("icbPensionMaxName", {"Pension Maximization", "Retirement Income Maximization"});
  namesForm->addRow("\"Pension Maximization\" Name", FPensionMaxName);
  FReserveName = NewChoice("icbReserveFundName", {"Reserve Fund", "Side Fund"});
  namesForm->addRow("\"Side Fund\" Name", FReserveName);
  miscLayout->addWidget(names);
  auto* other = new QGroupBox("Other");
  auto* otherForm = new QFormLayout(other);
  FGridIncomeType = NewChoice("icbGridCashFlowIncomeType", {"Annual", "Average Monthly"});
  otherForm->addRow("Grid Cash Flow Display Values", FGridIncomeType);
  miscLayout->addWidget(other);
  FAlwaysAllow = new QCheckBox(
      "Pension Maximization Reports are Available even if the Pension Max Page has not been Displayed");
  FAlwaysAllow->setObjectName("chkAlwaysAllowPensionMaxReports");
  miscLayout->addWidget(FAlwaysAllow);
  miscLayout->addStretch(1);
  FTabs->addTab(miscTab, "Miscellaneous");
  FTabs->setCurrentIndex(0);

  connect(FDefaultColors, &QPushButton::clicked, this, [this] {
    TPMChartColors defaults;
    const std::array<TColor*, 10> fields = ColorFields(defaults);
    for (int i = 0; i < 10; ++i) FColors[i]->SetColor(*fields[i]);
  });
  connect(FDefaultDisclaimer, &QPushButton::clicked, this, [this] {
    FHeader->setText(TPensionMaxConfig::kDefaultDisclaimerHeader);
    FDisclaimer->setHtml(QString::fromStdString(TPensionMaxConfig::DefaultDisclaimer()));
  });
  connect(FUseCustom, &QCheckBox::toggled, this, [this] { UpdateDisclaimerEnabling(); });
  for (kui::ImageComboBox* choice : {FPensionMaxName, FReserveName, FGridIncomeType})
    connect(choice, &QComboBox::currentIndexChanged, this, [this] { MarkChanged(); });
  UpdateDisclaimerEnabling();
}

const TSetupFormClass& TfrmSetupPensionMax::Class() {
  static const TSetupFormClassOf<TfrmSetupPensionMax> info("TfrmSetupPensionMax");
  return info;
}

TPensionMaxConfig* TfrmSetupPensionMax::Setup() const {
  if (FSetup) return FSetup;
  TConfig* config = GetConfig();
  return config ? config->Get<TPensionMaxConfig>(TPensionMaxConfig::SectionName) : nullptr;
}

void TfrmSetupPensionMax::MarkChanged() {
  if (!FLoading) FChanged = true;
}

void TfrmSetupPensionMax::UpdateDisclaimerEnabling() {
  const bool on = FUseCustom->isChecked();
  FHeader->setEnabled(on);
  FDisclaimer->setEnabled(on);
  FDefaultDisclaimer->setEnabled(on);
}

void TfrmSetupPensionMax::LoadSettings() {
  TPensionMaxConfig* s = Setup();
  if (!s) return;
  FLoading = true;
  const std::array<TColor*, 10> fields = ColorFields(s->ChartColors);
  for (int i = 0; i < 10; ++i) FColors[i]->SetColor(*fields[i]);
  FUseCustom->setChecked(s->UseCustomDisclaimer);
  FHeader->setText(QString::fromStdString(s->CustomDisclaimerHeader));
  FDisclaimer->setHtml(QString::fromStdString(s->CustomDisclaimer));
  FPensionMaxName->SetValue(static_cast<int>(s->PensionMaxName));
  FReserveName->SetValue(static_cast<int>(s->ReserveFundName));
  FGridIncomeType->SetValue(static_cast<int>(s->GridCashFlowIncomeType));
  FAlwaysAllow->setChecked(s->AlwaysAllowPensionMaxReports);
  UpdateDisclaimerEnabling();
  FLoading = false;
  FChanged = false;
}

void TfrmSetupPensionMax::SaveSettings() {
  TPensionMaxConfig* s = Setup();
  if (!s) return;
  const std::array<TColor*, 10> fields = ColorFields(s->ChartColors);
  for (int i = 0; i < 10; ++i) *fields[i] = FColors[i]->Color();
  s->UseCustomDisclaimer = FUseCustom->isChecked();
  s->CustomDisclaimerHeader = FHeader->text().toStdString();
  // Qt writes the editor's text runs escaped: typed markup stays text.
  s->CustomDisclaimer = FDisclaimer->toHtml().toStdString();
  s->PensionMaxName = static_cast<TPensionMaxName>(ChosenOrdinal(FPensionMaxName));
  s->ReserveFundName = static_cast<TPMaxReserveFundName>(ChosenOrdinal(FReserveName));
  s->GridCashFlowIncomeType = static_cast<TPenMaxCashFlowIncomeType>(ChosenOrdinal(FGridIncomeType));
  s->AlwaysAllowPensionMaxReports = FAlwaysAllow->isChecked();
  if (FChanged) DoSetupDataChanged(TSetupChangedDataSet{scdPensionMax});
}

}  // namespace kivu
