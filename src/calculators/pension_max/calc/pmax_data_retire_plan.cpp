#include "calculators/pension_max/calc/pmax_data_retire_plan.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "calculators/pension_max/model/pension_max_calcs.h"
#include "calculators/pension_max/model/pmax_person.h"
#include "datamodules/master_dm.h"
#include "gap/entry/frames/custom_gui_prompts.h"
#include "gap_core/input/fed_plan_rules.h"
#include "gap/input/pages/fed_offset_dialogs.h"
#include "gap/input/pages/fed_row_fields.h"
#include "gap_core/settings/pension_max_config.h"
#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/db_cola_config.h"
#include "pension/federal/fed_csrs_offset.h"
#include "pension/federal/fed_leave.h"
#include "pension/federal/fed_supplemental.h"
#include "pension/federal/fed_types.h"
#include "pension/federal_account.h"
#include "pension/retire_person/retire_person.h"
#include "pension/pension_account.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_defs.h"
#include "plans/plan/pension_plan.h"
#include "shared/ini_file.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "calculators/pension_max/calc/pmax_page_editors.h"
#include "ui/framework/button_edit.h"
#include "ui/framework/editors.h"
#include "ui/framework/field_link.h"
#include "ui/framework/layout_control.h"
#include "ui/framework/layout_laf.h"

