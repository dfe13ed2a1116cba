#include "engine/register_engine_classes.h"

#include "engine/retire_income_budget_model.h"
#include "engine/retire_income_dollar_model.h"
#include "engine/retire_income_percent_model.h"

namespace kivu {

void RegisterEngineClasses() {
  static const bool registered = [] {
    RegisterRetireNeedsModelClass(RetireNeedsModelClassOf<TRetireIncomePercentModel>());
    RegisterRetireNeedsModelClass(RetireNeedsModelClassOf<TRetireIncomeBudgetModel>());
    RegisterRetireNeedsModelClass(RetireNeedsModelClassOf<TRetireIncomeDollarModel>());
    return true;
  }();
  (void)registered;
}

}  // namespace kivu
