#include "ui/data/restore_form.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QPalette>
#include <QTimer>
#include <QVBoxLayout>

#include "settings/data_folders.h"
#include "settings/ini_file_config.h"
#include "shared/file_routines.h"
#include "shared/text_utils.h"
#include "ui/data/backup_errors_form.h"
#include "ui/data/backup_job_settings.h"
#include "ui/data/data_restore_dlg.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/qt_text.h"

namespace kivu {
namespace {

bool HasZipExtension(const std::string& aName) {
  const std::string name = ExtractFileName(aName);
  const size_t dot = name.rfind('.');
  return dot != std::string::npos && SameText(name.substr(dot), ".ZIP");
}

// The name up to its first ".", without folder.
std::string BareDatabaseName(const std::string& aFile) {
  const std::string name = ExtractFileName(aFile);
  return name.substr(0, name.find('.'));
}

std::string WithFdbExtension(const std::string& aName) {
  const size_t dot = aName.rfind('.');
  return (dot == std::string::npos ? aName : aName.substr(0, dot)) + ".FDB";
}

}  // namespace

kui::MaskPattern NewDatabaseNameMask() {
  kui::MaskPattern mask;
  mask.pattern("[a-zA-Z][a-zA-Z0-9]*(?:\\.[a-zA-Z0-9]+)?");
  return mask;
}

TfrmRestoreData::TfrmRestoreData(QWidget* aOwner) : TKIVUBaseForm(aOwner, Qt::Dialog) {
  setProperty("helpContext", kHelpContext);
  setObjectName("frmRestoreData");
  setWindowTitle("Restore Data");
  auto* layout = new QVBoxLayout(this);
  FDataGroup = new QGroupBox(this);
  auto* form = new QFormLayout(FDataGroup);
  auto* sourceRow = new QHBoxLayout;
  FSource = new QComboBox(FDataGroup);
  FSource->setEditable(true);
  FSource->setInsertPolicy(QComboBox::NoInsert);
  FSource->setMinimumWidth(360);
  FOpen = new QToolButton(FDataGroup);
  kui::EnsureProgramResources();
  FOpen->setIcon(QIcon(":/res/OPEN_16.png"));
  FOpen->setText("...");
  sourceRow->addWidget(FSource, 1);
  sourceRow->addWidget(FOpen);
  form->addRow("Source File", sourceRow);
  FPassword = new QLineEdit(FDataGroup);
  FPassword->setEchoMode(QLineEdit::Password);
  form->addRow("Password", FPassword);
  FAction = new QComboBox(FDataGroup);
  form->addRow("Database Action", FAction);
  FFileErrorGroup = new QGroupBox("File Error", FDataGroup);
  auto* errorLayout = new QVBoxLayout(FFileErrorGroup);
  FFileError = new QLabel(FFileErrorGroup);
  QFont bold = FFileError->font();
  bold.setBold(true);
  FFileError->setFont(bold);
  FFileError->setWordWrap(true);
  errorLayout->addWidget(FFileError);
  form->addRow(FFileErrorGroup);
  FWarning = new QLabel(
      "Restoring data over an existing database may result in all data being lost in the existing database.  Confirm "
      "overwriting the existing data by checking the box below.",
      FDataGroup);
  FWarning->setFont(bold);
  FWarning->setWordWrap(true);
  form->addRow(FWarning);
  FOverwrite = new QCheckBox("Overwrite Existing Database", FDataGroup);
  form->addRow(FOverwrite);
  FNewNameCaption = new QLabel("New Database Name", FDataGroup);
  FNewName = new kui::MaskedEdit(FDataGroup);
  FNewName->setMask(NewDatabaseNameMask());
  form->addRow(FNewNameCaption, FNewName);
  layout->addWidget(FDataGroup);

  FProgressGroup = new QGroupBox(this);
  auto* progress = new QVBoxLayout(FProgressGroup);
  FStep = new QLabel("N/A", FProgressGroup);
  FStepAction = new QLabel("N/A", FProgressGroup);
  FProgress = new QProgressBar(FProgressGroup);
  FProgress->setRange(0, 100);
  FProgress->setValue(0);
  for (QWidget* w : std::initializer_list<QWidget*>{FStep, FStepAction, FProgress}) progress->addWidget(w);
  layout->addWidget(FProgressGroup);
  FProgressGroup->hide();

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  FCancel = new QPushButton("C&ancel", this);
  FCancel->hide();
  FRestore = new QPushButton("&Restore", this);
  FRestore->setDefault(true);
  FClose = new QPushButton("&Close", this);
  for (QPushButton* b : {FCancel, FRestore, FClose}) buttons->addWidget(b);
  layout->addLayout(buttons);

  FLoading = true;
  FNewName->setText(Q(BareDatabaseName(ClientDatabaseFile())));
  for (TDatabaseRestoreAction action : {draBackupExisting, draRename})
    FAction->addItem(DatabaseRestoreActionCaption(action), static_cast<int>(action));
  FAction->setCurrentIndex(0);
  FLoading = false;

  connect(FSource, &QComboBox::editTextChanged, this, [this] { SourceTextChanged(); });
  // A pick from the list is checked once the change has completed.
  connect(FSource, &QComboBox::currentIndexChanged, this, [this] {
    if (!FLoading && !FRefilling) QTimer::singleShot(0, this, [this] { CheckControls(); });
  });
  connect(FAction, &QComboBox::currentIndexChanged, this, [this] {
    if (!FLoading) CheckControls();
  });
  connect(FNewName, &QLineEdit::textChanged, this, [this] {
    if (!FLoading) CheckControls();
  });
  connect(FOverwrite, &QCheckBox::clicked, this, [this] { CheckControls(); });
  connect(FPassword, &QLineEdit::textEdited, this, [this] { FPasswordModified = true; });
  connect(FPassword, &QLineEdit::editingFinished, this, [this] {
    if (!FPasswordModified) return;
    FPasswordModified = false;
    CheckControls();
  });
  connect(FOpen, &QToolButton::clicked, this, [this] { btnOpenClick(); });
  connect(FCancel, &QPushButton::clicked, this, [this] { FAbortBackup = true; });
  connect(FRestore, &QPushButton::clicked, this, [this] { btnRestoreClick(); });
  connect(FClose, &QPushButton::clicked, this, [this] {
    SetModalResult(mrCancel);
    close();
  });
  FSource->lineEdit()->installEventFilter(this);
  CheckControls();
}

void TfrmRestoreData::ConfigControls() {
  TKIVUBaseForm::ConfigControls();
  if (FListFilled) return;
  FListFilled = true;
  FLoading = true;
  FSource->setEnabled(false);
  FSource->clear();
  for (const std::string& file : GetINIFileConfig().BackupFiles()) FSource->addItem(Q(file));
  FSource->setEnabled(true);
  if (FSource->count() > 0) FSource->setCurrentIndex(0);
  else FSource->setEditText({});
  FLoading = false;
  CheckControls();
}

TDatabaseRestoreAction TfrmRestoreData::Action() const {
  return static_cast<TDatabaseRestoreAction>(FAction->currentData().toInt());
}

bool TfrmRestoreData::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aWatched == FSource->lineEdit() && aEvent->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(aEvent);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (key->modifiers() & Qt::ControlModifier)) {
      btnOpenClick();
      return true;
    }
    QTimer::singleShot(0, this, [this] { CheckControls(); });
  }
  return TKIVUBaseForm::eventFilter(aWatched, aEvent);
}

