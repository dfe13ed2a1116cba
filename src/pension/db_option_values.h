#pragma once
// The values of one payment option of a defined-benefit account that the
// client can customise, with the flags of the customised ones, and the
// custom-values text in which the account saves them.
//
// Every number is written in the fixed text form (period decimal, up to 15
// significant digits), so a percent of 87.5 or a monthly value of 1,234.5678
// reloads unchanged; texts written with two decimals still load.
#include <iosfwd>
#include <string>
#include <vector>

#include "shared/rtl/currency.h"

namespace kivu {

// Which values are customised (a bit per value).
enum TDBOptionCustomFlag : unsigned {
  dbocfPercentOfPrimary = 1,
  dbocfMonthlyValue = 2,
  dbocfClientValue = 4,
  dbocfClientPercent = 8,
  dbocfSpouseDollar = 16,
  dbocfSpousePercent = 32,
};

struct TDBActOptionValues {
  int OptionID = 0;
  int Order = 0;
  std::string Name;
  bool Primary = false;
  bool Visible = true;
  bool EditSpouseDollar = false;
  bool EditSpousePercent = false;
  unsigned Flags = 0;
  double PercentOfPrimary = 100;  // a percent
  Currency MonthlyValue;
  Currency ClientValue;
  double ClientPercent = 0;
  Currency SpouseValue;
  double SpousePercent = 0;
  // Worked out by every calculation, never stored in the text.
  Currency PreDivorceReductMonthlyValue;
  Currency MonthlyDivorceReduct;
  int OptionTableMsg = 0;  // TDBOptionTableWarningMsgType
  double OptionTableClientAge = 0;
  double OptionTableSpouseAge = 0;

  // A customised spouse dollar or percent that the plan lets the client
  // edit does not count.
  bool Customized() const {
    return (Flags & (dbocfPercentOfPrimary | dbocfMonthlyValue | dbocfClientValue | dbocfClientPercent)) != 0 ||
           (IsCustomized(dbocfSpouseDollar) && !EditSpouseDollar) ||
           (IsCustomized(dbocfSpousePercent) && !EditSpousePercent);
  }
  bool IsCustomized(TDBOptionCustomFlag aFlag) const { return (Flags & aFlag) != 0; }
  // Each customises its value and drops the customisation of its partner
  // (percent of primary / monthly value, client value / client percent,
  // spouse dollar / spouse percent).
  void SetPercentOfPrimary(double aPercent);
  void SetMonthlyValue(Currency aValue);
  void SetClientValue(Currency aValue);
  void SetClientPercent(double aPercent);
  void SetSpouseDollar(Currency aValue);
  void SetSpousePercent(double aPercent);
  void ClearCustomization() { Flags = 0; }
};

using TDBActOptionValuesList = std::vector<TDBActOptionValues>;

// The text's lines: the version, the active option, then the customised
// options' full lines, or, when none is customised, the survivor options'
// spouse lines.
std::vector<std::string> CustomValuesLines(const TDBActOptionValuesList& aOptions, int aActiveOptionID);
void SaveCustomValues(std::ostream& aStream, const TDBActOptionValuesList& aOptions, int aActiveOptionID);
// Applies a text to the options (their customisations cleared first);
// aActiveOptionID receives the stored active option, -1 when none. A
// malformed line is skipped and named in the diagnostic log.
void LoadCustomValues(std::istream& aStream, TDBActOptionValuesList& aOptions, int& aActiveOptionID);

// The longest text a person's row may hold for its customised values; a
// longer one is not read.
constexpr std::size_t kMaxCustomValuesText = 256 * 1024;
// Whether a stored text reads back completely: empty, or within the size
// bound with a numeric version and every line a key and value whose option
// values are numbers. A text that fails is kept as stored, not rewritten.
bool CustomValuesReadable(const std::string& aText);

}  // namespace kivu
