#include "ui/import/smi_import_wizard.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>
#include <fstream>
#include <sstream>

#include "data/import/import_data_module.h"
#include "shared/atomic_file.h"
#include "shared/ini_file.h"
#include "shared/text_encoding.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/import_windows.h"
#include "ui/framework/wizard_control.h"
#include "ui/import/smi_base_page.h"
#include "ui/import/smi_page_helpers.h"

namespace kivu {

TfrmSMIImportEx::TfrmSMIImportEx(QWidget* aOwner, TDBAccess& aDB, TdmEmployer& aEmployers)
    : TKIVUBaseForm(aOwner, Qt::Tool), FSettings(std::make_unique<TSMImportSettings>()) {
  FImportData = std::make_unique<TdmImportKIVUData>(aDB, aEmployers, FSettings.get());
  setWindowTitle("WQH File Import Wizard");
  setProperty("helpContext", kHelpContext);
  auto* layout = new QVBoxLayout(this);
  FWizard = new kui::WizardControl(this);
  layout->addWidget(FWizard);
  resize(820, 640);
  setContextMenuPolicy(Qt::DefaultContextMenu);
  FWizard->OnNextClick = [this](bool& aHandled) {
    TframeSMIBasePage* page = ActiveFrame();
    if (!page) return;
    page->BeforeLoadNextPage(aHandled);
    if (aHandled) return;
    page->SaveSettings();
    for (std::size_t i = 0; i < FPages.size(); ++i) FWizard->setPageVisible(static_cast<int>(i), FPages[i]->PageVisible());
  };
  FWizard->OnBackClick = [this](bool&) {
    if (TframeSMIBasePage* page = ActiveFrame()) page->SaveSettings();
  };
  FWizard->OnPageChanged = [this](int) { PageChanged(); };
  FWizard->OnCancelClick = [this] {
    if (LongRunInProgress()) return;
    if (kui::Dialogs::current().message("Are you sure you want to cancel the import wizard?", "Cancel Import?",
                                        kui::MsgIcon::Question, kui::mbYes | kui::mbNo, kui::mbNo) == mrYes)
      SetModalResult(mrCancel);
  };
  FWizard->OnHelpClick = [this] {
    if (OnHelp) OnHelp(FHelpContext);
  };
  BuildPages();
}

TfrmSMIImportEx::~TfrmSMIImportEx() {
  DisconnectChildSignals();
  // The pages show the import table; they go before the data module.
  FWizard->clearPages();
  FPages.clear();
  FImportData.reset();
}

void TfrmSMIImportEx::ConnectPage(TframeSMIBasePage& aPage) {
  aPage.OnDataChanged = [this](QObject*) { UpdateButtons(); };
  aPage.OnEditEmployerFile = [this](QObject*, int aEmployerID) {
    if (OnEditEmployerFile) OnEditEmployerFile(this, aEmployerID);
  };
  aPage.OnLoadSettings = [this](QObject*, std::istream& aStream) { LoadSettingsFromStream(aStream); };
  aPage.OnSaveSettingsToDB = [this](QObject*, const std::string& aName, bool aOverwrite, bool& aSuccess) {
    aSuccess = SaveSettingsToDB(aName, aOverwrite);
  };
  aPage.OnRequestClose = [this](QObject*) {
    QMetaObject::invokeMethod(this, [this] { SetModalResult(mrOk); }, Qt::QueuedConnection);
  };
}

void TfrmSMIImportEx::BuildPages() {
  ++FLoading;
  FWizard->clearPages();
  FPages.clear();
  for (const TframeSMIBasePageClass& cls : ImportPageClasses()) {
    TframeSMIBasePage* page = CreateImportPage(cls, this, *FImportData, *FSettings);
    ConnectPage(*page);
    FPages.push_back(page);
    FWizard->addPage(page, page->PageTitle(), page->PageDescrip());
  }
  if (!FPages.empty()) FWizard->setActivePage(0);
  --FLoading;
}

void TfrmSMIImportEx::AfterCreate() {
  TKIVUBaseForm::AfterCreate();
  PageChanged();
}

TframeSMIBasePage* TfrmSMIImportEx::ActiveFrame() const {
  const int i = FWizard->activePage();
  return i >= 0 && i < static_cast<int>(FPages.size()) ? FPages[static_cast<std::size_t>(i)] : nullptr;
}

void TfrmSMIImportEx::PageChanged() {
  if (FLoading > 0) return;
  if (TframeSMIBasePage* page = ActiveFrame()) {
    page->FocusPage();
    FHelpContext = page->HelpContext() > 0 ? page->HelpContext() : kHelpContext;
    setProperty("helpContext", FHelpContext);
  }
  UpdateButtons();
}

void TfrmSMIImportEx::UpdateButtons() {
  if (FLoading > 0) return;
  TframeSMIBasePage* page = ActiveFrame();
  FWizard->setNextEnabled(page && page->PageOkay());
  // The finish page's own button starts the import.
  FWizard->setFinishEnabled(false);
}

bool TfrmSMIImportEx::CloseQuery() { return !LongRunInProgress(); }

void TfrmSMIImportEx::keyPressEvent(QKeyEvent* aEvent) {
  if (TframeSMIBasePage* page = ActiveFrame()) {
    int key = aEvent->key();
    page->EvaluateKeyPress(key, aEvent->modifiers());
    if (key == 0) {
      aEvent->accept();
      UpdateButtons();
      return;
    }
  }
  // Escape would close the window past the cancel question.
  if (aEvent->key() == Qt::Key_Escape) {
    FWizard->cancelButton()->click();
    return;
  }
  TKIVUBaseForm::keyPressEvent(aEvent);
}

void TfrmSMIImportEx::SaveSettingsToStream(std::ostream& aStream) {
  TMemIniFile ini;
  for (TframeSMIBasePage* page : FPages) page->SaveToINIFile(ini);
  aStream << EncodeTextFileBytes(ini.SaveToText());
}

void TfrmSMIImportEx::LoadSettingsFromStream(std::istream& aStream) {
  std::ostringstream bytes;
  bytes << aStream.rdbuf();
  TMemIniFile ini;
  ini.LoadFromText(bytes.str());
  for (TframeSMIBasePage* page : FPages) page->LoadFromINIFile(ini);
  UpdateButtons();
}

bool TfrmSMIImportEx::SaveSettingsToDB(const std::string& aName, bool aOverwrite) {
  std::ostringstream text;
  SaveSettingsToStream(text);
  std::istringstream stream(text.str());
  TImportSettingsStore& store = FImportData->Settings();
  const int id = store.ImportSettingsID(aName);
  if (id < 0) {
    store.SaveImportSettings(aName, stream);
  } else if (aOverwrite) {
    store.UpdateImportSettings(id, stream);
  } else {
    kui::Dialogs::current().message(
        "Unable to save settings--import settings already exist. Check the \"Overwrite Existing Import Settings if "
        "it Exist\" check box or change the name of the import settings.",
        "Import Settings Exists", kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    return false;
  }
  return true;
}

QMenu* TfrmSMIImportEx::ContextMenu() {
  if (!FMenu) {
    FMenu = new QMenu(this);
    FMenu->addAction("Copy Settings to &Clipboard", this, [this] { CopySettingsToClipboard(); });
    FMenu->addAction("Load Settings &from Clipboard", this, [this] { LoadSettingsFromClipboard(); })
        ->setObjectName("actLoadFromClipboard");
    FMenu->addSeparator();
    FMenu->addAction("&Save Settings to File", this, [this] { SaveSettingsToFile(); });
    FMenu->addAction("&Load Settings From File", this, [this] { LoadSettingsFromFile(); });
  }
  const QMimeData* clip = QApplication::clipboard()->mimeData();
  for (QAction* a : FMenu->actions())
    if (a->objectName() == "actLoadFromClipboard") a->setEnabled(clip && clip->hasText());
  return FMenu;
}

void TfrmSMIImportEx::contextMenuEvent(QContextMenuEvent* aEvent) { ContextMenu()->exec(aEvent->globalPos()); }

void TfrmSMIImportEx::CopySettingsToClipboard() {
  std::ostringstream text;
  SaveSettingsToStream(text);
  QApplication::clipboard()->setText(Q(DecodeTextBytes(text.str())));
}

void TfrmSMIImportEx::LoadSettingsFromClipboard() {
  std::istringstream stream(S(QApplication::clipboard()->text()));
  LoadSettingsFromStream(stream);
}

void TfrmSMIImportEx::SaveSettingsToFile() {
  kui::FileDialogSpec spec;
  spec.Title = "Save Settings to File";
  spec.Filter = "INI File|*.INI|All Files|*.*";
  spec.DefaultExt = "*.INI";
  const std::optional<QString> name = kui::Dialogs::current().saveFile(spec);
  if (!name) return;
  std::ostringstream text;
  SaveSettingsToStream(text);
  const std::string problem = ReplaceFileContents(name->toStdString(), text.str());
  if (!problem.empty())
    kui::Dialogs::current().message(Q(problem), "Error", kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
}

void TfrmSMIImportEx::LoadSettingsFromFile() {
  kui::FileDialogSpec spec;
  spec.Title = "Load Settings From File";
  spec.Filter = "INI File|*.INI|All Files|*.*";
  const std::optional<QString> name = kui::Dialogs::current().openFile(spec);
  if (!name) return;
  if (!QFileInfo(*name).isFile()) {
    kui::Dialogs::current().message(QString("Unable to locate file \"%1\"").arg(*name), "Error", kui::MsgIcon::Error,
                                    kui::mbOK, kui::mbOK);
    return;
  }
  // Settings texts are a few kilobytes; a larger file is no settings file.
  if (QFileInfo(*name).size() > kMaxSettingsFileBytes) {
    kui::Dialogs::current().message(QString("The file \"%1\" is too large to hold import settings.").arg(*name),
                                    "Error", kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    return;
  }
  std::ifstream file(name->toStdString(), std::ios::binary);
  LoadSettingsFromStream(file);
}

}  // namespace kivu
