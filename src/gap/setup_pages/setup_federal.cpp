#include "gap/setup_pages/setup_federal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "gap_core/settings/gap_settings_enums.h"
#include "gap_core/settings/pension_config.h"
#include "gap/setup_pages/setup_page_rows.h"
#include "model/tsp/settings/tsp_annuity_rate_updater.h"
#include "settings/config.h"
#include "shared/program_constants.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/editors.h"
#include "ui/framework/wait_cursor.h"

namespace kivu {

namespace {

QCheckBox* NewCheck(const char* aName, const QString& aCaption) {
  auto* box = new QCheckBox(aCaption);
  box->setObjectName(QString::fromUtf8(aName));
  return box;
}

int SpinValue(const kui::SpinEdit* aSpin, int aDefault) {
  const std::optional<double> value = aSpin->Value();
  return value ? static_cast<int>(std::lround(*value)) : aDefault;
}

QGroupBox* NewPlainGroup(const char* aName) {
  auto* group = new QGroupBox;
  group->setObjectName(QString::fromUtf8(aName));
  group->setFlat(true);
  group->setStyleSheet("QGroupBox { border: 0; }");
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(16, 0, 0, 0);
  return group;
}

}  // namespace

TfrmSetupFederal::TfrmSetupFederal(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  if (TConfig* config = GetConfig()) {
    FPensionConfig = config->Get<TPensionConfig>("PENSION_CONFIG");
    FTSPAnnuityConfig = config->Get<TTSPAnnuityInterestRateConfig>("TSPAnnuity");
  }
  auto* base = new QVBoxLayout(this);

  QGroupBox* tsp = NewSetupGroup("lgTSPOptions", "TSP Options");
  FAlwaysShowTSPTab = NewCheck("lcbAlwaysShowTSPTab", "Always Display the Thrift Savings Plan (TSP) tab");
  FRMDfromTSPRoth = NewCheck("lcbRMDfromTSPRoth", "Illustrate RMDs from TSP Roth Accounts");
  FOtherBeneIgnoreCashFlow =
      NewCheck("lcbTSPAnnuityOtherBeneIgnoreCashFlow",
               "For TSP Annuity Options using \"Other Survivor\" Distributions Stop at Owner's Life Expectancy");
  FUseDefaultValuesOnTSP = NewCheck("lcbUseDefaultActValuesOnTSP",
                                    "Apply Default Accumulation and/or Distribution Values (Configured on the "
                                    "\"Setup\" tab) to TSP Accounts");
  FTSPUseDetailMode = NewCheck("lcbTSPUseDetailMode", "Use TSP Fund Detail");
  for (QWidget* w :
       {FAlwaysShowTSPTab, FRMDfromTSPRoth, FOtherBeneIgnoreCashFlow, FUseDefaultValuesOnTSP, FTSPUseDetailMode})
    tsp->layout()->addWidget(w);
  base->addWidget(tsp);

  QGroupBox* fegli = NewSetupGroup("lgFEGLIOptions", "Charts in the FEGLI Report");
  FSummaryPremiumCalc = new kui::ImageComboBox;
  FSummaryPremiumCalc->setObjectName("icbSummaryPremiumCalc");
  FSummaryPremiumCalc->AddImageItem(static_cast<int>(fspcDetail), "Detail");
  FSummaryPremiumCalc->AddImageItem(static_cast<int>(fspcShort), "Short");
  AddSetupRow(fegli->layout(), "lciSummaryPremiumCalc", "Premium Summary Calculations", FSummaryPremiumCalc);
  FPrintPremium = NewCheck("lcbPrintFEGLIPremium", "Print Annual Premium Chart");
  FPrintAccumPremium = NewCheck("lcbPrintFEGLIAccumPremium", "Print Accumulated Premium Chart");
  FPrintCoverage = NewCheck("lcbPrintFEGLICoverage", "Print Life Insurance Coverage Chart");
  for (QWidget* w : {FPrintPremium, FPrintAccumPremium, FPrintCoverage}) fegli->layout()->addWidget(w);
  FChartColors = new kui::ImageComboBox;
  FChartColors->setObjectName("icbFEGLIChartColors");
  FChartColors->AddImageItem(static_cast<int>(fccmReportTheme), "Use Color Theme");
  FChartColors->AddImageItem(static_cast<int>(fccmContrastColors), "Use Contrasting Colors");
  AddSetupRow(fegli->layout(), "lciFEGLIChartColors", "Colors for FEGLI Charts in Reports", FChartColors);
  FCustomKeyYears = NewCheck("lcbCustomDefineKeyYears", "Custom Define \"Key Years\" for FEGLI  Grid");
  fegli->layout()->addWidget(FCustomKeyYears);

  FCustomYears = NewPlainGroup("lgFEGLICustomYears");
  FShowCurrentYear = NewCheck("lcbFEGLIShowCurrentYear", "Show Current Year");
  FCustomYears->layout()->addWidget(FShowCurrentYear);
  FShowAgesDivisibleBy = new QRadioButton("Show Years with Age Divisible By");
  FShowAgesDivisibleBy->setObjectName("lrbFEGLIShowAgesDivisibleBy");
  FAgesDivisibleBy = NewSetupSpin("spnFEGLIAgesDivisibleBy", 2, 10, true);
  FShowYearsDivisibleBy = new QRadioButton("Show Every X Year");
  FShowYearsDivisibleBy->setObjectName("lrbFEGLIShowYearsDivisibleBy");
  FYearsDivisibleBy = NewSetupSpin("spnFEGLIYearsDivisibleBy", 2, 10, true);
  auto* radios = new QButtonGroup(this);
  radios->addButton(FShowAgesDivisibleBy);
  radios->addButton(FShowYearsDivisibleBy);
  for (auto [radio, spin] : {std::pair{FShowAgesDivisibleBy, FAgesDivisibleBy}, {FShowYearsDivisibleBy, FYearsDivisibleBy}}) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(radio);
    line->addWidget(spin);
    line->addStretch();
    FCustomYears->layout()->addWidget(row);
  }
  FShowAllYearsBetween = NewCheck("lcbFEGLIShowAllYearsBetween", "Show All Years Betwen Specific Ages");
  FCustomYears->layout()->addWidget(FShowAllYearsBetween);
  FAllYearsGroup = NewPlainGroup("lgFEGLIAllYearsBetween");
  FAllYearsStartAge = NewSetupSpin("spnFEGLIAllYearsStartAge", 20, 99, true);
  FAllYearsEndAge = NewSetupSpin("spnFEGLIAllYearsEndAge", 20, 99, true);
  AddSetupRow(FAllYearsGroup->layout(), "lciFEGLIAllYearsStartAge", "Starting Age", FAllYearsStartAge);
  AddSetupRow(FAllYearsGroup->layout(), "lciFEGLIAllYearsEndAge", "Ending Age", FAllYearsEndAge);
  FCustomYears->layout()->addWidget(FAllYearsGroup);
  FShowAgesNearRetire = NewCheck("lcbFEGLIShowAgesNearRetire", "Show Years Before/After Retirement");
  FCustomYears->layout()->addWidget(FShowAgesNearRetire);
  FNearRetireGroup = NewPlainGroup("lgFEGLIAgesNearRetire");
  FAgesBeforeRetire = NewSetupSpin("spnFEGLIShowAgesBeforeRetire", 0, 10, true);
  FAgesAfterRetire = NewSetupSpin("spnFEGLIShowAgesAfterRetire", 0, 10, true);
  AddSetupRow(FNearRetireGroup->layout(), "lciFEGLIShowAgesBeforeRetire", "Years Before Retirement", FAgesBeforeRetire);
  AddSetupRow(FNearRetireGroup->layout(), "lciFEGLIShowAgesAfterRetire", "Years After Retirement", FAgesAfterRetire);
  FCustomYears->layout()->addWidget(FNearRetireGroup);
  fegli->layout()->addWidget(FCustomYears);
  base->addWidget(fegli);

