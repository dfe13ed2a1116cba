#include "pension/federal/fed_csrs_offset.h"

#include <algorithm>
#include <cmath>

#include "model/person/retire_person_base.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

bool MoneyDiffers(Currency a, Currency b) { return std::fabs((a - b).ToDouble()) > 0.00999999999; }

}  // namespace

void TCSRSOffset::Assign(const TCSRSOffset& aCSRSOffset) {
  if (&aCSRSOffset == this) return;
  FOffsetDate = aCSRSOffset.FOffsetDate;
  FSSAge62 = aCSRSOffset.FSSAge62;
  FOffsetSSAge62 = aCSRSOffset.FOffsetSSAge62;
  FUseCustomInflation = aCSRSOffset.FUseCustomInflation;
  FSSCustomInflation = aCSRSOffset.FSSCustomInflation;
  FFedAct.Changed();
}

void TCSRSOffset::SetOffsetDate(TDateTime aValue) {
  if (aValue == FOffsetDate) return;
  FOffsetDate = aValue;
  FFedAct.Changed();
}

void TCSRSOffset::SetSSAge62(Currency aValue) {
  if (!MoneyDiffers(aValue, FSSAge62)) return;
  FSSAge62 = aValue;
  FFedAct.Changed();
}

void TCSRSOffset::SetOffsetSSAge62(Currency aValue) {
  if (!MoneyDiffers(aValue, FOffsetSSAge62)) return;
  FOffsetSSAge62 = aValue;
  FFedAct.Changed();
}

void TCSRSOffset::SetUseCustomInflation(bool aValue) {
  if (aValue == FUseCustomInflation) return;
  FUseCustomInflation = aValue;
  FFedAct.Changed();
}

void TCSRSOffset::SetSSCustomInflation(double aValue) {
  if (std::fabs(aValue - FSSCustomInflation) <= 0.0000999999999) return;
  FSSCustomInflation = aValue;
  FFedAct.Changed();
}

int TCSRSOffset::OffsetSSYears() {
  TRetirePersonBase* person = FFedAct.Person();
  if (!person || FOffsetDate <= 0) return 0;
  const double years = person->YOSBetween(FOffsetDate, person->RetireDate());
  // OPM rounds partial years to the nearest whole year, a half year up.
  return static_cast<int>(std::floor(std::max(years, 0.0) + 0.5 + 1e-9));
}

Currency TCSRSOffset::Method1Result() const { return std::max(FSSAge62 - FOffsetSSAge62, Currency()); }

Currency TCSRSOffset::Method2Result() {
  return std::max(Currency(MoneyRound(OffsetSSYears() * FSSAge62.ToDouble() / 40)), Currency());
}

Currency TCSRSOffset::OffsetValue() { return std::min(Method1Result(), Method2Result()); }

std::string TCSRSOffset::Descrip() {
  if (!FFedAct.IsCSRSOffset()) return "Not applicable.";
  const Currency offset = OffsetValue();
  if (offset <= Currency()) return "No offset was calculated for this illustration.";
  TRetirePersonBase* person = FFedAct.Person();
  const bool before62 = person && std::trunc(person->RetireAgeDbl()) < 62;
  return Format("%s the CSRS annuity will be reduced by %.0m per month.",
                {std::string(before62 ? "Starting at age 62" : "Starting at retirement"), offset});
}

}  // namespace kivu
