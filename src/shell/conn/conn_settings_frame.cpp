#include "shell/conn/conn_settings_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>

#include "calculators/asset_allocation/store/aa_store_conn.h"
#include "settings/config.h"
#include "settings/data_folders.h"
#include "settings/ini_file_config.h"
#include "settings/installation_settings.h"
#include "settings/system_setup.h"
#include "shared/cmdline.h"
#include "shared/file_routines.h"
#include "shell/conn/conn_tests.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/qt_text.h"

namespace kivu {

namespace {

std::string S(const QString& aText) { return aText.toStdString(); }

bool FolderExists(const QString& aFolder) { return !aFolder.isEmpty() && QFileInfo(aFolder).isDir(); }
bool FileExists(const QString& aFile) { return !aFile.isEmpty() && QFileInfo(aFile).isFile(); }

QString WithDelimiter(QString aFolder) {
  if (!aFolder.isEmpty() && !aFolder.endsWith('/')) aFolder += '/';
  return aFolder;
}

// Red for a file or folder that is not there; the values can still be saved.
void MarkMissing(QComboBox& aCombo, bool aMissing) {
  QPalette palette = aCombo.palette();
  palette.setColor(QPalette::Text, aMissing ? QColor(Qt::red) : aCombo.style()->standardPalette().color(QPalette::Text));
  aCombo.setPalette(palette);
  aCombo.setProperty("kivuMissing", aMissing);
}

// Moves the text to the top of the list, or inserts it there.
void TextToTop(QComboBox& aCombo) {
  const QString text = aCombo.currentText();
  if (text.isEmpty()) return;
  const int at = aCombo.findText(text);
  if (at == 0) return;
  if (at > 0) aCombo.removeItem(at);
  aCombo.insertItem(0, text);
  aCombo.setCurrentIndex(0);
}

void AddWhenMissing(QComboBox& aCombo, const QString& aEntry) {
  if (!aEntry.isEmpty() && aCombo.findText(aEntry) < 0) aCombo.addItem(aEntry);
}

void ShowOutcome(const TConnTestOutcome& aOutcome) {
  kui::Dialogs::current().message(Q(aOutcome.Text), Q(aOutcome.Caption),
                                  aOutcome.Ok ? kui::MsgIcon::Information : kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
}

}  // namespace

bool ConnDiagnosticsAllowed() { return IsDebugMode() && AdviserHasAdminRights(); }

void FillHistoryCombo(QComboBox& aCombo, const std::string& aCurrent, const std::vector<std::string>& aHistory,
                      const std::string& aExtra) {
  aCombo.clear();
  for (const std::string& entry : aHistory) aCombo.addItem(Q(entry));
  if (!aCurrent.empty()) {
    const int at = aCombo.findText(Q(aCurrent));
    if (at > 0) aCombo.removeItem(at);
    if (at != 0) aCombo.insertItem(0, Q(aCurrent));
  }
  AddWhenMissing(aCombo, Q(aExtra));
  if (aCombo.count() > 0) aCombo.setCurrentIndex(0);
  else aCombo.setEditText(Q(aCurrent));
}

TframeConnSettings::TframeConnSettings(QWidget* aOwner) : TKIVUBaseFrame(aOwner) {
  setObjectName("frameConnSettings");
  FConnSettings = &GetINIFileConfig().ConnSettings();
  FDiagnostics = ConnDiagnosticsAllowed();
  setUpdatesEnabled(false);  // ended by AfterCreate
  auto* layout = new QVBoxLayout(this);

  auto* connection = new QGroupBox("Database Connection", this);
  connection->setObjectName("lgDBConnection");
  auto* connForm = new QFormLayout(connection);
  icbDBConnectionType = new QComboBox(connection);
  icbDBConnectionType->setObjectName("icbDBConnectionType");
  icbDBConnectionType->addItem("Local", 0);
  icbDBConnectionType->addItem("Remote", 1);
  icbDBConnectionType->setCurrentIndex(0);
  connForm->addRow("Database Connection Type", icbDBConnectionType);
  const QString errorStyle = "color: white; background-color: #c00000;";
  liDBConnWarning = new QLabel("Command Line May Override Database Connection Settings", connection);
  liDBConnWarning->setObjectName("liDBConnWarning");
  liSupportDBConnWarning = new QLabel("Command Line May Override Support Database Connection Settings", connection);
  liSupportDBConnWarning->setObjectName("liSupportDBConnWarning");
  lliWarningCaption = new QLabel("Warning", connection);
  lliWarningCaption->setObjectName("lliWarningCaption");
  for (QLabel* label : {liDBConnWarning, liSupportDBConnWarning, lliWarningCaption}) label->setStyleSheet(errorStyle);
  auto* warning = new QLabel(
      "The \"Database Username\" and \"Database Password\" below are for the database, not for the agent. "
      "Incorrect information here may result in not being able to connect to the database.",
      connection);
  warning->setWordWrap(true);
  connForm->addRow(liDBConnWarning);
  connForm->addRow(liSupportDBConnWarning);
  connForm->addRow(lliWarningCaption, warning);
  layout->addWidget(connection);

  lgLocalDB = new QGroupBox("Local Database", this);
  lgLocalDB->setObjectName("lgLocalDB");
  auto* localForm = new QFormLayout(lgLocalDB);
  comLocalClientDB = PathCombo("comLocalClientDB", true, lgLocalDB, localForm, "Client Database");
  edtLocalDBUserName = Field("edtLocalDBUserName", localForm, "Database User Name", false);
  edtLocalDBPassword = Field("edtLocalDBPassword", localForm, "Database Password", true);
  lcbLocalUseCustomDBSupportDir = new QCheckBox("Use Custom Support-Data Directory", lgLocalDB);
  lcbLocalUseCustomDBSupportDir->setObjectName("lcbLocalUseCustomDBSupportDir");
  localForm->addRow(lcbLocalUseCustomDBSupportDir);
  comLocalSupportDir = PathCombo("comLocalSupportDir", false, lgLocalDB, localForm, "Custom Support-Data Directory");
  btnLocalDBSupportToDefalt = new QPushButton("Set Support Directory to Default", lgLocalDB);
  btnLocalDBSupportToDefalt->setObjectName("btnLocalDBSupportToDefalt");
  actAssignUserAndPassword = new QAction("Assign Default User\rName and Password", this);
  actAssignUserAndPassword->setObjectName("actAssignUserAndPassword");
  actAssignDBName = new QAction("Assign Default\rClient Database", this);
  actAssignDBName->setObjectName("actAssignDBName");
  btnAssignLocalDefault = new QToolButton(lgLocalDB);
  btnAssignLocalDefault->setObjectName("btnAssignLocalDefault");
  btnAssignLocalDefault->setPopupMode(QToolButton::MenuButtonPopup);
  auto* menu = new QMenu(btnAssignLocalDefault);
  menu->addSection("Select Action");
  auto* choices = new QActionGroup(menu);
  QAction* chooseUser = menu->addAction("&User Name && Password");
  QAction* chooseDB = menu->addAction("&Client Database");
  for (QAction* choice : {chooseUser, chooseDB}) {
    choice->setCheckable(true);
    choices->addAction(choice);
  }
  chooseUser->setChecked(true);
  btnAssignLocalDefault->setMenu(menu);
  btnAssignLocalDefault->setDefaultAction(actAssignUserAndPassword);
  connect(chooseUser, &QAction::triggered, this, [this] { btnAssignLocalDefault->setDefaultAction(actAssignUserAndPassword); });
  connect(chooseDB, &QAction::triggered, this, [this] { btnAssignLocalDefault->setDefaultAction(actAssignDBName); });
  btnTestLocalDBConns = new QPushButton("Test Local\rDB Connections", lgLocalDB);
  btnTestLocalDBConns->setObjectName("btnTestLocalDBConns");
  auto* localButtons = new QHBoxLayout;
  localButtons->addWidget(btnLocalDBSupportToDefalt);
  localButtons->addWidget(btnAssignLocalDefault);
  localButtons->addWidget(btnTestLocalDBConns);
  localForm->addRow(localButtons);
  layout->addWidget(lgLocalDB);

  lgPensionDB = CustomGroup("Pension", "Custom Pension Plan Database Connection", "Use Custom Pension Plan Database Connection");
  lgReportsDB = CustomGroup("Reports", "Custom Reports Database Connection", "Use Custom Reports Database Connection");
  // The languages box carries the reports caption, as it always has.
  lgLanguagesDB = CustomGroup("Languages", "Custom Languages Database Connection", "Use Custom Reports Database Connection");
  for (const TCustomGroup* g : {&lgPensionDB, &lgReportsDB, &lgLanguagesDB}) layout->addWidget(g->Group);

  lgRemoteDB = new QGroupBox("Remote Database", this);
  lgRemoteDB->setObjectName("lgRemoteDB");
  auto* remoteLayout = new QVBoxLayout(lgRemoteDB);
  auto* remoteClient = new QGroupBox("Client Database", lgRemoteDB);
  auto* remoteClientForm = new QFormLayout(remoteClient);
  comRemoteDBServer = PathCombo("comRemoteDBServer", false, remoteClient, remoteClientForm, "Server");
  comRemoteClientDB = PathCombo("comRemoteClientDB", false, remoteClient, remoteClientForm, "Client Database");
  edtRemoteClientDBUserName = Field("edtRemoteClientDBUserName", remoteClientForm, "Database User Name", false);
  edtRemoteClientDBPassword = Field("edtRemoteClientDBPassword", remoteClientForm, "Database Password", true);
  auto* remoteSupport = new QGroupBox("Support Databases", lgRemoteDB);
  auto* remoteSupportForm = new QFormLayout(remoteSupport);
  lcbRemoteSuportDBsLocal = new QCheckBox("Support Database Files are Located on the Local Machine", remoteSupport);
  lcbRemoteSuportDBsLocal->setObjectName("lcbRemoteSuportDBsLocal");
  remoteSupportForm->addRow(lcbRemoteSuportDBsLocal);
  edtRemoteSupportServer = Field("edtRemoteSupportServer", remoteSupportForm, "Server", false);
  comRemoteDBSupportDir = PathCombo("comRemoteDBSupportDir", false, remoteSupport, remoteSupportForm, "Support-Data Directory");
  edtRemoteSupportDBUserName = Field("edtRemoteSupportDBUserName", remoteSupportForm, "User Name", false);
  edtRemoteSupportDBPassword = Field("edtRemoteSupportDBPassword", remoteSupportForm, "Password", true);
  btnTestRemoteDBConns = new QPushButton("Test Remote\rDB Connections", lgRemoteDB);
  btnTestRemoteDBConns->setObjectName("btnTestRemoteDBConns");
  remoteLayout->addWidget(remoteClient);
  remoteLayout->addWidget(remoteSupport);
  remoteLayout->addWidget(btnTestRemoteDBConns);
  layout->addWidget(lgRemoteDB);
  layout->addStretch(1);

  if (TConfig* config = GetConfig()) FSystemSetup = config->Get<TSystemSetup>("System");

  connect(icbDBConnectionType, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });
  for (QCheckBox* box : {lcbLocalUseCustomDBSupportDir, lcbRemoteSuportDBsLocal, lgPensionDB.UseCustom,
                         lgReportsDB.UseCustom, lgLanguagesDB.UseCustom})
    connect(box, &QCheckBox::clicked, this, [this] {
      FDataChanged = true;
      UpdateControls();
    });
  for (QComboBox* combo : {comLocalClientDB, comRemoteClientDB, comRemoteDBSupportDir})
    connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, combo] { ClientPathChanged(*combo); });
  connect(comLocalSupportDir->lineEdit(), &QLineEdit::textEdited, this, [this] {
    if (FLoading) return;
    AddWhenMissing(*comLocalSupportDir, Q(GetDataFolder()));
    UpdateControls();
  });
  connect(actAssignDBName, &QAction::triggered, this, [this] {
    comLocalClientDB->setEditText(Q(DefaultClientDBName()));
    FDataChanged = true;
    UpdateControls();
  });
  connect(actAssignUserAndPassword, &QAction::triggered, this, [this] {
    edtLocalDBUserName->setText("SYSDBA");
    edtLocalDBPassword->setText(Q(DefaultDBAPassword()));
    FDataChanged = true;
  });
  connect(btnLocalDBSupportToDefalt, &QPushButton::clicked, this, [this] { SetSupportDirToDefault(); });
  connect(btnTestLocalDBConns, &QPushButton::clicked, this, [this] { TestLocalConnections(); });
  connect(btnTestRemoteDBConns, &QPushButton::clicked, this, [this] { TestRemoteConnections(); });
}

