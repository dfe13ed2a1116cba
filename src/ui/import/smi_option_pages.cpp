#include "ui/import/smi_option_pages.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "data/import/import_data_module.h"
#include "datamodules/employer_dm.h"
#include "shared/ini_file.h"
#include "shared/text_utils.h"
#include "ui/import/smi_page_helpers.h"

namespace kivu {

// ---- employer ----

void TframeSMIPageEmployer::InitPage() {
  TLoadingScope loading(FLoading);
  QWidget* p = lctrlData;
  auto* row = new QHBoxLayout;
  cmbEmployer = new QComboBox(p);
  btnEdit = new QPushButton("Edit...", p);
  btnEdit->setToolTip("Employer Editor");
  row->addWidget(new QLabel("Employer File", p));
  row->addWidget(cmbEmployer, 1);
  row->addWidget(btnEdit);
  lctrlDataGroup_Root->addLayout(row);
  cmbFedW4 = new QComboBox(p);
  FillPositions(cmbFedW4, FedW4OptionTexts());
  lctrlDataGroup_Root->addWidget(CaptionedRow(p, "Federal W-4 Form Withholding", cmbFedW4));
  chkPercentAndDollar = new QCheckBox(
      "Import values for qualified plan (pre-tax or after Roth contributions values) can be either a dollar or a "
      "percent value.",
      p);
  lctrlDataGroup_Root->addWidget(chkPercentAndDollar);
  lctrlDataGroup_Root->addWidget(BoldLabel(p, "Hint"));
  lctrlDataGroup_Root->addWidget(new QLabel("The Employer Editor button on the right may be clicked on to edit the "
                                            "employer file (or create a new employer file).",
                                            p));
  lctrlDataGroup_Root->addWidget(BoldLabel(p, "Hint"));
  lctrlDataGroup_Root->addWidget(new QLabel("If unchecked, the field to import (dollar or percent) will be "
                                            "determined by the employer file's 'Employer Contribution Method'.",
                                            p));
  lctrlDataGroup_Root->addStretch(1);
  FillEmployers();
  connect(btnEdit, &QPushButton::clicked, this, [this] { EditEmployer(); });
  connect(cmbEmployer, &QComboBox::currentIndexChanged, this, [this] {
    if (Loading()) return;
    DoDataChanged();
    UpdatePage();
  });
  UpdatePage();
}

void TframeSMIPageEmployer::FillEmployers() {
  TLoadingScope loading(FLoading);
  const int selected = SelectedValue(cmbEmployer, -1);
  std::vector<std::pair<std::string, int>> names;
  ImportData().Employers().GetEmployerNames(names, false);
  std::sort(names.begin(), names.end(),
            [](const auto& a, const auto& b) { return CompareText(a.first, b.first) < 0; });
  cmbEmployer->clear();
  for (const auto& [name, id] : names) cmbEmployer->addItem(Q(name), id);
  cmbEmployer->setCurrentIndex(-1);
  if (selected > 0) SelectByValue(cmbEmployer, selected);
}

void TframeSMIPageEmployer::EditEmployer() {
  DoEditEmployerFile(SelectedValue(cmbEmployer, -1));
  FillEmployers();
  DoDataChanged();
  UpdatePage();
}

void TframeSMIPageEmployer::UpdatePage() { chkPercentAndDollar->setEnabled(SelectedValue(cmbEmployer, -1) > 0); }

void TframeSMIPageEmployer::FocusPage() {
  UpdatePage();
  cmbEmployer->setFocus();
}

bool TframeSMIPageEmployer::PageOkay() const {
  const int id = SelectedValue(cmbEmployer, -1);
  return cmbEmployer->currentIndex() >= 0 && ImportData().Employers().EmployerIDExists(id);
}

void TframeSMIPageEmployer::StoreControls() {
  Settings().EmployerID = SelectedValue(cmbEmployer, -1);
  Settings().FedW4Method = static_cast<TSMFedW4Option>(SelectedValue(cmbFedW4, smf4oAfter2019));
  Settings().AllowDollarAndPercentContrib = chkPercentAndDollar->isChecked();
}

void TframeSMIPageEmployer::SaveSettings() {
  StoreControls();
  if (Settings().EmployerID > 0) ImportData().Employers().LoadEmployer(Settings().EmployerID, Settings().Employer());
}

void TframeSMIPageEmployer::SaveToINIFile(TMemIniFile& aIF) {
  StoreControls();
  Settings().SaveSectionToINI(aIF, smssEmployer);
}

void TframeSMIPageEmployer::LoadFromINIFile(const TMemIniFile& aIF) {
  Settings().LoadSectionFromINI(aIF, smssEmployer);
  TLoadingScope loading(FLoading);
  cmbEmployer->setCurrentIndex(-1);
  SelectByValue(cmbEmployer, Settings().EmployerID);
  SelectByValue(cmbFedW4, Settings().FedW4Method);
  chkPercentAndDollar->setChecked(Settings().AllowDollarAndPercentContrib);
  UpdatePage();
}

// ---- data options ----

void TframeSMIPageConvertData::InitPage() {
  TLoadingScope loading(FLoading);
  QWidget* p = lctrlData;
  auto* config = new QPushButton("Options", p);
  config->setObjectName("btnConfig");
  auto* menu = new QMenu(config);
  actAllowSec125 = menu->addAction("Allow Section 125 to be Modified");
  actAllowSec125->setCheckable(true);
  actAllowContrib = menu->addAction("Allow Contribution Percent to be Modified");
  actAllowContrib->setCheckable(true);
  config->setMenu(menu);
  lctrlDataGroup_Root->addWidget(config, 0, Qt::AlignRight);

  grpIncome = new QGroupBox("Income", p);
  auto* il = new QVBoxLayout(grpIncome);
  auto* intro = new QLabel("KIVU requires that the value for the paycheck income is an individual paycheck. Select "
                           "the method to modified the value of the \"Income\" field:",
                           grpIncome);
  intro->setWordWrap(true);
  il->addWidget(intro);
  rbIncomePayPerYear = new QRadioButton("Divide the \"Income\" value by the number of paychecks per year.", grpIncome);
  rbIncomeCustom = new QRadioButton("Divide the \"Income\" value by a custom number.", grpIncome);
  spnCustomNumber = new QSpinBox(grpIncome);
  spnCustomNumber->setRange(1, 52);
  rbIncomeCorrect = new QRadioButton("The \"Income\" field is correct. Do not modify the value.", grpIncome);
  il->addWidget(rbIncomePayPerYear);
  il->addWidget(rbIncomeCustom);
  il->addWidget(CaptionedRow(grpIncome, "Custom number", spnCustomNumber));
  il->addWidget(rbIncomeCorrect);
  lctrlDataGroup_Root->addWidget(grpIncome);

  grpState = new QGroupBox("State for Withholding", p);
  auto* sl = new QVBoxLayout(grpState);
  chkCustomState = new QCheckBox("Use the Import State Name for Withholding Taxes", grpState);
  sl->addWidget(chkCustomState);
  lctrlDataGroup_Root->addWidget(grpState);

  grpSec125 = new QGroupBox("Section 125/Cafeteria Plan", p);
  auto* s125 = new QVBoxLayout(grpSec125);
  spnSec125 = new QSpinBox(grpSec125);
  spnSec125->setRange(1, 99);
  s125->addWidget(CaptionedRow(
      grpSec125, "Enter the number of paychecks that the value imported to the \"Sec 125\" field represents",
      spnSec125));
  lctrlDataGroup_Root->addWidget(grpSec125);

  grpContrib = new QGroupBox("Qualified Plan Contribution", p);
  auto* cl = new QVBoxLayout(grpContrib);
  auto* text = new QLabel(
      "The qualified plan contribution needs to be a percentage of income (e.g. 5.00%). Some imported data may "
      "have the value as a fraction (e.g. 0.05). If so, it needs to be converted to a full percentage value. Should "
      "WQH convert the qualified plan contribution value?",
      grpContrib);
  text->setWordWrap(true);
  cl->addWidget(text);
  rbNoConvert = new QRadioButton("Do not convert the value. The value is already correct.", grpContrib);
  rbConvert = new QRadioButton("Convert the value. It needs to be multiplied by 100.", grpContrib);
  cl->addWidget(rbNoConvert);
  cl->addWidget(rbConvert);
  lctrlDataGroup_Root->addWidget(grpContrib);
  lctrlDataGroup_Root->addStretch(1);

  auto refresh = [this] {
    if (Loading()) return;
    UpdatePage();
    DoDataChanged();
  };
  for (QRadioButton* b : {rbIncomePayPerYear, rbIncomeCustom, rbIncomeCorrect})
    connect(b, &QRadioButton::toggled, this, refresh);
  connect(actAllowSec125, &QAction::toggled, this, refresh);
  connect(actAllowContrib, &QAction::toggled, this, refresh);
  for (QRadioButton* b : {rbNoConvert, rbConvert})
    connect(b, &QRadioButton::toggled, this, [this] {
      if (!Loading()) DoDataChanged();
    });
  UpdatePage();
}

void TframeSMIPageConvertData::UpdatePage() {
  grpIncome->setEnabled(IsFieldImported("Income"));
  spnCustomNumber->setEnabled(rbIncomeCustom->isChecked());
  grpState->setEnabled(IsFieldImported("State"));
  grpSec125->setVisible(actAllowSec125->isChecked());
  grpSec125->setEnabled(IsFieldImported("Sec125"));
  grpContrib->setVisible(actAllowContrib->isChecked());
  grpContrib->setEnabled(IsFieldImported("QualifiedPlan_1_Percent") || IsFieldImported("QualifiedPlan_1_Dollar"));
}

bool TframeSMIPageConvertData::PageOkay() const {
  return grpContrib->isHidden() || rbNoConvert->isChecked() || rbConvert->isChecked();
}

void TframeSMIPageConvertData::SaveSettings() {
  TSMIDataConversion& c = Settings().DataConversion();
  c.AllowCustomStates = chkCustomState->isChecked();
  c.IncomeConvertMethod = rbIncomePayPerYear->isChecked() ? icmPayPerYear
                          : rbIncomeCustom->isChecked()   ? icmCustom
                                                          : icmNone;
  c.ImportCustomNumChecks = spnCustomNumber->value();
  c.ConvertContribPercent = !grpContrib->isHidden() && rbConvert->isChecked();
  c.ConvertSec125 = !grpSec125->isHidden() && spnSec125->value() > 0;
  c.SetSec125NumChecks(spnSec125->value());
  c.QualifiedPlanConversion = grpContrib->isHidden() ? 1 : rbNoConvert->isChecked() ? 1 : rbConvert->isChecked() ? 2 : 0;
  c.AllowSec125Convert = actAllowSec125->isChecked();
  c.AllowContribConvert = actAllowContrib->isChecked();
}

void TframeSMIPageConvertData::SaveToINIFile(TMemIniFile& aIF) {
  SaveSettings();
  Settings().SaveSectionToINI(aIF, smssDataConversion);
}

void TframeSMIPageConvertData::ShowSettings() {
  TLoadingScope loading(FLoading);
  const TSMIDataConversion& c = Settings().DataConversion();
  chkCustomState->setChecked(c.AllowCustomStates);
  SetCheckedQuietly({rbIncomePayPerYear, rbIncomeCustom, rbIncomeCorrect},
                    c.IncomeConvertMethod == icmPayPerYear ? 0 : c.IncomeConvertMethod == icmCustom ? 1 : 2);
  spnCustomNumber->setValue(c.ImportCustomNumChecks);
  SetCheckedQuietly({rbNoConvert, rbConvert}, c.QualifiedPlanConversion == 1   ? 0
                                              : c.QualifiedPlanConversion == 2 ? 1
                                                                               : -1);
  spnSec125->setValue(c.Sec125NumChecks());
  actAllowSec125->setChecked(c.AllowSec125Convert);
  actAllowContrib->setChecked(c.AllowContribConvert);
}

void TframeSMIPageConvertData::LoadFromINIFile(const TMemIniFile& aIF) {
  Settings().LoadSectionFromINI(aIF, smssDataConversion);
  ShowSettings();
  UpdatePage();
}

// ---- default values ----

namespace {

constexpr int kFieldRole = Qt::UserRole + 1;
constexpr int kValueRole = Qt::UserRole + 2;
constexpr int kActiveColumn = 1;
constexpr int kValueColumn = 2;

bool IsRetireField(const std::string& aField) { return SameText(aField, "RetireDate") || SameText(aField, "RetireAge"); }
std::string OtherRetireField(const std::string& aField) {
  return SameText(aField, "RetireDate") ? "RetireAge" : "RetireDate";
}

}  // namespace

void TframeSMIPageDefaults::InitPage() {
  TLoadingScope loading(FLoading);
  QWidget* p = lctrlData;
  auto* row = new QHBoxLayout;
  chkQuickGapMode = new QCheckBox("Set Initial Quick Gap Data Entry Mode", p);
  cmbQuickGapMode = new QComboBox(p);
  cmbQuickGapMode->addItem("Detail", 0);
  cmbQuickGapMode->addItem("Simple", 1);
  cmbQuickGapMode->setCurrentIndex(0);
  row->addWidget(chkQuickGapMode);
  row->addWidget(cmbQuickGapMode, 1);
  lctrlDataGroup_Root->addLayout(row);
  vgDefaults = new QTreeWidget(p);
  vgDefaults->setColumnCount(3);
  vgDefaults->setHeaderLabels({"Field", "Active", "Value"});
  vgDefaults->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  vgDefaults->setEditTriggers(QAbstractItemView::AllEditTriggers);
  lctrlDataGroup_Root->addWidget(vgDefaults, 1);
  connect(chkQuickGapMode, &QCheckBox::toggled, this, [this] { UpdatePage(); });
  connect(vgDefaults, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* aItem, int aColumn) {
    if (FUpdatingGrid || !aItem->parent()) return;
    if (aColumn == kActiveColumn) UpdateDefaultsGrid(aItem);
    else if (aColumn == kValueColumn && aItem->checkState(kActiveColumn) == Qt::Checked)
      aItem->setData(kValueColumn, kValueRole, aItem->text(kValueColumn));
  });
  UpdatePage();
}

