// The income-need settings of a settings INI text: the predefined income
// models and the default special expenses, each read, written and read again.
#include "fuzz_input.h"
#include "gap_core/settings/retire_income_levels.h"
#include "gap_core/settings/special_expenses_config.h"
#include "shared/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  const std::string text(fuzz::Bytes(aData, aSize));
  fuzz::Expect([&] {
    TMemIniFile ini;
    ini.LoadFromText(text);
    TRetirencomeLevels levels;
    levels.LoadSettings(ini);
    levels.SaveSettings(ini);
    levels.LoadSettings(ini);
  });
  fuzz::Expect([&] {
    TMemIniFile ini;
    ini.LoadFromText(text);
    TSpecialExpensesConfig expenses;
    expenses.LoadSettings(ini);
    expenses.SaveSettings(ini);
    expenses.LoadSettings(ini);
  });
  return 0;
}
