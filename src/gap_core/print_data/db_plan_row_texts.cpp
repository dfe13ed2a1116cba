#include "gap_core/print_data/db_plan_row_texts.h"

#include <iterator>
#include <numeric>

#include "model/person/retire_person_base.h"
#include "shared/amount_texts.h"
#include "shared/duration_texts.h"
#include "shared/rtl/format.h"

namespace kivu {

std::string MoneyText(Currency aValue) { return Format("%.0m", {aValue}); }

std::string ShortYears(double aYears) { return GetYearsDescription(aYears, true, false, true); }
std::string LongYears(double aYears) { return GetYearsDescription(aYears, false, false, true); }

std::string LifeExpectMethodText(TRetirePersonBase& aPerson) {
  switch (aPerson.RetireLifeExpectMethod()) {
    case lemIRSTables:
      return "IRS Tables";
    case lemIRSTablesPlusYears:
      return "IRS Tables plus " + TrimmedValue(aPerson.RetireLifeExpectAddYears(), 2) + " years";
    case lemAge:
      return "Specify Age (" + TrimmedValue(aPerson.StoredRetireLifeExpectAgeData(), 2) + ")";
    case lemPercentile:
      return "Percentile (" + TrimmedPercent(aPerson.RetireLifeExpectProb(), 4) + ")";
    default:
      return "Error";
  }
}

std::string EstimatedBalanceCaption(const std::string& aName) {
  const std::string word = "Account";
  const std::size_t at = aName.find(word);
  const bool endsWithAccount = at != std::string::npos && at + word.size() == aName.size();
  return Format("Estimated %s Balance at Retirement", {endsWithAccount ? aName : aName + " Account"});
}

std::string DivorceReductionText(std::uint8_t aMethod, double aPercent, Currency aMonthly, double aYears) {
  switch (aMethod) {
    case 1:
      return Format("%s of the Benefit", {TrimmedPercent(aPercent, 4)});
    case 2:
      return Format("%.0m per Month", {aMonthly});
    case 3:
      return TrimmedPercent(aPercent, 4) + " of the Crediting for " + TrimmedValue(aYears, 2) + " Years of Service";
    default:
      return "No Reduction";
  }
}

std::string InheritedSharesText(const std::vector<int>& aShares) {
  const double sum = std::accumulate(aShares.begin(), aShares.end(), 0.0);
  std::string text;
  for (int share : aShares) {
    if (!text.empty()) text += "; ";
    text += TrimmedPercent(share / sum * 100, 1);
  }
  return text;
}

std::string PayoutMethodText(int aMethod) {
  static const char* const kTexts[] = {"Annuitize",      "Retain Principal",          "Use Funds as Needed",
                                       "Amortize, No Inflation", "Amortize with Inflation", "Percent of Account",
                                       "RMD Only",       "TSP Annuity",               "Dollar Value, No Inflation",
                                       "Dollar Value with Inflation", "Market Responsive", "At Retirement"};
  return aMethod >= 0 && aMethod < static_cast<int>(std::size(kTexts)) ? kTexts[aMethod] : std::string();
}

}  // namespace kivu
