#include "shell/services/update_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/async/ui_queue.h"
#include "settings/config.h"
#include "shared/file_routines.h"
#include "shared/rtl/clock.h"
#include "settings/web/server_comm.h"
#include "shell/services/update_installer.h"
#include "shell/services/update_settings.h"
#include "shell/services/update_signing.h"
#include "shell/services/update_threads.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/modal_display.h"

namespace kivu {

namespace fs = std::filesystem;

namespace {

QString Product(const char* aFormat) { return QString::fromUtf8(aFormat).arg(TfrmKIVUUpdater::kProductName); }

QPushButton* NewButton(QWidget* aParent, QHBoxLayout* aRow, const char* aName, const char* aCaption) {
  auto* button = new QPushButton(QString::fromUtf8(aCaption), aParent);
  button->setObjectName(aName);
  button->setFixedWidth(120);
  aRow->addWidget(button);
  return button;
}

QTreeWidget* NewList(QWidget* aParent, const char* aName, const QStringList& aColumns) {
  auto* list = new QTreeWidget(aParent);
  list->setObjectName(aName);
  list->setColumnCount(static_cast<int>(aColumns.size()));
  list->setHeaderLabels(aColumns);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  return list;
}

}  // namespace

TWebUpdateTarget CurrentUpdateTarget(const TSetupUpdates& aSetup) {
  TWebUpdateTarget target;
  target.URL = UpdateControlFileURL(aSetup.UpdateLocation(), GetExeFileName());
  target.CABundleFile = ServerCommSettings().CABundleFile;
  target.PublicKey = UpdatePublicKey();
  target.ProgramDay = ProgramFileDay();
  return target;
}

std::string TempInstallerName(const std::string& aFileName) {
  const fs::path path(aFileName);
  return (path.parent_path() / (path.filename().string() + "_Temp" + path.extension().string())).string();
}

TfrmKIVUUpdater::TfrmKIVUUpdater(QWidget* aOwner, TSetupUpdates* aSetup)
    : TKIVUBaseForm(aOwner, Qt::Tool), FSetup(aSetup) {
  setObjectName("frmKIVUUpdater");
  setWindowTitle(Product("%1 Updates"));
  SetCloseActionDefault(caFree);
  if (!FSetup)
    if (TConfig* config = GetConfig()) FSetup = config->Get<TSetupUpdates>("Updates");

  auto* layout = new QVBoxLayout(this);
  lblStatus = new QLabel("Starting...", this);
  lblStatus->setObjectName("lblStatus");
  lblStatus->setWordWrap(true);
  layout->addWidget(lblStatus);
  lvErrors = NewList(this, "lvErrors", {"#", "Error"});
  lvErrors->hide();
  layout->addWidget(lvErrors);
  pbProgress = new QProgressBar(this);
  pbProgress->setObjectName("pbProgress");
  pbProgress->setRange(0, 100);
  pbProgress->hide();
  layout->addWidget(pbProgress);
  lvStatusLog = NewList(this, "lvStatusLog", {"#", "Status ID", "Message", "Error Code"});
  lvStatusLog->setContextMenuPolicy(Qt::CustomContextMenu);
  lvStatusLog->hide();
  layout->addWidget(lvStatusLog);
  FLogMenu = new QMenu(this);
  FLogMenu->addAction("Copy to Clipboard", this, [this] { CopyStatusLog(); })->setObjectName("actCopyToClipboard");
  connect(lvStatusLog, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& aAt) { FLogMenu->popup(lvStatusLog->viewport()->mapToGlobal(aAt)); });

  auto* buttons = new QHBoxLayout;
  btnShowLog = NewButton(this, buttons, "btnShowLog", "Show Status Log");
  buttons->addStretch(1);
  btnDownload = NewButton(this, buttons, "btnDownload", "&Download Update");
  btnCancel = NewButton(this, buttons, "btnCancel", "C&ancel");
  btnRunInstaller = NewButton(this, buttons, "btnRunInstaller", "&Run Installer");
  btnClose = NewButton(this, buttons, "btnClose", "&Close");
  layout->addLayout(buttons);
  for (QPushButton* hidden : {btnShowLog, btnDownload, btnCancel, btnRunInstaller}) hidden->hide();
  btnClose->setEnabled(false);

