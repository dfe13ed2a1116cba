#include "ui/dbimport/import_from_kivu_db.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>

#include "db/access/sql_text.h"
#include "shared/duration_texts.h"
#include "shared/file_routines.h"
#include "ui/data/data_restore_dlg.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/import_windows.h"
#include "ui/framework/wizard_control.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {
namespace {

constexpr int kHelpContext = 51600;
constexpr int kPageHelp[5] = {55100, 55200, 55300, 55400, 55500};
constexpr int kMinGroupNameLength = 5;

QLabel* Bold(const QString& aText, QWidget* aParent) {
  auto* label = new QLabel(aText, aParent);
  QFont f = label->font();
  f.setBold(true);
  label->setFont(f);
  label->setWordWrap(true);
  return label;
}

QToolButton* OpenButton(QWidget* aParent, const char* aName) {
  auto* b = new QToolButton(aParent);
  b->setObjectName(aName);
  b->setText("...");
  QPixmap open;
  kui::LoadPNGResource(open, "OPEN_16");
  if (!open.isNull()) b->setIcon(QIcon(open));
  return b;
}

bool FileExists(const QString& aName) {
  const QString name = aName.trimmed();
  return !name.isEmpty() && QFileInfo(name).isFile();
}

}  // namespace

TfrmImportFromKIVUDB::TfrmImportFromKIVUDB(QWidget* aOwner, TDBAccess& aDest)
    : TKIVUBaseForm(aOwner, Qt::Tool), FdmData(std::make_unique<TdmImportKIVUDB>(aDest)),
      FInteraction(std::make_unique<TQtBackupInteraction>(this)) {
  ++FLoading;
  FdmData->SetInteraction(FInteraction.get());
  setWindowTitle(QString("Import Clients from %1 Database").arg("WQH"));
  setObjectName("frmImportFromKIVUDB");
  setProperty("helpContext", kHelpContext);
  auto* layout = new QVBoxLayout(this);
  FWizard = new kui::WizardControl(this);
  layout->addWidget(FWizard);
  FWizard->addPage(BuildSourcePage(), "Database to Import", {});
  FWizard->addPage(BuildClientsPage(), "Client List", {});
  FWizard->addPage(BuildEmployersPage(), "Employer Files", {});
  FWizard->addPage(BuildGroupPage(), "Group Data", {});
  FWizard->addPage(BuildImportPage(), "Import Data", {});
  FWizard->backButton()->setText("&Prior");
  FWizard->nextButton()->setText("&Next");
  FWizard->cancelButton()->setText("&Cancel");
  FWizard->finishButton()->hide();
  FWizard->helpButton()->hide();
  FWizard->OnPageChanging = [this](int, int aTo) { return aTo >= 0 && aTo < 5 && FPageEnabled[aTo] && !FImporting; };
  FWizard->OnPageChanged = [this](int aPage) { PageChanged(aPage); };
  FWizard->OnCancelClick = [this] {
    if (FImporting || LongRunInProgress()) return;
    SetModalResult(mrCancel);
  };
  FWizard->setActivePage(pgSource);
  resize(760, 560);
  --FLoading;
}

TfrmImportFromKIVUDB::~TfrmImportFromKIVUDB() {
  DisconnectChildSignals();
  if (grdClients) grdClients->setGridModel(nullptr);
  FGridModel.reset();
}

