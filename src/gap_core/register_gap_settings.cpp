#include "gap_core/register_gap_settings.h"

#include "gap_core/settings/default_setup.h"
#include "gap_core/settings/gap_chart_config.h"
#include "gap_core/settings/pension_budget_config.h"
#include "gap_core/settings/pension_config.h"
#include "gap_core/settings/pension_max_config.h"
#include "gap_core/settings/retire_alloc_config.h"
#include "gap_core/settings/retire_income_levels.h"
#include "gap_core/settings/special_expenses_config.h"
#include "model/accum/new_account_defaults.h"
#include "settings/config.h"

namespace kivu {

void RegisterGapSettingsClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSetupClass<TPensionConfig>("PENSION_CONFIG");
  RegisterSetupClass<TPensionMaxConfig>(TPensionMaxConfig::SectionName);
  RegisterSetupClass<TDefaultSetup>("Default");
  RegisterSetupClass<TGapChartConfig>(TGapChartConfig::SectionName);
  RegisterSetupClass<TRetireAllocConfig>("GapAllocations");
  RegisterSetupClass<TRetirencomeLevels>(TRetirencomeLevels::SectionName);
  RegisterSetupClass<TSpecialExpensesConfig>(TSpecialExpensesConfig::SectionName);
  RegisterSetupClass<TPensionBudgetConfig>(TPensionBudgetConfig::SectionName);
  SetNewAccountDefaultsSource([](TRetirePayoutMethodSet aExclude) -> std::optional<TNewAccountDefaults> {
    TConfig* config = GetConfig();
    TDefaultSetup* setup = config ? config->Get<TDefaultSetup>(TDefaultSetup::SectionName) : nullptr;
    if (!setup) return std::nullopt;
    TNewAccountDefaults defaults;
    defaults.PayoutMethod = setup->GetGapPayoutMethod(aExclude);
    defaults.PreRetireROR = setup->PreRetireRate();
    defaults.RetireROR = setup->RetireRate();
    defaults.PayoutPercent = setup->PayoutPercent();
    return defaults;
  });
}

}  // namespace kivu
