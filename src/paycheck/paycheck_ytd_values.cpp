#include "paycheck/paycheck_ytd_values.h"

#include "shared/money_routines.h"

namespace kivu {

void TPaycheckYTDValues::Assign(const TPaycheckYTDValues& aSource) {
  FManual = aSource.FManual;
  FCheckNo = aSource.FCheckNo;
  FIncome = aSource.FIncome;
  FStateTaxes = aSource.FStateTaxes;
  FAddIncome = aSource.FAddIncome;
  FPension = aSource.FPension;
  FFederalTaxes = aSource.FFederalTaxes;
  FSec125 = aSource.FSec125;
  FFour57 = aSource.FFour57;
  FTSA = aSource.FTSA;
}

void TPaycheckYTDValues::SetManual(bool aValue) {
  if (FManual == aValue) return;
  FManual = aValue;
  Changed();
}

void TPaycheckYTDValues::SetCheckNo(int aValue) {
  if (FCheckNo == aValue) return;
  FCheckNo = aValue;
  Changed();
}

void TPaycheckYTDValues::SetAmount(Currency& aField, Currency aValue) {
  if (!CurrencyDiffers(aField, aValue)) return;
  aField = aValue;
  Changed();
}

}  // namespace kivu