QComboBox* TframeConnSettings::PathCombo(const QString& aName, bool aBrowseFile, QWidget* aParent, QFormLayout* aForm,
                                         const QString& aCaption) {
  auto* combo = new QComboBox(aParent);
  combo->setObjectName(aName);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  const bool browse = aName == "comLocalClientDB" || aName == "comLocalSupportDir";
  if (!browse) {
    aForm->addRow(aCaption, combo);
  } else {
    auto* row = new QHBoxLayout;
    row->addWidget(combo, 1);
    auto* button = new QToolButton(aParent);
    button->setObjectName(aName + "Browse");
    button->setIcon(QIcon(":/res/OPEN_16.png"));
    button->setText("...");
    row->addWidget(button);
    aForm->addRow(aCaption, row);
    if (aBrowseFile) connect(button, &QToolButton::clicked, this, [this] { BrowseClientDB(); });
    else connect(button, &QToolButton::clicked, this, [this, combo] { BrowseSupportDir(*combo); });
  }
  // Leaving an edited path puts it first in its list.
  connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [combo] { combo->setProperty("kivuEdited", true); });
  connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, combo] {
    if (!combo->property("kivuEdited").toBool()) return;
    combo->setProperty("kivuEdited", false);
    TextToTop(*combo);
    UpdateControls();
    if (!FLoading) FDataChanged = true;
  });
  return combo;
}

