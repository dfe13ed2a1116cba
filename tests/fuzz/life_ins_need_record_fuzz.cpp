// A client's stored life insurance text: read, computed, written and read
// again; the second reading must give the same need as the first.
#include <cstdlib>

#include "calculators/life_insurance/model/life_ins_need_record.h"
#include "calculators/life_insurance/model/life_insurance_needs.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  fuzz::Expect([&] {
    const TLifeInsNeedRecord first = TLifeInsNeedRecord::FromText(fuzz::Bytes(aData, aSize));
    const TLifeInsNeedRecord again = TLifeInsNeedRecord::FromText(first.ToText());
    TLifeInsuranceNeedsCalculator a, b;
    first.ApplyTo(a);
    again.ApplyTo(b);
    if (a.TotalLifeInsNeeded() != b.TotalLifeInsNeeded()) std::abort();
  });
  return 0;
}
