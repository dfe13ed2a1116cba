#pragma once
// The shared editor definitions of the scenario editor: one item per kind of
// value with its range, display format and choice list. Client and spouse,
// pre-tax and Roth editors of one kind share the item. Plain data: the
// window builds its repository items from these.
#include <optional>
#include <string>
#include <vector>

#include "model/model_enums.h"

namespace kivu {

class TPensionConfig;

enum TScenarioEditorItemKind : int {
  eriContribDollar,
  eriContribPercent,
  eriROR,
  eriInflation,
  eriPayoutPercent,
  eriSSBenefit,
  eriIncomePercent,
  eriLIfeExpectAge,
  eriLifeExpectPercentile,
  eriLifeExpectAdj,
  eriCheckBox,
  eriTaxDeduct,
  eriTaxRate,
  eriTaxRate2Dec,
  eriAnnuityRate,
  eriAnnuityReduceMethod,
  eriAnnuityReduceValue,
  eriTSPAnnuityTypes,
  eriRetireAge,
  eriRetireMonth,
  eriSSStartAgeMethod,
  eriSSStartAge,
  eriPayoutDollar,
  eriPayoutMethodsNoTSP,
  eriPayoutMethodsWithTSP,
  eriAdjIncome,
  eriFlatTax,
};
inline constexpr int kScenarioEditorItemCount = eriFlatTax + 1;

// The limits of the life-expectancy editors, shared with the person records.
inline constexpr double kMinLifeExpectAdjust = -20;
inline constexpr double kMaxLifeExpectAdjust = 30;
inline constexpr double kMinLifeExpectPercentile = 10;
inline constexpr double kMaxLifeExpectPercentile = 99;

enum class TScenarioEditorShape { Currency, Spin, CheckBox, Choice };

struct TScenarioChoice {
  int Value = 0;
  std::string Text;
  friend bool operator==(const TScenarioChoice&, const TScenarioChoice&) = default;
};

struct TScenarioEditorItemDef {
  std::string Name;
  TScenarioEditorShape Shape = TScenarioEditorShape::Currency;
  std::optional<double> Min, Max;
  // Positive;negative picture; empty keeps the editor's own.
  std::string Format;
  bool LeftAligned = false;
  bool NotNullable = false;
  // An extra ellipsis button that opens the contribution-method menu.
  bool Ellipsis = false;
  bool PostsAtOnce = false;
  std::vector<TScenarioChoice> Choices;
};

const TScenarioEditorItemDef& ScenarioEditorItemDef(TScenarioEditorItemKind aKind);
// The value held to the item's range (unchanged without one).
double HoldToItemRange(TScenarioEditorItemKind aKind, double aValue);

// The payout methods a person's payout-method editors offer: those the
// settings allow, less the TSP annuity unless the person has a federal plan.
std::vector<TScenarioChoice> ScenarioPayoutMethodChoices(const TPensionConfig& aConfig, bool aWithTSP);
// The method's display name ("Annuitize" … "Market Responsive").
std::string PayoutMethodName(TRetirePayoutMethod aMethod);
// The caption of a TSP annuity option; empty outside 0..17.
std::string TSPAnnuityCaption(int aOption);
// "No Reduction", "First Death", "Owner's Death"; empty for another value.
std::string AnnuityReduceMethodName(int aMethod);

}  // namespace kivu