QLineEdit* TframeConnSettings::Field(const QString& aName, QFormLayout* aForm, const QString& aCaption, bool aMasked) {
  auto* edit = new QLineEdit(aForm->parentWidget());
  edit->setObjectName(aName);
  if (aMasked) edit->setEchoMode(QLineEdit::Password);
  aForm->addRow(aCaption, edit);
  WatchEdit(edit);
  return edit;
}

void TframeConnSettings::WatchEdit(QLineEdit* aEdit) {
  connect(aEdit, &QLineEdit::textEdited, aEdit, [aEdit] { aEdit->setProperty("kivuEdited", true); });
  connect(aEdit, &QLineEdit::editingFinished, this, [this, aEdit] {
    if (!aEdit->property("kivuEdited").toBool()) return;
    aEdit->setProperty("kivuEdited", false);
    if (!FLoading) FDataChanged = true;
  });
}

TframeConnSettings::TCustomGroup TframeConnSettings::CustomGroup(const QString& aPrefix, const QString& aTitle,
                                                                 const QString& aCheckCaption) {
  TCustomGroup g;
  g.Group = new QGroupBox(aTitle, this);
  g.Group->setObjectName("lg" + aPrefix + "DB");
  auto* form = new QFormLayout(g.Group);
  g.UseCustom = new QCheckBox(aCheckCaption, g.Group);
  g.UseCustom->setObjectName("lcbUseCustom" + aPrefix + "DBConn");
  form->addRow(g.UseCustom);
  g.Server = Field("edt" + aPrefix + "DBServer", form, "Server Name", false);
  g.PathDBName = Field("edt" + aPrefix + "DBServerPath", form, "DB Path && Name", false);
  g.UserName = Field("edt" + aPrefix + "DBUserName", form, "User Name", false);
  g.Password = Field("edt" + aPrefix + "DBPassword", form, "Password", true);
  g.Group->setVisible(FDiagnostics);
  return g;
}