QWidget* TfrmImportFromKIVUDB::BuildSourcePage() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  v->addWidget(Bold("Notes", page));
  v->addWidget(new QLabel("If the imported database file is an older version, it will be updated to match this "
                          "version. ",
                          page));
  v->addWidget(new QLabel("The imported database file can not be newer then this database version.", page));
  auto* group = new QGroupBox("Client List to Import", page);
  auto* g = new QVBoxLayout(group);
  rbBackup = new QRadioButton("Backup of Database (e.g. Backup1.ZIP)", group);
  rbDatabase = new QRadioButton(QString(" %1 Database File (e.g. KIVUClientData.FDB)").arg("WQH"), group);
  g->addWidget(rbBackup);
  g->addWidget(rbDatabase);
  auto* odsRow = new QHBoxLayout;
  odsRow->addWidget(new QLabel("DB ODS Version", group));
  cmbODSVersion = new QComboBox(group);
  cmbODSVersion->addItem("10.1", static_cast<int>(flft10));
  cmbODSVersion->addItem("12.0", static_cast<int>(flft12));
  cmbODSVersion->setCurrentIndex(1);
  odsRow->addWidget(cmbODSVersion);
  odsRow->addStretch(1);
  g->addLayout(odsRow);
  auto fileRow = [&](const char* aCaption, QComboBox*& aCombo, QToolButton*& aButton, const char* aName) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(aCaption, group));
    aCombo = new QComboBox(group);
    aCombo->setEditable(true);
    aCombo->setObjectName(aName);
    aCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row->addWidget(aCombo, 1);
    aButton = OpenButton(group, (std::string("btn") + aName).c_str());
    row->addWidget(aButton);
    g->addLayout(row);
  };
  fileRow("Backup File Name", cmbBackupFile, btnOpenBackup, "cmbBackupFile");
  auto* pwRow = new QHBoxLayout;
  pwRow->addWidget(new QLabel("Backup Password", group));
  edtBackupPassword = new QLineEdit(group);
  edtBackupPassword->setEchoMode(QLineEdit::Password);
  pwRow->addWidget(edtBackupPassword, 1);
  g->addLayout(pwRow);
  fileRow("Database File Name", cmbDatabaseFile, btnOpenDatabase, "cmbDatabaseFile");
  v->addWidget(group);
  v->addStretch(1);

  auto changed = [this] {
    if (FLoading) return;
    SourceChanged();
  };
  connect(rbBackup, &QRadioButton::toggled, this, changed);
  connect(rbDatabase, &QRadioButton::toggled, this, changed);
  connect(cmbODSVersion, &QComboBox::currentIndexChanged, this, changed);
  connect(cmbBackupFile, &QComboBox::editTextChanged, this, [this] {
    if (FLoading) return;
    RefillFileList(cmbBackupFile, "*.ZIP");
    SourceChanged();
  });
  connect(cmbDatabaseFile, &QComboBox::editTextChanged, this, [this] {
    if (FLoading) return;
    RefillFileList(cmbDatabaseFile, "*.FDB");
    SourceChanged();
  });
  connect(edtBackupPassword, &QLineEdit::textChanged, this, [this] {
    if (!FLoading) FImportDataSourceChanged = true;
  });
  connect(btnOpenBackup, &QToolButton::clicked, this, [this] { ChooseFile(true); });
  connect(btnOpenDatabase, &QToolButton::clicked, this, [this] { ChooseFile(false); });
  return page;
}

