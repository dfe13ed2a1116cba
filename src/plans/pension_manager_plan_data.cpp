// One plan's definition text as the plan factory reads it.
#include "plans/pension_manager.h"
#include "plans/pension_stream_reader.h"
#include "shared/ini_file.h"

namespace kivu {

void TPensionManager::GetPlanData(int aPlanID, bool /*aFilter*/, TMemIniFile& aIF, const std::vector<int>& aStateIDs,
                                  const std::vector<int>& aPlanIDs) {
  // A plan file is read afresh at every call, so that edits to it are seen.
  if (FPensionSource == psFile && FReader) Disconnect();
  auto plan = Reader().ReadPension(aPlanID);
  // A definition reads the first section and the first entry of a name.
  aIF.SetDefinitionMode(true);
  if (PassesPlanFilter(plan.get(), {}, false, aPlanIDs, aStateIDs)) {
    if (plan->HasData()) aIF.LoadFromText(plan->PlanData());
    // The catalogue wins over what the definition text says.
    aIF.WriteString("Main", "PlanName", plan->PlanName());
    aIF.WriteBool("Main", "Visible", plan->Visible());
    aIF.WriteFloat("Main", "UpdatedDateTime", plan->UpdateDateTime());
    aIF.WriteInteger("Main", "StateID", plan->StateID());
    aIF.WriteInteger("Main", "PlanCountry", plan->Country());
    aIF.WriteInteger("Main", "PlanCategory", plan->Category());
    aIF.WriteInteger("Main", "PlanType", plan->PlanType());
    aIF.WriteBool("CustomPensionForm", "Active", plan->CustomPensionForm());
    if (plan->PlanType() == pptDB) aIF.WriteInteger("Options", "RedirectID", plan->OptionsPensionPlanId());
    aIF.WriteInteger("CustomCalcs", "RedirectID", plan->PensionCalcPensionPlanId());
    aIF.WriteInteger("PlanGroup", "PrimaryID", plan->PrimaryGroupID());
    if (plan->PrimaryGroupID() > 0) {
      aIF.WriteInteger("PlanGroup", "SecondaryID", plan->SecondaryGroupID());
      aIF.WriteInteger("PlanGroup", "TertiaryID", plan->TertiaryGroupID());
      aIF.WriteString("PlanGroup", "Name", plan->GroupName());
    }
  }
  FTemplates.ProcessTemplates(aIF);
}

}  // namespace kivu
