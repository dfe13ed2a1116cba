#include "pension/federal/fegli_codes.h"

namespace kivu {

namespace {

TFEGLICode Coverage(std::string aCode, bool aA, int aB, int aC) {
  TFEGLICode c;
  c.FEGLICode = std::move(aCode);
  c.Basic = true;
  c.OptionA = aA;
  c.OptionB = aB > 0;
  c.OptionBMulti = aB;
  c.OptionC = aC > 0;
  c.OptionCMulti = aC;
  c.Descrip = "Basic";
  if (aB > 0) c.Descrip += " + Option B (" + std::to_string(aB) + "x)";
  if (aA) c.Descrip += " + Option A";
  if (aC > 0) c.Descrip += " + Option C (" + std::to_string(aC) + "x)";
  return c;
}

std::vector<TFEGLICode> Build() {
  std::vector<TFEGLICode> codes;
  TFEGLICode none;
  none.FEGLICode = "A0";
  none.Descrip = "An employee in a position excluded from FEGLI coverage by law or regulation.";
  codes.push_back(none);
  none.FEGLICode = "A1";
  none.Descrip = "FEGLI coverage as an employee ended due to completion of 12 months in nonpay status.";
  codes.push_back(none);
  none.FEGLICode = "B0";
  none.Descrip = "Waived";
  codes.push_back(none);
  TFEGLICode basic = Coverage("C0", false, 0, 0);
  basic.Descrip = "Basic only";
  codes.push_back(basic);
  codes.push_back(Coverage("D0", true, 0, 0));
  for (int c = 1; c <= 5; ++c) codes.push_back(Coverage("E" + std::to_string(c), false, 0, c));
  for (int c = 1; c <= 5; ++c) codes.push_back(Coverage("F" + std::to_string(c), true, 0, c));
  const char* letters = "GHIJKLMNOPQRSTUVWXYZ";
  for (int b = 1; b <= 5; ++b) {
    const char* group = letters + 4 * (b - 1);
    // Basic with Option B three times pay is "90", a digit: no code begins
    // with the letter O.
    codes.push_back(Coverage(b == 3 ? std::string("90") : std::string(1, group[0]) + "0", false, b, 0));
    codes.push_back(Coverage(std::string(1, group[1]) + "0", true, b, 0));
    for (int c = 1; c <= 5; ++c) codes.push_back(Coverage(group[2] + std::to_string(c), false, b, c));
    for (int c = 1; c <= 5; ++c) codes.push_back(Coverage(group[3] + std::to_string(c), true, b, c));
  }
  return codes;
}

}  // namespace

const std::vector<TFEGLICode>& FEGLICodes() {
  static const std::vector<TFEGLICode> codes = Build();
  return codes;
}

const TFEGLICode* FindFEGLICode(const std::string& aCode) {
  for (const TFEGLICode& c : FEGLICodes())
    if (c.FEGLICode == aCode) return &c;
  return nullptr;
}

}  // namespace kivu