QWidget* TfrmImportFromKIVUDB::BuildClientsPage() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* group = new QGroupBox("Client List", page);
  auto* g = new QVBoxLayout(group);
  rbAllClients = new QRadioButton("Import All Clients", group);
  rbSelectedClients = new QRadioButton("Import Only Selected Clients", group);
  rbAllClients->setChecked(true);
  g->addWidget(rbAllClients);
  g->addWidget(rbSelectedClients);
  v->addWidget(group);
  chkDeleteImported = new QCheckBox("Delete Imported Clients from Database After Import", page);
  v->addWidget(chkDeleteImported);
  grpSelectClients = new QGroupBox("Select Clients", page);
  auto* s = new QVBoxLayout(grpSelectClients);
  auto* buttons = new QHBoxLayout;
  btnAll = new QPushButton("All", grpSelectClients);
  btnNone = new QPushButton("None", grpSelectClients);
  btnInvert = new QPushButton("Invert", grpSelectClients);
  for (QPushButton* b : {btnAll, btnNone, btnInvert}) buttons->addWidget(b);
  buttons->addStretch(1);
  s->addLayout(buttons);
  grdClients = new kui::GridView(grpSelectClients);
  grdClients->setObjectName("grdClients");
  kui::GridColumn& id = grdClients->columns().add("clmID", "ID");
  id.Item = TClientGridData::giClientID;
  id.Visible = false;
  kui::GridColumn& selected = grdClients->columns().add("clmSelected", "Selected");
  selected.Item = TClientGridData::giSelected;
  selected.Kind = kui::CellKind::Check;
  selected.ReadOnly = false;
  selected.Width = 70;
  kui::Summary count;
  count.Kind = kui::SummaryKind::Custom;
  count.TextFunc = [this](const kui::GridColumn&, double) {
    return QString::number(FClientGridData.SelectedCount());
  };
  selected.Footer = count;
  kui::GridColumn& last = grdClients->columns().add("clmLastName", "Last Name");
  last.Item = TClientGridData::giLastName;
  last.Width = 160;
  kui::GridColumn& first = grdClients->columns().add("clmFirstName", "First Name");
  first.Item = TClientGridData::giFirstName;
  first.Width = 160;
  kui::GridColumn& spouse = grdClients->columns().add("clmSpouseName", "Spouse Name");
  spouse.Item = TClientGridData::giSpouseName;
  spouse.Width = 160;
  FGridModel = kui::GridModel::provider(FClientGridData, grdClients->columns());
  grdClients->setGridModel(FGridModel.get());
  grdClients->setNavigatorButtons(false, false);
  grdClients->setEditing(true);
  grdClients->setFooterVisible(true);
  s->addWidget(grdClients, 1);
  v->addWidget(grpSelectClients, 1);
  connect(FGridModel.get(), &kui::GridModel::cellEdited, this, [this] {
    if (!FLoading) CheckPages();
  });
  auto check = [this] {
    if (!FLoading) CheckPages();
  };
  connect(rbAllClients, &QRadioButton::toggled, this, check);
  connect(rbSelectedClients, &QRadioButton::toggled, this, check);
  connect(btnAll, &QPushButton::clicked, this, [this] { SetAllSelected(1); });
  connect(btnNone, &QPushButton::clicked, this, [this] { SetAllSelected(0); });
  connect(btnInvert, &QPushButton::clicked, this, [this] { SetAllSelected(2); });
  return page;
}

QWidget* TfrmImportFromKIVUDB::BuildEmployersPage() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  v->addWidget(Bold("Note", page));
  auto* note = new QLabel("The Employer Files will be imported from the source database. Select the appropriate "
                          "action below if any of the Employer File exists in the current database. ",
                          page);
  note->setWordWrap(true);
  v->addWidget(note);
  auto* group = new QGroupBox("Employer File Import Action", page);
  auto* g = new QVBoxLayout(group);
  rbUseExisting = new QRadioButton("Use the Existing Employer Files", group);
  rbAddSuffix = new QRadioButton(
      "Import the Employer File, Appending the Imported Employer Files' Name with a Suffix.", group);
  rbUseExisting->setChecked(true);
  g->addWidget(rbUseExisting);
  g->addWidget(rbAddSuffix);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("Suffix", group));
  edtSuffix = new QLineEdit("_Imported", group);
  row->addWidget(edtSuffix, 1);
  g->addLayout(row);
  v->addWidget(group);
  v->addStretch(1);
  auto check = [this] {
    if (!FLoading) CheckPages();
  };
  connect(rbUseExisting, &QRadioButton::toggled, this, check);
  connect(rbAddSuffix, &QRadioButton::toggled, this, check);
  connect(edtSuffix, &QLineEdit::textChanged, this, check);
  return page;
}

QWidget* TfrmImportFromKIVUDB::BuildGroupPage() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  chkAssignGroup = new QCheckBox("Assign the Imported Data a Goup Name", page);
  v->addWidget(chkAssignGroup);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("Group Name", page));
  edtGroupName = new QLineEdit(page);
  edtGroupName->setMaxLength(48);
  row->addWidget(edtGroupName, 1);
  v->addLayout(row);
  lblGroupNote = Bold("Note: Name Must be at Least 5 Characters Long", page);
  v->addWidget(lblGroupNote);
  v->addStretch(1);
  auto check = [this] {
    if (!FLoading) CheckPages();
  };
  connect(chkAssignGroup, &QCheckBox::toggled, this, check);
  connect(edtGroupName, &QLineEdit::textChanged, this, check);
  return page;
}

