// The INI texts a client file keeps for the model: the special expenses, a
// contribution schedule, an annuity's settings and a pension's customised
// option values, each loaded into the object that owns it. The first byte chooses the reader.
#include <sstream>

#include "fuzz_input.h"
#include "model/accounts/account_fixture.h"
#include "model/accounts/income_acts/annuity_income_acts.h"
#include "pension/db_option_values.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/custom_contrib_config.h"
#include "model/income_need/special_expenses.h"
#include "shared/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  if (aSize == 0) return 0;
  const int which = aData[0] % 4;
  const std::string text(fuzz::Bytes(aData + 1, aSize - 1));
  test::Household home;
  fuzz::Expect([&] {
    switch (which) {
      case 0: {
        TMemIniFile ini;
        ini.LoadFromText(text);
        TSpecialExpenseItems items(home.Client.get());
        items.LoadFromINIFile(false, "Expenses", ini);
        TMemIniFile saved;
        items.SaveToINIFile("Expenses", saved);
        break;
      }
      case 1: {
        TCustomContribConfig config(home.Client.get());
        for (auto type : {ccetAge, ccetCalendarYear, ccetDate, ccetYears}) {
          config.SetChangeEventType(type);
          fuzz::Expect([&] {
            config.Events().LoadFromString(radmPercentOfPay, type, text);
            config.Events().SaveToString(type);
          });
        }
        break;
      }
      case 3: {
        CustomValuesReadable(text);
        TDBActOptionValuesList options(2);
        options[0].Primary = true;
        options[1].OptionID = 1;
        options[1].EditSpouseDollar = options[1].EditSpousePercent = true;
        int active = -1;
        std::istringstream in(text);
        LoadCustomValues(in, options, active);
        std::ostringstream out;
        SaveCustomValues(out, options, active);
        break;
      }
      default: {
        TMemIniFile ini;
        ini.LoadFromText(text);
        TRetireAnnuityIncomeActs acts{&home.Mgr};
        TRetireAnnuityIncomeAct* act = acts.AddAccount(1);
        act->LoadFromINIFile(ini);
        TMemIniFile saved;
        act->SaveToINIFile(saved);
        break;
      }
    }
  });
  return 0;
}
