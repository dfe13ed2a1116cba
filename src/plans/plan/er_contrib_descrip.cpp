#include "plans/plan/er_contrib_descrip.h"

#include <algorithm>
#include <cmath>

#include "model/model_constants.h"
#include "shared/diag_logger.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

const TERContribTexts kEnglishTexts = {
    "contributes %s of pay",
    "per paycheck",
    "per month",
    "the last paycheck of each quarter",
    "the last paycheck of the year",
    "unknown",
    "contributes %.0m %s",
    "contributes %s of income if the employee contributes %s of income",
    "contributes %s%% profit sharing",
    "%s for income below the annual Social Security Wage Base (SSWB) and %0.2f%% for income above the SSWB",
    "%s (up to %.0m per year)",
    "contributes %0.2f%% for income below the annual Social Security Wage Base (SSWB) and %0.2f%% for income "
    "above the SSWB",
    "The employer ",
    " The employer's matching contribution includes ",
    "employee's contribution to the pre-tax and Roth Account.",
    "  For the Roth account, the employer ",
    "%s  The aggregate limit for the employer contribution is %s of pay.",
    "%s The employer contribution has an annual limit of %.0m.",
    "%s The employer's deposit occurs with the last contribution of the year.",
    "%s The employer's deposit occurs with the last contribution of the quarter.",
    "a year",
    " years",
    "%s The employee must have %s of service before they are eligible for participation.",
    "; and ",
    "first %s of the ",
    "matches %s of the %semployee's contribution",
    "%s, limited to %.0m per paycheck",
    "matches ",
    "contributes ",
    {"%s%s%% of the first %s of annual income", ", %s%s%% of income between %s and %s",
     " and %s%s%% of income above %s", " and %s%s%% of income between %s and %s"},
    {"%s%s%% of income for employees %s and younger", ", %s%s%% of the income between %s and %s",
     " and %s%s%% of the income for employees who are %s years old and older",
     " and %s%s%% of the income for employees between the ages of %s and %s"},
    "%s%s%% of income for employees with less than a year of service (YOS)",
    {"%s%s%% of income for employees with less than %s years of service (YOS)", ", %s%s%% of income between %s and %s",
     " and %s%s%% of income after %s YOS", " and %s%s%% of income between %s and %s YOS"},
    {"%s%s%% of the employee's contribution up to %s%% of pay",
     ", %s%s%% of the employee's contribution between %s%% and %s%%",
     " and %s%s%% of their contribution between %s%% and %s%% of pay",
     " and %s%s%% of their contribution between %s%% and %s%% of pay"},
    "for",
    "For",
    "%s the first year of service (YOS)",
    "%s the first %s years of service (YOS)",
    "%s; for employees who have between %s and %s YOS",
    "%s; and for employees with %s or more YOS",
    " the employer matches ",
    "%s%s of the employee's contribution up to %s of pay",
    "none of the employee contributions",
    "%s up to %s of pay",
    " and ",
    "%s%s of the next %s",
    "after %s year%s of employment",
    "one",
    "None",
    "GetERContribDescription",
    "result",
    true,
};

