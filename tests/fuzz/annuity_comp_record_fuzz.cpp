// A client's stored annuity comparison text: read, written and read again;
// the second reading must give the same record, and both funds' figures of
// what was read must be found or refused without fault.
#include <cstdlib>

#include "calculators/annuity_comparison/model/annuity_comp_record.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  fuzz::Expect([&] {
    const TAnnuityCompRecord first = TAnnuityCompRecord::FromText(fuzz::Bytes(aData, aSize));
    const TAnnuityCompRecord again = TAnnuityCompRecord::FromText(first.ToText());
    if (!(first == again)) std::abort();
    for (int k = 0; k < 2; ++k) AnnuityFundTexts(AnnuityCalc(first.Funds[k].Inputs), k + 1, true);
  });
  return 0;
}
