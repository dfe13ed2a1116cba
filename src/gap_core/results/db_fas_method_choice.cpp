#include "gap_core/results/db_fas_method_choice.h"

#include "pension/db_account.h"
#include "plans/plan/pension_plan.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"

namespace kivu {

std::string FASTerm(const TDBAccount& aAct) {
  return aAct.DBPlan() ? aAct.DBPlan()->Terms().Term(dbptFAS) : TDBTerm::DefaultNameOf(dbptFAS);
}

std::string FASMethodCaption(const TDBAccount& aAct) { return FASTerm(aAct) + " Calculation Method"; }

std::string FASMethodDescription(const TDBAccount& aAct) {
  return Format("There are a few methods for estimating a person's %s. Select the preferred method from the "
                "options below.",
                {FASTerm(aAct)});
}

TDBFASMethod FASMethodShown(const TDBAccount& aAct) {
  const TDBFASMethod method = aAct.FASMethod();
  return method == fasmSimple || method == fasmManual ? method : fasmExact;
}

bool ApplyFASMethodChoice(TDBAccount& aAct, TDBFASMethod aMethod, Currency aManualValue) {
  bool changed = aMethod != aAct.FASMethod();
  aAct.SetFASMethod(aMethod);
  if (aMethod == fasmManual) {
    const Currency value(RoundToDecimals(aManualValue.ToDouble(), 4));
    changed = changed || CurrencyDiffers(value, aAct.FASManual());
    aAct.SetFASManual(value);
  }
  return changed;
}

}  // namespace kivu