namespace kivu {

namespace {

using pmax_page::Add;
using pmax_page::Data;
using pmax_page::Form;
using pmax_page::Group;
using pmax_page::Money;
using pmax_page::Value;

const char* const kEmpTypes[] = {"Regular",         "Firefighter", "Law Enforcement", "Air Traffic Control",
                                 "Custom & Border Patrol", "Military Reserve Tech."};
const char* const kRetireTypes[] = {"Regular", "Voluntary Early Retirement Authority (VERA)",
                                    "Voluntary Separation Incentive Payment (VSIP)", "Mandatory"};
constexpr char kCOLANote[] =
    "Each defined benefit plan has been pre-configured to calculate the COLA per the plan document. Overriding these "
    "settings may result in significantly different values and dramatically alter the savings required.";
enum TGridColumn { gcName, gcJoint, gcSurvivor };

double CellNumber(const QTableWidget& aGrid, int aRow, int aColumn) {
  const QTableWidgetItem* item = aGrid.item(aRow, aColumn);
  if (!item) return 0;
  bool ok = false;
  const double v = item->text().remove(',').remove('$').toDouble(&ok);
  return ok && std::isfinite(v) ? std::clamp(std::round(v), 0.0, 999999.0) : 0;
}

QString Whole(double aValue) { return QString::number(static_cast<qint64>(std::llround(aValue))); }

// A read-only value with the button that opens its dialog.
QWidget* ValueWithButton(QWidget* aParent, const char* aLabelName, const char* aButtonName, QLabel*& aLabel,
                         QPushButton*& aButton) {
  auto* line = new QWidget(aParent);
  auto* layout = new QHBoxLayout(line);
  layout->setContentsMargins(0, 0, 0, 0);
  aLabel = new QLabel("N/A", line);
  aLabel->setObjectName(aLabelName);
  aButton = new QPushButton("...", line);
  aButton->setObjectName(aButtonName);
  aButton->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(aLabel, 1);
  layout->addWidget(aButton);
  return line;
}

// Non-modal, its left edge at the button's left and its top at its bottom.
void ShowUnder(QWidget* aWindow, QWidget* aButton) {
  aWindow->adjustSize();
  aWindow->move(aButton->mapToGlobal(QPoint(0, aButton->height())));
  aWindow->show();
  aWindow->raise();
  aWindow->activateWindow();
}

}  // namespace

const TframePMaxBaseDataClass& TfrmPMaxDataRetirePlan::Class() {
  static const TframePMaxBaseDataClassOf<TfrmPMaxDataRetirePlan> c("TfrmPMaxDataRetirePlan");
  return c;
}

TfrmPMaxDataRetirePlan::TfrmPMaxDataRetirePlan(QWidget* aOwner, TdmPMaxCalcs* aCalcs, TdmPMaxData* aData)
    : TframePMaxBaseData(aOwner, aCalcs, aData) {
  TLoadingScope loading(FLoading);
  setObjectName("frmPMaxDataRetirePlan");
  auto* page = new QVBoxLayout(this);
  FUsePlanCalcs = new QCheckBox("Calculate Pension Plan Option Values", this);
  FUsePlanCalcs->setObjectName("chkCalcUsingPlanValues");
  FUsePlanCalcs->setChecked(true);
  page->addWidget(FUsePlanCalcs);

  FPlanGroup = Group(this, "Retirement Plan");
  page->addWidget(FPlanGroup);
  FRetirePlan = new QComboBox(FPlanGroup);
  FRetirePlan->setObjectName("dbicbRetirePlan");
  QToolButton* planButton = nullptr;
  Form(FPlanGroup)->addRow("Retirement Plan", kui::WithEllipsisButton(*FRetirePlan, planButton));
  connect(planButton, &QToolButton::clicked, this, [this] {
    if (MasterDMCreated())
      GetMasterDM().PlanChooserButtonClick(pcDBPlansWithFed, 1, FRetirePlan->currentData().toInt());
  });
  if (MasterDMCreated())
    for (const TPlanChoiceItem& item : GetMasterDM().rptitmDBPlansWithFed().Items())
      FRetirePlan->addItem(QString::fromStdString(item.Text), item.Value);
  FEnrolment = Group(FPlanGroup, "");
  Form(FPlanGroup)->addRow(FEnrolment);
  FDOE = Add<kui::DateEdit>(FEnrolment, "dbdteDOE", "Date Entered Plan");
  FDOECaption = qobject_cast<QLabel*>(Form(FEnrolment)->labelForField(FDOE));
  FAddFunds = Money(FEnrolment, "dbcurDBAddFunds", "Additional Funds", 0, 99999999, "$,0;-$,0");
  FAddCreditingYOS = Money(FEnrolment, "dbcurDBAddCreditingYOS", "Additional Crediting YOS", 0, 99.99, ",0.00");
  FAddQualifyingYOS = Money(FEnrolment, "dbcurDBAddQualifyingYOS", "Additional Qualifying YOS", 0, 99.99, ",0.00");

  FFederal = Group(FPlanGroup, "");
  FFederal->setObjectName("lgFederal");
  Form(FPlanGroup)->addRow(FFederal);
  FEmpType = Add<QComboBox>(FFederal, "dbicbFedEmpType", "Employment Type");
  for (int i = 0; i < 6; ++i) FEmpType->addItem(QString::fromUtf8(kEmpTypes[i]), i);
  FRetireType = Add<QComboBox>(FFederal, "dbicbFedRetireType", "Retirement Type");
  for (int i = 0; i < 4; ++i) FRetireType->addItem(QString::fromUtf8(kRetireTypes[i]), i);
  FTransferGroup = new QGroupBox("Transfer to FERS", FFederal);
  auto* transfer = new QHBoxLayout(FTransferGroup);
  FTransferNone = new QRadioButton("Member did NOT transfer from CSRS to FERS", FTransferGroup);
  FTransferNone->setObjectName("rbtnFERSTranMethodNone");
  FTransferDate = new QRadioButton("Member transfered to FERS. Date:", FTransferGroup);
  FTransferDate->setObjectName("rbtnFERSTranMethodDate");
  FTransferDateEdit = new kui::DateEdit(FTransferGroup);
  FTransferDateEdit->setObjectName("dbdteFERSTransfer");
  transfer->addWidget(FTransferNone);
  transfer->addWidget(FTransferDate);
  transfer->addWidget(FTransferDateEdit);
  Form(FFederal)->addRow(FTransferGroup);
  FCBPOOptOut = new QCheckBox("CBPO Employee Opted out of Law Enforcement Officer Coverage", FFederal);
  FCBPOOptOut->setObjectName("dbchkFedCBPOOptOut");
  Form(FFederal)->addRow(FCBPOOptOut);
  FSupplementGroup = Group(FFederal, "Federal Supplement");
  Form(FFederal)->addRow(FSupplementGroup);
  Form(FSupplementGroup)->addRow(new QLabel("Method to Determine Social Security at Age 62:", FSupplementGroup));
  FSuppCalc = new QRadioButton("Automatically Calculate Value", FSupplementGroup);
  FSuppCalc->setObjectName("rbtnFERSSuppCalcSS62Value");
  Form(FSupplementGroup)->addRow(FSuppCalc);
  FSuppEnter = new QRadioButton("Enter Age 62 Social Security Value", FSupplementGroup);
  FSuppEnter->setObjectName("rbtnFERSSuppEnterSS62Value");
  FSuppAge62 = new kui::CurrencyEdit(FSupplementGroup);
  FSuppAge62->setObjectName("dbcurFERSSuppSSAge62");
  FSuppAge62->Properties().DisplayFormat = "$,0;-$,0";
  FSuppAge62->Properties().MinValue = Currency();
  Form(FSupplementGroup)->addRow(FSuppEnter, FSuppAge62);
  FSuppCOLA = new QCheckBox("Supplement has Annual COLA", FSupplementGroup);
  FSuppCOLA->setObjectName("dbchkFERSSuppHasCOLA");
  Form(FSupplementGroup)->addRow(FSuppCOLA);
  FMilitary = new QCheckBox("Service Computation Date (above) Includes Military Service", FFederal);
  FMilitary->setObjectName("chkSCDIncludesUnpuchasedMilitaryTime");
  Form(FFederal)->addRow(FMilitary);
  FMilitaryUnpurchased = Money(FFederal, "dbcurMilitaryYOSUnpurchased",
                               "Unpurchased Military Time in Service Computation Date", 0, 50, ",0.00");
  FMilitaryPurchased =
      Money(FFederal, "dbcurMilitaryYOSPurchased", "Purchased Military Time in Service Computation Date", 0, 50, ",0.00");
  F40Quarters = new QCheckBox("Member will have 40 quarters in Social Security by age 62.", FFederal);
  F40Quarters->setObjectName("dbchkSS40Quarters");
  Form(FFederal)->addRow(F40Quarters);
  FCSRSOffsetLine =
      ValueWithButton(FFederal, "lblCSRSOffsetValue", "btnCSRSOffset", FCSRSOffsetValue, FCSRSOffsetButton);
  Form(FFederal)->addRow("CSRS Offset Value", FCSRSOffsetLine);
  Form(FFederal)->addRow("Retirement Sick Leave",
                         ValueWithButton(FFederal, "lblSickLeave", "btnSickLeave", FSickLeaveValue, FSickLeaveButton));
  connect(FCSRSOffsetButton, &QPushButton::clicked, this, [this] { OpenCSRSOffset(); });
  connect(FSickLeaveButton, &QPushButton::clicked, this, [this] { OpenSickLeave(); });
  if (MasterDMCreated()) {
    FSickLeaveCalc = new TFederalAddFundsQuickCalc(this, GetMasterDM().dsqClient());
    FSickLeaveCalc->OnDeactivate = [this](TfrmFedToolWindow*) { SickLeaveClosed(); };
  }

  FCustomGroup = new QGroupBox("Pension Plan Custom Data", this);
  FCustomGroup->setObjectName("lgPensionCustomData");
  auto* custom = new QVBoxLayout(FCustomGroup);
  FPromptLayout = new kui::LayoutControl(FCustomGroup, "lcCustomPrompts");
  if (kui::TdmLayoutLAF* laf = kui::GetLayoutLAF()) FPromptLayout->setLookAndFeel(laf->Skin);
  custom->addWidget(FPromptLayout);
  FCustomPrompts = new TfrmCustomGUIPrompts(this, &FPromptLayout->root());
  FCustomPrompts->OnDataChanged = [this](TfrmCustomPromptBaseForm*) {
    if (FLoading == 0) DoDataChanged();
  };
  FCustomGroup->setVisible(false);
  page->addWidget(FCustomGroup);

  FOptionsGroup = Group(this, "Survivor Benefit Options");
  page->addWidget(FOptionsGroup);
  FNumOptions = Add<kui::SpinEdit>(FOptionsGroup, "spnNumOptions", "# of Options");
  // Any count may be typed; it is used held to 2 to 10.
  FGrid = new QTableWidget(0, 3, FOptionsGroup);
  FGrid->setObjectName("grdOptions");
  FGrid->setHorizontalHeaderLabels({"Name", "Joint", "Survivor"});
  FGrid->horizontalHeader()->setStretchLastSection(true);
  Form(FOptionsGroup)->addRow(FGrid);

  FCOLAGroup = Group(this, "Cost of Living Adjustment (COLA) Options");
  page->addWidget(FCOLAGroup);
  FUseCustomCOLA = new QCheckBox("Use Custom COLA for Plan", FCOLAGroup);
  FUseCustomCOLA->setObjectName("dbchkUseCustomCOLA");
  Form(FCOLAGroup)->addRow(FUseCustomCOLA);
  FCOLANote = new QLabel(kCOLANote, FCOLAGroup);
  FCOLANote->setWordWrap(true);
  Form(FCOLAGroup)->addRow(FCOLANote);
  FCOLAMethod = Add<QComboBox>(FCOLAGroup, "dbicbCOLAMethod", "COLA Method");
  FCOLAMethod->addItem("No COLA", dbccmNoCOLA);
  FCOLAMethod->addItem("Tied to Inflation", dbccmInflation);
  FCOLAMethod->addItem("Compounded Fixed Rate", dbccmFixedRateCompound);
  FCOLAMethod->addItem("Simple Fixed Rate", dbccmFixedRateSimple);
  FCOLAFreq = Add<QComboBox>(FCOLAGroup, "dbicbCOLAFreq", "Frequency");
  FCOLAFreq->addItem("Every Year", 0);
  FCOLAFreq->addItem("Every Other Year", 1);
  FCOLAFreq->addItem("Every Third Year", 2);
  FCOLAFixedRate = Money(FCOLAGroup, "dbcurCOLAFixedRate", "Fixed Rate", 0, 10, ",0.00%;-,0.00%");
  FCOLAPercentOfInflation =
      Money(FCOLAGroup, "dbcurCOLAPercentOfInflation", "Percent of Inflation", 0, 1000, ",0.00%;-,0.00%");
  page->addStretch(1);

  kui::FieldDataSet* row = ClientRow();
  Bind(FRetirePlan, row, "PensionPlan_ID");
  Bind(FDOE, row, "EnteredPlanDate");
  Bind(FAddFunds, row, "DBAddFunds");
  Bind(FAddCreditingYOS, row, "DBAddYOS");
  Bind(FAddQualifyingYOS, row, "DBAddYOSQualifying");
  Bind(FEmpType, row, "FEDEMPLOYEETYPE_ID");
  Bind(FRetireType, row, "FEDRETIREMENTTYPE_ID");
  Bind(FTransferDateEdit, row, "FedTransferDate");
  Bind(FUseCustomCOLA, row, "DBOverrideCOLA");
  Bind(FCOLAMethod, row, "DBCOLAIncMethod_ID");
  Bind(FCOLAFreq, row, "DBCOLAIncFreq_ID");
  Bind(FCOLAFixedRate, row, "DBFixedCOLARate");
  Bind(FCOLAPercentOfInflation, row, "DBPercentOfCOLA");
  Bind(FCBPOOptOut, row, "FedCBPOOptOut");
  Bind(FSuppAge62, row, "FERSuppAge62Value");
  Bind(FSuppCOLA, row, "FERSSuppHasCOLA");
  Bind(FMilitaryUnpurchased, row, "MilitaryYOSUnpurchased");
  Bind(FMilitaryPurchased, row, "MilitaryYOSPurchased");
  Bind(F40Quarters, row, "FED40SSQUATERS");
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{FTransferNone, FTransferDate, FSuppCalc, FSuppEnter, FMilitary})
    ReportClicks(b);

