#pragma once
// Objects a script creates on top of program objects they only point to (an
// accumulator on its account, a tier list on a rule's configuration). The
// program classes keep plain pointers; the script's object also keeps
// handles on what it points to, and once one of those is freed every member
// call on it is a run-time error instead of a read of freed memory. Parts
// such an object hands out (a tier's own list, the tiers a bound list adds)
// point to the same program objects and inherit its handles.
#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "shared/rtl/exceptions.h"
#include "shared/rtl/kivu_object.h"

namespace kivu::script_rows {

class TScriptBinding {
public:
  TScriptBinding() { Alive().fetch_add(1); }
  TScriptBinding(const TScriptBinding& aOther) : FHandles(aOther.FHandles) { Alive().fetch_add(1); }
  TScriptBinding& operator=(const TScriptBinding&) = default;
  ~TScriptBinding() { Alive().fetch_sub(1); }

  void Bind(const TKIVUObject* aObject) {
    if (aObject) FHandles.push_back(aObject->Handle());
  }
  const std::vector<TObjectHandle>& BoundHandles() const { return FHandles; }

  // How many bound objects exist, on any thread.
  static std::atomic<long>& Alive() {
    static std::atomic<long> count{0};
    return count;
  }

private:
  std::vector<TObjectHandle> FHandles;
};

// Whether any object is bound at all, by itself or through its owner. The
// program's own objects never are, and a hook asks this on every member call
// of them: while nothing is bound the answer needs neither the lock nor a
// look at the object's type.
bool AnyBinding();

// Base made by a script, bound to the program objects passed to Bind.
template <class Base>
class TScriptBound final : public Base, public TScriptBinding {
public:
  template <class... A>
  explicit TScriptBound(A&&... aArgs) : Base(std::forward<A>(aArgs)...) {}
};

// aPart (null: nothing) points to what aOwner points to.
void InheritBinding(const TKIVUObject& aOwner, const TKIVUObject* aPart);
// One of the program objects aObject was made on, or its owner was, is gone.
bool BindingFreed(const TKIVUObject& aObject);

// aObject, once the program objects it was made on are known to be alive.
template <class T>
T& Live(T& aObject) {
  if (BindingFreed(aObject))
    throw EKIVUException("The object this " + aObject.ClassName() + " was made for has been freed");
  return aObject;
}

// A part handed out by aOwner, bound as aOwner is.
template <class T>
T* PartOf(const TKIVUObject& aOwner, T* aPart) {
  InheritBinding(aOwner, aPart);
  return aPart;
}

}  // namespace kivu::script_rows
