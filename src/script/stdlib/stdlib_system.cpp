// System: the routines every script has without a uses clause (Length, Ord,
// Inc, Dec, Assigned and Abort are part of the language itself).
#include <cmath>

#include "script/engine/script_binding.h"
#include "script/stdlib/stdlib_internal.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

using namespace script_stdlib;

namespace {

// Abs and Sqr keep an integer an integer and currency currency.
ScriptValue SameKindAbs(const ScriptValue& v) {
  if (v.Kind() == ScriptValueKind::svkInteger) return ScriptValue(v.RawInt() < 0 ? -v.RawInt() : v.RawInt());
  if (v.Kind() == ScriptValueKind::svkCurrency) return ScriptValue(v.RawCurrency().Raw() < 0 ? -v.RawCurrency() : v.RawCurrency());
  return ScriptValue(std::fabs(v.AsDouble()));
}

void CheckDomain(bool aOk, const char* aRoutine) {
  if (!aOk) throw EKIVUException(std::string("Invalid argument to ") + aRoutine);
}

}  // namespace

void DeclareSystemRoutines(ScriptDeclarations& d) {
  d.DeclareFunction(ScriptFunction("Round", "X: Extended", [](double x) { return Round(x); }));
  d.DeclareFunction(ScriptFunction("Trunc", "X: Extended", [](double x) { return Trunc(x); }));
  d.DeclareFunction(ScriptFunction("Int", "X: Extended", [](double x) { return std::trunc(x); }));
  d.DeclareFunction(ScriptFunction("Frac", "X: Extended", [](double x) { return x - std::trunc(x); }));
  d.DeclareFunction(ScriptFunction("Abs", "X", [](const ScriptValue& x) { return SameKindAbs(x); }));
  d.DeclareFunction(ScriptFunction("Sqr", "X", [](const ScriptValue& x) {
    if (x.Kind() == ScriptValueKind::svkInteger) return ScriptValue(x.RawInt() * x.RawInt());
    return ScriptValue(x.AsDouble() * x.AsDouble());
  }));
  d.DeclareFunction(ScriptFunction("Sqrt", "X: Extended", [](double x) {
    CheckDomain(x >= 0, "Sqrt");
    return std::sqrt(x);
  }));
  d.DeclareFunction(ScriptFunction("Exp", "X: Extended", [](double x) { return std::exp(x); }));
  d.DeclareFunction(ScriptFunction("Ln", "X: Extended", [](double x) {
    CheckDomain(x > 0, "Ln");
    return std::log(x);
  }));
  d.DeclareFunction(ScriptFunction("Odd", "X: Integer", [](std::int64_t x) { return (x & 1) != 0; }));
  d.DeclareFunction(ScriptFunction("Chr", "X: Byte", [](std::int64_t x) {
    if (x < 0 || x > 255) throw EConvertError("Chr: " + std::to_string(x) + " is not a character code");
    // Codes above 127 as the Windows-1252 Latin-1 range maps them.
    if (x < 0x80) return std::string(1, static_cast<char>(x));
    std::string s;
    s += static_cast<char>(0xC0 | (x >> 6));
    s += static_cast<char>(0x80 | (x & 0x3F));
    return s;
  }));
  d.DeclareFunction(ScriptFunction("Copy", "S: string; Index, Count: Integer",
                                   [](const std::string& s, std::int64_t i, std::int64_t n) { return CopyChars(s, i, n); }));
  d.DeclareFunction(ScriptFunction("Pos", "Substr: string; S: string", [](const std::string& sub, const std::string& s) {
    if (sub.empty()) return std::int64_t{0};
    const std::size_t at = s.find(sub);
    return at == std::string::npos ? std::int64_t{0} : CharLength(std::string_view(s).substr(0, at)) + 1;
  }));
  d.DeclareFunction(ScriptFunction("Delete", "var S: string; Index, Count: Integer",
                                   [](std::string& s, std::int64_t i, std::int64_t n) {
                                     if (i < 1 || n <= 0) return;
                                     const std::size_t from = ByteOffset(s, i - 1);
                                     s.erase(from, ByteOffset(std::string_view(s).substr(from), n));
                                   }));
  d.DeclareFunction(ScriptFunction("Insert", "Source: string; var S: string; Index: Integer",
                                   [](const std::string& src, std::string& s, std::int64_t i) {
                                     s = CheckedText(s);
                                     s.insert(ByteOffset(s, i < 1 ? 0 : i - 1), src);
                                     s = CheckedText(std::move(s));
                                   }));
  d.DeclareFunction(ScriptFunction("StringOfChar", "Ch: Char; Count: Integer", [](const std::string& c, std::int64_t n) {
    if (n <= 0 || c.empty()) return std::string();
    // The product could wrap: compare the count with what fits.
    if (static_cast<std::uint64_t>(n) > kMaxText / c.size()) return CheckedText(std::string(kMaxText + 1, ' '));
    std::string s;
    for (std::int64_t k = 0; k < n; ++k) s += c;
    return s;
  }));
  d.DeclareFunction(ScriptFunction("VarIsNull", "const V: Variant", [](const ScriptValue& v) { return v.IsNull(); }));
  d.DeclareFunction(ScriptFunction("VarIsEmpty", "const V: Variant", [](const ScriptValue& v) { return v.IsEmpty(); }));
  d.DeclareFunction(ScriptFunction("VarToStr", "const V: Variant", [](const ScriptValue& v) { return v.AsString(); }));
  d.DeclareFunction(ScriptFunction("VarIsStr", "const V: Variant", [](const ScriptValue& v) { return v.IsString(); }));
  d.DeclareFunction(ScriptFunction("VarIsNumeric", "const V: Variant", [](const ScriptValue& v) {
    return v.Kind() == ScriptValueKind::svkInteger || v.Kind() == ScriptValueKind::svkDouble ||
           v.Kind() == ScriptValueKind::svkCurrency;
  }));
}

}  // namespace kivu
