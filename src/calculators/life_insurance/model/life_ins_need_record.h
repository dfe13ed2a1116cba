#pragma once
// A client's life insurance inputs as they are kept: INI text of sections
// and Key=Value lines. Numbers are written in the fixed form ("." decimals)
// so that a record reads back the same under any number setting; records
// written with a "," decimal still read. Counts and child values outside
// what the editors take are brought into range as they are read.
#include <string>
#include <string_view>
#include <vector>

#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TMemIniFile;
class TLifeInsuranceNeedsCalculator;

inline constexpr int kLifeInsMaxChildren = 9;
inline constexpr int kLifeInsMaxCollegeIncrease = 19;
inline constexpr int kLifeInsMaxIncomeYears = 99;
inline constexpr int kLifeInsMinCollegeAge = 10;
inline constexpr int kLifeInsMaxCollegeAge = 99;
inline constexpr int kLifeInsMinCollegeYears = 1;
inline constexpr int kLifeInsMaxCollegeYears = 19;
inline constexpr double kLifeInsMaxChildCost = 999999;
inline constexpr std::size_t kLifeInsMaxNameLength = 20;
// The largest INI text a record may hold; a longer one is refused.
inline constexpr std::size_t kLifeInsMaxRecordText = 64 * 1024;

struct TLifeInsChildRecord {
  std::string Name;
  TDateTime DOB = 36526;  // 1 January 2000
  int StartAge = 18;
  int Years = 4;
  Currency Cost;
};

struct TLifeInsNeedRecord {
  double AfterTaxROR = 4.0;
  Currency FuneralCosts, FinalExpenses, EstateTaxes;
  Currency Mortgage, CreditCards, OtherDebts;
  int AnnualCollegeIncrease = 7;
  std::vector<TLifeInsChildRecord> Children;
  Currency IncomeValue = 60000;
  int IncomeYears = 5;
  double AnnualIncInNeed = 3.0;
  Currency LifeInsurance, LiquidAssets;

  // The values of the INI text; missing keys take their defaults.
  static TLifeInsNeedRecord Read(const TMemIniFile& aIni);
  // The record's text; text longer than kLifeInsMaxRecordText raises
  // EKIVUException in the program's words and leaves nothing half read.
  static TLifeInsNeedRecord FromText(std::string_view aText);
  void Write(TMemIniFile& aIni) const;
  std::string ToText() const;
  // The model takes every input.
  void ApplyTo(TLifeInsuranceNeedsCalculator& aCalc) const;
};

// A child's defaults; its name "Child #n" with the first n from aNumber (the
// number of children with this one) up that no other child has, names
// compared without regard to case.
TLifeInsChildRecord DefaultChild(const std::vector<std::string>& aNames, int aNumber);
// The earliest and latest birth dates a child may have: the program's first
// birth date (1 January, 106 years back) and today.
TDateTime FirstChildDOB();
TDateTime LastChildDOB();
TDateTime ClampChildDOB(TDateTime aDate);
bool IsValidChildDOB(TDateTime aDate);

}  // namespace kivu
