#pragma once
// A client's lump-sum transfer inputs as they are kept in RolloverInfo's
// Data: INI text of sections and Key=Value lines. Every value read is
// brought into the range its editor takes, so a damaged or hand-edited
// record still opens.
#include <string>
#include <string_view>

#include "calculators/lump_sum_transfer/model/rollover_projection.h"

namespace kivu {

class TMemIniFile;

// The largest record text read; a longer one is refused.
inline constexpr std::size_t kRolloverMaxRecordText = 16 * 1024;
inline constexpr std::size_t kRolloverMaxNameLength = 30;
inline constexpr int kRolloverMaxYears = 99;
inline constexpr int kRolloverMaxDepPerYear = 52;
inline constexpr int kRolloverMaxBonusTerm = 99;
inline constexpr double kRolloverMaxRate = 12;
inline constexpr double kRolloverMaxAmount = 999999999;

struct TRolloverRecord {
  TRolloverInputs Inputs;
  double SurrenderPercent1 = 0;
  double SurrenderDollar1 = 0;

  TRolloverRecord();
  static TRolloverRecord Read(const TMemIniFile& aIni);
  // Text longer than kRolloverMaxRecordText raises EKIVUException in the
  // program's words.
  static TRolloverRecord FromText(std::string_view aText);
  void Write(TMemIniFile& aIni) const;
  std::string ToText() const;
  bool operator==(const TRolloverRecord&) const;
};

// The highest bonus value a bonus type takes (percent, or dollars).
double RolloverBonusMax(TRolloverBonusType aType);
// "No Bonus", "Premium", "Interest", "Dollar".
const char* RolloverBonusTypeName(TRolloverBonusType aType);

}  // namespace kivu
