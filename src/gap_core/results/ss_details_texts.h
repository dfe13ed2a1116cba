#pragma once
// The texts of the Social Security details page as rich text for its labels:
// each text run escaped, the bold runs in <b>…</b>. The page only formats
// what the person's Social Security account computed.
#include <string>

#include "shared/rtl/currency.h"

namespace kivu {

class TSSCalcDetails;

// The text escaped, without markup.
std::string SSPlainHtml(const std::string& aText);
// The text escaped and bold.
std::string SSBoldHtml(const std::string& aText);

// "COLA used prior to retirement: " and the percent with two decimals, bold.
std::string SSCOLAHtml(double aCOLA);
// "AIME: " and "PIA: " with the money without cents, bold.
std::string SSAIMEHtml(Currency aAIME);
std::string SSPIAHtml(Currency aPIA);

struct TSSDetailsTexts {
  std::string Benefit, BenefitNote, COLA;
  std::string Age62Value, FRAValue, Age70Value, FRAHeader;
  std::string PIAValue, PIANote;
  // Empty without earnings.
  std::string AIMEValue, AIMENote;
};

TSSDetailsTexts SSDetailsTexts(const TSSCalcDetails& aDetails);

}  // namespace kivu
