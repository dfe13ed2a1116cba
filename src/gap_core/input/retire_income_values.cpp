#include "gap_core/input/retire_income_values.h"

#include <cmath>

#include "engine/retire_calcs.h"
#include "engine/retire_income_dollar_model.h"
#include "engine/retire_income_models.h"
#include "engine/retire_saving_values.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/income_need/custom_expenses.h"
#include "model/income_need/special_expenses.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

constexpr double kMinPercent = 10;
constexpr double kMaxPercent = 500;

Currency MoneyOf(double aValue) { return Currency(std::round(aValue * 10000) / 10000); }

void AssignPercents(const TRetireIncomePageValues& aValues, const TPercentIncomeModels* aModels,
                    TRetireIncomePercentModel& aNeed, bool aHasSpouse) {
  aNeed.SetPercentMethod(aValues.PercentMethod);
  switch (aValues.PercentMethod) {
    case rpimModel:
      if (aValues.ModelID && aModels) {
        aNeed.Changed();
        if (const TPercentIncomeModel* model = aModels->ModelByID(*aValues.ModelID)) aNeed.Model().Assign(*model);
      }
      break;
    case rpimCustom:
      aNeed.Model().Clear();
      for (const TPercentIncomeLevelEvent& e : aValues.CustomEvents)
        aNeed.Model().Events().Add(e.EventType, e.Age, e.Years, e.Percent);
      break;
    case rpimPercent:
      if (aHasSpouse) {
        aNeed.SetFirstRetired(aValues.FirstRetireNeed);
        aNeed.SetBothRetired(aValues.BothRetireNeed);
        aNeed.SetSurvivor(aValues.SurvivorNeed);
      } else {
        aNeed.SetFirstRetired(aValues.ClientNeed);
      }
      break;
  }
  aNeed.Changed();
}

void AssignDollars(const TRetireIncomePageValues& aValues, TRetireIncomeDollarModel& aNeed, bool aHasSpouse) {
  if (aHasSpouse) {
    aNeed.SetFirstRetireIncome(MoneyOf(aValues.DollarFirst));
    aNeed.SetBothRetiredIncome(MoneyOf(aValues.DollarBoth));
    aNeed.SetSurvivorIncome(MoneyOf(aValues.DollarSurvivor));
  } else {
    aNeed.SetClientIncome(MoneyOf(aValues.DollarClient));
  }
  TRetireIncomeLevelChanges& changes = aNeed.IncomeLevelChanges();
  const bool hadChanges = !changes.IsEmpty();
  changes.Clear();
  for (const TRetireIncomeChangeRow& row : aValues.Changes) {
    const bool dollar = row.Method.value_or(ricmPercent) == ricmDollar;
    const std::optional<double>& value = dollar ? row.Dollar : row.Percent;
    if (!value || *value == 0 || !std::isfinite(*value)) continue;
    const int event = row.Event.value_or(riceAge);
    changes.Add(event >= riceAge && event <= riceYearsAfterRetire ? static_cast<TRetireIncomeChangeEvent>(event) : riceAge,
                row.EventValue.value_or(0), dollar ? ricmDollar : ricmPercent, *value);
  }
  if (hadChanges || !changes.IsEmpty()) aNeed.Invalidate();
}

}  // namespace

TRetirePercentIncomeMethod PercentMethodFromStored(std::optional<int> aStored, bool aModelsExist) {
  if (aStored == rpimModel) return aModelsExist ? rpimModel : rpimPercent;
  if (aStored == rpimCustom) return rpimCustom;
  return rpimPercent;
}

TRetireIncomeTaxNeutralMethod IncomeMethodFromStored(std::optional<int> aStored) {
  if (aStored == ritnmDollar || aStored == ritnmBudget) return static_cast<TRetireIncomeTaxNeutralMethod>(*aStored);
  return ritnmPercent;
}

void AssignRetireIncomeValues(const TRetireIncomePageValues& aValues, const TPercentIncomeModels* aModels,
                              TRetireCalcs& aRetireCalcs) {
  TRetireIncomeModels& models = aRetireCalcs.RetireValues().IncomeModels();
  models.SetIncomeMethod(aValues.IncomeMethod);
  aRetireCalcs.Settings().SetPreRetireCOLA(aValues.PreRetireCOLA);
  aRetireCalcs.Settings().SetRetireCOLA(aValues.RetireCOLA);
  TRetireNeedBase* need = models.ActiveModel();
  if (!need) return;
  need->SetDesireLifeExpectBalance(need->ModelClass()->AllowLifeExpectBalance() ? std::round(aValues.LifeExpectBalance)
                                                                              : 0);
  need->SetPercentOffset(aValues.PercentOffset);
  const bool hasSpouse = aRetireCalcs.HasSpouse();
  const TRetireIncomeTaxNeutralMethod method = models.IncomeMethod();
  switch (method) {
    case ritnmPercent: AssignPercents(aValues, aModels, models.PercentModel(), hasSpouse); break;
    case ritnmDollar:
      if (auto* dollars = dynamic_cast<TRetireIncomeDollarModel*>(need)) AssignDollars(aValues, *dollars, hasSpouse);
      break;
    case ritnmBudget: break;  // the budget comes with its own items
    default: throw EKIVUException("Unknown income tax method.  Unable to assign retirement income needs.");
  }
  TRetireCustomExpenses& expenses = need->CustomExpenses();
  const bool hadExpenses = !expenses.IsEmpty();
  expenses.Clear();
  if (method != ritnmBudget && aValues.SpecialExpenses)
    for (const TSpecialExpenseItem* item : *aValues.SpecialExpenses) expenses.Add(*item);
  if (hadExpenses || !expenses.IsEmpty()) models.Invalidate();
}

std::vector<TRetireIncomeCheck> RetireIncomeChecks(const TRetireIncomePageValues& aValues,
                                                   const TPercentIncomeModels* aModels, bool aHasSpouse,
                                                   bool aUseDollarModel) {
  std::vector<TRetireIncomeCheck> checks;
  if (aValues.IncomeMethod == ritnmBudget || aUseDollarModel) return checks;
  if (!aHasSpouse && aValues.PercentMethod == rpimPercent &&
      (aValues.ClientNeed < kMinPercent || aValues.ClientNeed > kMaxPercent))
    checks.push_back({TRetireIncomeCheck::ctClientNeed, false,
                      Format("Retirement income percent out of normal data range. (%.0f%% to %.0f%%)",
                             {kMinPercent, kMaxPercent})});
  if (aValues.PercentMethod == rpimModel && (!aValues.ModelID || !aModels || !aModels->ModelByID(*aValues.ModelID)))
    checks.push_back({TRetireIncomeCheck::ctModel, true, "Retirement income model is not valid."});
  if (aValues.PercentMethod == rpimCustom) {
    bool first = false;
    for (const TPercentIncomeLevelEvent& e : aValues.CustomEvents) first = first || e.EventType == rieFirstRetire;
    if (!first)
      checks.push_back({TRetireIncomeCheck::ctCustomEvents, true,
                        "Custom retirement income events must include the \"First Retirement\" event."});
  }
  return checks;
}

}  // namespace kivu