  // The mode and the number of rows switch the grid before the change is told.
  connect(FUsePlanCalcs, &QCheckBox::clicked, this, [this] {
    if (FLoading > 0) return;
    UpdateOptionsGrid();
    DoDataChanged();
  });
  connect(FNumOptions, &kui::ValueEdit::exited, this, [this] {
    if (FLoading > 0) return;
    UpdateOptionsGrid();
    DoDataChanged();
  });
  connect(FRetirePlan, &QComboBox::activated, this, [this] {
    if (FLoading == 0) UpdateOptionsGrid();
  });
  connect(FGrid, &QTableWidget::cellChanged, this, [this] { GridChanged(); });
}

TfrmPMaxDataRetirePlan::~TfrmPMaxDataRetirePlan() {
  // The dialogs outlive this part of the page while its children go.
  delete FSickLeaveCalc;
  delete FCSRSOffsetCalc;
}

bool TfrmPMaxDataRetirePlan::UsesPlanCalcs() const { return FUsePlanCalcs->isChecked(); }

int TfrmPMaxDataRetirePlan::RetirePlanID() const {
  if (!UsesPlanCalcs()) return kPMaxEnteredOptionsPlanID;
  return FRetirePlan->currentIndex() >= 0 ? Data(FRetirePlan, 0) : 0;
}