const TERContribTexts kSpanishTexts = {
    "contribuye %s del pago",
    "por sueldo",
    "por mes",
    "el último sueldo de cada trimestre",
    "el último sueldo del año",
    "desconocido",
    "contribuye %.0m %s",
    "contribuye %s del ingreso si el empleado contribuye %s del ingreso",
    "contribuye %s%% por comparto de ganancias",
    "%s de los ingresos por debajo del salario base annual de la Seguridad Social y %0.2f%% de los ingresos por "
    "encima del salario base de Seguridad Social",
    "%s (hasta %.0m por año)",
    "contribuye %0.2f%% de los ingresos por debajo del salario base annual de la Seguridad Social y %0.2f%% de los "
    "ingresos por encima del salario base de Seguridad Social",
    "El empleador ",
    " La contribución que iguala el empleador incluye ",
    "la contribución del empleado a sus planes antes de impuesto y Roth.",
    " Para la cuenta del Plan Roth, el empleador ",
    "%s  El límite agregado para la contribución del empleado es %s del pago.",
    "%s La contribución del empleador tiene un límite anual de %.0m.",
    "%s El depósito del empleador se produce con la última contribución del año.",
    "%s El depósito del empleador se produce con la última contribución del trimestre.",
    "un año",
    " años",
    "%s El empleado debe tener %s de servicio antes de ser elegibles para la participación.",
    "; y ",
    "al primer %s ",
    "iguala con un %s %sde contribución del empleador",
    "%s, con un límite de %.0m por sueldo",
    "iguala ",
    "contribuye ",
    {"%s%s%% de los primeros %s del ingreso anual", ", %s%s%% del ingreso entre %s y %s",
     " y %s%s%% del ingreso encima de %s", " y %s%s%% del ingreso entre %s y %s"},
    {"%s%s%% del ingreso para empleados de %s de edad o menores", ", %s%s%% del ingreso entre %s y %s",
     " y %s%s%% del ingreso para empleados que tengan %s años o más",
     " y %s%s%% del ingreso para empleados entre la edad de %s y %s"},
    "%s%s%% del ingreso para empleados con menos de un año de servicio (ADS)",
    {"%s%s%% del ingreso para empleados con menos de %s años de servicio (ADS)", ", %s%s%% del ingreso para %s a %s ADS",
     " y %s%s%% del ingreso para ADS mayores a %s", " y %s%s%% del ingreso para ADS entre %s y %s"},
    {"%s%s%% de las contribuciones del empleado hasta %s%% del pago",
     ", %s%s%% de las contribuciones del empleado entre %s%% and %s%%",
     " y %s%s%% de las contribuciones del empleado entre %s%% y %s%% del pago",
     " y %s%s%% de las contribuciones del empleado entre %s%% y %s%% del pago"},
    "por",
    "Por",
    "%s el primer año de servicio (ADS)",
    "%s los primeros %s años de servicio (ADS)",
    "%s; para empleados que tienen entre %s y %s ADS",
    "%s; y para empleados con %s o más ADS",
    " el empleador iguala ",
    "%s%s de las contribuciones del empleado hasta %s del pago",
    "ninguna de las contribuciones del empleado",
    "%s hasta %s del pago",
    " y ",
    "%s%s de los siguientes %s",
    "después de %s año%s de empleo",
    "un",
    "Ninguno",
    "GetERContribDescription - Spanish",
    "resultado",
    false,
};

constexpr double kHighTolerance = 0.0001;

// The fixed text with trailing zeros after the point removed (and the point
// when nothing follows it).
std::string StripZeros(std::string aText) {
  if (aText.find('.') == std::string::npos) return aText;
  while (!aText.empty() && aText.back() == '0') aText.pop_back();
  if (!aText.empty() && aText.back() == '.') aText.pop_back();
  return aText;
}

// "(a) ", "(b) " … "(z) ", "(aa) " …
std::string TierLabel(int aIndex) {
  std::string letters;
  for (int i = aIndex + 1; i > 0; i = (i - 1) / 26) letters.insert(letters.begin(), static_cast<char>('a' + (i - 1) % 26));
  return "(" + letters + ") ";
}

std::string TierBoundText(TEmployerTierMethod aMethod, double aHigh) {
  switch (aMethod) {
    case etmSalary: return ERMoneyText(aHigh);
    case etmAge: return StripZeros(Format("%.2f", {aHigh}));
    case etmPercentMatching: return ERNumberText(aHigh * 100);
    default: return ERNumberText(aHigh);
  }
}

bool TierUnbounded(TEmployerTierMethod aMethod, double aHigh) {
  switch (aMethod) {
    case etmSalary:
    case etmAge: return aHigh < 0;
    case etmYOS: return aHigh < 0 || aHigh > 75;
    default: return false;
  }
}

}  // namespace