void TframeConnSettings::AfterCreate() { setUpdatesEnabled(true); }

int TframeConnSettings::RequiredWidth() const {
  const int usual = sizeHint().width();
  return usual > 0 ? usual + 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 16 : -1;
}

void TframeConnSettings::LoadSettings() {
  FLoading = true;
  TINIFileConfig& ini = GetINIFileConfig();
  TDBLocalSettings& local = FConnSettings->DBLocalSettings();
  TDBRemoteSettings& remote = FConnSettings->DBRemoteSettings();
  icbDBConnectionType->setCurrentIndex(ini.ActiveConnection() == dbctRemote ? 1 : 0);
  FillHistoryCombo(*comLocalClientDB, local.ClientDB(), local.ClientDBHistory(), GetDataFolder() + "KIVUClientData.FDB");
  edtLocalDBUserName->setText(Q(local.LocalDBUserName()));
  edtLocalDBPassword->setText(Q(local.LocalDBPassword()));
  lcbLocalUseCustomDBSupportDir->setChecked(!local.UseDefaultSupportDir());
  const std::string dataFolder = GetDataFolder();
  FillHistoryCombo(*comLocalSupportDir, local.TBaseConnSettings::SupportPath(), local.SupportPathHistory(),
                   FolderExists(Q(dataFolder)) ? dataFolder : std::string());
  const auto fill = [](const TCustomGroup& g, bool aUse, const std::string& aServer, const std::string& aPath,
                       const std::string& aUser, const std::string& aPassword) {
    g.UseCustom->setChecked(aUse);
    g.Server->setText(Q(aServer));
    g.PathDBName->setText(Q(aPath));
    g.UserName->setText(Q(aUser));
    g.Password->setText(Q(aPassword));
  };
  fill(lgPensionDB, local.UseCustomPensionDB(), local.PensionServer(), local.PensionPathDBName(),
       local.PensionDBUserName(), local.PensionDBPassword());
  fill(lgReportsDB, local.UseCustomReportsDB(), local.ReportsServer(), local.ReportsPathDBName(),
       local.ReportsDBUserName(), local.ReportsDBPassword());
  fill(lgLanguagesDB, local.UseCustomLanguagesDB(), local.LanguagesServer(), local.LanguagesPathDBName(),
       local.LanguagesDBUserName(), local.LanguagesDBPassword());
  FillHistoryCombo(*comRemoteDBServer, remote.Server(), remote.ServerHistory(), {});
  FillHistoryCombo(*comRemoteClientDB, remote.ClientDB(), remote.ClientDBHistory(), {});
  comRemoteDBServer->setEditText(Q(remote.Server()));
  comRemoteClientDB->setEditText(Q(remote.ClientDB()));
  edtRemoteClientDBUserName->setText(Q(remote.ClientDBUserName()));
  edtRemoteClientDBPassword->setText(Q(remote.ClientDBPassword()));
  lcbRemoteSuportDBsLocal->setChecked(remote.SupportDBsAreLocal());
  edtRemoteSupportServer->setText(Q(remote.SupportDBServer()));
  edtRemoteSupportDBUserName->setText(Q(remote.SupportDBUserName()));
  edtRemoteSupportDBPassword->setText(Q(remote.SupportDBPassword()));
  FillHistoryCombo(*comRemoteDBSupportDir, remote.SupportPath(), remote.SupportPathHistory(), {});
  FLoading = false;
  FNotifiedDirChange = false;
  FDataChanged = false;
  UpdateControls();
}

