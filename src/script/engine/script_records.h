#pragma once
// Record wrappers: a program record crosses to a script as a new wrapper
// object holding a copy of every field, each a read-write property. A script
// that changes a wrapper changes only the wrapper; the program sees the
// change only when the wrapper comes back through a var parameter, and then
// the record is rebuilt from the wrapper and a new wrapper is handed back.
// Wrappers a script receives belong to the script (freed with its scripter).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "script/engine/script_adapters.h"

namespace kivu {

class TatRecordWrapper : public TKIVUObject {
public:
  std::vector<ScriptValue>& Values() { return FValues; }
  const std::vector<ScriptValue>& Values() const { return FValues; }

private:
  std::vector<ScriptValue> FValues;
};

template <class Rec>
class ScriptRecordDef {
public:
  class Wrapper : public TatRecordWrapper {
  public:
    explicit Wrapper(std::shared_ptr<const ScriptRecordDef> aDef) : FDef(std::move(aDef)) {}
    std::string ClassName() const override { return FDef->FClassName; }

  private:
    std::shared_ptr<const ScriptRecordDef> FDef;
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
    FFields.push_back(std::move(f));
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
    FFields.push_back(std::move(f));
    return *this;
  }

  // The wrapper class with one read-write property per field.
  static void Declare(ScriptDeclarations& aDecl, std::shared_ptr<const ScriptRecordDef> aDef) {
    ScriptClassDef& c = aDecl.DeclareClass<Wrapper>(aDef->FClassName, "TObject");
    for (std::size_t i = 0; i < aDef->FFields.size(); ++i) {
      ScriptPropertyDef p;
      p.Name = aDef->FFields[i].Name;
      p.Getter = [i](ScriptCallContext& ctx) { ctx.SetResult(ctx.Self<Wrapper>().Values()[i]); };
      p.Setter = [aDef, i](ScriptCallContext& ctx) {
        ctx.Self<Wrapper>().Values()[i] = aDef->FFields[i].Store(ctx.Arg(0), ctx);
      };
      c.DefineProperty(std::move(p));
    }
  }

  std::unique_ptr<Wrapper> Wrap(const Rec& aRecord, ScriptCallContext& aCtx,
                                std::shared_ptr<const ScriptRecordDef> aSelf) const {
    auto w = std::make_unique<Wrapper>(std::move(aSelf));
    w->Values().reserve(FFields.size());
    for (const FieldDef& f : FFields) w->Values().push_back(f.Read(aRecord, aCtx));
    return w;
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
  struct FieldDef {
    std::string Name;
    std::function<ScriptValue(const Rec&, ScriptCallContext&)> Read;
    std::function<void(Rec&, const ScriptValue&, const ScriptCallContext&)> Write;
    std::function<ScriptValue(const ScriptValue&, ScriptCallContext&)> Store;  // a script assigns a field
  };

  std::string FClassName;
  std::vector<FieldDef> FFields;
};

}  // namespace kivu
