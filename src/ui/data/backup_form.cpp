#include "ui/data/backup_form.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "data/auto_backup.h"
#include "settings/data_folders.h"
#include "settings/ini_file_config.h"
#include "shared/amount_texts.h"
#include "shared/file_routines.h"
#include "shared/text_utils.h"
#include "ui/data/backup_errors_form.h"
#include "ui/data/backup_job_settings.h"
#include "ui/data/data_restore_dlg.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/dont_show_again.h"
#include "ui/framework/qt_text.h"

namespace kivu {
namespace {

// The path as typed when it ends in ".zip" (any case), else with ".zip" in
// place of any other extension.
std::string WithZipExtension(const std::string& aPath) {
  const std::string name = ExtractFileName(aPath);
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && SameText(name.substr(dot), ".zip")) return aPath;
  const std::string base = dot == std::string::npos ? aPath : aPath.substr(0, aPath.size() - (name.size() - dot));
  return base + ".zip";
}

// Keeps what the backup would have shown, for a caller no one watches.
class TCollectingBackupInteraction : public IBackupInteraction {
public:
  explicit TCollectingBackupInteraction(std::vector<std::string>& aInto) : FInto(aInto) {}
  void ShowError(const std::string& aCaption, const std::string& aText) override {
    FInto.push_back(aCaption.empty() ? aText : aCaption + ": " + aText);
  }
  bool AskPassword(const std::string&, std::string&) override { return false; }

private:
  std::vector<std::string>& FInto;
};

}  // namespace

QString DatabaseSizeText(std::int64_t aBytes) {
  if (aBytes <= 1000000) return QString::asprintf("%.1f k", static_cast<double>(aBytes) / 1024.0);
  return QString::asprintf("%.1f MB", static_cast<double>(aBytes) / 1048576.0);
}

