#include "shared/text_encoding.h"

namespace kivu {

namespace {

// Code points of the bytes 0x80 to 0x9F; the five unassigned bytes keep
// their own value, as the system's conversion does.
constexpr std::uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::uint32_t Cp1252ToCodePoint(unsigned char b) {
  return b >= 0x80 && b <= 0x9F ? kCp1252High[b - 0x80] : b;
}

bool CodePointToCp1252(std::uint32_t cp, unsigned char& b) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) { b = static_cast<unsigned char>(cp); return true; }
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == cp) { b = static_cast<unsigned char>(0x80 + i); return true; }
  return false;
}

// Length of the valid UTF-8 sequence at aPos (0 when none) and its code point.
// Surrogates in 3-byte form are accepted: the program writes them so.
size_t ReadUtf8(std::string_view s, size_t aPos, std::uint32_t& cp) {
  const auto c0 = static_cast<unsigned char>(s[aPos]);
  if (c0 < 0x80) { cp = c0; return 1; }
  size_t len;
  std::uint32_t min;
  if ((c0 & 0xE0) == 0xC0) { len = 2; cp = c0 & 0x1F; min = 0x80; }
  else if ((c0 & 0xF0) == 0xE0) { len = 3; cp = c0 & 0x0F; min = 0x800; }
  else if ((c0 & 0xF8) == 0xF0) { len = 4; cp = c0 & 0x07; min = 0x10000; }
  else return 0;
  if (aPos + len > s.size()) return 0;
  for (size_t i = 1; i < len; ++i) {
    const auto c = static_cast<unsigned char>(s[aPos + i]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF) return 0;
  return len;
}

std::string Utf16ToUtf8(std::string_view aBytes, bool aBigEndian) {
  std::string out;
  out.reserve(aBytes.size());
  const size_t units = aBytes.size() / 2;
  auto unitAt = [&](size_t i) -> std::uint32_t {
    const auto a = static_cast<unsigned char>(aBytes[2 * i]);
    const auto b = static_cast<unsigned char>(aBytes[2 * i + 1]);
    return aBigEndian ? (a << 8) | b : (b << 8) | a;
  };
  for (size_t i = 0; i < units; ++i) {
    std::uint32_t u = unitAt(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
      const std::uint32_t lo = unitAt(i + 1);
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
        ++i;
      }
    }
    AppendUtf8(out, u);
  }
  if (aBytes.size() % 2 != 0) AppendUtf8(out, 0xFFFD);  // a half unit at the end
  return out;
}

}  // namespace

void AppendUtf8(std::string& t, std::uint32_t cp) {
  if (cp < 0x80) {
    t += static_cast<char>(cp);
  } else if (cp < 0x800) {
    t += static_cast<char>(0xC0 | (cp >> 6));
    t += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    t += static_cast<char>(0xE0 | (cp >> 12));
    t += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    t += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp <= 0x10FFFF) {
    t += static_cast<char>(0xF0 | (cp >> 18));
    t += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    t += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    t += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    AppendUtf8(t, 0xFFFD);
  }
}

std::vector<std::uint32_t> Utf8ToCodePoints(std::string_view aText) {
  std::vector<std::uint32_t> out;
  out.reserve(aText.size());
  for (size_t i = 0; i < aText.size();) {
    std::uint32_t cp;
    const size_t len = ReadUtf8(aText, i, cp);
    if (len == 0) {
      out.push_back(Cp1252ToCodePoint(static_cast<unsigned char>(aText[i])));
      ++i;
    } else {
      out.push_back(cp);
      i += len;
    }
  }
  return out;
}

std::string CodePointsToUtf8(const std::vector<std::uint32_t>& aCodePoints) {
  std::string out;
  out.reserve(aCodePoints.size());
  for (std::uint32_t cp : aCodePoints) AppendUtf8(out, cp);
  return out;
}

bool IsValidUtf8(std::string_view aBytes) {
  for (size_t i = 0; i < aBytes.size();) {
    std::uint32_t cp;
    const size_t len = ReadUtf8(aBytes, i, cp);
    if (len == 0 || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

std::string Windows1252ToUtf8(std::string_view aBytes) {
  std::string out;
  out.reserve(aBytes.size() + aBytes.size() / 8);
  for (char c : aBytes) AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8TextValue(std::string_view aBytes, std::size_t aMaxBytes) {
  std::string text = IsValidUtf8(aBytes) ? std::string(aBytes) : Windows1252ToUtf8(aBytes);
  if (text.size() <= aMaxBytes) return text;
  std::size_t end = aMaxBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

bool Utf8ToWindows1252(std::string_view aText, std::string& aTarget) {
  aTarget.clear();
  aTarget.reserve(aText.size());
  bool all = true;
  for (std::uint32_t cp : Utf8ToCodePoints(aText)) {
    unsigned char b;
    if (CodePointToCp1252(cp, b)) {
      aTarget += static_cast<char>(b);
    } else {
      aTarget += '?';
      all = false;
    }
  }
  return all;
}

TTextEncoding DetectTextEncoding(std::string_view b) {
  if (b.size() >= 3 && b.substr(0, 3) == "\xEF\xBB\xBF") return TTextEncoding::teUtf8Bom;
  if (b.size() >= 2 && b.substr(0, 2) == "\xFF\xFE") return TTextEncoding::teUtf16LE;
  if (b.size() >= 2 && b.substr(0, 2) == "\xFE\xFF") return TTextEncoding::teUtf16BE;
  return IsValidUtf8(b) ? TTextEncoding::teUtf8 : TTextEncoding::teWindows1252;
}

std::string DecodeTextBytes(std::string_view aBytes) {
  switch (DetectTextEncoding(aBytes)) {
    case TTextEncoding::teUtf8Bom: return std::string(aBytes.substr(3));
    case TTextEncoding::teUtf16LE: return Utf16ToUtf8(aBytes.substr(2), false);
    case TTextEncoding::teUtf16BE: return Utf16ToUtf8(aBytes.substr(2), true);
    case TTextEncoding::teUtf8: return std::string(aBytes);
    case TTextEncoding::teWindows1252: break;
  }
  return Windows1252ToUtf8(aBytes);
}

std::string EncodeTextFileBytes(std::string_view aText) {
  std::string ansi;
  if (Utf8ToWindows1252(aText, ansi)) return ansi;
  return "\xEF\xBB\xBF" + std::string(aText);
}

std::vector<std::string> SplitLines(std::string_view aText) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < aText.size(); ++i) {
    if (aText[i] != '\r' && aText[i] != '\n') continue;
    lines.emplace_back(aText.substr(start, i - start));
    if (aText[i] == '\r' && i + 1 < aText.size() && aText[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < aText.size()) lines.emplace_back(aText.substr(start));
  return lines;
}

}  // namespace kivu
