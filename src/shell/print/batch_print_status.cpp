#include "shell/print/batch_print_status.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "db/access/db_dataset.h"
#include "datamodules/master_dm.h"
#include "shell/print/batch_print_run.h"
#include "ui/framework/calculate_form.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/main_frame.h"
#include "ui/framework/mdi_host.h"
#include "ui/framework/messages.h"
#include "ui/framework/qt_text.h"

namespace kivu {

TfrmBatchPrintStatus::TfrmBatchPrintStatus(QWidget* aParent) : QWidget(aParent) {
  setObjectName("frmBatchPrintStatus");
  setWindowTitle("Batch Printing Status");
  auto* form = new QFormLayout;
  lliStatus = new QLabel("Initializing", this);
  lliStatus->setObjectName("lliStatus");
  lliAction = new QLabel("N/A", this);
  lliAction->setObjectName("lliAction");
  form->addRow("Status", lliStatus);
  form->addRow("Action", lliAction);
  btnCancel = new QPushButton("Cancel", this);
  btnCancel->setObjectName("btnCancel");
  btnCancel->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(btnCancel, 0, Qt::AlignRight);
  setMinimumWidth(320);
  adjustSize();

  TBatchPrintRunHost host;
  host.Send = [this](int aMsg, kui::MsgParam aWParam) {
    if (fMainFormHandle) kui::SendMessage(fMainFormHandle, aMsg, aWParam);
  };
  // The client row the reports print from, not only the ID asked for.
  host.LoadedClientID = [] {
    if (!MasterDMCreated()) return 0;
    TDBDataSet& row = GetMasterDM().dsqMaster();
    return row.Active() && !row.IsEmpty() ? static_cast<int>(row.FieldByName("Client_Id").AsInteger()) : 0;
  };
  host.CalculatorReady = [this] { return CalculatorReady(); };
  // Painted at once: the main window works before the next event.
  host.ShowStatus = [this](const std::string& aText) {
    lliStatus->setText(Q(aText));
    lliStatus->repaint();
  };
  host.ShowAction = [this](const std::string& aText) {
    lliAction->setText(Q(aText));
    lliAction->repaint();
  };
  host.Inform = [](const std::string& aText) {
    kui::Dialogs::current().message(Q(aText), {}, kui::MsgIcon::Information, kui::mbOK, kui::mbOK);
  };
  host.Hide = [this] { hide(); };
  // The main window keeps only a weak pointer: the window goes with its run.
  host.Close = [this] {
    hide();
    deleteLater();
  };
  FRun = std::make_unique<TBatchPrintRun>(std::move(host));
  connect(btnCancel, &QPushButton::clicked, this, [this] { FRun->Cancel(); });
}

TfrmBatchPrintStatus::~TfrmBatchPrintStatus() = default;

void TfrmBatchPrintStatus::SetPrintSpeed(int aValue) { FRun->SetPrintSpeed(aValue); }
void TfrmBatchPrintStatus::SetClientList(const std::vector<int>& aClientIDs) { FRun->SetClientList(aClientIDs); }
void TfrmBatchPrintStatus::SetCalcClass(const TCalculateFormClass* aClass) {
  FCalcClass = aClass;
  FRun->SetCalcClass(reinterpret_cast<kui::MsgParam>(aClass));
}
void TfrmBatchPrintStatus::SetMainWindow(QWidget* aWindow) { fMainFormHandle = aWindow; }
void TfrmBatchPrintStatus::StartBatchProcess() { FRun->StartBatchProcess(); }
bool TfrmBatchPrintStatus::Running() const { return FRun->Running(); }
void TfrmBatchPrintStatus::AfterLoadClient() { FRun->AfterLoadClient(); }
void TfrmBatchPrintStatus::AfterLoadPrintWindow() { FRun->AfterLoadPrintWindow(); }
void TfrmBatchPrintStatus::AfterPrintReports() { FRun->AfterPrintReports(); }
void TfrmBatchPrintStatus::AfterClosePrintWindow() { FRun->AfterClosePrintWindow(); }

int TfrmBatchPrintStatus::TitleBarHeight() {
  return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

bool TfrmBatchPrintStatus::CalculatorReady() const {
  auto* frame = qobject_cast<kui::MainFrame*>(fMainFormHandle.data());
  if (!frame || !FCalcClass) return true;
  auto* calc = qobject_cast<TCalculateForm*>(frame->Mdi().ActiveChild());
  return calc && &calc->Class() == FCalcClass;
}

}  // namespace kivu
