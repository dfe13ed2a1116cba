#pragma once
// What the final-average-salary method dialog does to the account when the
// user accepts it, and the texts it shows.
#include <string>

#include "model/model_enums.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TDBAccount;

// The plan's word for the final average salary ("Final Average Salary"
// unless the plan names it otherwise).
std::string FASTerm(const TDBAccount& aAct);
// "<term> Calculation Method".
std::string FASMethodCaption(const TDBAccount& aAct);
std::string FASMethodDescription(const TDBAccount& aAct);
// The method the dialog starts with: any stored value other than the
// rounding and the manual method reads as the exact method.
TDBFASMethod FASMethodShown(const TDBAccount& aAct);

// Stores the chosen method (and with the manual method the value, rounded
// to four decimals); true when either differs from what the account held.
bool ApplyFASMethodChoice(TDBAccount& aAct, TDBFASMethod aMethod, Currency aManualValue);

}  // namespace kivu
