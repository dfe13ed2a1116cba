// Upgrade step 1112: employers still without a configuration get their
// local-tax text, and what the move of the local taxes left behind goes.
//
// Before the old paycheck columns are dropped, their values are moved as
// the move itself would have: the paycheck's local tax into its Data and
// the decimal state allowance into the two integer columns, each only where
// it is not there yet. A database on which that move stopped part-way thus
// keeps every amount. The moves and the drop of the old columns share one
// transaction.
#include "db/access/db_access.h"
#include "db/upgrade/steps/local_tax_conversion.h"
#include "db/upgrade/steps/step_support.h"
#include "db/upgrade/steps/upgrade_steps.h"

namespace kivu {

namespace {

KIVU_UPGRADE_STEP(TFixERConfigMemoField, 1112, "Fix Employer Config");

bool TFixERConfigMemoField::RequiresUpdate() {
  return local_tax_upgrade::LocalTaxLeftoversExist(DB()) ||
         ScalarInt("select first 1 1 from EmployerInfo where config is null", 0) == 1;
}

void TFixERConfigMemoField::UpdateDB(const TDBUpdateStatusMsg&) {
  const bool paycheckAllowance = FieldExists("Paycheckinfo", "stallow");
  const bool altAllowance = FieldExists("altpaycheckinfo", "stallow");
  const bool paycheckLocalTax = FieldExists("Paycheckinfo", "localtax");
  // The columns the moved values go to, should the move have stopped
  // before it made them.
  bool added = false;
  if (paycheckLocalTax) added |= AddFields("PaycheckInfo", {{"Data", "DM_MEMO"}});
  if (paycheckAllowance) {
    added |= AddFields("PaycheckInfo", {{"StateAllow", "DM_INTEGER"}, {"StateAddAllow", "DM_INTEGER"}});
  }
  if (altAllowance) {
    added |= AddFields("AltPaycheckInfo", {{"StateAllow", "DM_INTEGER"}, {"StateAddAllow", "DM_INTEGER"}});
  }
  if (added) ReConnect();

  auto tx = DB().CreateTransaction(false);
  local_tax_upgrade::MovePaycheckLocalTaxes(DB(), *tx, local_tax_upgrade::ConvertEmployerLocalTaxes(DB(), *tx));
  tx->Commit();
  ReConnect();

  DropTableIfExists("paycheckprojinfo");
  DropTableIfExists("paycheckprojyearsinfo");
  DropGeneratorIfExists("GEN_PAYCHECKPROJ_ID");
  DropGeneratorIfExists("GEN_PAYCHECKPROJYEARS_ID");
}

}  // namespace

void AddDBUpdates1112(std::vector<TDBUpgradeClass>& aUpdates) {
  aUpdates.push_back(UpgradeClassOf<TFixERConfigMemoField>());
}

}  // namespace kivu
