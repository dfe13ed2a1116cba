#pragma once
// One yearly cost-of-living increase of a defined-benefit payment under the
// plan's COLA rule: the account supplies the benefit, its start, the year's
// inflation and where the increase falls, and takes the new monthly amount.
// For a plan whose COLA is overridden by its inflation script the account
// runs that script instead.
#include "plans/plan/db_cola.h"
#include "shared/rtl/currency.h"

namespace kivu {

struct TDBCOLAIncrease {
  Currency Benefit;          // monthly, before this increase
  Currency InitialBenefit;   // monthly, when the benefit started
  double InflationRate = 0;  // the member's assumed inflation of the year, a fraction
  double PaidPercent = 100;  // of the form of payment; 100 for the primary benefit
  int BenefitStartMonth = 1;
  // The increase falls within the first year after the benefit start.
  bool WithinFirstYear = false;
  // The retiree has met the requirements (and stays qualified from then on).
  bool Qualified = true;
  // 0 for the first increase; the COLA array is read in turn with it.
  int IncreaseIndex = 0;
  // The COLA dates since the benefit started, and the account's yearly growth
  // factor, for the floor of HasMaxCOLAReduction.
  int COLADateCount = 1;
  double GrowthFactor = 1;
};

// The month (1 to 12) in which the increase is granted.
int COLAMonthOf(const TDBCOLA& aCOLA, int aBenefitStartMonth);
// (months from the benefit start month to the COLA month, 1 to 12) / 12.
double COLAProrationFactor(int aBenefitStartMonth, int aCOLAMonth);
// The monthly benefit after the increase, rounded to cents.
Currency ApplyDBCOLA(const TDBCOLA& aCOLA, const TDBCOLAIncrease& aIncrease);

}  // namespace kivu
