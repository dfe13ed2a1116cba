#pragma once
// The client database as the projection's source of stored Social Security
// data, keyed by client. The open client (the client of the given module)
// gets the module's data, unposted edits included; any other client is read
// into objects of the provider's own, and the open client's module is never
// touched, so batch and script runs over many clients stay apart.
#include "model/social_security/ss_data_provider.h"

namespace kivu {

class TDBAccess;
class TdmSocialSecData;
class TSSScenarios;

class TSSDatabaseDataProvider : public ISSDataProvider {
public:
  explicit TSSDatabaseDataProvider(TDBAccess& aDB, TdmSocialSecData* aOpenModule = nullptr)
      : FDB(&aDB), FOpenModule(aOpenModule) {}

  // The chosen scenario is the client person's SSModelID.
  bool LoadStoredScenario(int aClientID, TSocialSecurityData& aData, TSSScenario& aScenario) const override;
  bool LoadScenarioByID(int aClientID, int aScenarioID, TSocialSecurityData& aData,
                        TSSScenario& aScenario) const override;
  // The client's inputs into aData and, when given, its listed stored
  // scenarios (over aData) into aScenarios. False when the client has no row.
  bool LoadClientData(int aClientID, TSocialSecurityData& aData, TSSScenarios* aScenarios) const;

private:
  struct TLoaded;
  bool Load(int aClientID, TSocialSecurityData& aData, TLoaded& aLoaded) const;

  TDBAccess* FDB;
  TdmSocialSecData* FOpenModule;
};

}  // namespace kivu