  QGroupBox* rate = NewSetupGroup("lgTSPAnnuityInterestRate", "Federal TSP Annuity Interest Rate");
  FAutoUpdate = NewCheck("lcbAutoUpdateTSPAnnuityInterestRate", "Automatically update the TSP Annuity Interest Rate");
  rate->layout()->addWidget(FAutoUpdate);
  FRate = new kui::PercentEdit;
  FRate->setObjectName("curTSPAnnuityInterstRate");
  FRate->Properties().MinValue = TTSPAnnuityInterestRateUpdater::MinRate;
  FRate->Properties().MaxValue = TTSPAnnuityInterestRateUpdater::MaxRate;
  FRate->Properties().IsInteger = false;
  FRate->Properties().DisplayFormat = ",0.000%";
  FRate->SetNullable(false);
  FUpdateNow = new QPushButton("Update\nAnnuity Rate\nNow");
  FUpdateNow->setObjectName("btnUpdateAnnuityInterstRate");
  auto* rateRow = new QWidget;
  auto* rateLine = new QHBoxLayout(rateRow);
  rateLine->setContentsMargins(0, 0, 0, 0);
  rateLine->addWidget(new QLabel("Current Annuity Interest Rate"));
  rateLine->addWidget(FRate);
  rateLine->addWidget(FUpdateNow);
  rateLine->addStretch();
  rate->layout()->addWidget(rateRow);
  auto* notes = new QLabel("Notes:");
  QFont bold = notes->font();
  bold.setBold(true);
  notes->setFont(bold);
  rate->layout()->addWidget(notes);
  FRateNote2 = new QLabel;
  FRateNote2->setObjectName("lliTSPAnnuityRateNote2");
  FRateNote3 = new QLabel;
  FRateNote3->setObjectName("lliTSPAnnuityRateNote3");
  for (QLabel* note : {FRateNote2, FRateNote3}) {
    note->setWordWrap(true);
    rate->layout()->addWidget(note);
  }
  base->addWidget(rate);

