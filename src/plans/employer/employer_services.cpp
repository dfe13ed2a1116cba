#include "plans/employer/employer_services.h"

#include "plans/plan/pension_plan.h"

namespace kivu {

namespace {
TCustomPlanLoader& LoaderSlot() {
  static TCustomPlanLoader loader;
  return loader;
}
const ICustomERContribRules*& RulesSlot() {
  static const ICustomERContribRules* rules = nullptr;
  return rules;
}
TEmployerRatesSource& RatesSlot() {
  static TEmployerRatesSource source;
  return source;
}
}  // namespace

void SetCustomPlanLoader(TCustomPlanLoader aLoader) { LoaderSlot() = std::move(aLoader); }
const TCustomPlanLoader& CustomPlanLoader() { return LoaderSlot(); }
void SetCustomERContribRules(const ICustomERContribRules* aRules) { RulesSlot() = aRules; }
const ICustomERContribRules* CustomERContribRules() { return RulesSlot(); }
void SetEmployerRatesSource(TEmployerRatesSource aSource) { RatesSlot() = std::move(aSource); }
TEmployerDefaultRates EmployerDefaultRates() { return RatesSlot() ? RatesSlot()() : TEmployerDefaultRates{}; }

}  // namespace kivu
