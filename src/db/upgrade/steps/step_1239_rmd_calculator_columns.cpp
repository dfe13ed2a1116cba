// Upgrade step 1239: the RMD calculator keeps its inputs in typed columns of
// RMDInfo: the client's retirement age and life expectancy, the
// beneficiary, the account's balances, deposits, rates and deposit
// increase. Rows written before keep their old columns and read the new
// ones as empty.
#include "db/upgrade/steps/step_support.h"
#include "db/upgrade/steps/upgrade_steps.h"

namespace kivu {

namespace {

KIVU_UPGRADE_STEP(TRMDCalculatorColumns, 1239, "RMD calculator inputs");

bool TRMDCalculatorColumns::RequiresUpdate() {
  return AnyFieldMissing("RMDInfo", {"RetireAge", "LifeExpectancy", "CalcLifeExpectancy", "HasBene", "BenesDOB",
                                     "BeneIsSpouse", "SHOW_BENE_DIST", "BENE_LIFEEXPECT", "CALC_BENES_LIFEEXPECT",
                                     "Is403bAct", "Dec311986Balance", "ActValue", "YTDDistributions", "ActDepPerYear",
                                     "ActDepValue", "ActPreRetireIntRate", "ActPostRetireIntRate", "ActDepIncMethod",
                                     "ActDepIncValue"});
}

void TRMDCalculatorColumns::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFields("RMDInfo", {{"RetireAge", "DM_INTEGER"},
                        {"LifeExpectancy", "DM_FLOAT"},
                        {"CalcLifeExpectancy", "DM_TF"},
                        {"HasBene", "DM_TF"},
                        {"BenesDOB", "DM_DATE"},
                        {"BeneIsSpouse", "DM_TF"},
                        {"SHOW_BENE_DIST", "DM_TF"},
                        {"BENE_LIFEEXPECT", "DM_FLOAT"},
                        {"CALC_BENES_LIFEEXPECT", "DM_TF"},
                        {"Is403bAct", "DM_TF"},
                        {"Dec311986Balance", "DM_FLOAT"},
                        {"ActValue", "DM_FLOAT"},
                        {"YTDDistributions", "DM_FLOAT"},
                        {"ActDepPerYear", "DM_INTEGER"},
                        {"ActDepValue", "DM_FLOAT"},
                        {"ActPreRetireIntRate", "DM_FLOAT"},
                        {"ActPostRetireIntRate", "DM_FLOAT"},
                        {"ActDepIncMethod", "DM_INTEGER"},
                        {"ActDepIncValue", "DM_FLOAT"}});
}

}  // namespace

void AddDBUpdates1239(std::vector<TDBUpgradeClass>& aUpdates) {
  aUpdates.push_back(UpgradeClassOf<TRMDCalculatorColumns>());
}

}  // namespace kivu