  QGroupBox* summary = NewSetupGroup("lgFedSummary", "Federal Summary Report");
  FIncludeSocialSecurity = NewCheck("lcbFedSummaryReportIncludeSocialSecurity",
                                    "Include Social Security in the Federal Summary Report");
  summary->layout()->addWidget(FIncludeSocialSecurity);
  base->addWidget(summary);
  base->addStretch();

  for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
    if (button == FUpdateNow) continue;
    connect(button, &QAbstractButton::toggled, this, [this] {
      if (FLoading == 0) Refresh();
    });
  }
  connect(FRate, &kui::ValueEdit::exited, this, [this] { curTSPAnnuityInterstRateExit(); });
  connect(FUpdateNow, &QPushButton::clicked, this, [this] { btnUpdateAnnuityInterstRateClick(); });
}

const TSetupFormClass& TfrmSetupFederal::Class() {
  static const TSetupFormClassOf<TfrmSetupFederal> c("TfrmSetupFederal");
  return c;
}

void TfrmSetupFederal::LoadSettings() {
  ++FLoading;
  if (const TPensionConfig* p = FPensionConfig) {
    FAlwaysShowTSPTab->setChecked(p->AlwaysShowTSPTab());
    FRMDfromTSPRoth->setChecked(p->RMDsFromTSPRoth());
    FOtherBeneIgnoreCashFlow->setChecked(p->TSPAnnuityOtherBeneIgnoreCashFlow());
    FUseDefaultValuesOnTSP->setChecked(p->UseDefaultSettingsOnTSP());
    FTSPUseDetailMode->setChecked(p->TSPUseDetailMode());
    FSummaryPremiumCalc->SetValue(static_cast<int>(p->FEGLISummaryPremiumCalcs()));
    FPrintPremium->setChecked(p->PrintFEGLIPremium());
    FPrintAccumPremium->setChecked(p->PrintFEGLIAccumPremium());
    FPrintCoverage->setChecked(p->PrintFEGLICoverage());
    FChartColors->SetValue(static_cast<int>(p->FEGLIChartColors()));
    FCustomKeyYears->setChecked(p->FEGLICustomDefineKeyYears());
    FShowCurrentYear->setChecked(p->FEGLIShowCurrentYear());
    FShowAgesDivisibleBy->setChecked(p->FEGLIShowAgesDivisibleBy());
    FShowYearsDivisibleBy->setChecked(p->FEGLIShowYearsDivisibleBy());
    FAgesDivisibleBy->SetValue(p->FEGLIAgesDivisibleBy());
    FYearsDivisibleBy->SetValue(p->FEGLIYearsDivisibleBy());
    FShowAllYearsBetween->setChecked(p->FEGLIShowAllYearsBetween());
    FAllYearsStartAge->SetValue(p->FEGLIAllYearsStartAge());
    FAllYearsEndAge->SetValue(p->FEGLIAllYearsEndAge());
    FShowAgesNearRetire->setChecked(p->FEGLIShowAgesNearRetire());
    FAgesBeforeRetire->SetValue(p->FEGLIShowAgesBeforeRetire());
    FAgesAfterRetire->SetValue(p->FEGLIShowAgesAfterRetire());
    FIncludeSocialSecurity->setChecked(p->FedSummaryReportIncludeSocialSecurity());
  }
  if (const TTSPAnnuityInterestRateConfig* a = FTSPAnnuityConfig) {
    FAutoUpdate->setChecked(a->UpdateAutomatically());
    FTSPDataType = a->DataType();
    FTSPAnnuityRate = a->AnnuityRate();
    FTSPAnnuityRateDate = a->AnnuityRateDate();
    FTSPLastAutoUpdateChecked = a->LastAutoUpdteChecked();
  }
  FRateEdited = false;
  ShowWorkingRate();
  --FLoading;
  Refresh();
}

