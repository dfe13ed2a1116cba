#pragma once
// The one value type of the script engine. Every value that a script holds or
// that crosses between a script and the program is a ScriptValue: empty, null,
// boolean, integer, double, currency, date, string, object reference, class
// reference or dynamic array. Numbers are stored inline; texts, objects,
// classes and arrays share an immutable heap part, so copies are cheap.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class ScriptClassDef;

enum class ScriptValueKind : std::uint8_t {
  svkEmpty,     // never assigned
  svkNull,      // explicitly no value
  svkBoolean,
  svkInteger,   // 64-bit inside; cut to 32 bits where the program asks for Integer
  svkDouble,
  svkCurrency,  // ten-thousandths, never converted to double on the way
  svkDate,      // a TDateTime day count that prints as a date
  svkString,    // UTF-8
  svkObject,    // a weak reference to a program or script object, or nil
  svkClass,     // a class reference (calls on the class itself)
  svkArray,     // dynamic array of values
};

// The name of a kind as conversion errors show it ("String", "Currency").
const char* ScriptValueKindName(ScriptValueKind aKind);

class ScriptValue;
using ScriptArray = std::vector<ScriptValue>;

// What an object value refers to: the object through its weak handle, and the
// declared class through which the script reaches its members.
struct ScriptObjectRef {
  TObjectHandle Handle;
  std::shared_ptr<const ScriptClassDef> Class;
};

class ScriptValue {
public:
  ScriptValue() = default;
  ScriptValue(bool aValue) : FKind(ScriptValueKind::svkBoolean) { FNum.Bool = aValue; }  // NOLINT
  ScriptValue(int aValue) : FKind(ScriptValueKind::svkInteger) { FNum.Int = aValue; }     // NOLINT
  ScriptValue(std::int64_t aValue) : FKind(ScriptValueKind::svkInteger) { FNum.Int = aValue; }  // NOLINT
  ScriptValue(double aValue) : FKind(ScriptValueKind::svkDouble) { FNum.Double = aValue; }  // NOLINT
  ScriptValue(Currency aValue) : FKind(ScriptValueKind::svkCurrency) { FNum.Int = aValue.Raw(); }  // NOLINT
  ScriptValue(const char* aValue) : ScriptValue(std::string(aValue)) {}  // NOLINT
  ScriptValue(std::string aValue);  // NOLINT

  static ScriptValue Null();
  static ScriptValue Date(TDateTime aValue);
  // A reference to a program object seen as aClass; a null object gives nil.
  static ScriptValue Object(TKIVUObject* aObject, std::shared_ptr<const ScriptClassDef> aClass = nullptr);
  static ScriptValue Nil();
  // The zero of aKind, which is empty, integer or double: what an untyped
  // or number local starts with, made with nothing on the heap.
  static ScriptValue ZeroOf(ScriptValueKind aKind) { return ScriptValue(aKind, ZeroTag{}); }
  static ScriptValue ClassRef(std::shared_ptr<const ScriptClassDef> aClass);
  // EScriptLimitError when the items are arrays nested kMaxScriptArrayNesting deep.
  static ScriptValue Array(ScriptArray aItems);

  ScriptValueKind Kind() const { return FKind; }
  bool IsEmpty() const { return FKind == ScriptValueKind::svkEmpty; }
  bool IsNull() const { return FKind == ScriptValueKind::svkNull; }
  bool IsEmptyOrNull() const { return FKind <= ScriptValueKind::svkNull; }
  bool IsNumber() const {
    return FKind >= ScriptValueKind::svkInteger && FKind <= ScriptValueKind::svkDate;
  }
  bool IsString() const { return FKind == ScriptValueKind::svkString; }
  bool IsObject() const { return FKind == ScriptValueKind::svkObject; }
  // An object value that refers to no object (nil).
  bool IsNil() const;

