// The retirement eligibility and payment option texts of the plan summary.
#include <vector>

#include "plans/plan/db_early_retire.h"
#include "plans/plan/pension_plan.h"
#include "plans/report/db_plan_descrip.h"
#include "plans/report/description_formats.h"
#include "shared/rtl/format.h"

namespace kivu {

using namespace descrip;

std::string TDBPensionPlanDescrip::ServiceWords() {
  if (FAddedYOS) return "YOS";
  FAddedYOS = true;
  return "years of service (YOS)";
}

std::string TDBPensionPlanDescrip::MinimumPart(double aAge, double aYOS) {
  if (aAge <= 0 && aYOS <= 0) return "";
  std::string text = " with a minimum";
  if (aAge > 0) {
    text = Format("%s age of %d", {text, I(aAge)});
    if (aYOS > 0) text += " and";
  } else {
    text += " of";
  }
  if (aYOS > 0) text += " " + G(aYOS) + " YOS";
  return text;
}

std::string TDBPensionPlanDescrip::NormalRequirementText(double aAgePlusYOS, double aAge, double aYOS, bool aSSAge) {
  if (aAgePlusYOS > 0) {
    std::string text = "with a combined age and " + ServiceWords() + " of " + G(aAgePlusYOS);
    return text + MinimumPart(aAge, aYOS);
  }
  std::string text = aSSAge ? "at Social Security normal retirement age "
                     : aAge <= 0 ? "at any retirement age"
                                 : "at age " + G(aAge);
  if (aYOS > 0) {
    text += " with " + G(aYOS);
    if (FAddedYOS) {
      text += " YOS";
    } else {
      text = Format("%s year%s of service (YOS)", {text, aYOS > 1 ? "s" : ""});
      FAddedYOS = true;
    }
  } else {
    text += " with no service requirements";
  }
  return text;
}

std::string TDBPensionPlanDescrip::EarlyRequirementText(double aAgePlusYOS, double aAge, double aYOS,
                                                        int aYearsWithinNormalAge) {
  std::string text;
  if (aAgePlusYOS > 0) {
    text = "a combined age and " + ServiceWords() + " of " + G(aAgePlusYOS) + MinimumPart(aAge, aYOS);
  } else {
    if (aAge > 0) {
      text = "a retirement age of " + G(aAge);
      if (aYOS > 0) text += " and ";
    }
    if (aYOS > 0) {
      text += G(aYOS);
      text += FAddedYOS ? " YOS" : " years of service (YOS)";
      FAddedYOS = true;
    }
  }
  if (aYearsWithinNormalAge > 0)
    text = Format("%s, and within %s years of normal retirement", {text, G(aYearsWithinNormalAge)});
  return text;
}

std::string TDBPensionPlanDescrip::RetireEligibilityHeader() {
  const bool early = FDBPlan && FDBPlan->EarlyRetire().Allowed();
  return early ? FNormalAndEarlyRetireTerm : FAgeAndYOSRequireTerm;
}

std::string TDBPensionPlanDescrip::NormalRetireDescrip() {
  if (!Valid()) return Unavailable();
  const TDBPlanEarlyRetire& rules = FDBPlan->EarlyRetire();
  if (rules.NormalRequirements().IsEmpty()) return Unavailable();
  std::string text = rules.Allowed() ? FirstKeptRestLower(FNormalRetireTerm) + " (no penalty) is available "
                                     : "Retirement is available ";
  std::vector<std::string> items;
  for (const TDBPlanNormalRequirement* r : rules.NormalRequirements())
    items.push_back(NormalRequirementText(r->AgePlusYOS(), r->Age(), r->YOS(), r->SSAge()));
  return text + JoinList(items, ", ", ", or ") + ".";
}

std::string TDBPensionPlanDescrip::EarlyRetireDescrip() {
  if (!Valid()) return Unavailable();
  const TDBPlanEarlyRetire& rules = FDBPlan->EarlyRetire();
  if (!rules.Allowed()) return "";
  if (rules.EarlyRequirements().IsEmpty()) return "The plan allows early retirement.";
  std::vector<std::string> items;
  for (const TDBPlanEarlyRequirement* r : rules.EarlyRequirements())
    items.push_back(EarlyRequirementText(r->AgePlusYOS(), r->Age(), r->YOS(), r->YearsWithinNormalAge()));
  return FirstKeptRestLower(FEarlyRetireTerm) + " requires " + JoinList(items, ", ", " or ") + ".";
}

std::string TDBPensionPlanDescrip::PayoutOptionsHeader() {
  if (!Valid()) return Unavailable();
  return Format("Retirement Payout Option%s", {FDBAct->DescripVisibleOptionCount() > 1 ? "s" : ""});
}

std::string TDBPensionPlanDescrip::PayoutPreambleDescrip() {
  if (!Valid()) return Unavailable();
  return Format("The following option%s may be available to you at retirement.",
                {FDBAct->DescripVisibleOptionCount() > 1 ? "s" : ""});
}

std::string TDBPensionPlanDescrip::PayoutOptionsDescrip() {
  if (!Valid()) return Unavailable();
  return "Description of options is displayed in report";
}

std::string TDBPensionPlanDescrip::ContribHeader() {
  if (!Valid()) return Unavailable();
  return "Retirement Plan Contributions";
}

}  // namespace kivu
