#include "script/engine/script_value.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "script/engine/script_errors.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

[[noreturn]] void CannotConvert(const ScriptValue& aValue, const char* aTarget) {
  if (aValue.IsString())
    throw EConvertError("Cannot convert '" + aValue.RawString() + "' to " + aTarget);
  throw EConvertError(std::string("Cannot convert a value of type ") + ScriptValueKindName(aValue.Kind()) +
                      " to " + aTarget);
}

std::int64_t RoundToInt64(double aValue, const ScriptValue& aSource) {
  if (!std::isfinite(aValue) || std::fabs(aValue) >= 9.2e18) CannotConvert(aSource, "Integer");
  return Round(aValue);
}

double TextToDouble(const ScriptValue& aValue, const char* aTarget) {
  double v = 0;
  if (!TryStrToFloat(aValue.RawString(), v)) CannotConvert(aValue, aTarget);
  return v;
}

}  // namespace

const char* ScriptValueKindName(ScriptValueKind aKind) {
  switch (aKind) {
    case ScriptValueKind::svkEmpty: return "Empty";
    case ScriptValueKind::svkNull: return "Null";
    case ScriptValueKind::svkBoolean: return "Boolean";
    case ScriptValueKind::svkInteger: return "Integer";
    case ScriptValueKind::svkDouble: return "Double";
    case ScriptValueKind::svkCurrency: return "Currency";
    case ScriptValueKind::svkDate: return "Date";
    case ScriptValueKind::svkString: return "String";
    case ScriptValueKind::svkObject: return "Object";
    case ScriptValueKind::svkClass: return "Class";
    case ScriptValueKind::svkArray: return "Array";
  }
  return "?";
}

namespace {

// The account of the scope open now on this thread: a pointer to the
// scripter's own, so that opening and closing a scope copies no shared
// pointer.
const std::shared_ptr<ScriptMemoryAccount>*& CurrentAccountPlace() {
  thread_local const std::shared_ptr<ScriptMemoryAccount>* place = nullptr;
  return place;
}

const std::shared_ptr<ScriptMemoryAccount> kNoAccount;

const std::shared_ptr<ScriptMemoryAccount>& CurrentAccount() {
  const std::shared_ptr<ScriptMemoryAccount>* place = CurrentAccountPlace();
  return place ? *place : kNoAccount;
}

// The text of a string value, charged to the run that made it while it lives.
struct CountedText {
  explicit CountedText(std::string aText)
      : Text(std::move(aText)), Charge(sizeof(CountedText) + Text.capacity()) {}
  const std::string Text;
  const ScriptMemoryCharge Charge;
};

// The items of an array value, charged the same way, and how deep arrays
// nest inside it (1: no array among its items).
struct CountedArray {
  CountedArray(ScriptArray aItems, int aDepth)
      : Items(std::move(aItems)), Depth(aDepth), Charge(sizeof(CountedArray) + Items.capacity() * sizeof(ScriptValue)) {}
  const ScriptArray Items;
  const int Depth;
  const ScriptMemoryCharge Charge;
};

}  // namespace

const std::shared_ptr<ScriptMemoryAccount>& CurrentScriptMemoryAccount() { return CurrentAccount(); }

ScriptMemoryScope::ScriptMemoryScope(const std::shared_ptr<ScriptMemoryAccount>& aAccount)
    : FPrevious(std::exchange(CurrentAccountPlace(), &aAccount)) {}

ScriptMemoryScope::~ScriptMemoryScope() { CurrentAccountPlace() = FPrevious; }

ScriptMemoryCharge::ScriptMemoryCharge(std::size_t aBytes)
    : FAccount(CurrentAccount()), FBytes(static_cast<std::int64_t>(aBytes)) {
  if (FAccount) FAccount->Charge(FBytes);
}

ScriptMemoryCharge::ScriptMemoryCharge(ScriptMemoryCharge&& aOther) noexcept
    : FAccount(std::move(aOther.FAccount)), FBytes(std::exchange(aOther.FBytes, 0)) {}

ScriptMemoryCharge::~ScriptMemoryCharge() {
  if (FAccount) FAccount->Charge(-FBytes);
}

ScriptValue::ScriptValue(std::string aValue)
    : FKind(ScriptValueKind::svkString), FHeap(std::make_shared<const CountedText>(std::move(aValue))) {}

ScriptValue ScriptValue::Null() {
  ScriptValue v;
  v.FKind = ScriptValueKind::svkNull;
  return v;
}

ScriptValue ScriptValue::Date(TDateTime aValue) {
  ScriptValue v(aValue);
  v.FKind = ScriptValueKind::svkDate;
  return v;
}

ScriptValue ScriptValue::Object(TKIVUObject* aObject, std::shared_ptr<const ScriptClassDef> aClass) {
  ScriptValue v;
  v.FKind = ScriptValueKind::svkObject;
  if (aObject) v.FHeap = std::make_shared<const ScriptObjectRef>(ScriptObjectRef{aObject->Handle(), std::move(aClass)});
  return v;
}

ScriptValue ScriptValue::Nil() { return Object(nullptr); }

ScriptValue ScriptValue::ClassRef(std::shared_ptr<const ScriptClassDef> aClass) {
  ScriptValue v;
  v.FKind = ScriptValueKind::svkClass;
  v.FHeap = std::move(aClass);
  return v;
}

ScriptValue ScriptValue::Array(ScriptArray aItems) {
  int depth = 1;
  for (const ScriptValue& item : aItems)
    if (item.FKind == ScriptValueKind::svkArray)
      depth = std::max(depth, static_cast<const CountedArray*>(item.FHeap.get())->Depth + 1);
  if (depth > kMaxScriptArrayNesting)
    throw EScriptLimitError("Arrays nest too deeply (more than " + std::to_string(kMaxScriptArrayNesting) + " levels)");
  ScriptValue v;
  v.FKind = ScriptValueKind::svkArray;
  v.FHeap = std::make_shared<const CountedArray>(std::move(aItems), depth);
  return v;
}

