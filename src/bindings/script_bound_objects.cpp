#include "bindings/script_bound_objects.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace kivu::script_rows {

namespace {

struct TInherited {
  TObjectHandle Self;  // tells a live part from a new object at a reused address
  std::vector<TObjectHandle> Bound;
};

std::mutex& InheritedLock() {
  static std::mutex lock;
  return lock;
}
std::unordered_map<const TKIVUObject*, TInherited>& Inherited() {
  static std::unordered_map<const TKIVUObject*, TInherited> map;
  return map;
}
// The size of Inherited(), written under the lock and read without it.
std::atomic<std::size_t> gInheritedCount{0};

// Under the lock.
const std::vector<TObjectHandle>* HandlesOf(const TKIVUObject& aObject) {
  if (const auto* bound = dynamic_cast<const TScriptBinding*>(&aObject)) return &bound->BoundHandles();
  auto& map = Inherited();
  const auto it = map.find(&aObject);
  if (it == map.end()) return nullptr;
  if (it->second.Self.Get() != &aObject) {
    map.erase(it);
    gInheritedCount.store(map.size());
    return nullptr;
  }
  return &it->second.Bound;
}

}  // namespace

bool AnyBinding() { return TScriptBinding::Alive().load() != 0 || gInheritedCount.load() != 0; }

void InheritBinding(const TKIVUObject& aOwner, const TKIVUObject* aPart) {
  if (!aPart || aPart == &aOwner || !AnyBinding()) return;
  std::lock_guard<std::mutex> guard(InheritedLock());
  const std::vector<TObjectHandle>* handles = HandlesOf(aOwner);
  if (!handles || handles->empty()) return;
  std::vector<TObjectHandle> bound = *handles;
  auto& map = Inherited();
  map[aPart] = TInherited{aPart->Handle(), std::move(bound)};
  gInheritedCount.store(map.size());
}

bool BindingFreed(const TKIVUObject& aObject) {
  if (!AnyBinding()) return false;
  std::lock_guard<std::mutex> guard(InheritedLock());
  const std::vector<TObjectHandle>* handles = HandlesOf(aObject);
  return handles && std::any_of(handles->begin(), handles->end(), [](const TObjectHandle& h) { return h.IsFreed(); });
}

}  // namespace kivu::script_rows
