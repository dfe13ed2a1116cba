#include "gap_core/scenarios/scenario_editor_items.h"

#include <algorithm>
#include <array>

#include "gap_core/settings/pension_config.h"
#include "plans/plan_utilities.h"
#include "shared/enum_info.h"

namespace kivu {
namespace {

using S = TScenarioEditorShape;

std::vector<TScenarioChoice> Choices(std::initializer_list<const char*> aTexts) {
  std::vector<TScenarioChoice> result;
  int value = 0;
  for (const char* text : aTexts) result.push_back({value++, text});
  return result;
}

std::vector<TScenarioChoice> TSPAnnuityChoices() {
  std::vector<TScenarioChoice> result;
  for (int option = tao1A; option <= tao5D; ++option) result.push_back({option, TSPAnnuityCaption(option)});
  return result;
}

TScenarioEditorItemDef Money(const char* aName, double aMin, double aMax, std::string aFormat, bool aNotNullable,
                             bool aLeft = false) {
  TScenarioEditorItemDef def;
  def.Name = aName;
  def.Shape = S::Currency;
  def.Min = aMin;
  def.Max = aMax;
  def.Format = std::move(aFormat);
  def.NotNullable = aNotNullable;
  def.LeftAligned = aLeft;
  return def;
}

TScenarioEditorItemDef Spin(const char* aName, double aMin, double aMax, bool aPostsAtOnce = false) {
  TScenarioEditorItemDef def;
  def.Name = aName;
  def.Shape = S::Spin;
  def.Min = aMin;
  def.Max = aMax;
  def.PostsAtOnce = aPostsAtOnce;
  return def;
}

TScenarioEditorItemDef Choice(const char* aName, std::vector<TScenarioChoice> aChoices, bool aPostsAtOnce,
                              bool aLeft = false) {
  TScenarioEditorItemDef def;
  def.Name = aName;
  def.Shape = S::Choice;
  def.Choices = std::move(aChoices);
  def.PostsAtOnce = aPostsAtOnce;
  def.LeftAligned = aLeft;
  return def;
}

std::array<TScenarioEditorItemDef, kScenarioEditorItemCount> MakeDefs() {
  std::array<TScenarioEditorItemDef, kScenarioEditorItemCount> d;
  d[eriContribDollar] = Money("eriContribDollar", 0, 999999, "", true, true);
  d[eriContribDollar].Ellipsis = true;
  d[eriContribPercent] = Money("eriContribPercent", 0, 90, ",0.000%;(,0.000%)", true);
  d[eriContribPercent].Ellipsis = true;
  d[eriROR] = Money("eriROR", 0, 12, ",0.0000%;(,0.0000%)", true, true);
  d[eriInflation] = Money("eriInflation", 0, 12, ",0.0000%;(,0.0000%)", true);
  d[eriPayoutPercent] = Money("eriPayoutPercent", 0, 100, ",0.0000%;(,0.0000%)", true);
  d[eriSSBenefit] = Money("eriSSBenefit", 0, 9999, "$,0;($,0)", true);
  d[eriIncomePercent] = Money("eriIncomePercent", 10, 500, ",0.00%;(,0.00%)", true);
  d[eriLIfeExpectAge] = Money("eriLIfeExpectAge", 60, 120, ",0.00;(,0.00)", true);
  d[eriLifeExpectPercentile] =
      Money("eriLifeExpectPercentile", kMinLifeExpectPercentile, kMaxLifeExpectPercentile, ",0.00%;(,0.00%)", true);
  d[eriLifeExpectAdj] = Money("eriLifeExpectAdj", kMinLifeExpectAdjust, kMaxLifeExpectAdjust, ",0.00;(,0.00)", true);
  d[eriCheckBox].Name = "eriCheckBox";
  d[eriCheckBox].Shape = S::CheckBox;
  d[eriCheckBox].PostsAtOnce = true;
  d[eriTaxDeduct] = Money("eriTaxDeduct", 0, 999999, "$,0;($,0)", true);
  d[eriTaxRate] = Money("eriTaxRate", 0, 50, ",0%;(,0%)", true);
  d[eriTaxRate2Dec] = Money("eriTaxRate2Dec", 0, 100, ",0.00%;(,0.00%)", false);
  d[eriAnnuityRate] = Money("eriAnnuityRate", 0, 50, "", false);
  d[eriAnnuityReduceMethod] =
      Choice("eriAnnuityReduceMethod", Choices({"No Reduction", "First Death", "Owner's Death"}), true);
  d[eriAnnuityReduceValue] = Money("eriAnnuityReduceValue", 0, 100, ",0.####%;(,0.####%)", true, true);
  d[eriTSPAnnuityTypes] = Choice("eriTSPAnnuityTypes", TSPAnnuityChoices(), true, true);
  d[eriRetireAge] = Spin("eriRetireAge", 40, 85);
  d[eriRetireMonth] = Choice("eriRetireMonth",
                             Choices({"January", "February", "March", "April", "May", "June", "July", "August",
                                      "September", "October", "November", "December"}),
                             false);
  // The start methods a scenario can choose; the claiming scenario is not one of them.
  d[eriSSStartAgeMethod] = Choice("eriSSStartAgeMethod",
                                  Choices({"Do Not Calculate", "Retirement or 62 (Latter of)",
                                           "Age No Penalty Occurs", "Specified Age"}),
                                  true);
  d[eriSSStartAge] = Money("eriSSStartAge", 62, 70, ",0.00;(,0.00)", false);
  d[eriPayoutDollar] = Money("eriPayoutDollar", 0, 999999, "", false);
  d[eriPayoutMethodsNoTSP] = Choice("eriPayoutMethodsNoTSP", {}, false);
  d[eriPayoutMethodsWithTSP] = Choice("eriPayoutMethodsWithTSP", {}, false);
  d[eriAdjIncome] = Spin("eriAdjIncome", -90, 200, true);
  d[eriFlatTax] = Spin("eriFlatTax", 0, 50);
  return d;
}

}  // namespace

const TScenarioEditorItemDef& ScenarioEditorItemDef(TScenarioEditorItemKind aKind) {
  static const std::array<TScenarioEditorItemDef, kScenarioEditorItemCount> defs = MakeDefs();
  return defs.at(static_cast<std::size_t>(aKind));
}

double HoldToItemRange(TScenarioEditorItemKind aKind, double aValue) {
  const TScenarioEditorItemDef& def = ScenarioEditorItemDef(aKind);
  if (def.Min) aValue = std::max(aValue, *def.Min);
  if (def.Max) aValue = std::min(aValue, *def.Max);
  return aValue;
}

std::vector<TScenarioChoice> ScenarioPayoutMethodChoices(const TPensionConfig& aConfig, bool aWithTSP) {
  TRetirePayoutMethodSet exclude;
  if (!aWithTSP) exclude.Include(rpmTSPAnnuity);
  std::vector<TPayoutMethodItem> items;
  AssignPayoutMethodItems(items, aConfig.GetAvailablePayoutMethods(exclude));
  std::vector<TScenarioChoice> result;
  for (const TPayoutMethodItem& item : items) result.push_back({item.Value, item.Caption});
  return result;
}

std::string PayoutMethodName(TRetirePayoutMethod aMethod) {
  if (aMethod < rpmAnnuitize || aMethod > rpmMarketResponsive) return {};
  return std::string(EnumText(aMethod));
}

std::string TSPAnnuityCaption(int aOption) {
  if (aOption < tao1A || aOption > tao5D) return {};
  return std::string(EnumText(static_cast<TFedTSPAnnuityOption>(aOption)));
}

std::string AnnuityReduceMethodName(int aMethod) {
  static const char* const names[] = {"No Reduction", "First Death", "Owner's Death"};
  return aMethod >= 0 && aMethod < 3 ? names[aMethod] : std::string();
}

}  // namespace kivu
