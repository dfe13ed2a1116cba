#include "shared/rtl/kivu_object.h"

#include "shared/rtl/class_name.h"


#include <typeinfo>

namespace kivu {

TKIVUObject::~TKIVUObject() {
  if (FLifeBlock) FLifeBlock->Target.store(nullptr);
}

std::string TKIVUObject::ClassName() const {
  // The demangled C++ name without its namespaces; classes may override.
  return ShortClassName(typeid(*this));
}

TObjectHandle TKIVUObject::Handle() const {
  if (!FLifeBlock) FLifeBlock = std::make_shared<TObjectLifeBlock>(const_cast<TKIVUObject*>(this));
  return TObjectHandle(FLifeBlock);
}

}  // namespace kivu
