#pragma once
// Stored Social Security scenarios by client, as the client database or
// data module would give them: each client's inputs and chosen scenario,
// built by the test.
#include <map>
#include <memory>
#include <string>

#include "model/social_security/ss_data_provider.h"
#include "model/social_security/ss_scenario.h"

namespace kivu::test {

struct TScenarioStore : ISSDataProvider {
  struct TStored {
    TSocialSecurityData Data;
    TSSScenario Scenario{&Data, 0, 0};
  };
  std::map<int, std::unique_ptr<TStored>> ByClient;

  bool LoadStoredScenario(int aClientID, TSocialSecurityData&, TSSScenario& aScenario) const override {
    auto it = ByClient.find(aClientID);
    if (it == ByClient.end()) return false;
    aScenario.Assign(it->second->Scenario);  // brings its data along
    return true;
  }
  bool LoadScenarioByID(int aClientID, int aScenarioID, TSocialSecurityData& aData,
                        TSSScenario& aScenario) const override {
    if (!LoadStoredScenario(aClientID, aData, aScenario)) return false;
    if (aScenario.ID() != aScenarioID) aScenario.SetID(-1);
    return true;
  }
  // A client with a PIA of 2,000 who files once for aIncome; no COLA.
  TStored& Add(int aClientID, TDateTime aDOB, TDateTime aFiling, double aIncome) {
    auto stored = std::make_unique<TStored>();
    TStored& s = *stored;
    s.Data.FCOLAMethod = ssimZero;
    s.Data.Client().SetDOB(aDOB);
    s.Data.Client().FSSIncomeFRA = Currency(2000);
    s.Data.CalcPersons();
    s.Scenario.SetID(aClientID + 100);
    s.Scenario.SetTagName("Scenario " + std::to_string(aClientID));
    s.Scenario.Client().AddAction(std::make_unique<TSSAction>(ssaFile, aFiling, aIncome, 0));
    ByClient[aClientID] = std::move(stored);
    return s;
  }
};

}  // namespace kivu::test
