#include "gap/windows/gap_scenario_ss_source.h"

#include "db/access/db_dataset.h"
#include "datamodules/master_dm.h"
#include "datamodules/social_sec_data_dm.h"
#include "engine/retire_calcs.h"
#include "pension/social_security_act.h"
#include "pension/retire_person/retire_person.h"
#include "model/social_security/ss_descriptions.h"
#include "model/social_security/ss_scenario.h"

namespace kivu {

namespace {

double StoredFRAValue(TClientSpouse aCS) {
  if (!MasterDMCreated() || GetMasterDM().ClientID() <= 0) return 0;
  TdmSocialSecData& ss = GetSocialSecDataDM();
  ss.LoadClient(GetMasterDM().ClientID(), nullptr);
  TDataSetField* f = ss.dsqSocialSect().FindField(aCS == csSpouse ? "SpouseSSFRA" : "ClientSSFRA");
  return f && !f->IsNull() ? f->AsFloat() : 0;
}

std::string ScenarioActions(TRetireCalcs& aCalcs, TClientSpouse aCS) {
  auto* client = dynamic_cast<TRetirePerson*>(&aCalcs.Client());
  TSSScenario* scenario = client ? client->SocialSecurity().StoredScenario() : nullptr;
  if (!scenario || scenario->ID() < 0) return {};
  return TSSDescriptionCSSeparate::GetActionsDescription(scenario->GetPerson(aCS).Actions(), " ");
}

}  // namespace

TDBCalcsScenarioSSSource GapScenarioSSSource(TRetireCalcs& aCalcs) {
  return [&aCalcs](TClientSpouse aCS) {
    TDBCalcsScenarioSS values;
    values.FRAValue = StoredFRAValue(aCS);
    values.ActionsDescription = ScenarioActions(aCalcs, aCS);
    return values;
  };
}

}  // namespace kivu