void TfrmRestoreData::SourceTextChanged() {
  if (FLoading || FRefilling || !FSource->isEnabled()) return;
  RefillSourceList();
  CheckControls();
}

void TfrmRestoreData::RefillSourceList() {
  const QString typed = FSource->currentText();
  const std::string folder = ExtractFilePath(typed.toStdString());
  if (folder.empty() || !DirectoryExists(folder)) return;
  std::vector<std::string> files;
  ListFiles(folder + "*.ZIP", ".ZIP", files, true, 20);
  FRefilling = true;
  const int cursor = FSource->lineEdit()->cursorPosition();
  FSource->clear();
  for (const std::string& file : files) FSource->addItem(Q(file));
  FSource->setEditText(typed);
  FSource->lineEdit()->setCursorPosition(cursor);
  FRefilling = false;
}

void TfrmRestoreData::CheckControls() {
  if (FLoading) return;
  const std::string source = FSource->currentText().trimmed().toStdString();
  std::string error;
  const bool exists = !source.empty() && FileExists(source);
  QPalette palette = FSource->palette();
  palette.setColor(QPalette::Text, exists ? QApplication::palette().color(QPalette::Text) : QColor(Qt::red));
  FSource->setPalette(palette);
  if (exists) {
    if (!HasZipExtension(source)) {
      error = "Source file must be a ZIP file create by WQH";
    } else {
      TFBRestoreData check;
      check.SetSourceFileName(source);
      check.SetPassword(FPassword->text().toStdString());
      try {
        check.Execute(true, error);
      } catch (const std::exception& e) {
        error = e.what();
      }
    }
  } else if (source.empty()) {
    error = "Enter the source file name (must be a compressed ZIP file created by WQH)";
  } else {
    error = "Source file does not exist";
  }
  FFileError->setText(Q(error));
  const bool ok = error.empty();
  FFileErrorGroup->setVisible(!ok);
  const bool overwrite = Action() == draBackupExisting;
  FWarning->setVisible(ok && overwrite);
  FOverwrite->setVisible(ok && overwrite);
  FNewNameCaption->setVisible(ok && !overwrite);
  FNewName->setVisible(ok && !overwrite);
  FRestore->setVisible(ok);
  const bool nameOk = overwrite || FNewName->isComplete();
  FRestore->setEnabled(ok && exists && (FOverwrite->isChecked() || !overwrite) && nameOk);
}

