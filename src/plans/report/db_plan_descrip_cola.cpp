// The cost-of-living adjustment texts of the plan summary.
#include <cmath>

#include "plans/plan/db_cola.h"
#include "plans/plan/pension_plan.h"
#include "plans/report/db_plan_descrip.h"
#include "plans/report/description_formats.h"
#include "shared/program_constants.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

using namespace descrip;

namespace {

const char* const kManualCOLA = "The COLA description must be defined manually.";

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

std::string MonthName(int aMonth) { return aMonth >= 1 && aMonth <= 12 ? kMonthNames[aMonth - 1] : ""; }

// "has 10 YOS of service" reads wrong; the first "years of service" is the
// one the sentence spells out.
std::string ReplaceFirst(std::string aText, const std::string& aWhat, const std::string& aWith) {
  const std::size_t at = aText.find(aWhat);
  if (at != std::string::npos) aText.replace(at, aWhat.size(), aWith);
  return aText;
}

// Whole years below ten as words ("two years"), other spans as years and months.
std::string RetiredYearsText(double aYears) {
  const double whole = std::floor(aYears);
  if (whole == aYears && aYears >= 1 && aYears < 10) {
    const int n = static_cast<int>(whole);
    return std::string(kNumberWords[static_cast<std::size_t>(n - 1)]) + " year" + (n > 1 ? "s" : "");
  }
  return Y(aYears);
}

std::string RequirementText(const TCOLARequirement& aReq) {
  std::string text;
  if (aReq.AgeAtRetirement() > 0 || aReq.RetireYOS() > 0) {
    text = "If the participant";
    const bool age = aReq.AgeAtRetirement() > 0;
    if (age) text = Format("%s is %s old", {text, Y(aReq.AgeAtRetirement())});
    if (aReq.RetireYOS() > 0) {
      if (age) text += " and";
      text += ReplaceFirst(Format(" has %s of service", {Y(aReq.RetireYOS())}), "years of service", "YOS");
    }
    text = Trim(Format("%s at retirement, it begins", {text}));
  } else {
    text = "It begins";
  }
  if (aReq.AgeInRetirement() <= 0 && aReq.RetireYears() <= 0) {
    text += " at retirement";
  } else {
    text += " after the participant";
    const bool age = aReq.AgeInRetirement() > 0;
    if (age) text = Format("%s is %s old", {text, Y(aReq.AgeInRetirement())});
    if (aReq.RetireYears() > 0) {
      if (age) text += " and";
      text = Format("%s has been retired for %s", {text, RetiredYearsText(aReq.RetireYears())});
    }
  }
  return text;
}

bool EndsWithStop(const std::string& aText) { return !aText.empty() && aText.back() == '.'; }

}  // namespace

std::string TDBPensionPlanDescrip::RetireCOLAHeader() {
  if (SameText(FCOLATerm, FCOLAAbbrTerm)) return FCOLATerm;
  return Format("%s (%s)", {FCOLATerm, FCOLAAbbrTerm});
}

std::string TDBPensionPlanDescrip::RetireCOLADescrip() {
  if (!Valid()) return Unavailable();
  return COLAText();
}

std::string TDBPensionPlanDescrip::COLAText() {
  const TDBCOLA& cola = FDBPlan->COLA();
  const std::string& abbr = FCOLAAbbrTerm;
  const bool hasRequirements = !cola.Requirements().IsEmpty();
  const std::string proration =
      Format("In the first year of retirement, the %s is prorated based on the number of months retired.", {abbr});

  std::string apply = cola.Month() == 0 ? std::string(" is applied on the anniversary of the participant's retirement")
                                        : Format(" is applied each %s", {MonthName(cola.Month())});
  if (!hasRequirements && cola.Prorate()) apply = Format("%s. %s", {apply, proration});
  std::string cap;
  if (cola.MaxAnnualBenefitForCOLA() > Currency(0))
    cap = Format(" to a maximum annual value of %.0m", {cola.MaxAnnualBenefitForCOLA()});
  else if (cola.MaxAnnualIncrease() > Currency(0))
    cap = Format(", with a maximum annual increase of %.0m", {cola.MaxAnnualIncrease()});
  auto maximum = [&](const std::string& aWord) -> std::string {
    if (cola.MaxTotalRetireCOLA() <= 0) return "";
    return Format(", %s a maximum of %s increase from the original benefit,", {aWord, P(cola.MaxTotalRetireCOLA())});
  };
  // The minimum and maximum yearly percent of an inflation-tied COLA.
  auto bounds = [&](const std::string& aText) {
    const bool min = cola.MinPercent() > 0, max = cola.MaxPercent() > 0;
    if (min && max)
      return Format("%s, but not less then %s or more than %s,", {aText, P(cola.MinPercent()), P(cola.MaxPercent())});
    if (min) return Format("%s, but not less then %s,", {aText, P(cola.MinPercent())});
    if (max) return Format("%s, but not more then %s,", {aText, P(cola.MaxPercent())});
    return aText;
  };
  const std::string capWord = cap.empty() ? "with" : "and";

  std::string text;
  switch (cola.Method()) {
    case comInflation:
      text = Format("The %s is tied to inflation", {abbr}) + maximum("with") + apply;
      break;
    case comCompound:
    case comFlatRate: {
      const bool flat = cola.Method() == comFlatRate;
      text = Format("A %s%s %s", {P(cola.Rate()), flat ? " non-compounding" : "", abbr}) + apply;
      if (flat) text += cap + maximum(capWord);
      else text += maximum("with");
      break;
    }
    case comInflationCustom: {
      if (hasRequirements) return kManualCOLA;
      const double cil = cola.CILPercent();
      if (cil > 0 && std::fabs(cil - 100) > 0.0001)
        text = Format("The %s is equal to %s of inflation rate", {abbr, P(cil)});
      else
        text = Format("The %s is tied to the inflation rate", {abbr});
      text = bounds(text) + cap + maximum(capWord) + apply;
      break;
    }
    case comNonCompoundInflation:
      // Said like the custom inflation rule, so a client's report never
      // shows an internal placeholder.
      text = Format("The %s is tied to inflation but does not compound", {abbr});
      if (cola.MaxPercent() > 0) text = Format("%s, but not more than %s,", {text, P(cola.MaxPercent())});
      text += cap + maximum(capWord) + apply;
      break;
    default:
      return kManualCOLA;
  }
  if (!EndsWithStop(text)) text += ".";
  if (cola.HasMaxCOLAReduction() && cola.MaxCOLAReduction() > 0)
    text = Format("%s The benefit is protected so that it will retain at least %s of its original value in "
                  "inflation-adjusted (real) dollars.",
                  {text, P(cola.MaxCOLAReduction())});
  if (hasRequirements) {
    text += " " + COLARequirementsText(abbr) + ".";
    if (cola.Prorate()) text += " " + proration;
  }
  return text;
}

std::string TDBPensionPlanDescrip::COLARequirementsText(const std::string& aAbbr) {
  // Sorted on a copy: describing the plan never reorders it.
  TCOLARequirements sorted(nullptr);
  sorted.Assign(FDBPlan->COLA().Requirements());
  sorted.SortForDescription();
  if (sorted.Count() == 1) return RequirementText(*sorted.Items(0));
  std::string text = aAbbr + " begins when one of the following requirements is met:";
  for (int k = 0; k < sorted.Count(); ++k) {
    if (k > 0) text += ";";
    if (k > 0 && k == sorted.Count() - 1) text += " or";
    text = Format("%s %d) %s", {text, k + 1, RequirementText(*sorted.Items(k))});
  }
  return text;
}

}  // namespace kivu