bool TfrmPMaxDataRetirePlan::IsFederal() const {
  if (!FPerson || FPerson->PlanType() != pptDB) return false;
  const TDBAccount* act = FPerson->DBAct();
  return act && act->DBPlan() && act->DBPlan()->IsFederalPlan();
}

std::vector<TPMaxEnteredOption> TfrmPMaxDataRetirePlan::EnteredOptions() const {
  std::vector<TPMaxEnteredOption> rows;
  for (int r = 0; r < FGrid->rowCount(); ++r) {
    const QTableWidgetItem* name = FGrid->item(r, gcName);
    rows.push_back({name ? name->text().left(30).toStdString() : std::string(), CellNumber(*FGrid, r, gcJoint),
                    CellNumber(*FGrid, r, gcSurvivor)});
  }
  return rows;
}

void TfrmPMaxDataRetirePlan::SetEnteredOptions(const std::vector<TPMaxEnteredOption>& aRows) {
  TLoadingScope loading(FLoading);
  const QSignalBlocker block(FGrid);
  FGrid->setRowCount(static_cast<int>(aRows.size()));
  for (int r = 0; r < static_cast<int>(aRows.size()); ++r) {
    FGrid->setItem(r, gcName, new QTableWidgetItem(QString::fromStdString(aRows[r].Name)));
    FGrid->setItem(r, gcJoint, new QTableWidgetItem(Whole(aRows[r].Joint)));
    FGrid->setItem(r, gcSurvivor, new QTableWidgetItem(Whole(aRows[r].Survivor)));
  }
}

