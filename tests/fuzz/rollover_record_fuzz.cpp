// A client's stored lump-sum transfer text: read, written and read again;
// the second reading must give the same record, and the projection of what
// was read must run.
#include <cstdlib>

#include "calculators/lump_sum_transfer/model/rollover_record.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  fuzz::Expect([&] {
    const TRolloverRecord first = TRolloverRecord::FromText(fuzz::Bytes(aData, aSize));
    const TRolloverRecord again = TRolloverRecord::FromText(first.ToText());
    if (!(first == again)) std::abort();
    const std::vector<TRolloverRow> rows = CalculateTransfer(first.Inputs);
    if (static_cast<int>(rows.size()) != first.Inputs.NumberOfYears) std::abort();
  });
  return 0;
}