std::string ERNumberText(double aValue) { return StripZeros(Format("%.4f", {aValue})); }
std::string ERPercentText(double aValue) { return ERNumberText(aValue) + "%"; }
std::string ERMoneyText(double aValue) { return Format("%.0m", {aValue}); }

std::string TERContribBase::YearsOfEmployment(double aYears) const {
  const bool one = aYears == 1;
  return Format(FTexts.YearsOfEmployment, {one ? std::string(FTexts.One) : ERNumberText(aYears), one ? "" : "s"});
}

std::string TERContribBase::MatchingPhrase(double aMatch, double aMaxPercent, double aMaxDollar) const {
  const std::string prefix = aMatch > 0 && aMaxPercent > 0 ? Format(FTexts.MatchPrefix, {ERPercentText(aMaxPercent)}) : "";
  std::string result = Format(FTexts.Match, {ERPercentText(aMatch), prefix});
  if (aMaxDollar > 0) result = Format(FTexts.MatchLimit, {result, aMaxDollar});
  return result;
}

std::string TERContribBase::ListJoiner(const std::vector<std::string>& aItems) const {
  const std::size_t count = aItems.size();
  std::string result;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) result += i + 1 == count ? FTexts.LastSeparator : "; ";
    if (count > 2) result += "(" + std::to_string(i + 1) + ") ";
    result += aItems[i];
  }
  return result + ".";
}

std::string TERContribBase::NoERContrib() const { return FTexts.NoERContrib; }

std::string TERContribBase::TiersPhrase(const TContribTiers& aTiers, TEmployerTierMethod aTierMethod, bool aItemsExist,
                                        bool& aStartsSentence) const {
  aStartsSentence = false;
  if (aTierMethod == etmNone || aTiers.IsEmpty()) return "";
  if (aTierMethod == etmYOSPercentMatching) return GroupedTiersPhrase(aTiers, aItemsExist, aStartsSentence);
  return ListTiersPhrase(aTiers, aTierMethod);
}

std::string TERContribBase::ListTiersPhrase(const TContribTiers& aTiers, TEmployerTierMethod aTierMethod) const {
  const char* const* templates = aTierMethod == etmSalary ? FTexts.Salary
                                 : aTierMethod == etmAge  ? FTexts.Age
                                 : aTierMethod == etmYOS  ? FTexts.YOS
                                                          : FTexts.Matching;
  std::string result = aTierMethod == etmPercentMatching ? FTexts.TierMatches : FTexts.TierContributes;
  const int count = aTiers.Count();
  std::string previous;
  for (int i = 0; i < count; ++i) {
    const TContribTier* tier = aTiers[i];
    const std::string label = count >= 3 ? TierLabel(i) : "";
    const std::string rate = ERNumberText(tier->Percent() * 100);
    const std::string bound = TierBoundText(aTierMethod, tier->High());
    if (i == 0) {
      if (aTierMethod == etmYOS && tier->High() == 1)
        result += Format(FTexts.YOSFirstOneYear, {label, rate});
      else
        result += Format(templates[0], {label, rate, bound});
    } else if (i + 1 < count) {
      result += Format(templates[1], {label, rate, previous, bound});
    } else if (TierUnbounded(aTierMethod, tier->High())) {
      result += Format(templates[2], {label, rate, previous});
    } else {
      result += Format(templates[3], {label, rate, previous, bound});
    }
    previous = bound;
  }
  return result;
}

