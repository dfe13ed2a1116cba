#include "calculators/rmd/model/rmd_texts.h"

#include "shared/rtl/format.h"

namespace kivu {

const std::string& RMDDescriptionText() {
  static const std::string text =
      "Required Minimum Distributions (RMDs) generally are minimum amounts that a retirement plan account owner "
      "must withdraw annually starting with the year that he or she reaches RMD age (73 for those born 1951 to "
      "1959, 75 for those born in 1960 or later) or, if later, the year in which he or she retires (limitations "
      "apply). However, if the retirement plan account is an IRA or the account owner is a 5% owner of the "
      "business sponsoring the retirement plan, the RMDs must begin once the account holder reaches RMD age, "
      "regardless of whether he or she is retired.\r\rRetirement plan participants and IRA owners are "
      "responsible for taking the correct amount of RMDs on time every year from their accounts, and they face "
      "stiff penalties for failure to take RMDs.";
  return text;
}

const std::string& RMDAnnuityNote() {
  static const std::string text = Format(
      "Starting in 2006 changes in the IRS code requiring the \"Actuarial Value of death and living benefits\" "
      "associated with annuity contracts to be included in calculating the RMD payment require that the "
      "calculations  involving such annuities must be provided by the company providing the annuity product as "
      "the actuarial values of the benefits vary by company and by benefits included in the annuity contract. "
      "Therefore, the %s calculations should only be used for illustration purposes.",
      {"WQH"});
  return text;
}

namespace {
const char* const kDisclaimerStart =
    "Illustrated rates of return are compounded annually. This analysis is hypothetical and is used for "
    "illustrative purposes only. It is not intended to reflect the performance of any specific product. Your actual "
    "results may differ from this illustration. ";
const char* const kDisclaimerBold =
    "The sales of any mutual fund or variable annuity must be accompanied by a prospectus for the product, which "
    "can be provided by your representative. Investment return and principal value will fluctuate with changes in "
    "market conditions such that shares may be worth more or less than original cost when redeemed.";
const char* const kDisclaimerEnd =
    " Under current federal income tax law, taxable distributions under annuities, life insurance contracts and "
    "qualified plans (including IRAs) are taxed at ordinary income tax rates and do not qualify for the reduced tax "
    "rates that apply to long-term capital gains and dividends. You should consult your Tax, Legal, or Financial "
    "Advisor before making any investment. Rates of return compounded annually.";
}  // namespace

const std::string& RMDDisclaimerRTF() {
  static const std::string text =
      std::string("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Segoe UI;}}\r\n"
                  "\\viewkind4\\uc1\\pard\\fs16 ") +
      kDisclaimerStart + "\\b " + kDisclaimerBold + "\\b0" + kDisclaimerEnd + "\r\n\\par \r\n\\par " + RMDAnnuityNote() +
      "\r\n\\par }";
  return text;
}

const std::string& RMDDisclaimerHtml() {
  static const std::string text = std::string("<p>") + kDisclaimerStart + "<b>" + kDisclaimerBold + "</b>" +
                                  kDisclaimerEnd + "</p><p>" + RMDAnnuityNote() + "</p>";
  return text;
}

}  // namespace kivu
