// An INI text loaded the way a settings or client file is, then every value
// read through each typed reader and the text written back.
#include <sstream>

#include "fuzz_input.h"
#include "shared/ini_file.h"
#include "shared/text_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  fuzz::Expect([&] {
    TMemIniFile ini;
    ini.LoadFromText(DecodeTextBytes(fuzz::Bytes(aData, aSize)));
    for (const std::string& section : ini.ReadSections()) {
      ini.ReadSectionValues(section);
      for (const std::string& key : ini.ReadSection(section)) {
        fuzz::Expect([&] { ini.ReadString(section, key, ""); });
        fuzz::Expect([&] { ini.ReadInteger(section, key, 0); });
        fuzz::Expect([&] { ini.ReadInt64(section, key, 0); });
        fuzz::Expect([&] { ini.ReadBool(section, key, false); });
        fuzz::Expect([&] { ini.ReadFloat(section, key, 0); });
        fuzz::Expect([&] { ini.ReadDate(section, key, 0); });
        fuzz::Expect([&] { ini.ReadDateTime(section, key, 0); });
        fuzz::Expect([&] { ini.ReadCurrency(section, key, Currency()); });
        fuzz::Expect([&] { ini.ReadBinary(section, key); });
        fuzz::Expect([&] {
          std::ostringstream out;
          ini.ReadBinaryStream(section, key, out);
        });
      }
      fuzz::Expect([&] { ini.ReadNumberedList(section); });
      fuzz::Expect([&] { ini.ReadNumberedList(section, "Item", "Count", 1); });
    }
    TMemIniFile again;
    again.LoadFromText(ini.SaveToText());
  });
  return 0;
}
