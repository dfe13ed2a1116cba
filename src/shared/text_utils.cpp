#include "shared/text_utils.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "shared/text_encoding.h"

namespace kivu {

namespace {

bool IsUpperCp(std::uint32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return true;
  if (cp >= 0xC0 && cp <= 0xDE) return cp != 0xD7;
  if (cp == 0x178) return true;
  if ((cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177)) return cp % 2 == 0 && cp != 0x130;
  if ((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E)) return cp % 2 == 1;
  return false;
}

bool IsLowerCp(std::uint32_t cp) {
  if (cp >= 'a' && cp <= 'z') return true;
  if (cp >= 0xE0 && cp <= 0xFF) return cp != 0xF7;
  if ((cp >= 0x101 && cp <= 0x137) || (cp >= 0x14B && cp <= 0x177)) return cp % 2 == 1 && cp != 0x131;
  if ((cp >= 0x13A && cp <= 0x148) || (cp >= 0x17A && cp <= 0x17E)) return cp % 2 == 0;
  return false;
}

std::uint32_t ToLowerCp(std::uint32_t cp) {
  if (!IsUpperCp(cp)) return cp;
  if (cp < 0x100) return cp + 0x20;
  if (cp == 0x178) return 0xFF;
  return cp + 1;
}

// ToLowerCp of an ASCII character.
char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

std::uint32_t ToUpperCp(std::uint32_t cp) {
  if (!IsLowerCp(cp)) return cp;
  if (cp == 0xFF) return 0x178;
  if (cp < 0x100) return cp - 0x20;
  return cp - 1;
}

bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

template <typename F>
std::string MapCase(std::string_view s, F map) {
  std::string out;
  out.reserve(s.size());
  if (IsAscii(s)) {
    for (char c : s) out += static_cast<char>(map(static_cast<unsigned char>(c)));
    return out;
  }
  for (std::uint32_t cp : Utf8ToCodePoints(s)) AppendUtf8(out, map(cp));
  return out;
}

}  // namespace

std::string UpperCase(std::string_view aText) { return MapCase(aText, ToUpperCp); }
std::string LowerCase(std::string_view aText) { return MapCase(aText, ToLowerCp); }
std::string FoldCase(std::string_view aText) { return LowerCase(aText); }

bool SameText(std::string_view a, std::string_view b) {
  if (IsAscii(a) && IsAscii(b)) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (ToLowerCp(static_cast<unsigned char>(a[i])) != ToLowerCp(static_cast<unsigned char>(b[i]))) return false;
    return true;
  }
  return FoldCase(a) == FoldCase(b);
}

int CompareText(std::string_view a, std::string_view b) {
  // The same comparison without decoding while the bytes are ASCII: an
  // ASCII byte is its code point, and every byte before it is one too, so
  // the first difference among them decides as the code points would.
  const size_t common = std::min(a.size(), b.size());
  size_t i = 0;
  // Eight bytes at a time while they are the same in both and all ASCII:
  // the walk below would pass over each of them. Names that share a long
  // start (an account's class and number) spend most of a compare there.
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  for (; i + 8 <= common; i += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a.data() + i, 8);
    std::memcpy(&y, b.data() + i, 8);
    if (x != y || (x & kHighBits) != 0) break;
  }
  for (; i < common; ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if ((x | y) >= 0x80) break;
    if (x == y) continue;
    const char lx = ToLowerAscii(static_cast<char>(x)), ly = ToLowerAscii(static_cast<char>(y));
    if (lx != ly) return lx < ly ? -1 : 1;
  }
  if (i == common && IsAscii(a.substr(common)) && IsAscii(b.substr(common))) {
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
  }
  const auto ca = Utf8ToCodePoints(a), cb = Utf8ToCodePoints(b);
  for (size_t i = 0; i < ca.size() && i < cb.size(); ++i) {
    const std::uint32_t x = ToLowerCp(ca[i]), y = ToLowerCp(cb[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (ca.size() == cb.size()) return 0;
  return ca.size() < cb.size() ? -1 : 1;
}

std::string TrimLeft(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s) { return TrimLeft(TrimRight(s)); }

}  // namespace kivu
