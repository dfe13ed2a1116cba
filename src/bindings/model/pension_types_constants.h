#pragma once
// The library constants of "PensionTypes" as one data table, in declaration
// order: the values of the model enumerations that scripts name (each read
// from the enumeration itself, so its ordinal cannot drift from the model),
// the two account identifiers written like enumeration values, and the named
// constants of the model.
#include <string_view>
#include <vector>

#include "script/engine/script_value.h"
#include "shared/enum_info.h"

namespace kivu {

struct TPensionTypesConstant {
  std::string_view Name;
  ScriptValue Value;
  // The enumeration an enumeration value belongs to; null for the others.
  const TEnumTypeInfo* Enum = nullptr;
};

const std::vector<TPensionTypesConstant>& PensionTypesConstants();

}  // namespace kivu