void TframeConnSettings::SaveSettings() {
  TINIFileConfig& ini = GetINIFileConfig();
  ini.BeginUpdate();
  try {
    TDBLocalSettings& local = FConnSettings->DBLocalSettings();
    TDBRemoteSettings& remote = FConnSettings->DBRemoteSettings();
    ini.SetActiveConnection(icbDBConnectionType->currentIndex() == 1 ? dbctRemote : dbctLocal);
    local.SetClientDB(S(comLocalClientDB->currentText()));
    local.SetLocalDBUserName(S(edtLocalDBUserName->text()));
    local.SetLocalDBPassword(S(edtLocalDBPassword->text()));
    local.SetUseDefaultSupportDir(!lcbLocalUseCustomDBSupportDir->isChecked());
    local.SetSupportPath(S(comLocalSupportDir->currentText()));
    local.SetUseCustomPensionDB(lgPensionDB.UseCustom->isChecked());
    local.SetPensionServer(S(lgPensionDB.Server->text()));
    local.SetPensionPathDBName(S(lgPensionDB.PathDBName->text()));
    local.SetPensionDBUserName(S(lgPensionDB.UserName->text()));
    local.SetPensionDBPassword(S(lgPensionDB.Password->text()));
    local.SetUseCustomReportsDB(lgReportsDB.UseCustom->isChecked());
    local.SetReportsServer(S(lgReportsDB.Server->text()));
    local.SetReportsPathDBName(S(lgReportsDB.PathDBName->text()));
    local.SetReportsDBUserName(S(lgReportsDB.UserName->text()));
    local.SetReportsDBPassword(S(lgReportsDB.Password->text()));
    local.SetUseCustomLanguagesDB(lgLanguagesDB.UseCustom->isChecked());
    local.SetLanguagesServer(S(lgLanguagesDB.Server->text()));
    local.SetLanguagesPathDBName(S(lgLanguagesDB.PathDBName->text()));
    local.SetLanguagesDBUserName(S(lgLanguagesDB.UserName->text()));
    local.SetLanguagesDBPassword(S(lgLanguagesDB.Password->text()));
    remote.SetServer(S(comRemoteDBServer->currentText()));
    remote.SetClientDB(S(comRemoteClientDB->currentText()));
    remote.SetClientDBUserName(S(edtRemoteClientDBUserName->text()));
    remote.SetClientDBPassword(S(edtRemoteClientDBPassword->text()));
    remote.SetSupportDBsAreLocal(lcbRemoteSuportDBsLocal->isChecked());
    remote.SetSupportDBServer(S(edtRemoteSupportServer->text()));
    remote.SetSupportDBUserName(S(edtRemoteSupportDBUserName->text()));
    remote.SetSupportDBPassword(S(edtRemoteSupportDBPassword->text()));
    remote.SetSupportPath(S(comRemoteDBSupportDir->currentText()));
  } catch (...) {
    ini.EndUpdate();
    throw;
  }
  ini.EndUpdate();
  FDataChanged = false;
}

