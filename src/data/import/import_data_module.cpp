#include "data/import/import_data_module.h"

#include "db/access/db_access.h"
#include "datamodules/employer_dm.h"
#include "datamodules/other_acts_dm.h"
#include "plans/employer/employer.h"
#include "settings/agent_setup.h"
#include "settings/config.h"

namespace kivu {

TdmImportKIVUData::TdmImportKIVUData(TDBAccess& aDB, TdmEmployer& aEmployers, TSMImportSettings* aSettings)
    : FDB(aDB), FEmployers(aEmployers), FSettings(aSettings), FStore(aDB) {}
TdmImportKIVUData::~TdmImportKIVUData() = default;

void TdmImportKIVUData::UpdateLocalTaxFields(int aEmployerID) {
  TEmployer employer;
  if (aEmployerID > 0) FEmployers.LoadEmployer(aEmployerID, employer);
  FImportData.UpdateLocalTaxFields(employer);
}

Variant TdmImportKIVUData::GetDefaultFieldValue(const std::string& aFieldName) const {
  std::string state;
  if (TConfig* config = GetConfig())
    if (const TAgentSetup* agents = config->Get<TAgentSetup>("Agents")) state = agents->State;
  return kivu::GetDefaultFieldValue(aFieldName, state);
}

int TdmImportKIVUData::GetERPayPerYear(int aEmployerID) { return FEmployers.GetERPayPerYear(aEmployerID); }

}  // namespace kivu