void TfrmSetupFederal::ShowWorkingRate() {
  ++FLoading;
  FRate->SetValue(FTSPAnnuityRate);
  --FLoading;
}

void TfrmSetupFederal::Refresh() {
  FChartColors->setEnabled(FPrintPremium->isChecked() || FPrintAccumPremium->isChecked() ||
                           FPrintCoverage->isChecked());
  FRateNote2->setText(
      QString::fromStdString(TTSPAnnuityInterestRateConfig::GetRateSourceDescrip(FTSPDataType, FTSPAnnuityRateDate)));
  if (FTSPDataType == tartAutomatic && FTSPLastAutoUpdateChecked > 0) {
    const TFormatSettings& fs = FormatSettings();
    FRateNote3->setText(QString::fromStdString(
        Format("The TSP Annuity Interest Rate was updated from the server on %s at %s.",
               {FormatDateTime(fs.ShortDateFormat, FTSPLastAutoUpdateChecked),
                FormatDateTime(fs.ShortTimeFormat, FTSPLastAutoUpdateChecked)})));
  } else {
    FRateNote3->setText("The TSP Annuity Interest Rate has not been updated from the server.");
  }
  FCustomYears->setVisible(FCustomKeyYears->isChecked());
  FAgesDivisibleBy->setEnabled(FShowAgesDivisibleBy->isChecked());
  FYearsDivisibleBy->setEnabled(FShowYearsDivisibleBy->isChecked());
  FAllYearsGroup->setVisible(FShowAllYearsBetween->isChecked());
  FNearRetireGroup->setVisible(FShowAgesNearRetire->isChecked());
}

void TfrmSetupFederal::curTSPAnnuityInterstRateExit() {
  if (FLoading > 0) return;
  const std::optional<double> value = FRate->Value();
  if (!value || *value == FTSPAnnuityRate) return;
  FTSPAnnuityRate = *value;
  FTSPAnnuityRateDate = Date();
  FTSPDataType = tartManual;
  FRateEdited = true;
  Refresh();
}

