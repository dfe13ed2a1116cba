#include "calculators/paycheck/fed1040/fed_1040_household.h"

#include "datamodules/pay_calc_dm.h"

namespace kivu {

T1040Household T1040Household::Of(TdmPayCalc& aModule) {
  T1040Household household;
  household.Federal = &aModule.Federal();
  household.Paychecks = aModule.Paychecks();
  household.SpouseVisible = [&aModule] { return aModule.SpouseVisible(); };
  household.PreparingPrint = [&aModule] { return aModule.PreparingPrint(); };
  return household;
}

}  // namespace kivu