void TframeSMIPageDefaults::UpdatePage() { cmbQuickGapMode->setEnabled(chkQuickGapMode->isChecked()); }

QTreeWidgetItem* TframeSMIPageDefaults::RowOf(const std::string& aField) const {
  for (int c = 0; c < vgDefaults->topLevelItemCount(); ++c) {
    QTreeWidgetItem* category = vgDefaults->topLevelItem(c);
    for (int i = 0; i < category->childCount(); ++i)
      if (SameText(S(category->child(i)->data(0, kFieldRole).toString()), aField)) return category->child(i);
  }
  return nullptr;
}

bool TframeSMIPageDefaults::IsActive(const std::string& aField) const {
  const QTreeWidgetItem* row = RowOf(aField);
  return row && row->checkState(kActiveColumn) == Qt::Checked;
}

bool TframeSMIPageDefaults::IsValueEditable(const std::string& aField) const {
  const QTreeWidgetItem* row = RowOf(aField);
  return row && (row->flags() & Qt::ItemIsEditable);
}

void TframeSMIPageDefaults::SetActive(const std::string& aField, bool aActive) {
  if (QTreeWidgetItem* row = RowOf(aField)) row->setCheckState(kActiveColumn, aActive ? Qt::Checked : Qt::Unchecked);
}