void TframeConnSettings::UpdateControls() {
  if (FLoading) return;
  TINIFileConfig& ini = GetINIFileConfig();
  liDBConnWarning->setVisible(ini.CommandLineOverridesDBSettings());
  liSupportDBConnWarning->setVisible(ini.CommandLineOverridesSupportDBSettings());
  icbDBConnectionType->setVisible(true);
  const bool remote = icbDBConnectionType->currentIndex() == 1;
  lgLocalDB->setVisible(!remote);
  lgRemoteDB->setVisible(remote);
  const bool supportServer = !lcbRemoteSuportDBsLocal->isChecked();
  edtRemoteSupportServer->setVisible(supportServer);
  if (auto* form = qobject_cast<QFormLayout*>(edtRemoteSupportServer->parentWidget()->layout()))
    if (QWidget* label = form->labelForField(edtRemoteSupportServer)) label->setVisible(supportServer);
  if (!remote) {
    MarkMissing(*comLocalSupportDir, !FolderExists(comLocalSupportDir->currentText()));
    MarkMissing(*comLocalClientDB, !FileExists(comLocalClientDB->currentText()));
    const bool custom = lcbLocalUseCustomDBSupportDir->isChecked();
    comLocalSupportDir->setVisible(custom);
    if (QWidget* browse = findChild<QWidget*>("comLocalSupportDirBrowse")) browse->setVisible(custom);
    btnLocalDBSupportToDefalt->setVisible(custom);
    SupportDirToDefaultEnabled();
    for (const TCustomGroup* g : {&lgPensionDB, &lgReportsDB, &lgLanguagesDB}) {
      g->Group->setVisible(FDiagnostics);
      for (QLineEdit* field : {g->Server, g->PathDBName, g->UserName, g->Password})
        field->setVisible(g->UseCustom->isChecked());
    }
  } else {
    for (const TCustomGroup* g : {&lgPensionDB, &lgReportsDB, &lgLanguagesDB}) g->Group->setVisible(FDiagnostics);
  }
}

