#include "ui/setup_pages/setup_social_security.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "datamodules/ss_settings.h"
#include "model/social_security/ss_estimator.h"
#include "shared/enum_info.h"
#include "shared/rtl/format.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/editors.h"

namespace kivu {

namespace {

constexpr const char* kProductShortName = "WQH";
constexpr const char* kAnalysisCaption =
    "%s will calculate the total income for each scenario. To consider the time-value of money, select an option "
    "below.";
constexpr const char* kRatePicture = "0.00%;(0.00%)";

// A caption and its control on one line, hidden and shown together.
QWidget* AddRow(QLayout* aLayout, const QString& aName, const QString& aCaption, QWidget* aControl) {
  auto* row = new QWidget;
  row->setObjectName(aName);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  auto* caption = new QLabel(aCaption, row);
  caption->setMinimumWidth(150);
  line->addWidget(caption);
  line->addWidget(aControl, 1);
  aLayout->addWidget(row);
  return row;
}

kui::SpinEdit* NewSpin(const QString& aName, double aMin, double aMax, bool aInteger, const char* aPicture) {
  auto* spin = new kui::SpinEdit;
  spin->setObjectName(aName);
  spin->Properties().MinValue = aMin;
  spin->Properties().MaxValue = aMax;
  spin->Properties().IsInteger = aInteger;
  spin->Properties().DisplayFormat = aPicture;
  spin->SetNullable(false);
  return spin;
}

QGroupBox* NewGroup(const QString& aName, const QString& aCaption) {
  auto* group = new QGroupBox(aCaption);
  group->setObjectName(aName);
  new QVBoxLayout(group);
  return group;
}

// The rate editor, and the age editor with its note, which stay hidden: the
// ages are kept and copied, not edited here.
QGroupBox* AnalysisGroup(const QString& aName, const QString& aRateCaption, kui::SpinEdit* aRate,
                         kui::SpinEdit* aAge, const QString& aRowName) {
  QGroupBox* group = NewGroup(aName, "");
  AddRow(group->layout(), aRowName, aRateCaption, aRate);
  AddRow(group->layout(), aRowName + "Age", "Age", aAge)->setVisible(false);
  auto* note = new QLabel("The age at which the values are compared.");
  note->setObjectName(aRowName + "Note");
  note->setVisible(false);
  group->layout()->addWidget(note);
  return group;
}

}  // namespace

TfrmSetupSS::TfrmSetupSS(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  FLoading = true;
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  FBase = new QWidget(this);
  FBase->setObjectName("lctrlBase");
  outer->addWidget(FBase);
  auto* base = new QVBoxLayout(FBase);

  FGrpCOLA = NewGroup("lcgCOLA", "Social Security Cost of Living Adjustment");
  FCOLAMethod = new kui::ImageComboBox;
  FCOLAMethod->setObjectName("icbSSCOLAMethod");
  for (TSSCOLAMethod m : {ssim10YearAvg, ssim20YearAvg, ssim30YearAvg, ssimZero, ssimCustom})
    FCOLAMethod->AddImageItem(static_cast<int>(m), QString::fromUtf8(EnumText(m).data(), EnumText(m).size()));
  AddRow(FGrpCOLA->layout(), "lciSSCOLAMethod", "COLA Method", FCOLAMethod);
  FCustomCOLA = new kui::CurrencyEdit;
  FCustomCOLA->setObjectName("curCustomCOLA");
  FCustomCOLA->Properties().DisplayFormat = ",0.00%;(,0.00%)";
  FCustomCOLA->Properties().MinValue = Currency(0);
  FCustomCOLA->Properties().MaxValue = Currency(4);
  FCustomCOLA->SetNullable(false);
  FCustomCOLARow = AddRow(FGrpCOLA->layout(), "lciCustomCOLA", "Custom COLA", FCustomCOLA);
  FDefaultInflation = new QLabel;
  FDefaultInflation->setObjectName("lliDefaultSSInflation");
  FDefaultInflationRow = AddRow(FGrpCOLA->layout(), "lciDefaultSSInflation", "Calculated COLA", FDefaultInflation);
  base->addWidget(FGrpCOLA);

  FGrpScenarios = NewGroup("lcgScenarios", "Generating Scenarios");
  FFrequency = new kui::ImageComboBox;
  FFrequency->setObjectName("icbScenarioFrequency");
  for (TScenarioFrequency f : {sfQuick, sfMonthly, sfQuarterly, sfSemiannual, sfAnnual})
    FFrequency->AddImageItem(static_cast<int>(f), QString::fromUtf8(EnumText(f).data(), EnumText(f).size()));
  AddRow(FGrpScenarios->layout(), "lciScenarioFrequency", "Scenario Frequency", FFrequency);
  base->addWidget(FGrpScenarios);

  FGrpReports = NewGroup("lcgReports", "Reports");
  FAlwaysReport = new QCheckBox("In Report, Always Include the Highest Income Option (as Defined Below)");
  FAlwaysReport->setObjectName("chkAlwaysReportHighIncomeSource");
  FGrpReports->layout()->addWidget(FAlwaysReport);
  base->addWidget(FGrpReports);

  FGrpAnalysis = NewGroup("lcgAnalysis", "Additional Calculation Analysis");
  FAddCalcDescrip = new QLabel(QString::fromStdString(Format(kAnalysisCaption, {kProductShortName})));
  FAddCalcDescrip->setObjectName("lliAddCalcDescrip");
  FAddCalcDescrip->setWordWrap(true);
  FGrpAnalysis->layout()->addWidget(FAddCalcDescrip);
  FNone = new QRadioButton("No Additional Analysis");
  FNone->setObjectName("rbtnNone");
  FTimeValue = new QRadioButton("Time Value of Money");
  FTimeValue->setObjectName("rbtnTimeValue");
  FLumpSum = new QRadioButton("Lump Sum Investment");
  FLumpSum->setObjectName("rbtnLumpSum");
  FRetireCOLA = NewSpin("txtRetireCOLA", 0, 12, false, kRatePicture);
  FRetireROR = NewSpin("txtRetireROR", 0, 12, false, kRatePicture);
  FTimeValueAge = NewSpin("spnTimeValueAge", 50, 70, true, "");
  FLumpSumAge = NewSpin("spnLumpSumAge", 50, 70, true, "");
  FTimeValueAge->SetValue(62);
  FLumpSumAge->SetValue(62);
  FGrpTimeValue = AnalysisGroup("lcgTimeValue", "Retirement COLA", FRetireCOLA, FTimeValueAge, "lciRetireCOLA");
  FGrpLumpSum = AnalysisGroup("lcgLumpSum", "Retirement Rate of Return", FRetireROR, FLumpSumAge, "lciRetireROR");
  QLayout* analysis = FGrpAnalysis->layout();
  for (QWidget* w : std::initializer_list<QWidget*>{FNone, FTimeValue, FGrpTimeValue, FLumpSum, FGrpLumpSum})
    analysis->addWidget(w);
  FNone->setChecked(true);
  base->addWidget(FGrpAnalysis);
  base->addStretch(1);

  for (QRadioButton* r : {FNone, FTimeValue, FLumpSum})
    connect(r, &QRadioButton::toggled, this, [this](bool aChecked) {
      if (aChecked) rbtnClick();
    });
  connect(FCOLAMethod, &QComboBox::currentIndexChanged, this, [this] { icbSSCOLAMethodPropertiesChange(); });
  ConfigControls();
  FLoading = false;
  Refresh();
}

const TSetupFormClass& TfrmSetupSS::Class() {
  static const TSetupFormClassOf<TfrmSetupSS> info("TfrmSetupSS");
  return info;
}

TSetupSocialSecurity& TfrmSetupSS::Setup() const { return FSetup ? *FSetup : SocialSecuritySetup(); }

TSSCOLAMethod TfrmSetupSS::ChosenCOLAMethod() const {
  if (FCOLAMethod->currentIndex() < 0) return ssim20YearAvg;
  return static_cast<TSSCOLAMethod>(FCOLAMethod->Value().toInt());
}

void TfrmSetupSS::LoadSettings() {
  const TSetupSocialSecurity& s = Setup();
  FLoading = true;
  FCOLAMethod->SetValue(static_cast<int>(s.COLAMethod()));
  FCustomCOLA->SetValue(Currency(s.CustomCOLA()));
  FFrequency->setCurrentIndex(static_cast<int>(s.ScenarioFrequency()));
  FAlwaysReport->setChecked(s.AlwaysReportHighIncome());
  switch (s.CalcAnalysis()) {
    case sscaLumpSumInvestment: FLumpSum->setChecked(true); break;
    case sscaTimeValueMoney: FTimeValue->setChecked(true); break;
    default: FNone->setChecked(true); break;
  }
  FRetireCOLA->SetValue(s.RetireCOLA());
  FRetireROR->SetValue(s.RetireROR());
  FShownAtLoad = {FCustomCOLA->text(), FRetireCOLA->text(), FRetireROR->text()};
  FTimeValueAge->SetValue(s.TimeValueAge());
  FLumpSumAge->SetValue(s.LumpSumAge());
  FLoading = false;
  Refresh();
}

void TfrmSetupSS::SaveSettings() {
  TSetupSocialSecurity& s = Setup();
  if (FFrequency->currentIndex() >= 0) s.SetScenarioFrequency(static_cast<TScenarioFrequency>(FFrequency->currentIndex()));
  s.SetAlwaysReportHighIncome(FAlwaysReport->isChecked());
  s.SetCOLAMethod(ChosenCOLAMethod());
  // A rate still showing what it showed when loaded keeps its stored digits:
  // the editors show two decimals and read back what they show.
  if (FCustomCOLA->text() != FShownAtLoad[0])
    s.SetCustomCOLA(FCustomCOLA->Value().value_or(Currency()).ToDouble());
  s.SetCalcAnalysis(FLumpSum->isChecked() ? sscaLumpSumInvestment : FTimeValue->isChecked() ? sscaTimeValueMoney
                                                                                            : sscaNone);
  if (FRetireCOLA->text() != FShownAtLoad[1]) s.SetRetireCOLA(FRetireCOLA->Value().value_or(0));
  if (FRetireROR->text() != FShownAtLoad[2]) s.SetRetireROR(FRetireROR->Value().value_or(0));
  s.SetTimeValueAge(static_cast<int>(FTimeValueAge->Value().value_or(62)));
  s.SetLumpSumAge(static_cast<int>(FLumpSumAge->Value().value_or(62)));
}

void TfrmSetupSS::Refresh() {
  const TSSCOLAMethod method = ChosenCOLAMethod();
  FCustomCOLARow->setVisible(method == ssimCustom);
  const bool average = method == ssim10YearAvg || method == ssim20YearAvg || method == ssim30YearAvg;
  FDefaultInflationRow->setVisible(average);
  if (average) {
    const double cola = method == ssim10YearAvg   ? TSSEstimator::Avg10YearCOLA()
                        : method == ssim20YearAvg ? TSSEstimator::Avg20YearCOLA()
                                                  : TSSEstimator::Avg30YearCOLA();
    FDefaultInflation->setText(QString::fromStdString(FormatFloat("0.####", cola) + "%"));
  }
  FGrpTimeValue->setVisible(FTimeValue->isChecked());
  FGrpLumpSum->setVisible(FLumpSum->isChecked());
}

void TfrmSetupSS::rbtnClick() {
  if (!FLoading) Refresh();
}

void TfrmSetupSS::icbSSCOLAMethodPropertiesChange() {
  if (!FLoading) Refresh();
}

void RegisterSocialSecuritySetupForm() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSetupForm(TfrmSetupSS::Class());
}

}  // namespace kivu
