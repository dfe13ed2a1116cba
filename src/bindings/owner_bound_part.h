#pragma once
// Parts of a defined-benefit account (its early-retirement calculator, its
// crediting, its reduction prompt, a deferred-retirement record) keep a
// plain pointer to the object they belong to. One a script creates also
// keeps a handle on that owner, so a call after the owner is gone is an
// error and never reaches freed memory.
#include <memory>
#include <string>
#include <utility>

#include "bindings/script_library_rows.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/kivu_object.h"

namespace kivu::script_rows {

class TOwnerBinding {
public:
  virtual ~TOwnerBinding() = default;
  virtual bool OwnerFreed() const = 0;
};

// A part created by a script, bound to its owner by a handle.
template <class Part, class Owner>
class TOwnerBoundPart final : public Part, public TOwnerBinding {
public:
  explicit TOwnerBoundPart(Owner& aOwner) : Part(&aOwner), FOwner(aOwner.Handle()) {}
  bool OwnerFreed() const override { return FOwner.IsFreed(); }

private:
  TObjectHandle FOwner;
};

// The part, once its owner is known to be alive.
template <class Part>
Part& LivePart(Part& aPart) {
  if (const auto* bound = dynamic_cast<const TOwnerBinding*>(&aPart); bound && bound->OwnerFreed())
    throw EKIVUException("The owner of this " + aPart.ClassName() + " has been freed");
  return aPart;
}

// Create (aParamText): a new part of the class called on, bound to the owner
// the script passes; nil is an error naming aOwnerText.
template <class Part, class Owner>
ScriptFunctionDef CreateBoundTo(std::string aParamText, std::string aOwnerText) {
  return RawMethod(
      "Create", std::move(aParamText), 1, ScriptResultKind::srkClass,
      [aOwnerText](ScriptCallContext& ctx) {
        auto* owner = ctx.ObjectArg<Owner>(0);
        if (!owner)
          throw EKIVUException("A " + std::string(ctx.CalledClass()->Name()) + " needs " + aOwnerText);
        ctx.SetResult(ctx.Services().OwnObject(std::make_unique<TOwnerBoundPart<Part, Owner>>(*owner)));
      },
      true);
}

template <class Part, class G>
ScriptPropertyDef LiveGet(std::string aName, G aGet) {
  return Get<Part>(std::move(aName), [aGet](Part& p) { return aGet(LivePart(p)); });
}
template <class V, class Part, class G, class S>
ScriptPropertyDef LiveGetSet(std::string aName, G aGet, S aSet) {
  return GetSet<V, Part>(
      std::move(aName), [aGet](Part& p) { return aGet(LivePart(p)); }, [aSet](Part& p, V v) { aSet(LivePart(p), v); });
}
// Assign from another part of the class; nil and the part itself change nothing.
template <class Part>
ScriptFunctionDef LiveAssign(std::string aParamText) {
  return Method("Assign", std::move(aParamText), [](Part& p, Part* aItem) {
    if (aItem && aItem != &p) LivePart(p).Assign(LivePart(*aItem));
  });
}

}  // namespace kivu::script_rows
