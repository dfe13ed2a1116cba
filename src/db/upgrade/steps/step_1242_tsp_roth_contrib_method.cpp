// Upgrade step 1242: a person's Roth TSP account may contribute by a method
// of its own (a what-if made the client's data can part the two accounts).
// The column is empty for every row written before: the Roth account then
// follows the TSP's contribution method, as it always did.
#include "db/upgrade/steps/step_support.h"
#include "db/upgrade/steps/upgrade_steps.h"

namespace kivu {

namespace {

KIVU_UPGRADE_STEP(TTSPRothContribMethod, 1242, "Roth TSP contribution method");

bool TTSPRothContribMethod::RequiresUpdate() { return AnyFieldMissing("PersonInfo", {"TSPRothContribMethod_ID"}); }

// No domain default: empty means "as the TSP's method", not percent of pay.
void TTSPRothContribMethod::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFields("PersonInfo", {{"TSPRothContribMethod_ID", "INTEGER"}});
}

}  // namespace

void AddDBUpdates1242(std::vector<TDBUpgradeClass>& aUpdates) {
  aUpdates.push_back(UpgradeClassOf<TTSPRothContribMethod>());
}

}  // namespace kivu
