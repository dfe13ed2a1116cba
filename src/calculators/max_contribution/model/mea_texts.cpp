#include "calculators/max_contribution/model/mea_texts.h"

#include "calculators/max_contribution/model/mea_worksheet.h"
#include "model/contrib/contrib_limit_tables.h"
#include "paycheck/mea_dollar_limits.h"
#include "shared/rtl/format.h"

namespace kivu {

std::string MEAMoneyText(double aValue) { return Format("%.0m", {aValue}); }

std::string MEAPreviousLimitsNote() {
  return "Previous years limits include: $9,500 from 1987 through 1997, $10,000 for 1998 and 1999, $10,500 for "
         "2000 and 2001, $11,000 for 2002, $12,000 for 2003, $13,000 for 2004, $14,000 for 2005, $15,000 for "
         "2006, $15,500 for 2007 and 2008, $16,500 for 2009 through 2011, $17,000 for 2012, $17,500 for 2013 and "
         "2014, $18,000 for 2015 through 2017, $18,500 for 2018, $19,000 for 2019, $19,500 for 2020 and 2021, "
         "$20,500 for 2022, $22,500 for 2023, $23,000 for 2024, $23,500 for 2025, and $24,500 for 2026.";
}

std::string MEADoubleUpRuleNote(int aYear) {
  return Format(
      "The Maximum Allowable Contribution under the Double Up Rule is the Lesser of (a) %.0m or (b) %.0m Plus "
      "Unused Plan Limit Deferrals in Prior Years, if within 3 Years of Normal Retirement",
      {GetMEADoubleUpLimit(aYear), GetMEADoubleUpBase(aYear)});
}

std::string MEADisclaimerText() {
  return "\"My Maximum Allowable Contribution has been calculated and explained to me by my Financial "
         "Representative. It is based on information that I have provided or to which I have agreed. I understand "
         "that my Maximum Allowable Contribution should be reviewed each year to determine whether or not my "
         "contribution is in excess of tax deferred contribution limits. Contributions that exceed such limits may "
         "cause negative tax consequences, such as being included in gross income or reducing the following "
         "year's Maximum Allowable Contribution.\"\n\n"
         "I understand that I may contribute to a Tax Sheltered Annuity if I am an employee of an educational "
         "system, health and welfare organization, home health services agency, hospital, church, or an eligible "
         "non-profit 501(c)(3) organization. I understand that I may contribute to a 457 plan if my employer has "
         "adopted a 457 plan, and my employer is a qualifying educational system or a governmental agency.\n\n"
         "I understand that my own tax and legal advisors should review all tax and legal issues relevant to this "
         "presentation.";
}

std::string MEADescripText(int aYear) {
  const int year = MEALimitsYear(aYear);
  return Format(
             "The Maximum Allowable Contribution (MAC) for the current year may exceed the typical annual basic "
             "limit (%.0m for %d) and the Catch-up Contribution (%.0m) for those 50 and over who participate in "
             "403(b) and/or governmental47(b) plans.",
             {GetMEABasicLimit(year).ToDouble(), aYear, GetMEACatchUpLimit(year).ToDouble()}) +
         "\n\n"
         "For 403(b) accounts, the limit may be increased by $3,000 per year (but not to exceed an aggregate "
         "amount of $15,000) for those who work for a qualified employer (school, hospital, home-health service "
         "agency or a church of church association), have at least 15 years of service with their current "
         "employer and do not have historic contributions that exceed pre-defined limits (see the calculation on "
         "the next page)."
         "\n\n"
         "For 457(b) plans, the basic limit may be doubled during the three consecutive years that end just prior "
         "to the plan's normal retirement age for participants who, in prior years, were eligible to participate "
         "in a 457(b) plan but contributed less than the maximum.   The basic limit can be exceeded for up to 3 "
         "years, and the sum of the 457(b) excessive contributions cannot exceed the sum of the basic limits for "
         "eligible years minus the sum of the annual contributions.";
}

}  // namespace kivu
