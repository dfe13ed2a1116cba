// The built-in college types: average annual prices of the 2021-22 school
// year, tuition and fees with and without room and board, by kind of school
// (the national averages published for that year: private nonprofit
// four-year, public four-year in-state and out-of-state, public two-year
// in-district).
//
// UNCONFIRMED: these eight figures were not checked against the publication
// itself when this table was written. Check them against the published
// 2021-22 average prices before relying on them.
#include "calculators/college_funding/model/college_types.h"

namespace kivu {

const std::vector<TBuiltInCollegeType>& BuiltInCollegeTypes() {
  static const std::vector<TBuiltInCollegeType> kTypes{
      {1, "4 Year Private: Tuition, Fees, Room and Board", 51690.00},
      {2, "4 Year Public, In State: Tuition, Fees, Room and Board", 22690.00},
      {3, "4 Year Public, Out of State: Tuition, Fees, Room and Board", 39510.00},
      {4, "2 Year Public: Tuition, Fees, Room and Board", 13130.00},
      {5, "4 Year Private: Tuition and Fees Only", 38070.00},
      {6, "4 Year Public, In State: Tuition and Fees Only", 10740.00},
      {7, "4 Year Public, Out of State: Tuition and Fees Only", 27560.00},
      {8, "2 Year Public: Tuition and Fees Only", 3800.00},
  };
  return kTypes;
}

}  // namespace kivu
