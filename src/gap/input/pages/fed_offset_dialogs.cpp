#include "gap/input/pages/fed_offset_dialogs.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "db/access/db_dataset.h"
#include "gap_core/input/fed_plan_rules.h"
#include "gap/input/pages/fed_row_fields.h"
#include "pension/federal/fed_csrs_offset.h"
#include "pension/federal_account.h"
#include "pension/retire_person/retire_person.h"
#include "shared/rtl/clock.h"
#include "ui/framework/editors.h"

namespace kivu {

namespace {

kui::CurrencyEdit* MoneyEdit(QWidget* aParent, const char* aName) {
  auto* e = new kui::CurrencyEdit(aParent);
  e->setObjectName(QString::fromUtf8(aName));
  e->Properties().MinValue = Currency();
  e->Properties().MaxValue = Currency(99999);
  e->Properties().DisplayFormat = "$,0.00;($,0.00)";
  return e;
}

kui::SpinEdit* NumberEdit(QWidget* aParent, const char* aName, double aMax, bool aInteger, const char* aFormat) {
  auto* e = new kui::SpinEdit(aParent);
  e->setObjectName(QString::fromUtf8(aName));
  e->Properties().IsInteger = aInteger;
  e->Properties().MinValue = 0;
  e->Properties().MaxValue = aMax;
  e->Properties().DisplayFormat = aFormat;
  return e;
}

}  // namespace

// ---- the CSRS offset ----

TfrmCSRSOffsetCalc::TfrmCSRSOffsetCalc(QWidget* aOwner, TDBDataSet& aPersonData, TRetirePerson* aPerson)
    : TfrmFedToolWindow(aOwner), FRow(aPersonData), FPerson(aPerson) {
  setObjectName(QStringLiteral("frmCSRSOffsetCalc"));
  setWindowTitle(QStringLiteral("CSRS Offset Calculation"));
  auto* outer = new QVBoxLayout(this);
  auto* inputs = new QFormLayout;
  outer->addLayout(inputs);
  FOffsetDate = new kui::DateEdit(this);
  FOffsetDate->setObjectName(QStringLiteral("dbdteOffsetEmployment"));
  inputs->addRow(QStringLiteral("Start Date of Offset Employment"), FOffsetDate);
  FSS62 = MoneyEdit(this, "dbcurSSAge62");
  inputs->addRow(QStringLiteral("Projected Monthly Social Security at Age 62"), FSS62);
  FSSWithout = MoneyEdit(this, "dbcurSSOffsetEmployment");
  inputs->addRow(QStringLiteral("Social Security at Age 62 Without Offset Service"), FSSWithout);
  FOverride = new QCheckBox(QStringLiteral("Override internal Social Security inflation"), this);
  FOverride->setObjectName(QStringLiteral("dbchkOverrideSSInflation"));
  inputs->addRow(FOverride);
  FInflation = NumberEdit(this, "dbcurSSInflation", 9.99999, false, ",0.0000%");
  inputs->addRow(QStringLiteral("COLA for Social Security Starting at Age 62"), FInflation);
  for (kui::ValueEdit* e : std::initializer_list<kui::ValueEdit*>{FOffsetDate, FSS62, FSSWithout, FInflation})
    connect(e, &kui::ValueEdit::exited, this, [this] { Edited(); });
  connect(FOverride, &QCheckBox::toggled, this, [this] {
    if (FLoading) return;
    SetLimits();
    Edited();
  });

  auto* results = new QFormLayout;
  outer->addLayout(results);
  results->addRow(new QLabel(QStringLiteral("<b>Method 1</b>"), this));
  FSS62Shown = FedValueLabel(this, "lblMethod1SSAge62");
  results->addRow(QStringLiteral("Social Security Benefit at Age 62"), FSS62Shown);
  FAttributed = FedValueLabel(this, "lblMethod1Attributed");
  results->addRow(QStringLiteral("Social Security Benefit Attributed to Offset:"), FAttributed);
  FMethod1 = FedValueLabel(this, "lblMethod1Result");
  results->addRow(QStringLiteral("Method 1 Result"), FMethod1);
  results->addRow(new QLabel(QStringLiteral("<b>Method 2</b>"), this));
  FSS62Shown2 = FedValueLabel(this, "lblMethod2SSAge62");
  results->addRow(QStringLiteral("Social Security Benefit at Age 62"), FSS62Shown2);
  FYears = FedValueLabel(this, "lblOffsetYears");
  results->addRow(QStringLiteral("Rounded CSRS Offset Service at Retirement"), FYears);
  results->addRow(QStringLiteral("40 Quarters"), new QLabel(QStringLiteral("40"), this));
  FMethod2 = FedValueLabel(this, "lblMethod2Result");
  results->addRow(QStringLiteral("Method 2 Result"), FMethod2);
  results->addRow(new QLabel(QStringLiteral("<b>CSRS Offset Value</b>"), this));
  FOffset = FedValueLabel(this, "lblOffsetValue");
  results->addRow(QStringLiteral("Lesser of the Results from Method 1 and Method 2"), FOffset);
}

TFederalAccount* TfrmCSRSOffsetCalc::Account() const {
  if (!FPerson || FPerson->PlanType() != 1) return nullptr;
  return dynamic_cast<TFederalAccount*>(FPerson->Pension());
}

void TfrmCSRSOffsetCalc::SetLimits() {
  FInflation->setEnabled(FOverride->isChecked());
  if (!FPerson) return;
  const TDateTime doe = std::floor(FPerson->DOE());
  FOffsetDate->Properties().MinDate = doe;
  FOffsetDate->Properties().MaxDate = std::max(doe, std::floor(Date()));
  // A stored start before the date of employment starts at that date.
  if (doe > 0 && FOffsetDate->Value() && *FOffsetDate->Value() < doe) {
    FOffsetDate->SetValue(doe);
    FedRowWriteDate(FRow, "CSRSOffsetDate", doe);
  }
}

void TfrmCSRSOffsetCalc::AssignCalcValues() {
  if (TFederalAccount* act = Account(); act && act->IsCSRSOffset())
    AssignCSRSOffset(CSRSOffsetInputsFromRow(FRow), act->CSRSOffset());
}

void TfrmCSRSOffsetCalc::DoShow() {
  FLoading = true;
  const TCSRSOffsetInputs in = CSRSOffsetInputsFromRow(FRow);
  FOffsetDate->SetValue(in.OffsetDate);
  FSS62->SetValue(Currency(in.SSAge62));
  FSSWithout->SetValue(Currency(in.SSAge62WithoutOffset));
  FOverride->setChecked(in.OverrideInflation);
  FInflation->SetValue(in.Inflation);
  FLoading = false;
  SetLimits();
  UpdateValues();
}

void TfrmCSRSOffsetCalc::Edited() {
  if (FLoading) return;
  FedRowWriteDate(FRow, "CSRSOffsetDate", FOffsetDate->Value());
  FedRowWriteFloat(FRow, "CSRSOffset62SS", FedMoney(FSS62));
  FedRowWriteFloat(FRow, "CSRSOffset62OffsetSS", FedMoney(FSSWithout));
  FedRowWriteBool(FRow, "CSRSOffsetCustomSSInflation", FOverride->isChecked());
  FedRowWriteFloat(FRow, "CSRSOffsetSSInflation", FInflation->Value());
  UpdateValues();
}

void TfrmCSRSOffsetCalc::UpdateValues() {
  TFederalAccount* act = Account();
  AssignCalcValues();
  const TCSRSOffsetView v = CSRSOffsetView(act);
  FSS62Shown->setText(FedQ(v.SSAge62));
  FSS62Shown2->setText(FedQ(v.SSAge62));
  FAttributed->setText(FedQ(v.OffsetSS));
  FMethod1->setText(FedQ(v.Method1));
  FYears->setText(FedQ(v.Years));
  FMethod2->setText(FedQ(v.Method2));
  FOffset->setText(FedQ(v.Offset));
  if (v.Applies && OnUpdateValues) OnUpdateValues(this);
}

// ---- unused sick leave ----

TFederalAddFundsQuickCalc::TFederalAddFundsQuickCalc(QWidget* aOwner, TDBDataSet& aPersonData)
    : TfrmFedToolWindow(aOwner), FRow(aPersonData) {
  setObjectName(QStringLiteral("FederalAddFundsQuickCalc"));
  setWindowTitle(QStringLiteral("Unused Sick Leave at Retirement Calculator"));
  auto* outer = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  outer->addLayout(form);
  FPostal = new QCheckBox(QStringLiteral("CSRS participant is a VA employee or postal worker"), this);
  FPostal->setObjectName(QStringLiteral("dbchkFedEEIsVAorPostalWorker1"));
  form->addRow(FPostal);
  FHoursPerPeriod = NumberEdit(this, "dbcurHoursPerWeek", 4, false, ",0.0");
  form->addRow(QStringLiteral("Average Hours Saved Bi-Weekly until Retirement"), FHoursPerPeriod);
  FAccumHours = NumberEdit(this, "dbspnAccumHours", 10000, true, ",0");
  form->addRow(QStringLiteral("Current Accumulated Sick Leave Hours Saved to Date"), FAccumHours);
  const char* captions[] = {"Number of Two-Week Periods Until Retirement", "Hours to be Credited Between Now and Retirement",
                            "Estimated Sick Leave Hours at Retirement", "Hours per Year",
                            "Additional Sick Leave Time at Retirement"};
  const char* names[] = {"lblPeriods", "lblCredited", "lblHoursAtRetire", "lblHoursPerYear", "lblAddedTime"};
  for (int i = 0; i < 5; ++i) {
    FResults[i] = FedValueLabel(this, names[i]);
    form->addRow(QString::fromUtf8(captions[i]), FResults[i]);
  }
  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  close->setObjectName(QStringLiteral("btnClose"));
  connect(close, &QPushButton::clicked, this, [this] { PostClose(); });
  outer->addWidget(close);
  for (kui::SpinEdit* e : {FHoursPerPeriod, FAccumHours})
    connect(e, &kui::ValueEdit::exited, this, [this] { Edited(); });
  connect(FPostal, &QCheckBox::toggled, this, [this] { Edited(); });
}

void TFederalAddFundsQuickCalc::AssignCalcValues() {
  if (FAccount) AssignFedSickLeave(FedSickLeaveInputsFromRow(FRow), *FAccount);
}

void TFederalAddFundsQuickCalc::DoShow() {
  FLoading = true;
  const TFedSickLeaveInputs in = FedSickLeaveInputsFromRow(FRow);
  FPostal->setChecked(in.VAorPostalWorker);
  FHoursPerPeriod->SetValue(in.HoursPerPeriod);
  FAccumHours->SetValue(in.HoursSaved);
  FLoading = false;
  FPostal->setVisible(FAccount && FAccount->IsCSRSPlan());
  UpdateValues();
}

void TFederalAddFundsQuickCalc::Edited() {
  if (FLoading) return;
  FedRowWriteBool(FRow, "FedIsVAorPostalWorker", FPostal->isChecked());
  FedRowWriteFloat(FRow, "CSRSSickHoursPerWeek", FHoursPerPeriod->Value());
  FedRowWriteFloat(FRow, "CSRSSickAccumHours", FAccumHours->Value());
  UpdateValues();
}

void TFederalAddFundsQuickCalc::UpdateValues() {
  if (!FAccount) return;
  AssignCalcValues();
  const TFedSickLeaveView v = FedSickLeaveView(*FAccount);
  const std::string* texts[] = {&v.Periods, &v.Credited, &v.HoursAtRetire, &v.HoursPerYear, &v.AddedTime};
  for (int i = 0; i < 5; ++i) FResults[i]->setText(FedQ(*texts[i]));
}

}  // namespace kivu
