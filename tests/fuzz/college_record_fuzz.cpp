// A client's college funding record text: read into the model, written out
// and read again; the second reading writes the same text.
#include "calculators/college_funding/model/college_funding_calc.h"
#include "calculators/college_funding/model/college_record_text.h"
#include "calculators/college_funding/model/college_setup.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  const std::string text(fuzz::Bytes(aData, aSize));
  fuzz::Expect([&] {
    TCollegeSetup setup;
    TCollegeFundingCalc calc(&setup);
    LoadCollegeRecordText(calc, text);
    const std::string written = BuildCollegeRecordText(calc);
    TCollegeFundingCalc again(&setup);
    LoadCollegeRecordText(again, written);
    if (BuildCollegeRecordText(again) != written) __builtin_trap();
  });
  return 0;
}
