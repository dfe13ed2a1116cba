#include "gap_core/scenarios/scenario_pruning.h"

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "gap_core/scenarios/gap_scenario_config.h"
#include "gap_core/scenarios/scenario_data_items.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "pension/federal_account.h"
#include "pension/pension_account.h"
#include "model/income_need/custom_expenses.h"
#include "model/income_need/retire_need_base.h"
#include "pension/retire_person/retire_person.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "plans/custom/custom_prompt_data.h"

namespace kivu {
namespace {

bool DBItemFits(const TScenarioDataItem& aItem, const TRetirePerson& aPerson) {
  if (aItem.ItemType() != sitCustomPrompt) return true;
  if (aItem.PlanID() != aPerson.PlanID()) return false;
  const TPensionAccount* pension = aPerson.Pension();
  return pension && pension->Custom().Prompts().GetPromptExists(aItem.PromptName());
}

bool PlanItemFits(const TScenarioDataItem& aItem, const TGapScenarioConfig& aConfig) {
  const TClientSpouse cs = aItem.ClientSpouse();
  const TRetirePerson* person = aConfig.Person(cs);
  if (!person) return false;  // a spouse item without a spouse
  const TRetireScenarioDataType type = aItem.DataType();
  switch (person->PlanType()) {
    case pptDB: {
      if (IsScenarioDBType(type)) return DBItemFits(aItem, *person);
      const TFederalAccount* fed = aConfig.GetFedAct(cs);
      if (!fed) return false;
      return !IsScenarioRothType(type) || fed->TSPRothAct().Active();
    }
    case pptDC: {
      if (!IsScenarioRothType(type)) return true;
      const TDCAccount* dc = person->DCAct();
      return dc && dc->RothAct().Active();
    }
    default:
      return false;
  }
}

bool IsRetirementInvestmentType(TRetireScenarioDataType aType) {
  return (aType >= rsdtSavingsContribDollar && aType <= rsdtSavingsDistPercent) ||
         (aType >= rsdtSavingsActive && aType <= rsdtSavingsContribMethod) || aType == rsdtAnnuityActive;
}

bool ExpenseItemFits(const TScenarioDataItem& aItem, const TGapScenarioConfig& aConfig) {
  if (aItem.ItemType() != sitAccount) return false;
  const TRetireNeedBase* model = aConfig.RC().RetireValues().ActiveIncomeModel();
  return model && model->CustomExpenses().IDExists(aItem.ActID());
}

}  // namespace

bool ScenarioItemFits(const TScenarioDataItem& aItem, const TGapScenarioConfig& aConfig) {
  const TRetireScenarioDataType type = aItem.DataType();
  // Every spouse value goes with the spouse, not only the plan's: a spouse's
  // retirement age without a spouse would be a scenario of nothing.
  if (aItem.ClientSpouse() == csSpouse && !aConfig.ShowSpouse()) return false;
  if (IsScenarioPlanType(type)) return PlanItemFits(aItem, aConfig);
  if (IsRetirementInvestmentType(type)) return false;
  if (type == radtSpecialExpenseActive) return ExpenseItemFits(aItem, aConfig);
  return true;
}

void PruneScenarioItems(TScenarioDataItems& aItems, const TGapScenarioConfig& aConfig) {
  for (int i = aItems.Count() - 1; i >= 0; --i)
    if (!ScenarioItemFits(*aItems[i], aConfig)) aItems.Delete(i);
}

}  // namespace kivu
