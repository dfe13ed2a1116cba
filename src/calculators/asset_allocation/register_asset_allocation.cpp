#include "calculators/asset_allocation/register_asset_allocation.h"

#include "calculators/asset_allocation/asset_alloc_setup_form.h"
#include "calculators/asset_allocation/asset_alloc_window.h"
#include "calculators/asset_allocation/print/aa_print_data.h"
#include "calculators/asset_allocation/store/aa_risk_profile_source.h"
#include "calculators/asset_allocation/store/asset_alloc_config.h"
#include "calculators/asset_allocation/store/asset_allocate_dm.h"
#include "datamodules/master_dm.h"
#include "gap/windows/qg_client_data.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "settings/config.h"

namespace kivu {

void RegisterAssetAllocation() {
  static bool settingsRegistered = false;
  if (!settingsRegistered) {
    settingsRegistered = true;
    RegisterSetupClass<TAssetAllocConfig>("AssetAlloc");
  }
  if (!FindSetupFormClass(TfrmSetupAssetAlloc::Class().ClassName())) RegisterSetupForm(TfrmSetupAssetAlloc::Class());
  TCalculateFormClassList& calculators = CalculateFormClasses();
  if (calculators.IndexOf(&TfrmChildAssetAllocate::Class()) < 0) calculators.Add(TfrmChildAssetAllocate::Class());
  SetDefaultRiskProfileSource(&DefaultRiskProfileID);
  report::RegisterPipelineDeclarations(TdmAssetAllocPrint::Declarations());
  // The Quick Gap's plan-and-savings mode reads the client's risk profile
  // from the questionnaire store.
  TframeQGClientData::SetRiskProfileLoader([](int aRiskProfileID) {
    TQGRiskProfile found;
    const std::shared_ptr<TAARiskQuestionnaire> questionnaire = FindRiskQuestionnaire();
    if (!questionnaire) return found;
    const TAARiskProfileSource* profile = questionnaire->ProfileByID(aRiskProfileID);
    if (!profile) return found;
    found.Holder = questionnaire;
    found.Profile = profile;
    found.Questionnaire = &questionnaire->Questionnaire();
    return found;
  });
}

void UnregisterAssetAllocation() {
  SetDefaultRiskProfileSource({});
  FreeAssetAllocateDM();
}

}  // namespace kivu
