#pragma once
// Readers of the federal rate tables kept as text under data/federal: one
// entry a line, '#' starting a comment. A table that holds a line it does
// not understand is refused as a whole, with the line named, so a bad file
// never half-replaces the figures in force.
#include <map>
#include <string>

#include "pension/federal/fegli_rates.h"

namespace kivu {

// A dated FEGLI premium table ("effective YYYY-MM-DD", the Basic rates by
// key, and "option_a|option_b|option_c <from age> <rate>" bands). Empty
// error when read; otherwise aTable is left as it was.
bool ReadFEGLIRateTable(const std::string& aText, TFEGLIRateTable& aTable, std::string& aError);

// The yearly deposit and redeposit interest rates ("<year> <percent>").
bool ReadFedDepositRateTable(const std::string& aText, std::map<int, double>& aRates, std::string& aError);

// The CSRS present value factors by whole age at retirement ("<age>
// <factor>", ages 0 to 120, each factor above 0).
bool ReadCSRSPresentValueFactorTable(const std::string& aText, std::map<int, double>& aFactors, std::string& aError);

}  // namespace kivu