  // Raw access, valid only for the matching kind.
  bool RawBool() const { return FNum.Bool; }
  std::int64_t RawInt() const { return FNum.Int; }
  double RawDouble() const { return FNum.Double; }
  Currency RawCurrency() const { return Currency::FromRaw(FNum.Int); }
  const std::string& RawString() const;
  const ScriptObjectRef& RawObject() const;
  std::shared_ptr<const ScriptClassDef> RawClass() const;
  const ScriptClassDef* RawClassPtr() const { return static_cast<const ScriptClassDef*>(FHeap.get()); }
  const ScriptArray& RawArray() const;

  // The conversions that adapters and operators use. Each raises
  // EConvertError for a value that cannot be read as the asked type.
  // Integer: floats round half to even, texts are read as numbers and
  // rounded, booleans give 1/0, empty and null give 0.
  std::int64_t AsInt64() const;
  // AsInt64 cut to 32 bits, as an Integer parameter receives it.
  std::int32_t AsInteger() const;
  double AsDouble() const;
  // Rounded half to even at the ten-thousandth.
  Currency AsCurrency() const;
  bool AsBoolean() const;
  // Null and empty give ''.
  std::string AsString() const;
  // The object, or null for nil, 0, empty and null. Any other value is an
  // error: an integer never turns into an object. A freed object raises.
  TKIVUObject* AsObject() const;

private:
  struct ZeroTag {};
  // The number is written whole: a union's braces zero only its first
  // member (a byte here), and not every compiler zeroes the rest.
  ScriptValue(ScriptValueKind aKind, ZeroTag) : FKind(aKind) {
    if (aKind == ScriptValueKind::svkDouble) FNum.Double = 0;
    else FNum.Int = 0;
  }

  ScriptValueKind FKind = ScriptValueKind::svkEmpty;
  union {
    bool Bool;
    std::int64_t Int;
    double Double;
  } FNum{};
  std::shared_ptr<const void> FHeap;
};

// The memory that the values of one run hold: the texts and arrays made
// while it ran on its thread, and the objects its constructors made. Each
// charge is refunded when what it paid for goes, whenever that is; the
// account lives as long as anything charged to it.
class ScriptMemoryAccount {
public:
  std::int64_t Held() const { return FHeld.load(std::memory_order_relaxed); }
  void Charge(std::int64_t aBytes) { FHeld.fetch_add(aBytes, std::memory_order_relaxed); }

private:
  std::atomic<std::int64_t> FHeld{0};
};

// The account that values made on this thread are charged to now; none
// outside a run.
const std::shared_ptr<ScriptMemoryAccount>& CurrentScriptMemoryAccount();

// Makes an account the current one of this thread while it lives. The
// scope refers to the given pointer, which must stay as it is while the
// scope lives (a scripter's account during its run).
class ScriptMemoryScope {
public:
  explicit ScriptMemoryScope(const std::shared_ptr<ScriptMemoryAccount>& aAccount);
  ~ScriptMemoryScope();
  ScriptMemoryScope(const ScriptMemoryScope&) = delete;
  ScriptMemoryScope& operator=(const ScriptMemoryScope&) = delete;

private:
  const std::shared_ptr<ScriptMemoryAccount>* FPrevious;
};

// A charge to the current account, refunded when the charge goes.
class ScriptMemoryCharge {
public:
  explicit ScriptMemoryCharge(std::size_t aBytes);
  ~ScriptMemoryCharge();
  ScriptMemoryCharge(ScriptMemoryCharge&& aOther) noexcept;
  ScriptMemoryCharge(const ScriptMemoryCharge&) = delete;
  ScriptMemoryCharge& operator=(const ScriptMemoryCharge&) = delete;
  ScriptMemoryCharge& operator=(ScriptMemoryCharge&&) = delete;

private:
  std::shared_ptr<ScriptMemoryAccount> FAccount;
  std::int64_t FBytes = 0;
};

// Arrays inside arrays deeper than this are refused: freeing a deeper chain
// would take more machine stack than a run may use.
inline constexpr int kMaxScriptArrayNesting = 1000;

}  // namespace kivu