void TframeConnSettings::SupportDirToDefaultEnabled() {
  const QString dataFolder = WithDelimiter(Q(GetDataFolder()));
  const bool hasFiles = FolderExists(dataFolder) && FileExists(dataFolder + kAssetAllocDBFileName) &&
                        FileExists(dataFolder + kReportsDBFileName);
  const QString chosen = WithDelimiter(comLocalSupportDir->currentText());
  btnLocalDBSupportToDefalt->setEnabled(hasFiles && QString::compare(chosen, dataFolder, Qt::CaseInsensitive) != 0);
}

void TframeConnSettings::SetSupportDirToDefault() {
  comLocalSupportDir->setEditText(Q(GetDataFolder()));
  TextToTop(*comLocalSupportDir);
  FDataChanged = true;
  UpdateControls();
}

void TframeConnSettings::ClientPathChanged(QComboBox& aCombo) {
  if (FLoading) return;
  const QString text = aCombo.currentText();
  std::vector<std::string> found;
  try {
    ListFiles(S(text) + "*", "FDB", found, false, 20);
  } catch (const std::exception&) {
    found.clear();  // a folder that cannot be read lists nothing
  }
  aCombo.blockSignals(true);
  aCombo.clear();
  for (const std::string& entry : found) aCombo.addItem(Q(entry));
  AddWhenMissing(aCombo, Q(DefaultClientDBName()));
  aCombo.setEditText(text);
  aCombo.blockSignals(false);
  UpdateControls();
}

void TframeConnSettings::BrowseClientDB() {
  kui::FileDialogSpec spec;
  spec.Filter = "Database File (*.FDB)|*.FDB";
  spec.DefaultExt = "FDB";
  const QString folder = QFileInfo(comLocalClientDB->currentText()).absolutePath();
  spec.InitialDir = FolderExists(folder) ? folder : comLocalSupportDir->currentText();
  // The file must exist: the dialog opens existing files only.
  if (const std::optional<QString> chosen = kui::Dialogs::current().openFile(spec); chosen && FileExists(*chosen)) {
    comLocalClientDB->setEditText(*chosen);
    TextToTop(*comLocalClientDB);
    FDataChanged = true;
    UpdateControls();
  }
}

void TframeConnSettings::BrowseSupportDir(QComboBox& aCombo) {
  if (FSystemSetup) FSystemSetup->BeforeShowCmnDlg();
  const QString chosen = QFileDialog::getExistingDirectory(this, {}, aCombo.currentText());
  if (FSystemSetup) FSystemSetup->AfterShowCmnDlg();
  if (chosen.isEmpty()) return;
  aCombo.setEditText(WithDelimiter(chosen));
  TextToTop(aCombo);
  FDataChanged = true;
  UpdateControls();
}

void TframeConnSettings::TestLocalConnections() {
  const std::string folder = lcbLocalUseCustomDBSupportDir->isChecked() ? S(comLocalSupportDir->currentText())
                                                                          : GetDataFolder();
  ShowOutcome(kivu::TestLocalConnections(S(comLocalClientDB->currentText()), S(edtLocalDBUserName->text()),
                                         S(edtLocalDBPassword->text()), folder));
}

void TframeConnSettings::TestRemoteConnections() {
  TRemoteConnTest test;
  test.Server = S(comRemoteDBServer->currentText());
  test.ClientDB = S(comRemoteClientDB->currentText());
  test.UserName = S(edtRemoteClientDBUserName->text());
  test.Password = S(edtRemoteClientDBPassword->text());
  test.SupportDBsAreLocal = lcbRemoteSuportDBsLocal->isChecked();
  test.SupportServer = S(edtRemoteSupportServer->text());
  test.SupportFolder = S(comRemoteDBSupportDir->currentText());
  test.SupportUserName = S(edtRemoteSupportDBUserName->text());
  test.SupportPassword = S(edtRemoteSupportDBPassword->text());
  ShowOutcome(kivu::TestRemoteConnections(test));
}

}  // namespace kivu
