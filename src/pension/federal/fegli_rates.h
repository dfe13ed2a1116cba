#pragma once
// FEGLI premium rates as OPM publishes them, as dated tables: the
// projection uses, at each pay date, the table in force on that date.
// Rates are per two-week pay period (OPM's employee rates; the annuitant
// monthly rates of the same age bands are these times 26 / 12).
#include <vector>

#include "shared/rtl/datetime.h"

namespace kivu {

// One age band: the rate applies from MinAge on.
struct TFEGLIAgeRate {
  int MinAge = 0;
  double Rate = 0;
};

struct TFEGLIRateTable {
  TDateTime EffectiveDate = 0;
  // Basic, per 1,000 a pay period while employed.
  double BasicEmployee = 0;
  // Basic, per 1,000 a month after retirement: before 65 by the reduction
  // elected (none, 50 %, 75 %), and from 65 (none, 50 %; 75 % pays nothing).
  double BasicRetiredNone = 0, BasicRetired50 = 0, BasicRetired75 = 0;
  double BasicAfter65None = 0, BasicAfter65Of50 = 0;
  std::vector<TFEGLIAgeRate> OptionA;  // per pay period
  std::vector<TFEGLIAgeRate> OptionB;  // per 1,000 a pay period
  std::vector<TFEGLIAgeRate> OptionC;  // per multiple a pay period

  static double RateAt(const std::vector<TFEGLIAgeRate>& aBands, int aAge);
};

// OPM's rates in force since the first pay period on or after 1 October
// 2021 (OPM, "Federal Employees' Group Life Insurance Program; Premium",
// 86 FR 50382, 8 September 2021; BAL 21-204; OPM's employee and annuitant
// premium tables), read from data/federal/fegli_rates_2021-10-01.txt, which
// is built in.
const TFEGLIRateTable& FEGLIRates2021();
// The table in force on aDate (the earliest when none is yet).
const TFEGLIRateTable& FEGLIRatesAt(TDateTime aDate);
// Adds a later table (kept in date order); ClearAddedFEGLIRates drops all
// added ones.
void AddFEGLIRates(const TFEGLIRateTable& aTable);
void ClearAddedFEGLIRates();

}  // namespace kivu