void TfrmSetupFederal::btnUpdateAnnuityInterstRateClick() {
  TDateTime date = 0;
  double rate = 0;
  std::string error;
  bool success = false;
  try {
    const kui::WaitCursor wait;
    TTSPAnnuityInterestRateUpdater::UpdateAnnuityRate(true, date, error, success, rate);
  } catch (const ETSPAnnuityRateError& e) {
    error = e.what();
  }
  if (!success) {
    // The working values stay as they were.
    kui::Dialogs::current().message(
        QString::fromStdString(error.empty() ? "The TSP Annuity Interest Rate could not be updated from the server."
                                             : error),
        QStringLiteral("Error Updating TSP Annuity Interest Rate"), kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    return;
  }
  FTSPAnnuityRateDate = date;
  FTSPAnnuityRate = rate;
  FTSPDataType = tartAutomatic;
  FTSPLastAutoUpdateChecked = Now();
  FRateEdited = true;
  ShowWorkingRate();
  Refresh();
}

void TfrmSetupFederal::SaveSettings() {
  // Every value is stored before anyone hears of it, so receivers read the
  // new values; each kind of change is announced once.
  if (FTSPAnnuityConfig) {
    FTSPAnnuityConfig->SetUpdateAutomatically(FAutoUpdate->isChecked());
    if (FRateEdited) {
      FTSPAnnuityConfig->SetDataType(FTSPDataType);
      FTSPAnnuityConfig->SetAnnuityRate(FTSPAnnuityRate);
      FTSPAnnuityConfig->SetAnnuityRateDate(FTSPAnnuityRateDate);
      FTSPAnnuityConfig->SetLastAutoUpdteChecked(FTSPLastAutoUpdateChecked);
      FRateEdited = false;
    }
  }
  TPensionConfig* p = FPensionConfig;
  if (!p) return;
  bool retireDist = false;
  bool fegli = false;
  p->SetFEGLIChartColors(static_cast<TFEGLIChartColorMethod>(SetupComboValue(FChartColors, p->FEGLIChartColors())));
  if (p->RMDsFromTSPRoth() != FRMDfromTSPRoth->isChecked()) {
    p->SetRMDsFromTSPRoth(FRMDfromTSPRoth->isChecked());
    retireDist = true;
  }
  p->SetAlwaysShowTSPTab(FAlwaysShowTSPTab->isChecked());
  p->SetFEGLISummaryPremiumCalcs(
      static_cast<TFEGLISummaryPremiumCalcs>(SetupComboValue(FSummaryPremiumCalc, p->FEGLISummaryPremiumCalcs())));
  p->SetPrintFEGLIPremium(FPrintPremium->isChecked());
  p->SetPrintFEGLIAccumPremium(FPrintAccumPremium->isChecked());
  p->SetPrintFEGLICoverage(FPrintCoverage->isChecked());

  const auto keyYear = [&](auto aGetter, auto aSetter, auto aValue) {
    if ((p->*aGetter)() != aValue) {
      (p->*aSetter)(aValue);
      fegli = true;
    }
  };
  keyYear(&TPensionConfig::FEGLICustomDefineKeyYears, &TPensionConfig::SetFEGLICustomDefineKeyYears,
          FCustomKeyYears->isChecked());
  keyYear(&TPensionConfig::FEGLIShowCurrentYear, &TPensionConfig::SetFEGLIShowCurrentYear,
          FShowCurrentYear->isChecked());
  keyYear(&TPensionConfig::FEGLIShowAgesDivisibleBy, &TPensionConfig::SetFEGLIShowAgesDivisibleBy,
          FShowAgesDivisibleBy->isChecked());
  keyYear(&TPensionConfig::FEGLIShowYearsDivisibleBy, &TPensionConfig::SetFEGLIShowYearsDivisibleBy,
          FShowYearsDivisibleBy->isChecked());
  keyYear(&TPensionConfig::FEGLIAgesDivisibleBy, &TPensionConfig::SetFEGLIAgesDivisibleBy,
          SpinValue(FAgesDivisibleBy, p->FEGLIAgesDivisibleBy()));
  keyYear(&TPensionConfig::FEGLIYearsDivisibleBy, &TPensionConfig::SetFEGLIYearsDivisibleBy,
          SpinValue(FYearsDivisibleBy, p->FEGLIYearsDivisibleBy()));
  keyYear(&TPensionConfig::FEGLIShowAllYearsBetween, &TPensionConfig::SetFEGLIShowAllYearsBetween,
          FShowAllYearsBetween->isChecked());
  keyYear(&TPensionConfig::FEGLIAllYearsStartAge, &TPensionConfig::SetFEGLIAllYearsStartAge,
          SpinValue(FAllYearsStartAge, p->FEGLIAllYearsStartAge()));
  keyYear(&TPensionConfig::FEGLIAllYearsEndAge, &TPensionConfig::SetFEGLIAllYearsEndAge,
          SpinValue(FAllYearsEndAge, p->FEGLIAllYearsEndAge()));
  keyYear(&TPensionConfig::FEGLIShowAgesNearRetire, &TPensionConfig::SetFEGLIShowAgesNearRetire,
          FShowAgesNearRetire->isChecked());
  keyYear(&TPensionConfig::FEGLIShowAgesBeforeRetire, &TPensionConfig::SetFEGLIShowAgesBeforeRetire,
          SpinValue(FAgesBeforeRetire, p->FEGLIShowAgesBeforeRetire()));
  keyYear(&TPensionConfig::FEGLIShowAgesAfterRetire, &TPensionConfig::SetFEGLIShowAgesAfterRetire,
          SpinValue(FAgesAfterRetire, p->FEGLIShowAgesAfterRetire()));

  if (p->UseDefaultSettingsOnTSP() != FUseDefaultValuesOnTSP->isChecked()) {
    p->SetUseDefaultSettingsOnTSP(FUseDefaultValuesOnTSP->isChecked());
    retireDist = true;
  }
  if (p->TSPAnnuityOtherBeneIgnoreCashFlow() != FOtherBeneIgnoreCashFlow->isChecked()) {
    p->SetTSPAnnuityOtherBeneIgnoreCashFlow(FOtherBeneIgnoreCashFlow->isChecked());
    retireDist = true;
  }
  // The fund detail changes what the TSP accounts are handed and how they grow.
  if (p->TSPUseDetailMode() != FTSPUseDetailMode->isChecked()) {
    p->SetTSPUseDetailMode(FTSPUseDetailMode->isChecked());
    retireDist = true;
  }
  p->SetFedSummaryReportIncludeSocialSecurity(FIncludeSocialSecurity->isChecked());

  if (retireDist) DoSetupDataChanged(TSetupChangedDataSet{scdRetireDist});
  if (fegli) DoSetupDataChanged(TSetupChangedDataSet{scdFEGLI});
}

}  // namespace kivu
