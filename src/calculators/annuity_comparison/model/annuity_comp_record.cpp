#include "calculators/annuity_comparison/model/annuity_comp_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

double Clamp(double aValue, double aMin, double aMax) {
  if (!std::isfinite(aValue)) return aMin;
  return std::clamp(aValue, aMin, aMax);
}

// The shortest fixed text that reads back as the same number, with a "."
// decimal whatever the number setting.
void WriteNumber(TMemIniFile& aIni, const std::string& aSection, const char* aKey, double aValue) {
  char text[400];  // the fixed form of the smallest double fits
  const auto end = std::to_chars(text, text + sizeof text, aValue, std::chars_format::fixed).ptr;
  aIni.WriteString(aSection, aKey, std::string(text, end));
}

// A fund name as its edit holds it: one line without surrounding blanks.
std::string CleanName(std::string aName) {
  for (char& c : aName)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  if (aName.size() > kAnnuityCompMaxNameLength) aName.resize(kAnnuityCompMaxNameLength);
  return Trim(aName);
}

std::string Section(int aFund) { return "Fund" + std::to_string(aFund + 1); }

}  // namespace

bool TAnnuityCompFund::operator==(const TAnnuityCompFund& o) const {
  return Name == o.Name && Inputs.Value == o.Inputs.Value && Inputs.Rate == o.Inputs.Rate &&
         Inputs.Term == o.Inputs.Term && Inputs.FinalValue == o.Inputs.FinalValue &&
         Inputs.InterestBearing == o.Inputs.InterestBearing;
}

TAnnuityCompRecord::TAnnuityCompRecord() {
  Funds[0].Name = "Fund #1";
  Funds[1].Name = "Fund #2";
}

TAnnuityCompRecord TAnnuityCompRecord::Read(const TMemIniFile& aIni) {
  TAnnuityCompRecord r;
  for (int k = 0; k < 2; ++k) {
    const std::string s = Section(k);
    TAnnuityCompFund& f = r.Funds[k];
    f.Name = CleanName(aIni.ReadString(s, "Name", f.Name));
    // A payout method that is not 1 (interest bearing) counts as annuitized.
    f.Inputs.InterestBearing = aIni.ReadInteger(s, "PayoutMethod", 0) == 1;
    f.Inputs.Value = Clamp(aIni.ReadFloat(s, "Value", 0), 0, kAnnuityCompMaxValue);
    f.Inputs.Rate = Clamp(aIni.ReadFloat(s, "Rate", 0), 0, AnnuityCompRateMax(f.Inputs.InterestBearing));
    f.Inputs.Term = std::clamp(aIni.ReadInteger(s, "Term", 0), 0, kAnnuityCompMaxTerm);
    f.Inputs.FinalValue = Clamp(aIni.ReadFloat(s, "FinalValue", 0), 0, kAnnuityCompMaxFinalValue);
  }
  return r;
}

TAnnuityCompRecord TAnnuityCompRecord::FromText(std::string_view aText) {
  if (aText.size() > kAnnuityCompMaxRecordText)
    throw EKIVUException("The client's annuity comparison values are too long to read and were left as they are.");
  TMemIniFile ini;
  ini.LoadFromText(aText);
  return Read(ini);
}

void TAnnuityCompRecord::Write(TMemIniFile& aIni) const {
  for (int k = 0; k < 2; ++k) {
    const std::string s = Section(k);
    const TAnnuityCompFund& f = Funds[k];
    aIni.WriteString(s, "Name", f.Name);
    aIni.WriteInteger(s, "PayoutMethod", f.Inputs.InterestBearing ? 1 : 0);
    WriteNumber(aIni, s, "Value", f.Inputs.Value);
    WriteNumber(aIni, s, "Rate", f.Inputs.Rate);
    aIni.WriteInteger(s, "Term", f.Inputs.Term);
    WriteNumber(aIni, s, "FinalValue", f.Inputs.FinalValue);
  }
}

std::string TAnnuityCompRecord::ToText() const {
  TMemIniFile ini;
  Write(ini);
  return ini.SaveToText();
}

}  // namespace kivu
