#pragma once
// A client's annuity comparison inputs as they are kept in AnnuityCompInfo's
// Data: INI text, one section a fund. Values read are brought into the
// range their editors take, so a damaged record still opens.
#include <string>
#include <string_view>

#include "calculators/annuity_comparison/model/annuity_comparison_calc.h"

namespace kivu {

class TMemIniFile;

inline constexpr std::size_t kAnnuityCompMaxRecordText = 16 * 1024;
inline constexpr std::size_t kAnnuityCompMaxNameLength = 20;
inline constexpr int kAnnuityCompMaxTerm = 99;
inline constexpr double kAnnuityCompMaxValue = 999999999;
inline constexpr double kAnnuityCompMaxFinalValue = 99999999;
// The highest annuity rate (monthly payout per $1,000) an annuitized fund takes.
inline constexpr double kMaxAnnuityRate = 50;

struct TAnnuityCompFund {
  std::string Name;
  TAnnuityFundInputs Inputs;
  bool operator==(const TAnnuityCompFund&) const;
};

struct TAnnuityCompRecord {
  TAnnuityCompFund Funds[2];

  TAnnuityCompRecord();
  static TAnnuityCompRecord Read(const TMemIniFile& aIni);
  // Text longer than kAnnuityCompMaxRecordText raises EKIVUException in the
  // program's words.
  static TAnnuityCompRecord FromText(std::string_view aText);
  void Write(TMemIniFile& aIni) const;
  std::string ToText() const;
  bool operator==(const TAnnuityCompRecord& o) const { return Funds[0] == o.Funds[0] && Funds[1] == o.Funds[1]; }
};

// The highest rate a fund of the type takes.
inline double AnnuityCompRateMax(bool aInterestBearing) {
  return aInterestBearing ? kMaxInterestBearingRate : kMaxAnnuityRate;
}

}  // namespace kivu
