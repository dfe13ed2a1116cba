#pragma once
// The 75 FEGLI enrollment codes and the coverage each stands for.
#include <string>
#include <vector>

namespace kivu {

struct TFEGLICode {
  std::string FEGLICode;
  bool Basic = false;
  bool OptionA = false;
  bool OptionB = false;
  int OptionBMulti = 0;
  bool OptionC = false;
  int OptionCMulti = 0;
  std::string Descrip;
};

// In the order of the enrollment code chart. UNCONFIRMED: OPM's own chart
// could not be read; the codes follow payroll offices' published charts
// (A0 to Z5, with "90" for Basic and Option B three times pay).
const std::vector<TFEGLICode>& FEGLICodes();
// Null for an unknown code.
const TFEGLICode* FindFEGLICode(const std::string& aCode);

}  // namespace kivu
