#include "script/engine/script_interpreter.h"

#include "script/engine/script_binding.h"
#include "script/engine/script_errors.h"
#include "script/engine/script_exceptions.h"
#include "script/engine/script_interpreter_internal.h"
#include "script/engine/script_operators.h"

// Calls into the program: library functions, methods, properties (indexed
// and default), the members every object has, and the intrinsics.
namespace kivu {

using script_detail::ArgBuffer;
using script_detail::CharCount;
using script_detail::IsVariable;

ScriptValue ScriptInterpreter::CallAdapter(const ScriptFunctionDef& aDef, TKIVUObject* aObject,
                                           const ScriptClassDef* aClass, const ScriptExpr& e,
                                           std::span<ScriptValue> aArgs, Frame& f) {
  const int argc = static_cast<int>(aArgs.size());
  if (argc < aDef.ArgCount - aDef.DefaultCount)
    RaiseText("Exception", "Not enough actual parameters for '" + aDef.Name + "'", e.Pos);
  if (argc > aDef.ArgCount) RaiseText("Exception", "Too many actual parameters for '" + aDef.Name + "'", e.Pos);
  for (int pos : aDef.ByRefPositions)
    if (pos < argc && !IsVariable(*e.Args[pos]))
      RaiseText("Exception",
                "'" + aDef.Name + "' expects argument " + std::to_string(pos + 1) + " as a variable reference",
                e.Args[pos]->Pos);
  if (!aDef.Adapter) RaiseText("Exception", "'" + aDef.Name + "' cannot be called", e.Pos);
  ScriptCallContext ctx(*FEnv.Services, aObject, aClass, aArgs.data(), argc, nullptr, 0);
  try {
    aDef.Adapter(ctx);
  } catch (const std::exception& ex) {
    RaiseFrom(ex, e.Pos);
  }
  for (int pos : aDef.ByRefPositions)
    if (pos < argc) *VariableRef(*e.Args[pos], f) = aArgs[pos];
  // A call into the program costs steps by the text it reads and makes, so
  // that library routines on long texts count like the loops they replace.
  std::size_t bytes = ctx.Result().IsString() ? ctx.Result().RawString().size() : 0;
  for (int i = 0; i < argc; ++i)
    if (aArgs[i].IsString()) bytes += aArgs[i].RawString().size();
  ChargeText(bytes, e.Pos);
  return std::move(ctx.Result());
}

ScriptValue ScriptInterpreter::EvalLibraryCall(const ScriptExpr& e, Frame& f) {
  ArgBuffer args(e.Args.size());
  for (std::size_t i = 0; i < e.Args.size(); ++i) args[i] = Eval(*e.Args[i], f);
  return CallAdapter(*e.Function, nullptr, nullptr, e, args.Span(), f);
}

ScriptValue ScriptInterpreter::EvalIntrinsic(const ScriptExpr& e, Frame& f) {
  try {
    switch (e.Intrinsic) {
      case ScriptIntrinsic::sinInc:
      case ScriptIntrinsic::sinDec: {
        ScriptValue* var = VariableRef(*e.Args[0], f);
        const ScriptValue step = e.Args.size() > 1 ? Eval(*e.Args[1], f) : ScriptValue(1);
        *var = ScriptBinaryOp(e.Intrinsic == ScriptIntrinsic::sinInc ? ScriptOp::sopAdd : ScriptOp::sopSub, *var,
                              step, FEnv.Limits->MaxStringLength);
        return {};
      }
      case ScriptIntrinsic::sinLength: {
        const ScriptValue v = Eval(*e.Args[0], f);
        if (v.Kind() == ScriptValueKind::svkArray) return ScriptValue(static_cast<std::int64_t>(v.RawArray().size()));
        return ScriptValue(CharCount(v.AsString()));
      }
      case ScriptIntrinsic::sinAssigned: {
        const ScriptValue v = Eval(*e.Args[0], f);
        return ScriptValue(v.IsObject() && !v.IsNil() && v.RawObject().Handle.Get() != nullptr);
      }
      case ScriptIntrinsic::sinOrd: {
        const ScriptValue v = Eval(*e.Args[0], f);
        if (v.IsString()) {
          const std::string& s = v.RawString();
          if (s.empty()) return ScriptValue(0);
          const auto c = static_cast<unsigned char>(s[0]);
          if (c < 0x80 || s.size() < 2) return ScriptValue(static_cast<int>(c));
          std::uint32_t code = c & (c >= 0xF0 ? 0x07 : c >= 0xE0 ? 0x0F : 0x1F);
          for (std::size_t i = 1; i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; ++i)
            code = (code << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
          return ScriptValue(static_cast<std::int64_t>(code));
        }
        return ScriptValue(v.AsInt64());
      }
      case ScriptIntrinsic::sinAbort: throw EScriptAbort();
    }
  } catch (const std::exception& ex) {
    RaiseFrom(ex, e.Pos);
  }
  return {};
}

ScriptValue ScriptInterpreter::EvalNamedObject(const ScriptExpr& e) {
  const ScriptNamedObject& o = (*FEnv.Objects)[e.Slot];
  if (!o.Added) RaiseText("Exception", "Undeclared identifier: '" + o.Name + "'", e.Pos);
  return o.Value;
}

ScriptValue ScriptInterpreter::EvalMember(const ScriptExpr& e, Frame& f, const ScriptValue* aAssign) {
  if (e.Args.empty()) {
    // A member without arguments of a variable or named object: the object
    // value is read where it is, since nothing runs before the member is
    // found.
    const ScriptExpr& left = *e.Left;
    const ScriptValue* base = nullptr;
    switch (left.Kind) {
      case ScriptExprKind::sekLocal: base = &f.Slots[left.Slot]; break;
      case ScriptExprKind::sekRefParam: base = f.Refs[left.Slot]; break;
      case ScriptExprKind::sekGlobal: base = &(*FEnv.Globals)[left.Slot]; break;
      case ScriptExprKind::sekNamedObject:
        if ((*FEnv.Objects)[left.Slot].Added) base = &(*FEnv.Objects)[left.Slot].Value;
        break;
      default: break;
    }
    if (base) return InvokeMember(*base, e, {}, f, aAssign, false);
  }
  const ScriptValue base = Eval(*e.Left, f);
  ArgBuffer args(e.Args.size());
  for (std::size_t i = 0; i < e.Args.size(); ++i) args[i] = Eval(*e.Args[i], f);
  return InvokeMember(base, e, args.Span(), f, aAssign, false);
}

ScriptValue ScriptInterpreter::EvalIndex(const ScriptExpr& e, Frame& f, const ScriptValue* aAssign) {
  ArgBuffer indexes(e.Args.size());
  const ScriptExpr& left = *e.Left;
  if (left.Kind == ScriptExprKind::sekMember && !left.HasArgs) {
    // obj.Prop[i]: an indexed property, reached with its indexes.
    const ScriptValue base = Eval(*left.Left, f);
    for (std::size_t i = 0; i < e.Args.size(); ++i) indexes[i] = Eval(*e.Args[i], f);
    if (base.IsObject() || base.Kind() == ScriptValueKind::svkClass) {
      return InvokeMember(base, left, indexes.Span(), f, aAssign, true);
    }
    RaiseText("Exception", "'" + left.Name + "' needs an object", left.Pos);
  }
  const ScriptValue base = Eval(left, f);
  for (std::size_t i = 0; i < e.Args.size(); ++i) indexes[i] = Eval(*e.Args[i], f);
  try {
    if (base.IsString() && e.Args.size() == 1 && !aAssign) {
      const std::string& s = base.RawString();
      const std::int64_t i = indexes[0].AsInt64();
      if (i < 1 || i > static_cast<std::int64_t>(s.size())) throw EListError("String index out of range");
      return ScriptValue(std::string(1, s[static_cast<std::size_t>(i - 1)]));
    }
    if (base.Kind() == ScriptValueKind::svkArray && e.Args.size() == 1 && !aAssign) {
      const ScriptArray& items = base.RawArray();
      const std::int64_t i = indexes[0].AsInt64();
      if (i < 0 || i >= static_cast<std::int64_t>(items.size())) throw EListError("Array index out of range");
      return items[static_cast<std::size_t>(i)];
    }
  } catch (const std::exception& ex) {
    RaiseFrom(ex, e.Pos);
  }
  if (base.IsObject()) {
    // obj[i]: the default indexed property.
    ScriptExpr probe;
    probe.Pos = e.Pos;
    return InvokeMember(base, probe, indexes.Span(), f, aAssign, true);
  }
  RaiseText("Exception", aAssign ? "Left side cannot be assigned to" : "This value cannot be indexed", e.Pos);
}

ScriptValue ScriptInterpreter::InvokeMember(const ScriptValue& aBase, const ScriptExpr& e,
                                            std::span<ScriptValue> aArgs, Frame& f, const ScriptValue* aAssign,
                                            bool aIndexed) {
  const bool isDefault = e.Name.empty();
  if (aBase.Kind() == ScriptValueKind::svkClass) {
    const ScriptClassDef* cls = aBase.RawClassPtr();
    if (!aAssign && SameScriptName(e.Name, "ClassName") && aArgs.empty()) return ScriptValue(cls->Name());
    const ScriptFunctionDef* m = cls->FindMethod(e.Name);
    if (!m) RaiseText("Exception", "Undeclared identifier: '" + e.Name + "' of class '" + cls->Name() + "'", e.Pos);
    if (!m->IsClassMethod)
      RaiseText("Exception", "'" + e.Name + "' is not a class method of '" + cls->Name() + "'", e.Pos);
    return CallAdapter(*m, nullptr, cls, e, aArgs, f);
  }
  if (!aBase.IsObject()) {
    RaiseText("Exception", isDefault ? "This value cannot be indexed"
                                     : "'" + e.Name + "' needs an object, but the value is " +
                                           ScriptValueKindName(aBase.Kind()),
              e.Pos);
  }
  if (aBase.IsNil()) RaiseText("Exception", "Cannot use '" + e.Name + "' of a nil object", e.Pos);
  TKIVUObject* obj = aBase.RawObject().Handle.Get();
  if (!obj) RaiseText("Exception", "Cannot use '" + e.Name + "' of an object that has been freed", e.Pos);

  if (!aAssign && !aIndexed) {
    if (SameScriptName(e.Name, "ClassName") && aArgs.empty()) return ScriptValue(obj->ClassName());
    if (SameScriptName(e.Name, "Free") || SameScriptName(e.Name, "Destroy")) {
      // Only objects the script owns may be freed by it.
      std::unique_ptr<TKIVUObject> owned = FEnv.Services->AdoptObject(obj);
      if (!owned) RaiseText("Exception", "The script cannot free an object of class " + obj->ClassName() +
                                             " that the program owns", e.Pos);
      return {};
    }
  }

  // The member, remembered per call site for the class seen last.
  if (!e.Cache) e.Cache = std::make_shared<ScriptMemberCache>();
  ScriptMemberCache& cache = *e.Cache;
  const std::type_info& type = typeid(*obj);
  if (cache.Type != &type) {
    cache = ScriptMemberCache{};
    cache.ClassHold = FEnv.Services->ClassOf(*obj);
    if (!cache.ClassHold) cache.ClassHold = aBase.RawObject().Class;
    cache.Class = cache.ClassHold.get();
    if (cache.Class) {
      if (isDefault) {
        cache.Property = cache.Class->DefaultProperty();
      } else {
        cache.Property = cache.Class->FindProperty(e.Name);
        if (!cache.Property) cache.Method = cache.Class->FindMethod(e.Name);
      }
    }
    cache.Type = &type;
  }
  const ScriptClassDef* cls = cache.Class;
  // Made only for an error's text.
  const auto shownName = [&] { return isDefault ? std::string("default property") : "'" + e.Name + "'"; };
  if (cache.Property) {
    const ScriptPropertyDef& p = *cache.Property;
    if (aIndexed && !aAssign && p.IndexCount == 0 && aArgs.size() == 1 && p.Getter) {
      // obj.Row[i] of a plain property holding an array (or a text).
      ScriptCallContext ctx(*FEnv.Services, obj, cls, nullptr, 0, nullptr, 0);
      try {
        p.Getter(ctx);
        const ScriptValue& v = ctx.Result();
        const std::int64_t i = aArgs[0].AsInt64();
        if (v.Kind() == ScriptValueKind::svkArray) {
          const ScriptArray& items = v.RawArray();
          if (i < 0 || i >= static_cast<std::int64_t>(items.size())) throw EListError("Array index out of range");
          return items[static_cast<std::size_t>(i)];
        }
        if (v.IsString()) {
          const std::string& text = v.RawString();
          if (i < 1 || i > static_cast<std::int64_t>(text.size())) throw EListError("String index out of range");
          return ScriptValue(std::string(1, text[static_cast<std::size_t>(i - 1)]));
        }
        // obj.List[i] of a plain property holding an object: the object's
        // default property (Plan.CustomPensionCalcs[4]).
        if (v.IsObject() && !v.IsNil())
          if (TKIVUObject* inner = v.RawObject().Handle.Get()) {
            const std::shared_ptr<const ScriptClassDef> innerClass = FEnv.Services->ClassOf(*inner);
            const ScriptPropertyDef* dp = innerClass ? innerClass->DefaultProperty() : nullptr;
            if (dp && dp->Getter && dp->IndexCount == 1) {
              ScriptCallContext innerCtx(*FEnv.Services, inner, innerClass.get(), nullptr, 0, aArgs.data(), 1);
              dp->Getter(innerCtx);
              return std::move(innerCtx.Result());
            }
          }
      } catch (const std::exception& ex) {
        RaiseFrom(ex, e.Pos);
      }
    }
    if (static_cast<int>(aArgs.size()) != p.IndexCount)
      RaiseText("Exception", "Property " + shownName() + " takes " + std::to_string(p.IndexCount) + " index arguments",
                e.Pos);
    if (aAssign) {
      if (!p.Setter) RaiseText("Exception", "Property " + shownName() + " is read-only", e.Pos);
      ScriptValue value = *aAssign;
      ScriptCallContext ctx(*FEnv.Services, obj, cls, &value, 1, aArgs.data(), static_cast<int>(aArgs.size()));
      try {
        p.Setter(ctx);
      } catch (const std::exception& ex) {
        RaiseFrom(ex, e.Pos);
      }
      return {};
    }
    if (!p.Getter) RaiseText("Exception", "Property " + shownName() + " is write-only", e.Pos);
    ScriptCallContext ctx(*FEnv.Services, obj, cls, nullptr, 0, aArgs.data(), static_cast<int>(aArgs.size()));
    try {
      p.Getter(ctx);
    } catch (const std::exception& ex) {
      RaiseFrom(ex, e.Pos);
    }
    return std::move(ctx.Result());
  }
  if (cache.Method && !aAssign && !aIndexed) return CallAdapter(*cache.Method, obj, cls, e, aArgs, f);
  if (isDefault) RaiseText("Exception", "Class " + obj->ClassName() + " has no default property", e.Pos);
  RaiseText("Exception", "Undeclared identifier: '" + e.Name + "' of class '" + obj->ClassName() + "'", e.Pos);
}

}  // namespace kivu
