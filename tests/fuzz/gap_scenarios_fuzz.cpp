// A client's stored what-if scenarios: with a first byte below 128 the bytes
// are one stored scenario text, otherwise the client's gap settings text with
// the scenario sections, read over a household with a spouse. Whatever is
// read is written and read again, and a second cycle gives the same text.
#include <cstdlib>
#include <memory>

#include "engine/register_engine_classes.h"
#include "engine/retire_calcs.h"
#include "fuzz_input.h"
#include "gap_core/scenarios/gap_scenario_config.h"
#include "gap_core/scenarios/gap_scenario_list.h"
#include "gap_core/scenarios/scenario_data_items.h"
#include "pension/register_ss_act_kind.h"
#include "pension/retire_person/retire_person.h"
#include "shared/ini_file.h"

namespace {

kivu::TRetireCalcs& Household() {
  static std::unique_ptr<kivu::TRetireCalcs> calcs = [] {
    kivu::RegisterEngineClasses();
    kivu::RegisterSocialSecurityActKind();
    auto c = std::make_unique<kivu::TRetireCalcs>(false, &kivu::NewRetirePerson);
    c->SetHasSpouse(true);
    return c;
  }();
  return *calcs;
}

void ScenarioText(const std::string& aText) {
  using namespace kivu;
  TScenarioDataItems first;
  first.LoadFromStr(aText);
  TScenarioDataItems second;
  second.LoadFromStr(first.SaveToStr());
  TScenarioDataItems third;
  third.LoadFromStr(second.SaveToStr());
  if (second.SaveToStr() != third.SaveToStr()) std::abort();
}

void GapSettings(const std::string& aText) {
  using namespace kivu;
  TScenarioDataItems defaults(STR_CURRENT_SCENARIO);
  TGapScenarioConfig config(Household());
  TGapScenarioList list(config, defaults);
  TMemIniFile ini;
  ini.LoadFromText(aText);
  list.LoadData(ini);
  TMemIniFile once;
  list.SaveData(once);
  list.LoadData(once);
  TMemIniFile twice;
  list.SaveData(twice);
  if (once.SaveToText() != twice.SaveToText()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  if (aSize == 0) return 0;
  const std::string text(fuzz::Bytes(aData + 1, aSize - 1));
  if (aData[0] < 128)
    fuzz::Expect([&] { ScenarioText(text); });
  else
    fuzz::Expect([&] { GapSettings(text); });
  return 0;
}
