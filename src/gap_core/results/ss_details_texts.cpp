#include "gap_core/results/ss_details_texts.h"

#include "pension/ss_calc_details.h"
#include "model/social_security/ss_annual_earnings.h"
#include "reports/richtext/attributed_text.h"
#include "shared/rtl/format.h"

namespace kivu {

std::string SSPlainHtml(const std::string& aText) { return richtext::HtmlEscape(aText); }

std::string SSBoldHtml(const std::string& aText) { return "<b>" + richtext::HtmlEscape(aText) + "</b>"; }

std::string SSCOLAHtml(double aCOLA) {
  return SSPlainHtml("COLA used prior to retirement: ") + SSBoldHtml(Format("%0.2f%%", {aCOLA}));
}

std::string SSAIMEHtml(Currency aAIME) { return SSBoldHtml(Format("AIME: %.0m", {aAIME})); }

std::string SSPIAHtml(Currency aPIA) { return SSBoldHtml(Format("PIA: %.0m", {aPIA})); }

TSSDetailsTexts SSDetailsTexts(const TSSCalcDetails& aDetails) {
  TSSDetailsTexts texts;
  texts.Benefit = SSPlainHtml(aDetails.FCurrentBenefitNote);
  texts.BenefitNote = SSPlainHtml(aDetails.FBenefitAtAgesNote);
  texts.COLA = SSCOLAHtml(aDetails.FCOLA);
  texts.PIAValue = SSPIAHtml(aDetails.FPIAValue);
  texts.PIANote = SSPlainHtml(aDetails.FPIANote);
  texts.Age62Value = SSPlainHtml(aDetails.FAge62ValueFormatted);
  texts.FRAValue = SSPlainHtml(aDetails.FFRAValueFormatted);
  texts.Age70Value = SSPlainHtml(aDetails.FAge70ValueFormatted);
  texts.FRAHeader = SSBoldHtml(aDetails.FFRAShortDescrip);
  if (aDetails.Earnings().Count() > 0) {
    texts.AIMEValue = SSAIMEHtml(aDetails.FAIMEValue);
    texts.AIMENote = SSPlainHtml(aDetails.FAIMENote);
  }
  return texts;
}

}  // namespace kivu
