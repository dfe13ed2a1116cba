#pragma once
// Record wrappers: a program record crosses to a script as a new wrapper
// object holding a copy of every field, each a read-write property. A script
// that changes a wrapper changes only the wrapper; the program sees the
// change only when the wrapper comes back through a var parameter, and then
// the record is rebuilt from the wrapper and a new wrapper is handed back.
// Wrappers a script receives belong to the script (freed with its scripter).
// A field of a plain type (a number, a flag, an enumeration, currency) is
// copied into its value when first asked for: a hook that makes a wrapper
// before every run and reads one field of it pays for that one.
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "script/engine/script_adapters.h"

namespace kivu {

class TatRecordWrapper : public TKIVUObject {
public:
  // Every field's value, in declaration order.
  std::vector<ScriptValue>& Values() {
    ReadAll();
    return FValues;
  }
  const std::vector<ScriptValue>& Values() const {
    ReadAll();
    return FValues;
  }
  const ScriptValue& Value(std::size_t aIndex) const {
    if (Unread(aIndex)) Read(aIndex);
    return FValues[aIndex];
  }
  void SetValue(std::size_t aIndex, ScriptValue aValue) {
    if (aIndex < kLazyFields) FUnread &= ~(std::uint64_t{1} << aIndex);
    FValues[aIndex] = std::move(aValue);
  }

  // Fields past this many are read as the record is wrapped.
  static constexpr std::size_t kLazyFields = 64;

protected:
  // Copies field aIndex from the record the wrapper keeps into its value.
  virtual void ReadField(std::size_t /*aIndex*/, ScriptValue& /*aValue*/) const {}

  mutable std::vector<ScriptValue> FValues;
  mutable std::uint64_t FUnread = 0;  // bit i: field i is still only in the kept record

private:
  bool Unread(std::size_t aIndex) const { return aIndex < kLazyFields && (FUnread >> aIndex & 1u) != 0; }
  void Read(std::size_t aIndex) const {
    ReadField(aIndex, FValues[aIndex]);
    FUnread &= ~(std::uint64_t{1} << aIndex);
  }
  void ReadAll() const {
    while (FUnread != 0) Read(static_cast<std::size_t>(std::countr_zero(FUnread)));
  }
};

template <class Rec>
class ScriptRecordDef {
public:
  class Wrapper : public TatRecordWrapper {
  public:
    explicit Wrapper(std::shared_ptr<const ScriptRecordDef> aDef) : FDef(std::move(aDef)) {}
    std::string ClassName() const override { return FDef->FClassName; }

  private:
    friend class ScriptRecordDef;
    void ReadField(std::size_t aIndex, ScriptValue& aValue) const override {
      aValue = FDef->FFields[aIndex].ReadPlain(FRecord);
    }

    std::shared_ptr<const ScriptRecordDef> FDef;
    Rec FRecord{};  // the record as wrapped, for the plain fields not read yet
  };

  explicit ScriptRecordDef(std::string aWrapperClassName) : FClassName(std::move(aWrapperClassName)) {}
  const std::string& ClassName() const { return FClassName; }

  // A field copied unchanged.
  template <class T>
  ScriptRecordDef& Field(std::string aName, T Rec::*aMember) {
    using namespace script_adapter_detail;
    FieldDef f;
    f.Name = std::move(aName);
    f.Read = [aMember](const Rec& r, ScriptCallContext& ctx) { return ValueOf(r.*aMember, ctx); };
    f.Write = [aMember](Rec& r, const ScriptValue& v, const ScriptCallContext& ctx) {
      r.*aMember = ArgOf<T>::Get(ctx, v, 0);
    };
    f.Store = [](const ScriptValue& v, ScriptCallContext& ctx) { return ValueOf(ArgOf<T>::Get(ctx, v, 0), ctx); };
    if constexpr (IsPlain<T>()) f.ReadPlain = [aMember](const Rec& r) { return PlainValueOf(r.*aMember); };
    Add(std::move(f));
    return *this;
  }
  // A currency field held in the wrapper as a double; read back it is
  // rounded to the nearest ten-thousandth.
  ScriptRecordDef& CurrencyAsDouble(std::string aName, Currency Rec::*aMember) {
    FieldDef f;
    f.Name = std::move(aName);
    f.Read = [aMember](const Rec& r, ScriptCallContext&) { return ScriptValue((r.*aMember).ToDouble()); };
    f.Write = [aMember](Rec& r, const ScriptValue& v, const ScriptCallContext&) { r.*aMember = v.AsCurrency(); };
    f.Store = [](const ScriptValue& v, ScriptCallContext&) { return ScriptValue(v.AsDouble()); };
    f.ReadPlain = [aMember](const Rec& r) { return ScriptValue((r.*aMember).ToDouble()); };
    Add(std::move(f));
    return *this;
  }

