#include "pension/service_years_texts.h"

#include "pension/pension_account.h"
#include "shared/duration_texts.h"

namespace kivu {

std::string ServiceYearsText(double aYears) { return GetYearsDescription(aYears, true, false, true); }

TServiceYearsTexts CreditingServiceTexts(TPensionAccount& aAccount, TDateTime aToday) {
  return {ServiceYearsText(aAccount.CreditingYOSThrough(aToday)), ServiceYearsText(aAccount.CreditingYOS())};
}

}  // namespace kivu
