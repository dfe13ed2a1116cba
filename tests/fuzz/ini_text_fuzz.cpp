// An INI text loaded the way a settings or client file is, then every value
// read through a typed reader and the text written back.
#include <sstream>

#include "fuzz_input.h"
#include "shared/ini_file.h"

namespace {

// One typed reader per key, turn about, so that every reader meets every kind
// of value across the inputs while one input costs one lookup per key.
void ReadTyped(const kivu::TMemIniFile& aIni, const std::string& aSection, const std::string& aKey,
               std::size_t aTurn) {
  using namespace kivu;
  switch (aTurn % 10) {
    case 0: aIni.ReadString(aSection, aKey, ""); break;
    case 1: aIni.ReadInteger(aSection, aKey, 0); break;
    case 2: aIni.ReadInt64(aSection, aKey, 0); break;
    case 3: aIni.ReadBool(aSection, aKey, false); break;
    case 4: aIni.ReadFloat(aSection, aKey, 0); break;
    case 5: aIni.ReadDate(aSection, aKey, 0); break;
    case 6: aIni.ReadDateTime(aSection, aKey, 0); break;
    case 7: aIni.ReadCurrency(aSection, aKey, Currency()); break;
    case 8: aIni.ReadBinary(aSection, aKey); break;
    default: {
      std::ostringstream out;
      aIni.ReadBinaryStream(aSection, aKey, out);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  fuzz::Expect([&] {
    TMemIniFile ini;
    ini.LoadFromText(fuzz::Bytes(aData, aSize));  // recognises the encoding as a file read does
    std::size_t turn = 0;
    for (const std::string& section : ini.ReadSections()) {
      ini.ReadSectionValues(section);
      for (const std::string& key : ini.ReadSection(section))
        fuzz::Expect([&] { ReadTyped(ini, section, key, turn++); });
      fuzz::Expect([&] { ini.ReadNumberedList(section); });
      fuzz::Expect([&] { ini.ReadNumberedList(section, "Item", "Count", 1); });
    }
    ini.SaveToText();
  });
  return 0;
}