  // The wrapper class with one read-write property per field.
  static void Declare(ScriptDeclarations& aDecl, std::shared_ptr<const ScriptRecordDef> aDef) {
    ScriptClassDef& c = aDecl.DeclareClass<Wrapper>(aDef->FClassName, "TObject");
    for (std::size_t i = 0; i < aDef->FFields.size(); ++i) {
      ScriptPropertyDef p;
      p.Name = aDef->FFields[i].Name;
      p.Getter = [i](ScriptCallContext& ctx) { ctx.SetResult(ctx.Self<Wrapper>().Value(i)); };
      p.Setter = [aDef, i](ScriptCallContext& ctx) {
        ctx.Self<Wrapper>().SetValue(i, aDef->FFields[i].Store(ctx.Arg(0), ctx));
      };
      c.DefineProperty(std::move(p));
    }
  }

  std::unique_ptr<Wrapper> Wrap(const Rec& aRecord, ScriptCallContext& aCtx,
                                std::shared_ptr<const ScriptRecordDef> aSelf) const {
    auto w = std::make_unique<Wrapper>(std::move(aSelf));
    w->FRecord = aRecord;
    w->FValues.resize(FFields.size());
    w->FUnread = FLazyFields;
    for (const std::size_t i : FEagerFields) w->FValues[i] = FFields[i].Read(aRecord, aCtx);
    return w;
  }
  // The wrapper holding another record, as a new wrapper of it would: every
  // field read from the record again, whatever the script set before.
  void Rewrap(Wrapper& aWrapper, const Rec& aRecord, ScriptCallContext& aCtx) const {
    aWrapper.FRecord = aRecord;
    aWrapper.FUnread = FLazyFields;
    for (const std::size_t i : FEagerFields) aWrapper.FValues[i] = FFields[i].Read(aRecord, aCtx);
  }
  void Unwrap(const TatRecordWrapper& aWrapper, Rec& aRecord, const ScriptCallContext& aCtx) const {
    for (std::size_t i = 0; i < FFields.size() && i < aWrapper.Values().size(); ++i)
      FFields[i].Write(aRecord, aWrapper.Values()[i], aCtx);
  }

  // A record result or out record: a new wrapper for the script.
  static ScriptValue NewWrapper(const std::shared_ptr<const ScriptRecordDef>& aDef, const Rec& aRecord,
                                ScriptCallContext& aCtx) {
    return aCtx.Services().OwnObject(aDef->Wrap(aRecord, aCtx, aDef));
  }
  // A var record: the record the script's argument holds when it is a
  // wrapper of this record, otherwise an empty record.
  Rec ReadVar(const ScriptCallContext& aCtx, int aIndex) const {
    Rec r{};
    const ScriptValue& v = aCtx.Arg(aIndex);
    if (v.IsObject() && !v.IsNil())
      if (auto* w = dynamic_cast<const Wrapper*>(v.RawObject().Handle.Get())) Unwrap(*w, r, aCtx);
    return r;
  }
  // Writes a new wrapper into the script's variable; the one passed in is
  // left as it was.
  static void WriteVar(const std::shared_ptr<const ScriptRecordDef>& aDef, ScriptCallContext& aCtx, int aIndex,
                       const Rec& aRecord) {
    aCtx.SetVarArg(aIndex, NewWrapper(aDef, aRecord, aCtx));
  }

private:
  // Types whose script value needs no run's services and holds nothing on
  // the heap, made as ValueOf makes it.
  template <class T>
  static constexpr bool IsPlain() {
    return std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, Currency>;
  }
  template <class T>
  static ScriptValue PlainValueOf(const T& aValue) {
    if constexpr (std::is_same_v<T, bool>) return ScriptValue(aValue);
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) return ScriptValue(static_cast<std::int64_t>(aValue));
    else if constexpr (std::is_floating_point_v<T>) return ScriptValue(static_cast<double>(aValue));
    else return ScriptValue(aValue);
  }

  struct FieldDef {
    std::string Name;
    std::function<ScriptValue(const Rec&, ScriptCallContext&)> Read;
    std::function<ScriptValue(const Rec&)> ReadPlain;  // set for a plain field
    std::function<void(Rec&, const ScriptValue&, const ScriptCallContext&)> Write;
    std::function<ScriptValue(const ScriptValue&, ScriptCallContext&)> Store;  // a script assigns a field
  };

  void Add(FieldDef aField) {
    const std::size_t i = FFields.size();
    if (aField.ReadPlain && i < TatRecordWrapper::kLazyFields) FLazyFields |= std::uint64_t{1} << i;
    else FEagerFields.push_back(i);
    FFields.push_back(std::move(aField));
  }

  std::string FClassName;
  std::vector<FieldDef> FFields;
  std::uint64_t FLazyFields = 0;          // bit i: field i is read when first asked for
  std::vector<std::size_t> FEagerFields;  // the others, read as the record is wrapped
};

}  // namespace kivu
