#include "ui/import/smi_finish_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "data/import/import_data_module.h"
#include "shared/ini_file.h"
#include "ui/framework/import_windows.h"
#include "ui/framework/modal_display.h"
#include "ui/framework/wait_cursor.h"
#include "ui/import/smi_import_log.h"
#include "ui/import/smi_import_progress.h"
#include "ui/import/smi_page_helpers.h"

namespace kivu {

std::function<void(TfrmSMIImportLog&)>& TframeSMIPageFinished::LogShownHook() {
  static std::function<void(TfrmSMIImportLog&)> hook;
  return hook;
}

void TframeSMIPageFinished::InitPage() {
  TLoadingScope loading(FLoading);
  QWidget* p = lctrlData;
  chkSaveSettings = new QCheckBox("Save settings", p);
  edtName = new QLineEdit(p);
  edtName->setMaxLength(25);
  chkOverwrite = new QCheckBox("Overwrite Existing Import Settings if it Exist", p);
  btnImport = new QPushButton("&Import\nDatabase", p);
  btnImport->setObjectName("btnImportData");
  btnImport->setMinimumHeight(60);
  lctrlDataGroup_Root->addWidget(chkSaveSettings);
  lctrlDataGroup_Root->addWidget(CaptionedRow(p, "Import Settings Name", edtName));
  lctrlDataGroup_Root->addWidget(chkOverwrite);
  lctrlDataGroup_Root->addWidget(btnImport, 0, Qt::AlignLeft);
  lctrlDataGroup_Root->addStretch(1);
  connect(chkSaveSettings, &QCheckBox::toggled, this, [this] {
    if (!Loading()) UpdatePage();
  });
  connect(edtName, &QLineEdit::textChanged, this, [this] { UpdatePage(); });
  connect(btnImport, &QPushButton::clicked, this, [this] { ImportClicked(); });
  UpdatePage();
}

void TframeSMIPageFinished::UpdatePage() {
  const bool save = chkSaveSettings->isChecked();
  edtName->setEnabled(save);
  chkOverwrite->setEnabled(save);
  btnImport->setEnabled(!(save && edtName->text().trimmed().size() < 2));
}

void TframeSMIPageFinished::FocusPage() {
  UpdatePage();
  chkSaveSettings->setFocus();
}

void TframeSMIPageFinished::StoreControls() {
  TSMIFinishConfig& f = Settings().FinishConfig();
  f.SaveSettings = chkSaveSettings->isChecked();
  f.Name = S(edtName->text());
  f.Overwrite = chkOverwrite->isChecked();
}

void TframeSMIPageFinished::SaveToINIFile(TMemIniFile& aIF) {
  StoreControls();
  Settings().SaveSectionToINI(aIF, smssImportFinished);
}

void TframeSMIPageFinished::LoadFromINIFile(const TMemIniFile& aIF) {
  Settings().LoadSectionFromINI(aIF, smssImportFinished);
  {
    TLoadingScope loading(FLoading);
    const TSMIFinishConfig& f = Settings().FinishConfig();
    chkSaveSettings->setChecked(f.SaveSettings);
    edtName->setText(Q(f.Name));
    chkOverwrite->setChecked(f.Overwrite);
  }
  UpdatePage();
}

void TframeSMIPageFinished::ImportClicked() {
  if (LongRunInProgress() || !btnImport->isEnabled()) return;
  if (chkSaveSettings->isChecked() && !DoSaveSettingsToDB(S(edtName->text()), chkOverwrite->isChecked())) return;
  RunImport();
}

bool TframeSMIPageFinished::RunImport() {
  TLongRunGuard guard;
  auto progress = std::make_unique<TfrmSMIImportProgress>(this);
  FProgress = progress.get();
  struct TClearProgress {
    TfrmSMIImportProgress*& Pointer;
    ~TClearProgress() { Pointer = nullptr; }
  } clear{FProgress};
  bool done = false;
  {
    kui::WaitCursor wait;
    TdmImportKIVUData& data = ImportData();
    data.AccountCount = Settings().DataConfig().NumAddActs;
    progress->SetStepDescription("Importing Client Data to Database");
    progress->SetStepNumber(2);
    progress->show();
    TfrmSMIImportProgress* p = progress.get();
    // The handler goes with the progress window, also when the run raises.
    struct TClearHandler {
      TdmImportKIVUData& Data;
      ~TClearHandler() { Data.OnProgress = nullptr; }
    } clearHandler{data};
    data.OnProgress = [p](TdmImportKIVUData&, int aRecordIdx, int aRecordCount, bool& aAbort) {
      p->ProgressCount = aRecordCount;
      p->ProgressPosition = aRecordIdx;
      p->UpdateControls();
      QApplication::processEvents();
      aAbort = p->Abort();
    };
    try {
      data.LoadDataSetToDatabase(Settings().ImportActionType, Settings().RecordExistsCondition,
                                 Settings().RecordExistsCaseSensitive);
      done = true;
    } catch (const EImportAborted&) {
      // The run was rolled back; the wizard stays open.
    }
    progress->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    progress->hide();
  }
  if (!done) return false;
  {
    TfrmSMIImportLog log(this);
    log.SetImportLog(&ImportData().ImportLog());
    if (LogShownHook()) LogShownHook()(log);
    kui::ShowModalForm(&log);
  }
  DoRequestClose();
  return true;
}

}  // namespace kivu
