// Three settings texts as a client's gap row holds them (the one stored now,
// the one loaded, the one edited), split at NUL bytes, merged by section the
// way the Gap Analysis window saves, and the result read back.
#include "datamodules/fed_pen_data_dm.h"
#include "fuzz_input.h"
#include "shared/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  const std::string_view bytes = kivu::fuzz::Bytes(aData, aSize);
  std::string parts[3];
  std::size_t part = 0;
  for (char c : bytes) {
    if (c == '\0' && part < 2) ++part;
    else parts[part] += c;
  }
  kivu::fuzz::Expect([&] {
    kivu::TMemIniFile current;
    current.LoadFromText(parts[2]);
    kivu::TMemIniFile merged;
    merged.LoadFromText(kivu::MergeSettingsSections(parts[0], parts[1], current));
    for (const std::string& section : merged.ReadSections()) merged.ReadSectionValues(section);
  });
  return 0;
}
