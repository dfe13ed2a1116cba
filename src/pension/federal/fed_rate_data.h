#pragma once
// The federal rate tables of data/federal, built into the program as text.

namespace kivu {

const char* FEGLIRates2021Text();
const char* FedDepositRatesText();
const char* CSRSPresentValueFactorsText();

}  // namespace kivu
