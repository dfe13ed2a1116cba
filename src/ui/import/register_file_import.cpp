#include "ui/import/register_file_import.h"

#include "datamodules/employer_dm.h"
#include "datamodules/master_dm.h"
#include "ui/framework/import_windows.h"
#include "ui/import/smi_column_pages.h"
#include "ui/import/smi_finish_page.h"
#include "ui/import/smi_group_pages.h"
#include "ui/import/smi_import_wizard.h"
#include "ui/import/smi_option_pages.h"
#include "ui/import/smi_source_pages.h"

namespace kivu {

void RegisterImportPageClasses() {
  RegisterImportPageClass(ImportPageClassOf<TframeSMIPageWelcome>(ipWelcome));
  RegisterImportPageClass(ImportPageClassOf<TframeSMIPageFileType>(ipFileType));
  RegisterImportPageClass(ImportPageClassOf<TframeSMIPageFileName>(ipFileName));
  RegisterImportPageClass(ImportPageClassOf<TframeSMIPageTextFileSettings>(ipTextFileSettings));
  RegisterImportPageClass(ImportPageClassOf<TframeSMIPageDataConfig>(ipDataFormat));
  RegisterImportPageClass(ImportPageClassOf<TframeSMIPageEmployer>(ipEmployer));
  RegisterImportPageClass(ImportPageClassOf<TframeSMIPageColumnSettings>(ipFixedWidthColumnDef));
  RegisterImportPageClass(ImportPageClassOf<TframeSMIPageFieldAssn>(ipColumnAsso));
  RegisterImportPageClass(ImportPageClassOf<TframeSMIPageConvertData>(ipDataConversion));
  RegisterImportPageClass(ImportPageClassOf<TframeSMIPageDefaults>(ipDefaultValues));
  RegisterImportPageClass(ImportPageClassOf<TframeSMIPageAutoInc>(ipAutoInc));
  RegisterImportPageClass(ImportPageClassOf<TframeSMIPagePreview>(ipPreview));
  RegisterImportPageClass(ImportPageClassOf<TframeSMIPageNameGroup>(ipNameGroup));
  RegisterImportPageClass(ImportPageClassOf<TframeSMIPageImportAction>(ipImportAction));
  RegisterImportPageClass(ImportPageClassOf<TframeSMIPageMergeConfig>(ipMergeFields));
  RegisterImportPageClass(ImportPageClassOf<TframeSMIPageFinished>(ipFinished));
}

void RegisterFileImportWizard() {
  RegisterImportPageClasses();
  ImportWindowMakers().FileImport = [](QWidget* aOwner, std::function<void(int)> aEditEmployerFile)
      -> std::unique_ptr<TKIVUBaseForm> {
    if (!MasterDMCreated()) return nullptr;
    auto wizard = std::make_unique<TfrmSMIImportEx>(aOwner, GetMasterDM().DBAccess(), GetEmployerDM());
    wizard->OnEditEmployerFile = [edit = std::move(aEditEmployerFile)](QObject*, int aEmployerID) {
      if (edit) edit(aEmployerID);
    };
    return wizard;
  };
}

}  // namespace kivu
