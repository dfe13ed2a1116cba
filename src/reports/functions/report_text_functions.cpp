#include "reports/functions/report_text_functions.h"

#include <cmath>

#include "reports/records/report_variables.h"
#include "shared/diag_logger.h"
#include "shared/diagnostic.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

TReportPhraseLookup& PhraseLookup() {
  static TReportPhraseLookup lookup;
  return lookup;
}

}  // namespace

std::string FormatMoney(double aValue, bool aShowPennies) {
  return aShowPennies ? Format("%m", {aValue}) : Format("%.0m", {aValue});
}

std::string FormatSimple(const std::string& aFormatStr, const std::string& aParam) {
  try {
    return Format(aFormatStr, {FormatArg(aParam)});
  } catch (const EConvertError& e) {
    const std::string line = "FormatSimple: the format \"" + aFormatStr + "\" does not fit one text (" + e.what() + ")";
    GetDiagnostic().Add(line);
    if (IsLoggingOn()) DiagLogger().Send(line);
    return aFormatStr;
  }
}

void SetReportPhraseLookup(TReportPhraseLookup aLookup) { PhraseLookup() = std::move(aLookup); }

std::string GetValueInBook(const std::string& aBookType, const std::string& aKeyValue) {
  const TReportPhraseLookup& lookup = PhraseLookup();
  return lookup ? lookup(aBookType, aKeyValue) : std::string();
}

void SetReportVariable(const std::string& aName, const Variant& aValue) {
  GetKIVUReportVariables().GetByName(aName)->SetValue(aValue);
}

int ppMMToScrrenPixels(int aMMValue, double aPixelsPerInch) {
  return static_cast<int>(std::trunc(aMMValue / 1000.0 / 25.4 * aPixelsPerInch));
}

TReportHeaderPlaces ConfigReportHeader(int aHeaderLeft, int aHeaderTextWidth) {
  const int x = aHeaderLeft + aHeaderTextWidth + 10;
  return {x, x + 10, x + 10};
}

void AdjustFooterMemo(TMemoPlace& aMemo, int aLineCount, double aLineHeight) {
  const double needed = aLineCount * aLineHeight;
  if (needed == aMemo.Height) return;
  const double height = needed + 1;
  aMemo.Top -= height - aMemo.Height;
  aMemo.Height = height;
}

}  // namespace kivu
