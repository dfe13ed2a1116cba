#include "shell/main/custom_plans_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <sstream>

#include "datamodules/custom_pension_plans_dm.h"
#include "datamodules/master_dm.h"
#include "model/contrib/retire_fund_types.h"
#include "model/model_enums.h"
#include "plans/factory/definition_reader.h"
#include "model/plan_enums.h"
#include "shared/ini_file.h"
#include "shared/text_utils.h"
#include "ui/framework/dialogs.h"

namespace kivu {

namespace {

constexpr int kIDRole = Qt::UserRole;
// The width of CustomPlanInfo.CustomPlanName.
constexpr int kPlanNameLength = 50;

QDoubleSpinBox* AddAmount(QFormLayout* aForm, QWidget* aParent, const char* aName, const char* aCaption,
                          double aMax, const char* aSuffix) {
  auto* spin = new QDoubleSpinBox(aParent);
  spin->setObjectName(aName);
  spin->setRange(0, aMax);
  spin->setDecimals(2);
  spin->setSuffix(aSuffix);
  aForm->addRow(aCaption, spin);
  return spin;
}

// The column captions of each "DCTierMethod" (TEmployerTierMethod order).
struct TTierColumns {
  const char* Method;
  const char* Captions[3];
};
constexpr TTierColumns kTierColumns[] = {
    {"None", {nullptr, nullptr, nullptr}},
    {"By salary", {"Salary up to", "Employer %", nullptr}},
    {"By age", {"Age up to", "Employer %", nullptr}},
    {"By years of service", {"Years of service up to", "Employer %", nullptr}},
    {"Matching tiers", {"Employee % up to", "Match rate %", nullptr}},
    {"Matching by years of service", {"Years of service", "Match rate %", "Matched up to % of pay"}},
};
constexpr int kTierMethods = static_cast<int>(std::size(kTierColumns));

double CellValue(const QTableWidget& aTable, int aRow, int aColumn) {
  const QTableWidgetItem* cell = aTable.item(aRow, aColumn);
  return cell ? cell->data(Qt::EditRole).toDouble() : 0;
}

void SetCell(QTableWidget& aTable, int aRow, int aColumn, double aValue) {
  auto* cell = new QTableWidgetItem;
  cell->setData(Qt::EditRole, aValue);
  aTable.setItem(aRow, aColumn, cell);
}

}  // namespace

TfrmCustomPensionPlans::TfrmCustomPensionPlans(QWidget* aOwner) : TKIVUBaseForm(aOwner, Qt::Dialog) {
  setObjectName("frmCustomPensionPlans");
  setWindowTitle("Custom Retirement Plans");
  auto* outer = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  outer->addLayout(body, 1);

  auto* left = new QVBoxLayout;
  lstPlans = new QListWidget(this);
  lstPlans->setObjectName("lstPlans");
  left->addWidget(lstPlans, 1);
  auto* listButtons = new QHBoxLayout;
  btnNew = new QPushButton("&New", this);
  btnNew->setObjectName("btnNew");
  btnRename = new QPushButton("&Rename", this);
  btnRename->setObjectName("btnRename");
  btnDelete = new QPushButton("&Delete", this);
  btnDelete->setObjectName("btnDelete");
  for (QPushButton* button : {btnNew, btnRename, btnDelete}) listButtons->addWidget(button);
  left->addLayout(listButtons);
  body->addLayout(left);

  auto* form = new QFormLayout;
  cmbFundType = new QComboBox(this);
  cmbFundType->setObjectName("cmbFundType");
  TFundTypeItems funds;
  RetireFunds().GetFundTypes(false, funds);
  for (const auto& [name, id] : funds) cmbFundType->addItem(QString::fromStdString(name), id);
  form->addRow("Plan &type:", cmbFundType);
  cmbERMethod = new QComboBox(this);
  cmbERMethod->setObjectName("cmbERMethod");
  cmbERMethod->addItems({"None", "Percent of salary", "Matching"});
  form->addRow("&Employer contribution:", cmbERMethod);
  spnERPercent = AddAmount(form, this, "spnERPercent", "Percent of &salary:", 100, " %");
  spnMatchPercent = AddAmount(form, this, "spnMatchPercent", "&Match:", 400, " %");
  spnMatchMax = AddAmount(form, this, "spnMatchMax", "&Up to (of salary):", 100, " %");
  cmbTierMethod = new QComboBox(this);
  cmbTierMethod->setObjectName("cmbTierMethod");
  for (const TTierColumns& method : kTierColumns) cmbTierMethod->addItem(method.Method);
  form->addRow("Employer &tiers:", cmbTierMethod);
  tblTiers = new QTableWidget(0, 3, this);
  tblTiers->setObjectName("tblTiers");
  tblTiers->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  tblTiers->setMinimumHeight(110);
  form->addRow("", tblTiers);
  auto* tierButtons = new QHBoxLayout;
  btnAddTier = new QPushButton("&Add tier", this);
  btnAddTier->setObjectName("btnAddTier");
  btnRemoveTier = new QPushButton("Remo&ve tier", this);
  btnRemoveTier->setObjectName("btnRemoveTier");
  tierButtons->addWidget(btnAddTier);
  tierButtons->addWidget(btnRemoveTier);
  tierButtons->addStretch(1);
  form->addRow("", tierButtons);
  chkProfitSharing = new QCheckBox("&Profit sharing", this);
  chkProfitSharing->setObjectName("chkProfitSharing");
  form->addRow("", chkProfitSharing);
  spnProfitSharing = AddAmount(form, this, "spnProfitSharing", "Profit sharing &rate:", 100, " %");
  chkRoth = new QCheckBox("R&oth account", this);
  chkRoth->setObjectName("chkRoth");
  form->addRow("", chkRoth);
  chkStandardLimits = new QCheckBox("Use the standard contribution &limits", this);
  chkStandardLimits->setObjectName("chkStandardLimits");
  form->addRow("", chkStandardLimits);
  spnEELimit = AddAmount(form, this, "spnEELimit", "Employee &annual limit:", 1e7, "");
  spnEECatchUp = AddAmount(form, this, "spnEECatchUp", "Employee &catch-up:", 1e7, "");
  auto* right = new QVBoxLayout;
  lblProblem = new QLabel(this);
  lblProblem->setObjectName("lblProblem");
  lblProblem->setWordWrap(true);
  lblProblem->hide();
  right->addWidget(lblProblem);
  right->addLayout(form, 1);
  body->addLayout(right, 1);

  auto* buttons = new QDialogButtonBox(this);
  btnSave = buttons->addButton("&Save", QDialogButtonBox::ApplyRole);
  btnSave->setObjectName("btnSave");
  btnClose = buttons->addButton("&Close", QDialogButtonBox::RejectRole);
  btnClose->setObjectName("btnClose");
  outer->addWidget(buttons);

  connect(lstPlans, &QListWidget::currentRowChanged, this, [this](int aRow) {
    if (FLoading) return;
    ShowPlan(aRow >= 0 ? lstPlans->item(aRow)->data(kIDRole).toInt() : -1);
  });
  connect(cmbERMethod, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });
  connect(chkProfitSharing, &QCheckBox::toggled, this, [this] { UpdateControls(); });
  connect(cmbTierMethod, &QComboBox::currentIndexChanged, this, [this] {
    UpdateTierHeaders();
    UpdateControls();
  });
  connect(btnAddTier, &QPushButton::clicked, this, [this] {
    const int row = tblTiers->rowCount();
    tblTiers->insertRow(row);
    for (int column = 0; column < tblTiers->columnCount(); ++column) SetCell(*tblTiers, row, column, 0);
    tblTiers->setCurrentCell(row, 0);
  });
  connect(btnRemoveTier, &QPushButton::clicked, this, [this] {
    if (tblTiers->currentRow() >= 0) tblTiers->removeRow(tblTiers->currentRow());
  });
  connect(chkStandardLimits, &QCheckBox::toggled, this, [this] { UpdateControls(); });
  connect(btnNew, &QPushButton::clicked, this, [this] { NewPlan(); });
  connect(btnRename, &QPushButton::clicked, this, [this] { RenamePlan(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeletePlan(); });
  connect(btnSave, &QPushButton::clicked, this, [this] { SavePlan(); });
  connect(btnClose, &QPushButton::clicked, this, [this] { SetModalResult(FModifiedPlan ? mrOk : mrCancel); });
  FillList(-1);
}

void TfrmCustomPensionPlans::LoadPensionPlan(int aPlanID) { FillList(aPlanID); }

void TfrmCustomPensionPlans::FillList(int aSelectID) {
  TNamedIDList plans;
  GetCustomPensionPlansModule().GetPlanList(plans, true);
  std::stable_sort(plans.begin(), plans.end(),
                   [](const TNamedID& a, const TNamedID& b) { return UpperCase(a.Name) < UpperCase(b.Name); });
  FLoading = true;
  lstPlans->clear();
  int select = plans.empty() ? -1 : 0;
  for (const TNamedID& plan : plans) {
    auto* row = new QListWidgetItem(QString::fromStdString(plan.Name), lstPlans);
    row->setData(kIDRole, plan.ID);
    if (plan.ID == aSelectID) select = lstPlans->count() - 1;
  }
  lstPlans->setCurrentRow(select);
  FLoading = false;
  ShowPlan(select >= 0 ? lstPlans->item(select)->data(kIDRole).toInt() : -1);
}

void TfrmCustomPensionPlans::ShowPlan(int aPlanID) {
  FPlanID = aPlanID;
  FStored.Clear();
  FProblem.clear();
  FVisible = true;
  TCustomDCPlanValues values;
  if (aPlanID >= 0) {
    std::string name;
    std::ostringstream data;
    try {
      GetCustomPensionPlansModule().LoadPlan(aPlanID, name, FVisible, data);
      FProblem = CustomDCPlanTextProblem(data.str());
    } catch (const std::exception& e) {
      FProblem = e.what();
    }
    if (FProblem.empty()) {
      LoadDefinitionText(FStored, data.str());
      values = CustomDCPlanValues(FStored);
    }
  }
  FShown = values;
  lblProblem->setText(
      FProblem.empty() ? QString()
                       : QString("This plan's settings could not be read, so they cannot be changed here: %1")
                             .arg(QString::fromStdString(FProblem)));
  lblProblem->setVisible(!FProblem.empty());
  FLoading = true;
  const int fund = cmbFundType->findData(values.FundTypeID);
  cmbFundType->setCurrentIndex(fund >= 0 ? fund : 0);
  cmbERMethod->setCurrentIndex(values.ERMethod);
  spnERPercent->setValue(values.ERPercent);
  spnMatchPercent->setValue(values.MatchPercent);
  spnMatchMax->setValue(values.MatchMaxPercent);
  ShowTiers(values);
  chkProfitSharing->setChecked(values.ProfitSharing);
  spnProfitSharing->setValue(values.ProfitSharingPercent);
  chkRoth->setChecked(values.HasRoth);
  chkStandardLimits->setChecked(values.StandardLimits);
  spnEELimit->setValue(values.EEAnnualLimit);
  spnEECatchUp->setValue(values.EECatchUp);
  FLoading = false;
  // What the editors show (a fund type the list lacks, a percent rounded to
  // the editor's decimals) is what a save compares with: only a setting the
  // user changed is written.
  FShown = ControlsToValues();
  UpdateControls();
}

void TfrmCustomPensionPlans::ShowTiers(const TCustomDCPlanValues& aValues) {
  cmbTierMethod->setCurrentIndex(aValues.TierMethod >= 0 && aValues.TierMethod < kTierMethods ? aValues.TierMethod : 0);
  tblTiers->setRowCount(0);
  for (const TCustomDCPlanTier& tier : aValues.Tiers) {
    const int row = tblTiers->rowCount();
    tblTiers->insertRow(row);
    SetCell(*tblTiers, row, 0, tier.First);
    SetCell(*tblTiers, row, 1, tier.Second);
    SetCell(*tblTiers, row, 2, tier.Third);
  }
  UpdateTierHeaders();
}

void TfrmCustomPensionPlans::UpdateTierHeaders() {
  const TTierColumns& columns = kTierColumns[std::max(0, cmbTierMethod->currentIndex())];
  QStringList captions;
  for (int column = 0; column < 3; ++column) {
    captions << (columns.Captions[column] ? columns.Captions[column] : "");
    tblTiers->setColumnHidden(column, columns.Captions[column] == nullptr);
  }
  tblTiers->setHorizontalHeaderLabels(captions);
}

TCustomDCPlanValues TfrmCustomPensionPlans::ControlsToValues() const {
  TCustomDCPlanValues values;
  values.FundTypeID = cmbFundType->currentData().toInt();
  values.ERMethod = static_cast<TCustomPlanERMethod>(std::max(0, cmbERMethod->currentIndex()));
  values.ERPercent = spnERPercent->value();
  values.MatchPercent = spnMatchPercent->value();
  values.MatchMaxPercent = spnMatchMax->value();
  values.TierMethod = std::max(0, cmbTierMethod->currentIndex());
  if (values.TierMethod != 0)
    for (int row = 0; row < tblTiers->rowCount(); ++row)
      values.Tiers.push_back({CellValue(*tblTiers, row, 0), CellValue(*tblTiers, row, 1),
                              values.TierMethod == etmYOSPercentMatching ? CellValue(*tblTiers, row, 2) : 0});
  // Tiers of another method are not the stored ones: the stored third
  // positions stay what they were read as.
  if (values.TierMethod == FShown.TierMethod && values.TierMethod != etmYOSPercentMatching)
    for (std::size_t i = 0; i < values.Tiers.size() && i < FShown.Tiers.size(); ++i)
      values.Tiers[i].Third = FShown.Tiers[i].Third;
  values.ProfitSharing = chkProfitSharing->isChecked();
  values.ProfitSharingPercent = spnProfitSharing->value();
  values.HasRoth = chkRoth->isChecked();
  values.StandardLimits = chkStandardLimits->isChecked();
  values.EEAnnualLimit = spnEELimit->value();
  values.EECatchUp = spnEECatchUp->value();
  return values;
}

void TfrmCustomPensionPlans::UpdateControls() {
  for (QWidget* editor : {static_cast<QWidget*>(btnRename), static_cast<QWidget*>(btnDelete)})
    editor->setEnabled(FPlanID >= 0);
  // An unreadable text is shown, never edited.
  const bool plan = FPlanID >= 0 && FProblem.empty();
  for (QWidget* editor : std::initializer_list<QWidget*>{cmbFundType, cmbERMethod, cmbTierMethod, chkProfitSharing,
                                                         chkRoth, chkStandardLimits, btnSave})
    editor->setEnabled(plan);
  const bool tiers = plan && cmbTierMethod->currentIndex() > 0;
  tblTiers->setEnabled(tiers);
  btnAddTier->setEnabled(tiers);
  btnRemoveTier->setEnabled(tiers);
  spnERPercent->setEnabled(plan && cmbERMethod->currentIndex() == cpmPercentOfSalary);
  spnMatchPercent->setEnabled(plan && cmbERMethod->currentIndex() == cpmMatching);
  spnMatchMax->setEnabled(plan && cmbERMethod->currentIndex() == cpmMatching);
  spnProfitSharing->setEnabled(plan && chkProfitSharing->isChecked());
  spnEELimit->setEnabled(plan && !chkStandardLimits->isChecked());
  spnEECatchUp->setEnabled(plan && !chkStandardLimits->isChecked());
}

void TfrmCustomPensionPlans::PlansChanged() {
  FModifiedPlan = true;
  // The plan choosers list the custom plans; they are rebuilt and told.
  GetMasterDM().UpdatePensionPlanList();
}

std::string TfrmCustomPensionPlans::AskPlanName(const QString& aTitle, const QString& aDefault, int aExceptID) {
  const std::optional<QString> typed = kui::Dialogs::current().inputBox(aTitle, "Plan name:", aDefault);
  if (!typed) return {};
  const std::string name = Trim(typed->toStdString());
  QString refusal;
  if (name.empty()) refusal = "Enter a name for the retirement plan.";
  else if (name.size() > static_cast<std::size_t>(kPlanNameLength))
    refusal = QString("A plan name can have at most %1 characters.").arg(kPlanNameLength);
  else if (GetCustomPensionPlansModule().PlanNameExists(name)) {
    // Renaming a plan to its own name in other letters is no clash.
    TNamedIDList plans;
    GetCustomPensionPlansModule().GetPlanList(plans, false);
    for (const TNamedID& plan : plans)
      if (UpperCase(plan.Name) == UpperCase(name) && plan.ID != aExceptID)
        refusal = QString("A retirement plan named \"%1\" already exists.").arg(QString::fromStdString(name));
  }
  if (!refusal.isEmpty()) {
    kui::Dialogs::current().message(refusal, windowTitle(), kui::MsgIcon::Warning, kui::mbOK, kui::mbOK);
    return {};
  }
  return name;
}

void TfrmCustomPensionPlans::NewPlan() {
  const std::string name = AskPlanName("New Retirement Plan", {}, -1);
  if (name.empty()) return;
  std::istringstream data(CustomDCPlanText(TCustomDCPlanValues{}));
  const int id = GetCustomPensionPlansModule().CreatePlan(name, true, data);
  PlansChanged();
  FillList(id);
}

void TfrmCustomPensionPlans::RenamePlan() {
  if (FPlanID < 0) return;
  const std::string name = AskPlanName("Rename Retirement Plan", lstPlans->currentItem()->text(), FPlanID);
  if (name.empty()) return;
  GetCustomPensionPlansModule().RenamePlan(FPlanID, name);
  PlansChanged();
  FillList(FPlanID);
}

void TfrmCustomPensionPlans::DeletePlan() {
  if (FPlanID < 0) return;
  if (kui::Dialogs::current().message(QString("Delete the retirement plan \"%1\"?").arg(lstPlans->currentItem()->text()),
                                      windowTitle(), kui::MsgIcon::Question, kui::mbYes | kui::mbNo,
                                      kui::mbNo) != mrYes)
    return;
  GetCustomPensionPlansModule().DeletePlan(FPlanID);
  PlansChanged();
  FillList(-1);
}

bool TfrmCustomPensionPlans::SavePlan() {
  if (FPlanID < 0 || !FProblem.empty()) return false;
  const TCustomDCPlanValues values = ControlsToValues();
  if (values.ERMethod == cpmMatching && values.MatchMaxPercent <= 0) {
    kui::Dialogs::current().message("Enter the percent of salary up to which the employer matches.", windowTitle(),
                                    kui::MsgIcon::Warning, kui::mbOK, kui::mbOK);
    return false;
  }
  std::istringstream data(EditedCustomDCPlanText(FStored, FShown, values));
  try {
    GetCustomPensionPlansModule().UpdatePlan(FPlanID, FVisible, data);
  } catch (const std::exception& e) {
    kui::Dialogs::current().message(QString("The retirement plan could not be saved: %1").arg(e.what()), windowTitle(),
                                    kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    return false;
  }
  PlansChanged();
  // What is stored now is what the next save edits.
  ShowPlan(FPlanID);
  return true;
}

}  // namespace kivu
