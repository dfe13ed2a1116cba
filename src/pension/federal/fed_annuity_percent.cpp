#include "pension/federal/fed_annuity_percent.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace kivu {

namespace {

struct TBracket {
  double Limit;  // the last bracket has no limit
  double Rate;
};

TFedBracketSum BracketSum(double aYears, std::initializer_list<TBracket> aBrackets) {
  TFedBracketSum r;
  double previous = 0;
  const TBracket* last = aBrackets.end() - 1;
  for (const TBracket* b = aBrackets.begin(); b != aBrackets.end(); ++b) {
    if (b == last || aYears <= b->Limit) {
      r.Percent += (std::max(aYears, previous) - previous) * b->Rate;
      r.Marginal = b->Rate;
      break;
    }
    r.Percent += (b->Limit - previous) * b->Rate;
    previous = b->Limit;
  }
  return r;
}

TFedBracketSum CSRSSpecialSum(double aYears) { return BracketSum(aYears, {{20, 2.5}, {0, 2.0}}); }

TFedBracketSum FERSSpecialSum(double aYears, double aLimit) {
  return BracketSum(aYears, {{aLimit, 1.7}, {0, 1.0}});
}

// Years as the brackets count them: years and whole months of a duration.
double Years(const TFedCreditingInputs& aIn, const TFedDurRec& aDur, double aDecimal) {
  return aIn.Durations ? aDur.YearsAndMonths() : aDecimal;
}

double SpecialLimit(const TFedCreditingInputs& aIn) {
  return aIn.EEType == fetATC ? std::max(20.0, aIn.Vision100Time) : 20.0;
}

// The 1.1% factor needs 62 at separation and 20 years of service (sick leave
// counted in the whole years with durations).
double FERSRegularFactor(const TFedCreditingInputs& aIn) {
  const double service = aIn.Durations ? (aIn.Separation + aIn.SickLeave).year : aIn.SeparationYears;
  return aIn.RetireAge >= 62 && service >= 20 ? 1.1 : 1.0;
}

TFedBracketSum Officer(const TFedCreditingInputs& aIn, double aYears) {
  if (aIn.CBPOOptOut) return {aYears, 1.0};
  const double y = aIn.OfficerYears;
  const double b = aIn.CBPOHiredPre2008 ? std::min(std::max(y - aIn.CBPOYOSBefore2008, 0.0), 20.0) : std::min(y, 20.0);
  const double c = aIn.CBPOHiredPre2008 && aIn.QualifyingYOS >= 20 && aIn.BenefitStartAge >= 62 ? 1.1 : 1.0;
  return {b * 1.7 + (y - b) * c, 1.7};
}

TFedBracketSum CSRSPercent(const TFedCreditingInputs& aIn) {
  const double years = Years(aIn, aIn.Crediting, aIn.CreditingYears);
  switch (aIn.EEType) {
    case fetFirefighter:
    case fetLawEnforecement:
      return CSRSSpecialSum(years);
    case fetATC: {
      // A controller takes the general formula, never less than 50% once
      // 20 years are reached.
      TFedBracketSum general = CSRSGeneralSum(years);
      const double whole = aIn.Durations ? aIn.Crediting.year : years;
      if (whole >= 20 && general.Percent < 50) return {50, 2.5};
      return general;
    }
    case fetCBPO:
      return Officer(aIn, years);
    default: {
      // The 80% limit holds for service alone; unused sick leave adds on top.
      TFedBracketSum r = CSRSGeneralSum(years);
      const double service = Years(aIn, aIn.Crediting - aIn.SickLeave, aIn.CreditingYears - aIn.SickLeaveYears);
      const double servicePercent = CSRSGeneralSum(std::max(service, 0.0)).Percent;
      r.Percent = std::min(r.Percent, 80 + r.Percent - std::max(servicePercent, 80.0));
      return r;
    }
  }
}

TFedBracketSum FERSPercent(const TFedCreditingInputs& aIn, double aYears) {
  switch (aIn.EEType) {
    case fetRegular: {
      const double factor = FERSRegularFactor(aIn);
      return {factor * aYears, factor};
    }
    case fetCBPO:
      return Officer(aIn, aYears);
    default:
      return FERSSpecialSum(aYears, SpecialLimit(aIn));
  }
}

TFedBracketSum TransferredFERSPart(const TFedCreditingInputs& aIn, double aFERSYears, double& aCSRSPart) {
  switch (aIn.EEType) {
    case fetCBPO:
      aCSRSPart = 0;
      return Officer(aIn, aFERSYears);
    case fetMilitaryReserveTech:
      return {aFERSYears, 1.0};
    case fetATC: {
      const double whole = aIn.Durations ? (aIn.Separation + aIn.SickLeave).year : aIn.SeparationYears;
      if (aIn.MRA <= aIn.RetireAge && whole >= 30) return {1.7 * aFERSYears, 1.7};
      return FERSSpecialSum(aFERSYears, SpecialLimit(aIn));
    }
    case fetFirefighter:
    case fetLawEnforecement:
      return FERSSpecialSum(aFERSYears, SpecialLimit(aIn));
    default: {
      const double factor = FERSRegularFactor(aIn);
      return {factor * aFERSYears, factor};
    }
  }
}

}  // namespace

TFedBracketSum CSRSGeneralSum(double aYears) { return BracketSum(aYears, {{5, 1.5}, {10, 1.75}, {0, 2.0}}); }

TFedCreditingResult CalcFedCrediting(const TFedCreditingInputs& aIn) {
  TFedCreditingResult r;
  const double years = Years(aIn, aIn.Crediting, aIn.CreditingYears);
  if (aIn.MilitaryEndsAt62 && years > 0) r.MilitaryAt62Factor = 1 - aIn.MilitarySvcUnpurchased / years;

  TFedBracketSum sum;
  if (aIn.FERS && aIn.Transferred) {
    const TFedDurRec fersDur = aIn.Crediting - aIn.CSRSService;
    double csrsPart = CSRSGeneralSum(Years(aIn, aIn.CSRSService, aIn.CSRSYears)).Percent;
    const double fersYears =
        std::max(Years(aIn, fersDur.year < 0 ? TFedDurRec() : fersDur, aIn.CreditingYears - aIn.CSRSYears), 0.0);
    sum = TransferredFERSPart(aIn, fersYears, csrsPart);
    r.CSRSCrediting = csrsPart;
    r.FERSCrediting = sum.Percent;
    sum.Percent += csrsPart;
  } else if (aIn.FERS) {
    sum = FERSPercent(aIn, years);
  } else {
    sum = CSRSPercent(aIn);
  }
  r.Percent = std::round(sum.Percent * 10000) / 10000;
  r.FinalYearCrediting = sum.Marginal;
  return r;
}

}  // namespace kivu
