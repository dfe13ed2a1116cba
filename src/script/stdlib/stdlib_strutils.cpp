// StrUtils: parts of texts, searches with and without case, IfThen.
#include "script/engine/script_binding.h"
#include "script/stdlib/stdlib_internal.h"
#include "shared/text_utils.h"

namespace kivu {

using namespace script_stdlib;

namespace {

bool StartsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
bool EndsWith(const std::string& s, const std::string& p) {
  return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

}  // namespace

void DeclareStrUtilsLibrary(ScriptDeclarations& d) {
  d.DeclareFunction(ScriptFunction("LeftStr", "const AText: string; const ACount: Integer",
                                   [](const std::string& s, std::int64_t n) { return CopyChars(s, 1, n); }));
  d.DeclareFunction(ScriptFunction("RightStr", "const AText: string; const ACount: Integer",
                                   [](const std::string& s, std::int64_t n) {
                                     const std::int64_t len = CharLength(s);
                                     return n >= len ? s : CopyChars(s, len - n + 1, n);
                                   }));
  d.DeclareFunction(ScriptFunction("MidStr", "const AText: string; const AStart, ACount: Integer",
                                   [](const std::string& s, std::int64_t i, std::int64_t n) { return CopyChars(s, i, n); }));
  d.DeclareFunction(ScriptFunction("ContainsText", "const AText, ASubText: string",
                                   [](const std::string& s, const std::string& sub) {
                                     return UpperCase(s).find(UpperCase(sub)) != std::string::npos;
                                   }));
  d.DeclareFunction(ScriptFunction("ContainsStr", "const AText, ASubText: string",
                                   [](const std::string& s, const std::string& sub) { return s.find(sub) != std::string::npos; }));
  d.DeclareFunction(ScriptFunction("StartsText", "const ASubText, AText: string",
                                   [](const std::string& p, const std::string& s) { return StartsWith(UpperCase(s), UpperCase(p)); }));
  d.DeclareFunction(ScriptFunction("EndsText", "const ASubText, AText: string",
                                   [](const std::string& p, const std::string& s) { return EndsWith(UpperCase(s), UpperCase(p)); }));
  d.DeclareFunction(ScriptFunction("StartsStr", "const ASubText, AText: string",
                                   [](const std::string& p, const std::string& s) { return StartsWith(s, p); }));
  d.DeclareFunction(ScriptFunction("EndsStr", "const ASubText, AText: string",
                                   [](const std::string& p, const std::string& s) { return EndsWith(s, p); }));
  d.DeclareFunction(ScriptFunction("IfThen", "AValue: Boolean; const ATrue: string; const AFalse: string = ''",
                                   [](bool b, const ScriptValue& t, const ScriptValue& f) { return b ? t : f; },
                                   {ScriptValue("")}));
  d.DeclareFunction(ScriptFunction("ReverseString", "const AText: string", [](const std::string& s) {
    // Character by character from the end, in one pass.
    std::string out;
    out.reserve(s.size());
    std::size_t end = s.size();
    while (end > 0) {
      std::size_t start = end - 1;
      while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
      out.append(s, start, end - start);
      end = start;
    }
    return out;
  }));
  d.DeclareFunction(ScriptFunction("DupeString", "const AText: string; ACount: Integer",
                                   [](const std::string& s, std::int64_t n) {
                                     if (n <= 0 || s.empty()) return std::string();
                                     // The product could wrap: compare the count with what fits.
                                     if (static_cast<std::uint64_t>(n) > kMaxText / s.size())
                                       return CheckedText(std::string(kMaxText + 1, ' '));
                                     std::string out;
                                     out.reserve(static_cast<std::size_t>(n) * s.size());
                                     for (std::int64_t k = 0; k < n; ++k) out += s;
                                     return out;
                                   }));
}

}  // namespace kivu
