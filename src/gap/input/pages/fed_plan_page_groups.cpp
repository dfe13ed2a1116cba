#include "gap/input/pages/fed_plan_page_groups.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>
#include <exception>

#include "db/access/db_dataset.h"
#include "gap/input/pages/fed_deposit_dialogs.h"
#include "gap/input/pages/fed_offset_dialogs.h"
#include "gap/input/pages/fed_row_fields.h"
#include "gap/input/pages/fed_tool_window.h"
#include "gap/input/pages/page_editors.h"
#include "gap/input/pages/page_lists.h"
#include "pension/federal/fed_csrs_offset.h"
#include "pension/federal_account.h"
#include "pension/retire_person/retire_person.h"
#include "shared/rtl/format.h"
#include "ui/framework/editors.h"
#include "ui/framework/layout_control.h"

namespace kivu {

namespace {

using kui::LayoutGroup;
using kui::Orientation;

std::optional<Currency> CurrencyOf(std::optional<double> aValue) {
  return aValue ? std::optional<Currency>(Currency(*aValue)) : std::nullopt;
}

// The service lines: item, caption, value and button names.
struct TServiceLine {
  const char* Key;
  const char* Item;
  const char* Caption;
};
constexpr TServiceLine kLines[] = {
    {"CSRSOffset", "liFedCSRSOffsetValue", "CSRS Offset Value"},
    {"SickLeave", "liFedSickLeave", "Retirement Sick Leave"},
    {"Deposit", "liFedDeposit", "Deposit Years of Service"},
    {"Redeposit", "liFedRedeposit", "Redeposit Years of Service"},
};

const char* const kOptionRows[kFedOptionRows] = {"Retirement Age",          "Retirement Date",
                                                 "Qualifying Years of Service", "Crediting Years of Service",
                                                 "Distribution Start Age",  "Distribution Start Date",
                                                 "Value of Primary Option", "Monthly Penalty"};

// Check box items and their columns.
struct TCheckColumn {
  const char* Item;
  const char* Column;
};
constexpr TCheckColumn kChecks[] = {
    {"dbchkFedCBPOOptOut", "FedCBPOOptOut"},
    {"dbchkFedCBPOHiredPriorToJuly2008", "FedCBPOHiredPre2008"},
    {"dbchkFERSSuppHasCOLA", "FERSSuppHasCOLA"},
    {"lcbAnnualLevaeBenefit", "IncludeFedAnnualLeave"},
    {"dbchkATCVision100Qualified", "FedATCVision100Qualified"},
    {"dbchkSS40Quarters", "FED40SSQUATERS"},
};

}  // namespace

TFedPlanPageGroups::TFedPlanPageGroups(TContext aContext) : QObject(aContext.Page), FContext(std::move(aContext)) {
  setObjectName(QStringLiteral("FedPlanPageGroups"));
  BuildFederal();
  BuildServiceLines();
  BuildOptions();
}

TFedPlanPageGroups::~TFedPlanPageGroups() = default;

TfrmFedBaseDeposit* TFedPlanPageGroups::DepositWindow() const { return FDeposit; }
TfrmFedBaseDeposit* TFedPlanPageGroups::RedepositWindow() const { return FRedeposit; }
TFederalAddFundsQuickCalc* TFedPlanPageGroups::SickLeaveWindow() const { return FSickLeave; }
TfrmCSRSOffsetCalc* TFedPlanPageGroups::CSRSOffsetWindow() const { return FOffset; }

kui::LayoutItem* TFedPlanPageGroups::Item(const char* aName) const { return FContext.Layout->item(aName); }

TFederalAccount* TFedPlanPageGroups::Account() const {
  TRetirePerson* p = FContext.Person ? FContext.Person() : nullptr;
  if (!p || p->PlanType() != 1) return nullptr;
  return dynamic_cast<TFederalAccount*>(p->Pension());
}

// ---- building ----

void TFedPlanPageGroups::BuildFederal() {
  QWidget* page = FContext.Page;
  LayoutGroup* fed = FContext.Layout->group("lgFederal");
  auto list = [this, page](const char* aName) {
    auto* l = new QComboBox(page);
    l->setObjectName(QString::fromUtf8(aName));
    connect(l, &QComboBox::activated, this, [this] { Edited(); });
    return l;
  };
  auto spin = [this, page](const char* aName, double aMin, double aMax, bool aInteger, const char* aFormat) {
    auto* e = new kui::SpinEdit(page);
    e->setObjectName(QString::fromUtf8(aName));
    e->Properties().IsInteger = aInteger;
    e->Properties().MinValue = aMin;
    e->Properties().MaxValue = aMax;
    e->Properties().DisplayFormat = aFormat;
    connect(e, &kui::ValueEdit::exited, this, [this] { Edited(); });
    return e;
  };
  auto money = [this, page](const char* aName, double aMax, const char* aFormat) {
    auto* e = new kui::CurrencyEdit(page);
    e->setObjectName(QString::fromUtf8(aName));
    e->Properties().MinValue = Currency();
    e->Properties().MaxValue = Currency(aMax);
    e->Properties().DisplayFormat = aFormat;
    connect(e, &kui::ValueEdit::exited, this, [this] { Edited(); });
    return e;
  };
  auto check = [this](LayoutGroup* aGroup, const char* aName, const char* aCaption) {
    kui::LayoutItem* item = aGroup->addCheckBox(aName, aCaption);
    connect(item, &kui::LayoutItem::clicked, this, [this] { Edited(); });
    return item;
  };
  auto radio = [this](LayoutGroup* aGroup, const char* aName, const char* aCaption) {
    kui::LayoutItem* item = aGroup->addRadio(aName, aCaption);
    connect(item, &kui::LayoutItem::clicked, this, [this] { Edited(); });
    return item;
  };

  FEmpType = list("dbicbFedEmpType");
  for (int t = fetRegular; t <= fetMilitaryReserveTech; ++t) {
    static const char* const names[] = {"Regular",        "Firefighter", "Law Enforcement", "Air Traffic Control",
                                        "Custom & Border Patrol", "Military Reserve Tech."};
    FEmpType->addItem(QString::fromUtf8(names[t]), t);
  }
  fed->addItem("liFedEmpType", "Employment Type", FEmpType);
  check(fed, "dbchkFedCBPOOptOut", "CBPO Employee Opted Out of Law Enforcement Officer Coverage");
  check(fed, "dbchkFedCBPOHiredPriorToJuly2008", "Hired Prior to July 6, 2008");
  FCBPOYOS = spin("dbcurFedCBPOYOSPriorToJuly2008", 0, 49.99, false, ",0.00");
  fed->addItem("liFedCBPOYOSPriorToJuly2008", "Years of Serivce Prior to July 6, 2008", FCBPOYOS);
  FRetireType = list("dbicbFedRetireType");
  fed->addItem("liFedRetireType", "Retirement Type", FRetireType);

  LayoutGroup* transfer = fed->addGroup("lgFERSTransfer", "Transfer to FERS", Orientation::Vertical);
  radio(transfer, "lrbFERSNoTransfer", "Member did NOT transfer from CSRS to FERS");
  radio(transfer, "lrbFERSTransfer", "Member transfered to FERS. Date:");
  FTransferDate = new kui::DateEdit(page);
  FTransferDate->setObjectName(QStringLiteral("dbdteFERSTransfer"));
  connect(FTransferDate, &kui::ValueEdit::exited, this, [this] { Edited(); });
  transfer->addItem("liFERSTransferDate", "", FTransferDate)->setCaptionVisible(false);

  LayoutGroup* supplement = fed->addGroup("lgFERSSupplement", "Federal Supplement", Orientation::Vertical);
  supplement->addLabel("lliFERSSuppMethod", "Method to Determine Social Security at Age 62:");
  radio(supplement, "lrbFERSSuppAuto", "Automatically Calculate Value");
  radio(supplement, "lrbFERSSuppEntered", "Enter Age 62 Social Security Value");
  FSSAge62 = money("dbcurFERSSuppSSAge62", 9999, "$,0;($,0)");
  supplement->addItem("liFERSSuppSSAge62", "", FSSAge62)->setCaptionVisible(false);
  check(supplement, "dbchkFERSSuppHasCOLA", "Supplement has Annual COLA");

  LayoutGroup* leave = fed->addGroup("lgAnnualLeave", "Annual Leave", Orientation::Vertical);
  check(leave, "lcbAnnualLevaeBenefit", "Include Annual Leave Benefit");
  FLeaveHours = spin("dbspnAnnualLeaveHours", 0, 999, true, ",0");
  leave->addItem("liAnnualLeaveHours", "Number of Annual Leave Hours at Retirement", FLeaveHours);
  auto* rate = new QWidget(page);
  auto* rateRow = new QHBoxLayout(rate);
  rateRow->setContentsMargins(0, 0, 0, 0);
  FHourlyRate = money("dbcurAnnualLeaveHourlyRate", 999.99, "$,0.00;($,0.00)");
  FHourlyEstimate = new QLabel(rate);
  FHourlyEstimate->setObjectName(QStringLiteral("lblAnnualLeaveHourlyRateEst"));
  auto* methodButton = new QToolButton(rate);
  methodButton->setObjectName(QStringLiteral("btnAnnualLeaveHourlyRateMethod"));
  methodButton->setText(QStringLiteral("..."));
  FHourlyMenu = new QMenu(page);
  FHourlyMenu->setObjectName(QStringLiteral("pmHourlyRateMethod"));
  for (const auto& [text, method] : {std::pair{"Automatic", 0}, std::pair{"Manually Enter Value", 1}}) {
    QAction* a = FHourlyMenu->addAction(QString::fromUtf8(text));
    a->setCheckable(true);
    a->setData(method);
    connect(a, &QAction::triggered, this, [this, method = method] {
      if (method != FHourlyMethod) SetHourlyRateMethod(method);
    });
  }
  connect(FHourlyMenu, &QMenu::aboutToShow, this, [this] {
    for (QAction* a : FHourlyMenu->actions()) a->setChecked(a->data().toInt() == FHourlyMethod);
  });
  connect(methodButton, &QToolButton::clicked, this,
          [this, methodButton] { FHourlyMenu->popup(methodButton->mapToGlobal(QPoint(0, methodButton->height()))); });
  rateRow->addWidget(FHourlyRate);
  rateRow->addWidget(FHourlyEstimate);
  rateRow->addWidget(methodButton);
  leave->addItem("liAnnualLeaveHourlyRate", "Current Hourly Rate", rate);

  LayoutGroup* military = fed->addGroup("lgMilitarySvc", "Military Service", Orientation::Vertical);
  check(military, "chkSCDIncludesUnpuchasedMilitaryTime", "Service Computation Date (above) Includes Military Service");
  FMilitaryUnpurchased = spin("dbcurMilitaryYOSUnpurchased", 0, 50, false, ",0.00;(,0.00)");
  military->addItem("liMilitaryYOSUnpurchased", "Unpurchased Military Time in Service Computation Date",
                    FMilitaryUnpurchased);
  FMilitaryPurchased = spin("dbcurMilitaryYOSPurchased", 0, 50, false, ",0.00;(,0.00)");
  military->addItem("liMilitaryYOSPurchased", "Purchased Military Time in Service Computation Date",
                    FMilitaryPurchased);

  LayoutGroup* vision = fed->addGroup("lgATCVision100", "Vision 100", Orientation::Vertical);
  check(vision, "dbchkATCVision100Qualified", "Qualified for Vision 100 by their Employer");
  LayoutGroup* time = vision->addGroup("lgATCVision100Time", "Time Counted Towards Good Time", Orientation::Horizontal);
  FATCYears = spin("dbspnATCVision100Years", 20, 99, true, "");
  time->addItem("liATCVision100Years", "Years", FATCYears);
  FATCMonths = spin("dbspnATCVision100Months", 0, 11, true, "");
  time->addItem("liATCVision100Months", "Months", FATCMonths);

  check(fed, "dbchkSS40Quarters", "Member will have 40 quarters in Social Security by age 62");
}

void TFedPlanPageGroups::BuildServiceLines() {
  for (const TServiceLine& line : kLines) {
    LayoutGroup* group =
        FContext.Layout->group(std::string(line.Key) == "CSRSOffset" ? "lgCSRSOffsetValue" : "lgFedPrompts");
    auto* box = new QWidget(FContext.Page);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* value = new QLabel(QStringLiteral("N/A"), box);
    value->setObjectName(QStringLiteral("lbl") + QString::fromUtf8(line.Key));
    auto* button = new QToolButton(box);
    button->setObjectName(QStringLiteral("btn") + QString::fromUtf8(line.Key));
    button->setArrowType(Qt::DownArrow);
    row->addWidget(value, 1);
    row->addWidget(button);
    group->addItem(line.Item, line.Caption, box);
    const std::string key = line.Key;
    connect(button, &QToolButton::clicked, this, [this, key] {
      if (key == "CSRSOffset") OpenCSRSOffset();
      else if (key == "SickLeave") OpenSickLeave();
      else OpenDeposit(key == "Redeposit");
    });
  }
}

void TFedPlanPageGroups::BuildOptions() {
  QWidget* page = FContext.Page;
  LayoutGroup* options = FContext.Layout->group("lgFedRetireOptions");
  FStartMethod = new QComboBox(page);
  FStartMethod->setObjectName(QStringLiteral("dbicbFedRetireStartDistAt"));
  FStartMethod->addItem(QStringLiteral("No Penalty Age"), fdsmNoPenaltyAge);
  FStartMethod->addItem(QStringLiteral("Earliest Possible"), fdsmEarliest);
  FStartMethod->addItem(QStringLiteral("Specific Age"), fdsmSpecificAge);
  connect(FStartMethod, &QComboBox::activated, this, [this] { Edited(); });
  options->addItem("liFedRetireStartDistAt", "Start Retirement Distributions At", FStartMethod);
  FStartAge = new kui::SpinEdit(page);
  FStartAge->setObjectName(QStringLiteral("dbcurFedRetireDistStartAge"));
  FStartAge->Properties().IsInteger = false;
  FStartAge->Properties().MinValue = 50;
  FStartAge->Properties().MaxValue = 62;
  FStartAge->Properties().DisplayFormat = ",0.00";
  connect(FStartAge, &kui::ValueEdit::exited, this, [this] { Edited(); });
  options->addItem("liFedRetireDistStartAge", "Age to Start Retirement Distributions", FStartAge);
  FOptions = new QTableWidget(kFedOptionRows, 3, page);
  FOptions->setObjectName(QStringLiteral("grdFedRetireOptions"));
  FOptions->setHorizontalHeaderLabels(
      {QStringLiteral("Current Selection"), QStringLiteral("Earliest with Income & No Penalty"),
       QStringLiteral("Earliest Possible")});
  FOptions->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FOptions->horizontalHeader()->setSectionsClickable(false);
  QStringList rows;
  for (const char* r : kOptionRows) rows << QString::fromUtf8(r);
  FOptions->setVerticalHeaderLabels(rows);
  for (int r = 0; r < kFedOptionRows; ++r)
    for (int c = 0; c < 3; ++c)
      FOptions->setItem(r, c, new QTableWidgetItem(c == 1 && r == 7 ? QStringLiteral("N/A")
                                                                    : QStringLiteral("Not Assigned")));
  options->addItem("liFedRetireOptions", "", FOptions)->setCaptionVisible(false);
  LayoutGroup* notEligible = options->addGroup("lgFedNotEligible", "", Orientation::Vertical);
  notEligible->addLabel("lliFedNotEligible", "[B]Client Not Eligible for Retirement[/B]");
  notEligible->addLabel("lliFedElgibilityReq", "");
  notEligible->setVisible(false);
}

// ---- load and save ----

void TFedPlanPageGroups::Load() {
  TDBDataSet& row = FContext.Row();
  if (!FedRowReady(row)) return;
  FLoading = true;
  Select(FEmpType, FedRowInt(row, "FEDEMPLOYEETYPE_ID").value_or(0));
  UpdateFedRetireTypes(FedRowInt(row, "FEDRETIREMENTTYPE_ID").value_or(0));
  for (const TCheckColumn& c : kChecks) {
    kui::LayoutItem* item = Item(c.Item);
    item->setClickBlocked(true);
    item->setChecked(FedRowBool(row, c.Column));
    item->setClickBlocked(false);
  }
  auto setRadio = [this](const char* aOn, const char* aOff, bool aFirst) {
    kui::LayoutItem* item = Item(aFirst ? aOn : aOff);
    item->setClickBlocked(true);
    item->setChecked(true);
    item->setClickBlocked(false);
  };
  setRadio("lrbFERSNoTransfer", "lrbFERSTransfer", FedRowInt(row, "FedTransfer_ID").value_or(0) != 1);
  setRadio("lrbFERSSuppAuto", "lrbFERSSuppEntered", FedRowInt(row, "FERSUPPAGE62METHOD_ID").value_or(0) != 1);
  {
    kui::LayoutItem* military = Item("chkSCDIncludesUnpuchasedMilitaryTime");
    military->setClickBlocked(true);
    military->setChecked(FedRowInt(row, "MilitarySvc_ID").value_or(0) == 1);
    military->setClickBlocked(false);
  }
  FCBPOYOS->SetValue(FedRowFloat(row, "FedCBPOYOSBefore2008"));
  FTransferDate->SetValue(FedRowDate(row, "FedTransferDate"));
  FSSAge62->SetValue(CurrencyOf(FedRowFloat(row, "FERSuppAge62Value")));
  FLeaveHours->SetValue(FedRowFloat(row, "FedAnnualLeaveHours"));
  FHourlyRate->SetValue(CurrencyOf(FedRowFloat(row, "FedAnnualLeaveHourRate")));
  FHourlyMethod = FedRowInt(row, "FedAnnualLeaveHourRateMethod").value_or(0) == 1 ? 1 : 0;
  FMilitaryUnpurchased->SetValue(FedRowFloat(row, "MilitaryYOSUnpurchased"));
  FMilitaryPurchased->SetValue(FedRowFloat(row, "MilitaryYOSPurchased"));
  FATCYears->SetValue(FedRowFloat(row, "FedATCVision100Years"));
  FATCMonths->SetValue(FedRowFloat(row, "FedATCVision100Months"));
  Select(FStartMethod, FedRowInt(row, "FedDistStartMethod_ID").value_or(0));
  std::optional<double> age = FedRowFloat(row, "FedDistStartAge");
  if (age && *age > 62) age = 62;
  FStartAge->SetValue(age);
  FLoading = false;
}

void TFedPlanPageGroups::Save() {
  TDBDataSet& row = FContext.Row();
  if (!FedRowReady(row)) return;
  FedRowWriteInt(row, "FEDEMPLOYEETYPE_ID", ListValue(FEmpType));
  FedRowWriteInt(row, "FEDRETIREMENTTYPE_ID", ListValue(FRetireType));
  for (const TCheckColumn& c : kChecks) FedRowWriteBool(row, c.Column, Item(c.Item)->isChecked());
  FedRowWriteInt(row, "FedTransfer_ID", Item("lrbFERSTransfer")->isChecked() ? 1 : 0);
  FedRowWriteInt(row, "FERSUPPAGE62METHOD_ID", Item("lrbFERSSuppEntered")->isChecked() ? 1 : 0);
  FedRowWriteInt(row, "MilitarySvc_ID", Item("chkSCDIncludesUnpuchasedMilitaryTime")->isChecked() ? 1 : 0);
  FedRowWriteFloat(row, "FedCBPOYOSBefore2008", FCBPOYOS->Value());
  FedRowWriteDate(row, "FedTransferDate", FTransferDate->Value());
  FedRowWriteFloat(row, "FERSuppAge62Value", FedMoney(FSSAge62));
  FedRowWriteFloat(row, "FedAnnualLeaveHours", FLeaveHours->Value());
  FedRowWriteFloat(row, "FedAnnualLeaveHourRate", FedMoney(FHourlyRate));
  FedRowWriteInt(row, "FedAnnualLeaveHourRateMethod", FHourlyMethod);
  FedRowWriteFloat(row, "MilitaryYOSUnpurchased", FMilitaryUnpurchased->Value());
  FedRowWriteFloat(row, "MilitaryYOSPurchased", FMilitaryPurchased->Value());
  FedRowWriteFloat(row, "FedATCVision100Years", FATCYears->Value());
  FedRowWriteFloat(row, "FedATCVision100Months", FATCMonths->Value());
  FedRowWriteInt(row, "FedDistStartMethod_ID", ListValue(FStartMethod));
  FedRowWriteFloat(row, "FedDistStartAge", FStartAge->Value());
}

TPlanPageFederal TFedPlanPageGroups::Values() const {
  TPlanPageFederal v;
  v.EmployeeType = ListValue(FEmpType);
  v.RetireType = ListValue(FRetireType);
  v.CBPOOptOut = Item("dbchkFedCBPOOptOut")->isChecked();
  v.CBPOHiredPre2008 = Item("dbchkFedCBPOHiredPriorToJuly2008")->isChecked();
  v.CBPOYOSBefore2008 = EditorValue(FCBPOYOS);
  v.Has40SSQuarters = Item("dbchkSS40Quarters")->isChecked();
  v.ATCQualified = Item("dbchkATCVision100Qualified")->isChecked();
  v.ATCYears = static_cast<int>(EditorValue(FATCYears));
  v.ATCMonths = static_cast<int>(EditorValue(FATCMonths));
  v.MilitaryIncluded = Item("chkSCDIncludesUnpuchasedMilitaryTime")->isChecked();
  v.MilitaryUnpurchased = EditorValue(FMilitaryUnpurchased);
  v.MilitaryPurchased = EditorValue(FMilitaryPurchased);
  v.AnnualLeave = Item("lcbAnnualLevaeBenefit")->isChecked();
  v.AnnualLeaveHours = static_cast<int>(EditorValue(FLeaveHours));
  v.HourlyRateMethod = FHourlyMethod;
  v.HourlyRate = EditorValue(FHourlyRate);
  v.FERSTransferred = Item("lrbFERSTransfer")->isChecked();
  v.FERSTransferDate = FTransferDate->Value();
  v.SSAge62Entered = Item("lrbFERSSuppEntered")->isChecked();
  v.SSAge62Value = EditorValue(FSSAge62);
  v.SupplementHasCOLA = Item("dbchkFERSSuppHasCOLA")->isChecked();
  v.DistStartMethod = ListValue(FStartMethod);
  v.DistStartAge = EditorValue(FStartAge);
  TDBDataSet& row = FContext.Row();
  v.Deposit = FedDepositInputsFromRow(row, false);
  v.Redeposit = FedDepositInputsFromRow(row, true);
  v.SickLeave = FedSickLeaveInputsFromRow(row);
  v.Offset = CSRSOffsetInputsFromRow(row);
  return v;
}

// ---- controls ----

void TFedPlanPageGroups::UpdateFedRetireTypes() { UpdateFedRetireTypes(ListValue(FRetireType)); }

void TFedPlanPageGroups::UpdateFedRetireTypes(std::optional<int> aChosen) {
  const int type = ListValue(FEmpType).value_or(0);
  const std::optional<int> chosen = aChosen;
  FRetireType->clear();
  for (const auto& [text, value] : FedRetireTypeItems(type)) FRetireType->addItem(FedQ(text), value);
  const int kept = FedRetireTypeFor(type, chosen.value_or(0));
  Select(FRetireType, kept);
  if (chosen && kept != *chosen) FedRowWriteInt(FContext.Row(), "FEDRETIREMENTTYPE_ID", kept);
}

void TFedPlanPageGroups::UpdateControls(int aPlanID) {
  const int type = ListValue(FEmpType).value_or(0);
  const bool fers = aPlanID == kFERSPlanID;
  const bool cbpo = type == fetCBPO;
  const bool optedOut = Item("dbchkFedCBPOOptOut")->isChecked();
  Item("dbchkFedCBPOOptOut")->setVisible(cbpo);
  Item("dbchkFedCBPOHiredPriorToJuly2008")->setVisible(cbpo && !optedOut);
  Item("liFedCBPOYOSPriorToJuly2008")
      ->setVisible(cbpo && !optedOut && Item("dbchkFedCBPOHiredPriorToJuly2008")->isChecked());
  FContext.Layout->group("lgFERSTransfer")->setVisible(fers);
  Item("liFERSTransferDate")->setEnabled(Item("lrbFERSTransfer")->isChecked());
  FContext.Layout->group("lgFERSSupplement")->setVisible(fers);
  Item("liFERSSuppSSAge62")->setEnabled(Item("lrbFERSSuppEntered")->isChecked());
  const bool leave = Item("lcbAnnualLevaeBenefit")->isChecked();
  Item("liAnnualLeaveHours")->setVisible(leave);
  Item("liAnnualLeaveHourlyRate")->setVisible(leave);
  FHourlyRate->setVisible(FHourlyMethod == 1);
  FHourlyEstimate->setVisible(FHourlyMethod == 0);
  const bool military = Item("chkSCDIncludesUnpuchasedMilitaryTime")->isChecked();
  Item("liMilitaryYOSUnpurchased")->setVisible(military);
  Item("liMilitaryYOSPurchased")->setVisible(military);
  FContext.Layout->group("lgATCVision100")->setVisible(type == fetATC);
  FContext.Layout->group("lgATCVision100Time")->setVisible(Item("dbchkATCVision100Qualified")->isChecked());
  Item("dbchkSS40Quarters")->setVisible(!fers);
  const bool plan = aPlanID == kCSRSPlanID || fers || aPlanID == kCSRSOffsetPlanID;
  Item("liFedCSRSOffsetValue")->setVisible(aPlanID == kCSRSOffsetPlanID);
  for (const char* name : {"liFedSickLeave", "liFedDeposit", "liFedRedeposit"}) Item(name)->setVisible(plan);
  FStartAge->setEnabled(FStartMethod->isEnabled() && ListValue(FStartMethod) == fdsmSpecificAge);
}

void TFedPlanPageGroups::SetHourlyRateMethod(int aMethod) {
  FHourlyMethod = aMethod == 1 ? 1 : 0;
  FedRowWriteInt(FContext.Row(), "FedAnnualLeaveHourRateMethod", FHourlyMethod);
  if (FContext.Changed) FContext.Changed();
}

void TFedPlanPageGroups::Edited() {
  if (FLoading || (FContext.Loading && FContext.Loading())) return;
  if (sender() == FEmpType) UpdateFedRetireTypes();
  if (FContext.Changed) FContext.Changed();
}

// ---- after the assignment ----

void TFedPlanPageGroups::AfterAssign(bool aActivePage) {
  TFederalAccount* act = Account();
  if (act) {
    if (FSickLeave) FSickLeave->SetFederalAccount(act);
    if (FOffset) FOffset->AssignCalcValues();
  }
  UpdateServiceTexts();
  if (act) FHourlyEstimate->setText(FedQ(FedHourlyRateText(*act)));
  if (aActivePage) UpdateRetireOptions();
}

QLabel* TFedPlanPageGroups::ServiceValue(const char* aLine) const {
  return FContext.Page->findChild<QLabel*>(QStringLiteral("lbl") + QString::fromUtf8(aLine));
}

QToolButton* TFedPlanPageGroups::ServiceButton(const char* aLine) const {
  return FContext.Page->findChild<QToolButton*>(QStringLiteral("btn") + QString::fromUtf8(aLine));
}

void TFedPlanPageGroups::UpdateServiceTexts() {
  TRetirePerson* p = FContext.Person ? FContext.Person() : nullptr;
  const TFedServiceTexts t = p ? FedServiceTexts(*p) : TFedServiceTexts{};
  ServiceValue("CSRSOffset")->setText(FedQ(t.CSRSOffset));
  ServiceValue("SickLeave")->setText(FedQ(t.SickLeave));
  ServiceValue("Deposit")->setText(FedQ(t.Deposit));
  ServiceValue("Redeposit")->setText(FedQ(t.Redeposit));
}

void TFedPlanPageGroups::UpdateRetireOptions() {
  TRetirePerson* p = FContext.Person ? FContext.Person() : nullptr;
  if (!p) return;
  TFedRetireOptions r;
  try {
    r = FedRetireOptions(*p, Account(), ListValue(FStartMethod).value_or(0), EditorValue(FStartAge));
  } catch (const std::exception&) {
    // The person and account are as before; the table shows no values
    // rather than ending the page's assignment.
    r = FedRetireOptions(*p, nullptr, 0, 0);
  }
  Item("liFedRetireOptions")->setVisible(r.Allowed);
  FContext.Layout->group("lgFedNotEligible")->setVisible(!r.Allowed);
  if (!r.Allowed) Item("lliFedElgibilityReq")->setCaption(FedQ(r.RequirementText));
  Item("liFedRetireStartDistAt")->setEnabled(r.StartMethodEnabled);
  FStartAge->setEnabled(r.StartAgeEnabled);
  for (int c = 0; c < 3; ++c)
    for (int row = 0; row < kFedOptionRows; ++row) FOptions->item(row, c)->setText(FedQ(r.Values[c][row]));
}

// ---- the service windows ----

void TFedPlanPageGroups::ShowUnder(TfrmFedToolWindow* aWindow, QWidget* aButton) {
  aWindow->adjustSize();
  aWindow->move(aButton->mapToGlobal(QPoint(0, aButton->height())));
  aWindow->show();
  aWindow->raise();
  aWindow->activateWindow();
}

void TFedPlanPageGroups::WindowDeactivated() {
  if (FContext.WindowClosed) FContext.WindowClosed();
}

void TFedPlanPageGroups::OpenDeposit(bool aRedeposit) {
  QPointer<TfrmFedBaseDeposit>& window = aRedeposit ? FRedeposit : FDeposit;
  if (!window) {
    TRetirePerson* p = FContext.Person();
    if (aRedeposit) window = new TfrmFedRedeposit(FContext.Page, FContext.Row(), p);
    else window = new TfrmFedDeposit(FContext.Page, FContext.Row(), p);
    window->OnDeactivate = [this](TfrmFedToolWindow*) { WindowDeactivated(); };
  }
  window->DoShow();
  ShowUnder(window, ServiceButton(aRedeposit ? "Redeposit" : "Deposit"));
}

void TFedPlanPageGroups::OpenSickLeave() {
  if (!FSickLeave) {
    FSickLeave = new TFederalAddFundsQuickCalc(FContext.Page, FContext.Row());
    FSickLeave->OnDeactivate = [this](TfrmFedToolWindow*) { WindowDeactivated(); };
  }
  FSickLeave->SetFederalAccount(Account());
  FSickLeave->DoShow();
  ShowUnder(FSickLeave, ServiceButton("SickLeave"));
}

void TFedPlanPageGroups::OpenCSRSOffset() {
  if (!FOffset) {
    FOffset = new TfrmCSRSOffsetCalc(FContext.Page, FContext.Row(), FContext.Person());
    FOffset->OnUpdateValues = [this](TfrmCSRSOffsetCalc*) {
      if (TFederalAccount* act = Account(); act && act->IsCSRSOffset())
        ServiceValue("CSRSOffset")->setText(FedQ(Format("%.0m", {act->CSRSOffset().OffsetValue()})));
    };
  }
  FOffset->DoShow();
  ShowUnder(FOffset, ServiceButton("CSRSOffset"));
}

}  // namespace kivu
