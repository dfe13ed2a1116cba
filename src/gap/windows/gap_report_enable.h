#pragma once
// Which reports of the report store apply to the open gap analysis. A store
// report carries a list of property words; the first rule whose word stands
// in the list decides, in a fixed order, so a report marked both "DC" and
// "DB" is a defined-benefit report.
#include <functional>
#include <string>
#include <vector>

#include "model/plan_enums.h"
#include "ui/framework/printable_form.h"

namespace kivu {

// True when one of the property lines is the word (blanks around a line and
// case do not count).
bool HasPropertyWord(const std::vector<std::string>& aProperties, const std::string& aWord);

struct TGapReportFacts {
  // The report centre asks about a "PENSION" report while the Calculations
  // page is the active tab; otherwise the window leaves the report alone.
  bool CalcPageActive = false;
  // The plan kinds of the client and, with a spouse, of the spouse.
  std::vector<TPensionPlanType> PlanKinds;
  int OtherAccountCount = 0;
  // Empties the defined-benefit report module and, when a defined-benefit
  // plan is in use, adds the persons' plan accounts; gives how many it holds.
  std::function<int(bool aDefinedBenefitInUse)> FillDBPlanReports;
  // The Calculations page's answer for the words of a result page.
  std::function<bool()> CalcPageEnablesReport;
};

TKIVUReportEnabled GapReportEnabled(const std::string& aReportType, const std::vector<std::string>& aProperties,
                                    const TGapReportFacts& aFacts);

}  // namespace kivu