void TfrmRestoreData::btnOpenClick() {
  kui::FileDialogSpec spec;
  spec.Title = "Restore Data";
  spec.Filter = "Backup Files (*.ZIP)|*.ZIP|All Files (*.*)|*.*";
  spec.DefaultExt = "*.zip";
  spec.InitialDir = Q(GetBackupFolder());
  const std::optional<QString> chosen = kui::Dialogs::current().openFile(spec);
  if (!chosen) return;
  FSource->insertItem(0, *chosen);
  FSource->setCurrentIndex(0);
  CheckControls();
}

void TfrmRestoreData::ShowRunning(bool aRunning) {
  FDataGroup->setVisible(!aRunning);
  FClose->setVisible(!aRunning);
  FRestore->setVisible(!aRunning);
  FProgressGroup->setVisible(aRunning);
  FCancel->setVisible(aRunning);
}

void TfrmRestoreData::btnRestoreClick() {
  if (!FRestore->isVisible() || !FRestore->isEnabled()) return;
  const std::string source = FSource->currentText().trimmed().toStdString();
  if (!FileExists(source)) {
    kui::Dialogs::current().message("File name does not exist. Please enter a valid file name.", windowTitle(),
                                    kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    return;
  }
  TFBRestoreData job;
  ConfigureRestoreJob(job);
  TQtBackupInteraction interaction(this);
  job.SetInteraction(&interaction);
  TBackupWaitCursor wait(interaction);
  ShowRunning(true);
  FAbortBackup = false;
  FCurrentStep = -1;
  FRestoreProgessCount = -10;
  struct TAtEnd {
    TfrmRestoreData& Form;
    ~TAtEnd() {
      Form.ShowRunning(false);
      Form.FProgress->setRange(0, 100);
      Form.FProgress->setValue(0);
      Form.CheckControls();
    }
  } atEnd{*this};
  job.SetSourceFileName(source);
  job.SetPassword(FPassword->text().toStdString());
  job.SetDatabaseAction(Action());
  job.SetOnProgress([this](TFBBackupRestore&, TBackupRestoreStepType aStep, const std::string&, double aPercent,
                           bool& aCancel) { Progress(aStep, aPercent, aCancel); });
  const std::string clientDB = ClientDatabaseFile();
  job.SetDestFileName(Action() == draRename
                          ? ExtractFilePath(clientDB) + WithFdbExtension(FNewName->text().trimmed().toStdString())
                          : clientDB);
  std::string error;
  try {
    job.Execute(false, error);
  } catch (const std::exception& e) {
    kui::Dialogs::current().message(
        QString("The following exception occurred when restoring the database:\r\r%1 [%2].")
            .arg(Q(e.what()), dynamic_cast<const EKIVUException*>(&e) ? "EKIVUException" : "Exception"),
        "Exception occurred in restoring database", kui::MsgIcon::None, kui::mbOK, kui::mbOK);
    return;
  }
  if (FAbortBackup) return;
  bool listShown = false;
  if (!job.Errors().empty()) {
    if (kui::Dialogs::current().message(
            "Errors occurred while restoring the data. Would you like to see the error messages?", windowTitle(),
            kui::MsgIcon::Error, kui::mbYes | kui::mbNo, kui::mbYes) == mrYes) {
      ShowBackupErrors(job, this);
      listShown = true;
    }
  }
  if (listShown || !job.Success()) return;
  std::string settingsError;
  if (!ApplyJobResultToSettings(job, false, settingsError))
    kui::Dialogs::current().message(Q(settingsError), windowTitle(), kui::MsgIcon::Warning, kui::mbOK, kui::mbOK);
  kui::Dialogs::current().message("Data Restored", windowTitle(), kui::MsgIcon::Information, kui::mbOK, kui::mbOK);
  SetModalResult(mrOk);
  close();
}

void TfrmRestoreData::Progress(TBackupRestoreStepType aStep, double aPercent, bool& aCancel) {
  aCancel = FAbortBackup;
  if (aPercent > 100 || aStep == bratRestoringDB) FProgress->setRange(0, 0);
  if (aStep == bratRestoringDB) {
    FRestoreProgessCount += 10;
    FProgress->setFormat(QString("Line %1").arg(QLocale(QLocale::English).toString(std::max(0, FRestoreProgessCount))));
    QCoreApplication::processEvents();
  }
  if (static_cast<int>(aStep) != FCurrentStep) {
    FCurrentStep = static_cast<int>(aStep);
    FStep->setText(BackupRestoreStepCaption(aStep));
    FStepAction->setText(BackupRestoreActionCaption(aStep));
  }
  const int whole = static_cast<int>(aPercent);
  if (aPercent <= 100 && whole >= 0 && whole <= 100) {
    FProgress->setRange(0, 100);
    FProgress->setValue(whole);
  }
  QCoreApplication::processEvents();
  aCancel = FAbortBackup;
}

}  // namespace kivu
