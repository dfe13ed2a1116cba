// The "Debug Connections" tab: where the diagnostic log goes, and which
// server the web services talk to. Like the "Debug" tab it is shown to
// administrators only.
#include <QAction>
#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

#include "settings/config.h"
#include "settings/ini_file_config.h"
#include "shared/diag_logger.h"
#include "shared/diag_logging_switch.h"
#include "settings/web/server_comm.h"
#include "shell/main/master_form.h"
#include "shell/main/ribbon_state.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/ribbon.h"

namespace kivu {

void TfrmMaster::CreateDebugConnectionGroups() {
  kui::RibbonGroup* logging = FDebugConnectionsTab->AddGroup("dxbCodeSite", "CodeSite");
  QAction* debugLogging = AddBasicAction("actDebugLogging", "Debug Logging");
  debugLogging->setCheckable(true);
  FBasicItems.push_back(debugLogging);  // the log needs no database
  logging->AddButton(debugLogging, "dxbDebugLogging", kui::ButtonSize::Small);
  QAction* networkLog = AddBasicAction("actTCPIPLogging", "TCP/IP Loggign Active");
  networkLog->setCheckable(true);
  logging->AddButton(networkLog, "dxbTCPIPLogging", kui::ButtonSize::Small);
  QAction* newDestination = AddBasicAction("actNewCSDestination", "New CS Destination");
  logging->AddButton(newDestination, "dxbNewCSDestination", kui::ButtonSize::Small);
  edtLogHostAddress = new QLineEdit(this);
  edtLogHostAddress->setPlaceholderText("Host Address");
  edtLogHostAddress->setToolTip("Host Address");
  edtLogHostAddress->setMaxLength(255);
  logging->AddWidget(edtLogHostAddress, "dxbHostAddress");
  lblLogDestination = new QLabel(this);
  lblLogDestination->setObjectName("lblLogDestination");
  logging->AddWidget(lblLogDestination, "dxbLogDestination");
  connect(debugLogging, &QAction::triggered, this, [this](bool aOn) {
    SetLoggingOn(aOn);
    if (aOn) DiagLogger().Send("Debug logging on");
    UpdateDebugConnectionsTabState();
  });
  connect(networkLog, &QAction::triggered, this, [this] { LogNetworkDestinationChanged(); });
  connect(edtLogHostAddress, &QLineEdit::editingFinished, this, [this] { LogNetworkDestinationChanged(); });
  connect(newDestination, &QAction::triggered, this, [this] { NewLogDestination(); });

  // The web services' plain TCP/IP connection (a developer's local server)
  // in place of HTTPS; kept in the connection settings file at exit.
  kui::RibbonGroup* server = FDebugConnectionsTab->AddGroup("dxbServerConnections", "Server Connections");
  QAction* useTCPIP = AddBasicAction("actUseTCPIP", "Use TCP/IP for Connection");
  useTCPIP->setCheckable(true);
  server->AddButton(useTCPIP, "dxbUseTCPIP", kui::ButtonSize::Small);
  cbServerURL = new QComboBox(this);
  cbServerURL->setObjectName("cbServerURL");
  cbServerURL->setEditable(true);
  cbServerURL->setInsertPolicy(QComboBox::NoInsert);  // Enter adds it through the configuration
  cbServerURL->setToolTip("Server URL");
  cbServerURL->lineEdit()->setPlaceholderText("Server URL");
  cbServerURL->lineEdit()->setMaxLength(2048);
  cbServerURL->setMinimumContentsLength(32);
  server->AddWidget(cbServerURL, "dxbServerURL");
  QAction* deleteURL = AddBasicAction("actDeleteCurrentURL", "Delete Current URL");
  server->AddButton(deleteURL, "dxbDeleteCurrentURL", kui::ButtonSize::Small);
  edtTCPIPAddress = new QLineEdit(this);
  edtTCPIPAddress->setPlaceholderText("TCP/IP Address:");
  edtTCPIPAddress->setToolTip("TCP/IP Address:");
  edtTCPIPPort = new QLineEdit(this);
  edtTCPIPPort->setPlaceholderText("TCP/IP Port:");
  edtTCPIPPort->setToolTip("TCP/IP Port:");
  edtTCPIPPort->setValidator(new QIntValidator(1, 65535, edtTCPIPPort));
  server->AddWidget(edtTCPIPAddress, "dxbTCPIPAddress");
  server->AddWidget(edtTCPIPPort, "dxbTCPIPPort");
  connect(useTCPIP, &QAction::triggered, this, [this] { TCPIPControlsChanged(); });
  connect(cbServerURL->lineEdit(), &QLineEdit::returnPressed, this, [this] { ServerURLEntered(); });
  connect(cbServerURL->lineEdit(), &QLineEdit::editingFinished, this, [this] { TCPIPControlsChanged(); });
  connect(cbServerURL, &QComboBox::currentIndexChanged, this, [this] {
    if (QAction* a = findChild<QAction*>("actDeleteCurrentURL")) a->setEnabled(cbServerURL->currentIndex() >= 0);
  });
  connect(deleteURL, &QAction::triggered, this, [this] { DeleteCurrentServerURL(); });
  connect(edtTCPIPAddress, &QLineEdit::editingFinished, this, [this] { TCPIPControlsChanged(); });
  connect(edtTCPIPPort, &QLineEdit::editingFinished, this, [this] { TCPIPControlsChanged(); });
  ShowServerURLs();
}

void TfrmMaster::UpdateDebugConnectionsTabState() {
  if (QAction* a = findChild<QAction*>("actDebugLogging")) {
    a->setChecked(IsLoggingOn());
    // Where the entries go, on the button's hint as beside it.
    a->setToolTip(QString::fromStdString("Debug Logging - " + GetDiagLogDestinationText(DiagLogger())));
  }
  if (QAction* a = findChild<QAction*>("actTCPIPLogging")) a->setChecked(DiagLogger().NetworkActive());
  lblLogDestination->setText(QString::fromStdString(GetDiagLogDestinationText(DiagLogger())));
  const TServerCommSettings& settings = ServerCommSettings();
  if (QAction* a = findChild<QAction*>("actUseTCPIP")) a->setChecked(settings.UseTCPIP);
  edtTCPIPAddress->setText(QString::fromStdString(settings.TCPIPAddress));
  edtTCPIPPort->setText(QString::number(settings.TCPIPPort));
  edtTCPIPAddress->setVisible(settings.UseTCPIP);
  edtTCPIPPort->setVisible(settings.UseTCPIP);
  cbServerURL->setVisible(!settings.UseTCPIP);
  if (QAction* a = findChild<QAction*>("actDeleteCurrentURL")) {
    a->setVisible(!settings.UseTCPIP);
    a->setEnabled(cbServerURL->currentIndex() >= 0);
  }
}

void TfrmMaster::TCPIPControlsChanged() {
  QAction* useTCPIP = findChild<QAction*>("actUseTCPIP");
  const bool on = useTCPIP && useTCPIP->isChecked();
  edtTCPIPAddress->setVisible(on);
  edtTCPIPPort->setVisible(on);
  cbServerURL->setVisible(!on);
  if (QAction* a = findChild<QAction*>("actDeleteCurrentURL")) a->setVisible(!on);
  TServerCommSettings& settings = ServerCommSettings();
  settings.UseTCPIP = on;
  const QString address = edtTCPIPAddress->text().trimmed();
  if (!address.isEmpty()) settings.TCPIPAddress = address.toStdString();
  bool ok = false;
  const int port = edtTCPIPPort->text().toInt(&ok);
  if (ok && port >= 1 && port <= 65535) settings.TCPIPPort = port;
}

void TfrmMaster::LogNetworkDestinationChanged() {
  QAction* button = findChild<QAction*>("actTCPIPLogging");
  const bool on = button && button->isChecked();
  const std::string refused = DiagLogger().SetNetworkDestination(on, edtLogHostAddress->text().toStdString());
  if (!refused.empty()) {
    if (button) button->setChecked(false);
    kui::Dialogs::current().message(QString::fromStdString(refused), "TCP/IP Loggign Active", kui::MsgIcon::Error,
                                    kui::mbOK, kui::mbOK);
  }
  DiagLogger().Send("New TCP IP address");
  UpdateDebugConnectionsTabState();
}

void TfrmMaster::NewLogDestination() {
  DiagLogger().ResetDestination();
  if (IsLoggingOn()) DiagLogger().Send("New CS Destination Set");
  UpdateDebugConnectionsTabState();
}

void TfrmMaster::ShowServerURLs() {
  const QSignalBlocker block(cbServerURL);
  cbServerURL->clear();
  const std::vector<std::string>& urls = GetINIFileConfig().ServerURLs();
  if (urls.empty()) {
    const std::string current = ServiceURL();
    if (!current.empty()) cbServerURL->addItem(QString::fromStdString(current));
  } else {
    for (const std::string& url : urls) cbServerURL->addItem(QString::fromStdString(url));
  }
  cbServerURL->setCurrentIndex(cbServerURL->count() > 0 ? 0 : -1);
  if (QAction* a = findChild<QAction*>("actDeleteCurrentURL")) a->setEnabled(cbServerURL->currentIndex() >= 0);
}

void TfrmMaster::ServerURLEntered() {
  const std::string url = cbServerURL->currentText().trimmed().toStdString();
  if (!SetTargetServiceURL(url)) {
    kui::Dialogs::current().message(
        "The server URL must be an https address with a host name, such as https://host/path.", "Server URL",
        kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    return;
  }
  GetINIFileConfig().AddServerURL(url);
  ShowServerURLs();
}

void TfrmMaster::DeleteCurrentServerURL() {
  if (!GetINIFileConfig().DeleteServerURL(cbServerURL->currentText().trimmed().toStdString())) return;
  ShowServerURLs();
}

void TfrmMaster::ResetMenuToDefault() {
  if (kui::Dialogs::current().message(
          "Reset the menus to their defaults? The commands added to the Quick Access Toolbar are taken off it.",
          "Reset Menu to Default", kui::MsgIcon::Question, kui::mbYes | kui::mbNo, kui::mbNo) != mrYes)
    return;
  RibbonBar().Qat().Clear();
  if (TConfig* config = GetConfig()) SaveQuickAccessToolbar(config->INIFile(), RibbonBar());
}

}  // namespace kivu
