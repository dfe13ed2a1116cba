// A reply of the web services, as a channel hands it over: decoded, then
// every value checked against each type the library declares, as the
// proxies check the values of the operation they called.
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "settings/web/bin_message.h"
#include "settings/web/service_decls.h"

namespace {

std::vector<std::string> DeclaredTypes() {
  using namespace kivu;
  std::vector<std::string> types = {kTypeAnsiString, kTypeDateTime, kTypeDouble, kTypeInteger,
                                    kTypeInt64,      kTypeBoolean,  kTypeBinary};
  for (const TDeclTables* t : LibraryDeclTables()) {
    for (const TRecordRow& r : t->Records) types.emplace_back(r.Name);
    for (const TArrayRow& a : t->Arrays) types.emplace_back(a.Name);
    for (const TEnumRow& e : t->Enums) types.emplace_back(e.Info().TypeName);
  }
  return types;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  static const std::vector<std::string> types = DeclaredTypes();
  TROMessageData message;
  bool decoded = false;
  fuzz::Expect([&] {
    message = TROBinMessage().Decode(std::string(fuzz::Bytes(aData, aSize)));
    decoded = true;
  });
  if (!decoded) return 0;
  for (const TWireField& field : message.Values)
    for (const std::string& type : types) fuzz::Expect([&] { CheckWireValue(type, field.second, field.first); });
  // What decodes encodes again.
  fuzz::Expect([&] { TROBinMessage().Encode(message); });
  return 0;
}
