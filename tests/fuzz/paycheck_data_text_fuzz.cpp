// A stored paycheck's INI text: its state prompt lines filtered, merged back
// and filtered again (the second filtering must give the same lines), and
// its quick-maximum options, W-4 amounts and last year's wages read within
// their ranges.
#include <cstdlib>
#include <string>

#include "datamodules/pay_calc_data_text.h"
#include "fuzz_input.h"
#include "paycheck/paycheck.h"
#include "shared/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  fuzz::Expect([&] {
    const std::string text(fuzz::Bytes(aData, aSize));
    const std::string prompts = FilterStateCustomPrompts(text);
    if (FilterStateCustomPrompts(MergeStateCustomPrompts(TMemIniFile(), prompts)) != prompts) std::abort();
    TMemIniFile ini;
    ini.LoadFromText(text);
    TPaycheckConfig config;
    TPaycheck paycheck(&config);
    LoadQuickMaxOptions(ini, paycheck);
    LoadW4StepAmounts(ini, paycheck);
    LoadPriorYearWages(ini, paycheck);
    if (paycheck.MaxTSAIncOption() < 0 || paycheck.MaxTSAIncOption() > pqmiccProportional) std::abort();
    if (paycheck.Max457IncPropOption() < 0 || paycheck.Max457IncPropOption() > pqmpicRoth) std::abort();
    if (paycheck.FedOtherIncome() < Currency(0)) std::abort();
    if (paycheck.PriorYearWages() < Currency(0) || paycheck.PriorYearWages() > Currency(100000000)) std::abort();
  });
  return 0;
}
