#include "shell/main/employer_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "datamodules/employer_files.h"
#include "datamodules/master_dm.h"
#include "plans/employer/employer.h"
#include "plans/employer/withholding_period.h"
#include "plans/plan/pension_plan.h"
#include "plans/tax/tax_tables.h"
#include "shared/text_utils.h"
#include "ui/framework/button_edit.h"
#include "ui/framework/dialogs.h"

namespace kivu {

namespace {

constexpr int kIDRole = Qt::UserRole;
constexpr const char* kNewEmployerCaption = "(new employer)";
constexpr const char* kNoneCaption = "(none)";
// The settings page of the paycheck calculator, where the default employer
// and rates are kept.
constexpr const char* kEmployerSetupName = "Paycheck:Calculator";

// Chooses the item of aValue; one not listed is added, so it is not lost.
void ChooseValue(QComboBox& aList, int aValue) {
  int index = aList.findData(aValue);
  if (index < 0) {
    aList.addItem(QString("(%1)").arg(aValue), aValue);
    index = aList.count() - 1;
  }
  aList.setCurrentIndex(index);
}

QLineEdit* AddLine(QFormLayout* aForm, QWidget* aParent, const char* aName, const char* aCaption, int aMaxLength) {
  auto* edit = new QLineEdit(aParent);
  edit->setObjectName(aName);
  edit->setMaxLength(aMaxLength);
  aForm->addRow(aCaption, edit);
  return edit;
}

QDoubleSpinBox* AddRate(QFormLayout* aForm, QWidget* aParent, const char* aName, const char* aCaption) {
  auto* rate = new QDoubleSpinBox(aParent);
  rate->setObjectName(aName);
  rate->setRange(0, 100);
  rate->setDecimals(3);
  rate->setSuffix(" %");
  aForm->addRow(aCaption, rate);
  return rate;
}

}  // namespace

TfrmEmployer::TfrmEmployer(QWidget* aOwner)
    : TKIVUBaseForm(aOwner, Qt::Dialog),
      FFiles(std::make_unique<TEmployerFiles>(GetMasterDM().DBAccess())),
      FEmployer(std::make_unique<TEmployer>()) {
  setObjectName("frmEmployer");
  setWindowTitle("Employer Files");
  auto* outer = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  outer->addLayout(body, 1);

  auto* left = new QVBoxLayout;
  lstEmployers = new QListWidget(this);
  lstEmployers->setObjectName("lstEmployers");
  left->addWidget(lstEmployers, 1);
  auto* listButtons = new QHBoxLayout;
  btnNew = new QPushButton("&New", this);
  btnNew->setObjectName("btnNew");
  btnDelete = new QPushButton("&Delete", this);
  btnDelete->setObjectName("btnDelete");
  listButtons->addWidget(btnNew);
  listButtons->addWidget(btnDelete);
  left->addLayout(listButtons);
  body->addLayout(left);

  auto* form = new QFormLayout;
  edtName = AddLine(form, this, "edtName", "Employer &name:", kEmployerNameLength);
  spnPayPerYear = new QSpinBox(this);
  spnPayPerYear->setObjectName("spnPayPerYear");
  spnPayPerYear->setRange(0, 365);
  form->addRow("&Pay periods a year:", spnPayPerYear);
  cmbWithholdingTable = new QComboBox(this);
  cmbWithholdingTable->setObjectName("cmbWithholdingTable");
  for (int table = wtWeekly; table <= wtCustom; ++table)
    cmbWithholdingTable->addItem(QString::fromStdString(WithholdingTableCaption(static_cast<TWithholdingTable>(table))),
                                 table);
  form->addRow("&Withholding table:", cmbWithholdingTable);
  lblWithholdingNote = new QLabel(this);
  lblWithholdingNote->setObjectName("lblWithholdingNote");
  lblWithholdingNote->setWordWrap(true);
  lblWithholdingNote->setVisible(false);
  form->addRow("", lblWithholdingNote);
  edtAddress = AddLine(form, this, "edtAddress", "&Address:", 200);
  edtCity = AddLine(form, this, "edtCity", "&City:", 50);
  edtState = AddLine(form, this, "edtState", "&State:", 10);
  edtZip = AddLine(form, this, "edtZip", "&Zip:", 10);
  edtContactName = AddLine(form, this, "edtContactName", "Contact na&me:", 50);
  edtContactPhone = AddLine(form, this, "edtContactPhone", "Contact &phone:", 20);
  edtContactPhoneExt = AddLine(form, this, "edtContactPhoneExt", "Phone e&xt.:", 10);
  chkDefaultRates = new QCheckBox("&Use default rates", this);
  chkDefaultRates->setObjectName("chkDefaultRates");
  form->addRow("", chkDefaultRates);
  spnFICA = AddRate(form, this, "spnFICA", "&FICA rate:");
  spnMedicare = AddRate(form, this, "spnMedicare", "M&edicare rate:");
  cmbStateTaxTable = new QComboBox(this);
  cmbStateTaxTable->setObjectName("cmbStateTaxTable");
  form->addRow("State &tax table:", cmbStateTaxTable);
  cmbPensionPlan = new QComboBox(this);
  cmbPensionPlan->setObjectName("cmbPensionPlan");
  form->addRow("&Retirement plan:", kui::WithEllipsisButton(*cmbPensionPlan, btnEditPlan));
  btnEditPlan->setToolTip("Edit the retirement plan");
  memNotes = new QPlainTextEdit(this);
  memNotes->setObjectName("memNotes");
  form->addRow("N&otes:", memNotes);
  body->addLayout(form, 1);

  auto* buttons = new QDialogButtonBox(this);
  btnSettings = buttons->addButton("&Settings...", QDialogButtonBox::ResetRole);
  btnSettings->setObjectName("btnSettings");
  btnOK = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
  btnCancel->setObjectName("btnCancel");
  outer->addWidget(buttons);

  for (QLineEdit* edit : {edtName, edtAddress, edtCity, edtState, edtZip, edtContactName, edtContactPhone,
                          edtContactPhoneExt})
    connect(edit, &QLineEdit::textEdited, this, [this] { EditorsChanged(); });
  connect(spnPayPerYear, &QSpinBox::valueChanged, this, [this] { EditorsChanged(); });
  connect(spnPayPerYear, &QSpinBox::valueChanged, this, [this] { PayPerYearEdited(); });
  connect(cmbWithholdingTable, &QComboBox::currentIndexChanged, this, [this] {
    EditorsChanged();
    UpdateWithholdingNote();
  });
  for (QComboBox* list : {cmbStateTaxTable, cmbPensionPlan})
    connect(list, &QComboBox::currentIndexChanged, this, [this] { EditorsChanged(); });
  connect(btnEditPlan, &QToolButton::clicked, this, [this] { EditPlanClick(); });
  connect(btnSettings, &QPushButton::clicked, this, [this] { SettingsClick(); });
  for (QDoubleSpinBox* spin : {spnFICA, spnMedicare})
    connect(spin, &QDoubleSpinBox::valueChanged, this, [this] { EditorsChanged(); });
  connect(chkDefaultRates, &QCheckBox::toggled, this, [this] { EditorsChanged(); });
  connect(memNotes, &QPlainTextEdit::textChanged, this, [this] { EditorsChanged(); });
  connect(lstEmployers, &QListWidget::currentRowChanged, this, [this](int aRow) { ListRowChanged(aRow); });
  connect(btnNew, &QPushButton::clicked, this, [this] { NewEmployer(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteEmployer(); });
  connect(btnOK, &QPushButton::clicked, this, [this] {
    if (PostEmployer()) SetModalResult(mrOk);
  });
  connect(btnCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  FillStateTaxTables();
  FillPensionPlans();
  SetEmployerID(0);
}

void TfrmEmployer::FillStateTaxTables() {
  const QSignalBlocker block(cmbStateTaxTable);
  cmbStateTaxTable->clear();
  cmbStateTaxTable->addItem(kNoneCaption, 0);
  TNamedIDList tables;
  TaxTables().GetTaxTableNames(true, true, tables);
  for (const TNamedID& table : tables) cmbStateTaxTable->addItem(QString::fromStdString(table.Name), table.ID);
}

void TfrmEmployer::FillPensionPlans() {
  const QSignalBlocker block(cmbPensionPlan);
  const QVariant chosen = cmbPensionPlan->currentData();
  cmbPensionPlan->clear();
  cmbPensionPlan->addItem(kNoneCaption, 0);
  for (const TPlanChoiceItem& item : GetMasterDM().rptitmPensionPlansWithFed().Items())
    cmbPensionPlan->addItem(QString::fromStdString(item.Text), item.Value);
  if (chosen.isValid()) ChooseValue(*cmbPensionPlan, chosen.toInt());
}

// A custom plan opens in the custom plan editor; the library's plans are
// chosen on the retirement-plans settings page.
void TfrmEmployer::EditPlanClick() {
  const int planID = cmbPensionPlan->currentData().toInt();
  if (TPensionPlan::IsCustomPlan(planID)) {
    if (OnEditCustomRetirePlan) OnEditCustomRetirePlan(this, planID);
  } else if (OnEditSetup) {
    OnEditSetup(this, kRetirementPlansSetupName, "");
  }
  // The editor may have renamed, added or hidden plans.
  FillPensionPlans();
}

void TfrmEmployer::SettingsClick() {
  if (OnEditSetup) OnEditSetup(this, kEmployerSetupName, "");
  FillPensionPlans();
}

TfrmEmployer::~TfrmEmployer() = default;

int TfrmEmployer::EmployerID() const { return FEmployer->EmployerID(); }

void TfrmEmployer::SetEmployerID(int aEmployerFileID) { FillList(aEmployerFileID); }

void TfrmEmployer::FillList(int aSelectID) {
  FLoading = true;
  lstEmployers->clear();
  int select = 0;
  for (const TEmployerFileItem& item : FFiles->List()) {
    auto* row = new QListWidgetItem(QString::fromStdString(item.EmployerName), lstEmployers);
    row->setData(kIDRole, item.EmployerID);
    if (item.EmployerID == aSelectID) select = lstEmployers->count() - 1;
  }
  FLoading = false;
  FShownRow = -1;
  if (lstEmployers->count() == 0) {
    ShowEmployer(0);
    return;
  }
  lstEmployers->setCurrentRow(select);
  if (FShownRow != select) ListRowChanged(select);
}

void TfrmEmployer::ShowEmployer(int aEmployerID) {
  auto employer = std::make_unique<TEmployer>();
  if (aEmployerID <= 0 || !FFiles->Load(aEmployerID, *employer)) {
    employer->SetEmployerID(0);
    employer->SetUseDefaultFICAMedicareRates(true);
    employer->SetWithholdingTable(WithholdingTableForPayPerYear(employer->PayPerYear()));
  }
  FEmployer = std::move(employer);
  EmployerToControls();
}

void TfrmEmployer::ListRowChanged(int aRow) {
  if (FLoading || aRow == FShownRow) return;
  // The employer shown is stored before another one replaces it.
  if (FShownRow >= 0 && FModified && !PostEmployer()) {
    FLoading = true;
    lstEmployers->setCurrentRow(FShownRow);
    FLoading = false;
    return;
  }
  // An unsaved new employer left without a change goes from the list.
  if (FShownRow >= 0 && FShownRow < lstEmployers->count() &&
      lstEmployers->item(FShownRow)->data(kIDRole).toInt() == 0) {
    FLoading = true;
    delete lstEmployers->takeItem(FShownRow);
    if (FShownRow < aRow) --aRow;
    lstEmployers->setCurrentRow(aRow);
    FLoading = false;
  }
  FShownRow = aRow;
  ShowEmployer(aRow >= 0 ? lstEmployers->item(aRow)->data(kIDRole).toInt() : 0);
}

void TfrmEmployer::EmployerToControls() {
  FLoading = true;
  const TERContactInfo& contact = FEmployer->Contact();
  edtName->setText(QString::fromStdString(FEmployer->EmployerName()));
  spnPayPerYear->setValue(FEmployer->PayPerYear());
  FShownPayPerYear = FEmployer->PayPerYear();
  cmbWithholdingTable->setCurrentIndex(cmbWithholdingTable->findData(static_cast<int>(FEmployer->WithholdingTable())));
  edtAddress->setText(QString::fromStdString(contact.Address));
  edtCity->setText(QString::fromStdString(contact.City));
  edtState->setText(QString::fromStdString(contact.State));
  edtZip->setText(QString::fromStdString(contact.ZipCode));
  edtContactName->setText(QString::fromStdString(contact.Name));
  edtContactPhone->setText(QString::fromStdString(contact.Phone));
  edtContactPhoneExt->setText(QString::fromStdString(contact.PhoneExt));
  chkDefaultRates->setChecked(FEmployer->UseDefaultFICAMedicareRates());
  spnFICA->setValue(FEmployer->FICARate());
  spnMedicare->setValue(FEmployer->MedicareRate());
  ChooseValue(*cmbStateTaxTable, std::max(FEmployer->StateTaxTableID(), 0));
  ChooseValue(*cmbPensionPlan, std::max(FEmployer->PensionPlan_ID(), 0));
  memNotes->setPlainText(QString::fromStdString(contact.Notes));
  FLoading = false;
  FModified = false;
  UpdateControls();
  UpdateWithholdingNote();
}

// A table that followed the pays per year keeps following them; one chosen
// apart from them stays as chosen, and the note says so.
void TfrmEmployer::PayPerYearEdited() {
  if (FLoading) return;
  const int pays = spnPayPerYear->value();
  const auto shown = static_cast<TWithholdingTable>(cmbWithholdingTable->currentData().toInt());
  if (shown == WithholdingTableForPayPerYear(FShownPayPerYear) || shown == wtCustom)
    cmbWithholdingTable->setCurrentIndex(
        cmbWithholdingTable->findData(static_cast<int>(WithholdingTableForPayPerYear(pays))));
  FShownPayPerYear = pays;
  UpdateWithholdingNote();
}

void TfrmEmployer::UpdateWithholdingNote() {
  TEmployer shown;
  shown.SetPayPerYear(spnPayPerYear->value());
  shown.SetWithholdingTable(static_cast<TWithholdingTable>(cmbWithholdingTable->currentData().toInt()));
  const std::string note = WithholdingPeriodNote(shown);
  lblWithholdingNote->setText(QString::fromStdString(note));
  lblWithholdingNote->setVisible(!note.empty());
}

void TfrmEmployer::ControlsToEmployer() {
  TERContactInfo& contact = FEmployer->Contact();
  FEmployer->SetEmployerName(Trim(edtName->text().toStdString()));
  FEmployer->SetPayPerYear(spnPayPerYear->value());
  FEmployer->SetWithholdingTable(static_cast<TWithholdingTable>(cmbWithholdingTable->currentData().toInt()));
  contact.Address = edtAddress->text().toStdString();
  contact.City = edtCity->text().toStdString();
  contact.State = edtState->text().toStdString();
  contact.ZipCode = edtZip->text().toStdString();
  contact.Name = edtContactName->text().toStdString();
  contact.Phone = edtContactPhone->text().toStdString();
  contact.PhoneExt = edtContactPhoneExt->text().toStdString();
  FEmployer->SetUseDefaultFICAMedicareRates(chkDefaultRates->isChecked());
  FEmployer->SetFICARate(spnFICA->value());
  FEmployer->SetMedicareRate(spnMedicare->value());
  FEmployer->SetStateTaxTableID(cmbStateTaxTable->currentData().toInt());
  FEmployer->SetPensionPlan_ID(cmbPensionPlan->currentData().toInt());
  contact.Notes = memNotes->toPlainText().toStdString();
}

void TfrmEmployer::EditorsChanged() {
  if (FLoading) return;
  FModified = true;
  UpdateControls();
}

void TfrmEmployer::UpdateControls() {
  const bool hasEmployer = FShownRow >= 0;
  for (QWidget* editor : std::initializer_list<QWidget*>{
           edtName, spnPayPerYear, cmbWithholdingTable, edtAddress, edtCity, edtState, edtZip, edtContactName,
           edtContactPhone, edtContactPhoneExt, chkDefaultRates, cmbStateTaxTable, cmbPensionPlan, btnEditPlan,
           memNotes})
    editor->setEnabled(hasEmployer);
  spnFICA->setEnabled(hasEmployer && !chkDefaultRates->isChecked());
  spnMedicare->setEnabled(hasEmployer && !chkDefaultRates->isChecked());
  btnDelete->setEnabled(hasEmployer);
}

bool TfrmEmployer::PostEmployer() {
  // A new employer is stored on OK even untouched, so its missing name is said.
  if (FShownRow < 0 || (!FModified && FEmployer->EmployerID() > 0)) return true;
  if (Trim(edtName->text().toStdString()).empty()) {
    kui::Dialogs::current().message("Enter the employer's name before saving the employer file.", windowTitle(),
                                    kui::MsgIcon::Warning, kui::mbOK, kui::mbOK);
    edtName->setFocus();
    return false;
  }
  ControlsToEmployer();
  int id = 0;
  try {
    id = FFiles->Save(*FEmployer);
  } catch (const std::exception& e) {
    kui::Dialogs::current().message(QString("The employer file could not be saved: %1").arg(e.what()), windowTitle(),
                                    kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    return false;
  }
  FModified = false;
  if (QListWidgetItem* row = lstEmployers->item(FShownRow)) {
    row->setData(kIDRole, id);
    row->setText(QString::fromStdString(FEmployer->EmployerName()));
  }
  if (OnFileChanged) OnFileChanged(this, id);
  return true;
}

void TfrmEmployer::NewEmployer() {
  if (!PostEmployer()) return;
  // Only one unsaved new employer at a time.
  for (int i = 0; i < lstEmployers->count(); ++i)
    if (lstEmployers->item(i)->data(kIDRole).toInt() == 0) {
      lstEmployers->setCurrentRow(i);
      edtName->setFocus();
      return;
    }
  auto* row = new QListWidgetItem(kNewEmployerCaption, lstEmployers);
  row->setData(kIDRole, 0);
  lstEmployers->setCurrentItem(row);
  edtName->setFocus();
}

void TfrmEmployer::DeleteEmployer() {
  if (FShownRow < 0) return;
  const int id = lstEmployers->item(FShownRow)->data(kIDRole).toInt();
  const QString name = lstEmployers->item(FShownRow)->text();
  if (id > 0) {
    if (kui::Dialogs::current().message(QString("Delete the employer file \"%1\"?").arg(name), windowTitle(),
                                        kui::MsgIcon::Question, kui::mbYes | kui::mbNo, kui::mbNo) != mrYes)
      return;
    try {
      FFiles->Delete(id);
    } catch (const std::exception& e) {
      kui::Dialogs::current().message(QString::fromUtf8(e.what()), windowTitle(), kui::MsgIcon::Warning, kui::mbOK,
                                      kui::mbOK);
      return;
    }
    if (OnFileChanged) OnFileChanged(this, id);
  }
  FModified = false;
  FillList(0);
}

}  // namespace kivu
