// Upgrade step 1234: the advisers' LOGINPASSWORD widens from 20 to 128
// characters, so that the protected (hashed) form of a password fits. The
// values and the NOT NULL flag of the column stay as they are.
#include "db/access/sql_text.h"
#include "db/upgrade/steps/step_support.h"
#include "db/upgrade/steps/upgrade_steps.h"

namespace kivu {

namespace {

KIVU_UPGRADE_STEP(TAgentLoginPasswordWidth, 1234, "Widen the adviser login password",
                  private : bool PasswordIsWide(););

bool TAgentLoginPasswordWidth::PasswordIsWide() {
  std::string source;
  return GetFieldSource("AGENTINFO", "LOGINPASSWORD", source) &&
         sqltext::SameText(sqltext::Trim(source), "DM_VARCHAR128");
}

bool TAgentLoginPasswordWidth::RequiresUpdate() { return !DomainExists("DM_VARCHAR128") || !PasswordIsWide(); }

void TAgentLoginPasswordWidth::UpdateDB(const TDBUpdateStatusMsg&) {
  if (CreateDomainIfMissing("DM_VARCHAR128", "Create Domain DM_VARCHAR128 AS VARCHAR(128)")) ReConnect();
  SetFieldDomain("AGENTINFO", "LOGINPASSWORD", "DM_VARCHAR128");
}

}  // namespace

void AddDBUpdates1234(std::vector<TDBUpgradeClass>& aUpdates) {
  aUpdates.push_back(UpgradeClassOf<TAgentLoginPasswordWidth>());
}

}  // namespace kivu
