// The stored claiming scenarios of a client (its Social Security Storage
// text), read over a couple's data on a fixed day: listed, looked up by ID,
// and written back with the sections that were left out.
#include "datamodules/ss_stored_scenarios.h"
#include "fuzz_input.h"
#include "model/social_security/ss_input_data.h"
#include "model/social_security/ss_scenarios.h"
#include "shared/rtl/clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  const TDateTime today = EncodeDate(2025, 6, 30);
  ScopedFixedClock clock(today);
  TSocialSecurityData data;
  data.FIncludeSpouse = true;
  data.Client().SetDOB(EncodeDate(1964, 1, 15));
  data.Spouse().SetDOB(EncodeDate(1963, 5, 20));
  data.CalcPersons();
  const std::string storage(fuzz::Bytes(aData, aSize));
  TSSScenarios list;
  TSSStorageContents contents;
  fuzz::Expect([&] { contents = ReadSSStorage(storage, data, list, today); });
  for (const TSSStoredSection& section : contents.Sections)
    if (section.ID >= 0) fuzz::Expect([&] { FindSSStoredScenario(storage, section.ID, data, today); });
  fuzz::Expect([&] { WriteSSStorage(&list, true, contents.LeftOut()); });
  return 0;
}
