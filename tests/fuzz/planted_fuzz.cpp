// A planted fault, kept for one run only: a copy of the container's group
// names reader whose string reader trusts the length in front of the text.
// The target must report the overread.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_input.h"

namespace {

class TPlantedReader {
public:
  explicit TPlantedReader(std::string_view aData) : FData(aData) {}

  std::vector<std::string> ReadGroupNames() {
    if (FData.substr(0, 4) != "PGrp") throw std::runtime_error("not a group section");
    FPos = 4;
    const std::int32_t count = ReadInt32();
    if (count < 0 || static_cast<std::size_t>(count) > (FData.size() - FPos)) throw std::runtime_error("damaged");
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < count; ++i) names.push_back(ReadString());
    return names;
  }

private:
  std::int32_t ReadInt32() {
    if (FData.size() - FPos < 4) throw std::runtime_error("damaged");
    std::int32_t value;
    std::memcpy(&value, FData.data() + FPos, 4);
    FPos += 4;
    return value;
  }

  std::uint8_t ReadByte() {
    if (FPos >= FData.size()) throw std::runtime_error("damaged");
    return static_cast<std::uint8_t>(FData[FPos++]);
  }

  std::string ReadString() {
    std::uint32_t count = 0;
    for (int group = 0; group < 5; ++group) {
      const std::uint8_t b = ReadByte();
      count |= static_cast<std::uint32_t>(b & 0x7F) << (7 * group);
      if ((b & 0x80) == 0) break;
    }
    // The planted fault: no check of count against the bytes left.
    std::string text(FData.data() + FPos, count);
    FPos += count;
    return text;
  }

  std::string_view FData;
  std::size_t FPos = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  TPlantedReader reader(fuzz::Bytes(aData, aSize));
  fuzz::Expect([&] { reader.ReadGroupNames(); });
  return 0;
}
