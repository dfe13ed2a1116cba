#include "gap_core/settings/special_expenses_config.h"

namespace kivu {

void TSpecialExpensesConfig::LoadSettings(TMemIniFile& aIni) {
  TBaseConfig::LoadSettings(aIni);
  FItems.LoadFromINIFile(true, SPECIAL_EXPENSES_DEFAULT_SECTION, aIni);
}

void TSpecialExpensesConfig::SaveSettings(TMemIniFile& aIni) {
  TBaseConfig::SaveSettings(aIni);
  FItems.SaveToINIFile(SPECIAL_EXPENSES_DEFAULT_SECTION, aIni);
}

}  // namespace kivu