bool ScriptValue::IsNil() const { return FKind == ScriptValueKind::svkObject && !FHeap; }

const std::string& ScriptValue::RawString() const { return static_cast<const CountedText*>(FHeap.get())->Text; }

const ScriptObjectRef& ScriptValue::RawObject() const {
  return *static_cast<const ScriptObjectRef*>(FHeap.get());
}

std::shared_ptr<const ScriptClassDef> ScriptValue::RawClass() const {
  // The heap part of a class value is the class definition itself.
  return std::static_pointer_cast<const ScriptClassDef>(FHeap);
}

const ScriptArray& ScriptValue::RawArray() const { return static_cast<const CountedArray*>(FHeap.get())->Items; }

std::int64_t ScriptValue::AsInt64() const {
  switch (FKind) {
    case ScriptValueKind::svkEmpty:
    case ScriptValueKind::svkNull: return 0;
    case ScriptValueKind::svkBoolean: return FNum.Bool ? 1 : 0;
    case ScriptValueKind::svkInteger: return FNum.Int;
    case ScriptValueKind::svkDouble:
    case ScriptValueKind::svkDate: return RoundToInt64(FNum.Double, *this);
    case ScriptValueKind::svkCurrency: {
      // Whole units of ten-thousandths, halves to even, without a detour
      // through double.
      const std::int64_t q = FNum.Int / Currency::kScale, r = FNum.Int % Currency::kScale;
      const std::int64_t twice = 2 * (r < 0 ? -r : r);
      if (twice > Currency::kScale || (twice == Currency::kScale && q % 2 != 0)) return r < 0 ? q - 1 : q + 1;
      return q;
    }
    case ScriptValueKind::svkString: return RoundToInt64(TextToDouble(*this, "Integer"), *this);
    case ScriptValueKind::svkObject:
      if (!FHeap) return 0;
      break;
    default: break;
  }
  CannotConvert(*this, "Integer");
}

std::int32_t ScriptValue::AsInteger() const {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(AsInt64())));
}

double ScriptValue::AsDouble() const {
  switch (FKind) {
    case ScriptValueKind::svkEmpty:
    case ScriptValueKind::svkNull: return 0;
    case ScriptValueKind::svkBoolean: return FNum.Bool ? 1 : 0;
    case ScriptValueKind::svkInteger: return static_cast<double>(FNum.Int);
    case ScriptValueKind::svkDouble:
    case ScriptValueKind::svkDate: return FNum.Double;
    case ScriptValueKind::svkCurrency: return RawCurrency().ToDouble();
    case ScriptValueKind::svkString: return TextToDouble(*this, "Double");
    default: break;
  }
  CannotConvert(*this, "Double");
}

Currency ScriptValue::AsCurrency() const {
  switch (FKind) {
    case ScriptValueKind::svkCurrency: return RawCurrency();
    case ScriptValueKind::svkInteger:
      if (FNum.Int > 922337203685477 || FNum.Int < -922337203685477) CannotConvert(*this, "Currency");
      return Currency::FromRaw(FNum.Int * Currency::kScale);
    case ScriptValueKind::svkString:
      try {
        return StrToCurr(RawString());
      } catch (const EConvertError&) {
        CannotConvert(*this, "Currency");
      }
    default: {
      const double d = AsDouble();
      if (!std::isfinite(d) || std::fabs(d) > 9.2e14) CannotConvert(*this, "Currency");
      return Currency(d);
    }
  }
}

bool ScriptValue::AsBoolean() const {
  switch (FKind) {
    case ScriptValueKind::svkEmpty:
    case ScriptValueKind::svkNull: return false;
    case ScriptValueKind::svkBoolean: return FNum.Bool;
    case ScriptValueKind::svkInteger:
    case ScriptValueKind::svkCurrency: return FNum.Int != 0;
    case ScriptValueKind::svkDouble:
    case ScriptValueKind::svkDate: return FNum.Double != 0;
    case ScriptValueKind::svkString:
      try {
        return StrToBool(RawString());
      } catch (const EConvertError&) {
        CannotConvert(*this, "Boolean");
      }
    default: break;
  }
  CannotConvert(*this, "Boolean");
}

std::string ScriptValue::AsString() const {
  switch (FKind) {
    case ScriptValueKind::svkEmpty:
    case ScriptValueKind::svkNull: return {};
    case ScriptValueKind::svkBoolean: return FNum.Bool ? "True" : "False";
    case ScriptValueKind::svkInteger: return IntToStr(FNum.Int);
    case ScriptValueKind::svkDouble: return FloatToStr(FNum.Double);
    case ScriptValueKind::svkCurrency: return CurrToStr(RawCurrency());
    case ScriptValueKind::svkDate: return DateTimeToStr(FNum.Double);
    case ScriptValueKind::svkString: return RawString();
    default: break;
  }
  CannotConvert(*this, "String");
}

TKIVUObject* ScriptValue::AsObject() const {
  switch (FKind) {
    case ScriptValueKind::svkEmpty:
    case ScriptValueKind::svkNull: return nullptr;
    case ScriptValueKind::svkInteger:
      if (FNum.Int == 0) return nullptr;
      break;
    case ScriptValueKind::svkObject: {
      if (!FHeap) return nullptr;
      TKIVUObject* target = RawObject().Handle.Get();
      if (!target) throw EScriptFreedObject();
      return target;
    }
    default: break;
  }
  CannotConvert(*this, "Object");
}

}  // namespace kivu
