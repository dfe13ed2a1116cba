// A schema description text compared with an expected one, and a source text
// normalised the way schema sources are before they are compared.
#include <sstream>

#include "db/schema/schema_description.h"
#include "db/schema/schema_texts.h"
#include "fuzz_input.h"

namespace {

// Every 16th line of the expected schema: lines of every kind to compare
// with, without the cost of listing the whole schema as missing per input.
kivu::TSchemaDescription SampledExpectedSchema() {
  std::istringstream in(kivu::ExpectedSchemaText());
  std::string line, sample;
  for (int i = 0; std::getline(in, line); ++i)
    if (i % 16 == 0) sample += line + "\n";
  return kivu::TSchemaDescription::FromText(sample);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  const std::string text(fuzz::Bytes(aData, aSize));
  static const TSchemaDescription expected = SampledExpectedSchema();
  fuzz::Expect([&] {
    const TSchemaDescription read = TSchemaDescription::FromText(text);
    expected.Differences(read);
    TSchemaDescription::FromText(read.ToText());
  });
  fuzz::Expect([&] { NormalizeSchemaSource(text); });
  return 0;
}
