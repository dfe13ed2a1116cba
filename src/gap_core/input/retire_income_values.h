#pragma once
// What the Retirement Income page hands to the projection, and the hand-off
// itself: the income-need method, the percents of pay (one rate, the three
// household stages, a predefined model or the client's own events), the
// monthly amounts with their later changes, the COLAs, the cash wanted at
// life expectancy and the special expenses. The page (or the stored rows,
// read by the page's row reader) fills the values; the hand-off is the same
// for both.
#include <optional>
#include <string>
#include <vector>

#include "engine/retire_income_percent_model.h"
#include "model/income_need/income_need_enums.h"
#include "model/model_enums.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TRetireCalcs;
class TSpecialExpenseItems;

// One row of the later changes of a dollar need, as stored (nulls as none).
struct TRetireIncomeChangeRow {
  std::optional<int> Event;
  std::optional<double> EventValue;
  std::optional<int> Method;
  std::optional<double> Percent;
  std::optional<double> Dollar;
};

struct TRetireIncomePageValues {
  TRetireIncomeTaxNeutralMethod IncomeMethod = ritnmPercent;
  TRetirePercentIncomeMethod PercentMethod = rpimPercent;
  double PreRetireCOLA = 0;
  double RetireCOLA = 0;
  double LifeExpectBalance = 0;
  double PercentOffset = 0;
  // Percent of pay: a single client's rate, or the household's three.
  double ClientNeed = 0;
  double FirstRetireNeed = 0;
  double BothRetireNeed = 0;
  double SurvivorNeed = 0;
  // The chosen predefined model's ID (none while nothing is chosen).
  std::optional<int> ModelID;
  // The client's own events, in grid order.
  std::vector<TPercentIncomeLevelEvent> CustomEvents;
  // Monthly amounts (today's dollars, or after taxes under the tax-wise method).
  double DollarClient = 0;
  double DollarFirst = 0;
  double DollarBoth = 0;
  double DollarSurvivor = 0;
  std::vector<TRetireIncomeChangeRow> Changes;
  // The client's special expenses (not owned; none: the projection gets none).
  const TSpecialExpenseItems* SpecialExpenses = nullptr;
};

// The stored percent method as the page shows it: a predefined model only
// while one exists.
TRetirePercentIncomeMethod PercentMethodFromStored(std::optional<int> aStored, bool aModelsExist);
// A stored need method of 3 or more (or none) reads as the percent method.
TRetireIncomeTaxNeutralMethod IncomeMethodFromStored(std::optional<int> aStored);

// Hands the values to the projection's income models. aModels: the
// predefined models (may be null: a chosen model then adds no events).
// An income method the models do not know raises EKIVUException.
void AssignRetireIncomeValues(const TRetireIncomePageValues& aValues, const TPercentIncomeModels* aModels,
                              TRetireCalcs& aRetireCalcs);

// The page's checks on the percent path (none under the dollar or budget
// method): the single client's rate out of range (a warning), a chosen model
// that does not exist, custom events without a "First Retirement" event.
struct TRetireIncomeCheck {
  enum TTarget { ctClientNeed, ctModel, ctCustomEvents };
  TTarget Target;
  bool Error;
  std::string Message;
};
std::vector<TRetireIncomeCheck> RetireIncomeChecks(const TRetireIncomePageValues& aValues,
                                                   const TPercentIncomeModels* aModels, bool aHasSpouse,
                                                   bool aUseDollarModel);

}  // namespace kivu
