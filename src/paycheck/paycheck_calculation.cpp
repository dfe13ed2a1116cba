// The gross-to-net lines of a paycheck.
#include "paycheck/paycheck.h"

namespace kivu {

// Until the withholding lines are computed here every result stays at zero
// and take-home pay is the gross pay.
void TPaycheck::CalculateLines() {
  FTotalTaxesCalc = FTSADollarCalc = FFour57DollarCalc = FSummerPayCalc = FMedicareCalc = FFICACalc = Currency(0);
  FPensionDollarCalc = FFedTaxCalc = FStateTaxCalc = FEmployerTSACalc = FEmployer457Calc = Currency(0);
  FRothTSADollarCalc = FRoth457DollarCalc = Currency(0);
  FTSAPercentCalc = FFour57PercentCalc = FRothTSAPercentCalc = FRoth457PercentCalc = 0;
  FFedTaxBracket = FStateTaxBracket = FLocalTaxBracket = 0;
  FNetTaxableCalc = FIncome;
  FNetPayCalc = FIncome;
}

}  // namespace kivu
