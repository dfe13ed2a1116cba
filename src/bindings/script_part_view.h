#pragma once
// A plain record of the program (a limit record inside an account's
// contribution limits, the wage-base settings inside an employer
// contribution) is no script object of its own. Scripts see it through a
// view that points into the record's owner and checks, before every use,
// that the owner still lives: once the owner is freed a member call on the
// view is a run-time error instead of a read of freed memory.
#include <memory>
#include <string>
#include <utility>

#include "script/engine/script_adapters.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/kivu_object.h"

namespace kivu::script_rows {

template <class T>
class TScriptPartView final : public TKIVUObject {
public:
  // aOwner null: the record lives for the whole run of the program.
  TScriptPartView(const TKIVUObject* aOwner, T& aPart, std::string aClassName)
      : FOwner(aOwner ? aOwner->Handle() : TObjectHandle()), FPart(&aPart), FClassName(std::move(aClassName)) {}
  std::string ClassName() const override { return FClassName; }

  T& Part() const {
    if (FOwner.IsFreed()) throw EKIVUException("The object this " + FClassName + " belongs to has been freed");
    return *FPart;
  }

private:
  TObjectHandle FOwner;
  T* FPart;
  std::string FClassName;
};

// Hands the script a new view of aPart (which the script may free; that
// frees the view only).
template <class T>
void SetPartResult(ScriptCallContext& aCtx, const TKIVUObject& aOwner, T& aPart, const char* aClassName) {
  aCtx.SetResult(aCtx.Services().OwnObject(std::make_unique<TScriptPartView<T>>(&aOwner, aPart, aClassName)));
}

// An object-valued read-only property of an owner of class O giving a view
// of its record aGet(owner).
template <class O, class G>
ScriptPropertyDef PartProperty(std::string aName, const char* aClassName, G aGet) {
  ScriptPropertyDef p;
  p.Name = std::move(aName);
  p.Kind = ScriptPropertyKind::sprkClass;
  p.ClassName = aClassName;
  p.Getter = [aGet, aClassName](ScriptCallContext& ctx) {
    O& owner = ctx.Self<O>();
    SetPartResult(ctx, owner, aGet(owner), aClassName);
  };
  return p;
}

// The record behind a view argument; null for nil.
template <class T>
T* PartArg(const ScriptCallContext& aCtx, int aIndex) {
  auto* view = aCtx.ObjectArg<TScriptPartView<T>>(aIndex);
  return view ? &view->Part() : nullptr;
}

// The record a member of the view's class was called on.
template <class T>
T& SelfPart(const ScriptCallContext& aCtx) {
  return aCtx.Self<TScriptPartView<T>>().Part();
}

// A property of a record seen through its view.
template <class T, class G>
ScriptPropertyDef PartGet(std::string aName, G aGet) {
  using R = decltype(aGet(std::declval<T&>()));
  ScriptPropertyDef p;
  p.Name = std::move(aName);
  p.Kind = script_adapter_detail::PropertyKindOf<R>();
  p.Getter = [aGet](ScriptCallContext& ctx) { script_adapter_detail::SetResultOf(ctx, aGet(SelfPart<T>(ctx))); };
  return p;
}
template <class V, class T, class G, class S>
ScriptPropertyDef PartGetSet(std::string aName, G aGet, S aSet) {
  ScriptPropertyDef p = PartGet<T>(std::move(aName), aGet);
  p.Setter = [aSet](ScriptCallContext& ctx) {
    // The value is converted before the record is touched.
    V value = script_adapter_detail::ArgOf<V>::Get(ctx, ctx.Arg(0), 0);
    aSet(SelfPart<T>(ctx), std::move(value));
  };
  return p;
}

// Assign from another view of the same kind of record; nil changes nothing.
template <class T>
ScriptFunctionDef PartAssign(std::string aParamText) {
  ScriptFunctionDef def;
  def.Name = "Assign";
  def.ParamText = std::move(aParamText);
  def.ArgCount = 1;
  def.Adapter = [](ScriptCallContext& ctx) {
    T* source = PartArg<T>(ctx, 0);
    T& self = SelfPart<T>(ctx);
    if (source && source != &self) self.Assign(*source);
  };
  return def;
}

}  // namespace kivu::script_rows
