#include "pension/db_iss_crediting.h"

#include <algorithm>

#include "pension/db_account.h"
#include "model/model_exceptions.h"
#include "model/person/retire_person_base.h"
#include "model/social_security/ss_year_consts.h"
#include "plans/plan/db_crediting.h"
#include "shared/money_routines.h"

namespace kivu {

void TDBActISSCrediting::Assign(const TDBActISSCrediting& aItem) {
  FCreditingFactorBelow = aItem.FCreditingFactorBelow;
  FCreditingFactorAbove = aItem.FCreditingFactorAbove;
  FBelowPercent = aItem.FBelowPercent;
  FAbovePercent = aItem.FAbovePercent;
  FSSIL = aItem.FSSIL;
  FFactoredSSIL = aItem.FFactoredSSIL;
}

void TDBActISSCrediting::SetSSIL(Currency aValue) {
  if (!FOwner || !FOwner->Calculating())
    throw ERetirePlanException("Access to SILL denied. Value can only be set in scripting.");
  FSSIL = aValue;
}

double TDBActISSCrediting::YOS() const {
  double years = FOwner->CreditingYOS();
  if (const TDBCrediting* rule = FOwner->Crediting())
    if (rule->SSIL().LimitFASYears()) years = std::min(years, static_cast<double>(rule->SSIL().MaxFASYears()));
  return years;
}

Currency TDBActISSCrediting::BelowIncome() const { return std::min(FOwner->FAS(), FSSIL); }

Currency TDBActISSCrediting::AboveIncome() const {
  return MoneyRound(std::max((FOwner->FAS() - FSSIL).ToDouble(), 0.0));
}

Currency TDBActISSCrediting::BelowValue() const { return MoneyRound(BelowIncome().ToDouble() * FBelowPercent / 100); }

Currency TDBActISSCrediting::AboveValue() const { return MoneyRound(AboveIncome().ToDouble() * FAbovePercent / 100); }

Currency TDBActISSCrediting::FinalAvgSSIL() const {
  const TDBCrediting* rule = FOwner->Crediting();
  return rule && FOwner->Person() ? rule->SSIL().FinalAvgSSIL(FOwner->Person()->RetireYear()) : Currency();
}

Currency TDBActISSCrediting::SSILForYear(int aYear) { return GetSSILForYear(static_cast<std::uint16_t>(aYear)); }

Currency TDBActISSCrediting::SSILForRetirement() const {
  return FOwner->Person() ? SSILForYear(FOwner->Person()->RetireYear()) : Currency();
}

void TDBActISSCrediting::Calculate() {
  if (!FOwner->RunHook(cpcDBCalcSSIL)) FSSIL = FinalAvgSSIL();
  const double years = YOS();
  const TDBCrediting* rule = FOwner->Crediting();
  FCreditingFactorBelow = rule ? rule->SSIL().BelowCrediting() : 0;
  FCreditingFactorAbove = rule ? rule->SSIL().AboveCrediting() : 0;
  FBelowPercent = RoundToDecimals(FCreditingFactorBelow * years, 4);
  FAbovePercent = RoundToDecimals(years * FCreditingFactorAbove, 4);
  FTotalValue = BelowValue() + AboveValue();
  FOwner->RunHook(cpcDBAfterSSIL);
}

}  // namespace kivu