QWidget* TfrmImportFromKIVUDB::BuildImportPage() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  btnImportData = new QPushButton("Import Data", page);
  btnImportData->setObjectName("btnImportData");
  QPixmap icon;
  kui::LoadPNGResource(icon, "DATABASE_IMPORT_32");
  if (!icon.isNull()) btnImportData->setIcon(QIcon(icon));
  row->addWidget(btnImportData);
  imgFinished = new QLabel(page);
  QPixmap flag;
  kui::LoadPNGResource(flag, "CHECKERED_FLAG_128");
  if (!flag.isNull()) imgFinished->setPixmap(flag);
  row->addWidget(imgFinished);
  row->addStretch(1);
  v->addStretch(1);
  v->addLayout(row);
  grpImportProgress = new QGroupBox("Import Progress", page);
  auto* g = new QVBoxLayout(grpImportProgress);
  lblProgress = new QLabel("Progress", grpImportProgress);
  lblTimeRemaining = new QLabel("Estimated Time Remaining", grpImportProgress);
  g->addWidget(lblProgress);
  g->addWidget(lblTimeRemaining);
  grpImportProgress->hide();
  v->addWidget(grpImportProgress);
  v->addStretch(1);
  connect(btnImportData, &QPushButton::clicked, this, [this] { ImportData(); });
  return page;
}

void TfrmImportFromKIVUDB::AfterCreate() {
  TKIVUBaseForm::AfterCreate();
  CheckPages();
}

void TfrmImportFromKIVUDB::showEvent(QShowEvent* aEvent) {
  TKIVUBaseForm::showEvent(aEvent);
  CheckPages();
}

bool TfrmImportFromKIVUDB::CloseQuery() { return !FImporting; }

TDatabaseFileType TfrmImportFromKIVUDB::SourceKind() const {
  if (rbBackup->isChecked()) return dbftBackup;
  if (rbDatabase->isChecked()) return dbftDatabase;
  return dbftUnknown;
}

void TfrmImportFromKIVUDB::SourceChanged() {
  FImportDataSourceChanged = true;
  CheckPages();
}

void TfrmImportFromKIVUDB::RefillFileList(QComboBox* aCombo, const char* aMask) {
  const QString text = aCombo->currentText();
  const int cursor = aCombo->lineEdit() ? aCombo->lineEdit()->cursorPosition() : text.size();
  const std::string typed = text.left(cursor).toStdString();
  const std::size_t slash = typed.rfind('/');
  if (slash == std::string::npos) return;
  std::vector<std::string> files;
  try {
    ListFiles(typed.substr(0, slash + 1) + aMask, aMask + 1, files, true, 20);
  } catch (...) {
    files.clear();
  }
  ++FLoading;
  const QSignalBlocker block(aCombo);
  aCombo->clear();
  for (const std::string& f : files) aCombo->addItem(QString::fromStdString(f));
  aCombo->setEditText(text);
  if (aCombo->lineEdit()) aCombo->lineEdit()->setCursorPosition(cursor);
  --FLoading;
}

void TfrmImportFromKIVUDB::ChooseFile(bool aBackup) {
  kui::FileDialogSpec spec;
  spec.Title = aBackup ? "Backup File Name" : "Database File Name";
  spec.Filter = aBackup ? "KIVU Backup File (*.ZIP)|*.ZIP" : "KIVU Database (*.FDB)|*.FDB";
  QComboBox* combo = aBackup ? cmbBackupFile : cmbDatabaseFile;
  spec.FileName = combo->currentText();
  const std::optional<QString> chosen = kui::Dialogs::current().openFile(spec);
  if (!chosen) return;
  ++FLoading;
  combo->setEditText(*chosen);
  --FLoading;
  SourceChanged();
}

