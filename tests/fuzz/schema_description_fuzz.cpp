// A schema description text compared with the expected one, and a source
// text normalised the way schema sources are before they are compared.
#include "db/schema/schema_description.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  const std::string text(fuzz::Bytes(aData, aSize));
  static const TSchemaDescription expected = ExpectedSchema();
  fuzz::Expect([&] {
    const TSchemaDescription read = TSchemaDescription::FromText(text);
    expected.Differences(read);
    TSchemaDescription::FromText(read.ToText());
  });
  fuzz::Expect([&] { NormalizeSchemaSource(text); });
  return 0;
}
