// A paycheck's stored deduction list: read, written and read again; the
// second reading must give the same items as the first.
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "paycheck/paycheck_deduct_items.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  fuzz::Expect([&] {
    TPaycheckDeductItems first, again;
    first.SetText(std::string(fuzz::Bytes(aData, aSize)));
    again.SetText(first.Text());
    if (first.Count() != again.Count()) std::abort();
    for (int i = 0; i < first.Count(); ++i)
      if (first.Items(i).Value != again.Items(i).Value) std::abort();
  });
  return 0;
}
