#include "calculators/batch/window/bp_progress_dlg.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/async/ui_queue.h"
#include "shared/duration_texts.h"
#include "shared/rtl/clock.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/image_resources.h"

namespace kivu {

namespace {

constexpr const char* kNotAvailable = "N/A";

QString EstimateText(double aDays) {
  return QString::fromStdString(SecondsToTimeText(static_cast<int>(Round(aDays * 86400.0))));
}

}  // namespace

TfrmBPProgressDlg::TfrmBPProgressDlg(QWidget* aOwner)
    : TKIVUBaseForm(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FOwner(aOwner) {
  setObjectName("frmBPProgressDlg");
  setWindowTitle("Calculating Data");
  setUpdatesEnabled(false);
  auto* column = new QVBoxLayout(this);
  auto* wait = new QLabel("Calculating Data... Please wait", this);
  wait->setAlignment(Qt::AlignCenter);
  wait->setContentsMargins(20, 20, 20, 20);
  column->addWidget(wait);
  FProgress = new QLabel("Initializing", this);
  FProgress->setObjectName("lliProgress");
  FProgress->setAlignment(Qt::AlignCenter);
  column->addWidget(FProgress);
  FClientName = new QLabel(this);
  FClientName->setObjectName("lliClientName");
  FClientName->setAlignment(Qt::AlignCenter);
  FClientName->setVisible(false);
  column->addWidget(FClientName);
  FBar = new QProgressBar(this);
  FBar->setObjectName("pbProgress");
  FBar->setFixedWidth(200);
  FBar->setRange(0, 100);
  FBar->setValue(0);
  column->addWidget(FBar, 0, Qt::AlignHCenter);
  auto* times = new QGroupBox("Estimated Times", this);
  times->setObjectName("lgEstimatedTimes");
  auto* form = new QFormLayout(times);
  FEstTime = new QLabel(kNotAvailable, times);
  FEstTime->setObjectName("lliEstTime");
  FEstTotalTime = new QLabel(kNotAvailable, times);
  FEstTotalTime->setObjectName("lliEstTotalTime");
  form->addRow("Time Remaining", FEstTime);
  form->addRow("Total Time", FEstTotalTime);
  column->addWidget(times);
  FbtnCancel = new QPushButton("Cancel", this);
  FbtnCancel->setObjectName("liCancel");
  FbtnCancel->setFixedSize(125, 35);
  FbtnCancel->setDefault(true);
  QPixmap image;
  kui::LoadPNGResource(image, "CANCEL_32");
  if (!image.isNull()) FbtnCancel->setIcon(QIcon(image));
  connect(FbtnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
  column->addWidget(FbtnCancel, 0, Qt::AlignHCenter);
  column->setSizeConstraint(QLayout::SetFixedSize);
  FStartTime = Now();
}

TfrmBPProgressDlg::~TfrmBPProgressDlg() = default;

void TfrmBPProgressDlg::AfterCreate() {
  TKIVUBaseForm::AfterCreate();
  setUpdatesEnabled(true);
}

void TfrmBPProgressDlg::showEvent(QShowEvent* aEvent) {
  TKIVUBaseForm::showEvent(aEvent);
  // Centred on the main window (the owner's top window).
  QWidget* over = FOwner ? FOwner->window() : ApplicationMainWindow();
  if (over) move(over->geometry().center() - rect().center());
}

void TfrmBPProgressDlg::StartUpdate() {
  setUpdatesEnabled(false);
  async::enqueueInUiThread([self = QPointer<TfrmBPProgressDlg>(this)] {
    if (self) self->setUpdatesEnabled(true);
  }, this);
}

void TfrmBPProgressDlg::SetClientName(const std::string& aName) {
  if (FClientName->isHidden()) FClientName->setVisible(true);
  FClientName->setText(QString::fromStdString(aName));
}

void TfrmBPProgressDlg::SetCount(int aCount) {
  if (FBar->maximum() != aCount) FBar->setMaximum(aCount);
  FCount = aCount;
}

void TfrmBPProgressDlg::SetPosition(int aPosition) {
  repaint();
  FBar->setValue(aPosition);
  if (aPosition <= 2) return;
  const double perItem = (Now() - FStartTime) / (aPosition - 1);
  FEstTime->setText(EstimateText((FCount - (aPosition - 1)) * perItem));
  FEstTotalTime->setText(EstimateText(FCount * perItem));
}

void TfrmBPProgressDlg::SetProgress(const std::string& aValue, bool& aCancel) {
  FProgress->setText(QString::fromStdString(aValue));
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  aCancel = FCancel;
}

void TfrmBPProgressDlg::btnCancelClick() {
  setWindowFlag(Qt::WindowStaysOnTopHint, false);
  hide();
  const TModalResult answer = kui::Dialogs::current().message(
      "Do you wish to cancel the paycheck calculations and printing?", "Cancel Calculations?", kui::MsgIcon::Error,
      kui::mbYes | kui::mbNo, kui::mbNo);
  if (answer == mrYes) {
    FCancel = true;
    FbtnCancel->setEnabled(false);
  }
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  show();
}

}  // namespace kivu