std::string TERContribBase::GroupedTiersPhrase(const TContribTiers& aTiers, bool aItemsExist,
                                               bool& aStartsSentence) const {
  const int groups = aTiers.GetHighCount();
  const int count = aTiers.Count();
  std::string text;
  double previousHigh = 0;
  for (int first = 0, group = 0; first < count; ++group) {
    const double high = aTiers[first]->High();
    int end = first + 1;
    while (end < count && std::fabs(aTiers[end]->High() - high) <= kHighTolerance) ++end;

    if (groups == 1) {
      text = FTexts.TierMatches;
    } else {
      if (group == 0) {
        aStartsSentence = !aItemsExist;
        const std::string head = aItemsExist ? FTexts.GroupForContinued : FTexts.GroupForNew;
        text = high == 1 ? Format(FTexts.GroupFirstYear, {head}) : Format(FTexts.GroupFirstYears, {head, ERNumberText(high)});
      } else if (group + 1 < groups) {
        text = Format(FTexts.GroupMiddle, {text, ERNumberText(previousHigh), ERNumberText(high)});
      } else {
        text = Format(FTexts.GroupLast, {text, ERNumberText(previousHigh)});
      }
      text += FTexts.GroupEmployerMatches;
    }

    const TContribTier* lead = aTiers[first];
    if (lead->Percent() > 0) {
      text = Format(FTexts.GroupFirstTier,
                    {text, ERPercentText(lead->Percent() * 100), ERPercentText(lead->MaxPercent() * 100)});
    } else {
      text += std::string(" ") + FTexts.GroupNone;
      const bool nextInGroup = first + 1 >= count || first + 1 < end;
      if (lead->MaxPercent() > 0 && nextInGroup)
        text = Format(FTexts.GroupNoneUpTo, {text, ERPercentText(lead->MaxPercent() * 100)});
    }
    for (int i = first + 1; i < end; ++i) {
      const TContribTier* tier = aTiers[i];
      text += i + 1 == end ? FTexts.GroupAnd : ", ";
      text = Format(FTexts.GroupNextTier, {text, ERPercentText(tier->Percent() * 100),
                                           ERPercentText((tier->MaxPercent() - aTiers[i - 1]->MaxPercent()) * 100)});
    }
    previousHigh = high;
    first = end;
  }
  return text;
}