void TfrmImportFromKIVUDB::CheckPages() {
  const TDatabaseFileType kind = SourceKind();
  cmbODSVersion->setEnabled(kind != dbftUnknown);
  cmbBackupFile->setEnabled(kind == dbftBackup);
  btnOpenBackup->setEnabled(kind == dbftBackup);
  edtBackupPassword->setEnabled(kind == dbftBackup);
  cmbDatabaseFile->setEnabled(kind == dbftDatabase);
  btnOpenDatabase->setEnabled(kind == dbftDatabase);

  const bool source = (kind == dbftBackup && FileExists(cmbBackupFile->currentText())) ||
                      (kind == dbftDatabase && FileExists(cmbDatabaseFile->currentText()));
  const bool clients = (rbAllClients->isChecked() && FClientGridData.RecordCount() > 0) ||
                       (rbSelectedClients->isChecked() && FClientGridData.SelectedCount() > 0);
  const bool employers = rbUseExisting->isChecked() || (rbAddSuffix->isChecked() && !edtSuffix->text().trimmed().isEmpty());
  const bool group = !chkAssignGroup->isChecked() || edtGroupName->text().trimmed().size() >= kMinGroupNameLength;
  FPageEnabled[pgSource] = true;
  FPageEnabled[pgClients] = source;
  FPageEnabled[pgEmployers] = source && clients;
  FPageEnabled[pgGroup] = source && clients && employers;
  FPageEnabled[pgImport] = source && clients && employers && group;
  if (FImporting)
    for (int p = pgSource; p <= pgGroup; ++p) FPageEnabled[p] = false;

  // A backup is a copy: its clients cannot be removed from it.
  chkDeleteImported->setEnabled(kind == dbftDatabase);
  if (kind != dbftDatabase) chkDeleteImported->setChecked(false);
  grpSelectClients->setEnabled(rbSelectedClients->isChecked());
  edtSuffix->setEnabled(rbAddSuffix->isChecked());
  edtGroupName->setEnabled(chkAssignGroup->isChecked());
  lblGroupNote->setEnabled(chkAssignGroup->isChecked());

  const int active = FWizard->activePage();
  FWizard->backButton()->setEnabled(active > pgSource && !FImporting);
  FWizard->setNextEnabled(active >= 0 && active < pgImport && FPageEnabled[active + 1] && !FImporting);
}

void TfrmImportFromKIVUDB::PageChanged(int aPage) {
  setProperty("helpContext", kPageHelp[aPage]);
  if (aPage == pgClients && FImportDataSourceChanged) LoadClientDataList();
  CheckPages();
}

void TfrmImportFromKIVUDB::RefreshGrid() {
  FClientGridData.DataChanged();
  grdClients->viewport()->update();
}

void TfrmImportFromKIVUDB::LoadClientDataList() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  FdmData->DatabaseFileType = SourceKind();
  FdmData->ODSVersion = static_cast<TFBLibFileType>(cmbODSVersion->currentData().toInt());
  FdmData->BackupFileName = cmbBackupFile->currentText().trimmed().toStdString();
  FdmData->BackupPassword = edtBackupPassword->text().toStdString();
  FdmData->DatabaseFileName = cmbDatabaseFile->currentText().trimmed().toStdString();
  bool cursorShown = true;
  auto hide = [&] {
    if (cursorShown) QApplication::restoreOverrideCursor();
    cursorShown = false;
  };
  TClientListResult result = TClientListResult::clrFailed;
  try {
    result = FdmData->GetClientList(FClientGridData.Clients(), hide);
  } catch (const std::exception& e) {
    hide();
    FClientGridData.Clients().clear();
    kui::Dialogs::current().message(QString::fromStdString(e.what()), "Unable to Connect to Database",
                                    kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
  }
  hide();
  RefreshGrid();
  FImportDataSourceChanged = false;
  if (result == TClientListResult::clrOlderFormat) {
    FImportDataSourceChanged = true;
    const QString text = QString::fromStdString(TdmImportKIVUDB::OlderFormatMessage()) +
                         "\r\rDo you want to import the clients from a backup instead?";
    if (kui::Dialogs::current().message(text, "Older Database File", kui::MsgIcon::Question, kui::mbYes | kui::mbNo,
                                        kui::mbYes) == mrYes) {
      rbBackup->setChecked(true);
      cmbODSVersion->setCurrentIndex(1);
    }
    FWizard->setActivePage(pgSource);
  }
  CheckPages();
}

