// The member contribution text of the plan summary, with its grid for four
// or more tiers.
#include <cstdint>

#include "model/contrib/ee_contrib.h"
#include "model/person/retire_person_base.h"
#include "model/social_security/ss_year_consts.h"
#include "plans/plan/pension_plan.h"
#include "plans/report/db_plan_descrip.h"
#include "plans/report/description_formats.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {

using namespace descrip;

namespace {

const char* const kNotDefined = "The contribution to the retirement plan is not defined.";

bool IncomeRule(TDBPreTaxContribMethod aMethod) {
  return aMethod == ptmTierredIncome || aMethod == ptmTieredYOSIncome;
}

std::string Money(double aValue) { return Format("%.0m", {aValue}); }

bool EndsWithStop(const std::string& aText) { return !aText.empty() && aText.back() == '.'; }

}  // namespace

std::string TDBPensionPlanDescrip::ContribEEDescrip(std::unique_ptr<TPensionPlanSubItems>* aSubItems) {
  if (!Valid()) return Unavailable();
  return ContribText(aSubItems);
}

std::string TDBPensionPlanDescrip::ContribText(std::unique_ptr<TPensionPlanSubItems>* aSubItems) {
  const TEEContrib& c = FDBPlan->EEContrib();
  const TDBPreTaxContribMethod method = c.PreTaxMethod();
  const double yos = FDBAct->DescripYOS();

  std::string leadIn;
  const TEEContribTierItems* tiers = &c.TieredContribs();
  if (method == ptmTieredYOSIncome) {
    const TEEContribYOSIncomeTiers& yosTiers = c.YOSIncomeTiers();
    const int index = yosTiers.IndexByYOS(yos);
    if (index < 0)
      return Format("Contribution not determeined. Not able to find contribution tiers for %s of service.", {Y(yos)});
    const int maxYOS = yosTiers.Items(index)->MaxYOS();
    if (index == yosTiers.Count() - 1 && !c.CapLastYear())
      leadIn = Format("With more than %d years of service t", {maxYOS});
    else if (index == 0)
      leadIn = Format("With less than %d years of service t", {maxYOS});
    else
      leadIn = Format("With between %d and %d years of service t", {yosTiers.Items(index - 1)->MaxYOS(), maxYOS});
    tiers = &yosTiers.Items(index)->Tiers();
  }
  const std::string start = leadIn.empty() ? "T" : leadIn;

  switch (method) {
    case ptmNone:
    case ptmDollar:
      return kNotDefined;
    case ptmPercent:
    case ptmEmploymentAge:
    case ptmEmploymentDate: {
      const TDateTime today = Date();
      const TDateTime dob = FPerson->DOB(), doe = FPerson->DOE();
      const double rate =
          c.PreTaxPercentContrib(Currency(0), Currency(0), doe, TRetirePersonBase::CalcRetireAge(dob, doe), today,
                                 TRetirePersonBase::CalcCurrAge(dob), yos);
      if (rate <= 0) return kNotDefined;
      std::string text = Format("The pre-tax contribution is %s of income", {P(rate)});
      if (method == ptmPercent) {
        if (c.DollarOffset() > 0)
          text = Format("%s for income between %.0m and the Social Security Integration Level (SSIL)",
                        {text, c.DollarOffset()});
        if (c.AddPercentContribAboveSSIL() > 0) {
          const std::string above = P(rate + c.AddPercentContribAboveSSIL());
          text = c.DollarOffset() > 0
                     ? Format("%s, and %s of income above the SSIL.", {text, above})
                     : Format("%s below the Social Security Integration Level (SSIL), and %s of income above the SSIL.",
                              {text, above});
          // The year and wage base come from the same table row, so a table
          // update changes both together.
          const int year = GetSSILHighYear();
          text = Format("%s  (The SSIL typically changes annually.  For %d the SSIL is %.0m)",
                        {text, year, GetSSILForYear(static_cast<std::uint16_t>(year))});
        }
      }
      return text + ".";
    }
    default:
      break;
  }

  const int n = tiers->Count();
  if (n == 0) return Unavailable();
  auto high = [&](int k) { return tiers->Items(k)->High(); };
  auto percent = [&](int k) { return tiers->Items(k)->Percent(); };

  if (n <= 3) {
    std::string text = start + "he member contributes ";
    if (n == 1 && percent(0) == 0) return start + "he member makes no contributions.";
    if (n == 1) {
      text += P(percent(0)) + " ";
      text = method == ptmTierredIncome ? Format("%s up to %.0m of their annual income.", {text, high(0)})
                                        : text + " of the income.";
    } else {
      for (int k = 0; k < n; ++k) {
        const bool first = k == 0, last = k == n - 1;
        if (!first) text += last ? ", and " : ", ";
        text += P(percent(k)) + (first ? " of their annual income " : " of their income ");
        if (IncomeRule(method)) {
          if (first) text = Format("%sup to %.0m", {text, high(0)});
          else if (last && !c.CapLastYear()) text = Format("%sabove %.0m", {text, high(k - 1)}) + ".";
          else text = Format("%sbetween %.0m and %.0m", {text, high(k - 1), high(k)});
        } else if (method == ptmEmploymentYOS) {
          if (first) text = Format("%swith less than %d years of service (YOS)", {text, I(high(0))});
          else if (!last) text += Format("between %d and %d YOS", {I(high(k - 1)), I(high(k))});
          else if (!c.CapLastYear()) text += Format("with %d or more YOS.", {I(high(k - 1))});
          else text = Format("%sbetween %d and %d YOS.", {text, I(high(k - 1)), I(high(k))});
        }
      }
    }
    if (c.AfterTaxPercent() > 0)
      text += std::string(EndsWithStop(text) ? "" : ".") + "  The percent of income contributed on an after-tax basis is " +
              P(c.AfterTaxPercent());
    if (!EndsWithStop(text)) text += ".";
    return text;
  }

  if (!IncomeRule(method) && method != ptmContribAge) return kNotDefined;
  std::string text;
  std::unique_ptr<TPensionPlanSubItems> grid;
  if (IncomeRule(method)) {
    text = start + "he member's contribution is determined by their annual income, as shown in the grid below.";
    grid = std::make_unique<TPensionPlanSubItems>(1.75);
    grid->Add("Income", "Contribution Rate");
    for (int k = 0; k < n; ++k) {
      if (k == 0) grid->Add(Format("%.0m or less", {high(0)}), P(percent(0)));
      else if (k < n - 1) grid->Add(Format("%.0m to %.0m", {high(k - 1), high(k)}), P(percent(k)));
      else if (!c.CapLastYear()) grid->Add("More than " + Money(high(k - 1)), P(percent(k)));
    }
  } else {
    text = "The member's contribution is determined by their age, as shown in the table below.";
    grid = std::make_unique<TPensionPlanSubItems>(0.84);
    grid->Add("Age", "Contribution Rate");
    for (int k = 0; k < n; ++k) {
      std::string label = Format("%d", {I(high(k))});
      if (k == n - 1 && !c.CapLastYear()) label = Format("%d", {I(high(k - 1))}) + "+";
      grid->Add(label, P(percent(k)));
    }
  }
  if (aSubItems) *aSubItems = std::move(grid);
  return text;
}

}  // namespace kivu
