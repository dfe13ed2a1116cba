#include "gap_core/scenarios/scenario_list_items.h"

#include <cmath>

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "gap_core/scenarios/gap_scenario_config.h"
#include "gap_core/scenarios/scenario_data_items.h"
#include "pension/pension_account.h"
#include "model/income_need/custom_expenses.h"
#include "model/income_need/retire_need_base.h"
#include "pension/retire_person/retire_person.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_defs.h"
#include "shared/money_routines.h"

namespace kivu {
namespace {

constexpr TClientSpouse kPersons[] = {csClient, csSpouse};

TRetireScenarioDataType PromptType(TClientSpouse aCS) {
  return aCS == csSpouse ? rsdtSpouseDBCustomField : rsdtClientDBCustomField;
}

bool IsListType(TRetireScenarioDataType aType) {
  return aType == radtSpecialExpenseActive || aType == rsdtClientDBCustomField || aType == rsdtSpouseDBCustomField;
}

// The prompts the editor offers: a print notation holds no value.
bool IsScenarioPrompt(const TCustomPromptData& aData) {
  const TCustomPromptDef* def = aData.PromptDef();
  return def && def->PromptType() != cetPrintNotation && def->ShowInScenarioEditor();
}

bool IsContribPrompt(const TCustomPromptData& aData) {
  return aData.PromptDef() && aData.PromptDef()->PromptType() == cetContrib;
}

}  // namespace

Variant ScenarioPromptVariant(const ScriptValue& aValue) {
  switch (aValue.Kind()) {
    case ScriptValueKind::svkBoolean:
      return Variant(aValue.AsBoolean());
    case ScriptValueKind::svkInteger:
      return Variant(static_cast<std::int64_t>(aValue.AsInteger()));
    case ScriptValueKind::svkDouble:
      return Variant(aValue.AsDouble());
    case ScriptValueKind::svkCurrency:
      return Variant(aValue.AsCurrency());
    case ScriptValueKind::svkDate:
      return Variant(aValue.AsDouble());
    case ScriptValueKind::svkString:
      return Variant(aValue.AsString());
    case ScriptValueKind::svkNull:
      return Variant::Null();
    default:
      return Variant();
  }
}

ScriptValue ScenarioPromptScriptValue(const Variant& aValue) {
  switch (aValue.Kind()) {
    case Variant::vkBoolean:
      return ScriptValue(aValue.AsBoolean());
    case Variant::vkInteger:
      return ScriptValue(aValue.AsInteger());
    case Variant::vkDouble:
      return ScriptValue(aValue.AsDouble());
    case Variant::vkCurrency:
      return ScriptValue(aValue.AsCurrency());
    case Variant::vkDate:
      return ScriptValue(aValue.ToDouble());
    case Variant::vkString:
      return ScriptValue(aValue.AsString());
    case Variant::vkNull:
      return ScriptValue::Null();
    case Variant::vkEmpty:
      break;
  }
  return ScriptValue();
}

namespace {

TRetireNeedBase* ActiveNeed(const TGapScenarioConfig& aConfig) {
  return aConfig.RC().RetireValues().ActiveIncomeModel();
}

bool ApplyPrompt(TCustomPromptData& aData, const TScenarioDataItem& aItem) {
  bool changed = false;
  if (aItem.StoreContribInfo()) {
    if (!IsContribPrompt(aData)) return false;
    if (aData.ContribMethod() != aItem.ContribMethod()) {
      aData.SetContribMethod(aItem.ContribMethod());
      changed = true;
    }
    // The amount of the other method first, so the chosen one sets the value.
    if (aItem.ContribMethod() == ccmDollar) {
      if (ValuesDiffer(aData.ContribPercent(), aItem.ContribPercent())) aData.SetContribPercent(aItem.ContribPercent());
      if (CurrencyDiffers(aData.ContribDollar(), aItem.ContribDollar())) {
        aData.SetContribDollar(aItem.ContribDollar());
        changed = true;
      }
    } else {
      if (CurrencyDiffers(aData.ContribDollar(), aItem.ContribDollar())) aData.SetContribDollar(aItem.ContribDollar());
      if (ValuesDiffer(aData.ContribPercent(), aItem.ContribPercent())) {
        aData.SetContribPercent(aItem.ContribPercent());
        changed = true;
      }
    }
    return changed;
  }
  const ScriptValue value = ScenarioPromptScriptValue(aItem.Value());
  if (value.IsEmpty() || SamePromptValue(aData.Value(), value)) return false;
  aData.SetValue(value);
  return true;
}

}  // namespace

void CaptureScenarioListItems(const TGapScenarioConfig& aConfig, TScenarioDataItems& aItems) {
  if (TRetireNeedBase* need = ActiveNeed(aConfig))
    for (const TRetireCustomExpense* expense : need->CustomExpenses())
      aItems.Add(radtSpecialExpenseActive, expense->ID(), Variant(expense->Active()));
  for (TClientSpouse cs : kPersons) {
    TRetirePerson* person = aConfig.Person(cs);
    TPensionAccount* pension = person ? person->Pension() : nullptr;
    if (!pension) continue;
    const int plan = pension->PlanID();
    for (const TCustomPromptData* data : pension->Custom().Prompts()) {
      if (!IsScenarioPrompt(*data)) continue;
      if (IsContribPrompt(*data))
        aItems.Add(PromptType(cs), plan, data->ContribDollar(), data->ContribPercent(), data->ContribMethod(),
                   data->Name());
      else
        aItems.Add(PromptType(cs), plan, ScenarioPromptVariant(data->Value()), data->Name());
    }
  }
}

void CopyScenarioListItems(const TScenarioDataItems& aFrom, TScenarioDataItems& aTo) {
  for (const TScenarioDataItem* item : aFrom) {
    if (!IsListType(item->DataType())) continue;
    if (item->ItemType() == sitAccount)
      aTo.Add(item->DataType(), item->ActID(), item->Value());
    else if (item->ItemType() == sitCustomPrompt && item->StoreContribInfo())
      aTo.Add(item->DataType(), item->PlanID(), item->ContribDollar(), item->ContribPercent(), item->ContribMethod(),
              item->PromptName());
    else if (item->ItemType() == sitCustomPrompt)
      aTo.Add(item->DataType(), item->PlanID(), item->Value(), item->PromptName());
  }
}

bool ApplyScenarioListItems(TGapScenarioConfig& aConfig, const TScenarioDataItems& aItems) {
  bool changed = false;
  if (TRetireNeedBase* need = ActiveNeed(aConfig))
    for (TRetireCustomExpense* expense : need->CustomExpenses()) {
      const TScenarioDataItem* item = aItems.ByType(radtSpecialExpenseActive, expense->ID(), true);
      if (!item || !item->Value().IsNumeric()) continue;
      const bool active = item->Value().ToDouble() != 0;
      if (active == expense->Active()) continue;
      expense->SetActive(active);
      changed = true;
    }
  for (TClientSpouse cs : kPersons) {
    TRetirePerson* person = aConfig.Person(cs);
    TPensionAccount* pension = person ? person->Pension() : nullptr;
    if (!pension) continue;
    bool personChanged = false;
    for (TCustomPromptData* data : pension->Custom().Prompts()) {
      if (!IsScenarioPrompt(*data)) continue;
      if (const TScenarioDataItem* item = aItems.ByType(PromptType(cs), pension->PlanID(), true, data->Name()))
        personChanged = ApplyPrompt(*data, *item) || personChanged;
    }
    if (personChanged) person->Invalidate();
    changed = changed || personChanged;
  }
  if (changed) aConfig.RC().Invalidate();
  return changed;
}

}  // namespace kivu
