#include "ui/data/update_db_form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>

#include "db/access/db_access.h"
#include "settings/conn_settings.h"
#include "settings/data_conn_settings.h"
#include "settings/data_folders.h"
#include "settings/ini_file_config.h"
#include "shared/file_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/wait_cursor.h"

namespace kivu {
namespace {

QLabel* Item(const QString& aText, QWidget* aParent, bool aBold = false) {
  auto* label = new QLabel(aText, aParent);
  label->setWordWrap(true);
  if (aBold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

}  // namespace

TfrmUpdateDB::TfrmUpdateDB(QWidget* aOwner) : TKIVUBaseForm(aOwner), FDBUpdate(std::make_unique<TUpdateFBDatabase>()) {
  setObjectName("frmUpdateDB");
  setWindowTitle(Q(Format("Update %s Database", {"WQH"})));
  auto* layout = new QVBoxLayout(this);
  FDBUpdateMsg = Item("", this);
  FDBUpdateMsg->setObjectName("lliDBUpdateMsg");
  layout->addWidget(FDBUpdateMsg);
  FHeader = Item("Click on the \"Update Database\" button to start the database upgrade process.", this);
  FHeader->setObjectName("lliHeader");
  layout->addWidget(FHeader);
  FStatusHeader = Item("Upgrade Status:", this, true);
  layout->addWidget(FStatusHeader);
  FStatusMsg = Item("N/A", this);
  FStatusMsg->setObjectName("lliStatusMsg");
  layout->addWidget(FStatusMsg);
  FErrorMsgHeader = Item("N/A", this, true);
  FErrorMsgHeader->setObjectName("lliErrorMsgHeader");
  layout->addWidget(FErrorMsgHeader);
  FErrorMsg = Item("N/A", this);
  FErrorMsg->setObjectName("lliErrorMsg");
  layout->addWidget(FErrorMsg);
  FHideUpdateMsg = new QWidget(this);
  FHideUpdateMsg->setObjectName("liHideUpdateMsg");
  auto* hide = new QHBoxLayout(FHideUpdateMsg);
  hide->setContentsMargins(0, 0, 0, 0);
  hide->addWidget(new QLabel("Number of Days to not Display this Message", FHideUpdateMsg));
  FHideDays = new QSpinBox(FHideUpdateMsg);
  FHideDays->setObjectName("spnHideUpdateMsg");
  FHideDays->setRange(0, 7);
  FHideDays->setValue(1);
  hide->addWidget(FHideDays);
  hide->addStretch();
  layout->addWidget(FHideUpdateMsg);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  FUpdate = new QPushButton("&Update Database", this);
  FUpdate->setObjectName("btnUpdateDB");
  FUpdate->setDefault(true);
  FClose = new QPushButton("&Close", this);
  FClose->setObjectName("btnClose");
  buttons->addWidget(FUpdate);
  buttons->addWidget(FClose);
  layout->addLayout(buttons);
  connect(FUpdate, &QPushButton::clicked, this, [this] { btnUpdateDBClick(); });
  connect(FClose, &QPushButton::clicked, this, [this] { SetModalResult(mrClose); });

  ShowStatusItems(false);
  FErrorMsgHeader->hide();
  FErrorMsg->hide();
  // Only the current client library exists here, so the update is possible
  // exactly when it and its engine load; there is no runtime to fetch.
  FUpdateAllowed = TDBAccess::CanLoadFB3Lib();
  FHeader->setVisible(FUpdateAllowed);
  FUpdate->setEnabled(FUpdateAllowed);
}

TfrmUpdateDB::~TfrmUpdateDB() = default;

void TfrmUpdateDB::ShowStatusItems(bool aShow) {
  FStatusHeader->setVisible(aShow);
  FStatusMsg->setVisible(aShow);
}

void TfrmUpdateDB::AfterShow() {
  TKIVUBaseForm::AfterShow();
  if (FChecked) return;
  FChecked = true;
  TINIFileConfig& config = GetINIFileConfig();
  if (config.ActiveConnection() == dbctRemote) {
    const TDBRemoteSettings& remote = config.ConnSettings().DBRemoteSettings();
    FDBUpdate->FDBName = remote.ClientDB();
    FDBUpdate->FDBUserName = remote.ClientDBUserName();
    FDBUpdate->FDBPassword = remote.ClientDBPassword();
  } else {
    const TDBLocalSettings& local = config.ConnSettings().DBLocalSettings();
    FDBUpdate->FDBName = local.ClientDB();
    FDBUpdate->FDBUserName = local.LocalDBUserName();
    FDBUpdate->FDBPassword = local.LocalDBPassword();
  }
  FDBUpdateMsg->setVisible(FShowDescrip && FUpdateAllowed);
  FHideUpdateMsg->setVisible(FUpdateAllowed && FShowDelayOption);
  if (FShowDescrip)
    FDBUpdateMsg->setText(Q(GetODSUpdateMessage(FConnectionType, FODSVersion) +
                            "\r\rThe update process be run at a later time by selecting " +
                            "\"File/Other/Update Database\" from the main menu."));
  std::string title, msg;
  if (FDBUpdate->HasErrors(title, msg)) {
    kui::Dialogs::current().message(Q(msg), Q(title), kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    SetModalResult(mrCancel);
  }
}

void TfrmUpdateDB::Status(const std::string& aText) {
  FStatusMsg->setText(Q(aText));
  FStatusMsg->repaint();
  FLog.push_back(Format("%s -  %s", {DateTimeToStr(Now()), aText}));
}

void TfrmUpdateDB::btnUpdateDBClick() {
  std::string result;
  {
    kui::WaitCursor wait;
    FUpdate->setEnabled(false);
    ShowStatusItems(true);
    FHeader->hide();
    FClose->setEnabled(false);
    FLog.clear();
    if (OnDisconnectData) OnDisconnectData();
    try {
      FDBUpdate->UpdateDB([this](const std::string& aText) { Status(aText); }, result);
    } catch (const std::exception& e) {
      result = e.what();
    }
    if (OnConnectData) OnConnectData();
    FClose->setEnabled(true);
  }
  if (!result.empty()) FLog.push_back(Format("%s -  %s", {DateTimeToStr(Now()), result}));
  SaveLog();
  if (result.empty()) {
    FHeader->setText(FStatusMsg->text());
    FHeader->show();
    kui::Dialogs::current().message("Database updated successfully", windowTitle(), kui::MsgIcon::Information,
                                    kui::mbOK, kui::mbOK);
    SetModalResult(mrOk);
    return;
  }
  FHeader->hide();
  FUpdate->setEnabled(false);
  FErrorMsgHeader->setText("An error occurred while attempting to update the database:");
  FErrorMsgHeader->show();
  FErrorMsg->setText(Q(result));
  FErrorMsg->show();
}

void TfrmUpdateDB::SaveLog() {
  if (FLog.empty()) return;
  std::string folder = FLogFolder.empty() ? GetDataFolder() : FLogFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  std::string name = folder + "Database Update Log.txt";
  if (std::filesystem::exists(name)) name = GetUniqueFileName(folder + "Database Update Log", ".txt");
  if (name.empty()) return;
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  for (const std::string& line : FLog) out << line << "\r\n";
  if (out) FLastLogFile = name;
}

TModalResult TfrmUpdateDB::ShowModal() {
  const TModalResult result = TKIVUBaseForm::ShowModal();
  StorePostponement();
  return result;
}

void TfrmUpdateDB::StorePostponement() {
  // The question comes back once the chosen number of days has passed; 0
  // means it may come back today.
  if (!FShowDelayOption) return;
  GetINIFileConfig().SetDelayedDBUPdateDate(static_cast<TDateTime>(Trunc(Date()) + FHideDays->value() - 1));
  GetINIFileConfig().SaveSettings();
}

}  // namespace kivu