void TfrmPMaxDataRetirePlan::ResizeEnteredOptions(int aCount) {
  std::vector<TPMaxEnteredOption> rows = EnteredOptions();
  if (rows.empty() && FIni) rows = ReadPMaxEnteredOptions(*FIni, aCount);
  while (static_cast<int>(rows.size()) > aCount) rows.pop_back();
  while (static_cast<int>(rows.size()) < aCount) rows.push_back(NewPMaxEnteredOption(rows));
  SetEnteredOptions(rows);
}

void TfrmPMaxDataRetirePlan::FillPlanOptions() {
  TLoadingScope loading(FLoading);
  const QSignalBlocker block(FGrid);
  const TDBAccount* act = FPerson && FPerson->PlanType() == pptDB ? FPerson->DBAct() : nullptr;
  const int count = act ? act->Options().Count() : 0;
  FGrid->setRowCount(count);
  for (int r = 0; r < count; ++r) {
    const TDBActBaseOption* o = act->Options().Items(r);
    FGrid->setItem(r, gcName, new QTableWidgetItem(QString::fromStdString(o->Name())));
    FGrid->setItem(r, gcJoint, new QTableWidgetItem(Whole(o->MonthlyValue().ToDouble())));
    FGrid->setItem(r, gcSurvivor, new QTableWidgetItem(Whole(o->SpouseValue().ToDouble())));
  }
}

