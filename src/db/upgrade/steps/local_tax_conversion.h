#pragma once
// Employer and paycheck local taxes move from columns into INI texts: the
// employer's list of local taxes in EmployerInfo.Config and a paycheck's
// amount in PaycheckInfo.Data. The step that makes the move and the step
// that repairs databases it left unfinished share this code, so both
// convert alike and neither loses an amount. Everything runs in the
// transaction given.
#include <cstdint>
#include <map>
#include <string>

namespace kivu {

class TDBAccess;
class TDBTransaction;

// Own namespace: the employer model has its own TEmployerLocalTax.
namespace local_tax_upgrade {

struct TUpgradeEmployerFlags {
  std::int64_t EmployerId = 0;
  bool HideLocalTaxes = false;  // the employer hides the local-tax fields
};

class TEmployerList {
public:
  void NewEmployer(std::int64_t aEmployerId, bool aHideLocalTaxes);
  // Null for a key it does not hold.
  const TUpgradeEmployerFlags* ByID(std::int64_t aEmployerId) const;

private:
  std::map<std::int64_t, TUpgradeEmployerFlags> FItems;
};

// The one-entry local-tax list of an employer.
struct TEmployerLocalTax {
  int Method = 0;
  double Value = 0;
  bool Round = false;
  bool After125 = false, AfterTSA = false, After457 = false, AfterPension = false;
};
std::string EmployerLocalTaxText(const TEmployerLocalTax& aTax);
// A paycheck's local tax as INI text: [LocalTax] with "Local Tax=<amount>".
std::string PaycheckLocalTaxText(double aAmount);

// Gives every employer whose Config is null its local-tax text and answers
// the hidden-field flags of all employers.
TEmployerList ConvertEmployerLocalTaxes(TDBAccess& aDB, TDBTransaction& aTx);
// Adds the local-tax section to the Data of every paycheck with a local tax
// above 0 whose employer is listed and shows local taxes, unless its Data
// already has that section; the rest of Data is kept as it is.
void ConvertPaycheckLocalTaxes(TDBAccess& aDB, TDBTransaction& aTx, const TEmployerList& aEmployers);
// Splits the decimal state allowance StAllow of aTable into StateAllow and
// StateAddAllow (2.3 gives 2 and 3) where both are still null.
void SplitStateAllowances(TDBAccess& aDB, TDBTransaction& aTx, const std::string& aTable);

// Both of the above for every paycheck column still there, then drops the
// old columns PaycheckInfo.StAllow, PaycheckInfo.LocalTax and
// AltPaycheckInfo.StAllow (all in aTx, so values and columns go together).
void MovePaycheckLocalTaxes(TDBAccess& aDB, TDBTransaction& aTx, const TEmployerList& aEmployers);

// Columns, tables and generators of the old local-tax and paycheck
// projection data that the move removes at its end.
bool LocalTaxLeftoversExist(TDBAccess& aDB);

}  // namespace local_tax_upgrade
}  // namespace kivu
