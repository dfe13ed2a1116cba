#include "datamodules/ss_db_data_provider.h"

#include <string>

#include "datamodules/social_sec_data_dm.h"
#include "datamodules/ss_persons.h"
#include "datamodules/ss_stored_scenarios.h"
#include "model/social_security/ss_input_data.h"
#include "model/social_security/ss_scenario.h"
#include "model/social_security/ss_scenarios.h"

namespace kivu {

struct TSSDatabaseDataProvider::TLoaded {
  std::string Storage;
  int ChosenID = -1;
};

bool TSSDatabaseDataProvider::Load(int aClientID, TSocialSecurityData& aData, TLoaded& aLoaded) const {
  // The life-expectancy dates the caller handed over outlast the stored data,
  // so the stored survivor actions read below are dated from them.
  const TDateTime clientGiven = aData.Client().SpouseLifeExpectDate();
  const TDateTime spouseGiven = aData.Spouse().SpouseLifeExpectDate();
  if (FOpenModule && FOpenModule->ClientID() == aClientID) {
    aData.Assign(FOpenModule->Data());
    aLoaded.Storage = FOpenModule->StorageText();
    aLoaded.ChosenID = FOpenModule->Persons().SSModelID(aClientID);
  } else {
    TSSDBPersons persons(*FDB);
    TdmSocialSecData module(*FDB, persons);
    module.SetReportLeftOut(false);
    if (!module.HasRow(aClientID)) return false;
    module.LoadClient(aClientID, nullptr);
    aData.Assign(module.Data());
    aLoaded.Storage = module.StorageText();
    aLoaded.ChosenID = persons.SSModelID(aClientID);
  }
  if (clientGiven != 0) aData.Client().SetSpouseLifeExpectDate(clientGiven);
  if (spouseGiven != 0) aData.Spouse().SetSpouseLifeExpectDate(spouseGiven);
  aData.CalcPersons();
  return true;
}

bool TSSDatabaseDataProvider::LoadClientData(int aClientID, TSocialSecurityData& aData,
                                             TSSScenarios* aScenarios) const {
  TLoaded loaded;
  if (!Load(aClientID, aData, loaded)) return false;
  if (aScenarios) {
    aScenarios->Clear();
    ReadSSStorage(loaded.Storage, aData, *aScenarios);
  }
  return true;
}

bool TSSDatabaseDataProvider::LoadStoredScenario(int aClientID, TSocialSecurityData& aData,
                                                 TSSScenario& aScenario) const {
  return LoadScenarioByID(aClientID, -2, aData, aScenario);
}

bool TSSDatabaseDataProvider::LoadScenarioByID(int aClientID, int aScenarioID, TSocialSecurityData& aData,
                                               TSSScenario& aScenario) const {
  TLoaded loaded;
  if (!Load(aClientID, aData, loaded)) return false;
  // -2 (from LoadStoredScenario): the client's own choice.
  const int id = aScenarioID == -2 ? loaded.ChosenID : aScenarioID;
  std::unique_ptr<TSSScenario> chosen =
      id < 0 ? nullptr : FindSSStoredScenario(loaded.Storage, id, aData, aScenario.NowDate());
  if (chosen) aScenario.Assign(*chosen);  // same data: nothing else is copied
  else aScenario.SetID(-1);
  return true;
}

}  // namespace kivu
