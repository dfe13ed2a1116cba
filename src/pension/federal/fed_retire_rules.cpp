#include "pension/federal/fed_retire_rules.h"

#include <algorithm>
#include <cmath>

namespace kivu {

namespace {

double Round4(double aValue) { return std::round(aValue * 10000) / 10000; }

}  // namespace

const std::vector<TFedRetireElgibilityRule>& FedRegularRules() {
  static const std::vector<TFedRetireElgibilityRule> rules = {{false, 62, 5}, {false, 60, 20}, {true, 0, 30}};
  return rules;
}

const std::vector<TFedRetireElgibilityRule>& FedSpecialRules() {
  static const std::vector<TFedRetireElgibilityRule> rules = {{false, 50, 20}, {false, 0, 25}};
  return rules;
}

const std::vector<TFedRetireElgibilityRule>& FedEarlyRules() {
  static const std::vector<TFedRetireElgibilityRule> rules = {{true, 0, 10}};
  return rules;
}

bool FedUsesSpecialRules(TFedEmployeeType aType, TFedRetireType aRetireType) {
  return aType != fetRegular || aRetireType == frtOptionalGovtOffer || aRetireType == frtMandatory;
}

double FedMRA(int aBirthYear) {
  if (aBirthYear < 1948) return 55;
  if (aBirthYear <= 1952) return Round4(55 + (aBirthYear - 1947) * 2 / 12.0);
  if (aBirthYear <= 1964) return 56;
  if (aBirthYear <= 1969) return Round4(56 + (aBirthYear - 1964) * 2 / 12.0);
  return 57;
}

double FedNoPenaltyAge(const std::vector<TFedRetireElgibilityRule>& aRules, double aMRA, double aAgeAtYOS,
                       double aYOS) {
  double best = 99;
  for (const TFedRetireElgibilityRule& rule : aRules) {
    if (rule.YOS > aYOS) continue;
    const double age = rule.IsMRA ? aMRA : rule.Age;
    best = std::min(best, std::max(std::min(aAgeAtYOS, 99.0), age));
  }
  return Round4(best);
}

double FERSAgeReductionPercent(int aMonthsUnder62) {
  return aMonthsUnder62 > 0 ? Round4(aMonthsUnder62 * 5 / 12.0) : 0;
}

double CSRSAgeReductionPercent(int aMonthsUnder55) { return aMonthsUnder55 > 0 ? Round4(aMonthsUnder55 / 6.0) : 0; }

double FERSCOLARate(double aCPIPercent) {
  if (aCPIPercent >= 3) return (aCPIPercent - 1) / 100;
  if (aCPIPercent >= 2) return 0.02;
  return aCPIPercent / 100;
}

}  // namespace kivu