  connect(btnShowLog, &QPushButton::clicked, this, [this] { ToggleStatusLog(); });
  connect(btnDownload, &QPushButton::clicked, this, [this] { Download(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] {
    FCancelRequest = true;
    btnCancel->setEnabled(false);
  });
  connect(btnRunInstaller, &QPushButton::clicked, this, [this] { RunInstaller(); });
  connect(btnClose, &QPushButton::clicked, this, [this] { CloseSoon(); });

  tmrSize = new kui::Timer(this, 10, false);
  tmrSize->OnTimer = [this] {
    tmrSize->SetEnabled(false);
    FitSize();
  };
  SizeSoon();
}

TfrmKIVUUpdater::~TfrmKIVUUpdater() = default;

std::string TfrmKIVUUpdater::ClassDescription() {
  return "This will check the Internet to determine if a new update is available for KIVU.  (An Internet connection "
         "is required).";
}

void TfrmKIVUUpdater::SetStatus(const QString& aText) {
  lblStatus->setText(aText);
  SizeSoon();
}

void TfrmKIVUUpdater::CheckForUpdates(bool aForceUpdate) {
  SetStatus("Checking for updates...");
  FShowWindowAlways = aForceUpdate;
  if (aForceUpdate) show();
  FCancelRequest = false;
  FErrorOccurred = false;
  lvStatusLog->clear();

  auto thread = std::make_unique<TCheckForKIVUUpdate>();
  thread->ForceUpdate = aForceUpdate;
  if (FSetup) {
    thread->Target = CurrentUpdateTarget(*FSetup);
    const std::string abbrs = FSetup->StateAbbrs();
    for (std::size_t start = 0; start < abbrs.size();) {
      const std::size_t comma = std::min(abbrs.find(',', start), abbrs.size());
      thread->States.push_back(abbrs.substr(start, comma - start));
      start = comma + 1;
    }
  }
  QPointer<TfrmKIVUUpdater> self(this);
  thread->OnAfterCheckForUpdate = [self](TBaseKIVUUpdate* aSender) {
    if (self) self->AfterCheckForUpdate(aSender);
  };
  thread->OnStatusUpdate = [self](TBaseKIVUUpdate* aSender, const std::string& aText, int aStatus, int aError) {
    if (self) self->StatusUpdate(aSender, aText, aStatus, aError);
  };
  TBaseKIVUUpdate::Start(std::move(thread));
}

void TfrmKIVUUpdater::StatusUpdate(TBaseKIVUUpdate*, const std::string& aText, int aStatusCode, int aErrCode) {
  auto* row = new QTreeWidgetItem(lvStatusLog);
  row->setText(0, QString::number(lvStatusLog->topLevelItemCount()));
  row->setText(1, QString::number(aStatusCode));
  row->setText(2, QString::fromStdString(aText));
  if (aErrCode > 0) {
    row->setText(3, QString::number(aErrCode));
    FErrorOccurred = true;
  }
}

void TfrmKIVUUpdater::ShowErrors(const QString& aHeading, const std::vector<std::string>& aErrors) {
  SetStatus(aHeading);
  lvErrors->clear();
  int n = 0;
  for (const std::string& error : aErrors) {
    auto* row = new QTreeWidgetItem(lvErrors);
    row->setText(0, QString::number(++n));
    row->setText(1, QString::fromStdString(error));
  }
  lvErrors->show();
  SizeSoon();
}

void TfrmKIVUUpdater::AfterCheckForUpdate(TBaseKIVUUpdate* aSender) {
  auto* check = static_cast<TCheckForKIVUUpdate*>(aSender);
  btnShowLog->setVisible(lvStatusLog->topLevelItemCount() > 0);
  btnClose->setEnabled(true);
  if (check->DownloadCancelled()) {
    SetStatus("Download Cancelled");
  } else if (FErrorOccurred || check->ErrorOccurred()) {
    ShowErrors("The following excpetion(s) occurred attemping to download the update information:", check->ErrorMsgs());
    // A forced check's window is up already; an automatic one shows nothing.
    if (!FShowWindowAlways) CloseSoon();
  } else {
    if (FSetup) FSetup->SetLastChecked(static_cast<int>(std::floor(Date())));
    if (check->NewVersionAvailable()) {
      btnDownload->show();
      SetStatus(Product("There is a new version of %1"));
      ShowModalSoon();
    } else if (FShowWindowAlways) {
      SetStatus(Product("You have the most recent version of %1"));
      ShowModalSoon();
    } else {
      CloseSoon();
    }
  }
}

void TfrmKIVUUpdater::ShowModalSoon() {
  // After the thread's synchronised call has returned.
  async::enqueueInUiThread(
      [this] {
        if (isVisible()) hide();
        kui::ShowModalForm(this);
      },
      this);
}

void TfrmKIVUUpdater::CloseSoon() {
  async::enqueueInUiThread(
      [this] {
        // A window never shown goes the same way a closed one does.
        if (isVisible()) close();
        else if (CloseQuery()) deleteLater();
      },
      this);
}

void TfrmKIVUUpdater::Download() {
  if (FDownloadThread) return;
  FCancelRequest = false;
  pbProgress->setValue(0);
  SetStatus("Downloading update...");
  for (QWidget* w : {static_cast<QWidget*>(lvErrors), static_cast<QWidget*>(btnDownload), static_cast<QWidget*>(btnClose)})
    w->hide();
  btnCancel->setEnabled(true);
  btnCancel->show();
  pbProgress->show();
  lvStatusLog->clear();
  FErrorOccurred = false;

  auto thread = std::make_unique<TDownlaodKIVUUpdate>();
  if (FSetup) thread->Target = CurrentUpdateTarget(*FSetup);
  QPointer<TfrmKIVUUpdater> self(this);
  thread->OnDownloadProgress = [self](TBaseKIVUUpdate*, std::int64_t aPos, std::int64_t aSize) {
    if (self) self->DownloadProgress(aPos, aSize);
  };
  thread->OnFileDownloaded = [self](TBaseKIVUUpdate* aSender, const std::string& aFileName) {
    if (self) self->FileDownloaded(aSender, aFileName);
  };
  thread->OnStatusUpdate = [self](TBaseKIVUUpdate* aSender, const std::string& aText, int aStatus, int aError) {
    if (self) self->StatusUpdate(aSender, aText, aStatus, aError);
  };
  thread->OnProgressCancel = [self](TBaseKIVUUpdate*, bool& aCancel) {
    if (self) aCancel = self->FCancelRequest;
    else aCancel = true;  // nobody is waiting for the file any more
  };
  thread->OnDownloadFailure = [self](TBaseKIVUUpdate* aSender) {
    if (self) self->DownloadFailure(aSender);
  };
  thread->OnTerminate = [self](TBaseKIVUUpdate* aSender) {
    if (self) self->DownloadEnded(aSender);
  };
  FDownloadThread = thread.get();
  TBaseKIVUUpdate::Start(std::move(thread));
  SizeSoon();
}

void TfrmKIVUUpdater::DownloadProgress(std::int64_t aPos, std::int64_t aSize) {
  pbProgress->setValue(aSize > 10000 ? static_cast<int>(static_cast<double>(aPos) / static_cast<double>(aSize) * 100) : 0);
}

void TfrmKIVUUpdater::FileDownloaded(TBaseKIVUUpdate* aSender, const std::string& aFileName) {
  auto* download = static_cast<TDownlaodKIVUUpdate*>(aSender);
  pbProgress->hide();
  btnCancel->hide();
  btnClose->show();
  FControlFileName = download->ControlFilePath();
  FInstallerFileName.clear();
  std::error_code ec;
  if (fs::exists(aFileName, ec)) {
    const std::string moved = TempInstallerName(aFileName);
    fs::remove(moved, ec);
    fs::rename(aFileName, moved, ec);
    if (!ec) FInstallerFileName = moved;
  }
  if (!FInstallerFileName.empty() && fs::exists(FInstallerFileName, ec)) {
    btnRunInstaller->show();
    SetStatus("Update downloaded and ready to install.");
  } else {
    SetStatus("Unable to locate updater.");
  }
  SizeSoon();
}

void TfrmKIVUUpdater::DownloadFailure(TBaseKIVUUpdate* aSender) {
  pbProgress->hide();
  btnCancel->hide();
  btnClose->show();
  btnDownload->setEnabled(true);
  btnDownload->show();
  if (aSender->DownloadCancelled()) SetStatus("Download Cancelled");
  else if (aSender->ErrorMsgs().empty()) SetStatus("An unknown problem occurred downloading the update.");
  else ShowErrors("The following error(s) occurred attempting to download the update:", aSender->ErrorMsgs());
  SizeSoon();
}

void TfrmKIVUUpdater::DownloadEnded(TBaseKIVUUpdate* aSender) {
  if (FDownloadThread == aSender) FDownloadThread = nullptr;
  if (FCloseASAP) CloseSoon();
}

bool TfrmKIVUUpdater::CloseQuery() {
  if (!FDownloadThread) return true;
  FCancelRequest = true;
  FCloseASAP = true;
  return false;
}

void TfrmKIVUUpdater::RunInstaller() {
  kui::Dialogs& dialogs = kui::Dialogs::current();
  std::error_code ec;
  if (FInstallerFileName.empty() || !fs::exists(FInstallerFileName, ec)) {
    dialogs.message("Installer file not found.  Unable to continue.", windowTitle(), kui::MsgIcon::Error, kui::mbOK,
                    kui::mbOK);
    return;
  }
  // Checked again on the file that will be run, right before it runs.
  std::string problem = VerifyUpdateInstaller(FControlFileName, FInstallerFileName, UpdatePublicKey());
  if (!problem.empty()) {
    btnRunInstaller->hide();
    SetStatus(QString::fromStdString("The installer failed verification and will not be run. " + problem));
    return;
  }
  if (dialogs.message(Product("Running the installer will immediately close %1.  Do you wish to continue?"),
                      windowTitle(), kui::MsgIcon::Warning, kui::mbYes | kui::mbCancel, kui::mbCancel) != mrYes)
    return;
  if (OnDisconnectData) OnDisconnectData(this);
  problem = VerifyUpdateInstaller(FControlFileName, FInstallerFileName, UpdatePublicKey());
  if (problem.empty()) problem = StartUpdateInstaller(FInstallerFileName);
  if (!problem.empty()) {
    btnRunInstaller->hide();
    SetStatus(QString::fromStdString("The installer failed verification and will not be run. " + problem));
    return;
  }
  if (OnEndProgram) OnEndProgram();
}

void TfrmKIVUUpdater::ToggleStatusLog() {
  const bool show = !lvStatusLog->isVisible();
  lvStatusLog->setVisible(show);
  btnShowLog->setText(show ? "Hide Status Log" : "Show Status Log");
  SizeSoon();
}

QString TfrmKIVUUpdater::StatusLogText() const {
  QStringList lines;
  for (int i = 0; i < lvStatusLog->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* row = lvStatusLog->topLevelItem(i);
    QStringList cells;
    for (int c = 0; c < lvStatusLog->columnCount(); ++c) cells << row->text(c);
    lines << cells.join('\t');
  }
  return lines.join('\n');
}

void TfrmKIVUUpdater::CopyStatusLog() {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(StatusLogText());
}

void TfrmKIVUUpdater::SizeSoon() {
  tmrSize->SetEnabled(false);
  tmrSize->SetEnabled(true);
}

void TfrmKIVUUpdater::FitSize() {
  if (QLayout* l = layout()) l->activate();
  const QSize hint = sizeHint();
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  resize(std::max(hint.width() + 2 * frame, 425), hint.height() + 2 * frame);
  if (QWidget* main = ApplicationMainWindow()) {
    const QRect area = main->geometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

}  // namespace kivu