TfrmBackupData::TfrmBackupData(QWidget* aOwner) : TKIVUBaseForm(aOwner, Qt::Dialog) {
  setProperty("helpContext", kHelpContext);
  setObjectName("frmBackupData");
  setWindowTitle("Backup Database");
  auto* layout = new QVBoxLayout(this);
  FHeader = new QLabel("Enter Path and File Name to Configure Backup of Database.", this);
  layout->addWidget(FHeader);
  auto* grid = new QGridLayout;
  auto caption = [this](const char* aText) {
    auto* label = new QLabel(aText, this);
    // 90 pixels at least, and as wide as the caption needs in the font in use.
    label->setMinimumWidth(std::max(90, label->fontMetrics().horizontalAdvance(label->text()) + 4));
    return label;
  };
  FSizeCaption = caption("Uncompressed Database Size:");
  FSizeCaption->setWordWrap(true);
  FSize = new QLabel("N/A", this);
  grid->addWidget(FSizeCaption, 0, 0);
  grid->addWidget(FSize, 0, 1);
  FPathCaption = caption("Path and File Name:");
  FPath = new QComboBox(this);
  FPath->setEditable(true);
  FPath->setMinimumWidth(360);
  FPathCaption->setBuddy(FPath);
  grid->addWidget(FPathCaption, 1, 0);
  grid->addWidget(FPath, 1, 1);
  FEncrypt = new QCheckBox("Encrypt", this);
  grid->addWidget(FEncrypt, 2, 1);
  FPasswordCaption = caption("Password");
  FPassword = new QLineEdit(this);
  FPassword->setEchoMode(QLineEdit::Password);
  FPasswordCaption->setBuddy(FPassword);
  grid->addWidget(FPasswordCaption, 3, 0);
  grid->addWidget(FPassword, 3, 1);
  FPassword2Caption = caption("Password (Again)");
  FPassword2 = new QLineEdit(this);
  FPassword2->setEchoMode(QLineEdit::Password);
  FPassword2Caption->setBuddy(FPassword2);
  grid->addWidget(FPassword2Caption, 4, 0);
  grid->addWidget(FPassword2, 4, 1);
  layout->addLayout(grid);
  FStep = new QLabel("Preparing...", this);
  FAction = new QLabel("N/A", this);
  FProgress = new QProgressBar(this);
  FProgress->setRange(0, 100);
  FProgress->setValue(0);
  FProgress->setTextVisible(true);
  for (QWidget* w : std::initializer_list<QWidget*>{FStep, FAction, FProgress}) {
    layout->addWidget(w);
    w->hide();
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  FCancel = new QPushButton("C&ancel", this);
  FCancel->hide();
  FBackup = new QPushButton("&Backup", this);
  FBackup->setDefault(true);
  FClose = new QPushButton("&Close", this);
  for (QPushButton* b : {FCancel, FBackup, FClose}) buttons->addWidget(b);
  layout->addLayout(buttons);

  connect(FEncrypt, &QCheckBox::toggled, this, [this] { UpdateControls(); });
  connect(FPassword, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
  connect(FPassword2, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
  connect(FCancel, &QPushButton::clicked, this, [this] { FCancelBackup = true; });
  connect(FBackup, &QPushButton::clicked, this, [this] { btnBackupClick(); });
  connect(FClose, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); close(); });
  UpdateControls();
}

void TfrmBackupData::ConfigControls() {
  TKIVUBaseForm::ConfigControls();
  if (FListFilled) return;
  FListFilled = true;
  FPath->clear();
  for (const std::string& file : GetINIFileConfig().BackupFiles()) FPath->addItem(Q(file));
  FPath->insertItem(0, Q(GetBackupFolder() + kAutoBackupBaseName + "1.zip"));
  FPath->setCurrentIndex(0);
}

void TfrmBackupData::SetDBSize(std::int64_t aBytes) { FSize->setText(DatabaseSizeText(aBytes)); }

void TfrmBackupData::UpdateControls() {
  if (FRunning) {
    for (QWidget* w : std::initializer_list<QWidget*>{FHeader, FPath, FEncrypt, FPassword, FPassword2, FBackup, FClose})
      w->setEnabled(false);
    FCancel->show();
    FCancel->setEnabled(true);
    return;
  }
  for (QWidget* w : std::initializer_list<QWidget*>{FHeader, FPath, FEncrypt, FClose}) w->setEnabled(true);
  const bool encrypt = FEncrypt->isChecked();
  FPassword->setEnabled(encrypt);
  FPassword2->setEnabled(encrypt);
  FBackup->setEnabled(!encrypt || FPassword->text() == FPassword2->text());
  FCancel->hide();
}

void TfrmBackupData::SetRunning(bool aRunning) {
  FRunning = aRunning;
  UpdateControls();
}

void TfrmBackupData::ShowInputs(bool aShow) {
  for (QWidget* w : std::initializer_list<QWidget*>{FHeader, FPathCaption, FPath, FBackup, FEncrypt, FPasswordCaption,
                                                    FPassword, FPassword2Caption, FPassword2, FSizeCaption, FSize})
    w->setVisible(aShow);
  for (QWidget* w : std::initializer_list<QWidget*>{FStep, FAction, FProgress}) w->setVisible(!aShow);
}

void TfrmBackupData::btnBackupClick() {
  if (FRunning || !FBackup->isEnabled()) return;
  const std::string path = WithZipExtension(FPath->currentText().trimmed().toStdString());
  // The backup goes under the name typed; one already there is replaced only when the user says so.
  if (QFileInfo::exists(Q(path)) &&
      kui::Dialogs::current().message(QString("The file \"%1\" already exists. Do you want to replace it?").arg(Q(path)),
                                      windowTitle(), kui::MsgIcon::Warning, kui::mbYes | kui::mbNo,
                                      kui::mbNo) != mrYes)
    return;
  ShowInputs(false);
  std::string error;
  BackupToFile(path, error);
  ShowInputs(true);
  if (!error.empty())
    kui::Dialogs::current().message(Q(error), windowTitle(), kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
}

void TfrmBackupData::SetMarquee(bool aOn) {
  if (aOn) FProgress->setRange(0, 0);
  else FProgress->setRange(0, 100);
}

void TfrmBackupData::BackupToFile(const std::string& aFileName, std::string& aErrorMsg) {
  aErrorMsg.clear();
  TFBBackupData job;
  ConfigureBackupJob(job);
  TQtBackupInteraction interaction(this);
  TCollectingBackupInteraction collecting(FUnattendedWarnings);
  if (FUnattended) job.SetInteraction(&collecting);
  else job.SetInteraction(&interaction);
  struct TAtEnd {
    TfrmBackupData& Form;
    ~TAtEnd() {
      Form.SetMarquee(false);
      Form.FProgress->setValue(0);
      Form.SetRunning(false);
    }
  } atEnd{*this};
  if (FPath->currentText().toStdString() != aFileName) FPath->setCurrentText(Q(aFileName));
  if (FAutoBackup) show();
  const std::string folder = ExtractFilePath(aFileName);
  if (!folder.empty() && !DirectoryExists(folder)) ForceOwnerOnlyDirectories(folder);
  // The automatic backup falls back to the default folder instead.
  if (!FAutoBackup && !CanWriteToFolder(folder.empty() ? "./" : folder)) {
    aErrorMsg = "Unable to backup data: Destination directory for backup file is not writable. [path: " + folder + "]";
    return;
  }
  RunJob(job, aFileName, aErrorMsg);
  AfterRun(job, aErrorMsg);
}

void TfrmBackupData::RunJob(TFBBackupData& aJob, const std::string& aFileName, std::string& aErrorMsg) {
  FSucceeded = false;
  SetRunning(true);
  FCancelBackup = false;
  aJob.SetEncrypt(FEncrypt->isChecked());
  if (FEncrypt->isChecked()) aJob.SetPassword(FPassword->text().toStdString());
  FCurrentStep = -1;
  aJob.SetOnBackupProcess([this](TFBBackupRestore&, bool& aCancel) { LineCounted(aCancel); });
  SetMarquee(true);
  FBackupProgessCount = 0;
  TProgressEvent progress = [this](TFBBackupRestore&, TBackupRestoreStepType aStep, const std::string&,
                                   double aPercent, bool& aCancel) { Progress(aStep, aPercent, aCancel); };
  try {
    if (FAutoBackup) {
      std::string fileName;
      kivu::RunAutoBackup(aJob, ClientDatabaseFile(), FAutoBackupDirectory, GetBackupFolder(), progress, fileName,
                          aErrorMsg);
      if (!fileName.empty()) FAutoBackupFileName = aJob.Succeeded() ? aJob.DestFileName() : fileName;
    } else {
      aJob.SetBackupDestFile(false);
      aJob.BackupData(ClientDatabaseFile(), aFileName, progress, aErrorMsg);
    }
  } catch (const std::exception& e) {
    aErrorMsg = e.what();
  }
  FSucceeded = aJob.Succeeded() && aErrorMsg.empty();
  FCollectedErrors.clear();
  for (const std::string& line : aJob.Errors()) FCollectedErrors += (FCollectedErrors.empty() ? "" : "\r\n") + line;
}

void TfrmBackupData::AfterRun(TFBBackupData& aJob, const std::string& aErrorMsg) {
  if (!aErrorMsg.empty() || FCancelBackup) return;
  FProgress->setFormat("%p%");
  if (!aJob.Errors().empty()) {
    if (FUnattended) {
      // Not a backup to rely on: the caller reports the collected errors.
      FSucceeded = false;
      return;
    }
    if (kui::Dialogs::current().message(
            "Errors occurred while backing up the data. Would you like to see the error messages?", windowTitle(),
            kui::MsgIcon::Error, kui::mbYes | kui::mbNo, kui::mbYes) == mrYes)
      ShowBackupErrors(aJob, this);
    return;
  }
  if (!aJob.Succeeded()) return;
  SetMarquee(false);
  const QString written = Q(aJob.DestFileName());
  const int at = FPath->findText(written, Qt::MatchFixedString);
  if (at >= 0) FPath->removeItem(at);
  FPath->insertItem(0, written);
  FPath->setCurrentIndex(0);
  std::vector<std::string>& files = GetINIFileConfig().BackupFiles();
  files.clear();
  for (int i = 0; i < FPath->count(); ++i) files.push_back(FPath->itemText(i).toStdString());
  std::string settingsError;
  if (!ApplyJobResultToSettings(aJob, false, settingsError)) {
    if (FUnattended) FUnattendedWarnings.push_back(settingsError);
    else kui::Dialogs::current().message(Q(settingsError), windowTitle(), kui::MsgIcon::Warning, kui::mbOK, kui::mbOK);
  }
  hide();
  TINIFileConfig& config = GetINIFileConfig();
  // Unattended, the caller says where the archive went, without a window.
  if (!FUnattended && config.ShowAutoBackedupMsg()) {
    bool showAgain = true;
    kui::MessageDlgDontShowAgain(QString("WQH Client Data File backed up to \"%1\"").arg(written),
                                 "WQH Client Data File Backed Up", showAgain, kui::mbOK);
    config.SetShowAutoBackedupMsg(showAgain);
  }
  SetModalResult(mrOk);
  close();
}

void TfrmBackupData::Progress(TBackupRestoreStepType aStep, double aPercent, bool& aCancel) {
  aCancel = FCancelBackup;
  if (static_cast<int>(aStep) != FCurrentStep) {
    FProgress->setFormat("%p%");
    FCurrentStep = static_cast<int>(aStep);
    SetMarquee(aStep == bratBackupDB);
    FStep->setText(BackupRestoreStepCaption(aStep));
    FAction->setText(BackupRestoreActionCaption(aStep));
  }
  const int whole = static_cast<int>(aPercent);
  if (whole >= 0 && whole <= 100 && aStep != bratBackupDB) {
    FProgress->setValue(whole);
    FProgress->setFormat(Q(TrimmedPercent(whole, 0)));
  }
  QCoreApplication::processEvents();
  aCancel = FCancelBackup;
}

void TfrmBackupData::LineCounted(bool& aCancel) {
  FBackupProgessCount += 10;
  SetMarquee(true);
  FProgress->setFormat(QString("Line %1").arg(QLocale(QLocale::English).toString(FBackupProgessCount)));
  QCoreApplication::processEvents();
  aCancel = FCancelBackup;
}

void TfrmBackupData::AutoBackup(std::string& aErrorMsg) {
  aErrorMsg.clear();
  FAutoBackup = true;
  ConfigControls();
  setWindowTitle("Creating Local Backup of Client Data");
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  FAutoBackupFileName = AutoBackupArchiveName(
      FAutoBackupDirectory.empty() ? GetBackupFolder() : FAutoBackupDirectory, 1);
  ShowInputs(false);
  BackupToFile(FAutoBackupFileName, aErrorMsg);
  for (QWidget* w : std::initializer_list<QWidget*>{FStep, FAction, FProgress}) w->hide();
}

}  // namespace kivu
