// A plan container opened from bytes, as a plan file chosen by the user is:
// its directory, tables and templates, then every entry read by id.
#include "fuzz_input.h"
#include "plans/pension_stream_reader.h"

namespace {

class TBytesReader : public kivu::TPensionStreamReader {
public:
  explicit TBytesReader(std::string_view aBytes) : FData(aBytes) {}

protected:
  void Reset() override { FBytes = FData; }

private:
  std::string_view FData;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  TBytesReader reader(fuzz::Bytes(aData, aSize));
  reader.SetOutputBudget(16u << 20);
  std::vector<int> ids;
  fuzz::Expect([&] { ids = reader.Directory(); });
  fuzz::Expect([&] { reader.PlanMap(); });
  fuzz::Expect([&] { reader.DefaultPlans(); });
  fuzz::Expect([&] { reader.Templates(); });
  fuzz::Expect([&] { reader.States(); });
  fuzz::Expect([&] { reader.PensionGroups(); });
  fuzz::Expect([&] { reader.ReadPensionTemplates(); });
  fuzz::Expect([&] {
    TNamedIDList names;
    reader.ReadPensionNames(names);
  });
  for (int id : ids) fuzz::Expect([&] { reader.ReadPension(id); });
  fuzz::Expect([&] { reader.ReadPensions(); });
  return 0;
}
