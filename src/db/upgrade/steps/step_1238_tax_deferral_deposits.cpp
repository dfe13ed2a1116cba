// Upgrade step 1238: the tax deferral calculator keeps how many deposits a
// year are made and what share of each paycheck is deposited. Rows written
// before take the calculator's defaults, 12 deposits and 5 %.
#include "db/upgrade/steps/step_support.h"
#include "db/upgrade/steps/upgrade_steps.h"

namespace kivu {

namespace {

KIVU_UPGRADE_STEP(TTaxDeferralDepositColumns, 1238, "Tax deferral deposits per year and percent of income");

bool TTaxDeferralDepositColumns::RequiresUpdate() {
  return AnyFieldMissing("TaxDeferralInfo", {"Deposits_Per_Year", "Percent_Of_Income"});
}

void TTaxDeferralDepositColumns::UpdateDB(const TDBUpdateStatusMsg&) {
  AddFieldsThenFill("TaxDeferralInfo", {{"Deposits_Per_Year", "DM_INTEGER"}, {"Percent_Of_Income", "DM_FLOAT"}},
                    {"update TaxDeferralInfo set Deposits_Per_Year = 12, Percent_Of_Income = 5"});
}

}  // namespace

void AddDBUpdates1238(std::vector<TDBUpgradeClass>& aUpdates) {
  aUpdates.push_back(UpgradeClassOf<TTaxDeferralDepositColumns>());
}

}  // namespace kivu
