#pragma once
// The English sentence that describes how a client contributes to a cash
// account: mandatory and elective parts, percent, dollars or the maximum
// (with the split of a pre-tax and Roth pair), the first scheduled change,
// yearly increases with raises and their limit, and a cap.
#include <string>

namespace kivu {

class ICashActContrib;
class TRetireAccount;

// Empty for none or for an account without contribution settings.
std::string GetCashActContribDescription(TRetireAccount* aAccount);
// aOwnerPayPerYear: the owner's paychecks per year, 0 when the owner is unknown.
std::string GetCashActContribDescription(const ICashActContrib& aContrib, int aOwnerPayPerYear);

}  // namespace kivu