void TframeSMIPageDefaults::SetValue(const std::string& aField, const QString& aValue) {
  if (QTreeWidgetItem* row = RowOf(aField)) {
    row->setData(kValueColumn, kValueRole, aValue);
    if (row->checkState(kActiveColumn) == Qt::Checked) row->setText(kValueColumn, aValue);
  }
}

void TframeSMIPageDefaults::BuildGrid() {
  if (vgDefaults->topLevelItemCount() > 0) ReadGrid();
  FUpdatingGrid = true;
  vgDefaults->clear();
  auto* calculation = new QTreeWidgetItem(vgDefaults, QStringList{"Calculation"});
  auto* information = new QTreeWidgetItem(vgDefaults, QStringList{"Information"});
  std::string name, value;
  for (const std::string& field : Fields().GetUnassignedFields()) {
    const TImportFieldDef* def = ImportData().mdImportData().FieldByName(field);
    if (!def) continue;
    QString defaultValue;
    bool listed = false;
    for (const std::string& line : FDefaults)
      if (ParseDefaultValueLine(line, name, value) && SameText(name, field)) {
        defaultValue = Q(value);
        listed = true;
      }
    if (ImportData().IsLocalTaxField(field)) defaultValue = "0";
    else if (!listed) defaultValue = Q(ImportData().GetDefaultFieldValue(field).ToString());
    auto* row = new QTreeWidgetItem(def->Tag == kImportTagInformation ? information : calculation);
    row->setText(0, Q(def->Label));
    row->setData(0, kFieldRole, Q(def->Name));
    row->setFlags((row->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
    row->setCheckState(kActiveColumn, Qt::Unchecked);
    row->setData(kValueColumn, kValueRole, defaultValue);
    row->setText(kValueColumn, "N/A");
  }
  vgDefaults->expandAll();
  FUpdatingGrid = false;
  LoadDefaultValues();
  UpdateDefaultsGrid(nullptr);
}

void TframeSMIPageDefaults::LoadDefaultValues() {
  FUpdatingGrid = true;
  std::string name, value;
  for (const std::string& line : FDefaults) {
    if (!ParseDefaultValueLine(line, name, value)) continue;
    name = Trim(name);
    value = Trim(value);
    if (name.empty() || value.empty()) continue;
    if (QTreeWidgetItem* row = RowOf(name)) {
      row->setCheckState(kActiveColumn, Qt::Checked);
      row->setData(kValueColumn, kValueRole, Q(value));
    }
  }
  FUpdatingGrid = false;
}

void TframeSMIPageDefaults::UpdateDefaultsGrid(QTreeWidgetItem* aChanged) {
  FUpdatingGrid = true;
  // The retirement date and the retirement age exclude each other.
  if (aChanged && aChanged->checkState(kActiveColumn) == Qt::Checked) {
    const std::string field = S(aChanged->data(0, kFieldRole).toString());
    if (IsRetireField(field))
      if (QTreeWidgetItem* other = RowOf(OtherRetireField(field))) other->setCheckState(kActiveColumn, Qt::Unchecked);
  }
  for (int c = 0; c < vgDefaults->topLevelItemCount(); ++c) {
    QTreeWidgetItem* category = vgDefaults->topLevelItem(c);
    for (int i = 0; i < category->childCount(); ++i) {
      QTreeWidgetItem* row = category->child(i);
      const std::string field = S(row->data(0, kFieldRole).toString());
      const bool active = row->checkState(kActiveColumn) == Qt::Checked;
      bool editable = active;
      if (IsRetireField(field)) {
        const QTreeWidgetItem* other = RowOf(OtherRetireField(field));
        if (other && other->checkState(kActiveColumn) == Qt::Checked &&
            !other->data(kValueColumn, kValueRole).toString().trimmed().isEmpty())
          editable = false;
      }
      row->setFlags(editable ? row->flags() | Qt::ItemIsEditable : row->flags() & ~Qt::ItemIsEditable);
      row->setText(kValueColumn, active ? row->data(kValueColumn, kValueRole).toString() : QString("N/A"));
    }
  }
  FUpdatingGrid = false;
}

void TframeSMIPageDefaults::ReadGrid() {
  FDefaults.clear();
  for (int c = 0; c < vgDefaults->topLevelItemCount(); ++c) {
    QTreeWidgetItem* category = vgDefaults->topLevelItem(c);
    for (int i = 0; i < category->childCount(); ++i) {
      QTreeWidgetItem* row = category->child(i);
      const QString value = row->data(kValueColumn, kValueRole).toString();
      if (row->checkState(kActiveColumn) == Qt::Checked && !value.trimmed().isEmpty())
        FDefaults.push_back(DefaultValueLine(S(row->data(0, kFieldRole).toString()), S(value)));
    }
  }
}

void TframeSMIPageDefaults::FocusPage() {
  BuildGrid();
  vgDefaults->setFocus();
  if (vgDefaults->topLevelItemCount() > 0) vgDefaults->setCurrentItem(vgDefaults->topLevelItem(0));
}

void TframeSMIPageDefaults::StoreControls() {
  if (vgDefaults->topLevelItemCount() > 0) ReadGrid();
  Settings().DefaultValues = FDefaults;
  Settings().SetQuickGapInputMode = chkQuickGapMode->isChecked();
  Settings().QuickGapInputMode = std::max(0, cmbQuickGapMode->currentIndex());
}

void TframeSMIPageDefaults::SaveSettings() {
  StoreControls();
  // Defaulted fields are written by the import like associated ones.
  Settings().ImportedFields = Fields().GetImportedFieldNames(false, true);
}

void TframeSMIPageDefaults::SaveToINIFile(TMemIniFile& aIF) {
  StoreControls();
  Settings().SaveSectionToINI(aIF, smssDefaultValues);
}

void TframeSMIPageDefaults::LoadFromINIFile(const TMemIniFile& aIF) {
  Settings().LoadSectionFromINI(aIF, smssDefaultValues);
  FDefaults = Settings().DefaultValues;
  vgDefaults->clear();
  chkQuickGapMode->setChecked(Settings().SetQuickGapInputMode);
  cmbQuickGapMode->setCurrentIndex(std::clamp(Settings().QuickGapInputMode, 0, 1));
  UpdatePage();
}

// ---- auto-increase ----

namespace {

QDoubleSpinBox* PercentSpin(QWidget* aParent) {
  auto* s = new QDoubleSpinBox(aParent);
  s->setRange(0, 100);
  s->setDecimals(2);
  s->setSuffix("%");
  return s;
}

}  // namespace

void TframeSMIPageAutoInc::InitPage() {
  TLoadingScope loading(FLoading);
  QWidget* p = lctrlData;
  chkAllow = new QCheckBox("Allow Auto-Increase on Current Contributions", p);
  lctrlDataGroup_Root->addWidget(chkAllow);
  grpAccounts = new QGroupBox("Annual Increase Accounts", p);
  auto* al = new QVBoxLayout(grpAccounts);
  cmbAct = new QComboBox(grpAccounts);
  FillPositions(cmbAct, AutoIncActTexts());
  cmbAct->setCurrentIndex(smaiaPreTax);
  spnPercent = PercentSpin(grpAccounts);
  spnPercent->setValue(1.0);
  al->addWidget(CaptionedRow(grpAccounts, "Account(s) for Auto-Increase", cmbAct));
  al->addWidget(CaptionedRow(grpAccounts, "Annual Increase per Account", spnPercent));
  lctrlDataGroup_Root->addWidget(grpAccounts);
  grpLimits = new QGroupBox("Limit Increases", p);
  auto* ll = new QVBoxLayout(grpLimits);
  spnMaxContrib = PercentSpin(grpLimits);
  spnMaxContrib->setValue(6.0);
  QWidget* maxRow = CaptionedRow(grpLimits, "Limit Maximum Contribution to Each Account", spnMaxContrib);
  lblMaxContrib = maxRow->findChild<QLabel*>();
  ll->addWidget(maxRow);
  auto* incRow = new QHBoxLayout;
  chkLimitMaxInc = new QCheckBox("Limit Maximum Increase to Each Account", grpLimits);
  spnMaxInc = PercentSpin(grpLimits);
  spnMaxInc->setValue(6.0);
  incRow->addWidget(chkLimitMaxInc);
  incRow->addWidget(spnMaxInc);
  ll->addLayout(incRow);
  lblError = new QLabel("Error: Value for \"Limit Maximum Increase to Each Account\" must be greater than 0%.", grpLimits);
  lblError->setStyleSheet("color: red");
  ll->addWidget(lblError);
  chkOnlyOneAct = new QCheckBox("If the Participant is only making Contributions to One Account, Only Increase "
                                "Contributsion to that Account",
                                grpLimits);
  chkDoubleInc = new QCheckBox("Double Increase when Only Increasing One Account", grpLimits);
  ll->addWidget(chkOnlyOneAct);
  ll->addWidget(chkDoubleInc);
  lctrlDataGroup_Root->addWidget(grpLimits);
  lctrlDataGroup_Root->addStretch(1);
  auto changed = [this] {
    if (Loading()) return;
    DoDataChanged();
    UpdatePage();
  };
  for (QCheckBox* c : {chkAllow, chkLimitMaxInc, chkOnlyOneAct, chkDoubleInc}) connect(c, &QCheckBox::toggled, this, changed);
  connect(cmbAct, &QComboBox::currentIndexChanged, this, changed);
  for (QDoubleSpinBox* s : {spnPercent, spnMaxContrib, spnMaxInc}) connect(s, &QDoubleSpinBox::editingFinished, this, changed);
  UpdatePage();
}

bool TframeSMIPageAutoInc::PageVisible() const {
  const TSMImportSettings& s = Settings();
  return s.FieldUsed("AutoInc") && (s.FieldUsed("QualifiedPlan_1_Percent") || s.FieldUsed("QualifiedPlan_1_Dollar"));
}

void TframeSMIPageAutoInc::UpdatePage() {
  const bool allowed = chkAllow->isChecked();
  grpAccounts->setEnabled(allowed);
  grpLimits->setEnabled(allowed);
  const bool roth = Settings().FieldUsed("QualifiedPlan_1_RothPercent") || Settings().FieldUsed("QualifiedPlan_1_RothDollar");
  cmbAct->setEnabled(roth);
  if (!roth) {
    TLoadingScope loading(FLoading);
    cmbAct->setCurrentIndex(smaiaPreTax);
  }
  chkOnlyOneAct->setEnabled(roth && cmbAct->currentIndex() == smaiaBoth);
  chkDoubleInc->setEnabled(chkOnlyOneAct->isEnabled() && chkOnlyOneAct->isChecked());
  spnMaxInc->setEnabled(chkLimitMaxInc->isChecked());
  lblMaxContrib->setStyleSheet(spnMaxContrib->value() == 0 ? "color: red" : "");
  lblError->setVisible(chkLimitMaxInc->isChecked() && spnMaxInc->value() == 0);
}

void TframeSMIPageAutoInc::FocusPage() {
  chkAllow->setFocus();
  UpdatePage();
}

bool TframeSMIPageAutoInc::PageOkay() const {
  return spnMaxContrib->value() != 0 && !(chkLimitMaxInc->isChecked() && spnMaxInc->value() == 0);
}

void TframeSMIPageAutoInc::SaveSettings() {
  TSMIAutoIncConfig& a = Settings().AutoIncConfig();
  a.Active = chkAllow->isChecked();
  a.Act = static_cast<TSMAutoIncAct>(std::max(0, cmbAct->currentIndex()));
  a.Percent = spnPercent->value();
  a.OnlyIncActWithContribs = chkOnlyOneAct->isChecked();
  a.DoubleIncWhenOnlyOneAct = chkDoubleInc->isChecked();
  a.MaxActContrib = spnMaxContrib->value();
  a.HasMaxInc = chkLimitMaxInc->isChecked();
  a.MaxInc = spnMaxInc->value();
}

void TframeSMIPageAutoInc::SaveToINIFile(TMemIniFile& aIF) {
  SaveSettings();
  Settings().SaveSectionToINI(aIF, smssAutoIncContrib);
}

void TframeSMIPageAutoInc::ShowSettings() {
  TLoadingScope loading(FLoading);
  const TSMIAutoIncConfig& a = Settings().AutoIncConfig();
  chkAllow->setChecked(a.Active);
  cmbAct->setCurrentIndex(a.Act);
  spnPercent->setValue(a.Percent);
  chkOnlyOneAct->setChecked(a.OnlyIncActWithContribs);
  chkDoubleInc->setChecked(a.DoubleIncWhenOnlyOneAct);
  spnMaxContrib->setValue(a.MaxActContrib);
  chkLimitMaxInc->setChecked(a.HasMaxInc);
  spnMaxInc->setValue(a.MaxInc);
}

void TframeSMIPageAutoInc::LoadFromINIFile(const TMemIniFile& aIF) {
  Settings().LoadSectionFromINI(aIF, smssAutoIncContrib);
  ShowSettings();
  UpdatePage();
}

}  // namespace kivu