void TfrmImportFromKIVUDB::SetAllSelected(int aMode) {
  for (TImportClient& c : FClientGridData.Clients()) c.Selected = aMode == 2 ? !c.Selected : aMode == 1;
  RefreshGrid();
  CheckPages();
}

void TfrmImportFromKIVUDB::ImportData() {
  if (FImporting || LongRunInProgress()) return;
  const bool deleteAtSource = SourceKind() == dbftDatabase && chkDeleteImported->isChecked();
  std::vector<std::int64_t> ids;
  if (rbSelectedClients->isChecked())
    for (const TImportClient& c : FClientGridData.Clients())
      if (c.Selected) ids.push_back(c.ClientID);
  if (deleteAtSource) {
    const int count = rbSelectedClients->isChecked() ? static_cast<int>(ids.size()) : FClientGridData.RecordCount();
    const QString question = QString("After they are copied, %1 client(s) will be deleted from the database file "
                                     "\"%2\". Do you want to continue?")
                                 .arg(count)
                                 .arg(cmbDatabaseFile->currentText().trimmed());
    if (kui::Dialogs::current().message(question, "Delete Imported Clients", kui::MsgIcon::Warning,
                                        kui::mbYes | kui::mbNo, kui::mbNo) != mrYes)
      return;
  }
  FStartTime = std::chrono::steady_clock::now();
  FImporting = true;
  CheckPages();
  btnImportData->hide();
  imgFinished->hide();
  grpImportProgress->show();
  repaint();
  TdmImportKIVUDB& m = *FdmData;
  m.OnImportDataProgress = [this](int aRecord, int aCount) { ImportProgress(aRecord, aCount); };
  m.AgentID = FAgentID;
  m.ImportListType = rbSelectedClients->isChecked() ? iltSelected : iltAllClients;
  m.ClientIDList = ids;
  m.ERMatchingOption = rbAddSuffix->isChecked() ? iemoAddSuffix : iemoUseExisting;
  m.ERSuffix = rbAddSuffix->isChecked() ? edtSuffix->text().trimmed().toStdString() : std::string();
  m.DeleteImportClients = deleteAtSource;
  m.CreateGroup = chkAssignGroup->isChecked();
  m.GroupName = edtGroupName->text().trimmed().toStdString();
  std::string error;
  {
    TLongRunGuard guard;
    try {
      m.ImportData();
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
  m.OnImportDataProgress = nullptr;
  grpImportProgress->hide();
  btnImportData->show();
  imgFinished->show();
  FImporting = false;
  if (!error.empty()) {
    CheckPages();
    kui::Dialogs::current().message(QString::fromStdString("The clients could not be imported:\r\r" + error),
                                    "Import Failed", kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    return;
  }
  btnImportData->setEnabled(false);
  m.CloseSource();
  kui::Dialogs::current().message("Data has been imported.", "Data Imported", kui::MsgIcon::Information, kui::mbOK,
                                  kui::mbOK);
  SetModalResult(mrOk);
}

void TfrmImportFromKIVUDB::ImportProgress(int aRecord, int aCount) {
  using namespace std::chrono;
  const steady_clock::time_point now = steady_clock::now();
  const QString progress = QString("Record %1 of %2").arg(aRecord).arg(aCount);
  if (aRecord <= 1) {
    FStartTime = FLastUpdateTime = now;
    lblTimeRemaining->setText("N/A");
    lblProgress->setText(progress);
    repaint();
    return;
  }
  if (now - FLastUpdateTime > milliseconds(500)) {
    lblTimeRemaining->setText("N/A");
    lblProgress->setText(progress);
    const double fraction = aCount > 0 ? static_cast<double>(aRecord - 1) / aCount : 0;
    if (aRecord >= 11 && fraction > 0) {
      const double elapsed = duration<double>(now - FStartTime).count();
      const int seconds = static_cast<int>(elapsed / fraction - elapsed);
      lblTimeRemaining->setText(QString::fromStdString(SecondsToTimeText(seconds)));
    }
    QCoreApplication::processEvents();
    FLastUpdateTime = now;
  } else if (aRecord >= aCount) {
    lblProgress->setText(progress);
    repaint();
  }
}

}  // namespace kivu
