#include "ui/formfiller/register_form_filler.h"

#include <QDir>

#include "data/formfiller/form_filler_folder.h"
#include "datamodules/master_dm.h"
#include "settings/config.h"
#include "ui/formfiller/form_filler_window.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/import_windows.h"

namespace kivu {

namespace {
constexpr const char* kSection = "FormFiller";
constexpr const char* kFolderKey = "ExchangeFolder";
}  // namespace

std::string FormFillerExchangeFolder() {
  TConfig* config = GetConfig();
  return config ? config->INIFile().ReadString(kSection, kFolderKey, "") : std::string();
}

void SetFormFillerExchangeFolder(const std::string& aFolder) {
  if (TConfig* config = GetConfig()) config->INIFile().WriteString(kSection, kFolderKey, aFolder);
}

void RegisterFormFillerExchange() {
  ImportWindowMakers().FormFiller = [](QWidget* aOwner) -> std::unique_ptr<TKIVUBaseForm> {
    if (!MasterDMCreated()) return nullptr;
    std::string folder = FormFillerExchangeFolder();
    if (!FormFillerFolderExists(folder)) {
      const QString start = folder.empty() ? QDir::homePath() : QString::fromStdString(folder);
      const std::optional<QString> chosen =
          kui::Dialogs::current().chooseFolder("Form Filler Exchange Folder", start);
      if (!chosen || chosen->isEmpty()) return nullptr;
      folder = chosen->toStdString();
      if (!FormFillerFolderExists(folder)) {
        kui::Dialogs::current().message(QString("The folder \"%1\" cannot be found.").arg(*chosen), "Form Filler",
                                        kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
        return nullptr;
      }
      SetFormFillerExchangeFolder(folder);
    }
    TdmMaster& dm = GetMasterDM();
    TfrmFormFiller::TFormFactory form;
    if (dm.ClientID() > 0)
      form = [folder]() -> std::unique_ptr<IFormFillerForm> { return std::make_unique<TFormFillerFolderForm>(folder); };
    return std::make_unique<TfrmFormFiller>(aOwner, dm.DBAccess(), dm.AgentID(),
                                            std::make_unique<TFormFillerFolderData>(folder), std::move(form));
  };
}

}  // namespace kivu
