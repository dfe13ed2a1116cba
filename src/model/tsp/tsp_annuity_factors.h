#pragma once
// The TSP annuity factor tables (monthly payment per 1,000 of balance at the
// 5 % interest rate index, built from data/tsp) and the sensitivity of each
// option's payment to the interest rate index.
#include "model/model_enums.h"

namespace kivu {

inline constexpr int kTSPAnnuityMinAge = 25;
inline constexpr int kTSPAnnuityMaxAge = 94;
inline constexpr int kTSPAnnuityMinSecondAge = 0;
inline constexpr int kTSPAnnuityMaxSecondAge = 99;

// The factor of the option for the annuitant's age and, for a joint option,
// the joint annuitant's age (the spouse's for tao3A–tao4D, the other
// person's for tao5A–tao5D); 0 when the ages lie outside the tables or the
// option is not offered for them.
double TSPAnnuityFactor(TFedTSPAnnuityOption aOption, int aClientAge, int aSecondAge = -1);

// The relative change of the payment per percentage point of the interest
// rate index above 5, by option group, the annuitant's age band and, for the
// joint options, the age difference (annuitant minus joint annuitant); 0 for
// ages outside 0 to 99.
double TSPAnnuityRateSensitivity(TFedTSPAnnuityOption aOption, int aClientAge, int aSecondAge);

}  // namespace kivu
