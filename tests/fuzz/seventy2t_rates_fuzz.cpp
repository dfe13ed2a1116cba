// The 72(t) rate list's readers: the settings text with its rate sections,
// the shipped list's text, and a rate-service reply decoded as a rate array
// and taken into the list.
#include <string>

#include "calculators/seventy2t/model/seventy2t_setup.h"
#include "fuzz_input.h"
#include "shared/ini_file.h"
#include "settings/web/bin_message.h"
#include "settings/web/called_service_types.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  const std::string text(fuzz::Bytes(aData, aSize));
  fuzz::Expect([&] {
    TMemIniFile ini;
    ini.LoadFromText(text);
    T72tSetup setup;
    setup.LoadSettings(ini);
    if (setup.Rates().Count() > T72Rates::kMaxRates) __builtin_trap();
    TDateTime date = 0;
    setup.Rates().GetCurrentRate(date);
    TMemIniFile saved;
    setup.SaveSettings(saved);
  });
  fuzz::Expect([&] {
    T72Rates rates;
    Read72tRateListText(text, rates);
    if (rates.Count() > T72Rates::kMaxRates) __builtin_trap();
  });
  fuzz::Expect([&] {
    TROMessageData message = TROBinMessage().Decode(text);
    for (const TWireField& field : message.Values) {
      TSeventy2TRateArray rates;
      fuzz::Expect([&] {
        rates.FromWire(field.second);
        T72tSetup setup;
        setup.ReplaceRates(rates);
      });
    }
  });
  return 0;
}
