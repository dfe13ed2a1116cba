#pragma once
// Small texts of the retirement plan rows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shared/rtl/currency.h"

namespace kivu {

class TRetirePersonBase;

// "Estimated … Balance at Retirement" for a cash account's name: the name as
// it stands when it ends with "Account", else with " Account" added.
std::string EstimatedBalanceCaption(const std::string& aName);

// The divorce reduction of an account: 1 a percent of the benefit, 2 a
// monthly amount, 3 a percent of the crediting for some years of service.
std::string DivorceReductionText(std::uint8_t aMethod, double aPercent, Currency aMonthly, double aYears);

// "50%; 30%; 20%": each custom yearly share of an inherited balance as a
// part of their sum.
std::string InheritedSharesText(const std::vector<int>& aShares);

// The text of a payout method; the entry after the last method is "At Retirement".
std::string PayoutMethodText(int aMethod);

// A report's money text: currency sign, thousands separators, no cents.
std::string MoneyText(Currency aValue);

// Years and months in the short or the long form of the duration texts.
std::string ShortYears(double aYears);
std::string LongYears(double aYears);

// How a person's life expectancy is set: "IRS Tables", "Specify Age (90)"...
std::string LifeExpectMethodText(TRetirePersonBase& aPerson);

// The text of an ordinal in a table of texts; empty outside it.
template <std::size_t N>
std::string TextOf(const char* const (&aTexts)[N], int aOrdinal) {
  return aOrdinal >= 0 && aOrdinal < static_cast<int>(N) ? aTexts[aOrdinal] : std::string();
}

// "Yes" or "No".
inline const char* YesNo(bool aValue) { return aValue ? "Yes" : "No"; }

}  // namespace kivu