std::string TERContribBase::GetERContribDescription(const TERContribDescripParams& aParams) const {
  const TERContribTexts& t = FTexts;
  std::vector<std::string> items;
  if (aParams.Percent > 0) items.push_back(Format(t.PercentOfPay, {ERPercentText(aParams.Percent)}));
  if (aParams.DollarContrib > 0 && aParams.DollarContribFreq != edcfNone) {
    const char* freq = t.UnknownFreq;
    switch (aParams.DollarContribFreq) {
      case edcfAllChecks: freq = t.PerPaycheck; break;
      case edcfLastOfMonth: freq = t.PerMonth; break;
      case edcfLastOfQuarter: freq = t.LastOfQuarter; break;
      case edcfLastOfYear: freq = t.LastOfYear; break;
      default: break;
    }
    items.push_back(Format(t.Dollar, {aParams.DollarContrib, freq}));
  }
  if (aParams.MatchPercent > 0)
    items.push_back(MatchingPhrase(aParams.MatchPercent, aParams.MaxMatchPercent, aParams.MaxMatchDollar));
  if (aParams.ConditionalEEMin > 0 && aParams.ConditionalERContrib > 0)
    items.push_back(Format(t.Conditional,
                           {ERPercentText(aParams.ConditionalERContrib), ERPercentText(aParams.ConditionalEEMin)}));
  if (aParams.ProfitSharing > 0) {
    std::string phrase = Format(t.ProfitSharing, {ERNumberText(aParams.ProfitSharing)});
    if (aParams.ProfitSharingSSOption == depsssimDouble || aParams.ProfitSharingSSOption == depsssimCustom) {
      const double above =
          aParams.ProfitSharingSSOption == depsssimDouble
              ? std::min(aParams.ProfitSharing + MAX_ER_PROFIT_SHARING_SSI_PERCENT, 2 * aParams.ProfitSharing)
              : aParams.ProfitSharing + aParams.ProfitSharingSSCustom;
      phrase = Format(t.ProfitSharingSSWB, {phrase, above});
    }
    if (aParams.ProfitSharingMaxDollar > 0)
      phrase = Format(t.ProfitSharingMaxDollar, {phrase, aParams.ProfitSharingMaxDollar});
    items.push_back(phrase);
  }
  if (aParams.SSWBActive) items.push_back(Format(t.SSWB, {aParams.SSWBPercentBelow, aParams.SSWBPercentAbove}));
  if (t.DescribesClasses && aParams.ProfitSharingClasses && !aParams.ProfitSharingClasses->IsEmpty()) {
    const TDCProfitSharingEmployerClasses& classes = *aParams.ProfitSharingClasses;
    const int count = classes.Count();
    if (count == 1) {
      items.push_back(Format("contributes %.2f%% to the employee class %s",
                             {classes[0]->Percent(), classes[0]->EmployeeClass()}));
    } else {
      std::string phrase = "contributes profit sharing to following classes of employees: ";
      for (int i = 0; i < count; ++i) {
        if (i > 0 && i + 1 < count) phrase += ",";
        if (i + 1 == count) phrase += " and";
        phrase += Format(" %.2f%% to %s", {classes[i]->Percent(), classes[i]->EmployeeClass()});
      }
      items.push_back(phrase);
    }
  }
  bool tiersStartSentence = false;
  if (aParams.Tiers) {
    std::string phrase = TiersPhrase(*aParams.Tiers, aParams.TierMethod, !items.empty(), tiersStartSentence);
    if (!phrase.empty()) items.push_back(phrase);
  }

  std::string paragraph;
  if (!items.empty()) {
    const std::string joined = ListJoiner(items);
    paragraph = tiersStartSentence ? joined : t.TheEmployer + joined;
  }

  if (aParams.HasRoth) {
    std::vector<std::string> roth;
    if (aParams.RothMatchPercent > 0)
      roth.push_back(MatchingPhrase(aParams.RothMatchPercent, aParams.RothMaxPercent, aParams.RothMaxDollar));
    if (aParams.RothTieredMatching && aParams.RothTiers && !aParams.RothTiers->IsEmpty()) {
      bool startsSentence = false;
      std::string phrase = TiersPhrase(*aParams.RothTiers, etmPercentMatching, !roth.empty(), startsSentence);
      if (!phrase.empty()) roth.push_back(phrase);
    }
    bool applied = false;
    if (aParams.RothMatchesWithPreTax) {
      paragraph = Trim(paragraph + t.RothIncludes + t.RothIncludesWhat);
      applied = true;
    } else if (!roth.empty()) {
      paragraph = Trim(paragraph + t.ForRoth + ListJoiner(roth));
      applied = true;
    }
    if (applied && aParams.AggregateLimit > 0)
      paragraph = Format(t.Aggregate, {paragraph, ERPercentText(aParams.AggregateLimit)});
  }

  if (aParams.CustomERAnnualLimit > 0) paragraph = Format(t.AnnualLimit, {paragraph, aParams.CustomERAnnualLimit});
  if (aParams.ERDepositTiming == dedtLastContribOfYear)
    paragraph = Format(t.DepositOfYear, {paragraph});
  else if (aParams.ERDepositTiming == dedtLastContribOfQuarter)
    paragraph = Format(t.DepositOfQuarter, {paragraph});
  if (aParams.PlanWaitYears > 0) {
    const std::string wait = aParams.PlanWaitYears == 1 ? std::string(t.AYear) : ERNumberText(aParams.PlanWaitYears) + t.Years;
    paragraph = Format(t.Wait, {paragraph, wait});
  }

  if (IsLoggingOn()) {
    DiagLogger().Send(t.TraceName);
    DiagLogger().SendMsgValue(t.ResultName, paragraph);
  }
  return paragraph;
}

TERContribEnglish::TERContribEnglish() : TERContribBase(kEnglishTexts) {}
TERContribSpanish::TERContribSpanish() : TERContribBase(kSpanishTexts) {}

}  // namespace kivu