void TfrmPMaxDataRetirePlan::UpdateOptionsGrid() {
  const bool usePlan = UsesPlanCalcs();
  if (!FGridMode || *FGridMode != usePlan) {
    FGrid->setEditTriggers(usePlan ? QAbstractItemView::NoEditTriggers : QAbstractItemView::AllEditTriggers);
    FGrid->setSelectionMode(usePlan ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
    // Leaving the calculated mode: the grid's rows were the plan's.
    if (FGridMode && !usePlan) SetEnteredOptions({});
    FGridMode = usePlan;
  }
  if (usePlan) FillPlanOptions();
  else {
    const int count = PMaxOptionCount(FNumOptions->Value());
    if (FNumOptions->Value() != std::optional<double>(count)) {
      TLoadingScope loading(FLoading);
      FNumOptions->SetValue(count);
    }
    ResizeEnteredOptions(count);
  }
}

void TfrmPMaxDataRetirePlan::LoadData(TMemIniFile& aIni) {
  TLoadingScope loading(FLoading);
  FIni = &aIni;
  LoadBound();
  const auto stored = [this](const char* aColumn) {
    kui::FieldDataSet* row = ClientRow();
    const int field = row ? row->findField(aColumn) : -1;
    return field >= 0 ? row->value(field).toInt() : 0;
  };
  FTransferDate->setChecked(stored("FedTransfer_ID") == 1);
  FTransferNone->setChecked(stored("FedTransfer_ID") != 1);
  FSuppEnter->setChecked(stored("FERSuppAge62Method_ID") == 1);
  FSuppCalc->setChecked(stored("FERSuppAge62Method_ID") != 1);
  FMilitary->setChecked(stored("MilitarySvc_ID") != 0);
  FUsePlanCalcs->setChecked(aIni.ReadBool("PMAX_DBPlan", "UsePlanCalcs", true));
  const int count = PMaxOptionCount(aIni.ReadInteger("Options", "Count", 2));
  FNumOptions->SetValue(count);
  FGridMode.reset();
  SetEnteredOptions(UsesPlanCalcs() ? std::vector<TPMaxEnteredOption>{} : ReadPMaxEnteredOptions(aIni, count));
}

void TfrmPMaxDataRetirePlan::SaveData(TMemIniFile& aIni) {
  if (kui::FieldDataSet* row = ClientRow()) {
    const std::pair<const char*, bool> flags[] = {{"FedTransfer_ID", FTransferDate->isChecked()},
                                                  {"MilitarySvc_ID", FMilitary->isChecked()},
                                                  {"FERSuppAge62Method_ID", FSuppEnter->isChecked()}};
    for (const auto& [column, on] : flags)
      if (row->findField(column) >= 0) kui::WriteIfDiffers(*row, column, on ? 1 : 0);
  }
  aIni.WriteBool("PMAX_DBPlan", "UsePlanCalcs", UsesPlanCalcs());
  if (!UsesPlanCalcs()) WritePMaxEnteredOptions(aIni, EnteredOptions());
  if (FCustomGroup->isVisibleTo(this)) SaveCustomData();
}

void TfrmPMaxDataRetirePlan::UpdateControls() {
  TLoadingScope loading(FLoading);
  const bool usePlan = UsesPlanCalcs();
  FRetirePlan->setVisible(usePlan);
  ShowRow(FRetirePlan, usePlan);
  FEnrolment->setVisible(usePlan);
  if (FPerson) {
    const TDateTime dob = FPerson->DOB();
    FDOE->Properties().MinDate = IncMonth(dob, 180);
    FDOE->Properties().MaxDate = IncMonth(dob, 1080);
    const TDateTime date = PMaxEnteredPlanDate(dob, FDOE->Value());
    if (!FDOE->Value() || *FDOE->Value() != date) {
      FDOE->SetValue(date);
      if (kui::FieldDataSet* row = ClientRow()) kui::WriteIfDiffers(*row, "EnteredPlanDate", date);
    }
  }
  ShowRow(FNumOptions, !usePlan);
  FOptionsGroup->setTitle(usePlan ? "Survivor Benefit Options" : "Custom Plan Options");
  UpdateOptionsGrid();
  FUseCustomCOLA->setVisible(usePlan);
  const bool custom = FUseCustomCOLA->isChecked() || !usePlan;
  const int method = Data(FCOLAMethod, dbccmNoCOLA);
  FCOLANote->setVisible(custom && usePlan);
  ShowRow(FCOLAMethod, custom);
  ShowRow(FCOLAFreq, custom && method != dbccmNoCOLA);
  ShowRow(FCOLAPercentOfInflation, custom && method == dbccmInflation);
  ShowRow(FCOLAFixedRate, custom && (method == dbccmFixedRateCompound || method == dbccmFixedRateSimple));
  const bool federal = IsFederal();
  UpdateFederalControls(federal, federal ? FPerson->DBAct()->PlanID() : 0);
}

void TfrmPMaxDataRetirePlan::UpdateFederalControls(bool aFederal, int aPlanID) {
  FFederal->setVisible(aFederal);
  const QString caption = aFederal ? "Service Computation Date" : "Date Entered Plan";
  if (FDOECaption && !SameText(FDOECaption->text().toStdString(), caption.toStdString())) FDOECaption->setText(caption);
  for (QWidget* e : std::initializer_list<QWidget*>{FAddFunds, FAddCreditingYOS, FAddQualifyingYOS})
    ShowRow(e, !aFederal);
  if (!aFederal) return;
  const bool fers = aPlanID == kFERSPlanID;
  FCBPOOptOut->setVisible(Data(FEmpType, fetRegular) == fetCBPO);
  FTransferGroup->setVisible(fers);
  FSupplementGroup->setVisible(fers);
  FTransferDateEdit->setEnabled(FTransferDate->isChecked());
  FSuppAge62->setEnabled(FSuppEnter->isChecked());
  ShowRow(FMilitaryUnpurchased, FMilitary->isChecked());
  F40Quarters->setVisible(!fers);
  ShowRow(FCSRSOffsetLine, aPlanID == kCSRSOffsetPlanID);
  AdjustRetireTypes();
}

void TfrmPMaxDataRetirePlan::AdjustRetireTypes() {
  const int mandatory = FRetireType->findData(static_cast<int>(frtMandatory));
  if (Data(FEmpType, fetRegular) == fetRegular) {
    if (Data(FRetireType, frtRegular) == frtMandatory) {
      FRetireType->setCurrentIndex(FRetireType->findData(static_cast<int>(frtRegular)));
      if (kui::FieldDataSet* row = ClientRow())
        kui::WriteIfDiffers(*row, "FEDRETIREMENTTYPE_ID", static_cast<int>(frtRegular));
    }
    if (mandatory >= 0) FRetireType->removeItem(mandatory);
  } else if (mandatory < 0) {
    FRetireType->addItem(QString::fromUtf8(kRetireTypes[frtMandatory]), static_cast<int>(frtMandatory));
  }
}

void TfrmPMaxDataRetirePlan::AssignEnteredOptions() {
  TDBAccount* act = FPerson->DBAct();
  TDBPlan* plan = act ? act->DBPlan() : nullptr;
  if (!plan) return;
  EnsurePMaxEnteredPlanRequirement(*plan);
  const std::vector<TPMaxEnteredOption> rows = EnteredOptions();
  bool rebuild = static_cast<int>(rows.size()) != act->Options().Count();
  for (int i = 0; !rebuild && i < static_cast<int>(rows.size()); ++i)
    rebuild = act->Options().Items(i)->Name() != rows[static_cast<std::size_t>(i)].Name;
  if (rebuild) {
    // The account's options point at the plan's: they go first.
    act->Options().Clear();
    plan->Options().Clear();
    if (!rows.empty()) plan->PrimaryOption().SetName(rows[0].Name);
    for (int i = 1; i < static_cast<int>(rows.size()); ++i)
      plan->Options().Add(i, i, rows[static_cast<std::size_t>(i)].Name, "", 100, 0, dbspmReducedOption, 0, false);
    act->Initialize();
  }
  for (int i = 0; i < static_cast<int>(rows.size()) && i < act->Options().Count(); ++i) {
    TDBActBaseOption* option = act->Options().Items(i);
    option->SetMonthlyValue(Currency(rows[static_cast<std::size_t>(i)].Joint));
    std::string message;
    option->SetSpouseDollar(Currency(rows[static_cast<std::size_t>(i)].Survivor), message);
    if (!message.empty()) {
      // The survivor amount was held to the plan's bounds: show what holds.
      const QSignalBlocker block(FGrid);
      if (QTableWidgetItem* cell = FGrid->item(i, gcSurvivor)) cell->setText(Whole(option->SpouseValue().ToDouble()));
    }
  }
}

void TfrmPMaxDataRetirePlan::AssignFromEditors() {
  if (!FPerson) return;
  const int plan = RetirePlanID();
  if (plan != FPerson->PlanID()) {
    // The prompt values of the plan left are kept before its account goes.
    SaveCustomData();
    FPerson->SetPlanID(plan);
  }
  // The first assignment configures the loaded plan's prompts as well.
  if (FPromptsPlanID != FPerson->PlanID()) ConfigCustomPrompts();
  if (const std::optional<TDateTime> doe = FDOE->Value()) FPerson->SetDOE(std::floor(*doe));
  if (FPerson->PlanType() != pptDB || !FPerson->DBAct()) return;
  TDBAccount& act = *FPerson->DBAct();
  act.SetAddFunds(FAddFunds->Value().value_or(Currency()));
  act.SetAddCreditingYOS(Value(FAddCreditingYOS));
  act.SetAddQualifyingYOS(Value(FAddQualifyingYOS));
  if (auto* fed = dynamic_cast<TFederalAccount*>(&act)) {
    fed->SetEEType(static_cast<TFedEmployeeType>(Data(FEmpType, fetRegular)));
    fed->SetRetireType(static_cast<TFedRetireType>(Data(FRetireType, frtRegular)));
    fed->SetCBPOOptOut(FCBPOOptOut->isChecked());
    fed->SetHas40SSQuarters(F40Quarters->isChecked());
    fed->SetMilitarySvcUnpurchased(FMilitary->isChecked() ? Value(FMilitaryUnpurchased) : 0);
    fed->SetMilitarySvcPurchased(Value(FMilitaryPurchased));
    if (fed->IsFERS()) {
      const bool transferred = FTransferDate->isChecked();
      fed->SetFERSTransferMethod(transferred ? ftmDate : ftmNone);
      if (transferred) fed->SetFERSTransferDate(PMaxFERSTransferDate(FTransferDateEdit->Value(), FPerson->DOE()));
      TFedSupplemental& supplement = fed->Supplemental();
      supplement.SetSSAge62Method(FSuppEnter->isChecked() ? 1 : 0);
      if (FSuppEnter->isChecked()) supplement.SetSSAge62Value(FSuppAge62->Value().value_or(Currency()));
      supplement.SetHasCOLA(FSuppCOLA->isChecked());
    }
    if (MasterDMCreated()) {
      // The stored dialog values reach the account whether or not a dialog
      // was opened, so the calculation never ignores them.
      TDBDataSet& row = GetMasterDM().dsqClient();
      if (FSickLeaveCalc) {
        FSickLeaveCalc->SetFederalAccount(fed);
        FSickLeaveCalc->AssignCalcValues();
      } else {
        AssignFedSickLeave(FedSickLeaveInputsFromRow(row), *fed);
      }
      if (fed->IsCSRSOffset()) AssignCSRSOffset(CSRSOffsetInputsFromRow(row), fed->CSRSOffset());
    }
  } else if (FSickLeaveCalc) {
    FSickLeaveCalc->SetFederalAccount(nullptr);
  }
  RefreshSickLeaveLabel();
  RefreshCSRSOffsetLabel();
  if (!UsesPlanCalcs()) AssignEnteredOptions();
  TDBCOLAConfig& cola = act.COLA();
  const int method = Data(FCOLAMethod, dbccmNoCOLA);
  cola.SetOverrideCOLA(UsesPlanCalcs() ? FUseCustomCOLA->isChecked() : method != dbccmNoCOLA);
  if (cola.OverrideCOLA()) {
    cola.SetMethod(static_cast<TDBCustomCOLAMethod>(method));
    cola.SetFrequency(static_cast<std::uint8_t>(Data(FCOLAFreq, 0)));
    cola.SetPercentOfCOLA(Value(FCOLAPercentOfInflation));
    cola.SetFixedRate(Value(FCOLAFixedRate));
  }
}

TFederalAccount* TfrmPMaxDataRetirePlan::FederalAccount() const {
  if (!FPerson || FPerson->PlanType() != pptDB) return nullptr;
  return dynamic_cast<TFederalAccount*>(FPerson->DBAct());
}

void TfrmPMaxDataRetirePlan::RefreshSickLeaveLabel() {
  const TFederalAccount* fed = FederalAccount();
  FSickLeaveValue->setText(fed ? QString::fromStdString(Format("%.4f", {fed->SickLeave().RetireAddYOS()})) : "N/A");
}

void TfrmPMaxDataRetirePlan::RefreshCSRSOffsetLabel() {
  TFederalAccount* fed = FederalAccount();
  FCSRSOffsetValue->setText(fed && fed->IsCSRSOffset()
                                ? QString::fromStdString(Format("%.0m", {fed->CSRSOffset().OffsetValue()}))
                                : "N/A");
}

void TfrmPMaxDataRetirePlan::OpenCSRSOffset() {
  if (!MasterDMCreated()) return;
  if (!FCSRSOffsetCalc) {
    FCSRSOffsetCalc = new TfrmCSRSOffsetCalc(this, GetMasterDM().dsqClient(), FPerson);
    FCSRSOffsetCalc->OnUpdateValues = [this](TfrmCSRSOffsetCalc*) { RefreshCSRSOffsetLabel(); };
  }
  FCSRSOffsetCalc->DoShow();
  ShowUnder(FCSRSOffsetCalc, FCSRSOffsetButton);
}

void TfrmPMaxDataRetirePlan::OpenSickLeave() {
  if (!FSickLeaveCalc) return;
  FSickLeaveCalc->SetFederalAccount(FederalAccount());
  FSickLeaveCalc->DoShow();
  ShowUnder(FSickLeaveCalc, FSickLeaveButton);
}

void TfrmPMaxDataRetirePlan::SickLeaveClosed() {
  if (FPerson) FPerson->Invalidate();
  AssignFromEditors();
  RefreshSickLeaveLabel();
}

void TfrmPMaxDataRetirePlan::ConfigCustomPrompts() {
  TPensionAccount* act = FPerson->Pension();
  FPromptsPlanID = FPerson->PlanID();
  FPromptLayout->beginUpdate();
  FCustomPrompts->AddScriptObject("Person", FPerson);
  ConfigureCustomPrompts(act && act->Plan() ? &act->Plan()->Custom().PromptDefs() : nullptr, *FCustomPrompts,
                         act ? &act->Custom().Prompts() : nullptr);
  FCustomPrompts->SetProductID(act ? act->PlanID() : -1);
  FCustomPrompts->SetProductName(act ? act->Name() : std::string("No Product"));
  FPromptLayout->endUpdate();
  const bool prompts = act && act->HasCustomPrompts();
  FCustomGroup->setVisible(prompts);
  if (prompts) LoadCustomData();
}

// The prompt values live in the person's blob, one section per plan as the
// Gap Analysis keeps them, so both windows show the same answers; a text
// stored under the plain name is read when the plan has no section yet.
namespace {
std::string PromptSection(int aPlanID) { return "CustomPromptData_" + std::to_string(aPlanID); }
}  // namespace

void TfrmPMaxDataRetirePlan::LoadCustomData() {
  if (!MasterDMCreated() || !FPromptsPlanID) return;
  TLoadingScope loading(FLoading);
  TMemIniFile ini;
  ini.LoadFromText(GetMasterDM().dsqClient().FieldByName("PensionCustomData").AsString());
  const std::string section = PromptSection(*FPromptsPlanID);
  FCustomPrompts->LoadData(ini, ini.SectionExists(section) ? section : std::string("CustomPromptData"));
}

void TfrmPMaxDataRetirePlan::SaveCustomData() {
  if (!MasterDMCreated() || !FPerson || !ClientRow()) return;
  const TPensionAccount* act = FPerson->Pension();
  // Only the values of the plan the window shows, never another plan's.
  if (!act || !act->HasCustomPrompts() || FPromptsPlanID != act->PlanID()) return;
  TMemIniFile ini;
  ini.LoadFromText(GetMasterDM().dsqClient().FieldByName("PensionCustomData").AsString());
  const std::string section = PromptSection(act->PlanID());
  ini.EraseSection(section);
  FCustomPrompts->SaveData(ini, section);
  kui::WriteIfDiffers(*ClientRow(), "PensionCustomData", QString::fromStdString(ini.SaveToText()));
}

void TfrmPMaxDataRetirePlan::GetDataErrors(TPmaxDataInputErrors& aErrors) {
  TframePMaxBaseData::GetDataErrors(aErrors);
  if (UsesPlanCalcs() && RetirePlanID() == 0) aErrors.Add(pmdeRetirePlan, kPMaxNoRetirePlanMsg);
  TPMaxDBPlanOptions allowed;
  PMaxPerson().PensionMax().GetAllowedOption1(allowed);
  if (allowed.empty()) aErrors.Add(pmdeDBOptions, Format(kPMaxOptionsNotPermittedFormat, {FPMConfig->ShortName()}));
}

}  // namespace kivu
