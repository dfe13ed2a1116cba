#pragma once
// Row builders the program's script libraries share: methods and properties
// from callables taking the object first, indexed properties, Destroy for
// objects a script created, and the cut of an enumeration argument to its
// stored width.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "script/engine/script_adapters.h"
#include "shared/enum_info.h"
#include "shared/rtl/exceptions.h"

namespace kivu::script_rows {

using script_adapter_detail::ArgOf;
using script_adapter_detail::PropertyKindOf;
using script_adapter_detail::SetResultOf;

// A method from a callable taking the object first.
template <class C, class R, class... A>
ScriptFunctionDef MethodFrom(std::string aName, std::string aText, std::function<R(C&, A...)> aFn,
                             std::vector<ScriptValue> aDefaults) {
  return ScriptMethodOf<C, R, A...>(std::move(aName), std::move(aText), std::move(aFn), std::move(aDefaults));
}
template <class F>
ScriptFunctionDef Method(std::string aName, std::string aText, F aFn, std::vector<ScriptValue> aDefaults = {}) {
  return MethodFrom(std::move(aName), std::move(aText), std::function(std::move(aFn)), std::move(aDefaults));
}

// A method whose adapter works on the call context itself (results that a
// script owns, arguments that need more than a conversion).
inline ScriptFunctionDef RawMethod(std::string aName, std::string aText, int aArgCount, ScriptResultKind aKind,
                                   ScriptAdapter aAdapter, bool aClassMethod = false) {
  ScriptFunctionDef def;
  def.Name = std::move(aName);
  def.ParamText = std::move(aText);
  def.ArgCount = aArgCount;
  def.ResultKind = aKind;
  def.IsClassMethod = aClassMethod;
  def.Adapter = std::move(aAdapter);
  return def;
}

// Destroy frees an object the script created; the program's own objects
// cannot be freed by a script.
template <class C>
ScriptFunctionDef Destroy() {
  return RawMethod("Destroy", "", 0, ScriptResultKind::srkNone, [](ScriptCallContext& ctx) {
    C& self = ctx.Self<C>();
    if (!ctx.Services().AdoptObject(&self))
      throw EKIVUException("The script cannot free an object of class " + self.ClassName() + " that the program owns");
  });
}

// A property read (and written) through callables on the object.
template <class C, class G>
ScriptPropertyDef Get(std::string aName, G aGet) {
  using R = decltype(aGet(std::declval<C&>()));
  ScriptPropertyDef p;
  p.Name = std::move(aName);
  p.Kind = PropertyKindOf<R>();
  p.Getter = [aGet](ScriptCallContext& ctx) { SetResultOf(ctx, aGet(ctx.Self<C>())); };
  return p;
}
template <class V, class C, class G, class S>
ScriptPropertyDef GetSet(std::string aName, G aGet, S aSet) {
  ScriptPropertyDef p = Get<C>(std::move(aName), aGet);
  p.Setter = [aSet](ScriptCallContext& ctx) { aSet(ctx.Self<C>(), ArgOf<V>::Get(ctx, ctx.Arg(0), 0)); };
  return p;
}
// A read-only property with index arguments of types I...
template <class C, class... I, class G>
ScriptPropertyDef Indexed(std::string aName, G aGet) {
  using R = decltype(aGet(std::declval<C&>(), std::declval<I>()...));
  ScriptPropertyDef p;
  p.Name = std::move(aName);
  p.Kind = PropertyKindOf<R>();
  p.IndexCount = static_cast<int>(sizeof...(I));
  p.Getter = [aGet](ScriptCallContext& ctx) {
    auto call = [&]<std::size_t... K>(std::index_sequence<K...>) {
      SetResultOf(ctx, aGet(ctx.Self<C>(), ArgOf<I>::Get(ctx, ctx.Index(static_cast<int>(K)), static_cast<int>(K))...));
    };
    call(std::index_sequence_for<I...>{});
  };
  return p;
}

// An object-valued property names the class of what it gives.
inline ScriptPropertyDef OfClass(ScriptPropertyDef aProperty, std::string aClassName) {
  aProperty.Kind = ScriptPropertyKind::sprkClass;
  aProperty.ClassName = std::move(aClassName);
  return aProperty;
}
inline ScriptFunctionDef OfClass(ScriptFunctionDef aMethod, std::string aClassName) {
  aMethod.ResultKind = ScriptResultKind::srkClass;
  aMethod.ResultClass = std::move(aClassName);
  return aMethod;
}

// The ancestor a library's root classes name.
inline constexpr char kRoot[] = "TObject";

// One class of a library's declaration table: its name and the ancestor it
// names ('' for none), with the routine that declares it and its members.
struct TScriptClassInfo {
  const char* Name;
  const char* Ancestor;
};
struct TScriptClassRow {
  TScriptClassInfo Info;
  void (*Fill)(ScriptDeclarations&);
};
inline std::vector<TScriptClassInfo> ClassInfosOf(const std::vector<TScriptClassRow>& aRows) {
  std::vector<TScriptClassInfo> infos;
  for (const TScriptClassRow& row : aRows) infos.push_back(row.Info);
  return infos;
}
inline void DeclareClassRows(ScriptDeclarations& aDecl, const std::vector<TScriptClassRow>& aRows) {
  for (const TScriptClassRow& row : aRows) row.Fill(aDecl);
}

// A read-write indexed property: aGet(object, indexes...) and
// aSet(object, indexes..., value of type V).
template <class C, class V, class... I, class G, class S>
ScriptPropertyDef IndexedSet(std::string aName, G aGet, S aSet) {
  ScriptPropertyDef p = Indexed<C, I...>(std::move(aName), aGet);
  p.Setter = [aSet](ScriptCallContext& ctx) {
    auto call = [&]<std::size_t... K>(std::index_sequence<K...>) {
      aSet(ctx.Self<C>(), ArgOf<I>::Get(ctx, ctx.Index(static_cast<int>(K)), static_cast<int>(K))...,
           ArgOf<V>::Get(ctx, ctx.Arg(0), 0));
    };
    call(std::index_sequence_for<I...>{});
  };
  return p;
}

// Assign from another object of the class; nil and the object itself change nothing.
template <class C>
ScriptFunctionDef AssignFrom(std::string aParamText) {
  return Method("Assign", std::move(aParamText), [](C& c, C* a) {
    if (a && a != &c) c.Assign(*a);
  });
}

// A one-byte enumeration as the program stores it: the integer cut to a byte.
template <class E>
E ByteEnum(const ScriptValue& aValue) {
  return static_cast<E>(static_cast<std::uint8_t>(aValue.AsInt64()));
}

// An enumeration from a script, in the enumeration's range: an ordinal the
// program cannot name is a run-time error before anything changes.
template <class E>
E CheckedEnum(const ScriptValue& aValue, const char* aTypeName) {
  return static_cast<E>(ScriptCheckedOrdinal(aValue, EnumType<E>().Count(), aTypeName));
}
template <class E>
E CheckedEnum(const ScriptValue& aValue) {
  return CheckedEnum<E>(aValue, std::string(EnumType<E>().TypeName).c_str());
}

// A setting the program stores in one byte, in that enumeration's range (a
// byte of no named enumeration: 0 to 255).
template <class E>
std::uint8_t CheckedByte(const ScriptValue& aValue) {
  return static_cast<std::uint8_t>(CheckedEnum<E>(aValue));
}
inline std::uint8_t CheckedByte(const ScriptValue& aValue) {
  return static_cast<std::uint8_t>(ScriptCheckedOrdinal(aValue, 256, "Byte"));
}

// A value of type T from a script: enumerations checked, others converted.
template <class T>
T ScriptArgValue(const ScriptCallContext& aCtx, const ScriptValue& aValue) {
  if constexpr (std::is_enum_v<T>) return CheckedEnum<T>(aValue);
  else if constexpr (std::is_same_v<T, std::uint8_t>) return CheckedByte(aValue);
  else return ArgOf<T>::Get(aCtx, aValue, 0);
}

// A plain property over an accessor pair of the program object (read-only
// without a setter); the setter stores without notification unless the
// program's own setter computes more.
template <class C, class G>
ScriptPropertyDef Field(std::string aName, G aGet) {
  using T = std::remove_cvref_t<decltype((std::declval<C&>().*aGet)())>;
  return Get<C>(std::move(aName), [aGet](C& c) -> T { return (c.*aGet)(); });
}
template <class C, class G, class S>
ScriptPropertyDef Field(std::string aName, G aGet, S aSet) {
  using T = std::remove_cvref_t<decltype((std::declval<C&>().*aGet)())>;
  ScriptPropertyDef p = Field<C>(std::move(aName), aGet);
  p.Setter = [aSet](ScriptCallContext& ctx) { (ctx.Self<C>().*aSet)(ScriptArgValue<T>(ctx, ctx.Arg(0))); };
  return p;
}
// An object-valued read-only property: aGet(object) gives the part's address.
template <class C, class G>
ScriptPropertyDef Part(std::string aName, G aGet, std::string aClassName) {
  return OfClass(Get<C>(std::move(aName), aGet), std::move(aClassName));
}

}  // namespace kivu::script_rows
