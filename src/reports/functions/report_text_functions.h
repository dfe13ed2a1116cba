#pragma once
// Money, format and phrase texts, report variables and the small layout
// sums of report templates.
#include <functional>
#include <string>

#include "shared/variant.h"

namespace kivu {

// "$1,235" without pennies, "$1,234.56" with them.
std::string FormatMoney(double aValue, bool aShowPennies);

// The format text with its one directive filled from aParam. A format that
// does not fit one text argument (a second directive, a number directive,
// a malformed one) comes back as written and is logged, never raised:
// templates come from a folder that advisers edit.
std::string FormatSimple(const std::string& aFormatStr, const std::string& aParam);

// The phrase of the active report language; an empty text until a phrase
// source is set.
using TReportPhraseLookup = std::function<std::string(const std::string& aBookType, const std::string& aKey)>;
void SetReportPhraseLookup(TReportPhraseLookup aLookup);
std::string GetValueInBook(const std::string& aBookType, const std::string& aKeyValue);

// Sets the program's report variable of that name, adding it when missing.
void SetReportVariable(const std::string& aName, const Variant& aValue);

// Whole screen pixels of a length in thousandths of a millimetre.
int ppMMToScrrenPixels(int aMMValue, double aPixelsPerInch = 96.0);

// Where a report header's line, customer and date go (screen pixels): the
// line 10 after the header's text, the other two 10 after the line.
struct TReportHeaderPlaces {
  int LineLeft = 0;
  int CustomerLeft = 0;
  int DateLeft = 0;
};
TReportHeaderPlaces ConfigReportHeader(int aHeaderLeft, int aHeaderTextWidth);

// A footer memo fitted to its text with its bottom edge kept.
struct TMemoPlace {
  double Top = 0;
  double Height = 0;
};
void AdjustFooterMemo(TMemoPlace& aMemo, int aLineCount, double aLineHeight);

}  // namespace kivu
