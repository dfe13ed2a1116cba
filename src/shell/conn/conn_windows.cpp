#include "shell/conn/conn_windows.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "shell/conn/conn_settings_frame.h"
#include "shell/conn/edit_db_settings_hook.h"
#include "shell/conn/setup_database_config.h"
#include "ui/framework/setup_form.h"
#include "ui/framework/kui_timer.h"

namespace kivu {

namespace {

QHBoxLayout* Buttons(QPushButton*& aOK, QPushButton*& aCancel, QWidget* aParent) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  aOK = new QPushButton("&OK", aParent);
  aOK->setObjectName("btnOK");
  aCancel = new QPushButton("&Cancel", aParent);
  aCancel->setObjectName("btnCancel");
  row->addWidget(aOK);
  row->addWidget(aCancel);
  return row;
}

}  // namespace

TfrmDBConnEditor::TfrmDBConnEditor(QWidget* aOwner) : TKIVUBaseForm(aOwner, Qt::Dialog) {
  setObjectName("frmDBConnEditor");
  setWindowTitle("WQH Database Connection Editor");
  auto* layout = new QVBoxLayout(this);
  FFrame = new TframeConnSettings(this);
  layout->addWidget(FFrame, 1);
  QPushButton* cancel = nullptr;
  layout->addLayout(Buttons(FOK, cancel, this));
  cancel->setDefault(true);
  connect(FOK, &QPushButton::clicked, this, [this] {
    FFrame->SaveSettings();
    SetModalResult(mrOk);
  });
  connect(cancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  tmrWidth = new kui::Timer(this, 100, false);
  tmrWidth->setObjectName("tmrWidth");
  tmrWidth->OnTimer = [this] { CheckWidth(); };
  FFrame->LoadSettings();
}

void TfrmDBConnEditor::CheckWidth() {
  const int required = FFrame->RequiredWidth();
  if (required > 0 && width() < required) {
    tmrWidth->SetEnabled(true);
    resize(required, height());
  } else {
    tmrWidth->SetEnabled(false);
  }
}

void TfrmDBConnEditor::showEvent(QShowEvent* aEvent) {
  TKIVUBaseForm::showEvent(aEvent);
  CheckWidth();
}

TfrmEditDBSettings::TfrmEditDBSettings(QWidget* aOwner) : TKIVUBaseForm(aOwner, Qt::Dialog) {
  setObjectName("frmEditDBSettings");
  setWindowTitle("Edit Database Connection Settings");
  auto* layout = new QVBoxLayout(this);
  FFrame = new TframeConnSettings(this);
  layout->addWidget(FFrame, 1);
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
  layout->addLayout(Buttons(ok, cancel, this));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] {
    SetModalResult(mrOk);
    close();
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    SetModalResult(mrCancel);
    close();
  });
  FFrame->LoadSettings();
  FFrame->UpdateControls();
}

bool TfrmEditDBSettings::DataChanged() const { return FFrame->DataChanged(); }
void TfrmEditDBSettings::UpdateControls() { FFrame->UpdateControls(); }

void TfrmEditDBSettings::DoClose(TCloseAction& aAction) {
  if (ModalResult() == mrOk) FFrame->SaveSettings();
  TKIVUBaseForm::DoClose(aAction);
}

namespace {

TEditDBSettingsWindow& EditWindow() {
  static TEditDBSettingsWindow window;
  return window;
}

}  // namespace

void SetEditDBSettingsWindow(TEditDBSettingsWindow aWindow) { EditWindow() = std::move(aWindow); }
const TEditDBSettingsWindow& EditDBSettingsWindow() { return EditWindow(); }

void RegisterConnectionWindows() {
  static bool done = false;
  if (done) return;
  done = true;
  SetEditDBSettingsWindow([](QWidget* aOwner) {
    TfrmEditDBSettings window(aOwner);
    return window.ShowModal() == mrOk;
  });
  RegisterSetupForm(TfrmSetupDatabaseConfig::Class());
}

}  // namespace kivu
