#include "shell/conn/setup_database_config.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shared/cmdline.h"
#include "shell/conn/conn_settings_frame.h"
#include "shell/conn/conn_tests.h"
#include "ui/framework/dialogs.h"

namespace kivu {

TfrmSetupDatabaseConfig::TfrmSetupDatabaseConfig(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  setObjectName("frmSetupDatabaseConfig");
  auto* layout = new QVBoxLayout(this);
  memSQL = new QPlainTextEdit(this);
  memSQL->setObjectName("memSQL");
  chkAutoCommit = new QCheckBox("Auto Commit", this);
  chkAutoCommit->setObjectName("chkAutoCommit");
  chkAutoCommit->setChecked(true);
  btnExecSQL = new QPushButton("Exec &SQL", this);
  btnExecSQL->setObjectName("btnExecSQL");
  layout->addWidget(memSQL, 1);
  layout->addWidget(chkAutoCommit);
  layout->addWidget(btnExecSQL);
  connect(btnExecSQL, &QPushButton::clicked, this, [this] { ExecSQL(); });
}

bool TfrmSetupDatabaseConfig::ClassSetupVisible() { return ConnDiagnosticsAllowed(); }

const TSetupFormClass& TfrmSetupDatabaseConfig::Class() {
  static const TSetupFormClassOf<TfrmSetupDatabaseConfig> info("TfrmSetupDatabaseConfig");
  return info;
}

void TfrmSetupDatabaseConfig::ExecSQL() {
  // The page may be reached while the rights changed: check them again.
  if (!ConnDiagnosticsAllowed()) return;
  try {
    ExecuteClientSQL(memSQL->toPlainText().toStdString(), chkAutoCommit->isChecked());
  } catch (const std::exception& e) {
    kui::Dialogs::current().message(QString::fromStdString(e.what()), "Exec SQL", kui::MsgIcon::Error, kui::mbOK,
                                    kui::mbOK);
  }
}

}  // namespace kivu
