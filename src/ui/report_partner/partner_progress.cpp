#include "ui/report_partner/partner_progress.h"

#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "platform/async/task.h"
#include "platform/async/ui_queue.h"

namespace kivu {

TfrmPartnerUploadProgress::TfrmPartnerUploadProgress(QWidget* aOwner)
    : TKIVUBaseForm(aOwner, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("frmPartnerUploadProgress");
  setWindowTitle("Upload Progress");
  auto* column = new QVBoxLayout(this);
  auto* rows = new QFormLayout;
  FStatus = new QLabel("N/A", this);
  FStatus->setObjectName("lliStatus");
  rows->addRow("Status", FStatus);
  auto* progress = new QWidget(this);
  auto* stack = new QVBoxLayout(progress);
  stack->setContentsMargins(0, 0, 0, 0);
  FProgressText = new QLabel("N/A", progress);
  FProgressText->setObjectName("lliProgress");
  FBar = new QProgressBar(progress);
  FBar->setObjectName("prgUploadProgress");
  FBar->setRange(0, 100);
  stack->addWidget(FProgressText);
  stack->addWidget(FBar);
  rows->addRow("Transfer Progress", progress);
  column->addLayout(rows);
  FUnencrypted = new QLabel("Uploading without encryption", this);
  FUnencrypted->setObjectName("lblUnencrypted");
  FUnencrypted->setVisible(false);
  column->addWidget(FUnencrypted);
  FCancel = new QPushButton("Cancel Upload", this);
  FCancel->setObjectName("btnCancelUpload");
  column->addWidget(FCancel, 0, Qt::AlignHCenter);
  column->setSizeConstraint(QLayout::SetFixedSize);
  connect(FCancel, &QPushButton::clicked, this, [this] {
    FCancel->setEnabled(false);
    SetCancelUpload(true);
  });
  UpdateDisplay();
}

QString TfrmPartnerUploadProgress::Status() const { return FStatus->text(); }

void TfrmPartnerUploadProgress::SetStatus(const QString& aStatus) {
  FStatus->setText(aStatus);
  repaint();
  emit statusChanged(aStatus);
}

std::int64_t TfrmPartnerUploadProgress::FileSize() const {
  return FFileSize > 0 ? static_cast<std::int64_t>(100.0 / FFileSize) : 0;
}

void TfrmPartnerUploadProgress::SetFileSize(std::int64_t aSize) {
  if (aSize < 1) {
    FFileSize = 0;
  } else {
    FFileSize = 100.0 / static_cast<double>(aSize);
    FFileProgress = 0;
  }
  // An empty file shows "N/A" rather than the bar of the file before it.
  UpdateDisplay();
  repaint();
}

void TfrmPartnerUploadProgress::SetFileProgress(std::int64_t aBytes) {
  if (aBytes == FFileProgress) return;
  FFileProgress = aBytes;
  UpdateDisplay();
}

void TfrmPartnerUploadProgress::SetUnencrypted(bool aValue) { FUnencrypted->setVisible(aValue); }

void TfrmPartnerUploadProgress::UpdateDisplay() {
  const bool sized = FFileSize > 0;
  FProgressText->setVisible(!sized);
  FBar->setVisible(sized);
  if (sized) FBar->setValue(static_cast<int>(static_cast<double>(FFileProgress) * FFileSize));
}

void TfrmPartnerUploadProgress::showEvent(QShowEvent* aEvent) {
  if (ApplicationMainWindow()) move(ApplicationMainWindow()->frameGeometry().center() - rect().center());
  TKIVUBaseForm::showEvent(aEvent);
}

bool TfrmPartnerUploadProgress::CloseQuery() {
  if (!FRunning) return true;
  FCancel->setEnabled(false);
  SetCancelUpload(true);
  return false;
}

void TfrmPartnerUploadProgress::RunWhile(std::function<void()> aWork) {
  std::exception_ptr error;
  std::shared_ptr<async::Task> task = async::Task::Create([this, &aWork, &error] {
    try {
      aWork();
    } catch (...) {
      error = std::current_exception();
    }
    async::enqueueInUiThread([this] { SetModalResult(mrOk); }, this);
  });
  FRunning = true;
  // The work starts once the window's modal run has begun, so that its end
  // always finds the run to end.
  QTimer::singleShot(0, this, [task] { task->Start(); });
  ShowModal();
  task->Wait();
  FRunning = false;
  hide();
  if (error) std::rethrow_exception(error);
}

}  // namespace kivu
