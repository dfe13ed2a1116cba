#include "shell/main/custom_plans_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <sstream>

#include "db/modules/custom_pension_plans_dm.h"
#include "db/modules/master_dm.h"
#include "model/contrib/retire_fund_types.h"
#include "plans/factory/definition_reader.h"
#include "plans/plan_enums.h"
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
  body->addLayout(form, 1);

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
  TCustomDCPlanValues values;
  if (aPlanID >= 0) {
    std::string name;
    bool visible = false;
    std::ostringstream data;
    GetCustomPensionPlansModule().LoadPlan(aPlanID, name, visible, data);
    TMemIniFile text;
    // A damaged plan text shows the defaults; saving writes a sound one.
    try {
      LoadDefinitionText(text, data.str());
    } catch (const std::exception&) {
      text.Clear();
    }
    values = CustomDCPlanValues(text);
  }
  FLoading = true;
  const int fund = cmbFundType->findData(values.FundTypeID);
  cmbFundType->setCurrentIndex(fund >= 0 ? fund : 0);
  cmbERMethod->setCurrentIndex(values.ERMethod);
  spnERPercent->setValue(values.ERPercent);
  spnMatchPercent->setValue(values.MatchPercent);
  spnMatchMax->setValue(values.MatchMaxPercent);
  chkProfitSharing->setChecked(values.ProfitSharing);
  spnProfitSharing->setValue(values.ProfitSharingPercent);
  chkRoth->setChecked(values.HasRoth);
  chkStandardLimits->setChecked(values.StandardLimits);
  spnEELimit->setValue(values.EEAnnualLimit);
  spnEECatchUp->setValue(values.EECatchUp);
  FLoading = false;
  UpdateControls();
}

TCustomDCPlanValues TfrmCustomPensionPlans::ControlsToValues() const {
  TCustomDCPlanValues values;
  values.FundTypeID = cmbFundType->currentData().toInt();
  values.ERMethod = static_cast<TCustomPlanERMethod>(std::max(0, cmbERMethod->currentIndex()));
  values.ERPercent = spnERPercent->value();
  values.MatchPercent = spnMatchPercent->value();
  values.MatchMaxPercent = spnMatchMax->value();
  values.ProfitSharing = chkProfitSharing->isChecked();
  values.ProfitSharingPercent = spnProfitSharing->value();
  values.HasRoth = chkRoth->isChecked();
  values.StandardLimits = chkStandardLimits->isChecked();
  values.EEAnnualLimit = spnEELimit->value();
  values.EECatchUp = spnEECatchUp->value();
  return values;
}

void TfrmCustomPensionPlans::UpdateControls() {
  const bool plan = FPlanID >= 0;
  for (QWidget* editor : std::initializer_list<QWidget*>{cmbFundType, cmbERMethod, chkProfitSharing, chkRoth,
                                                         chkStandardLimits, btnRename, btnDelete, btnSave})
    editor->setEnabled(plan);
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
  if (FPlanID < 0) return false;
  const TCustomDCPlanValues values = ControlsToValues();
  if (values.ERMethod == cpmMatching && values.MatchMaxPercent <= 0) {
    kui::Dialogs::current().message("Enter the percent of salary up to which the employer matches.", windowTitle(),
                                    kui::MsgIcon::Warning, kui::mbOK, kui::mbOK);
    return false;
  }
  std::istringstream data(CustomDCPlanText(values));
  try {
    GetCustomPensionPlansModule().UpdatePlan(FPlanID, true, data);
  } catch (const std::exception& e) {
    kui::Dialogs::current().message(QString("The retirement plan could not be saved: %1").arg(e.what()), windowTitle(),
                                    kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    return false;
  }
  PlansChanged();
  return true;
}

}  // namespace kivu
