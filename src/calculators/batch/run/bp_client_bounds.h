#pragma once
// The allowed range and the replacement of every stored paycheck and person
// value a batch run loads: a stored value inside [Min, Max], both ends
// included, is used as it stands; anything else takes the default. The
// client database is outside input and a batch run changes nothing in it,
// so a value out of range is replaced quietly for the calculation only.
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

struct TBPValueBound {
  double Min = 0;
  double Max = 0;
  double Default = 0;
  double Apply(double aValue) const { return aValue >= Min && aValue <= Max ? aValue : Default; }
  // Money compares in whole units with its four decimals.
  Currency Apply(Currency aValue) const {
    return aValue >= Currency(Min) && aValue <= Currency(Max) ? aValue : Currency(Default);
  }
  int Apply(int aValue) const {
    return aValue >= Min && aValue <= Max ? aValue : static_cast<int>(Default);
  }
};

class TBPClientBounds {
public:
  // aToday: the day the ranges of the date of employment count from.
  explicit TBPClientBounds(TDateTime aToday);

  TBPValueBound PaycheckValue{0, 999999, 1000};
  TBPValueBound AddIncome{0, 99999, 0};
  TBPValueBound Allow{0, 99, 2};  // FedAllow, StateAllow
  TBPValueBound StateAddAllow{0, 99, 0};
  TBPValueBound AddTax{0, 9999, 0};  // FedAddTax, StAddTax
  TBPValueBound Sec125{0, 9999, 0};
  TBPValueBound Dollars{0, 9999, 0};  // TSA, Four57, PensionPlanDollar
  TBPValueBound Percent{0, 100, 0};   // TSAPercent, Four57Percent, PensionPlanPercent
  TBPValueBound RothTSADollar{0, 9999, 0};
  TBPValueBound RothTSAPercent{0, 100, 0};
  TBPValueBound AfterTaxDeduct{0, 9999, 0};
  TBPValueBound FICARate{0, 10, 6.2};
  // A custom Medicare rate out of range withholds at the statutory employee
  // rate rather than withholding nothing.
  TBPValueBound MedicareRate{0, 3, 1.45};
  TBPValueBound SPNumChecks{1, 52, 12};
  TBPValueBound SPPercent{0, 33.33, 16.6666};
  TBPValueBound SPDollar{0, 9999.99, 0};
  TBPValueBound Balance{0, 99999990, 0};  // DCBalance, DCRothBalance

  // After the check number: the smaller of the number of checks and 6.
  int SPAfterCheck(int aStored, int aNumberOfChecks) const;
  // A null date counts as out of range.
  TDateTime DOE(bool aIsNull, TDateTime aStored) const;
  TDateTime DOEMin() const { return FDOEMin; }
  TDateTime DOEMax() const { return FDOEMax; }
  TDateTime DOEDefault() const { return FDOEDefault; }

private:
  TDateTime FDOEMin, FDOEMax, FDOEDefault;
};

// A stored ordinal outside 0 to aLast reads as the first value.
inline int BoundedOrdinal(int aStored, int aLast) { return aStored >= 0 && aStored <= aLast ? aStored : 0; }

}  // namespace kivu
