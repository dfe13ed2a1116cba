#pragma once
// The years of service an account credits, today and at retirement, as the
// Overview shows them and the printed reports print them: one source (the
// account's crediting service, which its plan defines) and one text rule, so
// screen and paper never disagree by a month.
#include <string>

#include "shared/rtl/datetime.h"

namespace kivu {

class TPensionAccount;

// "21y 11m": years and months, whole months, zero years shown.
std::string ServiceYearsText(double aYears);

struct TServiceYearsTexts {
  std::string Current;
  std::string Retirement;
};

// The account's crediting service through aToday and at retirement.
TServiceYearsTexts CreditingServiceTexts(TPensionAccount& aAccount, TDateTime aToday);

}  // namespace kivu
